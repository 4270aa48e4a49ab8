#include "config/sections/club_sections_config.h"

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"

#include <set>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

constexpr std::int32_t kClubNoMoneyType = '_';

const char kClubTransferOptionsTag[] = "club-transfer-options";
const char kClubAutoResumeTag[] = "club-table-auto-resume-num-players";

} // namespace

// --- CClubMoneyTableConfig ------------------------------------------------------------------

CClubMoneyTableConfig::CClubMoneyTableConfig()
{
    setDefaults();
}

CClubMoneyTableConfig::~CClubMoneyTableConfig() = default;

void CClubMoneyTableConfig::addEntry(const ClubMoneyEntry& entry)
{
    m_entries.push_back(entry);
    m_clubToMoney[entry.clubMoneyType] = entry.moneyType;
    m_moneyToClub[entry.moneyType] = entry.clubMoneyType;
}

void CClubMoneyTableConfig::setDefaults()
{
    m_entries.clear();
    addEntry({'P', 'D', true, 6400, true, 6450});
    addEntry({'A', 'C', true, 8400, true, 8450});
    addEntry({'B', 'X', false, 0, false, 0});
    addEntry({'C', 'A', false, 0, false, 0});
}

void CClubMoneyTableConfig::configure(const CXmlElem& element)
{
    m_entries.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    std::set<std::int32_t> moneyTypes;
    std::set<std::int32_t> clubMoneyTypes;
    sections::forEachChildNamed(element, "club-money-entry", [&](const CXmlElem& child) {
        ClubMoneyEntry entry = m_fallback;
        entry.moneyType =
            sections::enumAttribute(child, "money-type", EValueTextConverterId::MoneyType);
        if (!moneyTypes.insert(entry.moneyType).second) {
            throw orv::base::ELogicError("money types can not repeated");
        }
        entry.clubMoneyType =
            sections::enumAttribute(child, "club-money-type", EValueTextConverterId::ClubMoneyType);
        if (!clubMoneyTypes.insert(entry.clubMoneyType).second) {
            throw orv::base::ELogicError("club money types can not repeated");
        }
        entry.clubCreation = child.attributeValue("club-creation") == "true";
        entry.unionCreation = child.attributeValue("union-creation") == "true";
        entry.clubCreationAmount = sections::uint32Attribute(child, "club-creation-amount");
        entry.unionCreationAmount = sections::uint32Attribute(child, "union-creation-amount");
        addEntry(entry);
    });
}

void CClubMoneyTableConfig::save(CXmlWriter& writer) const
{
    for (const ClubMoneyEntry& entry : m_entries) {
        writer.writeStartElement("club-money-entry");
        writer.writeAttribute("money-type",
                              sections::enumKey(EValueTextConverterId::MoneyType, entry.moneyType));
        writer.writeAttribute(
            "club-money-type",
            sections::enumKey(EValueTextConverterId::ClubMoneyType, entry.clubMoneyType));
        writer.writeAttribute("club-creation", entry.clubCreation ? "true" : "false");
        writer.writeAttribute("club-creation-amount",
                              CStringUtf8::fromInt64(entry.clubCreationAmount));
        writer.writeAttribute("union-creation", entry.unionCreation ? "true" : "false");
        writer.writeAttribute("union-creation-amount",
                              CStringUtf8::fromInt64(entry.unionCreationAmount));
        writer.writeEndElement();
    }
}

const CClubMoneyTableConfig::ClubMoneyEntry&
CClubMoneyTableConfig::getEntry(std::int32_t moneyType) const
{
    for (const ClubMoneyEntry& entry : m_entries) {
        if (entry.moneyType == moneyType) {
            return entry;
        }
    }
    return m_fallback;
}

std::int32_t CClubMoneyTableConfig::getMoneyType(std::int32_t clubMoneyType) const
{
    const auto found = m_clubToMoney.find(clubMoneyType);
    return found != m_clubToMoney.end() ? found->second : kClubNoMoneyType;
}

std::int32_t CClubMoneyTableConfig::getClubMoneyType(std::int32_t moneyType) const
{
    const auto found = m_moneyToClub.find(moneyType);
    return found != m_moneyToClub.end() ? found->second : kClubNoMoneyType;
}

CStringUtf8 CClubMoneyTableConfig::toXml() const
{
    CXmlWriter writer;
    writer.writeStartElement("club-money-table");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

// --- CClubTransferOptionsConfig -------------------------------------------------------------

CClubTransferOptionsConfig::CClubTransferOptionsConfig() = default;

CClubTransferOptionsConfig::~CClubTransferOptionsConfig() = default;

void CClubTransferOptionsConfig::configure(const CXmlElem& element)
{
    m_options.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    std::set<char> transfers;
    std::set<char> claimBacks;
    sections::forEachChildNamed(element, "option-entry", [&](const CXmlElem& child) {
        TransferOption option;
        option.optionType = static_cast<char>(sections::enumAttribute(
            child, "option-type", EValueTextConverterId::ClubTransferOption));
        option.direction = static_cast<char>(sections::enumAttribute(
            child, "direction", EValueTextConverterId::ClubTransferDirection));
        if (option.direction == 'A' && !transfers.insert(option.optionType).second) {
            throw orv::base::ELogicError("club transfer options can not repeated");
        }
        if (option.direction == 'C' && !claimBacks.insert(option.optionType).second) {
            throw orv::base::ELogicError("club claim back options can not repeated");
        }
        m_options.push_back(option);
    });
}

void CClubTransferOptionsConfig::setDefaults()
{
    m_options.clear();
}

void CClubTransferOptionsConfig::save(CXmlWriter& writer) const
{
    for (const TransferOption& option : m_options) {
        writer.writeStartElement("option-entry");
        writer.writeAttribute("option-type",
                              sections::enumKey(EValueTextConverterId::ClubTransferOption,
                                                static_cast<unsigned char>(option.optionType)));
        writer.writeAttribute("direction",
                              sections::enumKey(EValueTextConverterId::ClubTransferDirection,
                                                static_cast<unsigned char>(option.direction)));
        writer.writeEndElement();
    }
}

CStringUtf8 CClubTransferOptionsConfig::toXml() const
{
    CXmlWriter writer;
    writer.writeStartElement(kClubTransferOptionsTag);
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

// --- CClubTableAutoResumeConfig -------------------------------------------------------------

CClubTableAutoResumeConfig::CClubTableAutoResumeConfig()
{
    setDefaults();
}

CClubTableAutoResumeConfig::~CClubTableAutoResumeConfig() = default;

void CClubTableAutoResumeConfig::setDefaults()
{
    m_rows[{2, 2}] = {2};
    m_rows[{3, 3}] = {2, 3};
    m_rows[{4, 6}] = {2, 3, 4, 5};
    m_rows[{7, 10}] = {2, 3, 4, 5, 6};
}

void CClubTableAutoResumeConfig::configure(const CXmlElem& element)
{
    m_rows.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    sections::forEachChildNamed(element, "players", [this](const CXmlElem& child) {
        const std::uint64_t from = sections::uint32Attribute(child, "from");
        const std::uint64_t to = sections::uint32Attribute(child, "to");
        if (from < 2) {
            throw orv::base::ELogicError("From value must be greater or equal than 2");
        }
        if (to < from) {
            throw orv::base::ELogicError("From value must be less or equal than to value");
        }
        std::vector<std::uint64_t> resume;
        sections::forEachChildNamed(child, "resume", [&resume](const CXmlElem& value) {
            resume.push_back(sections::uint32Attribute(value, "value"));
        });
        m_rows[{from, to}] = std::move(resume);
    });
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer) const
{
    for (const auto& row : m_rows) {
        writer.writeStartElement("players");
        writer.writeAttribute("from", CStringUtf8::fromUInt64(row.first.first));
        writer.writeAttribute("to", CStringUtf8::fromUInt64(row.first.second));
        for (std::uint64_t value : row.second) {
            writer.writeStartElement("resume");
            writer.writeAttribute("value", CStringUtf8::fromUInt64(value));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CClubTableAutoResumeConfig::saveWithElement(CXmlWriter& writer) const
{
    writer.writeStartElement(kClubAutoResumeTag);
    save(writer);
    writer.writeEndElement();
}

} // namespace Poker
