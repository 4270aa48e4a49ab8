#pragma once
// Durations, plural endings, percentages and card names as display text. The period formats and
// the card and combination names are skin texts looked up through the caller's text source;
// pluralEnding only builds a key, which the caller looks up.
//
// GUI thread (the text source is a window's); pluralEnding, roundPeriodForDisplay and
// formatPercentPair are pure and may run anywhere.

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace Poker {
class CCardsSet;
}

namespace Poker::gui {

class CSkinLSBase;

// The period of |seconds| through the skin's "common-format.date-time-period*" formats, the
// shortest one the skin has for the parts that are not zero. A period of one day and less than
// a minute shows as 24 hours. withPastFuture wraps the text in the tournament lobby's past
// (negative seconds) or future format.
orv::base::CStringUtf8 formatPeriod(CSkinLSBase& source, std::int32_t seconds, bool withPastFuture);

// formatPeriod without the wrapper; 0 gives "common-string.seconds.short" with "%1" = 0.
orv::base::CStringUtf8 formatSecondsShort(std::int32_t seconds, CSkinLSBase& source);

// Rounded down (toward zero): from seven days on to whole days, from one day on to whole hours,
// from one hour on to whole minutes.
std::int32_t roundPeriodForDisplay(std::int32_t seconds);

// The key of the word form that fits |number|: key + "-ending" + digit in English (empty
// language too) and Russian; the key unchanged in any other language.
orv::base::CStringUtf8 pluralEnding(const orv::base::CStringUtf8& key,
                                    const orv::base::CStringUtf8& language, std::int64_t number);

// "12.5%", and " + 3%" behind it when the second percentage is positive.
orv::base::CStringUtf8 formatPercentPair(double first, double second);

// "card.value.<2..10, J, Q, K, A, Joker>" for ranks 0 to 13; empty for any other rank.
orv::base::CStringUtf8 cardValueName(int rank, CSkinLSBase& source);
// "card.suit.<clubs, diamonds, hearts, spades>" for suits 0 to 3; empty for any other suit.
orv::base::CStringUtf8 cardSuitName(int suit, CSkinLSBase& source);
// Appends each card as value and suit name, "##" for a hidden card, no separator.
void formatCardList(orv::base::CStringUtf8& out, const std::vector<int>& codes,
                    CSkinLSBase& source);
// The groups of the set joined by " | ", or all its cards when it has no groups.
orv::base::CStringUtf8 formatCardsSet(const CCardsSet& set, CSkinLSBase& source);
// The skin's name of a hand combination code ("card.comb.*"); the pairs, trips, full house and
// quads give an empty text under the evaluation rule 'R'.
orv::base::CStringUtf8 cardCombinationName(int combinationCode, char evaluationRule,
                                           CSkinLSBase& source);

} // namespace Poker::gui
