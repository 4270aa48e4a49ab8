// Property elements: loads with defaults and their warning lines, presence tests, saves that
// read back.

#include "config/converters/converter_registry.h"
#include "config/converters/tests/config_log_capture.h"
#include "config/sections/section_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::thrownBy;

class SectionConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }

    const CValueTextConverter& gameTypes() const
    {
        return valueTextConverter(EValueTextConverterId::GameType);
    }
};

TEST_F(SectionConfigTest, UnsignedValuesLoadOrFallBackWithOneWarning)
{
    const CXmlFixture fixture(R"(<s>
        <property-uint name="a" value="7"/>
        <property-uint name="a" value="8"/>
        <property-uint name="neg" value="-1"/>
        <property-uint name="letters" value="12ab"/>
        <property-uint name="empty" value=""/>
        <property-uint name="huge" value="99999999999999999999"/>
        <property-uint name="novalue"/>
        <property-str name="a" value="text"/>
    </s>)");
    const CXmlElem& s = fixture.root();

    // The first of two elements of one name counts.
    EXPECT_EQ(SectionConfig::loadUIntValue(s, "a", 5), 7u);

    struct SBadCase
    {
        const char* name;
        const char* warning;
    };
    const SBadCase cases[] = {
        {"neg", "CStringUtf8 conversion to uint32: '-1' has bad format"},
        {"letters", "CStringUtf8 conversion to uint32: '12ab' has bad format"},
        {"empty", "CStringUtf8 conversion to uint32: '' has bad format"},
        {"huge", "CStringUtf8 conversion to uint32: '99999999999999999999' overflow"},
        {"novalue", "CXmlElem: Attribute value not found in /s/property-uint"},
        {"missing", "CXmlElem: Child node property-uint[name='missing'] not found in /s"},
    };
    for (const SBadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        CConfigLogCapture log;
        EXPECT_EQ(SectionConfig::loadUIntValue(s, bad.name, 5), 5u);
        EXPECT_EQ(log.count("[Poker.SectionConfig]"), 1u);
        EXPECT_TRUE(log.contains(std::string("[Poker.SectionConfig] ") + bad.warning + "\n"))
            << log.text();
    }

    // The same tag read as 64 bits takes the minus sign.
    EXPECT_EQ(SectionConfig::loadInt64Value(s, "neg", 5), -1);
    // Kinds are separate name spaces.
    EXPECT_EQ(SectionConfig::loadStrValue(s, "a", "x"), "text");
}

TEST_F(SectionConfigTest, FlagsAreTrueOnlyForExactlyTrue)
{
    const CXmlFixture fixture(R"(<s>
        <property-bool name="yes" value="true"/>
        <property-bool name="caps" value="TRUE"/>
        <property-bool name="one" value="1"/>
    </s>)");
    CConfigLogCapture log;
    EXPECT_TRUE(SectionConfig::loadBoolValue(fixture.root(), "yes", false));
    EXPECT_FALSE(SectionConfig::loadBoolValue(fixture.root(), "caps", true));
    EXPECT_FALSE(SectionConfig::loadBoolValue(fixture.root(), "one", true));
    EXPECT_EQ(log.count("[Poker.SectionConfig]"), 0u);

    EXPECT_TRUE(SectionConfig::loadBoolValue(fixture.root(), "missing", true));
    EXPECT_EQ(log.count("[Poker.SectionConfig]"), 1u);
}

TEST_F(SectionConfigTest, EnumerationsByKey)
{
    const CXmlFixture fixture(R"(<s>
        <property-enum name="game" value="gt.holdem"/>
        <property-enum name="unknown" value="gt.no-such-game"/>
        <property-enum-list name="games"><item value="gt.omaha"/><item value="gt.razz"/></property-enum-list>
    </s>)");
    CConfigLogCapture log;
    EXPECT_EQ(SectionConfig::loadEnumValue(fixture.root(), "game", gameTypes(), 1), 'H');
    // A key the converter lacks is 0, not the default, and no error.
    EXPECT_EQ(SectionConfig::loadEnumValue(fixture.root(), "unknown", gameTypes(), 1), 0);
    EXPECT_EQ(log.count("[Poker.SectionConfig]"), 0u);
    EXPECT_EQ(SectionConfig::loadEnumList(fixture.root(), "games", gameTypes(), {}),
              (std::vector<std::int32_t>{'O', 'R'}));
}

TEST_F(SectionConfigTest, ListsAreReadWholeOrNotAtAll)
{
    const CXmlFixture fixture(R"(<s>
        <property-uint-list name="ids"><item value="1"/><other value="9"/><item value="2"/></property-uint-list>
        <property-uint-list name="broken"><item value="1"/><item value="2"/><item/></property-uint-list>
        <property-str-list name="none"/>
        <property-str-list name="words"><item value="a"/><x value="b"/><item value="c"/></property-str-list>
        <property-float-list name="reals"><item value="0.5"/><item value="1e3"/></property-float-list>
    </s>)");
    const std::vector<std::uint32_t> fallback = {42};

    EXPECT_EQ(SectionConfig::loadUIntList(fixture.root(), "ids", fallback),
              (std::vector<std::uint32_t>{1, 2}));
    {
        CConfigLogCapture log;
        EXPECT_EQ(SectionConfig::loadUIntList(fixture.root(), "broken", fallback), fallback);
        EXPECT_EQ(log.count("[Poker.SectionConfig]"), 1u);
    }
    EXPECT_TRUE(SectionConfig::loadStrList(fixture.root(), "none", {"x"}).empty());
    EXPECT_EQ(SectionConfig::loadStrList(fixture.root(), "words", {}),
              (std::vector<CStringUtf8>{"a", "c"}));
    EXPECT_EQ(SectionConfig::loadFloatList(fixture.root(), "reals", {}),
              (std::vector<double>{0.5, 1000.0}));
}

TEST_F(SectionConfigTest, PresenceTestsLookAtTheElementOnly)
{
    const CXmlFixture fixture(
        R"(<s><property-float name="word" value="abc"/><property-uint value="1"/></s>)");
    CConfigLogCapture log;
    EXPECT_TRUE(SectionConfig::hasFloatValue(fixture.root(), "word"));
    EXPECT_FALSE(SectionConfig::hasUIntValue(fixture.root(), "word"));
    EXPECT_FALSE(SectionConfig::hasUIntValue(fixture.root(), ""));
    EXPECT_EQ(log.count("[Poker.SectionConfig]"), 0u);

    EXPECT_DOUBLE_EQ(SectionConfig::loadFloatValue(fixture.root(), "word", 2.5), 2.5);
    EXPECT_EQ(log.count("[Poker.SectionConfig]"), 1u);

    // Only "not found" is swallowed.
    EXPECT_EQ(thrownBy([] { SectionConfig::hasStrValue(CXmlElem(), "x"); }),
              "orv::base::xml::EXmlNullNode: Access to Null Xml Node");
}

TEST_F(SectionConfigTest, SavedTextsAndRoundTrip)
{
    CXmlWriter writer;
    writer.setIndentation(false);
    writer.writeStartElement("s");
    SectionConfig::saveFloatValue(writer, "tenth", 0.1);
    SectionConfig::saveFloatValue(writer, "big", 1e20);
    SectionConfig::saveBoolValue(writer, "off", false);
    SectionConfig::saveInt64Value(writer, "neg", -5);
    SectionConfig::saveUIntValue(writer, "u", 4000000000u);
    SectionConfig::saveStrValue(writer, "text", "a<b");
    SectionConfig::saveEnumValue(writer, "game", 'O', gameTypes());
    SectionConfig::saveEnumValue(writer, "nogame", 1, gameTypes());
    SectionConfig::saveInt64List(writer, "amounts", {-1, 2});
    SectionConfig::saveStrList(writer, "empty", {});
    SectionConfig::saveEnumList(writer, "games", {'H', 'P'}, gameTypes());
    SectionConfig::saveFloatList(writer, "reals", {0.25});
    SectionConfig::saveUIntList(writer, "ids", {3});
    writer.writeEndElement();

    const std::string text = writer.text().c_str();
    EXPECT_NE(text.find(R"(<property-float name="tenth" value="0.1"/>)"), std::string::npos);
    EXPECT_NE(text.find(R"(<property-float name="big" value="1e+20"/>)"), std::string::npos);
    EXPECT_NE(text.find(R"(<property-bool name="off" value="false"/>)"), std::string::npos);
    EXPECT_NE(text.find(R"(<property-enum name="nogame" value="default"/>)"), std::string::npos);
    EXPECT_NE(text.find(R"(<property-str-list name="empty"/>)"), std::string::npos) << text;

    const CXmlFixture fixture(text);
    const CXmlElem& s = fixture.root();
    EXPECT_DOUBLE_EQ(SectionConfig::loadFloatValue(s, "tenth", 0), 0.1);
    EXPECT_DOUBLE_EQ(SectionConfig::loadFloatValue(s, "big", 0), 1e20);
    EXPECT_TRUE(SectionConfig::loadBoolValue(s, "off", true) == false);
    EXPECT_EQ(SectionConfig::loadInt64Value(s, "neg", 0), -5);
    EXPECT_EQ(SectionConfig::loadUIntValue(s, "u", 0), 4000000000u);
    EXPECT_EQ(SectionConfig::loadStrValue(s, "text", ""), "a<b");
    EXPECT_EQ(SectionConfig::loadEnumValue(s, "game", gameTypes(), 0), 'O');
    // A value the converter lacks comes back as 0.
    EXPECT_EQ(SectionConfig::loadEnumValue(s, "nogame", gameTypes(), 9), 0);
    EXPECT_EQ(SectionConfig::loadInt64List(s, "amounts", {}), (std::vector<std::int64_t>{-1, 2}));
    EXPECT_TRUE(SectionConfig::loadStrList(s, "empty", {"x"}).empty());
    EXPECT_EQ(SectionConfig::loadEnumList(s, "games", gameTypes(), {}),
              (std::vector<std::int32_t>{'H', 'P'}));
    EXPECT_EQ(SectionConfig::loadFloatList(s, "reals", {}), (std::vector<double>{0.25}));
    EXPECT_EQ(SectionConfig::loadUIntList(s, "ids", {}), (std::vector<std::uint32_t>{3}));
}

} // namespace
} // namespace Poker
