#include "config/sections/custom_options_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"

#include <new>
#include <unordered_set>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

orv::base::logging::CLogger gCustomOptionsLogger("Poker.CustomOptionsConfig");

// Every skin holds its own copy of the general options, so the counts are bounded: a
// document beyond them is refused whole. Real servers send a few hundred options and a
// handful of skins.
constexpr std::size_t kMaxCustomOptions = 4096; // in the general part or in one skin
constexpr std::size_t kMaxCustomOptionSkins = 64;

[[noreturn]] void refuseCustomOptions(const char* what, std::size_t bound)
{
    CStringUtf8 message("CCustomOptionsConfig::configure: more ");
    message += what;
    message += " than ";
    message += CStringUtf8::fromUInt64(bound);
    throw orv::base::xml::EXmlException(message);
}

CCustomOptionsConfig::CustomOption readCustomOption(const CXmlElem& element)
{
    CCustomOptionsConfig::CustomOption option;
    Poker::sections::forEachAttribute(element,
                                      [&option](const CStringUtf8& name, const CStringUtf8& value) {
                                          if (name == "name") {
                                              option.name = value;
                                          } else if (name == "value") {
                                              option.value = value;
                                          } else if (name == "use-in-client") {
                                              option.useInClient = value == "true";
                                          } else if (!name.isEmpty() && !value.isEmpty()) {
                                              option.attributes.emplace_back(name, value);
                                          }
                                      });
    return option;
}

// A number read from the server's text; a text that is no decimal int gives the default.
std::int32_t customOptionNumber(const CStringUtf8& text, const CStringUtf8& what,
                                std::int32_t defaultValue)
{
    if (text.isEmpty()) {
        return defaultValue;
    }
    try {
        return text.toInt32(10);
    } catch (const orv::base::EConversionException& error) {
        ORV_LOG(gCustomOptionsLogger, orv::base::logging::WARN, "CCustomOptionsConfig: ", what,
                " is not a number, the default is used: ", error.message());
        return defaultValue;
    }
}

} // namespace

CCustomOptionsConfig::CCustomOptionsConfig(bool skinLevel) : m_skinLevel(skinLevel) {}

CCustomOptionsConfig::~CCustomOptionsConfig() = default;

void CCustomOptionsConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    try {
        configureFrom(element);
    } catch (const std::bad_alloc&) {
        throw orv::base::xml::EXmlException("CCustomOptionsConfig::configure: out of memory");
    }
}

// Builds the whole section aside and swaps it in at the end, so that a refused document
// leaves the section as it was.
void CCustomOptionsConfig::configureFrom(const CXmlElem& element)
{
    CCustomOptionsConfig fresh(m_skinLevel);
    Poker::sections::forEachChildElement(
        element, [&](const CXmlElem& child, const CStringUtf8& tag) {
            if (tag == "option") {
                CustomOption option = readCustomOption(child);
                if (!option.name.isEmpty() && !option.value.isEmpty()) {
                    if (fresh.m_options.size() == kMaxCustomOptions) {
                        refuseCustomOptions("options", kMaxCustomOptions);
                    }
                    fresh.m_options.push_back(std::move(option));
                }
            } else if (tag == "skin" && !m_skinLevel) {
                const CStringUtf8 name =
                    Poker::sections::optionalAttribute(child, "name", CStringUtf8()).toLower();
                if (name.trimmed().isEmpty()) {
                    return;
                }
                if (fresh.m_skins.size() == kMaxCustomOptionSkins) {
                    refuseCustomOptions("skins", kMaxCustomOptionSkins);
                }
                auto skin = std::make_shared<CCustomOptionsConfig>(true);
                skin->configure(child);
                fresh.m_skins.emplace_back(name, *skin);
                // The first skin element of a name wins.
                fresh.m_skinsByName.emplace(name, std::move(skin));
            } else {
                ORV_LOG(gCustomOptionsLogger, orv::base::logging::WARN,
                        "CCustomOptionsConfig::configure.Unknown node:", tag);
            }
        });

    if (!m_skinLevel) {
        // Each skin inherits, in document order, the general options it does not set itself
        // (the first of a repeated name); the names it has are indexed, so the merge is linear.
        for (auto& entry : fresh.m_skinsByName) {
            CCustomOptionsConfig& skin = *entry.second;
            std::unordered_set<CStringUtf8, SNameHash> names;
            names.reserve(skin.m_options.size() + fresh.m_options.size());
            for (const CustomOption& own : skin.m_options) {
                names.insert(own.name);
            }
            for (const CustomOption& option : fresh.m_options) {
                if (names.insert(option.name).second) {
                    skin.m_options.push_back(option);
                }
            }
        }
    }

    m_options.swap(fresh.m_options);
    m_skinsByName.swap(fresh.m_skinsByName);
    m_skins.swap(fresh.m_skins);
}

void CCustomOptionsConfig::setDefaults()
{
    m_options.clear();
}

void CCustomOptionsConfig::save(CXmlWriter& writer) const
{
    saveOptions(writer, CStringUtf8(), false);
}

void CCustomOptionsConfig::saveClientOptions(CXmlWriter& writer, const CStringUtf8& skinName) const
{
    saveOptions(writer, skinName, true);
}

void CCustomOptionsConfig::saveOptions(CXmlWriter& writer, const CStringUtf8& skinName,
                                       bool clientForm) const
{
    if (clientForm) {
        writer.writeStartElement("custom-options");
    }
    const CStringUtf8 skinKey = skinName.trimmed().toLower();
    const Options* options = &m_options;
    if (!skinKey.isEmpty() && skinKey != "default") {
        if (const CCustomOptionsConfig* skinSection = skin(skinKey)) {
            options = &skinSection->m_options;
        }
    }
    for (const CustomOption& option : *options) {
        if (clientForm && !option.useInClient) {
            continue;
        }
        writer.writeStartElement("option");
        writer.writeAttribute("name", option.name);
        writer.writeAttribute("value", option.value);
        for (const auto& attribute : option.attributes) {
            writer.writeAttribute(attribute.first, attribute.second);
        }
        if (!clientForm) {
            writer.writeAttribute("use-in-client", option.useInClient ? "true" : "false");
        }
        writer.writeEndElement();
    }
    if (skinKey.isEmpty() && !clientForm) {
        for (const auto& entry : m_skins) {
            writer.writeStartElement("skin");
            writer.writeAttribute("name", entry.first);
            entry.second.saveOptions(writer, CStringUtf8(), false);
            writer.writeEndElement();
        }
    }
    if (clientForm) {
        writer.writeEndElement();
    }
}

const CCustomOptionsConfig::CustomOption*
CCustomOptionsConfig::findOption(const CStringUtf8& name) const
{
    for (const CustomOption& option : m_options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

const CCustomOptionsConfig* CCustomOptionsConfig::skin(const CStringUtf8& name) const
{
    const auto found = m_skinsByName.find(name);
    return found != m_skinsByName.end() ? found->second.get() : nullptr;
}

CStringUtf8 CCustomOptionsConfig::getOptionValue(const CStringUtf8& name) const
{
    const CustomOption* option = findOption(name);
    return option != nullptr ? option->value : CStringUtf8();
}

CStringUtf8 CCustomOptionsConfig::getOptionAttribute(const CStringUtf8& optionName,
                                                     const CStringUtf8& attributeName) const
{
    const CustomOption* option = findOption(optionName);
    if (option == nullptr) {
        return CStringUtf8();
    }
    for (const auto& attribute : option->attributes) {
        if (attribute.first == attributeName) {
            return attribute.second;
        }
    }
    return CStringUtf8();
}

std::int32_t CCustomOptionsConfig::getOptionInt(const CStringUtf8& name,
                                                std::int32_t defaultValue) const
{
    return customOptionNumber(getOptionValue(name), "option " + name, defaultValue);
}

std::int32_t CCustomOptionsConfig::getOptionAttributeInt(const CStringUtf8& optionName,
                                                         const CStringUtf8& attributeName,
                                                         std::int32_t defaultValue) const
{
    return customOptionNumber(getOptionAttribute(optionName, attributeName),
                              "attribute " + attributeName + " of option " + optionName,
                              defaultValue);
}

void CCustomOptionsConfig::collectSkinNames(std::set<CStringUtf8>& names) const
{
    for (const auto& entry : m_skinsByName) {
        names.insert(entry.first);
    }
}

} // namespace Poker
