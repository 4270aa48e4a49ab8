#include "forms/framework/format/pokertextformat_periods.h"

#include "forms/framework/format/pokertextplaceholders.h"
#include "game/cards_set.h"
#include "skins/guiskintexts.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr std::int64_t kMinutesPerDay = 1440;

constexpr const char* kPeriodFull = "common-format.date-time-period";
constexpr const char* kPeriodOnlyDays = "common-format.date-time-period-only-days";
constexpr const char* kPeriodDaysNoMins = "common-format.date-time-period-days-no-mins";
constexpr const char* kPeriodDaysNoSecs = "common-format.date-time-period-days-no-secs";
constexpr const char* kPeriodNoDays = "common-format.date-time-period-no-days";
constexpr const char* kPeriodOnlyHours = "common-format.date-time-period-no-days-only-hours";
constexpr const char* kPeriodNoDaysNoSecs = "common-format.date-time-period-no-days-no-secs";
constexpr const char* kPeriodNoHours = "common-format.date-time-period-no-hours";
constexpr const char* kPeriodOnlyMins = "common-format.date-time-period-no-hours-only-mins";
constexpr const char* kPeriodNoMins = "common-format.date-time-period-no-mins";
constexpr const char* kPeriodNow = "common-format.date-time-period-now";
constexpr const char* kPeriodPast = "dlg.tournament-lobby.lbl-tournament-time-period-past";
constexpr const char* kPeriodFuture = "dlg.tournament-lobby.lbl-tournament-time-period";
constexpr const char* kSecondsShort = "common-string.seconds.short";

// The chosen format key and the numbers that go into it, in order.
struct SPeriodChoice
{
    const char* key;
    std::vector<std::int32_t> numbers;
};

SPeriodChoice choosePeriodFormat(CSkinLSBase& source, std::int32_t d, std::int32_t h,
                                 std::int32_t m, std::int32_t s)
{
    if (d > 0) {
        if ((d > 1 || h == 0) && source.HasText(kPeriodOnlyDays)) {
            return {kPeriodOnlyDays, {d}};
        }
        if (source.HasText(kPeriodDaysNoMins)) {
            return {kPeriodDaysNoMins, {d, h}};
        }
        if (source.HasText(kPeriodDaysNoSecs)) {
            return {kPeriodDaysNoSecs, {d, h, m}};
        }
        return {kPeriodFull, {d, h, m, s}};
    }
    if (h > 0) {
        if (m == 0 && s == 0 && source.HasText(kPeriodOnlyHours)) {
            return {kPeriodOnlyHours, {h}};
        }
        if (s == 0 && source.HasText(kPeriodNoDaysNoSecs)) {
            return {kPeriodNoDaysNoSecs, {h, m}};
        }
        return {kPeriodNoDays, {h, m, s}};
    }
    if (m > 0) {
        if (s == 0 && source.HasText(kPeriodOnlyMins)) {
            return {kPeriodOnlyMins, {m}};
        }
        return {kPeriodNoHours, {m, s}};
    }
    if (s == 0 && source.HasText(kPeriodNow)) {
        return {kPeriodNow, {}};
    }
    return {kPeriodNoMins, {s}};
}

// A format that holds "%1", or no "%" at all, is numbered; one with "%" but no "%1" was written
// for printf and is filled by our own integer formatter.
bool isNumberedFormat(const CStringUtf8& format)
{
    const std::string_view text = format.view();
    return text.find("%1") != std::string_view::npos || text.find('%') == std::string_view::npos;
}

// Card value key endings by rank.
constexpr std::array<const char*, 14> kCardValueKeys = {
    "card.value.2", "card.value.3", "card.value.4", "card.value.5",    "card.value.6",
    "card.value.7", "card.value.8", "card.value.9", "card.value.10",   "card.value.J",
    "card.value.Q", "card.value.K", "card.value.A", "card.value.Joker"};

constexpr std::array<const char*, 4> kCardSuitKeys = {"card.suit.clubs", "card.suit.diamonds",
                                                      "card.suit.hearts", "card.suit.spades"};

struct SCombinationKey
{
    int code;
    const char* key;
};

// The skin key of each hand combination code.
constexpr SCombinationKey kCombinationKeys[] = {
    {0, "card.comb.none"},
    {1, "card.comb.pair"},
    {2, "card.comb.two-pairs"},
    {3, "card.comb.three-of-kind"},
    {4, "card.comb.straight"},
    {5, "card.comb.flush"},
    {6, "card.comb.full-house"},
    {7, "card.comb.four-of-kind"},
    {8, "card.comb.straight-flush"},
    {9, "card.comb.royal-flush"},
    {-1, "card.comb.eight-high"},
    {-2, "card.comb.seven-high"},
    {-3, "card.comb.six-high"},
    {-4, "card.comb.five-high"},
    {-79, "card.comb.razz.wheel"},
    {-86, "card.comb.badugi.one-card"},
    {-87, "card.comb.badugi.two-card"},
    {-88, "card.comb.badugi.three-card"},
    {-89, "card.comb.badugi.badugi"},
    {-93, "card.comb.27td.nine-perfect"},
    {-94, "card.comb.27td.rough-eighty-seven"},
    {-95, "card.comb.27td.noname17"},
    {-96, "card.comb.27td.noname16"},
    {-97, "card.comb.27td.noname15"},
    {-98, "card.comb.27td.noname14"},
    {-99, "card.comb.27td.noname13"},
    {-100, "card.comb.27td.average-eight"},
    {-101, "card.comb.27td.noname11"},
    {-102, "card.comb.27td.seven-smooth"},
    {-103, "card.comb.27td.rough-eighty-six"},
    {-104, "card.comb.27td.noname8"},
    {-105, "card.comb.27td.noname7"},
    {-106, "card.comb.27td.noname6"},
    {-107, "card.comb.27td.eight-perfect"},
    {-108, "card.comb.27td.noname4"},
    {-109, "card.comb.27td.noname3"},
    {-110, "card.comb.27td.noname2"},
    {-111, "card.comb.27td.seven-perfect"},
};
constexpr const char* kUnknownCombinationKey = "card.comb.unknown";

// Combinations that the evaluation rule 'R' leaves unnamed: pair, two pairs, three of a kind,
// full house and four of a kind.
bool isUnnamedUnderRuleR(int code)
{
    return code == 1 || code == 2 || code == 3 || code == 6 || code == 7;
}

} // namespace

CStringUtf8 formatPeriod(CSkinLSBase& source, std::int32_t seconds, bool withPastFuture)
{
    const std::int64_t total = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
    auto d = static_cast<std::int32_t>(total / kSecondsPerDay);
    auto h = static_cast<std::int32_t>(total / kSecondsPerHour % 24);
    const auto m = static_cast<std::int32_t>(total / kSecondsPerMinute % 60);
    const auto s = static_cast<std::int32_t>(total % kSecondsPerMinute);
    if (total / kSecondsPerMinute == kMinutesPerDay) {
        d = 0;
        h = 24;
    }
    const SPeriodChoice choice = choosePeriodFormat(source, d, h, m, s);
    const CStringUtf8 format = source.GetText(choice.key);
    CStringUtf8 period;
    if (isNumberedFormat(format)) {
        period = fillNumberedFormat(format, choice.numbers);
    } else if (choice.numbers.empty()) {
        period = format;
    } else {
        period = formatIntegersPrintfStyle(format, choice.numbers);
    }
    if (!withPastFuture) {
        return period;
    }
    return source.GetFormat(seconds < 0 ? kPeriodPast : kPeriodFuture).arg(period);
}

CStringUtf8 formatSecondsShort(std::int32_t seconds, CSkinLSBase& source)
{
    if (seconds != 0) {
        return formatPeriod(source, seconds, false);
    }
    return source.GetFormat(kSecondsShort).arg(CStringUtf8("0"));
}

std::int32_t roundPeriodForDisplay(std::int32_t seconds)
{
    std::int64_t b = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
    if (b >= kSecondsPerWeek) {
        b -= b % kSecondsPerDay;
    } else if (b >= kSecondsPerDay) {
        b -= b % kSecondsPerHour;
    } else if (b >= kSecondsPerHour) {
        b -= b % kSecondsPerMinute;
    }
    return static_cast<std::int32_t>(seconds < 0 ? -b : b);
}

CStringUtf8 pluralEnding(const CStringUtf8& key, const CStringUtf8& language, std::int64_t number)
{
    const std::uint64_t n =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    char digit = '0';
    if (language.isEmpty() || language == CStringUtf8("en")) {
        digit = n == 1 ? '1' : '0';
    } else if (language == CStringUtf8("ru")) {
        const std::uint64_t lastTwo = n % 100;
        const std::uint64_t last = n % 10;
        if (lastTwo >= 11 && lastTwo <= 19) {
            digit = '0';
        } else if (last >= 2 && last <= 4) {
            digit = '2';
        } else if (last == 1) {
            digit = '1';
        } else {
            digit = '0';
        }
    } else {
        return key;
    }
    CStringUtf8 result = key;
    result += "-ending";
    const char digitText[2] = {digit, '\0'};
    result += digitText;
    return result;
}

CStringUtf8 formatPercentPair(double first, double second)
{
    CStringUtf8 text = CStringUtf8::fromDouble(first);
    text += "%";
    if (second > 0) {
        text += " + ";
        text += CStringUtf8::fromDouble(second);
        text += "%";
    }
    return text;
}

CStringUtf8 cardValueName(int rank, CSkinLSBase& source)
{
    if (rank < 0 || static_cast<std::size_t>(rank) >= kCardValueKeys.size()) {
        return CStringUtf8();
    }
    return source.GetText(kCardValueKeys[static_cast<std::size_t>(rank)]);
}

CStringUtf8 cardSuitName(int suit, CSkinLSBase& source)
{
    if (suit < 0 || static_cast<std::size_t>(suit) >= kCardSuitKeys.size()) {
        return CStringUtf8();
    }
    return source.GetText(kCardSuitKeys[static_cast<std::size_t>(suit)]);
}

void formatCardList(CStringUtf8& out, const std::vector<int>& codes, CSkinLSBase& source)
{
    for (const int code : codes) {
        if (code == kHiddenCard) {
            out += "##";
            continue;
        }
        // Other negative codes name no card; their value and suit texts stay empty.
        const int rank = code >= 0 ? code / 4 : -1;
        const int suit = code >= 0 ? code % 4 : -1;
        out += cardValueName(rank, source);
        out += cardSuitName(suit, source);
    }
}

CStringUtf8 formatCardsSet(const CCardsSet& set, CSkinLSBase& source)
{
    CStringUtf8 text;
    const CardList& cards = set.cards();
    if (set.groupCount() == 0) {
        formatCardList(text, cards, source);
        return text;
    }
    std::size_t start = 0;
    bool first = true;
    for (const auto groupSize : set.groups()) {
        // A group list longer than the cards (bad input) stops at the last card.
        const std::size_t size = static_cast<std::size_t>(groupSize);
        const std::size_t end = std::min(cards.size(), start + std::min(size, cards.size()));
        if (!first) {
            text += " | ";
        }
        first = false;
        formatCardList(text,
                       std::vector<int>(cards.begin() + static_cast<std::ptrdiff_t>(start),
                                        cards.begin() + static_cast<std::ptrdiff_t>(end)),
                       source);
        start = end;
    }
    return text;
}

CStringUtf8 cardCombinationName(int combinationCode, char evaluationRule, CSkinLSBase& source)
{
    if (evaluationRule == 'R' && isUnnamedUnderRuleR(combinationCode)) {
        return CStringUtf8();
    }
    const auto found = std::find_if(
        std::begin(kCombinationKeys), std::end(kCombinationKeys),
        [combinationCode](const SCombinationKey& e) { return e.code == combinationCode; });
    return source.GetText(found != std::end(kCombinationKeys) ? found->key
                                                              : kUnknownCombinationKey);
}

} // namespace Poker::gui
