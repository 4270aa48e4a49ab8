#pragma once
// The evaluator's algorithms on bare card slots: the tests of the combination kinds, the
// high and low evaluation, the badugi and deuce-to-seven rules and the comparison. CCombination
// and CCombinationEvaluator both run on these, so a search evaluates its candidates in place
// without building a combination per candidate. Stateless; any thread.
//
// Slots are five card codes in storage order (CCombinationRules::sortCards), absent slots -1.
// A "pair" is two adjacent slots of one rank whose first card is a real card.

#include "game/evaluator/combination_rules.h"

#include <cstddef>

namespace Poker::evaluator {

inline constexpr std::size_t kSlotCount = 5;

inline int rankOf(int card) noexcept
{
    return card >> 2;
}

inline bool isRealCard(int card) noexcept
{
    return card >= 0;
}

inline bool sameRank(int a, int b) noexcept
{
    return (a >> 2) == (b >> 2);
}

// A combination as the comparison reads it.
struct SComboView
{
    const CCombinationRules* rules;
    const int* slots;
    int kind;
    bool lowPart;
};

// --- Slot queries ---------------------------------------------------------------------------

// First slot (0 to 3) starting a pair, or -1.
int pairIndex(const int* slots) noexcept;
// Second pair after the pair at `first`: slot first + 2, and first + 3 when first is 0; -1.
int secondPairIndex(const int* slots, int first) noexcept;
// Slot whose rank equals the third slot's rank in `others` of the other four slots.
bool thirdSlotMatches(const int* slots, int others) noexcept;
bool isFullHouse(const int* slots) noexcept;
bool isTwoPair(const int* slots) noexcept;
bool isStraight(const CCombinationRules& rules, const int* slots, bool shortHands, bool lowHalf);
bool isFlush(const int* slots, bool shortHands) noexcept;
bool isRoyalFlush(const CCombinationRules& rules, const int* slots, bool shortHands, bool lowHalf);
// Rank of the first run of three adjacent slots of one real rank, or -1.
int tripsRank(const int* slots) noexcept;

// --- Special rules --------------------------------------------------------------------------

// Kind of the deuce-to-seven table row the five ranks match, or 0.
int deuceToSevenTableKind(const int* slots) noexcept;
// The badugi group search: replaces the slots by the best group's cards; returns its kind.
int badugiSearch(const CCombinationRules& rules, int* slots, bool lowHalf);

// --- Evaluation -----------------------------------------------------------------------------

// The high kind of the slots under `rules` (the evaluation rules); `badeucyGame` is whether
// the table's game is badeucy (it chooses the deuce-to-seven variant). May rewrite the slots
// (badugi). ELogicError "evaluateForHigh( ) - invalid game type %1" for an unknown low rule.
int evaluateHigh(const CCombinationRules& rules, bool badeucyGame, int* slots, int kindFilter,
                 bool shortHands);
// The low kind of slots already in low-half order. Badacey and badeucy judge their low half
// by the default rules of razz and deuce-to-seven.
int evaluateLow(const CCombinationRules& rules, int* slots);

// --- Comparison -----------------------------------------------------------------------------

// Sign: for high combinations positive means a is better, for low ones negative. Checks that
// both are of one game with one kind order unless they share their profile.
int compareCombinations(const SComboView& a, const SComboView& b);

} // namespace Poker::evaluator
