// Periods, plural endings, percentages and card names through a text source the test fills.

#include "forms/framework/format/pokertextformat_periods.h"
#include "forms/framework/format/tests/pokerformat_test_support.h"
#include "game/cards_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

namespace Poker::gui {
namespace {

using formattest::CFakeTextSource;
using formattest::TextEntries;
using orv::base::CStringUtf8;

const TextEntries kWrapperTexts = {
    {"dlg.tournament-lobby.lbl-tournament-time-period-past", "%1 ago"},
    {"dlg.tournament-lobby.lbl-tournament-time-period", "in %1"},
    {"common-string.seconds.short", "%1s"},
};

// Every period format, the optional ones included.
TextEntries fullSkinTexts()
{
    TextEntries texts = kWrapperTexts;
    const TextEntries formats = {
        {"common-format.date-time-period", "%1d %2h %3m %4s"},
        {"common-format.date-time-period-only-days", "%1 days"},
        {"common-format.date-time-period-days-no-mins", "%1d %2h"},
        {"common-format.date-time-period-days-no-secs", "%1d %2h %3m"},
        {"common-format.date-time-period-no-days", "%1:%2:%3"},
        {"common-format.date-time-period-no-days-only-hours", "%1 hours"},
        {"common-format.date-time-period-no-days-no-secs", "%1h %2m"},
        {"common-format.date-time-period-no-hours", "%1m %2s"},
        {"common-format.date-time-period-no-hours-only-mins", "%1 mins"},
        {"common-format.date-time-period-no-mins", "%1 secs"},
        {"common-format.date-time-period-now", "now"},
    };
    texts.insert(texts.end(), formats.begin(), formats.end());
    return texts;
}

// Only the formats that are always looked up.
TextEntries minimalSkinTexts()
{
    TextEntries texts = kWrapperTexts;
    const TextEntries formats = {
        {"common-format.date-time-period", "%1d %2h %3m %4s"},
        {"common-format.date-time-period-no-days", "%1:%2:%3"},
        {"common-format.date-time-period-no-hours", "%1m %2s"},
        {"common-format.date-time-period-no-mins", "%1 secs"},
    };
    texts.insert(texts.end(), formats.begin(), formats.end());
    return texts;
}

// Formats written for printf, one of them with conversions that must never reach printf.
TextEntries printfSkinTexts()
{
    TextEntries texts = kWrapperTexts;
    const TextEntries formats = {
        {"common-format.date-time-period", "%dd %02d:%02d:%02d"},
        {"common-format.date-time-period-no-days", "%02d:%02d:%02d"},
        {"common-format.date-time-period-no-hours", "%d:%02d %s"},
        {"common-format.date-time-period-no-mins", "%s%s%n %d"},
        {"common-format.date-time-period-now", "100% now %d"},
    };
    texts.insert(texts.end(), formats.begin(), formats.end());
    return texts;
}

struct SPeriodCase
{
    const char* name;
    std::int32_t seconds;
    bool withPastFuture;
    const char* full;
    const char* minimal;
    const char* printfStyle;
};

TEST(PokerTextFormatPeriodsTest, ChoosesTheShortestFormatTheSkinHas)
{
    constexpr std::int32_t kDay = 86400;
    const SPeriodCase cases[] = {
        {"one day shows as 24 hours", kDay, false, "24 hours", "24:0:0", "24:00:00"},
        {"one day and seconds", kDay + 59, false, "24:0:59", "24:0:59", "24:00:59"},
        {"one day and a minute", kDay + 60, false, "1 days", "1d 0h 1m 0s", "1d 00:01:00"},
        {"1d 1h 1m 1s", kDay + 3661, false, "1d 1h", "1d 1h 1m 1s", "1d 01:01:01"},
        {"two days and an hour", 2 * kDay + 3600, false, "2 days", "2d 1h 0m 0s", "2d 01:00:00"},
        {"whole hours", 7200, false, "2 hours", "2:0:0", "02:00:00"},
        {"hours and minutes", 3660, false, "1h 1m", "1:1:0", "01:01:00"},
        {"hours, minutes and seconds", 3661, false, "1:1:1", "1:1:1", "01:01:01"},
        {"whole minutes", 120, false, "2 mins", "2m 0s", "2:00 %s"},
        {"minutes and seconds", 61, false, "1m 1s", "1m 1s", "1:01 %s"},
        {"seconds", 45, false, "45 secs", "45 secs", "%s%s%n 45"},
        {"now", 0, false, "now", "0 secs", "100% now %d"},
        {"past", -3600, true, "1 hours ago", "1:0:0 ago", "01:00:00 ago"},
        {"future", 3600, true, "in 1 hours", "in 1:0:0", "in 01:00:00"},
        {"past without the wrapper", -61, false, "1m 1s", "1m 1s", "1:01 %s"},
        {"most negative", INT_MIN, false, "24855 days", "24855d 3h 14m 8s", "24855d 03:14:08"},
    };
    CFakeTextSource full(fullSkinTexts());
    CFakeTextSource minimal(minimalSkinTexts());
    CFakeTextSource printfStyle(printfSkinTexts());
    for (const SPeriodCase& c : cases) {
        EXPECT_EQ(formatPeriod(full, c.seconds, c.withPastFuture), c.full) << c.name;
        EXPECT_EQ(formatPeriod(minimal, c.seconds, c.withPastFuture), c.minimal) << c.name;
        EXPECT_EQ(formatPeriod(printfStyle, c.seconds, c.withPastFuture), c.printfStyle) << c.name;
    }
}

TEST(PokerTextFormatPeriodsTest, ShortSecondsUseTheirOwnZeroText)
{
    CFakeTextSource full(fullSkinTexts());
    EXPECT_EQ(formatSecondsShort(0, full), "0s");
    EXPECT_EQ(formatSecondsShort(5, full), "5 secs");
    EXPECT_EQ(formatSecondsShort(-5, full), "5 secs");
}

TEST(PokerTextFormatPeriodsTest, RoundsLongPeriodsDownForDisplay)
{
    constexpr std::int32_t kDay = 86400;
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},
        {3599, 3599},
        {3661, 3660},
        {-3661, -3660},
        {kDay + 3661, kDay + 3600},
        {7 * kDay - 1, 7 * kDay - 3600}, // 6d 23h 59m 59s: whole hours
        {8 * kDay + 3661, 8 * kDay},
        {-(8 * kDay + 3661), -8 * kDay},
        {INT_MIN, -24855 * kDay},
        {INT_MAX, 24855 * kDay},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(roundPeriodForDisplay(seconds), expected) << seconds;
    }
}

TEST(PokerTextFormatPeriodsTest, PicksThePluralEndingOfTheLanguage)
{
    struct SCase
    {
        const char* language;
        std::int64_t number;
        const char* expected;
    };
    const SCase cases[] = {
        {"ru", 1, "days-ending1"},
        {"ru", 21, "days-ending1"},
        {"ru", 101, "days-ending1"},
        {"ru", 2, "days-ending2"},
        {"ru", 3, "days-ending2"},
        {"ru", 4, "days-ending2"},
        {"ru", 22, "days-ending2"},
        {"ru", 5, "days-ending0"},
        {"ru", 11, "days-ending0"},
        {"ru", 12, "days-ending0"},
        {"ru", 14, "days-ending0"},
        {"ru", 111, "days-ending0"},
        {"ru", 0, "days-ending0"},
        {"ru", -21, "days-ending1"},
        {"ru", 112, "days-ending0"},
        {"ru", 1002, "days-ending2"},
        {"ru", INT64_MIN, "days-ending0"},
        {"en", 1, "days-ending1"},
        {"en", 0, "days-ending0"},
        {"en", 2, "days-ending0"},
        {"en", 21, "days-ending0"},
        {"en", -1, "days-ending1"},
        {"", 1, "days-ending1"},
        {"", 5, "days-ending0"},
        {"de", 1, "days"},
        {"de", 5, "days"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(pluralEnding(CStringUtf8("days"), CStringUtf8(c.language), c.number), c.expected)
            << c.language << " " << c.number;
    }
}

TEST(PokerTextFormatPeriodsTest, WritesPercentPairs)
{
    EXPECT_EQ(formatPercentPair(12.5, 0), "12.5%");
    EXPECT_EQ(formatPercentPair(12.5, 3), "12.5% + 3%");
    EXPECT_EQ(formatPercentPair(0.1, -1), "0.1%");
    EXPECT_EQ(formatPercentPair(100, 0.25), "100% + 0.25%");
}

const TextEntries kCardTexts = {
    {"card.value.2", "2"},       {"card.value.10", "T"},    {"card.value.J", "J"},
    {"card.value.A", "A"},       {"card.value.Joker", "*"}, {"card.suit.clubs", "c"},
    {"card.suit.diamonds", "d"}, {"card.suit.hearts", "h"}, {"card.suit.spades", "s"},
};

TEST(PokerTextFormatPeriodsTest, NamesCardsAndCardLists)
{
    CFakeTextSource source(kCardTexts);
    struct SCase
    {
        const char* name;
        std::vector<int> codes;
        const char* expected;
    };
    const SCase cases[] = {
        {"deuce of clubs", {0}, "2c"},
        {"ten", {8 * 4 + 2}, "Th"},
        {"ace of spades", {51}, "As"},
        {"joker with the diamonds suit", {53}, "*d"},
        {"hidden", {-1, -1}, "####"},
        {"mixed, no separator", {36, -1, 0}, "Jc##2c"},
        // Codes that name no card write nothing rather than reading past the name tables.
        {"not a card", {-5, 56}, "c"},
        {"empty", {}, ""},
    };
    for (const SCase& c : cases) {
        // Appends behind what the text already holds.
        CStringUtf8 out("> ");
        formatCardList(out, c.codes, source);
        EXPECT_EQ(out.view(), std::string("> ") + c.expected) << c.name;
    }
    EXPECT_EQ(cardValueName(14, source), "");
    EXPECT_EQ(cardValueName(-1, source), "");
    EXPECT_EQ(cardSuitName(4, source), "");
    EXPECT_EQ(cardValueName(3, source), "card.value.5"); // a missing key shows itself
}

TEST(PokerTextFormatPeriodsTest, NamesCardSetsByGroup)
{
    CFakeTextSource source(kCardTexts);
    struct SCase
    {
        const char* name;
        std::vector<int> cards;
        CCardsSet::GroupList groups;
        const char* expected;
    };
    const SCase cases[] = {
        {"no groups", {0, 51}, {}, "2cAs"},
        {"two groups", {0, 51, 48, -1}, {1, 3}, "2c | AsAc##"},
        {"cards behind the last group are not shown", {0, 51, 48}, {2}, "2cAs"},
        {"empty group", {0, 51}, {0, 2}, " | 2cAs"},
    };
    for (const SCase& c : cases) {
        CCardsSet set(c.cards);
        set.setGroups(c.groups);
        EXPECT_EQ(formatCardsSet(set, source), c.expected) << c.name;
    }
}

TEST(PokerTextFormatPeriodsTest, NamesHandCombinations)
{
    // No texts: each name shows its key, which is what this table checks.
    CFakeTextSource source;
    struct SCase
    {
        int code;
        char rule;
        const char* expected;
    };
    const SCase cases[] = {
        {0, 'H', "card.comb.none"},
        {1, 'H', "card.comb.pair"},
        {2, 'H', "card.comb.two-pairs"},
        {3, 'H', "card.comb.three-of-kind"},
        {4, 'H', "card.comb.straight"},
        {5, 'H', "card.comb.flush"},
        {6, 'H', "card.comb.full-house"},
        {7, 'H', "card.comb.four-of-kind"},
        {8, 'H', "card.comb.straight-flush"},
        {9, 'H', "card.comb.royal-flush"},
        {-1, 'H', "card.comb.eight-high"},
        {-4, 'H', "card.comb.five-high"},
        {-79, 'H', "card.comb.razz.wheel"},
        {-86, 'H', "card.comb.badugi.one-card"},
        {-89, 'H', "card.comb.badugi.badugi"},
        {-93, 'H', "card.comb.27td.nine-perfect"},
        {-94, 'H', "card.comb.27td.rough-eighty-seven"},
        {-95, 'H', "card.comb.27td.noname17"},
        {-100, 'H', "card.comb.27td.average-eight"},
        {-102, 'H', "card.comb.27td.seven-smooth"},
        {-103, 'H', "card.comb.27td.rough-eighty-six"},
        {-107, 'H', "card.comb.27td.eight-perfect"},
        {-110, 'H', "card.comb.27td.noname2"},
        {-111, 'H', "card.comb.27td.seven-perfect"},
        {10, 'H', "card.comb.unknown"},
        {-5, 'H', "card.comb.unknown"},
        {-112, 'H', "card.comb.unknown"},
        // Rule 'R' leaves the paired combinations unnamed, and only those.
        {1, 'R', ""},
        {2, 'R', ""},
        {3, 'R', ""},
        {6, 'R', ""},
        {7, 'R', ""},
        {0, 'R', "card.comb.none"},
        {4, 'R', "card.comb.straight"},
        {9, 'R', "card.comb.royal-flush"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(cardCombinationName(c.code, c.rule, source), c.expected)
            << c.code << " " << c.rule;
    }
}

} // namespace
} // namespace Poker::gui
