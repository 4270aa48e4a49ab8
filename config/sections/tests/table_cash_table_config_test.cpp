// Table cash tables: the required "Default" item, duplicates, lookups by name and the text form.

#include "config/converters/tests/config_log_capture.h"
#include "config/sections/operation_failed_exception.h"
#include "config/sections/table_cash_table_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::thrownBy;
using TTableRates = std::pair<double, double>;

class TableCashTableConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
};

std::string tableCashItem(const char* name, const char* minRate)
{
    std::string xml = "<table-cash-item ";
    if (name != nullptr) {
        xml += std::string("name=\"") + name + "\" ";
    }
    return xml + "default-min-rate=\"" + minRate + "\" default-max-rate=\"-1\"/>";
}

TEST_F(TableCashTableConfigTest, DuplicatesAreDroppedAndDefaultIsRequired)
{
    CTableCashTableConfig table;
    const CXmlFixture fixture("<table-cash-table>" + tableCashItem("Default", "1") +
                              tableCashItem("Fast", "2") + tableCashItem("Default", "3") +
                              "<chinese-table-cash-item/></table-cash-table>");
    {
        CConfigLogCapture log;
        table.configure(fixture.root());
        EXPECT_EQ(log.count("[Poker.Config.TableCashTable]"), 1u);
        EXPECT_TRUE(log.contains("-INFO :"));
        EXPECT_TRUE(log.contains(
            "[Poker.Config.TableCashTable] Duplicate cashTableItem found. Name=Default\n"));
    }
    ASSERT_EQ(table.items.size(), 2u);
    EXPECT_EQ(table.items[0].name, "Default");
    EXPECT_EQ(table.items[0].defaultMinRate, 1.0);
    EXPECT_EQ(table.items[1].name, "Fast");

    // Without a "Default" item the configuration is refused and the table keeps its items.
    const CXmlFixture noDefault("<table-cash-table>" + tableCashItem("Fast", "5") +
                                tableCashItem("Slow", "6") + "</table-cash-table>");
    try {
        table.configure(noDefault.root());
        ADD_FAILURE() << "no exception";
    } catch (const OperationFailedException& error) {
        EXPECT_STREQ(error.what(), "Table cash item config: No default item has been found.");
        EXPECT_EQ(error.code(), 0);
    }
    EXPECT_EQ(table.items.size(), 2u);

    // An item without a name is named "Default".
    const CXmlFixture unnamed("<table-cash-table>" + tableCashItem(nullptr, "7") +
                              "</table-cash-table>");
    table.configure(unnamed.root());
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].name, "Default");

    // A fault inside an item leaves the table as it was.
    const CXmlFixture badItem(
        R"(<table-cash-table><table-cash-item name="Default"/></table-cash-table>)");
    EXPECT_EQ(thrownBy([&] { table.configure(badItem.root()); }),
              "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute default-min-rate not found "
              "in /table-cash-table/table-cash-item");
    EXPECT_EQ(table.items[0].defaultMinRate, 7.0);
}

TEST_F(TableCashTableConfigTest, FindItemByExactName)
{
    CTableCashTableConfig table;
    // A fresh table answers with the fallback item.
    EXPECT_EQ(table.findItem("Fast").getRates('U', 1), TTableRates(10.0, -1.0));
    EXPECT_EQ(&table.findItem("Fast"), &table.fallbackItem);

    const CXmlFixture fixture("<table-cash-table>" + tableCashItem("Fast", "2") +
                              tableCashItem("Default", "1") + "</table-cash-table>");
    table.configure(fixture.root());
    EXPECT_EQ(table.findItem("Fast").name, "Fast");
    EXPECT_EQ(table.findItem("fast").name, "Default");
    EXPECT_EQ(table.findItem("").name, "Default");
    EXPECT_TRUE(table.hasItem("Fast"));
    EXPECT_FALSE(table.hasItem("fast"));
    EXPECT_EQ(CTableCashTableConfig::itemName(""), "Default");
    EXPECT_EQ(CTableCashTableConfig::itemName("Fast"), "Fast");

    table.setDefaults();
    EXPECT_TRUE(table.items.empty());
}

TEST_F(TableCashTableConfigTest, TextFormReadsBack)
{
    CTableCashTableConfig table;
    const CXmlFixture fixture("<table-cash-table>" + tableCashItem("Default", "1") +
                              tableCashItem("Fast", "2") + "</table-cash-table>");
    table.configure(fixture.root());
    const CStringUtf8 text = table.toXml();
    const std::string expected = "<table-cash-table>\n"
                                 "  <table-cash-item name=\"Default\" default-min-rate=\"1\" "
                                 "default-max-rate=\"-1\"/>\n"
                                 "  <table-cash-item name=\"Fast\" default-min-rate=\"2\" "
                                 "default-max-rate=\"-1\"/>\n"
                                 "</table-cash-table>";
    EXPECT_EQ(std::string(text.c_str()), expected);

    const CXmlFixture again(text.c_str());
    CTableCashTableConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.toXml(), text);
}

TEST_F(TableCashTableConfigTest, ChineseTable)
{
    CChineseTableCashTableConfig table;
    EXPECT_EQ(table.findItem("x").getUnits(1), TTableRates(100.0, -1.0));

    const CXmlFixture fixture(R"(<chinese-table-cash-table>
        <table-cash-item name="Default" default-min-rate="1" default-max-rate="-1"/>
        <chinese-table-cash-item name="Default" default-min-units="20" default-max-units="40"/>
        <chinese-table-cash-item name="Default" default-min-units="30" default-max-units="60"/>
    </chinese-table-cash-table>)");
    CConfigLogCapture log;
    table.configure(fixture.root());
    EXPECT_TRUE(log.contains("Duplicate chinese cashTableItem found. Name=Default\n"));
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.findItem("x").getUnits(1), TTableRates(20.0, 40.0));

    const CXmlFixture none("<chinese-table-cash-table/>");
    EXPECT_EQ(thrownBy([&] { table.configure(none.root()); }),
              "Poker::OperationFailedException: Chinese table cash item config: No default item "
              "has been found.");
}

TEST_F(TableCashTableConfigTest, TeenPattiTableAlwaysHasADefaultItem)
{
    CTeenPattiCashTableConfig table;
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].name, "Default");

    const CXmlFixture empty("<teenpatti-table-cash-table/>");
    table.configure(empty.root());
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].defaultMaxPotRate, 1000u);

    const CXmlFixture configured(R"(<teenpatti-table-cash-table>
        <table-cash-item name="Default" default-min-rate="1" default-max-rate="2" default-max-blinds="3" default-max-chaal-rate="4" default-max-pot-rate="5"/>
    </teenpatti-table-cash-table>)");
    table.configure(configured.root());
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].defaultMaxPotRate, 5u);
    EXPECT_EQ(table.findItem("any").defaultMaxBlinds, 3u);
}

} // namespace
} // namespace Poker
