#include "config/sections/teen_patti_cash_config.h"

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

const char kTeenPattiEntryTag[] = "cash-entry";

void saveTeenPattiEntry(CXmlWriter& writer, const CTeenPattiCashConfig::TeenPattiCashEntry& entry)
{
    writer.writeStartElement(kTeenPattiEntryTag);
    writer.writeAttribute("pot-type",
                          sections::enumKey(EValueTextConverterId::PotType, entry.potType));
    writer.writeAttribute("boot-from", CStringUtf8::fromInt64(entry.bootFrom));
    writer.writeAttribute("boot-to", CStringUtf8::fromInt64(entry.bootTo));
    writer.writeAttribute("min-rate", CStringUtf8::fromDouble(entry.minRate));
    writer.writeAttribute("max-rate", CStringUtf8::fromDouble(entry.maxRate));
    writer.writeAttribute("max-blinds", CStringUtf8::fromUInt(entry.maxBlinds));
    writer.writeAttribute("max-chaal-rate", CStringUtf8::fromUInt(entry.maxChaalRate));
    writer.writeAttribute("max-pot-rate", CStringUtf8::fromUInt(entry.maxPotRate));
    writer.writeEndElement();
}

} // namespace

CTeenPattiCashConfig::CTeenPattiCashConfig()
{
    setDefaults();
}

CTeenPattiCashConfig::~CTeenPattiCashConfig() = default;

void CTeenPattiCashConfig::setDefaults()
{
    defaultMinRate = 10.0;
    defaultMaxRate = -1.0;
    defaultMaxBlinds = 4;
    defaultMaxChaalRate = 100;
    defaultMaxPotRate = 1000;
    entries.clear();
    name = "Default";
}

void CTeenPattiCashConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    CTeenPattiCashConfig fresh;
    fresh.defaultMinRate = sections::doubleAttribute(element, "default-min-rate");
    fresh.defaultMaxRate = sections::doubleAttribute(element, "default-max-rate");
    fresh.defaultMaxBlinds = sections::uint32Attribute(element, "default-max-blinds");
    fresh.defaultMaxChaalRate = sections::uint32Attribute(element, "default-max-chaal-rate");
    fresh.defaultMaxPotRate = sections::uint32Attribute(element, "default-max-pot-rate");
    fresh.name = sections::optionalAttribute(element, "name", "Default");
    sections::forEachChildNamed(element, kTeenPattiEntryTag, [&fresh](const CXmlElem& child) {
        TeenPattiCashEntry entry;
        const CStringUtf8 potTypeText = child.attributeValue("pot-type");
        entry.potType = sections::enumFromKey(EValueTextConverterId::PotType, potTypeText);
        if (entry.potType != 'P' && entry.potType != 'U') {
            throw orv::base::ELogicError(CStringUtf8("TeenPattiCashConfig. Unsupported pot type ") +
                                         potTypeText);
        }
        entry.bootFrom = sections::int64Attribute(child, "boot-from");
        entry.bootTo = sections::int64Attribute(child, "boot-to");
        entry.minRate = sections::doubleAttribute(child, "min-rate");
        entry.maxRate = sections::doubleAttribute(child, "max-rate");
        entry.maxBlinds = sections::uint32Attribute(child, "max-blinds");
        entry.maxChaalRate = sections::uint32Attribute(child, "max-chaal-rate");
        entry.maxPotRate = sections::uint32Attribute(child, "max-pot-rate");
        fresh.entries.push_back(entry);
    });
    *this = fresh;
}

void CTeenPattiCashConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-rate", CStringUtf8::fromDouble(defaultMinRate));
    writer.writeAttribute("default-max-rate", CStringUtf8::fromDouble(defaultMaxRate));
    writer.writeAttribute("default-max-blinds", CStringUtf8::fromUInt(defaultMaxBlinds));
    writer.writeAttribute("default-max-chaal-rate", CStringUtf8::fromUInt(defaultMaxChaalRate));
    writer.writeAttribute("default-max-pot-rate", CStringUtf8::fromUInt(defaultMaxPotRate));
    if (entries.empty()) {
        // A reader of the file sees the form of an entry.
        TeenPattiCashEntry sample;
        sample.potType = 'P';
        sample.bootFrom = 0;
        sample.bootTo = 500;
        CXmlWriter sampleWriter;
        saveTeenPattiEntry(sampleWriter, sample);
        writer.writeComment(sampleWriter.text());
        return;
    }
    for (const TeenPattiCashEntry& entry : entries) {
        saveTeenPattiEntry(writer, entry);
    }
}

TeenPattiCashLimits CTeenPattiCashConfig::getLimits(std::int32_t potType, std::int64_t boot) const
{
    for (const TeenPattiCashEntry& entry : entries) {
        if (entry.potType == potType && entry.bootFrom <= boot && boot <= entry.bootTo) {
            return {entry.minRate, entry.maxRate, entry.maxBlinds, entry.maxChaalRate,
                    entry.maxPotRate};
        }
    }
    return {defaultMinRate, defaultMaxRate, defaultMaxBlinds, defaultMaxChaalRate,
            defaultMaxPotRate};
}

} // namespace Poker
