// The buy-in sections of the cash-table families: configure, lookups with their warnings,
// faults that leave a section unchanged, and saves that read back.

#include "config/converters/tests/config_log_capture.h"
#include "config/sections/table_cash_config.h"
#include "config/sections/teen_patti_cash_config.h"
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
using sectiontest::reloaded;
using sectiontest::savedXml;
using sectiontest::thrownBy;
using TRates = std::pair<double, double>;

class TableCashConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
};

const char kTwoRangesFixture[] =
    R"(<table-cash-item name="Fast" default-min-rate="15" default-max-rate="80">
    <cash-entry pot-type="pt.unlimited" bb-from="100" bb-to="200" min-rate="20" max-rate="100"/>
    <Cash-entry pot-type="pt.unlimited" bb-from="0" bb-to="1000" min-rate="1" max-rate="1"/>
    <cash-entry pot-type="pt.unlimited" bb-from="200" bb-to="400" min-rate="40" max-rate="200"/>
    <cash-entry pot-type="pt.unlimited" bb-from="900" bb-to="800" min-rate="1" max-rate="1"/>
</table-cash-item>)";

TEST_F(TableCashConfigTest, PokerRatesByPotTypeAndBigBlind)
{
    CTableCashConfig config;
    EXPECT_EQ(config.getRates('U', 100), TRates(10.0, -1.0));
    EXPECT_EQ(config.name, "Default");

    const CXmlFixture fixture(kTwoRangesFixture);
    config.configure(fixture.root());
    EXPECT_EQ(config.name, "Fast");
    // The element whose tag differs in case is ignored.
    ASSERT_EQ(config.entries.size(), 3u);

    struct SCase
    {
        int potType;
        std::int64_t bigBlind;
        TRates rates;
        bool warns;
    };
    const SCase cases[] = {
        {'U', 150, {20, 100}, false},
        {'U', 200, {20, 100}, true}, // both ranges hold it: the first wins
        {'U', 400, {40, 200}, false},
        {'U', 401, {15, 80}, false},
        {'U', 850, {15, 80}, false}, // a range whose ends are reversed never applies
        {'P', 150, {15, 80}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.bigBlind);
        CConfigLogCapture log;
        EXPECT_EQ(config.getRates(c.potType, c.bigBlind), c.rates);
        EXPECT_EQ(log.count("[Poker.Config.Tablecash]"), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_TRUE(log.contains("[Poker.Config.Tablecash] More than one TableCash entry can "
                                     "be applied to params: pt.unlimited  BB=200\n"))
                << log.text();
        }
    }
}

TEST_F(TableCashConfigTest, ConfigureIsAllOrNothing)
{
    CTableCashConfig config;
    const CXmlFixture good(kTwoRangesFixture);
    config.configure(good.root());

    struct SBad
    {
        const char* xml;
        const char* error;
    };
    const SBad cases[] = {
        {R"(<i default-max-rate="1"/>)", "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute "
                                         "default-min-rate not found in /i"},
        {R"(<i default-min-rate="1" default-max-rate="2"><cash-entry pot-type="pt.fixed" bb-from="1e3" bb-to="2" min-rate="1" max-rate="2"/></i>)",
         "orv::base::EConversionException: CStringUtf8 conversion to int64: '1e3' has bad format"},
        {R"(<i default-min-rate="1" default-max-rate="2"><cash-entry pot-type="pt.fixed" bb-from="abc" bb-to="2" min-rate="1" max-rate="2"/></i>)",
         "orv::base::EConversionException: CStringUtf8 conversion to int64: 'abc' has bad format"},
        {R"(<i default-min-rate="1" default-max-rate="2"><cash-entry pot-type="pt.fixed" bb-from="1" bb-to="2" min-rate="1"/></i>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute max-rate not found in "
         "/i/cash-entry"},
    };
    for (const SBad& bad : cases) {
        SCOPED_TRACE(bad.xml);
        const CXmlFixture fixture(bad.xml);
        EXPECT_EQ(thrownBy([&] { config.configure(fixture.root()); }), bad.error);
        EXPECT_EQ(config.name, "Fast");
        EXPECT_EQ(config.entries.size(), 3u);
        EXPECT_EQ(config.defaultMinRate, 15.0);
    }
}

TEST_F(TableCashConfigTest, NamesAndUnknownPotTypes)
{
    CTableCashConfig config;
    const CXmlFixture emptyName(
        R"(<i name="" default-min-rate="3" default-max-rate="4"><cash-entry pot-type="pt.nope" bb-from="1" bb-to="9" min-rate="5" max-rate="6"/></i>)");
    config.configure(emptyName.root());
    EXPECT_EQ(config.name, "");
    // A pot-type text that is no key applies to pot type 0 only.
    EXPECT_EQ(config.getRates(0, 5), TRates(5, 6));
    EXPECT_EQ(config.getRates('F', 5), TRates(3, 4));

    const CXmlFixture noName(R"(<i default-min-rate="3" default-max-rate="4"/>)");
    config.configure(noName.root());
    EXPECT_EQ(config.name, "Default");
    EXPECT_EQ(config.getRates('U', 5), TRates(3, 4));
}

TEST_F(TableCashConfigTest, PokerSaveReadsBack)
{
    CTableCashConfig config;
    config.defaultMinRate = 10.0;
    config.defaultMaxRate = 2.5;
    config.entries.push_back({'P', 1, 2, -1.0, 0.1});
    config.entries.push_back({0, 3, 4, 5, 6});
    const std::string saved = savedXml(config, "table-cash-item");
    EXPECT_NE(saved.find(R"(name="Default" default-min-rate="10" default-max-rate="2.5")"),
              std::string::npos)
        << saved;
    EXPECT_NE(
        saved.find(
            R"(<cash-entry pot-type="pt.pot-limit" bb-from="1" bb-to="2" min-rate="-1" max-rate="0.1"/>)"),
        std::string::npos)
        << saved;

    const CTableCashConfig copy = reloaded(config, "table-cash-item");
    EXPECT_EQ(savedXml(copy, "table-cash-item"), saved);
    EXPECT_EQ(copy.getRates('P', 2), TRates(-1.0, 0.1));
}

TEST_F(TableCashConfigTest, UnitCostFamilies)
{
    CChineseTableCashConfig chinese;
    CRummyTableCashConfig rummy;
    EXPECT_EQ(chinese.getUnits(5), TRates(100.0, -1.0));
    EXPECT_EQ(rummy.getUnits(5), TRates(80.0, -1.0));

    const char* xml = R"(<i default-min-units="50" default-max-units="500">
        <cash-entry unit-cost-from="1" unit-cost-to="10" min-units="20" max-units="200"/>
        <cash-entry unit-cost-from="10" unit-cost-to="20" min-units="30" max-units="300"/>
    </i>)";
    const CXmlFixture fixture(xml);
    chinese.configure(fixture.root());
    rummy.configure(fixture.root());
    {
        CConfigLogCapture log;
        EXPECT_EQ(chinese.getUnits(10), TRates(20, 200));
        EXPECT_EQ(rummy.getUnits(10), TRates(20, 200));
        EXPECT_TRUE(log.contains("More than one chinese TableCash entry can be applied to "
                                 "params:  UnitCost=10\n"))
            << log.text();
        EXPECT_TRUE(log.contains("More than one rummy TableCash entry can be applied to "
                                 "params:  UnitCost=10\n"));
    }
    EXPECT_EQ(chinese.getUnits(21), TRates(50, 500));

    // setDefaults restores the family's own minimum.
    rummy.setDefaults();
    EXPECT_EQ(rummy.getUnits(5), TRates(80.0, -1.0));

    const CChineseTableCashConfig copy = reloaded(chinese, "chinese-table-cash-item");
    EXPECT_EQ(savedXml(copy, "x"), savedXml(chinese, "x"));
}

TEST_F(TableCashConfigTest, AllinOrFoldRate)
{
    CAllinOrFoldTableCashConfig config;
    EXPECT_EQ(config.getRate('U', 1), 10.0);
    const CXmlFixture fixture(R"(<i default-rate="12">
        <cash-entry pot-type="pt.unlimited" bb-from="1" bb-to="10" rate="20"/>
        <cash-entry pot-type="pt.unlimited" bb-from="5" bb-to="10" rate="30"/>
    </i>)");
    config.configure(fixture.root());
    CConfigLogCapture log;
    EXPECT_EQ(config.getRate('U', 7), 20.0);
    EXPECT_TRUE(log.contains("More than one all-in or fold TableCash entry can be applied to "
                             "params: pt.unlimited  BB=7\n"))
        << log.text();
    EXPECT_EQ(config.getRate('P', 7), 12.0);
    EXPECT_EQ(savedXml(reloaded(config, "i"), "i"), savedXml(config, "i"));
}

TEST_F(TableCashConfigTest, TeenPattiLimits)
{
    CTeenPattiCashConfig config;
    const TeenPattiCashLimits defaults = config.getLimits('P', 10);
    EXPECT_EQ(defaults.minRate, 10.0);
    EXPECT_EQ(defaults.maxBlinds, 4u);
    EXPECT_EQ(defaults.maxChaalRate, 100u);
    EXPECT_EQ(defaults.maxPotRate, 1000u);

    const CXmlFixture fixture(
        R"(<i default-min-rate="1" default-max-rate="2" default-max-blinds="3" default-max-chaal-rate="4" default-max-pot-rate="5">
        <cash-entry pot-type="pt.pot-limit" boot-from="0" boot-to="10" min-rate="6" max-rate="7" max-blinds="8" max-chaal-rate="9" max-pot-rate="10"/>
        <cash-entry pot-type="pt.pot-limit" boot-from="5" boot-to="10" min-rate="11" max-rate="12" max-blinds="13" max-chaal-rate="14" max-pot-rate="15"/>
    </i>)");
    config.configure(fixture.root());
    CConfigLogCapture log;
    // Both apply: the first, without a warning.
    EXPECT_EQ(config.getLimits('P', 7).maxPotRate, 10u);
    EXPECT_TRUE(log.text().empty());
    EXPECT_EQ(config.getLimits('U', 7).maxPotRate, 5u);

    // Only pot limit and no limit.
    const CXmlFixture bad(
        R"(<i default-min-rate="1" default-max-rate="2" default-max-blinds="3" default-max-chaal-rate="4" default-max-pot-rate="5">
        <cash-entry pot-type="pt.nope" boot-from="0" boot-to="10" min-rate="6" max-rate="7" max-blinds="8" max-chaal-rate="9" max-pot-rate="10"/>
    </i>)");
    EXPECT_EQ(thrownBy([&] { config.configure(bad.root()); }),
              "orv::base::ELogicError: TeenPattiCashConfig. Unsupported pot type pt.nope");
    EXPECT_EQ(config.entries.size(), 2u);
    EXPECT_EQ(savedXml(reloaded(config, "i"), "i"), savedXml(config, "i"));
}

TEST_F(TableCashConfigTest, TeenPattiWithoutEntriesSavesASampleComment)
{
    CTeenPattiCashConfig config;
    const std::string saved = savedXml(config, "table-cash-item");
    EXPECT_NE(
        saved.find(
            R"(name="Default" default-min-rate="10" default-max-rate="-1" default-max-blinds="4" default-max-chaal-rate="100" default-max-pot-rate="1000")"),
        std::string::npos)
        << saved;
    EXPECT_NE(
        saved.find(
            R"(<!-- <cash-entry pot-type="pt.pot-limit" boot-from="0" boot-to="500" min-rate="0" max-rate="-1" max-blinds="0" max-chaal-rate="0" max-pot-rate="0"/> -->)"),
        std::string::npos)
        << saved;
    EXPECT_TRUE(reloaded(config, "table-cash-item").entries.empty());
}

} // namespace
} // namespace Poker
