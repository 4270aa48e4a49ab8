#include "config/sections/insurance_config.h"

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

constexpr std::int32_t kInsuranceDefaultMaxUsedOuts = 14;
constexpr std::int32_t kInsuranceDefaultMaxAllowedPots = 1;

// The "value" of the named property-uint child, read without a warning.
std::int32_t insurancePlayersValue(const CXmlElem& players, const char* name)
{
    return static_cast<std::int32_t>(
        sections::uint32Attribute(players.child("property-uint", "name", name), "value"));
}

} // namespace

bool operator<(const CInsuranceOdds::OddsKey& a, const CInsuranceOdds::OddsKey& b) noexcept
{
    if (a.gameType != b.gameType) {
        return a.gameType < b.gameType;
    }
    return !a.allinOrFold && b.allinOrFold;
}

// --- CInsuranceOdds ---------------------------------------------------------------------------

CInsuranceOdds::CInsuranceOdds() = default;

CInsuranceOdds::~CInsuranceOdds() = default;

void CInsuranceOdds::configure(const CXmlElem& element)
{
    m_odds.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    sections::forEachChildNamed(element, "odds", [this](const CXmlElem& child) {
        const CStringUtf8 gameTypeText = child.attributeValue("game-type");
        OddsKey key;
        key.gameType = sections::enumFromKey(EValueTextConverterId::GameType, gameTypeText);
        if (key.gameType == 0) {
            throw orv::base::ELogicError(
                CStringUtf8("Unknown game type '%1' in odds").arg(gameTypeText));
        }
        key.allinOrFold = sections::flagAttribute(child, "allin-or-fold");
        OutsTable table;
        sections::forEachChildNamed(child, "item", [&table](const CXmlElem& item) {
            const std::uint32_t outs = sections::uint32Attribute(item, "outs");
            const float odds = static_cast<float>(sections::doubleAttribute(item, "odds"));
            table[outs] = odds;
        });
        m_odds[key] = std::move(table);
    });
}

void CInsuranceOdds::setDefaults()
{
    m_odds.clear();
}

void CInsuranceOdds::save(CXmlWriter& writer) const
{
    for (const auto& entry : m_odds) {
        writer.writeStartElement("odds");
        writer.writeAttribute(
            "game-type", sections::enumKey(EValueTextConverterId::GameType, entry.first.gameType));
        if (entry.first.allinOrFold) {
            writer.writeAttribute("allin-or-fold", "true");
        }
        for (const auto& row : entry.second) {
            writer.writeStartElement("item");
            writer.writeAttribute("outs", CStringUtf8::fromUInt(row.first));
            writer.writeAttribute("odds", CStringUtf8::fromDouble(row.second, -1));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CInsuranceOdds::saveWithElement(CXmlWriter& writer) const
{
    writer.writeStartElement("insurance-odds");
    save(writer);
    writer.writeEndElement();
}

double CInsuranceOdds::getOdds(std::int32_t gameType, std::uint32_t outs, bool allinOrFold) const
{
    const auto found = m_odds.find(OddsKey{gameType, allinOrFold});
    if (found == m_odds.end() || outs == 0) {
        return -1.0;
    }
    // The largest configured number of outs not above the given one.
    const OutsTable& table = found->second;
    auto above = table.upper_bound(outs);
    if (above == table.begin()) {
        return -1.0;
    }
    return std::prev(above)->second;
}

bool CInsuranceOdds::findOdds(std::int32_t gameType, bool allinOrFold, OutsTable& table) const
{
    const auto found = m_odds.find(OddsKey{gameType, allinOrFold});
    if (found == m_odds.end()) {
        return false;
    }
    table = found->second;
    return true;
}

void CInsuranceOdds::setOdds(std::int32_t gameType, bool allinOrFold, const OutsTable& table)
{
    m_odds[OddsKey{gameType, allinOrFold}] = table;
}

// --- CInsuranceSliderStepsConfig --------------------------------------------------------------

CInsuranceSliderStepsConfig::CInsuranceSliderStepsConfig() = default;

CInsuranceSliderStepsConfig::~CInsuranceSliderStepsConfig() = default;

void CInsuranceSliderStepsConfig::configure(const CXmlElem& element)
{
    m_steps.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    sections::forEachChildNamed(element, "item", [this](const CXmlElem& item) {
        SliderStep step;
        step.min = sections::int64Attribute(item, "min");
        step.max = sections::int64Attribute(item, "max");
        step.step = sections::int64Attribute(item, "step");
        m_steps.push_back(step);
    });
}

void CInsuranceSliderStepsConfig::setDefaults()
{
    m_steps.clear();
}

void CInsuranceSliderStepsConfig::save(CXmlWriter& writer) const
{
    for (const SliderStep& step : m_steps) {
        writer.writeStartElement("item");
        writer.writeAttribute("min", CStringUtf8::fromInt64(step.min));
        writer.writeAttribute("max", CStringUtf8::fromInt64(step.max));
        writer.writeAttribute("step", CStringUtf8::fromInt64(step.step));
        writer.writeEndElement();
    }
}

void CInsuranceSliderStepsConfig::saveWithElement(CXmlWriter& writer) const
{
    writer.writeStartElement("insurance-slider-steps");
    save(writer);
    writer.writeEndElement();
}

std::int64_t CInsuranceSliderStepsConfig::getStep(std::int64_t amount) const
{
    for (const SliderStep& step : m_steps) {
        if (step.min <= amount && amount <= step.max) {
            return step.step;
        }
    }
    return 0;
}

// --- CInsurancePlayersConfig ------------------------------------------------------------------

CInsurancePlayersConfig::CInsurancePlayersConfig()
{
    setDefaults();
}

CInsurancePlayersConfig::~CInsurancePlayersConfig() = default;

void CInsurancePlayersConfig::setDefaults()
{
    m_entries = {{2, kInsuranceDefaultMaxUsedOuts, kInsuranceDefaultMaxAllowedPots},
                 {3, kInsuranceDefaultMaxUsedOuts, kInsuranceDefaultMaxAllowedPots}};
}

void CInsurancePlayersConfig::configure(const CXmlElem& element)
{
    m_entries.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    sections::forEachChildNamed(element, "players", [this](const CXmlElem& child) {
        InsurancePlayersEntry entry;
        entry.num = static_cast<std::int32_t>(sections::uint32Attribute(child, "num"));
        // MaxAllowedPots is read only once MaxUsedOuts was; a fault keeps the defaults.
        try {
            entry.maxUsedOuts = insurancePlayersValue(child, "MaxUsedOuts");
            entry.maxAllowedPots = insurancePlayersValue(child, "MaxAllowedPots");
        } catch (const orv::base::EException&) {
        }
        m_entries.push_back(entry);
    });
}

void CInsurancePlayersConfig::save(CXmlWriter& writer) const
{
    for (const InsurancePlayersEntry& entry : m_entries) {
        writer.writeStartElement("players");
        writer.writeAttribute("num", CStringUtf8::fromUInt(static_cast<std::uint32_t>(entry.num)));
        writer.writeStartElement("property-uint");
        writer.writeAttribute("name", "MaxUsedOuts");
        writer.writeAttribute("value",
                              CStringUtf8::fromUInt(static_cast<std::uint32_t>(entry.maxUsedOuts)));
        writer.writeEndElement();
        writer.writeStartElement("property-uint");
        writer.writeAttribute("name", "MaxAllowedPots");
        writer.writeAttribute(
            "value", CStringUtf8::fromUInt(static_cast<std::uint32_t>(entry.maxAllowedPots)));
        writer.writeEndElement();
        writer.writeEndElement();
    }
}

void CInsurancePlayersConfig::saveWithElement(CXmlWriter& writer) const
{
    writer.writeStartElement("insurance-players");
    save(writer);
    writer.writeEndElement();
}

CInsurancePlayersConfig::InsurancePlayersEntry*
CInsurancePlayersConfig::findEntry(std::int32_t players)
{
    for (InsurancePlayersEntry& entry : m_entries) {
        if (entry.num == players) {
            return &entry;
        }
    }
    return nullptr;
}

const CInsurancePlayersConfig::InsurancePlayersEntry*
CInsurancePlayersConfig::findEntry(std::int32_t players) const
{
    for (const InsurancePlayersEntry& entry : m_entries) {
        if (entry.num == players) {
            return &entry;
        }
    }
    return nullptr;
}

std::int32_t CInsurancePlayersConfig::getMaxUsedOuts(std::int32_t players) const
{
    const InsurancePlayersEntry* entry = findEntry(players);
    return entry != nullptr ? entry->maxUsedOuts : 0;
}

std::int32_t CInsurancePlayersConfig::getMaxAllowedPots(std::int32_t players) const
{
    const InsurancePlayersEntry* entry = findEntry(players);
    return entry != nullptr ? entry->maxAllowedPots : 0;
}

void CInsurancePlayersConfig::setMaxUsedOuts(std::int32_t value, std::int32_t players)
{
    if (InsurancePlayersEntry* entry = findEntry(players)) {
        entry->maxUsedOuts = value;
        return;
    }
    m_entries.push_back({players, value, kInsuranceDefaultMaxAllowedPots});
}

void CInsurancePlayersConfig::setMaxAllowedPots(std::int32_t value, std::int32_t players)
{
    if (InsurancePlayersEntry* entry = findEntry(players)) {
        entry->maxAllowedPots = value;
        return;
    }
    m_entries.push_back({players, kInsuranceDefaultMaxUsedOuts, value});
}

} // namespace Poker
