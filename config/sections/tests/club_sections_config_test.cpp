// The money and club sections: add-money limits, the club money table, transfer options and
// auto-resume rows: their defaults, faults (skipped, refused, partly read) and saved texts.

#include "config/converters/tests/config_log_capture.h"
#include "config/sections/client_add_money_limits_config.h"
#include "config/sections/club_sections_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::thrownBy;

class ClubSectionsConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
};

TEST_F(ClubSectionsConfigTest, AddMoneyLimits)
{
    CClientAddMoneyLimistConfig config;
    ASSERT_TRUE(config.hasMoneyType('P'));
    EXPECT_EQ(config.getLimit('P').amountFrom, 50000);
    EXPECT_EQ(config.getLimit('P').amountStep, 200000);

    const CXmlFixture fixture(R"(<client-add-money-limits>
        <item money-type="mt.money-18" amount-from="1" amount-limit="2" amount-step="3" use-time-limitation="true"/>
        <item money-type="mt.nope" amount-from="9" amount-limit="9" amount-step="9" use-time-limitation="true"/>
        <item money-type="mt.money-18" amount-from="4" amount-limit="5" amount-step="6" use-time-limitation="false"/>
    </client-add-money-limits>)");
    {
        CConfigLogCapture log;
        config.configure(fixture.root());
        EXPECT_TRUE(
            log.contains("[Poker.CClientAddMoneyLimistConfig] Unknown money type mt.nope\n"))
            << log.text();
    }
    EXPECT_EQ(config.limits().size(), 2u);
    EXPECT_FALSE(config.hasMoneyType('P'));
    EXPECT_EQ(config.getLimit('A').amountFrom, 1);
    EXPECT_TRUE(config.getLimit('A').useTimeLimitation);
    EXPECT_EQ(thrownBy([&] { config.getLimit('P'); }),
              "orv::base::ELogicError: deposit item not found");

    // A missing attribute keeps the previous items.
    const CXmlFixture bad(R"(<client-add-money-limits>
        <item money-type="mt.money-17" amount-from="1" amount-limit="2" use-time-limitation="true"/>
    </client-add-money-limits>)");
    EXPECT_EQ(thrownBy([&] { config.configure(bad.root()); }),
              "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute amount-step not found in "
              "/client-add-money-limits/item");
    EXPECT_EQ(config.limits().size(), 2u);

    int visited = 0;
    config.forEachLimit(
        [&visited](const CClientAddMoneyLimistConfig::AddMoneyLimit&) { ++visited; });
    EXPECT_EQ(visited, 2);

    const CXmlFixture again(config.toXml().c_str());
    CClientAddMoneyLimistConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.toXml(), config.toXml());
    EXPECT_NE(
        std::string(config.toXml().c_str())
            .find(
                R"(<item money-type="mt.money-18" amount-from="4" amount-limit="5" amount-step="6" use-time-limitation="false"/>)"),
        std::string::npos);
}

TEST_F(ClubSectionsConfigTest, ClubMoneyTable)
{
    CClubMoneyTableConfig config;
    EXPECT_EQ(config.entries().size(), 4u);
    EXPECT_EQ(config.getEntry('A').clubCreationAmount, 8400);
    EXPECT_EQ(config.getMoneyType('X'), 'B');
    EXPECT_EQ(config.getClubMoneyType('C'), 'A');

    const CXmlFixture fixture(R"(<club-money-table>
        <club-money-entry money-type="mt.money-17" club-money-type="cmt.chips" club-creation="true" club-creation-amount="100" union-creation="false" union-creation-amount="200"/>
    </club-money-table>)");
    config.configure(fixture.root());
    ASSERT_EQ(config.entries().size(), 1u);
    EXPECT_EQ(config.getEntry('P').clubCreationAmount, 100);
    EXPECT_EQ(config.getMoneyType('C'), 'P');
    // Mappings that the new entries do not overwrite stay.
    EXPECT_EQ(config.getMoneyType('D'), 'P');
    // No entry: the fallback entry.
    EXPECT_EQ(config.getEntry('A').clubMoneyType, '_');
    EXPECT_EQ(config.getMoneyType('Q'), '_');

    const CXmlFixture again(config.toXml().c_str());
    CClubMoneyTableConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.toXml(), config.toXml());

    struct SBad
    {
        const char* entries;
        const char* error;
    };
    const SBad cases[] = {
        {R"(<club-money-entry money-type="mt.money-17" club-money-type="cmt.chips" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="1"/>
            <club-money-entry money-type="mt.money-18" club-money-type="cmt.chips" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="1"/>)",
         "orv::base::ELogicError: club money types can not repeated"},
        {R"(<club-money-entry money-type="mt.money-17" club-money-type="cmt.chips" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="1"/>
            <club-money-entry money-type="mt.money-17" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="1"/>)",
         "orv::base::ELogicError: money types can not repeated"},
        {R"(<club-money-entry money-type="mt.money-17" club-money-type="cmt.chips" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="1"/>
            <club-money-entry money-type="mt.money-18" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="-1" union-creation="true" union-creation-amount="1"/>)",
         "orv::base::EConversionException: CStringUtf8 conversion to uint32: '-1' has bad format"},
    };
    for (const SBad& bad : cases) {
        SCOPED_TRACE(bad.error);
        const CXmlFixture badFixture(std::string("<club-money-table>") + bad.entries +
                                     "</club-money-table>");
        CClubMoneyTableConfig table;
        EXPECT_EQ(thrownBy([&] { table.configure(badFixture.root()); }), bad.error);
        // The entries read before the fault stay.
        EXPECT_EQ(table.entries().size(), 1u);
    }
}

TEST_F(ClubSectionsConfigTest, TransferOptions)
{
    CClubTransferOptionsConfig config;
    EXPECT_TRUE(config.options().empty());

    const CXmlFixture fixture(R"(<club-transfer-options>
        <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
        <option-entry option-type="cto.option-01" direction="ctd.claimback"/>
        <option-entry option-type="cto.option-02" direction="ctd.nope"/>
        <option-entry option-type="cto.option-02" direction="ctd.nope"/>
    </club-transfer-options>)");
    config.configure(fixture.root());
    ASSERT_EQ(config.options().size(), 4u);
    EXPECT_EQ(config.options()[0].optionType, 'A');
    EXPECT_EQ(config.options()[1].direction, 'C');
    EXPECT_EQ(config.options()[2].direction, 0);

    const CXmlFixture transferTwice(R"(<club-transfer-options>
        <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
        <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
    </club-transfer-options>)");
    EXPECT_EQ(thrownBy([&] { config.configure(transferTwice.root()); }),
              "orv::base::ELogicError: club transfer options can not repeated");
    EXPECT_EQ(config.options().size(), 1u);

    const CXmlFixture claimTwice(R"(<club-transfer-options>
        <option-entry option-type="cto.option-03" direction="ctd.claimback"/>
        <option-entry option-type="cto.option-03" direction="ctd.claimback"/>
    </club-transfer-options>)");
    EXPECT_EQ(thrownBy([&] { config.configure(claimTwice.root()); }),
              "orv::base::ELogicError: club claim back options can not repeated");

    config.configure(fixture.root());
    const CXmlFixture again(config.toXml().c_str());
    CClubTransferOptionsConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(std::string(copy.toXml().c_str()), std::string(config.toXml().c_str()));
}

TEST_F(ClubSectionsConfigTest, AutoResumeRows)
{
    CClubTableAutoResumeConfig config;
    using Rows = CClubTableAutoResumeConfig::Rows;
    const Rows defaults = {
        {{2, 2}, {2}}, {{3, 3}, {2, 3}}, {{4, 6}, {2, 3, 4, 5}}, {{7, 10}, {2, 3, 4, 5, 6}}};
    EXPECT_EQ(config.rows(), defaults);

    const CXmlFixture fixture(R"(<club-table-auto-resume-num-players>
        <players from="5" to="8"><resume value="3"/><resume value="30"/></players>
        <players from="4" to="4"/>
        <players from="5" to="8"><resume value="4"/></players>
    </club-table-auto-resume-num-players>)");
    config.configure(fixture.root());
    EXPECT_EQ(config.rows(), (Rows{{{4, 4}, {}}, {{5, 8}, {4}}}));

    orv::base::xml::CXmlWriter writer;
    config.saveWithElement(writer);
    const CXmlFixture again(writer.text().c_str());
    CClubTableAutoResumeConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.rows(), config.rows());

    struct SBad
    {
        const char* players;
        const char* error;
    };
    const SBad cases[] = {
        {R"(<players from="1" to="4"/>)",
         "orv::base::ELogicError: From value must be greater or equal than 2"},
        {R"(<players from="5" to="4"/>)",
         "orv::base::ELogicError: From value must be less or equal than to value"},
        {R"(<players to="4"/>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute from not found in "
         "/club-table-auto-resume-num-players/players"},
    };
    for (const SBad& bad : cases) {
        SCOPED_TRACE(bad.error);
        const CXmlFixture badFixture(
            std::string(R"(<club-table-auto-resume-num-players><players from="2" to="3"/>)") +
            bad.players + "</club-table-auto-resume-num-players>");
        CClubTableAutoResumeConfig table;
        EXPECT_EQ(thrownBy([&] { table.configure(badFixture.root()); }), bad.error);
        EXPECT_EQ(table.rows(), (Rows{{{2, 3}, {}}}));
    }
}

} // namespace
} // namespace Poker
