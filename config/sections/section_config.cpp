#include "config/sections/section_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/converters/value_text_converter.h"
#include "config/sections/section_xml_walk.h"

namespace Poker::SectionConfig {

namespace {

orv::base::logging::CLogger gSectionConfigLogger("Poker.SectionConfig");

constexpr const char kPropertyUIntTag[] = "property-uint";
constexpr const char kPropertyStrTag[] = "property-str";
constexpr const char kPropertyBoolTag[] = "property-bool";
constexpr const char kPropertyFloatTag[] = "property-float";
constexpr const char kPropertyEnumTag[] = "property-enum";
constexpr const char kPropertyUIntListTag[] = "property-uint-list";
constexpr const char kPropertyStrListTag[] = "property-str-list";
constexpr const char kPropertyEnumListTag[] = "property-enum-list";
constexpr const char kPropertyFloatListTag[] = "property-float-list";

CXmlElem findProperty(const CXmlElem& section, const char* tag, const CStringUtf8& name)
{
    if (section.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    return section.child(tag, "name", name);
}

void warnSectionProperty(const orv::base::EException& error)
{
    if (gSectionConfigLogger.isEnabled(orv::base::logging::WARN)) {
        gSectionConfigLogger.log(orv::base::logging::WARN, error.message().c_str());
    }
}

// The element's "value" read by `convert`; any error gives the default with one warning.
template <typename T, typename Convert>
T loadSectionScalar(const CXmlElem& section, const char* tag, const CStringUtf8& name,
                    const T& defaultValue, Convert convert)
{
    try {
        const CXmlElem property = findProperty(section, tag, name);
        return convert(property.attributeValue("value"));
    } catch (const orv::base::EException& error) {
        warnSectionProperty(error);
        return defaultValue;
    }
}

// Every "item" child's "value" read by `convert`; any error gives the whole default list.
template <typename T, typename Convert>
std::vector<T> loadSectionList(const CXmlElem& section, const char* tag, const CStringUtf8& name,
                               const std::vector<T>& defaultValue, Convert convert)
{
    try {
        const CXmlElem property = findProperty(section, tag, name);
        std::vector<T> values;
        Poker::sections::forEachChildNamed(property, "item", [&](const CXmlElem& item) {
            values.push_back(convert(item.attributeValue("value")));
        });
        return values;
    } catch (const orv::base::EException& error) {
        warnSectionProperty(error);
        return defaultValue;
    }
}

void saveSectionScalar(CXmlWriter& writer, const char* tag, const CStringUtf8& name,
                       const CStringUtf8& value)
{
    writer.writeStartElement(tag);
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", value);
    writer.writeEndElement();
}

template <typename T, typename Format>
void saveSectionList(CXmlWriter& writer, const char* tag, const CStringUtf8& name,
                     const std::vector<T>& values, Format format)
{
    writer.writeStartElement(tag);
    writer.writeAttribute("name", name);
    for (const T& value : values) {
        writer.writeStartElement("item");
        writer.writeAttribute("value", format(value));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

std::uint32_t sectionToUInt(const CStringUtf8& text)
{
    return text.toUInt32(10);
}

std::int64_t sectionToInt64(const CStringUtf8& text)
{
    return text.toInt64(10);
}

double sectionToFloat(const CStringUtf8& text)
{
    return text.toFloat();
}

CStringUtf8 sectionFromUInt(std::uint32_t value)
{
    return CStringUtf8::fromUInt(value);
}

CStringUtf8 sectionFromInt64(std::int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

CStringUtf8 sectionFromFloat(double value)
{
    return CStringUtf8::fromDouble(value);
}

} // namespace

bool hasProperty(const CXmlElem& section, const char* tag, const CStringUtf8& name)
{
    try {
        findProperty(section, tag, name);
        return true;
    } catch (const orv::base::xml::EElementNotFound&) {
        return false;
    }
}

// --- Scalars --------------------------------------------------------------------------------

std::uint32_t loadUIntValue(const CXmlElem& section, const CStringUtf8& name,
                            std::uint32_t defaultValue)
{
    return loadSectionScalar(section, kPropertyUIntTag, name, defaultValue, sectionToUInt);
}

bool hasUIntValue(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyUIntTag, name);
}

void saveUIntValue(CXmlWriter& writer, const CStringUtf8& name, std::uint32_t value)
{
    saveSectionScalar(writer, kPropertyUIntTag, name, sectionFromUInt(value));
}

std::int64_t loadInt64Value(const CXmlElem& section, const CStringUtf8& name,
                            std::int64_t defaultValue)
{
    return loadSectionScalar(section, kPropertyUIntTag, name, defaultValue, sectionToInt64);
}

bool hasInt64Value(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyUIntTag, name);
}

void saveInt64Value(CXmlWriter& writer, const CStringUtf8& name, std::int64_t value)
{
    saveSectionScalar(writer, kPropertyUIntTag, name, sectionFromInt64(value));
}

CStringUtf8 loadStrValue(const CXmlElem& section, const CStringUtf8& name,
                         const CStringUtf8& defaultValue)
{
    return loadSectionScalar(section, kPropertyStrTag, name, defaultValue,
                             [](const CStringUtf8& text) { return text; });
}

bool hasStrValue(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyStrTag, name);
}

void saveStrValue(CXmlWriter& writer, const CStringUtf8& name, const CStringUtf8& value)
{
    saveSectionScalar(writer, kPropertyStrTag, name, value);
}

bool loadBoolValue(const CXmlElem& section, const CStringUtf8& name, bool defaultValue)
{
    return loadSectionScalar(section, kPropertyBoolTag, name, defaultValue,
                             [](const CStringUtf8& text) { return text == "true"; });
}

bool hasBoolValue(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyBoolTag, name);
}

void saveBoolValue(CXmlWriter& writer, const CStringUtf8& name, bool value)
{
    saveSectionScalar(writer, kPropertyBoolTag, name, value ? "true" : "false");
}

double loadFloatValue(const CXmlElem& section, const CStringUtf8& name, double defaultValue)
{
    return loadSectionScalar(section, kPropertyFloatTag, name, defaultValue, sectionToFloat);
}

bool hasFloatValue(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyFloatTag, name);
}

void saveFloatValue(CXmlWriter& writer, const CStringUtf8& name, double value)
{
    saveSectionScalar(writer, kPropertyFloatTag, name, sectionFromFloat(value));
}

std::int32_t loadEnumValue(const CXmlElem& section, const CStringUtf8& name,
                           const CValueTextConverter& converter, std::int32_t defaultValue)
{
    return loadSectionScalar(
        section, kPropertyEnumTag, name, defaultValue,
        [&converter](const CStringUtf8& text) { return converter.getItem(text).value; });
}

bool hasEnumValue(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyEnumTag, name);
}

void saveEnumValue(CXmlWriter& writer, const CStringUtf8& name, std::int32_t value,
                   const CValueTextConverter& converter)
{
    saveSectionScalar(writer, kPropertyEnumTag, name, converter.getItem(value).key);
}

// --- Lists ------------------------------------------------------------------------------------

std::vector<std::uint32_t> loadUIntList(const CXmlElem& section, const CStringUtf8& name,
                                        const std::vector<std::uint32_t>& defaultValue)
{
    return loadSectionList(section, kPropertyUIntListTag, name, defaultValue, sectionToUInt);
}

bool hasUIntList(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyUIntListTag, name);
}

void saveUIntList(CXmlWriter& writer, const CStringUtf8& name,
                  const std::vector<std::uint32_t>& values)
{
    saveSectionList(writer, kPropertyUIntListTag, name, values, sectionFromUInt);
}

std::vector<std::int64_t> loadInt64List(const CXmlElem& section, const CStringUtf8& name,
                                        const std::vector<std::int64_t>& defaultValue)
{
    return loadSectionList(section, kPropertyUIntListTag, name, defaultValue, sectionToInt64);
}

bool hasInt64List(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyUIntListTag, name);
}

void saveInt64List(CXmlWriter& writer, const CStringUtf8& name,
                   const std::vector<std::int64_t>& values)
{
    saveSectionList(writer, kPropertyUIntListTag, name, values, sectionFromInt64);
}

std::vector<CStringUtf8> loadStrList(const CXmlElem& section, const CStringUtf8& name,
                                     const std::vector<CStringUtf8>& defaultValue)
{
    return loadSectionList(section, kPropertyStrListTag, name, defaultValue,
                           [](const CStringUtf8& text) { return text; });
}

bool hasStrList(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyStrListTag, name);
}

void saveStrList(CXmlWriter& writer, const CStringUtf8& name,
                 const std::vector<CStringUtf8>& values)
{
    saveSectionList(writer, kPropertyStrListTag, name, values,
                    [](const CStringUtf8& text) { return text; });
}

std::vector<std::int32_t> loadEnumList(const CXmlElem& section, const CStringUtf8& name,
                                       const CValueTextConverter& converter,
                                       const std::vector<std::int32_t>& defaultValue)
{
    return loadSectionList(
        section, kPropertyEnumListTag, name, defaultValue,
        [&converter](const CStringUtf8& text) { return converter.getItem(text).value; });
}

bool hasEnumList(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyEnumListTag, name);
}

void saveEnumList(CXmlWriter& writer, const CStringUtf8& name,
                  const std::vector<std::int32_t>& values, const CValueTextConverter& converter)
{
    saveSectionList(writer, kPropertyEnumListTag, name, values,
                    [&converter](std::int32_t value) { return converter.getItem(value).key; });
}

std::vector<double> loadFloatList(const CXmlElem& section, const CStringUtf8& name,
                                  const std::vector<double>& defaultValue)
{
    return loadSectionList(section, kPropertyFloatListTag, name, defaultValue, sectionToFloat);
}

bool hasFloatList(const CXmlElem& section, const CStringUtf8& name)
{
    return hasProperty(section, kPropertyFloatListTag, name);
}

void saveFloatList(CXmlWriter& writer, const CStringUtf8& name, const std::vector<double>& values)
{
    saveSectionList(writer, kPropertyFloatListTag, name, values, sectionFromFloat);
}

} // namespace Poker::SectionConfig
