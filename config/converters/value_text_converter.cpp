#include "config/converters/value_text_converter.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;
using orv::base::xml::CXmlElem;

namespace {

orv::base::logging::CLogger gValueTextConverterLogger("Poker.Config.CValueTextConverter");

} // namespace

bool operator==(const CValueTextItem& a, const CValueTextItem& b) noexcept
{
    return a.value == b.value && a.key == b.key && a.text == b.text && a.format == b.format;
}

const CValueTextItem& defaultValueTextItem()
{
    static const CValueTextItem item(0, "default", "unknown", "%1");
    return item;
}

bool isEnumKey(const CStringUtf8& text) noexcept
{
    return text.startsWith("enum.");
}

CValueTextConverter::CValueTextConverter(const CStringUtf8& fallbackText, const CStringUtf8& name)
    : m_fallbackText(fallbackText), m_name(name)
{}

CValueTextConverter::~CValueTextConverter() = default;

CValueTextItem CValueTextConverter::getItem(std::int32_t value) const
{
    CMutexLocker lock(m_mutex);
    const auto it = m_valueIndex.find(value);
    return it != m_valueIndex.end() ? it->second : defaultValueTextItem();
}

CValueTextItem CValueTextConverter::getItem(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    const auto it = m_keyIndex.find(key);
    return it != m_keyIndex.end() ? it->second : defaultValueTextItem();
}

void CValueTextConverter::setItems(const CValueTextItem* rows, std::size_t count)
{
    CMutexLocker lock(m_mutex);
    setItemsLocked(rows, count);
}

void CValueTextConverter::setItems(const std::vector<CValueTextItem>& rows)
{
    CMutexLocker lock(m_mutex);
    setItemsLocked(rows.data(), rows.size());
}

void CValueTextConverter::clear()
{
    CMutexLocker lock(m_mutex);
    clearLocked();
}

void CValueTextConverter::getKeys(std::vector<CStringUtf8>& keys) const
{
    CMutexLocker lock(m_mutex);
    keys.clear();
    keys.reserve(m_keyIndex.size());
    for (const auto& entry : m_keyIndex) {
        keys.push_back(entry.first);
    }
}

std::size_t CValueTextConverter::valueCount() const
{
    CMutexLocker lock(m_mutex);
    return m_valueIndex.size();
}

// Emptying and refilling happen under one lock, so a concurrent lookup (the money types are
// refilled on the worker thread while windows read them) never sees a half-filled converter.
void CValueTextConverter::setItemsLocked(const CValueTextItem* rows, std::size_t count)
{
    clearLocked();
    m_keyIndex.reserve(count);
    m_valueIndex.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CValueTextItem& row = rows[i];
        m_keyIndex[row.key] = row;
        m_valueIndex.emplace(row.value, row);
    }
}

void CValueTextConverter::clearLocked() noexcept
{
    m_keyIndex.clear();
    m_valueIndex.clear();
}

CXmlElem CValueTextConverter::findSection(const CXmlElem& root) const
{
    return root.child("converter", "name", m_name);
}

void CValueTextConverter::configure(const CXmlElem& root)
{
    CMutexLocker lock(m_mutex);
    const CXmlElem section = findSection(root);

    // Several values may share one key ("mtt.deposit" is 'D' and 605); the configured text
    // belongs to the key, so it must reach every value row that carries it.
    std::unordered_map<CStringUtf8, std::vector<std::int32_t>, SKeyHash> valuesByKey;
    for (const auto& entry : m_valueIndex) {
        valuesByKey[entry.second.key].push_back(entry.first);
    }

    for (auto& entry : m_keyIndex) {
        CValueTextItem& row = entry.second;
        const CXmlElem item = section.findChild("item", "key", row.key);
        if (!item.isNull()) {
            CStringUtf8 text = item.attributeValue("text");
            if (item.hasAttribute("format")) {
                row.format = item.attributeValue("format");
            }
            row.text = std::move(text);
        } else {
            row.text = row.key;
            ORV_LOG(gValueTextConverterLogger, orv::base::logging::ERROR,
                    "ValueTextConverter configure error. Item=", row.key, " not configured.");
        }
        const auto values = valuesByKey.find(row.key);
        if (values != valuesByKey.end()) {
            for (const std::int32_t value : values->second) {
                CValueTextItem& valueRow = m_valueIndex[value];
                valueRow.text = row.text;
                valueRow.format = row.format;
            }
        }
    }
}

void CValueTextConverter::loadItems(const CXmlElem& root)
{
    CMutexLocker lock(m_mutex);
    clearLocked();
    const CXmlElem section = findSection(root);

    std::vector<CXmlElem> items;
    section.children("item", items);
    std::vector<CValueTextItem> rows;
    rows.reserve(items.size());
    for (const CXmlElem& item : items) {
        CStringUtf8 key = item.attributeValue("key");
        CStringUtf8 text = item.attributeValue("text");
        const std::int32_t value = item.attributeValue("value").toInt32(10);
        CStringUtf8 format =
            item.hasAttribute("format") ? item.attributeValue("format") : CStringUtf8("%1");
        rows.emplace_back(value, std::move(key), std::move(text), std::move(format));
    }
    setItemsLocked(rows.data(), rows.size());
}

} // namespace Poker
