#include "config/sections/table_cash_table_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/operation_failed_exception.h"
#include "config/sections/section_xml_walk.h"

#include <set>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

orv::base::logging::CLogger gTableCashTableLogger("Poker.Config.TableCashTable");

const char kTableCashTableDefaultItem[] = "Default";

} // namespace

template <typename TItem>
CTableCashTableBase<TItem>::CTableCashTableBase(const char* rootTag, const char* itemTag,
                                                const char* duplicateText,
                                                const char* missingDefaultText)
    : m_rootTag(rootTag), m_itemTag(itemTag), m_duplicateText(duplicateText),
      m_missingDefaultText(missingDefaultText)
{}

template <typename TItem> CTableCashTableBase<TItem>::~CTableCashTableBase() = default;

template <typename TItem> void CTableCashTableBase<TItem>::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    std::vector<TItem> read;
    sections::forEachChildNamed(element, m_itemTag, [&read](const CXmlElem& child) {
        TItem item;
        item.configure(child);
        read.push_back(std::move(item));
    });

    // The first item of a name wins.
    std::vector<TItem> fresh;
    fresh.reserve(read.size());
    std::set<CStringUtf8> seen;
    bool hasDefault = false;
    for (TItem& item : read) {
        if (!seen.insert(item.name).second) {
            ORV_LOG(gTableCashTableLogger, orv::base::logging::INFO, m_duplicateText, item.name);
            continue;
        }
        hasDefault = hasDefault || item.name == kTableCashTableDefaultItem;
        fresh.push_back(std::move(item));
    }
    if (!hasDefault) {
        if (m_missingDefaultText != nullptr) {
            throw OperationFailedException(m_missingDefaultText, 0);
        }
        fresh.push_back(fallbackItem);
    }
    items = std::move(fresh);
    fallbackItem = TItem();
}

template <typename TItem> void CTableCashTableBase<TItem>::save(CXmlWriter& writer) const
{
    for (const TItem& item : items) {
        writer.writeStartElement(m_itemTag);
        item.save(writer);
        writer.writeEndElement();
    }
}

template <typename TItem>
const TItem& CTableCashTableBase<TItem>::findItem(const CStringUtf8& name) const
{
    for (const TItem& item : items) {
        if (item.name == name) {
            return item;
        }
    }
    for (const TItem& item : items) {
        if (item.name == kTableCashTableDefaultItem) {
            return item;
        }
    }
    return fallbackItem;
}

template <typename TItem> bool CTableCashTableBase<TItem>::hasItem(const CStringUtf8& name) const
{
    for (const TItem& item : items) {
        if (item.name == name) {
            return true;
        }
    }
    return false;
}

template <typename TItem> CStringUtf8 CTableCashTableBase<TItem>::itemName(const CStringUtf8& name)
{
    return name.isEmpty() ? CStringUtf8(kTableCashTableDefaultItem) : name;
}

template <typename TItem> CStringUtf8 CTableCashTableBase<TItem>::toXml() const
{
    CXmlWriter writer;
    writer.writeStartElement(m_rootTag);
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

template class CTableCashTableBase<CTableCashConfig>;
template class CTableCashTableBase<CChineseTableCashConfig>;
template class CTableCashTableBase<CTeenPattiCashConfig>;

// --- The three tables ---------------------------------------------------------------------------

CTableCashTableConfig::CTableCashTableConfig()
    : CTableCashTableBase("table-cash-table", "table-cash-item",
                          "Duplicate cashTableItem found. Name=",
                          "Table cash item config: No default item has been found.")
{
    setDefaults();
}

CTableCashTableConfig::~CTableCashTableConfig() = default;

void CTableCashTableConfig::setDefaults()
{
    items.clear();
}

CChineseTableCashTableConfig::CChineseTableCashTableConfig()
    : CTableCashTableBase("chinese-table-cash-table", "chinese-table-cash-item",
                          "Duplicate chinese cashTableItem found. Name=",
                          "Chinese table cash item config: No default item has been found.")
{
    setDefaults();
}

CChineseTableCashTableConfig::~CChineseTableCashTableConfig() = default;

void CChineseTableCashTableConfig::setDefaults()
{
    items.clear();
}

CTeenPattiCashTableConfig::CTeenPattiCashTableConfig()
    : CTableCashTableBase("teenpatti-table-cash-table", "table-cash-item",
                          "Duplicate cashTableItem found. Name=", nullptr)
{
    setDefaults();
}

CTeenPattiCashTableConfig::~CTeenPattiCashTableConfig() = default;

void CTeenPattiCashTableConfig::setDefaults()
{
    fallbackItem.setDefaults();
    items.assign(1, fallbackItem);
}

} // namespace Poker
