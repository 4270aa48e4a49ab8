#include "config/sections/table_cash_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"
#include "game/money_helpers.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;
using sections::doubleAttribute;
using sections::enumAttribute;
using sections::enumKey;
using sections::int64Attribute;

namespace {

orv::base::logging::CLogger gTableCashLogger("Poker.Config.Tablecash");

const char kTableCashDefaultName[] = "Default";
const char kTableCashEntryTag[] = "cash-entry";

// The stake as the warning lines print it: money type -1, so no currency applies.
CStringUtf8 tableCashStakeText(std::int64_t amount)
{
    return formatMoney(amount, -1, true, true, false);
}

void warnTableCashOverlap(const char* prefix, const CStringUtf8& potTypeKey, std::int64_t bigBlind)
{
    ORV_LOG(gTableCashLogger, orv::base::logging::WARN, prefix, potTypeKey, " ",
            " BB=", tableCashStakeText(bigBlind));
}

CStringUtf8 tableCashName(const CXmlElem& element)
{
    return sections::optionalAttribute(element, "name", kTableCashDefaultName);
}

} // namespace

// --- CTableCashConfig -------------------------------------------------------------------------

CTableCashConfig::CTableCashConfig()
{
    setDefaults();
}

CTableCashConfig::~CTableCashConfig() = default;

void CTableCashConfig::setDefaults()
{
    defaultMinRate = 10.0;
    defaultMaxRate = -1.0;
    entries.clear();
    name = kTableCashDefaultName;
}

void CTableCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    CTableCashConfig fresh;
    fresh.defaultMinRate = doubleAttribute(element, "default-min-rate");
    fresh.defaultMaxRate = doubleAttribute(element, "default-max-rate");
    fresh.name = tableCashName(element);
    sections::forEachChildNamed(element, kTableCashEntryTag, [&fresh](const CXmlElem& child) {
        TableCashEntry entry;
        entry.potType = enumAttribute(child, "pot-type", EValueTextConverterId::PotType);
        entry.bbFrom = int64Attribute(child, "bb-from");
        entry.bbTo = int64Attribute(child, "bb-to");
        entry.minRate = doubleAttribute(child, "min-rate");
        entry.maxRate = doubleAttribute(child, "max-rate");
        fresh.entries.push_back(entry);
    });
    *this = std::move(fresh);
}

void CTableCashConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-rate", CStringUtf8::fromDouble(defaultMinRate));
    writer.writeAttribute("default-max-rate", CStringUtf8::fromDouble(defaultMaxRate));
    for (const TableCashEntry& entry : entries) {
        writer.writeStartElement(kTableCashEntryTag);
        writer.writeAttribute("pot-type", enumKey(EValueTextConverterId::PotType, entry.potType));
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(entry.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(entry.bbTo));
        writer.writeAttribute("min-rate", CStringUtf8::fromDouble(entry.minRate));
        writer.writeAttribute("max-rate", CStringUtf8::fromDouble(entry.maxRate));
        writer.writeEndElement();
    }
}

std::pair<double, double> CTableCashConfig::getRates(std::int32_t potType,
                                                     std::int64_t bigBlind) const
{
    const TableCashEntry* found = nullptr;
    for (const TableCashEntry& entry : entries) {
        if (entry.potType != potType || bigBlind < entry.bbFrom || bigBlind > entry.bbTo) {
            continue;
        }
        if (found == nullptr) {
            found = &entry;
        } else if (gTableCashLogger.isEnabled(orv::base::logging::WARN)) {
            warnTableCashOverlap("More than one TableCash entry can be applied to params: ",
                                 enumKey(EValueTextConverterId::PotType, potType), bigBlind);
        }
    }
    if (found == nullptr) {
        return {defaultMinRate, defaultMaxRate};
    }
    return {found->minRate, found->maxRate};
}

// --- CAllinOrFoldTableCashConfig --------------------------------------------------------------

CAllinOrFoldTableCashConfig::CAllinOrFoldTableCashConfig() = default;

CAllinOrFoldTableCashConfig::~CAllinOrFoldTableCashConfig() = default;

void CAllinOrFoldTableCashConfig::setDefaults()
{
    defaultRate = 10.0;
    entries.clear();
}

void CAllinOrFoldTableCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    CAllinOrFoldTableCashConfig fresh;
    fresh.defaultRate = doubleAttribute(element, "default-rate");
    sections::forEachChildNamed(element, kTableCashEntryTag, [&fresh](const CXmlElem& child) {
        AllinOrFoldCashEntry entry;
        entry.potType = enumAttribute(child, "pot-type", EValueTextConverterId::PotType);
        entry.bbFrom = int64Attribute(child, "bb-from");
        entry.bbTo = int64Attribute(child, "bb-to");
        entry.rate = doubleAttribute(child, "rate");
        fresh.entries.push_back(entry);
    });
    *this = std::move(fresh);
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("default-rate", CStringUtf8::fromDouble(defaultRate));
    for (const AllinOrFoldCashEntry& entry : entries) {
        writer.writeStartElement(kTableCashEntryTag);
        writer.writeAttribute("pot-type", enumKey(EValueTextConverterId::PotType, entry.potType));
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(entry.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(entry.bbTo));
        writer.writeAttribute("rate", CStringUtf8::fromDouble(entry.rate));
        writer.writeEndElement();
    }
}

double CAllinOrFoldTableCashConfig::getRate(std::int32_t potType, std::int64_t bigBlind) const
{
    const AllinOrFoldCashEntry* found = nullptr;
    for (const AllinOrFoldCashEntry& entry : entries) {
        if (entry.potType != potType || bigBlind < entry.bbFrom || bigBlind > entry.bbTo) {
            continue;
        }
        if (found == nullptr) {
            found = &entry;
        } else if (gTableCashLogger.isEnabled(orv::base::logging::WARN)) {
            warnTableCashOverlap(
                "More than one all-in or fold TableCash entry can be applied to params: ",
                enumKey(EValueTextConverterId::PotType, potType), bigBlind);
        }
    }
    return found != nullptr ? found->rate : defaultRate;
}

// --- CUnitCostTableCashConfig and its families --------------------------------------------------

CUnitCostTableCashConfig::CUnitCostTableCashConfig(double familyDefaultMinUnits,
                                                   const char* warningPrefix)
    : defaultMinUnits(familyDefaultMinUnits), m_familyDefaultMinUnits(familyDefaultMinUnits),
      m_warningPrefix(warningPrefix)
{
    setDefaults();
}

CUnitCostTableCashConfig::~CUnitCostTableCashConfig() = default;

void CUnitCostTableCashConfig::setDefaults()
{
    defaultMinUnits = m_familyDefaultMinUnits;
    defaultMaxUnits = -1.0;
    entries.clear();
    name = kTableCashDefaultName;
}

void CUnitCostTableCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    const double minUnits = doubleAttribute(element, "default-min-units");
    const double maxUnits = doubleAttribute(element, "default-max-units");
    CStringUtf8 newName = tableCashName(element);
    std::vector<UnitCostCashEntry> newEntries;
    sections::forEachChildNamed(element, kTableCashEntryTag, [&newEntries](const CXmlElem& child) {
        UnitCostCashEntry entry;
        entry.unitCostFrom = int64Attribute(child, "unit-cost-from");
        entry.unitCostTo = int64Attribute(child, "unit-cost-to");
        entry.minUnits = doubleAttribute(child, "min-units");
        entry.maxUnits = doubleAttribute(child, "max-units");
        newEntries.push_back(entry);
    });
    defaultMinUnits = minUnits;
    defaultMaxUnits = maxUnits;
    entries = std::move(newEntries);
    name = std::move(newName);
}

void CUnitCostTableCashConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-units", CStringUtf8::fromDouble(defaultMinUnits));
    writer.writeAttribute("default-max-units", CStringUtf8::fromDouble(defaultMaxUnits));
    for (const UnitCostCashEntry& entry : entries) {
        writer.writeStartElement(kTableCashEntryTag);
        writer.writeAttribute("unit-cost-from", CStringUtf8::fromInt64(entry.unitCostFrom));
        writer.writeAttribute("unit-cost-to", CStringUtf8::fromInt64(entry.unitCostTo));
        writer.writeAttribute("min-units", CStringUtf8::fromDouble(entry.minUnits));
        writer.writeAttribute("max-units", CStringUtf8::fromDouble(entry.maxUnits));
        writer.writeEndElement();
    }
}

std::pair<double, double> CUnitCostTableCashConfig::getUnits(std::int64_t unitCost) const
{
    const UnitCostCashEntry* found = nullptr;
    for (const UnitCostCashEntry& entry : entries) {
        if (unitCost < entry.unitCostFrom || unitCost > entry.unitCostTo) {
            continue;
        }
        if (found == nullptr) {
            found = &entry;
        } else {
            ORV_LOG(gTableCashLogger, orv::base::logging::WARN, m_warningPrefix,
                    " UnitCost=", tableCashStakeText(unitCost));
        }
    }
    if (found == nullptr) {
        return {defaultMinUnits, defaultMaxUnits};
    }
    return {found->minUnits, found->maxUnits};
}

CChineseTableCashConfig::CChineseTableCashConfig()
    : CUnitCostTableCashConfig(100.0,
                               "More than one chinese TableCash entry can be applied to params: ")
{}

CChineseTableCashConfig::~CChineseTableCashConfig() = default;

CRummyTableCashConfig::CRummyTableCashConfig()
    : CUnitCostTableCashConfig(80.0,
                               "More than one rummy TableCash entry can be applied to params: ")
{}

CRummyTableCashConfig::~CRummyTableCashConfig() = default;

} // namespace Poker
