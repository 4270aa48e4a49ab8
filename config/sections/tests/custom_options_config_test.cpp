// The custom options section: options and their attributes, skins with inheritance, the
// unexpected-element warnings, the number getters, and both save forms.

#include "config/converters/tests/config_log_capture.h"
#include "config/sections/custom_options_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::thrownBy;

const char kCustomOptionsFixture[] = R"(<custom-options>
    <option name="a" value="general-a" use-in-client="true"/>
    <option name="b" value="general-b"/>
    <option name="a" value="second-a"/>
    <option name="url" value="u" endpoint="lobby" use-in-client="true" extra=""/>
    <option name="noValue" value=""/>
    <option value="noName"/>
    <option name="caps" value="1" use-in-client="True"/>
    <option name="num" value="42"/>
    <option name="word" value="4x" limit="12" bad="y"/>
    <skin name="Mac">
        <option name="b" value="mac-b" use-in-client="true"/>
    </skin>
    <skin name="MAC"><option name="b" value="ignored"/></skin>
    <skin name="  "><option name="b" value="blank"/></skin>
</custom-options>)";

std::string customOptionsSaved(const CCustomOptionsConfig& config)
{
    CXmlWriter writer;
    writer.setIndentation(false);
    writer.writeStartElement("custom-options");
    config.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

std::string customOptionsClientForm(const CCustomOptionsConfig& config, const char* skin)
{
    CXmlWriter writer;
    writer.setIndentation(false);
    config.saveClientOptions(writer, skin);
    return writer.text().c_str();
}

TEST(CustomOptionsConfigTest, OptionsAndLookups)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    // Incomplete options are not stored.
    EXPECT_EQ(config.getOptionValue("noValue"), "");
    EXPECT_EQ(config.options().size(), 7u);
    // The first of two options of one name.
    EXPECT_EQ(config.getOptionValue("a"), "general-a");
    EXPECT_EQ(config.getOptionAttribute("url", "endpoint"), "lobby");
    EXPECT_EQ(config.getOptionAttribute("url", "extra"), "");
    EXPECT_EQ(config.getOptionAttribute("a", "endpoint"), "");
    EXPECT_TRUE(config.options()[3].useInClient);
    // Only exactly "true" counts.
    EXPECT_FALSE(config.options()[4].useInClient);

    std::set<CStringUtf8> skins;
    config.collectSkinNames(skins);
    EXPECT_EQ(skins, (std::set<CStringUtf8>{"mac"}));
}

TEST(CustomOptionsConfigTest, SkinsInheritGeneralOptions)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    const CCustomOptionsConfig* mac = config.skin("mac");
    ASSERT_NE(mac, nullptr);
    ASSERT_GE(mac->options().size(), 2u);
    // The skin's own value first, then the inherited general options in their order.
    EXPECT_EQ(mac->options()[0].name, "b");
    EXPECT_EQ(mac->options()[0].value, "mac-b");
    EXPECT_EQ(mac->options()[1].name, "a");
    EXPECT_EQ(mac->options()[1].value, "general-a");
    EXPECT_EQ(mac->getOptionValue("url"), "u");

    // Both "skin" elements of the name stay for saving, each with its own options only.
    ASSERT_EQ(config.skinElements().size(), 2u);
    EXPECT_EQ(config.skinElements()[0].first, "mac");
    EXPECT_EQ(config.skinElements()[0].second.options().size(), 1u);
}

TEST(CustomOptionsConfigTest, UnexpectedElementsAreWarnedAndSkipped)
{
    const CXmlFixture fixture(R"(<custom-options>
        <option name="a" value="1"/>
        <skin name="s"><skin name="inner"/><option name="b" value="2"/></skin>
        <Option name="c" value="3"/>
    </custom-options>)");
    CConfigLogCapture log;
    CCustomOptionsConfig config;
    config.configure(fixture.root());
    EXPECT_EQ(
        log.count("[Poker.CustomOptionsConfig] CCustomOptionsConfig::configure.Unknown node:"), 2u);
    EXPECT_TRUE(log.contains("Unknown node:skin\n"));
    EXPECT_TRUE(log.contains("Unknown node:Option\n"));
    EXPECT_EQ(config.skin("s")->getOptionValue("b"), "2");
    EXPECT_EQ(config.getOptionValue("c"), "");
}

TEST(CustomOptionsConfigTest, NumbersFallBackToTheDefaultWithAWarning)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    EXPECT_EQ(config.getOptionInt("num", 7), 42);
    EXPECT_EQ(config.getOptionInt("missing", 7), 7);
    EXPECT_EQ(config.getOptionAttributeInt("word", "limit", 7), 12);
    EXPECT_EQ(config.getOptionAttributeInt("word", "none", 7), 7);

    CConfigLogCapture log;
    EXPECT_EQ(config.getOptionInt("word", 7), 7);
    EXPECT_EQ(config.getOptionAttributeInt("word", "bad", 8), 8);
    EXPECT_EQ(log.count("[Poker.CustomOptionsConfig]"), 2u);
    EXPECT_TRUE(log.contains("CCustomOptionsConfig: option word is not a number, the default is "
                             "used: CStringUtf8 conversion to int32: '4x' has bad format\n"))
        << log.text();
}

TEST(CustomOptionsConfigTest, SaveReadsBackToTheSameSection)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    const std::string saved = customOptionsSaved(config);
    // Attributes in their order, use-in-client last; both options of one name.
    EXPECT_NE(saved.find(R"(<option name="url" value="u" endpoint="lobby" use-in-client="true"/>)"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find(R"(<option name="a" value="second-a" use-in-client="false"/>)"),
              std::string::npos);
    // A skin is written with its own options only.
    EXPECT_NE(
        saved.find(
            R"(<skin name="mac"><option name="b" value="mac-b" use-in-client="true"/></skin>)"),
        std::string::npos)
        << saved;

    const CXmlFixture again(saved);
    CCustomOptionsConfig reread;
    reread.configure(again.root());
    EXPECT_EQ(customOptionsSaved(reread), saved);
    EXPECT_EQ(reread.skin("mac")->options().size(), config.skin("mac")->options().size());
}

TEST(CustomOptionsConfigTest, ClientOptionsOfOneSkin)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    const std::string general =
        R"(<custom-options><option name="a" value="general-a"/>)"
        R"(<option name="url" value="u" endpoint="lobby"/></custom-options>)";
    EXPECT_EQ(customOptionsClientForm(config, ""), general);
    EXPECT_EQ(customOptionsClientForm(config, "default"), general);
    EXPECT_EQ(customOptionsClientForm(config, "nosuchskin"), general);
    // The skin is found by its name trimmed and lower-cased; its override comes first.
    EXPECT_EQ(
        customOptionsClientForm(config, " MAC "),
        R"(<custom-options><option name="b" value="mac-b"/><option name="a" value="general-a"/>)"
        R"(<option name="url" value="u" endpoint="lobby"/></custom-options>)");

    // What a client reads from that text is a general section.
    const CXmlFixture client(customOptionsClientForm(config, "mac"));
    CCustomOptionsConfig clientConfig;
    clientConfig.configure(client.root());
    EXPECT_EQ(clientConfig.getOptionValue("b"), "mac-b");
}

TEST(CustomOptionsConfigTest, FaultsLeaveTheSectionUnchanged)
{
    const CXmlFixture fixture(kCustomOptionsFixture);
    CCustomOptionsConfig config;
    config.configure(fixture.root());

    EXPECT_EQ(thrownBy([&config] { config.configure(CXmlElem()); }),
              "orv::base::xml::EXmlNullNode: Access to Null Xml Node");
    EXPECT_EQ(config.getOptionValue("a"), "general-a");

    // setDefaults empties the options and keeps the skins.
    config.setDefaults();
    EXPECT_TRUE(config.options().empty());
    EXPECT_NE(config.skin("mac"), nullptr);
}

// An option document built to cost: many general options copied into many skins. Within the
// bounds the merge is linear; beyond them the document is refused whole.
std::string customOptionsBomb(int generalOptions, int skins, int ownOptions)
{
    std::string xml = "<custom-options>";
    for (int i = 0; i < generalOptions; ++i) {
        xml += "<option name='o" + std::to_string(i) + "' value='general'/>";
    }
    for (int s = 0; s < skins; ++s) {
        xml += "<skin name='s" + std::to_string(s) + "'>";
        for (int i = 0; i < ownOptions; ++i) {
            xml += "<option name='o" + std::to_string(i * 7) + "' value='own'/>";
        }
        xml += "</skin>";
    }
    return xml + "</custom-options>";
}

TEST(CustomOptionsConfigTest, OptionBombsStayBounded)
{
    CCustomOptionsConfig config;
    const CXmlFixture atTheBounds(customOptionsBomb(4096, 64, 10));
    config.configure(atTheBounds.root());
    const CCustomOptionsConfig* last = config.skin("s63");
    ASSERT_NE(last, nullptr);
    // Ten own options (o0, o7, ... o63), then the general ones the skin does not set.
    EXPECT_EQ(last->options().size(), 4096u);
    EXPECT_EQ(last->getOptionValue("o7"), "own");
    EXPECT_EQ(last->getOptionValue("o8"), "general");
    EXPECT_EQ(last->options()[10].name, "o1");

    for (const auto& [xml, error] : std::vector<std::pair<std::string, std::string>>{
             {customOptionsBomb(4097, 1, 1), "more options than 4096"},
             {customOptionsBomb(1, 65, 1), "more skins than 64"},
             {customOptionsBomb(1, 1, 4097), "more options than 4096"},
         }) {
        const CXmlFixture fixture(xml);
        EXPECT_EQ(thrownBy([&] { config.configure(fixture.root()); }),
                  "orv::base::xml::EXmlException: CCustomOptionsConfig::configure: " + error);
        // Nothing of the refused document reached the section.
        EXPECT_EQ(config.options().size(), 4096u);
        EXPECT_NE(config.skin("s63"), nullptr);
    }
}

} // namespace
} // namespace Poker
