// The fixed rake section: parts by players and low bet, the rake computation, all-or-nothing
// configure and the saved text.

#include "config/sections/fixed_rake_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker {
namespace {

using sectiontest::CXmlFixture;
using sectiontest::thrownBy;

const char kFixedRakeFixture[] = R"(<fixed-rake default-rake-part="0.02" default-cap-part="0.5">
    <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
    <other/>
    <rake-entry players-min="5" players-max="9" rake-part="0.03"/>
    <cap-entry low-bet-min="10" low-bet-max="100" cap-part="0.25"/>
</fixed-rake>)";

TEST(FixedRakeConfigTest, PartsByPlayersAndLowBet)
{
    CFixedRakeConfig config;
    EXPECT_EQ(config.getRakeParts(3), std::vector<double>{0.01});
    EXPECT_EQ(config.getCapParts(3), std::vector<double>{1.0});

    const CXmlFixture fixture(kFixedRakeFixture);
    config.configure(fixture.root());
    EXPECT_EQ(config.getRakeParts(5), (std::vector<double>{0.03, 0.05}));
    EXPECT_EQ(config.getRakeParts(2), std::vector<double>{0.05});
    EXPECT_EQ(config.getRakeParts(10), std::vector<double>{0.02});
    EXPECT_EQ(config.getCapParts(100), std::vector<double>{0.25});
    EXPECT_EQ(config.getCapParts(101), std::vector<double>{0.5});
}

TEST(FixedRakeConfigTest, RakeComputation)
{
    std::int64_t capShare = -1;
    EXPECT_EQ(CFixedRakeConfig::calcFixedRake(1000, 30, 0.05, 0.01, capShare), 30);
    EXPECT_EQ(capShare, 500);
    EXPECT_EQ(CFixedRakeConfig::calcFixedRake(1000, 30, 0.0, 0.0, capShare), 0);
    EXPECT_EQ(capShare, 0);
    // The rake never exceeds the amount.
    EXPECT_EQ(CFixedRakeConfig::calcFixedRake(10, 1000, 2.0, 0.0, capShare), 10);
    EXPECT_EQ(capShare, 0);
}

TEST(FixedRakeConfigTest, ConfigureIsAllOrNothing)
{
    CFixedRakeConfig config;
    const CXmlFixture good(kFixedRakeFixture);
    config.configure(good.root());

    const CXmlFixture noCap(
        R"(<fixed-rake default-rake-part="0.1"><rake-entry players-min="2" players-max="3" rake-part="0.5"/></fixed-rake>)");
    EXPECT_EQ(thrownBy([&] { config.configure(noCap.root()); }),
              "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute default-cap-part not found "
              "in /fixed-rake");
    const CXmlFixture badNumber(
        R"(<fixed-rake default-rake-part="0.1" default-cap-part="1"><cap-entry low-bet-min="1" low-bet-max="2" cap-part="half"/></fixed-rake>)");
    EXPECT_EQ(thrownBy([&] { config.configure(badNumber.root()); }),
              "orv::base::EConversionException: CStringUtf8 conversion to float: 'half' has bad "
              "format");
    EXPECT_EQ(config.defaultRakePart, 0.02);
    EXPECT_EQ(config.rakeEntries.size(), 2u);
    EXPECT_EQ(config.capEntries.size(), 1u);
}

TEST(FixedRakeConfigTest, SavedText)
{
    CFixedRakeConfig config;
    orv::base::xml::CXmlWriter defaults;
    config.saveWithElement(defaults);
    EXPECT_EQ(std::string(defaults.text().c_str()),
              R"(<fixed-rake default-rake-part="0.01" default-cap-part="1"/>)");

    const CXmlFixture fixture(kFixedRakeFixture);
    config.configure(fixture.root());
    orv::base::xml::CXmlWriter writer;
    config.saveWithElement(writer);
    const CXmlFixture again(writer.text().c_str());
    CFixedRakeConfig copy;
    copy.configure(again.root());
    orv::base::xml::CXmlWriter writerAgain;
    copy.saveWithElement(writerAgain);
    EXPECT_EQ(writerAgain.text(), writer.text());

    copy.setDefaults();
    EXPECT_TRUE(copy.rakeEntries.empty());
    EXPECT_EQ(copy.defaultCapPart, 1.0);
}

} // namespace
} // namespace Poker
