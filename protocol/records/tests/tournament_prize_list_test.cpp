// Whole prize lists: building, the rounding fix on the winner, ticket splits, merging with the
// prizes a running tournament has fixed, combining, shoot-out rounds and future distributions.

#include "protocol/records/prize_config.h"
#include "protocol/records/prize_list_builder.h"
#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info_ex.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::tournament_prize_list_test {

constexpr std::uint32_t kOpen = 0xFFFFFFFFu;

CTournamentPrizeDistribution range(std::uint32_t from, std::uint32_t to, std::int64_t amount = 0)
{
    CTournamentPrizeDistribution record;
    record.placeFrom = from;
    record.placeTo = to;
    record.mainPrizeAmount = amount;
    return record;
}

// "0-2:100 3-5:0" for readable comparisons.
std::string ranges(const PrizeDistributions& list)
{
    std::string text;
    for (const CTournamentPrizeDistribution& record : list) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(record.placeFrom) + "-" + std::to_string(record.placeTo) + ":" +
                std::to_string(record.mainPrizeAmount);
    }
    return text;
}

CTournamentInfoEx sixEntries()
{
    CTournamentInfoEx t;
    t.buyIn = 100;
    t.numEntries = 6;
    t.state = 'R';
    return t;
}

// A configuration with one more table.
CPrizeConfig configWith(const char* name, const CPrizeTable& table)
{
    CPrizeConfig config;
    config.prizeTables[name] = table;
    config.tableNames.push_back(name);
    return config;
}

TEST(PrizeListTest, DefaultTableListDropsRangesThatWinNothing)
{
    const CPrizeConfig config;
    PrizeDistributions list;
    buildPrizeDistributions(config, sixEntries(), CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "0-0:390 1-1:210");
    EXPECT_DOUBLE_EQ(list[0].mainPrizePercent, 0.65);
    EXPECT_DOUBLE_EQ(list[1].mainPrizePercent, 0.35);
    EXPECT_FALSE(list[0].satteliteTicket);
    EXPECT_EQ(list[0].secondPrizeAmount, 0);
}

TEST(PrizeListTest, ATotalMissingTheDisplayedPoolByAtMost19IsCorrectedOnTheWinner)
{
    struct Case
    {
        double second;
        std::string list;
    };
    // 1000 shared 0.5 and `second`: a table paying 0.98 misses by 20, 0.981 by 19.
    for (const Case& c : {Case{0.481, "0-0:519 1-1:481"}, Case{0.48, "0-0:500 1-1:480"},
                          Case{0.5, "0-0:500 1-1:500"}}) {
        CPrizeTable table;
        table.placeRanges = {{0, 0}, {1, 1}};
        table.sizeRanges = {{0, kOpen}};
        table.placePercents = {{0.5, c.second}};
        const CPrizeConfig config = configWith("Two", table);
        CTournamentInfoEx t;
        t.prizeTableName = "Two";
        t.buyIn = 100;
        t.numEntries = 10;
        PrizeDistributions list;
        buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
        EXPECT_EQ(ranges(list), c.list) << c.second;
    }
    // A range that starts at the first place without a ticket (place 0 when there are none)
    // splits that place off, and the winner takes the difference.
    CPrizeTable shared;
    shared.placeRanges = {{0, 1}};
    shared.sizeRanges = {{0, kOpen}};
    shared.placePercents = {{0.495}};
    CTournamentInfoEx t;
    t.prizeTableName = "Shared";
    t.buyIn = 100;
    t.numEntries = 10;
    PrizeDistributions list;
    buildPrizeDistributions(configWith("Shared", shared), t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "0-0:505 1-1:495");
}

TEST(PrizeListTest, SatelliteRangesSplitWhereTheTicketsEnd)
{
    CPrizeTable table;
    table.placeRanges = {{0, 9}};
    table.sizeRanges = {{0, kOpen}};
    table.placePercents = {{0.1}};
    const CPrizeConfig config = configWith("Flat", table);
    CTournamentInfoEx t;
    t.prizeTableName = "Flat";
    t.flags = CTournamentInfo::kFlagSatellite | CTournamentInfo::kFlagShadowPrizePool;
    t.shadowCopyPrizePool = 1050;
    t.ticketDistribution = 'T';
    t.ticketPrice = 200;
    t.numEntries = 20;
    t.state = 'R';
    PrizeDistributions list;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    // Tickets for places 0-4, the 50 left for place 5, nothing after.
    EXPECT_EQ(ranges(list), "0-4:0 5-5:50");
    EXPECT_TRUE(list[0].satteliteTicket);
    EXPECT_FALSE(list[1].satteliteTicket);

    // Without a leftover the range only splits at the last ticket.
    t.shadowCopyPrizePool = 1000;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "0-4:0");

    // A cap moves the split.
    t.shadowCopyPrizePool = 1050;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, 3, 0);
    EXPECT_EQ(ranges(list), "0-2:0 3-3:450");

    // Tokens ('A') of a tournament that is no satellite, the leftover suppressed.
    t.flags = CTournamentInfo::kFlagShadowPrizePool;
    t.ticketDistribution = 'A';
    t.suppressTicketLeftover = true;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "0-4:0");
    EXPECT_TRUE(list[0].tokenPrize);
    EXPECT_FALSE(list[0].satteliteTicket);
}

TEST(PrizeListTest, FixedDistributionsUseOneRange)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = sixEntries();
    t.prizeDistribution = 'D';
    t.maxPl = 6;
    PrizeDistributions list;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    // With no tickets the first place is the first without one: it is split off.
    EXPECT_EQ(ranges(list), "0-0:200 1-2:200");

    // No paid places: the range 0 to 4294967295 pays nothing and is dropped.
    t.maxPl = 1;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "");

    t.prizeDistribution = 'W';
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_EQ(ranges(list), "0-0:600");

    t.prizeDistribution = 'F';
    t.maxPl = 6;
    t.startFunds = 1000;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(ranges(list), "0-0:100 1-2:100");
    EXPECT_EQ(list[0].fiftyFiftyPrizePer100Chips, 300 * 10000 / 6000);
}

TEST(PrizeListTest, SecondPrizesSpecialPrizeAndGrantTickets)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = sixEntries();
    t.prize2 = 300;
    t.prize2Distribution = 'P';
    t.prize2DistributionCount = 3;
    t.flags = CTournamentInfo::kFlagHasSpecialPrize;
    t.prize2GrantTicketPlaces = 1;
    t.prize2GrantTicketPrice = 100;
    PrizeDistributions list;
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    // Place 2 wins only its second prize.
    EXPECT_EQ(ranges(list), "0-0:390 1-1:210 2-2:0");
    EXPECT_EQ(list[2].secondPrizeAmount, 100);
    EXPECT_NEAR(list[2].secondPrizePercent, 1.0 / 3, 1e-12);
    EXPECT_TRUE(list[0].specialPrize);
    EXPECT_FALSE(list[1].specialPrize);
    EXPECT_FALSE(list[0].secondPrizeHasGrantTicket);
    t.prize2Distribution = 'R';
    buildPrizeDistributions(config, t, CPrizeOptions(), list, kOpen, 0);
    EXPECT_TRUE(list[0].secondPrizeHasGrantTicket);
    EXPECT_FALSE(list[1].secondPrizeHasGrantTicket);
}

TEST(PrizeListTest, CombinePrizeLists)
{
    struct Case
    {
        const char* name;
        PrizeDistributions fresh;
        PrizeDistributions merged;
        std::string result;
    };
    const Case cases[] = {
        {"fresh range ends inside a merged one",
         {range(0, 4, 10)},
         {range(3, 5, 50)},
         "0-2:10 3-5:50"},
        {"merged single place inside a fresh range",
         {range(0, 9, 10)},
         {range(4, 4, 50)},
         "0-3:10 4-4:50 5-9:10"},
        {"merged range of several places inside a fresh one",
         {range(0, 9, 10)},
         {range(3, 5, 50)},
         "3-5:50"},
        {"fresh range starts inside a merged one",
         {range(4, 9, 10)},
         {range(0, 5, 50)},
         "0-5:50 6-9:10"},
        {"between two merged ranges",
         {range(2, 8, 10)},
         {range(0, 3, 50), range(7, 9, 40)},
         "0-3:50 4-6:10 7-9:40"},
        {"fresh range inside a merged one", {range(1, 2, 10)}, {range(0, 5, 50)}, "0-5:50"},
        {"disjoint ranges",
         {range(6, 9, 10), range(0, 0, 99)},
         {range(2, 5, 50)},
         "0-0:99 2-5:50 6-9:10"},
        {"no fresh ranges", {}, {range(2, 5, 50)}, "2-5:50"},
        {"no merged ranges", {range(0, 1, 5)}, {}, "0-1:5"},
        {"a fresh range equal to a merged one", {range(0, 0, 10)}, {range(0, 0, 50)}, "0-0:50"},
    };
    for (const Case& c : cases) {
        PrizeDistributions out;
        combinePrizeLists(c.fresh, c.merged, out);
        EXPECT_EQ(ranges(out), c.result) << c.name;
    }
}

TEST(PrizeListTest, MergeKeepsThePrizesAlreadyFixed)
{
    const CPrizeConfig config;
    struct Case
    {
        const char* name;
        PrizeDistributions existing;
        std::string result;
    };
    const Case cases[] = {
        {"covered by the fresh list", {range(1, 1, 210)}, "0-0:390 1-1:210"},
        {"nothing fixed", {}, "0-0:390 1-1:210"},
        {"winner fixed at another amount", {range(0, 0, 400)}, "0-0:400"},
        {"a fixed place the fresh list does not pay",
         {range(2, 2, 100)},
         "0-0:390 1-1:210 2-2:100"},
        {"equal fixed prizes merge",
         {range(4, 4, 20), range(2, 2, 20), range(3, 3, 30)},
         "0-0:390 1-1:210 2-4:20 3-3:30"},
    };
    for (const Case& c : cases) {
        PrizeDistributions out;
        mergePrizeDistributions(config, sixEntries(), CPrizeOptions(), c.existing, out);
        EXPECT_EQ(ranges(out), c.result) << c.name;
    }

    // Shares of merged records: the table's share, or amount / displayed pool when the
    // tournament shares its prizes.
    PrizeDistributions out;
    CTournamentInfoEx t = sixEntries();
    mergePrizeDistributions(config, t, CPrizeOptions(), {range(0, 0, 400)}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].mainPrizePercent, 0.65);
    t.sharedPrizeType = 'E';
    mergePrizeDistributions(config, t, CPrizeOptions(), {range(0, 0, 400)}, out);
    EXPECT_DOUBLE_EQ(out[0].mainPrizePercent, 400.0 / 600);

    // Before the first playing period ends, unfixed amounts are filled in from the table.
    t.finishLRAfterFPLT = false;
    mergePrizeDistributions(config, t, CPrizeOptions(), {range(0, 0, 0), range(3, 3, 5)}, out);
    EXPECT_EQ(ranges(out), "0-0:390 3-3:5");
}

TEST(PrizeListTest, IsCoveredBy)
{
    const PrizeDistributions fresh = {range(0, 0, 390), range(1, 4, 50)};
    EXPECT_TRUE(isCoveredBy(fresh, {}));
    EXPECT_TRUE(isCoveredBy(fresh, {range(2, 3, 50)}));
    EXPECT_TRUE(isCoveredBy(fresh, {range(7, 9, 0)}));
    EXPECT_FALSE(isCoveredBy(fresh, {range(3, 5, 50)}));
    EXPECT_FALSE(isCoveredBy(fresh, {range(0, 0, 391)}));
    CTournamentPrizeDistribution secondOnly = range(7, 7, 0);
    secondOnly.secondPrizeAmount = 5;
    EXPECT_FALSE(isCoveredBy(fresh, {secondOnly}));
}

TEST(PrizeListTest, SplitByShootoutRounds)
{
    struct Case
    {
        const char* name;
        PrizeDistributions list;
        std::vector<std::uint32_t> rounds;
        std::string result;
        std::vector<std::uint32_t> roundOfEach;
    };
    const Case cases[] = {
        {"last round takes the first places", {range(0, 4, 7)}, {3, 2}, "0-1:7 2-4:7", {1, 0}},
        {"no rounds", {range(0, 4, 7)}, {}, "0-4:7", {0}},
        {"last round of 0 places", {range(0, 4, 7)}, {3, 0}, "0-4:7", {0}},
        {"ranges smaller than rounds",
         {range(0, 0, 9), range(1, 1, 8), range(2, 5, 7)},
         {4, 2},
         "0-0:9 1-1:8 2-5:7",
         {1, 1, 0}},
        {"places beyond the first round are dropped",
         {range(0, 9, 7)},
         {3, 2},
         "0-1:7 2-4:7",
         {1, 0}},
    };
    for (const Case& c : cases) {
        PrizeDistributions out;
        splitByShootoutRounds(c.list, c.rounds, out);
        EXPECT_EQ(ranges(out), c.result) << c.name;
        ASSERT_EQ(out.size(), c.roundOfEach.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].shootoutRound, c.roundOfEach[i]) << c.name << " " << i;
        }
    }
}

TEST(PrizeListTest, FutureDistributions)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prizeDistribution = 'W';
    FuturePrizeDistributions future;
    buildFuturePrizeDistributions(config, t, future);
    ASSERT_EQ(future.size(), 1u);
    EXPECT_TRUE(future[0] == CTournamentFuturePrizeDistribution(0, kOpen, 1, 0, kOpen));

    t.prizeDistribution = 'D';
    buildFuturePrizeDistributions(config, t, future);
    EXPECT_TRUE(future.empty());

    t.prizeDistribution = 'T';
    t.ticketDistribution = 'P';
    t.ticketsNumber = 10;
    buildFuturePrizeDistributions(config, t, future);
    ASSERT_EQ(future.size(), 15u);
    EXPECT_TRUE(future[0] == CTournamentFuturePrizeDistribution(0, 3, 1, 0, 1));
    EXPECT_TRUE(future[2] == CTournamentFuturePrizeDistribution(8, 20, 4, 1, 2));
    EXPECT_TRUE(future[14] == CTournamentFuturePrizeDistribution(1501, kOpen, 150, 151, kOpen));

    // Tickets bought from the pool at both ends of the range.
    t.ticketDistribution = 'T';
    t.ticketPrice = 500;
    t.buyIn = 100;
    buildFuturePrizeDistributions(config, t, future);
    EXPECT_TRUE(future[3] == CTournamentFuturePrizeDistribution(21, 30, 6, 4, 6));
}

} // namespace Poker::tournament_prize_list_test
