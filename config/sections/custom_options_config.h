#pragma once
// The custom options of the server's configuration: named text settings, optionally with
// further attributes, overridable per skin.
//
//   <custom-options>
//     <option name="lobby-url" value="https://..." use-in-client="true" endpoint="lobby"/>
//     <skin name="Mac">
//       <option name="lobby-url" value="https://..."/>
//     </skin>
//   </custom-options>
//
// A skin inherits every general option it does not set itself. Skin names are kept in lower
// case; option and attribute names compare byte for byte. Unexpected elements are logged as
// WARN lines under "Poker.CustomOptionsConfig" and passed over; options without a name or a
// value are dropped silently. configure is all or nothing.
//
// No lock of its own: the owner (CMiniConfig) calls configure and the getters under its mutex.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker {

class CCustomOptionsConfig : public orv::base::config::IConfigurable
{
public:
    struct CustomOption
    {
        orv::base::CStringUtf8 name;
        orv::base::CStringUtf8 value;
        bool useInClient = false;
        // Every other attribute of the option element, in document order.
        std::vector<std::pair<orv::base::CStringUtf8, orv::base::CStringUtf8>> attributes;
    };

    using Options = std::vector<CustomOption>;

    // A skin-level section holds the options of one skin (and reads no nested skins).
    explicit CCustomOptionsConfig(bool skinLevel = false);
    // A copy shares the skins' sections of skinsByName with the original.
    CCustomOptionsConfig(const CCustomOptionsConfig&) = default;
    CCustomOptionsConfig& operator=(const CCustomOptionsConfig&) = default;
    ~CCustomOptionsConfig() override;

    // EXmlNullNode for a null element; any exception leaves the section unchanged.
    void configure(const orv::base::xml::CXmlElem& element) override;
    // Empties the options; the skins stay.
    void setDefaults() override;
    // The options with all their attributes and every skin with its own options only.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // The value of the first option of that name; empty when there is none.
    orv::base::CStringUtf8 getOptionValue(const orv::base::CStringUtf8& name) const;
    // The first further attribute of that name of the first option of that name; empty when
    // either is missing.
    orv::base::CStringUtf8 getOptionAttribute(const orv::base::CStringUtf8& optionName,
                                              const orv::base::CStringUtf8& attributeName) const;
    // The option's value as a decimal int; the default when the option is absent or empty.
    // A value that is no decimal int also gives the default, with one WARN line: the server's
    // text must not break the timers and lists fed from it.
    std::int32_t getOptionInt(const orv::base::CStringUtf8& name, std::int32_t defaultValue) const;
    // The same for an attribute of the option.
    std::int32_t getOptionAttributeInt(const orv::base::CStringUtf8& optionName,
                                       const orv::base::CStringUtf8& attributeName,
                                       std::int32_t defaultValue) const;

    // Adds the (lower-case) skin names to the set.
    void collectSkinNames(std::set<orv::base::CStringUtf8>& names) const;
    // One complete "custom-options" element with the options marked for clients, as the skin
    // sees them (its overrides and inherited options); the general options for an empty name,
    // "default" or a skin that does not exist.
    void saveClientOptions(orv::base::xml::CXmlWriter& writer,
                           const orv::base::CStringUtf8& skinName) const;

    bool isSkinLevel() const noexcept { return m_skinLevel; }
    const Options& options() const noexcept { return m_options; }
    // The section of a skin (own options followed by inherited ones), or null.
    const CCustomOptionsConfig* skin(const orv::base::CStringUtf8& name) const;
    // One pair per "skin" element in document order, each with the skin's own options only.
    const std::vector<std::pair<orv::base::CStringUtf8, CCustomOptionsConfig>>&
    skinElements() const noexcept
    {
        return m_skins;
    }

private:
    struct SNameHash
    {
        std::size_t operator()(const orv::base::CStringUtf8& name) const noexcept
        {
            return static_cast<std::size_t>(name.hash());
        }
    };
    using SkinsByName = std::unordered_map<orv::base::CStringUtf8,
                                           std::shared_ptr<CCustomOptionsConfig>, SNameHash>;

    void configureFrom(const orv::base::xml::CXmlElem& element);
    const CustomOption* findOption(const orv::base::CStringUtf8& name) const;
    void saveOptions(orv::base::xml::CXmlWriter& writer, const orv::base::CStringUtf8& skinName,
                     bool clientForm) const;

    bool m_skinLevel;
    Options m_options;
    SkinsByName m_skinsByName;
    std::vector<std::pair<orv::base::CStringUtf8, CCustomOptionsConfig>> m_skins;
};

} // namespace Poker
