#include "config/sections/fixed_rake_config.h"

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"
#include "game/money_helpers.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

CFixedRakeConfig::CFixedRakeConfig() = default;

CFixedRakeConfig::~CFixedRakeConfig() = default;

void CFixedRakeConfig::setDefaults()
{
    rakeEntries.clear();
    capEntries.clear();
    defaultRakePart = 0.01;
    defaultCapPart = 1.0;
}

void CFixedRakeConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    CFixedRakeConfig fresh;
    fresh.defaultRakePart = sections::doubleAttribute(element, "default-rake-part");
    fresh.defaultCapPart = sections::doubleAttribute(element, "default-cap-part");
    sections::forEachChildElement(element, [&fresh](const CXmlElem& child, const CStringUtf8& tag) {
        if (tag == "rake-entry") {
            RakeEntry entry;
            entry.playersMin = sections::uint32Attribute(child, "players-min");
            entry.playersMax = sections::uint32Attribute(child, "players-max");
            entry.rakePart = sections::doubleAttribute(child, "rake-part");
            fresh.rakeEntries.push_back(entry);
        } else if (tag == "cap-entry") {
            CapEntry entry;
            entry.lowBetMin = sections::int64Attribute(child, "low-bet-min");
            entry.lowBetMax = sections::int64Attribute(child, "low-bet-max");
            entry.capPart = sections::doubleAttribute(child, "cap-part");
            fresh.capEntries.push_back(entry);
        }
    });
    *this = fresh;
}

void CFixedRakeConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("default-rake-part", CStringUtf8::fromDouble(defaultRakePart));
    writer.writeAttribute("default-cap-part", CStringUtf8::fromDouble(defaultCapPart));
    for (const RakeEntry& entry : rakeEntries) {
        writer.writeStartElement("rake-entry");
        writer.writeAttribute("players-min", CStringUtf8::fromUInt(entry.playersMin));
        writer.writeAttribute("players-max", CStringUtf8::fromUInt(entry.playersMax));
        writer.writeAttribute("rake-part", CStringUtf8::fromDouble(entry.rakePart));
        writer.writeEndElement();
    }
    for (const CapEntry& entry : capEntries) {
        writer.writeStartElement("cap-entry");
        writer.writeAttribute("low-bet-min", CStringUtf8::fromInt64(entry.lowBetMin));
        writer.writeAttribute("low-bet-max", CStringUtf8::fromInt64(entry.lowBetMax));
        writer.writeAttribute("cap-part", CStringUtf8::fromDouble(entry.capPart));
        writer.writeEndElement();
    }
}

void CFixedRakeConfig::saveWithElement(CXmlWriter& writer) const
{
    writer.writeStartElement("fixed-rake");
    save(writer);
    writer.writeEndElement();
}

std::vector<double> CFixedRakeConfig::getRakeParts(std::uint32_t players) const
{
    std::vector<double> parts;
    for (const RakeEntry& entry : rakeEntries) {
        if (entry.playersMin <= players && players <= entry.playersMax) {
            parts.push_back(entry.rakePart);
        }
    }
    if (parts.empty()) {
        parts.push_back(defaultRakePart);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::vector<double> CFixedRakeConfig::getCapParts(std::int64_t lowBet) const
{
    std::vector<double> parts;
    for (const CapEntry& entry : capEntries) {
        if (entry.lowBetMin <= lowBet && lowBet <= entry.lowBetMax) {
            parts.push_back(entry.capPart);
        }
    }
    if (parts.empty()) {
        parts.push_back(defaultCapPart);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::int64_t CFixedRakeConfig::calcFixedRake(std::int64_t amount, std::int64_t limit,
                                             double rakePart, double capPart,
                                             std::int64_t& capShare)
{
    capShare = 0;
    const double totalPart = rakePart + capPart;
    std::int64_t rake = truncateToInt64(static_cast<double>(amount) * totalPart);
    rake = std::min(rake, limit);
    rake = std::min(rake, amount);
    if (totalPart > 0) {
        capShare = roundToInt64(static_cast<double>(rake) * capPart * 100.0 / totalPart);
    }
    return rake;
}

} // namespace Poker
