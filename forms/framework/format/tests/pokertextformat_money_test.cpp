// The money formatter over the test's own currencies, rates and preferred money type.

#include "config/converters/application_texts.h"
#include "config/display_amounts.h"
#include "forms/framework/format/pokertextformat_money.h"
#include "forms/framework/format/tests/pokerformat_test_support.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"

#include <gtest/gtest.h>

namespace Poker::gui {
namespace {

using formattest::CFakeCurrencies;
using formattest::CFakeFormatSource;
using orv::base::CStringUtf8;

CCurrencyInfo makeCurrency(int moneyType, int precision, int shown, char groupType,
                           const char* format, std::uint32_t extraFlags = 0)
{
    CCurrencyInfo currency;
    currency.setMoneyType(moneyType);
    currency.setPrecision(precision);
    currency.setShownPrecision(shown);
    currency.setDecimalSeparator(".");
    currency.setDigitGroupSeparator(",");
    currency.setDigitGroupType(groupType);
    currency.setFormat(format);
    currency.setFlags(currency.flags() | extraFlags);
    return currency;
}

CStringUtf8 gMoneyTestLanguage;

CStringUtf8 moneyTestLanguage()
{
    return gMoneyTestLanguage;
}

// 'D' dollars (cents, grouped by threes), 'S' the same shown with one decimal, 'C' and 'B'
// whole units grouped the other two ways, 'E' euros in the language's separators, 'T'
// tournament chips that ask for the language's separators too. One D is worth two E.
class PokerTextFormatMoneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        currencies.add(makeCurrency('D', 2, 2, 'A', "$%1"));
        currencies.add(makeCurrency('S', 2, 1, 'A', "$%1"));
        currencies.add(makeCurrency('C', 0, 0, 'C', "%1"));
        currencies.add(makeCurrency('B', 0, 0, 'B', "%1"));
        currencies.add(makeCurrency('E', 2, 2, 'A', "%1 EUR", CCurrencyInfo::kUseSystemLocale));
        currencies.add(makeCurrency('T', 0, 0, 'A', "%1", CCurrencyInfo::kUseSystemLocale));
        currencies.addRate('D', 'E', 200000);
        currencies.addRate('T', 'D', 100000);
        gMoneyTestLanguage = "";
        setLanguageCodeSource(&moneyTestLanguage);
    }
    void TearDown() override { setLanguageCodeSource(nullptr); }

    CFakeCurrencies currencies;
    CFakeFormatSource preference;
};

struct SFundsCase
{
    const char* name;
    std::int64_t amount;
    int moneyType;
    bool withCurrencyFormat;
    bool withZeroInteger;
    bool withTrailingZeros;
    const char* expected;
};

TEST_F(PokerTextFormatMoneyTest, FormatsInTheAmountsOwnCurrency)
{
    const SFundsCase cases[] = {
        {"grouped with fraction", 123456, 'D', true, true, false, "$1,234.56"},
        {"shown precision cuts, never rounds", 123456, 'S', true, true, false, "$1,234.5"},
        {"shown precision cuts 0.99", 99, 'S', true, true, false, "$0.9"},
        {"whole amount", 100000, 'D', true, true, false, "$1,000"},
        {"whole amount with trailing zeros", 100000, 'D', true, true, true, "$1,000.00"},
        {"cents with zero integer", 50, 'D', true, true, false, "$0.50"},
        {"cents without zero integer", 50, 'D', true, false, false, "$.50"},
        {"negative stays inside the format", -50, 'D', true, true, false, "$-0.50"},
        {"negative grouped", -123456, 'D', true, true, false, "$-1,234.56"},
        {"bare number", 123456, 'D', false, true, false, "1,234.56"},
        {"zero", 0, 'D', true, true, false, "$0"},
        {"zero with trailing zeros", 0, 'D', true, true, true, "$0.00"},
        {"group type C", 1234567, 'C', true, true, false, "12,34,567"},
        {"group type B", 1234567, 'B', true, true, false, "1234,567"},
        {"short amounts are not grouped", 999, 'C', true, true, false, "999"},
        {"no currency record: bare minor units", 123456, 'Q', true, true, false, "123456"},
        {"largest amount", INT64_MAX, 'D', false, true, false, "92,233,720,368,547,758.07"},
        {"smallest amount", INT64_MIN, 'D', false, true, false, "-92,233,720,368,547,758.08"},
    };
    for (const SFundsCase& c : cases) {
        EXPECT_EQ(formatFunds(c.amount, c.moneyType, c.withCurrencyFormat, c.withZeroInteger,
                              c.withTrailingZeros),
                  c.expected)
            << c.name;
    }
    EXPECT_EQ(formatFunds(123456, 'D'), "$1,234.56");
}

TEST_F(PokerTextFormatMoneyTest, ConvertsIntoThePreferredMoneyType)
{
    struct SCase
    {
        const char* name;
        int preferred;
        std::int64_t amount;
        int moneyType;
        const char* expected;
    };
    const SCase cases[] = {
        {"converted at the rate", 'E', 12345, 'D', "246.90 EUR"},
        {"no preference", kNoMoneyType, 12345, 'D', "$123.45"},
        {"same type", 'D', 12345, 'D', "$123.45"},
        {"no rate: own type, silently", 'D', 12345, 'E', "123.45 EUR"},
        // A rate from chips exists, yet chips are never converted.
        {"tournament chips never converted", 'D', 1500, 'T', "1,500"},
    };
    for (const SCase& c : cases) {
        preference.moneyType = c.preferred;
        EXPECT_EQ(formatFunds(c.amount, c.moneyType), c.expected) << c.name;
    }
}

TEST_F(PokerTextFormatMoneyTest, UsesTheLanguagesSeparatorsWhereTheCurrencyAsks)
{
    struct SCase
    {
        const char* language;
        std::int64_t amount;
        int moneyType;
        const char* expected;
    };
    const SCase cases[] = {
        {"", 123456, 'E', "1,234.56 EUR"},
        {"de", 123456, 'E', "1.234,56 EUR"},
        // Chips keep their own record's separators whatever the currency asks.
        {"de", 1234567, 'T', "1,234,567"},
        // A currency without the flag keeps its own.
        {"de", 123456, 'D', "$1,234.56"},
    };
    for (const SCase& c : cases) {
        gMoneyTestLanguage = c.language;
        EXPECT_EQ(formatFunds(c.amount, c.moneyType), c.expected)
            << c.language << " " << static_cast<char>(c.moneyType);
    }
}

struct SPrizeCase
{
    const char* name;
    bool summarized;
    int prize2MoneyType;
    std::uint32_t flags;
    const char* ticketName;
    const char* secondTicketName;
    int place;
    std::int64_t mainPrize;
    std::int64_t secondPrize;
    bool wonTicket;
    bool wonTokenPrize;
    bool secondPrizeWonGrantTicket;
    const char* expected;
};

class PokerTextFormatPrizeTest : public PokerTextFormatMoneyTest
{
protected:
    void SetUp() override
    {
        PokerTextFormatMoneyTest::SetUp();
        withApplicationTexts([](CStringBundle& bundle) {
            bundle.loadFromKeyTexts({{"pokerformatter.ticket", "App ticket%1"}});
        });
    }
    void TearDown() override
    {
        withApplicationTexts([](CStringBundle& bundle) { bundle.loadFromKeyTexts({}); });
        PokerTextFormatMoneyTest::TearDown();
    }

    formattest::CFakeTextSource texts{{
        {"pokerformatter.ticket", "Ticket %1"},
        {"pokerformatter.token", "Token %1"},
        {"pokerformatter.special-prize", "Trophy"},
        {"pokerformatter.spin-and-go-prize-pool-undefined", "Undrawn"},
        {"common-string.none-value", "None"},
    }};
};

TEST_F(PokerTextFormatPrizeTest, WritesThePlayersPrize)
{
    constexpr std::uint32_t kSpecial = CTournamentInfo::kFlagHasSpecialPrize;
    const SPrizeCase cases[] = {
        {"main prize", false, 'D', 0, "", "", 2, 123456, 0, false, false, false, "$1,234.56"},
        {"main and second", false, 'E', 0, "", "", 2, 100, 500, false, false, false, "$1 + 5 EUR"},
        {"second alone", false, 'E', 0, "", "", 2, 0, 500, false, false, false, "5 EUR"},
        {"summarized in the same type", true, 'D', 0, "", "", 2, 100, 50, false, false, false,
         "$1.50"},
        {"summarized keeps other types apart", true, 'E', 0, "", "", 2, 100, 500, false, false,
         false, "$1 + 5 EUR"},
        {"named ticket", false, 'D', 0, "Sunday Sat", "", 2, 0, 0, true, false, false,
         "Sunday Sat"},
        {"unnamed ticket at its price", false, 'D', 0, "", "", 2, 0, 0, true, false, false,
         "Ticket $10"},
        {"ticket and money", false, 'D', 0, "", "", 2, 250, 0, true, false, false,
         "Ticket $10 + $2.50"},
        {"token prize", false, 'D', 0, "", "", 2, 0, 0, false, true, false, "Token $2"},
        {"winner's special prize", false, 'D', kSpecial, "", "", 0, 100, 0, false, false, false,
         "$1 + Trophy"},
        {"special prize only for the winner", false, 'D', kSpecial, "", "", 1, 100, 0, false, false,
         false, "$1"},
        {"second prize ticket by name", false, 'D', 0, "", "Gold", 2, 100, 0, false, false, true,
         "$1 + Gold"},
        // The second prize's ticket brings its own " + ", even behind nothing.
        {"second prize ticket alone", false, 'D', 0, "", "Gold", 2, 0, 0, false, false, true,
         " + Gold"},
        {"unnamed second prize ticket", false, 'D', 0, "", "", 2, 0, 0, false, false, true,
         " + App ticket"},
        {"nothing won", false, 'D', 0, "", "", 5, 0, 0, false, false, false, ""},
    };
    for (const SPrizeCase& c : cases) {
        preference.summarizedPrizePool = c.summarized;
        CTournamentInfo tournament;
        tournament.MT = 'D';
        tournament.prize2MoneyType = c.prize2MoneyType;
        tournament.flags = c.flags;
        tournament.grantTicketTName = c.ticketName;
        tournament.p2grantTicketTName = c.secondTicketName;
        tournament.ticketPrice = 1000;
        tournament.tokenPrizeMoneyType = 'D';
        tournament.tokenPrizeAmount = 200;
        CPlayerInTournamentInfo result;
        result.place = c.place;
        result.mainPrizeAmount = c.mainPrize;
        result.secondPrizeAmount = c.secondPrize;
        result.wonTicket = c.wonTicket;
        result.wonTokenPrize = c.wonTokenPrize;
        result.secondPrizeWonGrantTicket = c.secondPrizeWonGrantTicket;
        EXPECT_EQ(formatTournamentPrize(texts, tournament, result), c.expected) << c.name;
    }
}

TEST_F(PokerTextFormatMoneyTest, WritesThePlacesMainPrize)
{
    struct SCase
    {
        const char* name;
        int prizeDistribution;
        int secondPrizeDistribution;
        std::int64_t mainPrize;
        double percent;
        bool secondPrizeHasGrantTicket;
        const char* expected;
    };
    const SCase cases[] = {
        {"with its share", 'T', 'S', 5000, 0.125, false, "$50 (12.50%)"},
        {"share cut, not rounded", 'T', 'S', 5000, 0.33339, false, "$50 (33.33%)"},
        {"no share known", 'T', 'S', 5000, 0.0, false, "$50"},
        {"nothing yet", 'T', 'S', 0, 0.0, false, "$0 (0.00%)"},
        {"amounts, not shares", 'S', 'S', 5000, 0.125, false, "$50"},
        {"ticket paid out of the prize", 'S', 'R', 5000, 0.0, true, "$40"},
        {"prize below the ticket", 'S', 'R', 500, 0.0, true, "$5"},
        {"entry without the ticket", 'S', 'R', 5000, 0.0, false, "$50"},
        {"tickets of another kind", 'S', 'G', 5000, 0.0, true, "$50"},
    };
    for (const SCase& c : cases) {
        CTournamentInfoEx tournament;
        tournament.MT = 'D';
        tournament.prizeDistribution = c.prizeDistribution;
        tournament.prize2Distribution = c.secondPrizeDistribution;
        tournament.prize2GrantTicketPrice = 1000;
        CTournamentPrizeDistribution entry;
        entry.mainPrizeAmount = c.mainPrize;
        entry.mainPrizePercent = c.percent;
        entry.secondPrizeHasGrantTicket = c.secondPrizeHasGrantTicket;
        EXPECT_EQ(formatPlacePrizeAmount(tournament, entry), c.expected) << c.name;
    }
}

struct SPoolCase
{
    const char* name;
    bool summarized;
    std::int64_t drawnPool; // the spin pool stands for any pool here
    int secondDistribution;
    int prize2MoneyType;
    std::int64_t prize2;
    const char* secondTicketName;
    bool knockout;
    int bountyMoneyType;
    std::int64_t bounty;
    std::vector<std::pair<std::int64_t, bool>> entries; // main prize, pays the second's ticket
    const char* expected;
    const char* expectedWithoutBounty;
};

TEST_F(PokerTextFormatPrizeTest, WritesThePrizePool)
{
    const SPoolCase cases[] = {
        {"pool not drawn yet", false, 0, 'S', 'D', 0, "", false, 'D', 0, {}, "Undrawn", "Undrawn"},
        {"pool", false, 123456, 'S', 'D', 0, "", false, 'D', 0, {}, "$1,234.56", "$1,234.56"},
        {"pool and second prize",
         false,
         10000,
         'S',
         'E',
         500,
         "",
         false,
         'D',
         0,
         {},
         "$100 + 5 EUR",
         "$100 + 5 EUR"},
        {"summarized second prize in the same type",
         true,
         10000,
         'S',
         'D',
         500,
         "",
         false,
         'D',
         0,
         {},
         "$105",
         "$105"},
        {"summarized keeps other types apart",
         true,
         10000,
         'S',
         'E',
         500,
         "",
         false,
         'D',
         0,
         {},
         "$100 + 5 EUR",
         "$100 + 5 EUR"},
        {"knockout bounty",
         false,
         10000,
         'S',
         'D',
         0,
         "",
         true,
         'E',
         700,
         {},
         "$100 + 7 EUR",
         "$100"},
        {"summarized bounty in the same type",
         true,
         10000,
         'S',
         'D',
         0,
         "",
         true,
         'D',
         700,
         {},
         "$107",
         "$100"},
        {"bounty without knockout is left out",
         false,
         10000,
         'S',
         'D',
         0,
         "",
         false,
         'D',
         700,
         {},
         "$100",
         "$100"},
        {"second prize tickets",
         false,
         10000,
         'G',
         'D',
         0,
         "Gold",
         false,
         'D',
         0,
         {},
         "$100 + Gold",
         "$100 + Gold"},
        {"unnamed second prize tickets",
         false,
         10000,
         'G',
         'D',
         0,
         "",
         false,
         'D',
         0,
         {},
         "$100 + App ticket",
         "$100 + App ticket"},
        // Two entries pay the ticket out of their prizes: the pool shrinks by two tickets.
        {"tickets paid out of the prizes",
         false,
         10000,
         'R',
         'D',
         0,
         "Gold",
         false,
         'D',
         0,
         {{5000, true}, {3000, true}, {500, true}, {2000, false}},
         "$80 +  2 x Gold",
         "$80 +  2 x Gold"},
        {"one ticket out of a prize is not listed",
         false,
         10000,
         'R',
         'D',
         0,
         "Gold",
         false,
         'D',
         0,
         {{5000, true}},
         "$90",
         "$90"},
        {"tickets beyond the pool",
         false,
         1500,
         'R',
         'D',
         0,
         "Gold",
         false,
         'D',
         0,
         {{5000, true}, {3000, true}},
         " 2 x Gold",
         " 2 x Gold"},
    };
    for (const SPoolCase& c : cases) {
        preference.summarizedPrizePool = c.summarized;
        CTournamentInfoEx tournament;
        tournament.MT = 'D';
        tournament.prizeDistribution = 'P';
        tournament.spinTotalPrizeAmount = c.drawnPool;
        tournament.prize2Distribution = c.secondDistribution;
        tournament.prize2GrantTicketPrice = 1000;
        tournament.prize2MoneyType = c.prize2MoneyType;
        tournament.prize2 = c.prize2;
        tournament.p2grantTicketTName = c.secondTicketName;
        tournament.bnty_useKnockout = c.knockout;
        tournament.bnty_MoneyType = c.bountyMoneyType;
        tournament.bountyPrizePool = c.bounty;
        std::vector<CTournamentPrizeDistribution> prizes;
        for (const auto& [mainPrize, ticket] : c.entries) {
            CTournamentPrizeDistribution entry;
            entry.mainPrizeAmount = mainPrize;
            entry.secondPrizeHasGrantTicket = ticket;
            prizes.push_back(entry);
        }
        EXPECT_EQ(formatPrizePool(texts, tournament, prizes), c.expected) << c.name;
        EXPECT_EQ(formatPrizePoolWithoutBounty(texts, tournament, prizes), c.expectedWithoutBounty)
            << c.name;
    }
}

TEST_F(PokerTextFormatPrizeTest, ShowsAnEmptyPoolAsZero)
{
    CTournamentInfoEx tournament;
    tournament.MT = 'D';
    tournament.prizeDistribution = 'S';
    EXPECT_EQ(formatPrizePool(texts, tournament, {}), "0");
    EXPECT_EQ(formatPrizePoolWithoutBounty(texts, tournament, {}), "");
}

TEST_F(PokerTextFormatPrizeTest, WritesTheOverlayOverWhatTheEntriesPaid)
{
    struct SCase
    {
        const char* name;
        std::int64_t pool;
        std::uint32_t entries;
        std::int64_t buyIn;
        std::int64_t fee;
        std::int64_t extraBuyIn;
        const char* expectedOverlay;
    };
    const SCase cases[] = {
        {"pool above the entries", 50000, 10, 1000, 100, 0, "$390"},
        {"pool equal to the entries", 11000, 10, 1000, 100, 0, "$0"},
        {"extra buy-in counts", 50000, 10, 1000, 100, 39000, "$0"},
        {"pool below the entries: overlay untouched", 10000, 10, 1000, 100, 0, "before"},
        {"overflowing record: overlay untouched", 50000, 4000000000u, INT64_MAX / 2, 0, 0,
         "before"},
    };
    for (const SCase& c : cases) {
        CTournamentInfoEx tournament;
        tournament.MT = 'D';
        tournament.prizeDistribution = 'P';
        tournament.spinTotalPrizeAmount = c.pool;
        tournament.numEntries = c.entries;
        tournament.buyIn = c.buyIn;
        tournament.entryFee = c.fee;
        tournament.extraBuyIn = c.extraBuyIn;
        CStringUtf8 overlay("before");
        formatPrizePoolWithOverlay(texts, tournament, overlay, {});
        EXPECT_EQ(overlay, c.expectedOverlay) << c.name;
    }
}

TEST_F(PokerTextFormatPrizeTest, CountsThePaidPlaces)
{
    struct SEntry
    {
        std::uint32_t from;
        std::uint32_t to;
        std::int64_t main;
        double percent;
        bool ticket;
        bool token;
    };
    struct SCase
    {
        const char* name;
        std::vector<SEntry> entries;
        const char* expected;
    };
    const SCase cases[] = {
        {"empty list", {}, "None"},
        {"nothing paid", {{0, 9, 0, 0.0, false, false}}, "None"},
        {"money", {{0, 0, 500, 0.0, false, false}, {1, 4, 100, 0.0, false, false}}, "5"},
        {"shares, tickets and tokens pay",
         {{0, 0, 0, 0.5, false, false}, {1, 2, 0, 0.0, true, false}, {3, 3, 0, 0.0, false, true}},
         "4"},
        {"overlapping ranges count each place once",
         {{0, 4, 100, 0.0, false, false}, {2, 6, 0, 0.0, true, false}, {5, 5, 0, 0.0, false, true}},
         "7"},
        {"a range inside another",
         {{0, 9, 100, 0.0, false, false}, {3, 4, 50, 0.0, false, false}},
         "10"},
        {"reversed range pays no place", {{5, 2, 100, 0.0, false, false}}, "None"},
        {"the widest range", {{0, 0xFFFFFFFFu, 1, 0.0, false, false}}, "4294967296"},
    };
    for (const SCase& c : cases) {
        std::vector<CTournamentPrizeDistribution> prizes;
        for (const SEntry& e : c.entries) {
            CTournamentPrizeDistribution entry;
            entry.placeFrom = e.from;
            entry.placeTo = e.to;
            entry.mainPrizeAmount = e.main;
            entry.mainPrizePercent = e.percent;
            entry.satteliteTicket = e.ticket;
            entry.tokenPrize = e.token;
            prizes.push_back(entry);
        }
        EXPECT_EQ(paidPlacesText(prizes, texts), c.expected) << c.name;
    }
}

} // namespace
} // namespace Poker::gui
