// The levels configuration: the built-in table, the wire form, named look-ups and the geometric
// growth of a tournament's bets.

#include "base/exceptions.h"
#include "protocol/records/levels_config.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace Poker::tournament_levels_config_test {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

TEST(LevelsConfigTest, DefaultTableLookups)
{
    const CLevelsConfig config;
    struct Case
    {
        std::uint32_t level;
        const char* name;
        CLevelStakes stakes;
    };
    const Case cases[] = {
        {0, "Default", {100, 0}},
        {5, "Default", {1000, 100}},
        {30, "Default", {100000000, 10000000}},
        {40, "Default", {100000000, 10000000}},
        {7, "No such table", {2500, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(config.levelStakes(c.level, c.name) == c.stakes) << c.level << " " << c.name;
    }
    EXPECT_EQ(config.levelStakesList("Default").size(), 31u);
    std::vector<orv::base::CStringUtf8> names{"old"};
    config.levelTableNames(names);
    EXPECT_EQ(names, std::vector<orv::base::CStringUtf8>{"Default"});
}

TEST(LevelsConfigTest, NamedTablesAndTheFirstOfAName)
{
    CLevelsConfig config;
    config.tables.push_back(CLevelTable{"Turbo", {{20, 0}, {40, 5}}});
    config.tables.push_back(CLevelTable{"Turbo", {{99, 9}}});
    EXPECT_TRUE(config.levelStakes(1, "Turbo") == (CLevelStakes{40, 5}));
    EXPECT_TRUE(config.levelStakes(9, "Turbo") == (CLevelStakes{40, 5}));
    EXPECT_EQ(config.levelStakesList("turbo").size(), 31u);
}

TEST(LevelsConfigTest, NoUsableTableFailsNamingDefault)
{
    CLevelsConfig config;
    config.tables = {CLevelTable{"Turbo", {}}};
    EXPECT_TRUE(config.levelStakesList("Slow").empty());
    for (const char* name : {"Slow", "Turbo"}) {
        try {
            config.levelStakes(0, name);
            FAIL() << "no error for " << name;
        } catch (const orv::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), "CLevelsConfig::levelStakes: No level table with the name "
                                       "'Default' has been found.");
        }
    }
}

TEST(LevelsConfigTest, GrowthLevels)
{
    struct Case
    {
        const char* name;
        std::int64_t start;
        std::int64_t factor;
        std::int64_t cap;
        std::uint32_t count;
        std::uint32_t level;
        std::int64_t bet;
    };
    const Case cases[] = {
        {"five terms up to the cap", 100, 2, 1000, 5, 2, 200},
        {"past the last term", 100, 2, 1000, 5, 9, 800},
        {"first level", 100, 2, 1000, 5, 0, 50},
        {"start reaches the cap", 2000, 2, 1000, 0, 3, 1000},
        {"factor 1", 300, 1, 100000, 0, 4, 150},
        {"factor 0", 300, 0, 100000, 0, 0, 150},
        {"no start", 0, 3, 1000, 0, 2, 0},
        {"negative start", -10, 3, 1000, 0, 2, -5},
        {"exact cap", 100, 10, 1000, 2, 1, 500},
        {"single precision half", 100000001, 2, 100000002, 2, 0, 50000000},
        // The next term would not fit 64 bits: the table ends before it.
        {"overflow ends the terms", std::int64_t{1} << 62, 3, kMaxAmount, 1, 5,
         std::int64_t{1} << 61},
        {"doubling to the limit", 1, 2, kMaxAmount, 63, 70, std::int64_t{1} << 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CLevelsConfig::growthLevelCount(c.start, c.factor, c.cap), c.count);
        EXPECT_TRUE(CLevelsConfig::growthLevelStakes(c.level, c.start, c.factor, c.cap) ==
                    (CLevelStakes{c.bet, 0}));
        const LevelStakesList list = CLevelsConfig::growthStakesList(c.start, c.factor, c.cap);
        EXPECT_EQ(list.size(), std::max<std::size_t>(c.count, 1));
    }
    const LevelStakesList list = CLevelsConfig::growthStakesList(100, 2, 1000);
    EXPECT_EQ(list, (LevelStakesList{{50, 0}, {100, 0}, {200, 0}, {400, 0}, {800, 0}}));
}

TEST(LevelsConfigTest, TournamentsUseTheirGrowthOrTheirTable)
{
    CLevelsConfig config;
    config.tables.push_back(CLevelTable{"Turbo", {{20, 0}, {40, 5}, {80, 10}}});
    CTournamentInfoEx t;
    t.levelTableName = "Turbo";
    EXPECT_EQ(config.numberOfLevels(t), 3u);
    EXPECT_TRUE(config.stakesForLevel(1, t) == (CLevelStakes{40, 5}));
    EXPECT_EQ(config.levelStakesFor(t).size(), 3u);

    t.levelChangeAmount = 100;
    t.levelChangeCount = 2;
    t.startFunds = 100;
    t.numEntries = 10; // 1000 chips in play
    EXPECT_EQ(config.numberOfLevels(t), 5u);
    EXPECT_TRUE(config.stakesForLevel(4, t) == (CLevelStakes{800, 0}));
    EXPECT_EQ(config.levelStakesFor(t).size(), 5u);

    t.levelChangeAmount = 0; // a count alone still selects the growth
    EXPECT_EQ(config.numberOfLevels(t), 0u);
    EXPECT_TRUE(config.stakesForLevel(3, t) == (CLevelStakes{0, 0}));
}

TEST(LevelsConfigTest, WireFormAndTexts)
{
    const CLevelsConfig config;
    const Bytes newer = writeAt(config, 256);
    const Bytes older = writeAt(config, 255);
    EXPECT_EQ(hex(Bytes(newer.begin(), newer.begin() + 5)), "01 01 00 00 00");
    EXPECT_EQ(hex(Bytes(older.begin(), older.begin() + 4)), "01 00 00 00");
    // "Default", 31 levels: bet 100 is 40 03 00, ante 0 is 00.
    EXPECT_EQ(hex(Bytes(newer.begin() + 5, newer.begin() + 21)),
              "07 00 44 65 66 61 75 6C 74 1F 00 00 00 44 03 00");
    EXPECT_EQ(config.size(256), newer.size());
    EXPECT_EQ(config.size(255), older.size());
    EXPECT_EQ(config.toString(0), "CLevelsConfig( numberOfLevelTables=1)");
    EXPECT_EQ(CLevelsConfig(CLevelsConfig::kContentUnchanged).toString(0), "CLevelsConfig( )");

    CLevelsConfig filled;
    filled.tables.push_back(CLevelTable{"Big", {{-5, 1ll << 40}, {0, 0}}});
    filled.tables.push_back(CLevelTable{"", {}});
    recordtest::expectWireContract(filled, recordtest::gateVersions({255}));
    recordtest::expectRoundTripEqual(filled);
    recordtest::expectRoundTripEqual(filled, 200);
}

TEST(LevelsConfigTest, ReadReplacesOrKeepsTheTables)
{
    CLevelsConfig held;
    held.tables.push_back(CLevelTable{"Turbo", {{20, 0}}});
    ASSERT_TRUE(readAt(held, writeAt(CLevelsConfig(CLevelsConfig::kContentUnchanged), 256), 256));
    EXPECT_EQ(held.tables.size(), 2u);
    EXPECT_EQ(held.contentKind, CLevelsConfig::kContentUnchanged);

    CLevelsConfig replaced;
    replaced.tables.push_back(CLevelTable{"Turbo", {{20, 0}}});
    replaced.contentKind = CLevelsConfig::kContentUnchanged;
    ASSERT_TRUE(readAt(replaced, writeAt(CLevelsConfig(), 255), 255));
    EXPECT_TRUE(replaced == CLevelsConfig());

    CLevelsConfig other;
    other.tables[0].stakes[3].ante = 1;
    EXPECT_FALSE(other == CLevelsConfig());
}

TEST(LevelsConfigTest, HostileCountsFailWithoutAllocatingForThem)
{
    // One table announcing 10000 levels with the bytes of one.
    const Bytes bytes = recordtest::bytesOf("01 01000000 0000 10270000 05 00");
    CLevelsConfig back;
    CSerializeInStream in(bytes.data(), bytes.size(), 300);
    back.read(in);
    EXPECT_TRUE(in.failed());
    ASSERT_EQ(back.tables.size(), 1u);
    EXPECT_LE(back.tables[0].stakes.size(), 2u);

    const Bytes tooMany = recordtest::bytesOf("01 11270000");
    CLevelsConfig refused;
    CSerializeInStream tooManyIn(tooMany.data(), tooMany.size(), 300);
    EXPECT_THROW(refused.read(tooManyIn), orv::base::EInvalidArgument);
}

} // namespace Poker::tournament_levels_config_test
