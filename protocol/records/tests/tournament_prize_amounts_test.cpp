// What a range of places wins: main prizes by distribution, satellite tickets and leftovers,
// spins, second prizes, grant tickets and the amount lists.

#include "protocol/records/prize_amounts.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info_ex.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::tournament_prize_amounts_test {

constexpr std::uint32_t kOpen = 0xFFFFFFFFu;

std::int64_t mainPrize(const CPrizeConfig& config, const CTournamentInfoEx& t, std::int64_t pool,
                       std::uint32_t from, std::uint32_t to, double* share = nullptr,
                       const CPrizeOptions& options = CPrizeOptions())
{
    double value = 0.0;
    const std::int64_t amount = mainPrizeForPlaces(config, t, options, pool, from, to, value, 0,
                                                   PrizeStandings(), kNoTicketCap, 0);
    if (share != nullptr) {
        *share = value;
    }
    return amount;
}

// A satellite paying tickets of 200 from a pool of 1050 (shadow pool).
CTournamentInfoEx satellite(std::int32_t ticketDistribution = 'T')
{
    CTournamentInfoEx t;
    t.flags = CTournamentInfo::kFlagSatellite | CTournamentInfo::kFlagShadowPrizePool;
    t.shadowCopyPrizePool = 1050;
    t.ticketDistribution = ticketDistribution;
    t.ticketPrice = 200;
    t.numEntries = 20;
    t.state = 'R';
    return t;
}

TEST(PrizeAmountsTest, SatelliteTicketsAndTheLeftover)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = satellite();
    EXPECT_EQ(t.numberOfTickets(), 5);
    EXPECT_EQ(ticketPlaceCount(t), 5u);
    struct Case
    {
        std::uint32_t from;
        std::uint32_t to;
        bool ticket;
        std::int64_t money;
    };
    const Case cases[] = {
        {0, 0, true, 0},   {0, 4, true, 0},   {4, 4, true, 0},  {3, 5, false, 150},
        {5, 5, false, 50}, {5, 9, false, 10}, {6, 9, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        EXPECT_EQ(placesWinTicket(t, c.from, c.to, kNoTicketCap), c.ticket);
        EXPECT_EQ(ticketLeftoverPerPlace(t, c.from, c.to, kNoTicketCap, 0), c.money);
        double share = 1.0;
        EXPECT_EQ(mainPrize(config, t, 999999, c.from, c.to, &share), c.money);
        EXPECT_EQ(share, 0.0);
    }
    // A cap moves the first place without a ticket; paidBefore and the flag reduce the money.
    EXPECT_EQ(ticketLeftoverPerPlace(t, 3, 3, 3, 0), 1050 - 600);
    EXPECT_EQ(ticketLeftoverPerPlace(t, 5, 5, kNoTicketCap, 30), 20);
    EXPECT_FALSE(placesWinTicket(t, 3, 3, 3));
    CTournamentInfoEx suppressed = t;
    suppressed.suppressTicketLeftover = true;
    EXPECT_EQ(ticketLeftoverPerPlace(suppressed, 5, 5, kNoTicketCap, 0), 0);
    CTournamentInfoEx plain = t;
    plain.flags &= ~CTournamentInfo::kFlagSatellite;
    EXPECT_FALSE(placesWinTicket(plain, 0, 0, kNoTicketCap));
}

TEST(PrizeAmountsTest, TicketCountsByPercentAndTokens)
{
    CTournamentInfoEx t;
    t.flags = CTournamentInfo::kFlagSatellite;
    t.ticketDistribution = 'P';
    t.ticketsNumber = 10;
    t.numEntries = 37;
    EXPECT_EQ(ticketPlaceCount(t), 4u);
    // Other letters than 'T' test the range's first place.
    EXPECT_TRUE(placesWinTicket(t, 3, 9, kNoTicketCap));
    EXPECT_FALSE(placesWinTicket(t, 4, 4, kNoTicketCap));
    t.numActivePlayers = 3;
    EXPECT_EQ(cappedTicketPlaces(t), 3);

    CTournamentInfoEx tokens = satellite('A');
    EXPECT_TRUE(placesWinToken(tokens, 0, 4, kNoTicketCap));
    EXPECT_FALSE(placesWinToken(tokens, 0, 5, kNoTicketCap));
    EXPECT_FALSE(placesWinToken(tokens, 0, 4, 4));
    EXPECT_FALSE(placesWinToken(satellite('T'), 0, 0, kNoTicketCap));

    CTournamentInfoEx second;
    second.prize2Distribution = 'T';
    second.prize2PoolPerToken = 300;
    EXPECT_EQ(tokenPlacesForPool(second, 1000), 3);
    second.prize2PoolPerToken = 0;
    EXPECT_EQ(tokenPlacesForPool(second, 1000), 0);
}

TEST(PrizeAmountsTest, SpinPrizes)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prizeDistribution = 'P';
    t.spinTotalPrizeAmount = 1200;
    CPrizeOptions twelfths;
    twelfths.spinShareOfTwelve = true;
    struct Case
    {
        std::uint32_t from;
        std::uint32_t to;
        std::int64_t shared;
        std::int64_t whole;
    };
    const Case cases[] = {
        {0, 0, 1000, 1200}, {1, 1, 100, 0},     {2, 2, 100, 0}, {3, 3, 0, 0},   {0, 1, 1100, 1200},
        {0, 2, 1200, 1200}, {0, 9, 1200, 1200}, {1, 2, 100, 0}, {2, 7, 100, 0}, {3, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        EXPECT_EQ(mainPrize(config, t, 0, c.from, c.to, nullptr, twelfths), c.shared);
        EXPECT_EQ(mainPrize(config, t, 0, c.from, c.to), c.whole);
    }
    t.spinTotalPrizeAmount = 0;
    EXPECT_EQ(mainPrize(config, t, 500, 0, 0, nullptr, twelfths), 0);
}

TEST(PrizeAmountsTest, SimpleDistribution)
{
    const CPrizeConfig config;
    struct Case
    {
        std::uint32_t counted;
        std::uint32_t from;
        std::uint32_t to;
        std::int64_t amount;
    };
    const Case cases[] = {
        {5, 0, 0, 200}, {5, 1, 1, 200}, {5, 2, 2, 100}, {5, 0, 2, 500}, {5, 3, 3, 0},
        {2, 0, 0, 500}, {2, 1, 1, 0},   {3, 0, 0, 400}, {3, 1, 1, 100}, {4, 1, 1, 100},
        {1, 0, 0, 0},   {0, 0, 0, 0},   {9, 0, 0, 200}, {5, 2, 1, 0},
    };
    for (const Case& c : cases) {
        CTournamentInfoEx t;
        t.prizeDistribution = 'S';
        t.buyIn = 100;
        t.numEntries = c.counted + 2;
        t.numPlayersKicked = 2;
        EXPECT_EQ(mainPrize(config, t, 500, c.from, c.to), c.amount)
            << c.counted << ": " << c.from << "-" << c.to;
    }
}

TEST(PrizeAmountsTest, WinnerTakesAllDoubleUpAndFiftyFifty)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prizeDistribution = 'W';
    EXPECT_EQ(mainPrize(config, t, 900, 0, 0), 900);
    EXPECT_EQ(mainPrize(config, t, 900, 0, 1), 0);
    EXPECT_EQ(mainPrize(config, t, 900, 1, 1), 0);

    t.prizeDistribution = 'D';
    t.maxPl = 10;
    EXPECT_EQ(mainPrize(config, t, 1000, 0, 4), 200);
    EXPECT_EQ(mainPrize(config, t, 1000, 4, 4), 200);
    EXPECT_EQ(mainPrize(config, t, 1000, 5, 5), 0);
    t.maxPl = 1;
    EXPECT_EQ(mainPrize(config, t, 1000, 0, 0), 0);

    t.prizeDistribution = 'F';
    t.maxPl = 10;
    t.startFunds = 1000;
    EXPECT_EQ(mainPrize(config, t, 1000, 0, 0), 100);
    EXPECT_EQ(mainPrize(config, t, 1000, 5, 5), 0);
    // Standings: the divisor is the count after the first standing in the paid half, and
    // the extra total is shared by the chips held there.
    const PrizeStandings standings = {{4000, 7, 1}, {6000, 2, 3}};
    double share = 0.0;
    EXPECT_EQ(mainPrizeForPlaces(config, t, CPrizeOptions(), 1000, 0, 0, share, 30, standings,
                                 kNoTicketCap, 0),
              500 / 4 + 30 * 500 / 6000);
    t.prizeDistribution = 'D';
    EXPECT_EQ(mainPrizeForPlaces(config, t, CPrizeOptions(), 1000, 0, 0, share, 0, standings,
                                 kNoTicketCap, 0),
              250);
}

TEST(PrizeAmountsTest, FiftyFiftyPrizePerHundredChips)
{
    CTournamentInfoEx t;
    t.prizeDistribution = 'F';
    t.maxPl = 10;
    t.startFunds = 1000;
    t.buyIn = 100;
    t.numEntries = 10;
    // (1000 / 2) * 10000 / (10 * 1000)
    EXPECT_EQ(fiftyFiftyPrizeFor(t, 4), 500);
    EXPECT_EQ(fiftyFiftyPrizeFor(t, 5), 0);
    t.startFunds = 0;
    EXPECT_EQ(fiftyFiftyPrizeFor(t, 0), 0);
    t.startFunds = 1000;
    t.prizeDistribution = 'D';
    EXPECT_EQ(fiftyFiftyPrizeFor(t, 0), 0);
}

TEST(PrizeAmountsTest, PrizeTableAmountsAndShares)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.numEntries = 6;
    struct Case
    {
        std::uint32_t from;
        std::uint32_t to;
        std::int64_t amount;
        double share;
    };
    for (const Case& c :
         {Case{0, 0, 650, 0.65}, Case{1, 1, 350, 0.35}, Case{0, 1, 500, 0.5}, Case{2, 5, 0, 0.0}}) {
        double share = -1.0;
        EXPECT_EQ(mainPrize(config, t, 1000, c.from, c.to, &share), c.amount) << c.from;
        EXPECT_DOUBLE_EQ(share, c.share) << c.from;
    }
    // Rounding: to the nearest unit, halves up.
    EXPECT_EQ(mainPrize(config, t, 1001, 1, 1), 350); // 350.35
    EXPECT_EQ(mainPrize(config, t, 1010, 0, 0), 657); // 656.5
    EXPECT_EQ(mainPrizeForPlacesOfPool(config, t, CPrizeOptions(), 0, 0), 0);
    t.buyIn = 100;
    EXPECT_EQ(mainPrizeForPlacesOfPool(config, t, CPrizeOptions(), 0, 0), 390);
    EXPECT_EQ(mainPrizeForPlacesOfPool(config, t, CPrizeOptions(), 2000, 1, 1), 700);
    t.prizeDistribution = 'X';
    EXPECT_EQ(mainPrize(config, t, 1000, 0, 0), 0);
}

TEST(PrizeAmountsTest, EveryExpectedPlayerWinningATicketSharesTheLeftover)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = satellite();
    t.numEntries = 5; // five tickets for five players: all win
    double share = 0.0;
    // The winner's range shares the 50 left after the tickets.
    EXPECT_EQ(mainPrizeWithTicketShare(config, t, CPrizeOptions(), 1050, 0, 4, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              10);
    EXPECT_EQ(mainPrizeWithTicketShare(config, t, CPrizeOptions(), 1050, 0, 0, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              50);
    // The place after the tickets gives its money away.
    EXPECT_EQ(mainPrizeWithTicketShare(config, t, CPrizeOptions(), 1050, 5, 5, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              0);

    CTournamentInfoEx more = t;
    more.numEntries = 6;
    EXPECT_EQ(mainPrizeWithTicketShare(config, more, CPrizeOptions(), 1050, 5, 5, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              50);
    CTournamentInfoEx late = t;
    late.lateRegistrationTimeLimit = 60;
    late.flags |= CTournamentInfo::kFlagLateRegistration;
    EXPECT_EQ(mainPrizeWithTicketShare(config, late, CPrizeOptions(), 1050, 0, 4, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              0);
    CTournamentInfoEx announced = t;
    announced.state = 'A';
    EXPECT_EQ(mainPrizeWithTicketShare(config, announced, CPrizeOptions(), 1050, 0, 4, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              0);
    // 'G' counts when there are at least as many tickets as expected players.
    CTournamentInfoEx guaranteed = satellite('G');
    guaranteed.TT = 'G';
    guaranteed.state = 'G';
    guaranteed.maxPl = 4;
    EXPECT_EQ(mainPrizeWithTicketShare(config, guaranteed, CPrizeOptions(), 1050, 0, 3, share, 0,
                                       PrizeStandings(), kNoTicketCap, 0),
              12);
}

TEST(PrizeAmountsTest, SecondPrizes)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prize2 = 1000;
    t.numEntries = 6;
    struct Case
    {
        const char* name;
        std::int32_t distribution;
        std::uint32_t count;
        std::uint32_t from;
        std::uint32_t to;
        std::int64_t amount;
        double share;
    };
    const Case cases[] = {
        {"P shares among the first places", 'P', 4, 0, 0, 250, 0.25},
        {"P range", 'P', 4, 2, 5, 125, 0.125},
        {"P count 0 is 1", 'P', 0, 0, 0, 1000, 1.0},
        {"P beyond the sharing places", 'P', 4, 4, 9, 0, 0.0},
        {"S by the table of the count", 'S', 6, 1, 1, 350, 0.35},
        {"S count 0 uses the entries", 'S', 0, 0, 0, 650, 0.65},
        {"W by the entries for the count", 'W', 2, 0, 0, 650, 0.65},
        {"other letter", 'X', 4, 0, 0, 0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTournamentInfoEx second = t;
        second.prize2Distribution = c.distribution;
        second.prize2DistributionCount = c.count;
        double share = -1.0;
        EXPECT_EQ(secondPrizeForPlaces(config, second, CSecondPrizeContext(), c.from, c.to, share),
                  c.amount);
        EXPECT_DOUBLE_EQ(share, c.share);
    }

    CTournamentInfoEx tokens = t;
    tokens.prize2Distribution = 'T';
    tokens.prize2PoolPerToken = 300;
    CSecondPrizeContext context;
    context.pool = 1000;
    EXPECT_EQ(secondPrizeForPlaces(config, tokens, context, 0, 2), 1000);
    EXPECT_EQ(secondPrizeForPlaces(config, tokens, context, 0, 3), 0);
    EXPECT_TRUE(secondPrizeIsToken(config, tokens, context, 2, 2));
    EXPECT_FALSE(secondPrizeIsToken(config, tokens, context, 3, 3));
    tokens.prize2PoolPerToken = 0;
    EXPECT_EQ(secondPrizeForPlaces(config, tokens, context, 0, 2), 0);

    CTournamentInfoEx fixed = t;
    fixed.prizeDistribution = 'W';
    EXPECT_EQ(secondPrizeForPlaces(config, fixed, context, 0, 3), 1000);
    EXPECT_EQ(secondPrizeForPlaces(config, fixed, context, 1, 3), 0);

    // A sharing count from the server near 2^32 does not walk place by place.
    CTournamentInfoEx wide = t;
    wide.prize2Distribution = 'P';
    wide.prize2DistributionCount = 0xFFFFFFF0;
    wide.prize2 = std::int64_t{1} << 40;
    // A place-by-place walk would take billions of steps here: the test would not finish.
    double share = 0.0;
    EXPECT_EQ(secondPrizeForPlaces(config, wide, context, 0, 0xFFFFFFEF, share),
              std::int64_t{1} << 40 >> 32);
}

TEST(PrizeAmountsTest, GrantTicketsAndTheSpecialPrize)
{
    CTournamentInfoEx t;
    t.prize2GrantTicketPlaces = 3;
    t.prize2GrantTicketPrice = 500;
    t.prize2Distribution = 'G';
    EXPECT_TRUE(secondPrizeIsGrantTicket(t, 0, 2, 0));
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 0, 3, 0));
    t.prize2Distribution = 'R';
    EXPECT_TRUE(secondPrizeIsGrantTicket(t, 1, 1, 500));
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 1, 1, 499));
    t.prize2Distribution = 'S';
    EXPECT_FALSE(secondPrizeIsGrantTicket(t, 0, 0, 10000));

    EXPECT_FALSE(placesWinSpecialPrize(t, 0, 0));
    t.flags = CTournamentInfo::kFlagHasSpecialPrize;
    EXPECT_TRUE(placesWinSpecialPrize(t, 0, 0));
    EXPECT_FALSE(placesWinSpecialPrize(t, 0, 1));
}

TEST(PrizeAmountsTest, SpreadRemainder)
{
    struct Case
    {
        const char* name;
        std::int64_t target;
        std::int64_t limit;
        PrizeAmounts amounts;
        PrizeAmounts result;
    };
    const Case cases[] = {
        {"one unit up", 103, 100, {34, 34, 34}, {35, 34, 34}},
        {"two units down", 97, 100, {33, 33, 33}, {32, 32, 33}},
        {"no limit", 103, 0, {34, 34, 34}, {34, 34, 34}},
        {"limit caps the units", 110, 2, {10, 10}, {11, 11}},
        {"wraps around", 27, 100, {5, 5}, {14, 13}},
        {"already right", 102, 100, {34, 34, 34}, {34, 34, 34}},
        {"empty list", 50, 100, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spreadRemainder(c.target, c.limit, c.amounts), c.result) << c.name;
    }
    // A huge difference is spread in one pass, not unit by unit.
    const std::int64_t big = std::int64_t{1} << 50;
    EXPECT_EQ(spreadRemainder(big, big, PrizeAmounts{0, 0, 0, 0}),
              (PrizeAmounts{big / 4, big / 4, big / 4, big / 4}));
    EXPECT_EQ(spreadRemainder(std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max(), PrizeAmounts{0}),
              (PrizeAmounts{-std::numeric_limits<std::int64_t>::max()}));
}

TEST(PrizeAmountsTest, AmountListsStopAtTheEntryCount)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    t.prizeDistribution = 'W';
    t.numEntries = 10;
    // 'W': the winner's list is corrected toward the target.
    EXPECT_EQ(mainPrizeList(config, t, CPrizeOptions(), 1000, 1003, 0, 0, 0, 0, PrizeStandings()),
              PrizeAmounts{1003});
    EXPECT_EQ(mainPrizeList(config, t, CPrizeOptions(), 1000, 1300, 0, 0, 0, 0, PrizeStandings()),
              PrizeAmounts{1100});
    EXPECT_TRUE(
        mainPrizeList(config, t, CPrizeOptions(), 1000, 0, 0, 3, 2, 0, PrizeStandings()).empty());

    // An open-ended range holds only the places that can finish.
    t.prizeDistribution = 'D';
    t.maxPl = 10;
    // A place-by-place walk would take billions of steps here: the test would not finish.
    const PrizeAmounts list =
        mainPrizeList(config, t, CPrizeOptions(), 1000, 2000, 0, 0, kOpen, 0, PrizeStandings());
    EXPECT_EQ(list, PrizeAmounts(10, 200));
    EXPECT_TRUE(
        mainPrizeList(config, t, CPrizeOptions(), 1000, 1000, 0, 10, kOpen, 0, PrizeStandings())
            .empty());

    // The range's amount for each place, corrected toward the target.
    CTournamentInfoEx table;
    table.numEntries = 6;
    EXPECT_EQ(
        mainPrizeList(config, table, CPrizeOptions(), 1001, 1001, 0, 0, 1, 0, PrizeStandings()),
        (PrizeAmounts{500, 501}));

    CTournamentInfoEx second;
    second.numEntries = 6;
    second.prize2 = 1000;
    second.prize2Distribution = 'P';
    second.prize2DistributionCount = 3;
    CSecondPrizeContext context;
    EXPECT_EQ(secondPrizeList(config, second, context, 0, 2), (PrizeAmounts{334, 333, 333}));
    context.paidBefore = 10;
    EXPECT_EQ(secondPrizeList(config, second, context, 0, 2), (PrizeAmounts{330, 330, 330}));
    EXPECT_EQ(secondPrizeList(config, second, context, 0, kOpen).size(), 6u);
}

} // namespace Poker::tournament_prize_amounts_test
