// The insurance sections: odds by game type and outs, slider steps, player limits with their
// defaults, faults that keep what was read, and saved texts.

#include "config/sections/insurance_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::xml::CXmlWriter;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::thrownBy;

class InsuranceConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
};

const char kInsuranceOddsFixture[] = R"(<insurance-odds>
    <odds game-type="gt.holdem"><item outs="4" odds="8"/><item outs="12" odds="1.5"/><item outs="8" odds="1.1"/></odds>
    <odds game-type="gt.holdem" allin-or-fold="true"><item outs="1" odds="30"/></odds>
    <odds game-type="gt.omaha" allin-or-fold="yes"><item outs="2" odds="20"/><item outs="2" odds="21"/></odds>
</insurance-odds>)";

TEST_F(InsuranceConfigTest, OddsByGameTypeAndOuts)
{
    CInsuranceOdds odds;
    const CXmlFixture fixture(kInsuranceOddsFixture);
    odds.configure(fixture.root());

    EXPECT_EQ(odds.getOdds('H', 10, false), static_cast<double>(1.1f));
    EXPECT_EQ(odds.getOdds('H', 10, false), 1.10000002384185791015625);
    EXPECT_EQ(odds.getOdds('H', 3, false), -1.0);
    EXPECT_EQ(odds.getOdds('H', 0, false), -1.0);
    EXPECT_EQ(odds.getOdds('H', 20, false), 1.5);
    // The all-in-or-fold table is separate; no fallback to the other.
    EXPECT_EQ(odds.getOdds('H', 10, true), 30.0);
    EXPECT_EQ(odds.getOdds('O', 10, true), -1.0);
    // A repeated number of outs keeps the last odds.
    EXPECT_EQ(odds.getOdds('O', 2, false), 21.0);
    EXPECT_EQ(odds.getOdds('Z', 5, false), -1.0);

    CInsuranceOdds::OutsTable table;
    EXPECT_TRUE(odds.findOdds('H', true, table));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_FALSE(odds.findOdds('Z', false, table));
    odds.setOdds('Z', false, {{3, 2.0}});
    EXPECT_EQ(odds.getOdds('Z', 5, false), 2.0);

    const CInsuranceOdds::OddsKey holdem{'H', false};
    const CInsuranceOdds::OddsKey holdemAof{'H', true};
    const CInsuranceOdds::OddsKey omaha{'O', false};
    EXPECT_TRUE(holdem < holdemAof);
    EXPECT_FALSE(holdemAof < holdem);
    EXPECT_TRUE(holdemAof < omaha);
}

TEST_F(InsuranceConfigTest, OddsSaveWithShortReals)
{
    CInsuranceOdds odds;
    const CXmlFixture fixture(kInsuranceOddsFixture);
    odds.configure(fixture.root());
    CXmlWriter writer;
    odds.saveWithElement(writer);
    const std::string text = writer.text().c_str();
    EXPECT_NE(text.find(R"(<item outs="8" odds="1.1"/>)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<odds game-type="gt.holdem" allin-or-fold="true">)"), std::string::npos);

    const CXmlFixture again(text);
    CInsuranceOdds copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.odds().size(), odds.odds().size());
    EXPECT_EQ(copy.getOdds('H', 9, false), odds.getOdds('H', 9, false));
}

TEST_F(InsuranceConfigTest, OddsFaultsKeepTheTablesReadBefore)
{
    const CXmlFixture unknown(R"(<insurance-odds>
        <odds game-type="gt.holdem"><item outs="4" odds="8"/></odds>
        <odds game-type="gt.nope"><item outs="4" odds="8"/></odds>
    </insurance-odds>)");
    CInsuranceOdds odds;
    EXPECT_EQ(thrownBy([&] { odds.configure(unknown.root()); }),
              "orv::base::ELogicError: Unknown game type 'gt.nope' in odds");
    EXPECT_EQ(odds.odds().size(), 1u);

    const CXmlFixture badNumber(R"(<insurance-odds>
        <odds game-type="gt.holdem"><item outs="4" odds="8"/></odds>
        <odds game-type="gt.omaha"><item outs="4" odds="8"/><item outs="x" odds="8"/></odds>
    </insurance-odds>)");
    EXPECT_EQ(thrownBy([&] { odds.configure(badNumber.root()); }),
              "orv::base::EConversionException: CStringUtf8 conversion to uint32: 'x' has bad "
              "format");
    EXPECT_EQ(odds.odds().size(), 1u);
    EXPECT_EQ(odds.getOdds('O', 4, false), -1.0);
}

TEST_F(InsuranceConfigTest, SliderSteps)
{
    CInsuranceSliderStepsConfig steps;
    EXPECT_EQ(steps.getStep(5), 0);
    const CXmlFixture fixture(R"(<insurance-slider-steps>
        <item min="0" max="1000" step="10"/>
        <item min="1001" max="5000" step="50"/>
    </insurance-slider-steps>)");
    steps.configure(fixture.root());
    EXPECT_EQ(steps.getStep(1000), 10);
    EXPECT_EQ(steps.getStep(1001), 50);
    EXPECT_EQ(steps.getStep(9000), 0);
    EXPECT_EQ(steps.getStep(-1), 0);

    CXmlWriter writer;
    steps.saveWithElement(writer);
    const CXmlFixture again(writer.text().c_str());
    CInsuranceSliderStepsConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.steps().size(), 2u);
    EXPECT_EQ(copy.getStep(3000), 50);

    const CXmlFixture partial(R"(<insurance-slider-steps>
        <item min="0" max="10" step="1"/><item min="11" step="2"/>
    </insurance-slider-steps>)");
    EXPECT_EQ(thrownBy([&] { copy.configure(partial.root()); }),
              "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute max not found in "
              "/insurance-slider-steps/item");
    EXPECT_EQ(copy.steps().size(), 1u);
}

TEST_F(InsuranceConfigTest, PlayersLimits)
{
    CInsurancePlayersConfig players;
    EXPECT_EQ(players.getMaxUsedOuts(2), 14);
    EXPECT_EQ(players.getMaxAllowedPots(3), 1);
    EXPECT_EQ(players.getMaxUsedOuts(5), 0);

    const CXmlFixture fixture(R"(<insurance-players>
        <players num="2"><property-uint name="MaxUsedOuts" value="10"/><property-uint name="MaxAllowedPots" value="3"/></players>
        <players num="4"><property-uint name="MaxAllowedPots" value="2"/></players>
        <players num="5"><property-uint name="MaxUsedOuts" value="9"/></players>
        <players num="6"><property-uint name="MaxUsedOuts" value="x"/><property-uint name="MaxAllowedPots" value="2"/></players>
        <players num="2"><property-uint name="MaxUsedOuts" value="1"/></players>
    </insurance-players>)");
    players.configure(fixture.root());
    ASSERT_EQ(players.entries().size(), 5u);
    EXPECT_EQ(players.getMaxUsedOuts(2), 10);
    EXPECT_EQ(players.getMaxAllowedPots(2), 3);
    // MaxAllowedPots is not read when MaxUsedOuts is missing or bad.
    EXPECT_EQ(players.getMaxUsedOuts(4), 14);
    EXPECT_EQ(players.getMaxAllowedPots(4), 1);
    EXPECT_EQ(players.getMaxUsedOuts(5), 9);
    EXPECT_EQ(players.getMaxAllowedPots(5), 1);
    EXPECT_EQ(players.getMaxAllowedPots(6), 1);

    players.setMaxUsedOuts(7, 8);
    players.setMaxAllowedPots(2, 9);
    players.setMaxAllowedPots(5, 2);
    EXPECT_EQ(players.getMaxAllowedPots(8), 1);
    EXPECT_EQ(players.getMaxUsedOuts(9), 14);
    EXPECT_EQ(players.getMaxAllowedPots(2), 5);

    CXmlWriter writer;
    players.saveWithElement(writer);
    const CXmlFixture again(writer.text().c_str());
    CInsurancePlayersConfig copy;
    copy.configure(again.root());
    ASSERT_EQ(copy.entries().size(), players.entries().size());
    EXPECT_EQ(copy.getMaxAllowedPots(9), 2);

    const CXmlFixture badNum(
        R"(<insurance-players><players num="3"/><players num="-3"/></insurance-players>)");
    EXPECT_EQ(thrownBy([&] { copy.configure(badNum.root()); }),
              "orv::base::EConversionException: CStringUtf8 conversion to uint32: '-3' has bad "
              "format");
    EXPECT_EQ(copy.entries().size(), 1u);

    copy.setDefaults();
    EXPECT_EQ(copy.entries().size(), 2u);
}

} // namespace
} // namespace Poker
