#pragma once
// Walking the child elements and attributes of a configuration section's element, for the
// sources of the sections only (it includes TinyXML).

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "base/xml/xml_elem.h"
#include "config/converters/converter_registry.h"

#include <cstdint>
#include <tinyxml.h>

namespace Poker::sections {

// Calls visit(child, tag) for each child element in document order; text and comments are
// passed over. A null element throws EXmlNullNode.
template <typename Visit>
void forEachChildElement(const orv::base::xml::CXmlElem& element, Visit visit)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    for (TiXmlElement* child = element.element()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const orv::base::CStringUtf8 tag(child->Value());
        visit(orv::base::xml::CXmlElem(child), tag);
    }
}

// Calls visit(child) for each child element named `tag`, in document order.
template <typename Visit>
void forEachChildNamed(const orv::base::xml::CXmlElem& element, const char* tag, Visit visit)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    for (TiXmlElement* child = element.element()->FirstChildElement(tag); child != nullptr;
         child = child->NextSiblingElement(tag)) {
        visit(orv::base::xml::CXmlElem(child));
    }
}

// Calls visit(name, value) for each attribute in document order.
template <typename Visit>
void forEachAttribute(const orv::base::xml::CXmlElem& element, Visit visit)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    for (const TiXmlAttribute* attribute = element.element()->FirstAttribute();
         attribute != nullptr; attribute = attribute->Next()) {
        visit(orv::base::CStringUtf8(attribute->Name()),
              orv::base::CStringUtf8(attribute->Value()));
    }
}

// The attribute's text when present; `fallback` otherwise.
inline orv::base::CStringUtf8 optionalAttribute(const orv::base::xml::CXmlElem& element,
                                                const char* name,
                                                const orv::base::CStringUtf8& fallback)
{
    if (element.findAttribute(name) == nullptr) {
        return fallback;
    }
    return element.attributeValue(name);
}

inline double doubleAttribute(const orv::base::xml::CXmlElem& element, const char* name)
{
    return element.attributeValue(name).toFloat();
}

inline std::int64_t int64Attribute(const orv::base::xml::CXmlElem& element, const char* name)
{
    return element.attributeValue(name).toInt64(10);
}

inline std::uint32_t uint32Attribute(const orv::base::xml::CXmlElem& element, const char* name)
{
    return element.attributeValue(name).toUInt32(10);
}

// Exactly "true" is true; any other text (or none) is false.
inline bool flagAttribute(const orv::base::xml::CXmlElem& element, const char* name)
{
    return element.findAttribute(name) != nullptr && element.attributeValue(name) == "true";
}

// The value of a converter key; 0 for a text that is no key.
inline std::int32_t enumFromKey(EValueTextConverterId converter, const orv::base::CStringUtf8& key)
{
    return valueTextConverter(converter).getItem(key).value;
}

inline std::int32_t enumAttribute(const orv::base::xml::CXmlElem& element, const char* name,
                                  EValueTextConverterId converter)
{
    return enumFromKey(converter, element.attributeValue(name));
}

// The key of a value; "default" for a value the converter does not hold.
inline orv::base::CStringUtf8 enumKey(EValueTextConverterId converter, std::int32_t value)
{
    return valueTextConverter(converter).getItem(value).key;
}

} // namespace Poker::sections
