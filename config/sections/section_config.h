#pragma once
// Property elements of the server's configuration sections: a named scalar or list stored as
// one element whose tag names the kind of value.
//
//   <property-uint name="MaxUsedOuts" value="14"/>            unsigned or 64-bit
//   <property-str name="title" value="text"/>                 text
//   <property-bool name="on" value="true"/>                   flag: exactly "true" is true
//   <property-float name="factor" value="0.25"/>              real
//   <property-enum name="game" value="gt.holdem"/>            enumeration by converter key
//   <property-uint-list name="ids"><item value="1"/></property-uint-list>
//   (property-str-list, property-enum-list, property-float-list alike)
//
// Lookups take the first direct child with the kind's tag and that "name" (case-sensitive);
// kinds are separate name spaces. Loads never throw for bad data: they log the error's message
// as one WARN line under "Poker.SectionConfig" and return the caller's default (a list is
// never partly read). Presence tests swallow only "not found". Saves write one element and let
// writer errors through. A key that the converter lacks loads as 0 without a warning.
//
// Stateless; the section's owner provides any locking.

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace orv::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace orv::base::xml

namespace Poker {
class CValueTextConverter;
} // namespace Poker

namespace Poker::SectionConfig {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

// The first child named `tag` whose "name" is `name` exists. A null section throws
// EXmlNullNode.
bool hasProperty(const CXmlElem& section, const char* tag, const CStringUtf8& name);

std::uint32_t loadUIntValue(const CXmlElem& section, const CStringUtf8& name,
                            std::uint32_t defaultValue);
bool hasUIntValue(const CXmlElem& section, const CStringUtf8& name);
void saveUIntValue(CXmlWriter& writer, const CStringUtf8& name, std::uint32_t value);

std::int64_t loadInt64Value(const CXmlElem& section, const CStringUtf8& name,
                            std::int64_t defaultValue);
bool hasInt64Value(const CXmlElem& section, const CStringUtf8& name);
void saveInt64Value(CXmlWriter& writer, const CStringUtf8& name, std::int64_t value);

CStringUtf8 loadStrValue(const CXmlElem& section, const CStringUtf8& name,
                         const CStringUtf8& defaultValue);
bool hasStrValue(const CXmlElem& section, const CStringUtf8& name);
void saveStrValue(CXmlWriter& writer, const CStringUtf8& name, const CStringUtf8& value);

bool loadBoolValue(const CXmlElem& section, const CStringUtf8& name, bool defaultValue);
bool hasBoolValue(const CXmlElem& section, const CStringUtf8& name);
void saveBoolValue(CXmlWriter& writer, const CStringUtf8& name, bool value);

double loadFloatValue(const CXmlElem& section, const CStringUtf8& name, double defaultValue);
bool hasFloatValue(const CXmlElem& section, const CStringUtf8& name);
// "%0.13g".
void saveFloatValue(CXmlWriter& writer, const CStringUtf8& name, double value);

std::int32_t loadEnumValue(const CXmlElem& section, const CStringUtf8& name,
                           const CValueTextConverter& converter, std::int32_t defaultValue);
bool hasEnumValue(const CXmlElem& section, const CStringUtf8& name);
// A value the converter lacks is written as "default".
void saveEnumValue(CXmlWriter& writer, const CStringUtf8& name, std::int32_t value,
                   const CValueTextConverter& converter);

std::vector<std::uint32_t> loadUIntList(const CXmlElem& section, const CStringUtf8& name,
                                        const std::vector<std::uint32_t>& defaultValue);
bool hasUIntList(const CXmlElem& section, const CStringUtf8& name);
void saveUIntList(CXmlWriter& writer, const CStringUtf8& name,
                  const std::vector<std::uint32_t>& values);

std::vector<std::int64_t> loadInt64List(const CXmlElem& section, const CStringUtf8& name,
                                        const std::vector<std::int64_t>& defaultValue);
bool hasInt64List(const CXmlElem& section, const CStringUtf8& name);
void saveInt64List(CXmlWriter& writer, const CStringUtf8& name,
                   const std::vector<std::int64_t>& values);

std::vector<CStringUtf8> loadStrList(const CXmlElem& section, const CStringUtf8& name,
                                     const std::vector<CStringUtf8>& defaultValue);
bool hasStrList(const CXmlElem& section, const CStringUtf8& name);
void saveStrList(CXmlWriter& writer, const CStringUtf8& name,
                 const std::vector<CStringUtf8>& values);

std::vector<std::int32_t> loadEnumList(const CXmlElem& section, const CStringUtf8& name,
                                       const CValueTextConverter& converter,
                                       const std::vector<std::int32_t>& defaultValue);
bool hasEnumList(const CXmlElem& section, const CStringUtf8& name);
void saveEnumList(CXmlWriter& writer, const CStringUtf8& name,
                  const std::vector<std::int32_t>& values, const CValueTextConverter& converter);

std::vector<double> loadFloatList(const CXmlElem& section, const CStringUtf8& name,
                                  const std::vector<double>& defaultValue);
bool hasFloatList(const CXmlElem& section, const CStringUtf8& name);
void saveFloatList(CXmlWriter& writer, const CStringUtf8& name, const std::vector<double>& values);

} // namespace Poker::SectionConfig
