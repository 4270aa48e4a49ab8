// Texts and rows from the server's converters XML: configure and loadItems on a private
// converter, then configureConverters over the process-wide set.

#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "config/converters/converter_registry.h"
#include "config/converters/tests/config_log_capture.h"
#include "config/converters/value_text_converter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using Poker::testing::CConfigLogCapture;
using Id = EValueTextConverterId;

// What a row must look like after the operation.
struct SExpectedRow
{
    std::int32_t value;
    const char* key;
    const char* text;
    const char* format;
};

// Runs `operation` on the root of `xml` and returns the exception text ("" when none).
std::string xmlRunCatching(const std::string& xml, const std::function<void(const CXmlElem&)>& op)
{
    CXmlDocument document;
    const CXmlElem root = document.parse(CStringUtf8(xml.c_str()));
    try {
        op(root);
    } catch (const orv::base::EException& e) {
        return orv::base::demangledTypeName(typeid(e)).c_str() + std::string(": ") + e.what();
    }
    return "";
}

void expectRows(const CValueTextConverter& converter, const std::vector<SExpectedRow>& rows)
{
    for (const SExpectedRow& row : rows) {
        SCOPED_TRACE(row.value);
        const CValueTextItem item = converter.getItem(row.value);
        EXPECT_EQ(item.key, row.key);
        EXPECT_EQ(item.text, row.text);
        EXPECT_EQ(item.format, row.format);
    }
}

// Two values share the key "t.deposit", as 'D' and 605 do in the money transaction types.
std::vector<CValueTextItem> xmlTestRows()
{
    return {{'D', "t.deposit", "Deposit", "%1"},
            {605, "t.deposit", "Deposit", "%1"},
            {'K', "t.rake", "Rake", "%1"}};
}

struct SConfigureCase
{
    const char* name;
    std::string xml;
    std::string error;
    std::vector<SExpectedRow> rows;
    std::vector<std::string> logged;
};

TEST(ConvertersXmlTest, Configure)
{
    const std::vector<SConfigureCase> cases = {
        {"texts and formats replaced; a shared key reaches every value",
         R"(<converters><converter name="Test">
              <item key="t.deposit" text="Einzahlung"/>
              <item key="t.rake" text="Rake!" format="[%1]"/>
            </converter></converters>)",
         "",
         {{'D', "t.deposit", "Einzahlung", "%1"},
          {605, "t.deposit", "Einzahlung", "%1"},
          {'K', "t.rake", "Rake!", "[%1]"}},
         {}},
        {"the first section of the name counts; other names and children are ignored",
         R"(<converters><converter name="Other"><item key="t.rake" text="other"/></converter>
              <converter name="Test"><item key="t.rake" text="first"/>
                <item key="t.deposit" text="D"/><note key="t.rake" text="note"/></converter>
              <converter name="Test"><item key="t.rake" text="second"/></converter>
            </converters>)",
         "",
         {{'K', "t.rake", "first", "%1"}, {'D', "t.deposit", "D", "%1"}},
         {}},
        {"a row without an item shows its key and is logged",
         R"(<converters><converter name="Test"><item key="t.deposit" text="In"/></converter>
            </converters>)",
         "",
         {{'K', "t.rake", "t.rake", "%1"}, {605, "t.deposit", "In", "%1"}},
         {"ERROR:", "[Poker.Config.CValueTextConverter] ValueTextConverter configure error. "
                    "Item=t.rake not configured."}},
        {"no section: nothing changes",
         R"(<converters><converter name="test"><item key="t.rake" text="x"/></converter>
            </converters>)",
         "orv::base::xml::EElementNotFound: CXmlElem: Child node converter[name='Test'] not "
         "found in /converters",
         {{'D', "t.deposit", "Deposit", "%1"}, {'K', "t.rake", "Rake", "%1"}},
         {}},
        {"an item without text",
         R"(<converters><converter name="Test"><item key="t.deposit" text="In"/>
              <item key="t.rake" format="%1"/></converter></converters>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute text not found in "
         "/converters/converter/item",
         {},
         {}},
    };
    for (const SConfigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        CValueTextConverter converter("unknown T", "Test");
        converter.setItems(xmlTestRows());
        const CConfigLogCapture log;
        EXPECT_EQ(xmlRunCatching(c.xml, [&](const CXmlElem& root) { converter.configure(root); }),
                  c.error);
        expectRows(converter, c.rows);
        for (const std::string& fragment : c.logged) {
            EXPECT_TRUE(log.contains(fragment)) << log.text();
        }
        if (c.logged.empty()) {
            EXPECT_FALSE(log.contains("configure error")) << log.text();
        }
    }
}

struct SLoadItemsCase
{
    const char* name;
    std::string xml;
    std::string error;
    std::size_t valueCount;
    std::vector<SExpectedRow> rows;
};

TEST(ConvertersXmlTest, LoadItems)
{
    const std::vector<SLoadItemsCase> cases = {
        {"rows replaced in document order; format defaults to %1; other children skipped",
         R"(<r><converter name="Test">
              <item key="pr.gold" text="Gold" value="71" format="*%1"/>
              <comment key="pr.x" text="X" value="1"/>
              <item key="pr.silver" text="Silver" value=" -3"/>
              <item key="pr.silver2" text="Silver again" value="-3"/>
            </converter></r>)",
         "",
         2,
         {{71, "pr.gold", "Gold", "*%1"}, {-3, "pr.silver", "Silver", "%1"}}},
        {"an empty section empties the converter",
         R"(<r><converter name="Test"/></r>)",
         "",
         0,
         {{'D', "default", "unknown", "%1"}}},
        {"a value that is no decimal number",
         R"(<r><converter name="Test"><item key="a" text="A" value="1"/>
              <item key="b" text="B" value="0x10"/></converter></r>)",
         "orv::base::EConversionException: CStringUtf8 conversion to int32: '0x10' has bad "
         "format",
         0,
         {}},
        {"a value out of range",
         R"(<r><converter name="Test"><item key="b" text="B" value="2147483648"/></converter>
            </r>)",
         "orv::base::EConversionException: CStringUtf8 conversion to int32: '2147483648' "
         "overflow",
         0,
         {}},
        {"a missing value",
         R"(<r><converter name="Test"><item key="b" text="B"/></converter></r>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute value not found in "
         "/r/converter/item",
         0,
         {}},
        {"no section",
         R"(<r><converter name="Other"/></r>)",
         "orv::base::xml::EElementNotFound: CXmlElem: Child node converter[name='Test'] not "
         "found in /r",
         0,
         {}},
    };
    for (const SLoadItemsCase& c : cases) {
        SCOPED_TRACE(c.name);
        CValueTextConverter converter("unknown T", "Test");
        converter.setItems(xmlTestRows());
        EXPECT_EQ(xmlRunCatching(c.xml, [&](const CXmlElem& root) { converter.loadItems(root); }),
                  c.error);
        EXPECT_EQ(converter.valueCount(), c.valueCount);
        expectRows(converter, c.rows);
    }
}

// The whole set: the sections the server must send, the optional ones, and "PlayerRate".
class ConfigureConvertersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initConverterTables();
        valueTextConverter(Id::PlayerRate).clear();
    }

    // A section for every converter that needs one, each item taking "<key>!" as its text;
    // `skip` names a section to leave out, `extra` is appended inside the root.
    static std::string document(const std::string& skip, const std::string& extra = "")
    {
        static const Id required[] = {Id::MoneyTransactionType,
                                      Id::PlayerAction,
                                      Id::GameType,
                                      Id::GameSpeed,
                                      Id::TicketScheme,
                                      Id::TournamentState,
                                      Id::TournamentType,
                                      Id::TournamentPrizeDistribution,
                                      Id::PotType,
                                      Id::ConfigFileType,
                                      Id::ChineseHandType,
                                      Id::ChineseNaturalType,
                                      Id::SharedPrizeType,
                                      Id::BlockViolatorMethodType,
                                      Id::RunItTwiceMode,
                                      Id::MessageRestrictionAction};
        std::string xml = "<converters>";
        for (const Id id : required) {
            const CValueTextConverter& converter = valueTextConverter(id);
            if (converter.name() == skip.c_str()) {
                continue;
            }
            xml += "<converter name=\"" + std::string(converter.name().c_str()) + "\">";
            std::vector<CStringUtf8> keys;
            converter.getKeys(keys);
            for (const CStringUtf8& key : keys) {
                xml += "<item key=\"" + std::string(key.c_str()) + "\" text=\"" +
                       std::string(key.c_str()) + "!\"/>";
            }
            xml += "</converter>";
        }
        return xml + extra + "</converters>";
    }

    static std::string textOf(Id id, std::int32_t value)
    {
        return valueTextConverter(id).getItem(value).text.c_str();
    }
};

TEST_F(ConfigureConvertersTest, AllSectionsPresent)
{
    const std::string playerRates =
        R"(<converter name="PlayerRate"><item key="pr.vip" text="VIP" value="5"/></converter>)";
    EXPECT_EQ(xmlRunCatching(document("", playerRates), configureConverters), "");
    EXPECT_EQ(textOf(Id::MoneyTransactionType, 'D'), "mtt.deposit!");
    EXPECT_EQ(textOf(Id::MoneyTransactionType, 605), "mtt.deposit!");
    EXPECT_EQ(textOf(Id::GameType, 'H'), "gt.holdem!");
    EXPECT_EQ(textOf(Id::MessageRestrictionAction, 4), "mra.notify!");
    EXPECT_EQ(valueTextConverter(Id::PlayerRate).getItem(CStringUtf8("pr.vip")).value, 5);
    // Never configured from XML.
    EXPECT_EQ(textOf(Id::AnimationType, 0), "None");
    EXPECT_EQ(textOf(Id::JackpotType, 'F'), "TamQuil Jackpot Micro");

    // Loading a table again restores its default texts.
    loadMoneyTransactionTypeTable();
    EXPECT_EQ(textOf(Id::MoneyTransactionType, 605), "Deposit");
}

struct SMissingSectionCase
{
    const char* section;
    std::string error;
    // A converter after the missing section in the order of application, and its text then.
    Id later;
    std::int32_t laterValue;
    const char* laterText;
};

TEST_F(ConfigureConvertersTest, MissingSections)
{
    const std::vector<SMissingSectionCase> cases = {
        {"MoneyTransactionType",
         "orv::base::xml::EElementNotFound: CXmlElem: Child node "
         "converter[name='MoneyTransactionType'] not found in /converters",
         Id::PlayerAction, 2, "Check"},
        {"ConfigFileType",
         "orv::base::xml::EElementNotFound: CXmlElem: Child node "
         "converter[name='ConfigFileType'] not found in /converters",
         Id::BlockViolatorMethodType, 'i', "Block a violator ip"},
        {"SharedPrizeType",
         "orv::base::xml::EElementNotFound: CXmlElem: Child node "
         "converter[name='SharedPrizeType'] not found in /converters",
         Id::RunItTwiceMode, '_', "Off"},
        {"BlockViolatorMethodType", "", Id::ChineseHandType, -1, "cht.none!"},
        {"CRunItTwiceMode", "", Id::MessageRestrictionAction, 0, "mra.none!"},
        {"MessageRestrictionAction", "", Id::SharedPrizeType, '_', "spt.none!"},
    };
    for (const SMissingSectionCase& c : cases) {
        SCOPED_TRACE(c.section);
        SetUp();
        EXPECT_EQ(xmlRunCatching(document(c.section), configureConverters), c.error);
        EXPECT_EQ(textOf(c.later, c.laterValue), c.laterText);
    }
}

TEST_F(ConfigureConvertersTest, PlayerRateSectionIsOptionalAndAllOrNothing)
{
    valueTextConverter(Id::PlayerRate).setItems({{1, "pr.old", "Old", "%1"}});
    EXPECT_EQ(xmlRunCatching(document(""), configureConverters), "");
    EXPECT_EQ(valueTextConverter(Id::PlayerRate).valueCount(), 0u);

    SetUp();
    const std::string badRates = R"(<converter name="PlayerRate">
        <item key="pr.a" text="A" value="1"/><item key="pr.b" text="B" value="two"/>
      </converter>)";
    EXPECT_EQ(xmlRunCatching(document("", badRates), configureConverters),
              "orv::base::EConversionException: CStringUtf8 conversion to int32: 'two' has bad "
              "format");
    EXPECT_EQ(valueTextConverter(Id::PlayerRate).valueCount(), 0u);
    // The failure stops the sections after it.
    EXPECT_EQ(textOf(Id::ChineseHandType, -1), "None");
}

} // namespace
} // namespace Poker
