// The tests and computations of the tournament records: registration, entry counts, prize
// pools, guarantees, tickets, fees and purchases.

#include "base/date_time.h"
#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info_ex.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace Poker::tournament_logic_test {

CTournamentInfoEx sitAndGo(std::int32_t state, const char* lateAttribute, std::uint32_t lateLimit)
{
    CTournamentInfoEx t;
    t.TT = 'G';
    t.state = state;
    t.minPlrs = 4;
    t.maxPl = 9;
    t.numEntries = 6;
    t.lateRegistrationTimeLimit = lateLimit;
    if (lateAttribute != nullptr) {
        t.setAttribute("UseLateRegisteringForSitAndGo", lateAttribute);
    }
    return t;
}

TEST(TournamentLogicTest, EntryCountOfSitAndGosAndScheduledTournaments)
{
    struct Case
    {
        const char* name;
        CTournamentInfoEx tournament;
        std::uint32_t entries;
    };
    CTournamentInfoEx scheduled;
    scheduled.numEntries = 17;
    const Case cases[] = {
        {"late registration by attribute", sitAndGo('G', "1", 600), 4},
        {"attribute, no time limit", sitAndGo('G', "1", 0), 9},
        {"no attribute", sitAndGo('G', nullptr, 600), 9},
        {"attribute not 1", sitAndGo('S', "2", 600), 9},
        {"attribute not a number", sitAndGo('A', "yes", 600), 9},
        {"running", sitAndGo('R', "1", 600), 6},
        {"scheduled", scheduled, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tournament.entryCount(), c.entries) << c.name;
    }
}

TEST(TournamentLogicTest, LateRegistrationAndOpenRegistration)
{
    struct Case
    {
        const char* name;
        std::int32_t type;
        std::int32_t state;
        std::uint32_t tableSize;
        std::uint32_t flags;
        std::uint32_t lateLimit;
        const char* attribute;
        bool lateAllowed;
        bool open;
    };
    const std::uint32_t lr = CTournamentInfo::kFlagLateRegistration;
    const Case cases[] = {
        {"registering", 'S', 'G', 6, 0, 0, nullptr, false, true},
        {"seating", 'S', 'S', 6, 0, 0, nullptr, false, true},
        {"running, no late limit", 'S', 'R', 6, lr, 0, nullptr, false, false},
        {"running, late limit", 'S', 'R', 6, lr, 1, nullptr, true, true},
        {"running, no Lr flag", 'S', 'R', 6, 0, 1, nullptr, true, false},
        {"running, heads-up table", 'S', 'R', 2, lr, 1, nullptr, true, false},
        {"sit and go with attribute", 'G', 'R', 6, lr, 60, "1", true, true},
        {"sit and go without attribute", 'G', 'R', 6, lr, 60, nullptr, false, false},
        {"manual", 'M', 'R', 6, lr, 60, "1", false, false},
        {"announced", 'S', 'A', 6, lr, 60, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTournamentInfo t;
        t.TT = c.type;
        t.state = c.state;
        t.tblSize = c.tableSize;
        t.flags = c.flags;
        t.lateRegistrationTimeLimit = c.lateLimit;
        if (c.attribute != nullptr) {
            t.setAttribute("UseLateRegisteringForSitAndGo", c.attribute);
        }
        EXPECT_EQ(t.isLateRegistrationAllowed(), c.lateAllowed);
        EXPECT_EQ(t.isRegistrationOpen(), c.open);
    }
}

TEST(TournamentLogicTest, UnregisterDisabledNearTheStart)
{
    ScopedTimeSource clock("2024-05-05 17:58:20");
    struct Case
    {
        const char* name;
        std::int32_t type;
        std::int32_t state;
        const char* start;
        std::int32_t period;
        bool disabled;
    };
    const Case cases[] = {
        {"announced", 'S', 'A', "2024-05-05 18:00:00", 300, true},
        {"running", 'G', 'R', "0000-00-00 00:00:00", 0, true},
        {"sit and go registering", 'G', 'G', "2024-05-05 17:58:30", 300, false},
        {"no start", 'S', 'G', "0000-00-00 00:00:00", 300, false},
        {"starts in 100 s, period 300", 'S', 'G', "2024-05-05 18:00:00", 300, true},
        {"starts in 100 s, period 100", 'S', 'G', "2024-05-05 18:00:00", 100, false},
        {"starts in 100 s, period 101", 'S', 'G', "2024-05-05 18:00:00", 101, true},
        // A start that is no date from the server must not throw into the lists.
        {"malformed start", 'S', 'G', "tomorrow", 300, false},
        {"empty start", 'S', 'G', "", 300, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTournamentInfo::isUnregisterDisabled(c.type, c.state, c.start, c.period),
                  c.disabled)
            << c.name;
    }
}

TEST(TournamentLogicTest, GuaranteeCountsTheBountyPoolWhenTheTournamentSaysSo)
{
    struct Case
    {
        const char* name;
        std::int64_t amount;
        std::uint32_t flags2;
        std::int32_t bountyMoneyType;
        std::int64_t guaranteed;
        std::int64_t result;
    };
    const Case cases[] = {
        {"bounty counts", 700, 0x4, 'P', 1000, 800},
        {"bounty in another money type", 700, 0x4, 'R', 1000, 1000},
        {"bounty does not count", 700, 0, 'P', 1000, 1000},
        {"pool and bounty reach the guarantee", 900, 0x4, 'P', 1000, 900},
        {"no guarantee", 700, 0x4, 'P', 0, 700},
        {"negative guarantee", 700, 0, 'P', -5, 700},
        {"above the guarantee", 1500, 0, 'P', 1000, 1500},
    };
    for (const Case& c : cases) {
        CTournamentInfo t;
        t.guaranteedPrizePool = c.guaranteed;
        t.flags2 = c.flags2;
        t.bountyPrizePool = 200;
        t.MT = 'P';
        t.bnty_MoneyType = c.bountyMoneyType;
        EXPECT_EQ(t.applyGuarantee(c.amount), c.result) << c.name;
    }
}

TEST(TournamentLogicTest, EstimatedPrizePool)
{
    struct Case
    {
        const char* name;
        std::function<void(CTournamentInfo&)> setup;
        std::int64_t pool;
    };
    const Case cases[] = {
        {"scheduled", [](CTournamentInfo& t) { t.numEntries = 30; }, 3000},
        {"spin", [](CTournamentInfo& t) { t.prizeDistribution = 'P'; }, 0},
        {"sit and go counts maxPl",
         [](CTournamentInfo& t) {
             t.TT = 'G';
             t.maxPl = 6;
             t.numEntries = 2;
         },
         600},
        {"sit and go with late registration counts the larger of minPlrs and entries",
         [](CTournamentInfo& t) {
             t.TT = 'G';
             t.minPlrs = 4;
             t.maxPl = 9;
             t.numEntries = 7;
             t.lateRegistrationTimeLimit = 60;
             t.setAttribute("UseLateRegisteringForSitAndGo", "1");
         },
         700},
        {"re-entries at their own price",
         [](CTournamentInfo& t) {
             t.numEntries = 30;
             t.numReEntries = 10;
             t.flags = CTournamentInfo::kFlagReEntries;
             t.useSeparateBuyInForReEntry = true;
             t.reEntryBuyIn = 50;
         },
         2500},
        {"separate price without the re-entry flag",
         [](CTournamentInfo& t) {
             t.numEntries = 30;
             t.numReEntries = 10;
             t.useSeparateBuyInForReEntry = true;
             t.reEntryBuyIn = 50;
         },
         3000},
        {"more re-entries than entries count no first entries",
         [](CTournamentInfo& t) {
             t.numEntries = 3;
             t.numReEntries = 10;
             t.flags = CTournamentInfo::kFlagReEntries;
             t.useSeparateBuyInForReEntry = true;
             t.reEntryBuyIn = 50;
         },
         500},
        {"guarantee",
         [](CTournamentInfo& t) {
             t.numEntries = 3;
             t.guaranteedPrizePool = 1000;
         },
         1000},
    };
    for (const Case& c : cases) {
        CTournamentInfo t;
        t.buyIn = 100;
        c.setup(t);
        EXPECT_EQ(t.estimatedPrizePool(), c.pool) << c.name;
    }
}

TEST(TournamentLogicTest, PrizePool)
{
    struct Case
    {
        const char* name;
        std::function<void(CTournamentInfoEx&)> setup;
        std::int64_t pool;
    };
    const Case cases[] = {
        {"entries that took part", [](CTournamentInfoEx&) {}, 3000 - 400},
        {"spin pays the drawn prize",
         [](CTournamentInfoEx& t) {
             t.prizeDistribution = 'P';
             t.spinTotalPrizeAmount = 7777;
         },
         7777},
        {"club commission",
         [](CTournamentInfoEx& t) {
             t.club = 5;
             t.clubBuyinCommission = 10;
         },
         26 * 90},
        {"commission without a club", [](CTournamentInfoEx& t) { t.clubBuyinCommission = 10; },
         2600},
        {"re-entries",
         [](CTournamentInfoEx& t) {
             t.numReEntries = 6;
             t.flags = CTournamentInfo::kFlagReEntries;
             t.useSeparateBuyInForReEntry = true;
             t.reEntryBuyIn = 50;
         },
         20 * 100 + 6 * 50},
        {"shadow pool replaces the buy-ins",
         [](CTournamentInfoEx& t) {
             t.flags = CTournamentInfo::kFlagShadowPrizePool;
             t.shadowCopyPrizePool = 5000;
             t.guaranteedPrizePool = 9000;
             t.extraBuyIn = 100;
         },
         5000},
        {"empty shadow pool leaves the extra buy-in raised to the guarantee",
         [](CTournamentInfoEx& t) {
             t.flags = CTournamentInfo::kFlagShadowPrizePool;
             t.shadowCopyPrizePool = 0;
             t.guaranteedPrizePool = 9000;
             t.extraBuyIn = 100;
         },
         9000},
        {"empty shadow pool, no guarantee",
         [](CTournamentInfoEx& t) {
             t.flags = CTournamentInfo::kFlagShadowPrizePool;
             t.extraBuyIn = 100;
         },
         100},
        {"ticket distribution G takes the shadow pool",
         [](CTournamentInfoEx& t) {
             t.ticketDistribution = 'G';
             t.shadowCopyPrizePool = 4000;
         },
         4000},
        {"extra buy-in", [](CTournamentInfoEx& t) { t.extraBuyIn = 55; }, 2655},
        // A record with more removed players than entries has no entries, not four billion.
        {"more removed than entries",
         [](CTournamentInfoEx& t) {
             t.numPlayersKicked = 40;
             t.extraBuyIn = 5;
         },
         5},
        {"removed counts that overflow 32 bits",
         [](CTournamentInfoEx& t) {
             t.numPlayersKicked = 0xFFFFFFFF;
             t.numPlayersNotParticipated = 2;
         },
         0},
    };
    for (const Case& c : cases) {
        CTournamentInfoEx t;
        t.buyIn = 100;
        t.numEntries = 30;
        t.numPlayersNotParticipated = 3;
        t.numPlayersKicked = 1;
        c.setup(t);
        EXPECT_EQ(t.prizePool(0), c.pool) << c.name;
    }
}

TEST(TournamentLogicTest, DisplayedPoolAndGuarantee)
{
    CTournamentInfoEx t;
    t.buyIn = 100;
    t.numEntries = 10;
    t.guaranteedPrizePool = 500;
    EXPECT_TRUE(t.isPrizePoolAboveGuarantee());
    EXPECT_EQ(t.displayedPrizePool(false), 1000);
    EXPECT_EQ(t.displayedPrizePool(true), 0);
    t.virtualPrizePool = 3000;
    EXPECT_EQ(t.displayedPrizePool(false), 3000);
    t.virtualPrizePool = 0;
    t.extraBuyIn = 10;
    EXPECT_EQ(t.displayedPrizePool(false), 0);
    t.guaranteedPrizePool = 1010;
    EXPECT_FALSE(t.isPrizePoolAboveGuarantee());
}

TEST(TournamentLogicTest, NumberOfTickets)
{
    struct Case
    {
        const char* name;
        std::int32_t distribution;
        std::int64_t ticketPrice;
        std::uint32_t ticketsNumber;
        std::uint32_t entries;
        std::int64_t tickets;
    };
    // Pools: 100 per entry.
    const Case cases[] = {
        {"T buys from the pool", 'T', 200, 0, 21, 10},
        {"A rounds down", 'A', 300, 0, 10, 3},
        {"G", 'G', 150, 0, 3, 2},
        {"T without a price", 'T', 0, 0, 21, 0},
        {"F fixed", 'F', 0, 3, 21, 3},
        {"P percent rounds up", 'P', 0, 15, 21, 4},
        {"P 10 percent of 37", 'P', 0, 10, 37, 4},
        {"P exact", 'P', 0, 10, 40, 4},
        {"other letter", ' ', 100, 3, 21, 0},
    };
    for (const Case& c : cases) {
        CTournamentInfoEx t;
        t.buyIn = 100;
        t.numEntries = c.entries;
        t.ticketDistribution = c.distribution;
        t.ticketPrice = c.ticketPrice;
        t.ticketsNumber = c.ticketsNumber;
        if (c.distribution == 'G') {
            t.shadowCopyPrizePool = 300;
        }
        EXPECT_EQ(t.numberOfTickets(), c.tickets) << c.name;
    }
}

TEST(TournamentLogicTest, FeesAndFeeShares)
{
    struct Case
    {
        std::int64_t fee;
        std::uint32_t percent;
        std::int64_t share;
        std::int64_t net;
    };
    for (const Case& c : {Case{101, 30, 30, 71}, Case{-1, 30, 0, -1}, Case{1000, 0, 0, 1000},
                          Case{-350, 10, -35, -315}, Case{99, 100, 99, 0}}) {
        CTournamentInfo t;
        t.entryFee = c.fee;
        t.feeSharePercent = c.percent;
        EXPECT_EQ(t.entryFeeShare(false), c.share) << c.fee;
        EXPECT_EQ(t.entryFeeNetOfShare(false), c.net) << c.fee;
    }
    CTournamentInfo t;
    t.buyIn = 100;
    t.entryFee = 10;
    t.reEntryBuyIn = 80;
    t.reEntryEntryFee = 8;
    EXPECT_EQ(t.getBuyIn(true), 100);
    EXPECT_EQ(t.getEntryFee(true), 10);
    t.useSeparateBuyInForReEntry = true;
    t.useSeparateEntryFeeForReEntry = true;
    EXPECT_EQ(t.getBuyIn(true), 80);
    EXPECT_EQ(t.getBuyIn(false), 100);
    EXPECT_EQ(t.getEntryFee(true), 8);
    t.feeSharePercent = 50;
    EXPECT_EQ(t.entryFeeShare(true), 4);
}

TEST(TournamentLogicTest, RebuyAddonAndPurchaseCosts)
{
    CTournamentInfoEx t;
    t.rebuyChipsAmount = 3000;
    t.rebuyChipsCost = 1000;
    t.rebuyFee = 90;
    t.addonChipsAmount = 5000;
    t.addonChipsCost = 700;
    t.addonFee = 70;
    struct Case
    {
        std::int32_t kind;
        std::int64_t chips;
        std::int64_t cost;
        std::int64_t fee;
    };
    for (const Case& c : {Case{'R', 3000, 1000, 90}, Case{'2', 6000, 2000, 180},
                          Case{'A', 5000, 700, 70}, Case{'X', 0, 0, 0}}) {
        EXPECT_EQ(t.purchaseChips(c.kind), c.chips) << static_cast<char>(c.kind);
        EXPECT_EQ(t.purchaseCost(c.kind), c.cost) << static_cast<char>(c.kind);
        EXPECT_EQ(t.purchaseFee(c.kind), c.fee) << static_cast<char>(c.kind);
    }
    EXPECT_EQ(t.rebuyCost(1000), 333);
    EXPECT_EQ(t.addonCost(2500), 350);

    // Chip amounts default to 0: the costs are 0, not a division by zero.
    const CTournamentInfoEx empty;
    EXPECT_EQ(empty.rebuyCost(1000), 0);
    EXPECT_EQ(empty.addonCost(1000), 0);
    for (const std::int32_t kind : {'R', '2', 'A', 'X'}) {
        EXPECT_EQ(empty.purchaseCost(kind), 0) << static_cast<char>(kind);
    }
}

TEST(TournamentLogicTest, StartingChipsKnockoutsAndCancelDate)
{
    CTournamentInfoEx t;
    t.startFunds = 1500;
    t.maxPl = 9;
    t.numEntries = 4;
    t.bnty_useKnockout = true;
    t.bnty_knockoutValue = 250;
    EXPECT_EQ(t.totalStartingChips(), 6000);
    EXPECT_EQ(t.totalKnockoutBounty(), 0);
    t.TT = 'G';
    EXPECT_EQ(t.totalStartingChips(), 13500);
    EXPECT_EQ(t.totalKnockoutBounty(), 2250);
    t.bnty_useKnockout = false;
    EXPECT_EQ(t.totalKnockoutBounty(), 0);

    EXPECT_TRUE(t.hasSngCancelDate()); // the empty text is not the null date-time text
    t.sngCancelDate = "0000-00-00 00:00:00";
    EXPECT_FALSE(t.hasSngCancelDate());
    t.sngCancelDate = "2024-01-01 00:00:00";
    EXPECT_TRUE(t.hasSngCancelDate());
}

TEST(TournamentLogicTest, HugeAmountsDoNotOverflowIntoUndefinedResults)
{
    CTournamentInfoEx t;
    t.buyIn = std::numeric_limits<std::int64_t>::max();
    t.numEntries = 0xFFFFFFFF;
    t.entryFee = std::numeric_limits<std::int64_t>::min();
    t.feeSharePercent = 0xFFFFFFFF;
    t.rebuyChipsAmount = 1;
    t.rebuyChipsCost = std::numeric_limits<std::int64_t>::max();
    // Results wrap like the server's 64-bit arithmetic; the point is that they are defined.
    (void)t.estimatedPrizePool();
    (void)t.prizePool(0);
    (void)t.entryFeeShare(false);
    EXPECT_EQ(t.rebuyCost(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    t.ticketDistribution = 'T';
    t.ticketPrice = -1;
    (void)t.numberOfTickets();
}

} // namespace Poker::tournament_logic_test
