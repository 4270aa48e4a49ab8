#include "game/evaluator/combination_core.h"

#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Poker::evaluator {

using orv::base::CStringUtf8;
using orv::base::ELogicError;

namespace {

// One row of the deuce-to-seven table: the five ranks from the highest card down.
struct SDeuceToSevenRow
{
    std::array<std::int8_t, 5> ranks;
    int kind;
};

// clang-format off
constexpr SDeuceToSevenRow kDeuceToSevenRows[] = {
    {{5, 3, 2, 1, 0}, -111}, // 7-5-4-3-2 "cmb.low-seven-perfect"
    {{5, 4, 2, 1, 0}, -110}, // 7-6-4-3-2
    {{5, 4, 3, 1, 0}, -109}, // 7-6-5-3-2
    {{5, 4, 3, 2, 0}, -108}, // 7-6-5-4-2
    {{6, 3, 2, 1, 0}, -107}, // 8-5-4-3-2 "cmb.low-eight-perfect"
    {{6, 4, 2, 1, 0}, -106}, // 8-6-4-3-2
    {{6, 4, 3, 1, 0}, -105}, // 8-6-5-3-2
    {{6, 4, 3, 2, 0}, -104}, // 8-6-5-4-2
    {{6, 4, 3, 2, 1}, -103}, // 8-6-5-4-3 "cmb.low-rough-eighty-six"
    {{6, 5, 2, 1, 0}, -102}, // 8-7-4-3-2 "cmb.low-eighty-seven-smooth"
    {{6, 5, 3, 1, 0}, -101}, // 8-7-5-3-2
    {{6, 5, 3, 2, 0}, -100}, // 8-7-5-4-2 "cmb.low-average-eight"
    {{6, 5, 3, 2, 1}, -99},  // 8-7-5-4-3
    {{6, 5, 4, 1, 0}, -98},  // 8-7-6-3-2
    {{6, 5, 4, 2, 0}, -97},  // 8-7-6-4-2
    {{6, 5, 4, 2, 1}, -96},  // 8-7-6-4-3
    {{6, 5, 4, 3, 0}, -95},  // 8-7-6-5-2
    {{6, 5, 4, 3, 1}, -94},  // 8-7-6-5-3 "cmb.low-rough-eighty-seven"
    {{7, 3, 2, 1, 0}, -93},  // 9-5-4-3-2 "cmb.low-nine-perfect"
};
// clang-format on

// A badugi group: cards of distinct suits, in the order they were taken.
struct SBadugiGroup
{
    std::array<int, kSlotCount> cards;
    std::size_t count;
};

// Each card can split every group into a chain of at most (group size) copies, so five cards
// make at most 1, 2, 6, 24 and 120 groups.
constexpr std::size_t kBadugiMaxGroups = 128;

int badugiKindOfSize(std::size_t count) noexcept
{
    switch (count) {
    case 0:
        return kCmbNone;
    case 1:
        return kCmbLowOneCard;
    case 2:
        return kCmbLowTwoCards;
    case 3:
        return kCmbLowThreeCards;
    default:
        return kCmbLowBadugi;
    }
}

// Whether the group is a better badugi than the current best of the same kind, position by
// position from the first card (ranks as plain numbers, the Ace 12).
bool badugiGroupIsBetter(const SBadugiGroup& group, const SBadugiGroup& best, bool aceLow)
{
    for (std::size_t i = 0; i < group.count; ++i) {
        const int mine = rankOf(group.cards[i]);
        const int theirs = rankOf(best.cards[i]);
        if (mine < theirs) {
            return true;
        }
        if (aceLow && mine == 12 && theirs != 12) {
            return true;
        }
        if (theirs < mine) {
            return false;
        }
        if (aceLow && theirs == 12 && mine != 12) {
            return false;
        }
    }
    return false;
}

int rankValueOf(const SComboView& a, int card) noexcept
{
    return a.rules->rankValue(card, a.lowPart);
}

// Plain ranks of slots 0 to 3, then the fifth slot as rank + 1 (an Ace 0 where the
// combination's own half counts it low, an absent card 0).
int lowRankCompare(const SComboView& a, const SComboView& b) noexcept
{
    for (std::size_t i = 0; i < 4; ++i) {
        const int difference = rankOf(a.slots[i]) - rankOf(b.slots[i]);
        if (difference != 0) {
            return difference;
        }
    }
    const auto fifth = [](const SComboView& x) {
        const int card = x.slots[4];
        if (!isRealCard(card)) {
            return 0;
        }
        const int rank = rankOf(card);
        return rank == 12 && x.rules->isAceLow(x.lowPart) ? 0 : rank + 1;
    };
    return fifth(a) - fifth(b);
}

int highCardCompare(const SComboView& a, const SComboView& b) noexcept
{
    if (a.rules->isAceLow(a.lowPart)) {
        return lowRankCompare(a, b);
    }
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const int difference = rankValueOf(a, a.slots[i]) - rankValueOf(a, b.slots[i]);
        if (difference != 0) {
            return difference;
        }
    }
    return 0;
}

bool isWheelStraight(const SComboView& a, const int* slots) noexcept
{
    if (rankOf(slots[0]) != 12 || a.rules->isDeuceToSevenLow(a.lowPart)) {
        return false;
    }
    const int lower = a.rules->lowerRank();
    return rankOf(slots[4]) == lower || (!isRealCard(slots[4]) && rankOf(slots[2]) == lower);
}

int straightCompare(const SComboView& a, const SComboView& b)
{
    const int topA = isWheelStraight(a, a.slots) ? a.slots[1] : a.slots[0];
    const int topB = isWheelStraight(a, b.slots) ? b.slots[1] : b.slots[0];
    const CCombinationRules& rules = *a.rules;
    if (rules.isBigTwo()) {
        const int order = rules.compareCards(topA, topB, false);
        return order != 0 ? order : highCardCompare(a, b);
    }
    if (rules.isTeenPatti()) {
        const bool aceA = rankOf(a.slots[0]) == 12;
        const bool aceB = rankOf(b.slots[0]) == 12;
        if (aceA != aceB) {
            return rankOf(a.slots[0]) - rankOf(b.slots[0]);
        }
    }
    return rankOf(topA) - rankOf(topB);
}

int pairRankValue(const SComboView& a, const int* slots) noexcept
{
    const int index = pairIndex(slots);
    return index < 0 ? -1 : rankValueOf(a, slots[index]);
}

int secondPairRankValue(const SComboView& a, const int* slots) noexcept
{
    const int index = secondPairIndex(slots, pairIndex(slots));
    return index < 0 ? -1 : rankValueOf(a, slots[index]);
}

int fullHousePairCard(const int* slots) noexcept
{
    return sameRank(slots[0], slots[2]) ? slots[3] : slots[0];
}

int compareByKind(const SComboView& a, const SComboView& b)
{
    int difference = 0;
    switch (a.kind) {
    case kCmbEightHigh:
    case kCmbSevenHigh:
    case kCmbSixHigh:
    case kCmbFiveHigh:
        return lowRankCompare(a, b);
    case kCmbNone:
    case kCmbFlush:
    case kCmbRoyalFlush:
        return highCardCompare(a, b);
    case kCmbPair:
        difference = pairRankValue(a, a.slots) - pairRankValue(a, b.slots);
        return difference != 0 ? difference : highCardCompare(a, b);
    case kCmbTwoPair:
        difference = pairRankValue(a, a.slots) - pairRankValue(a, b.slots);
        if (difference == 0) {
            difference = secondPairRankValue(a, a.slots) - secondPairRankValue(a, b.slots);
        }
        return difference != 0 ? difference : highCardCompare(a, b);
    case kCmbThreeOfKind:
        difference = rankValueOf(a, a.slots[2]) - rankValueOf(a, b.slots[2]);
        return difference != 0 ? difference : highCardCompare(a, b);
    case kCmbStraight:
    case kCmbStraightFlush:
        return straightCompare(a, b);
    case kCmbFullHouse:
        difference = rankValueOf(a, a.slots[2]) - rankValueOf(a, b.slots[2]);
        if (difference != 0) {
            return difference;
        }
        return rankValueOf(a, fullHousePairCard(a.slots)) -
               rankValueOf(a, fullHousePairCard(b.slots));
    case kCmbFourOfKind:
        difference = rankValueOf(a, a.slots[1]) - rankValueOf(a, b.slots[1]);
        return difference != 0 ? difference : highCardCompare(a, b);
    default:
        return 0;
    }
}

// +1, -1 or 0: the card with the highest suit order of a's slots against b's same slots.
int compareSuitGroups(const SComboView& a, const SComboView& b, const std::size_t* indexes,
                      std::size_t count)
{
    const CCombinationRules& rules = *a.rules;
    const auto representative = [&](const int* slots) {
        int best = rules.suitPosition(slots[indexes[0]]);
        for (std::size_t i = 1; i < count; ++i) {
            best = std::max(best, rules.suitPosition(slots[indexes[i]]));
        }
        return best;
    };
    const int first = representative(a.slots);
    const int second = representative(b.slots);
    return first > second ? 1 : (first < second ? -1 : 0);
}

[[noreturn]] void throwWrongCardIndex()
{
    throw ELogicError("Wrong card index");
}

int suitTieBreak(const SComboView& a, const SComboView& b)
{
    if (a.kind != b.kind) {
        throw ELogicError("Same combination exepected");
    }
    if (!a.rules->sameSuitOrder(*b.rules)) {
        throw ELogicError("Suit compare rules are different");
    }
    int outcome = 0;
    switch (a.kind) {
    case kCmbPair: {
        const int i = pairIndex(a.slots);
        if (i < 0) {
            throwWrongCardIndex();
        }
        const std::size_t pair[] = {std::size_t(i), std::size_t(i) + 1};
        outcome = compareSuitGroups(a, b, pair, 2);
        break;
    }
    case kCmbTwoPair: {
        const int i = pairIndex(a.slots);
        const int j = i < 0 ? -1 : secondPairIndex(a.slots, i);
        if (i < 0 || j < 0) {
            throwWrongCardIndex();
        }
        const std::size_t first[] = {std::size_t(i), std::size_t(i) + 1};
        const std::size_t second[] = {std::size_t(j), std::size_t(j) + 1};
        const bool secondFirst = rankOf(a.slots[j]) >= rankOf(a.slots[i]);
        outcome = compareSuitGroups(a, b, secondFirst ? second : first, 2);
        if (outcome == 0) {
            outcome = compareSuitGroups(a, b, secondFirst ? first : second, 2);
        }
        break;
    }
    case kCmbThreeOfKind:
    case kCmbFourOfKind: {
        std::size_t group[kSlotCount];
        std::size_t count = 0;
        for (std::size_t k = 0; k < kSlotCount; ++k) {
            if (sameRank(a.slots[k], a.slots[2])) {
                group[count++] = k;
            }
        }
        outcome = compareSuitGroups(a, b, group, count);
        break;
    }
    case kCmbFullHouse: {
        static constexpr std::size_t kTopThree[] = {0, 1, 2};
        static constexpr std::size_t kBottomThree[] = {2, 3, 4};
        static constexpr std::size_t kBottomPair[] = {3, 4};
        static constexpr std::size_t kTopPair[] = {0, 1};
        const bool threeOnTop = sameRank(a.slots[0], a.slots[2]);
        outcome = compareSuitGroups(a, b, threeOnTop ? kTopThree : kBottomThree, 3);
        if (outcome == 0) {
            outcome = compareSuitGroups(a, b, threeOnTop ? kBottomPair : kTopPair, 2);
        }
        break;
    }
    default:
        break;
    }
    if (outcome != 0) {
        return outcome;
    }
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        if (!isRealCard(a.slots[k]) || !isRealCard(b.slots[k])) {
            return 0;
        }
        const std::size_t single[] = {k};
        outcome = compareSuitGroups(a, b, single, 1);
        if (outcome != 0) {
            return outcome;
        }
    }
    return 0;
}

int specialLowRule(const CCombinationRules& rules, bool badeucyGame, int* slots)
{
    switch (rules.evaluationGameType(false)) {
    case kGtBadugi:
        return badugiSearch(rules, slots, false);
    case kGtDeuceToSevenTriple: {
        const int kind = deuceToSevenTableKind(slots);
        if (kind != 0 || !badeucyGame) {
            return kind;
        }
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            if (!isRealCard(slots[i])) {
                return kCmbNone;
            }
        }
        return kCmbLowOther;
    }
    case kGtDeuceToSevenSingle:
        return deuceToSevenTableKind(slots);
    case kGtRazz:
        return rankOf(slots[0]) == 3 ? kCmbWheel : kCmbNone;
    default:
        throw ELogicError(CStringUtf8("evaluateForHigh( ) - invalid game type %1")
                              .arg(CStringUtf8::fromInt(rules.gameType())));
    }
}

// One test per kind, for a search that asks for that kind alone.
bool passesKindTest(const CCombinationRules& rules, const int* slots, int kind, bool shortHands,
                    bool straightsAndFlushes, bool pairs)
{
    switch (kind) {
    case kCmbRoyalFlush:
        return straightsAndFlushes && isRoyalFlush(rules, slots, shortHands, false);
    case kCmbStraightFlush:
        return straightsAndFlushes && isStraight(rules, slots, shortHands, false) &&
               isFlush(slots, shortHands);
    case kCmbFourOfKind:
        return pairs && thirdSlotMatches(slots, 3);
    case kCmbFullHouse:
        return pairs && isFullHouse(slots);
    case kCmbFlush:
        return straightsAndFlushes && isFlush(slots, shortHands);
    case kCmbStraight:
        return straightsAndFlushes && isStraight(rules, slots, shortHands, false);
    case kCmbThreeOfKind:
        return pairs && thirdSlotMatches(slots, 2);
    case kCmbTwoPair:
        return pairs && isTwoPair(slots);
    case kCmbPair:
        return pairs && pairIndex(slots) >= 0;
    default:
        return false;
    }
}

} // namespace

// --- Slot queries -----------------------------------------------------------------------------

int pairIndex(const int* slots) noexcept
{
    for (int i = 0; i < 4; ++i) {
        if (isRealCard(slots[i]) && sameRank(slots[i], slots[i + 1])) {
            return i;
        }
    }
    return -1;
}

int secondPairIndex(const int* slots, int first) noexcept
{
    if (first < 0) {
        return -1;
    }
    for (int j = first + 2; j <= 3 && j <= first + 3; ++j) {
        if (isRealCard(slots[j]) && sameRank(slots[j], slots[j + 1])) {
            return j;
        }
    }
    return -1;
}

bool thirdSlotMatches(const int* slots, int others) noexcept
{
    if (!isRealCard(slots[2])) {
        return false;
    }
    const int rank = rankOf(slots[2]);
    const int count = (rankOf(slots[0]) == rank) + (rankOf(slots[1]) == rank) +
                      (rankOf(slots[3]) == rank) + (rankOf(slots[4]) == rank);
    return count == others;
}

bool isFullHouse(const int* slots) noexcept
{
    return thirdSlotMatches(slots, 2) && isTwoPair(slots);
}

bool isTwoPair(const int* slots) noexcept
{
    return secondPairIndex(slots, pairIndex(slots)) >= 0;
}

bool isStraight(const CCombinationRules& rules, const int* slots, bool shortHands, bool lowHalf)
{
    const int r0 = rankOf(slots[0]);
    const int r1 = rankOf(slots[1]);
    const int r2 = rankOf(slots[2]);
    const int r3 = rankOf(slots[3]);
    const int r4 = rankOf(slots[4]);
    const bool fourthAbsent = !isRealCard(slots[3]);
    const bool fifthAbsent = !isRealCard(slots[4]);
    // A run is made of real cards: an absent slot (rank -1) never extends one, so four cards
    // 5-4-3-2 are no straight. Only teen patti (short hands) lets absent slots end a run.
    if (r1 == r0 - 1 && r2 == r0 - 2 && isRealCard(slots[2])) {
        if (r3 == r0 - 3 && !fourthAbsent) {
            if ((r4 == r0 - 4 && !fifthAbsent) || (shortHands && fifthAbsent)) {
                return true;
            }
        } else if (shortHands && fourthAbsent && fifthAbsent) {
            return true;
        }
    }
    if (r0 == 0) {
        return rules.isBigTwo() && (r1 == 12 || r1 == 4) && r2 == 3 && r3 == 2 && r4 == 1;
    }
    if (r0 == 12 && !rules.isDeuceToSevenLow(lowHalf)) {
        if (r1 == 3 && r2 == 2 && r3 == 1 && r4 == 0) {
            return true;
        }
        const int d = rules.lowerRank();
        if (r1 == d + 3 && r2 == d + 2 && r3 == d + 1 && r4 == d) {
            return true;
        }
        return shortHands && r1 == 1 && r2 == 0 && fourthAbsent && fifthAbsent;
    }
    return false;
}

bool isFlush(const int* slots, bool shortHands) noexcept
{
    if (!isRealCard(slots[0]) || !isRealCard(slots[1]) || !isRealCard(slots[2])) {
        return false;
    }
    const int suit = slots[0] & 3;
    if ((slots[1] & 3) != suit || (slots[2] & 3) != suit) {
        return false;
    }
    const auto fits = [&](int card) { return isRealCard(card) ? (card & 3) == suit : shortHands; };
    return fits(slots[3]) && fits(slots[4]);
}

bool isRoyalFlush(const CCombinationRules& rules, const int* slots, bool shortHands, bool lowHalf)
{
    return rules.hasRoyalFlush() && isStraight(rules, slots, shortHands, lowHalf) &&
           isFlush(slots, shortHands) && rankOf(slots[0]) == 12 && rankOf(slots[1]) == 11;
}

int tripsRank(const int* slots) noexcept
{
    for (int i = 0; i < 3; ++i) {
        if (isRealCard(slots[i]) && sameRank(slots[i], slots[i + 1]) &&
            sameRank(slots[i], slots[i + 2])) {
            return rankOf(slots[i]);
        }
    }
    return -1;
}

// --- Special rules ----------------------------------------------------------------------------

int deuceToSevenTableKind(const int* slots) noexcept
{
    for (const SDeuceToSevenRow& row : kDeuceToSevenRows) {
        bool matches = true;
        for (std::size_t i = 0; i < kSlotCount && matches; ++i) {
            matches = rankOf(slots[i]) == row.ranks[i];
        }
        if (matches) {
            return row.kind;
        }
    }
    return kCmbNone;
}

int badugiSearch(const CCombinationRules& rules, int* slots, bool lowHalf)
{
    const bool aceLow = rules.isAceLow(lowHalf);
    std::size_t used = std::min<std::size_t>(rules.highSize(), kSlotCount);
    while (used > 0 && !isRealCard(slots[used - 1])) {
        --used;
    }

    // Candidate order: slot order, with the Aces taken out and put last (the last Ace found
    // first among them) where the Ace is low.
    std::array<int, kSlotCount> order{};
    std::size_t orderCount = 0;
    if (aceLow) {
        for (std::size_t i = 0; i < used; ++i) {
            if (rankOf(slots[i]) != 12) {
                order[orderCount++] = slots[i];
            }
        }
        for (std::size_t i = used; i > 0; --i) {
            if (rankOf(slots[i - 1]) == 12) {
                order[orderCount++] = slots[i - 1];
            }
        }
    } else {
        std::copy(slots, slots + used, order.begin());
        orderCount = used;
    }

    std::array<SBadugiGroup, kBadugiMaxGroups> groups;
    groups[0].count = 0;
    std::size_t groupCount = 1;
    for (std::size_t c = 0; c < orderCount; ++c) {
        const int card = order[c];
        // Groups appended during the walk are visited by it too.
        for (std::size_t g = 0; g < groupCount; ++g) {
            SBadugiGroup& group = groups[g];
            if (group.count == 0) {
                group.cards[group.count++] = card;
                continue;
            }
            std::size_t conflict = kSlotCount;
            if (sameRank(group.cards[group.count - 1], card)) {
                conflict = group.count - 1;
            } else {
                for (std::size_t k = group.count; k > 0; --k) {
                    if ((group.cards[k - 1] & 3) == (card & 3)) {
                        conflict = k - 1;
                        break;
                    }
                }
            }
            if (conflict == kSlotCount) {
                group.cards[group.count++] = card;
                continue;
            }
            if (groupCount < kBadugiMaxGroups) {
                SBadugiGroup& copy = groups[groupCount++];
                copy.count = 0;
                for (std::size_t k = 0; k < group.count; ++k) {
                    if (k != conflict) {
                        copy.cards[copy.count++] = group.cards[k];
                    }
                }
            }
        }
    }

    std::size_t best = 0;
    int bestKind = kCmbNone;
    for (std::size_t g = 0; g < groupCount; ++g) {
        const int kind = badugiKindOfSize(groups[g].count);
        if (kind < bestKind) {
            best = g;
            bestKind = kind;
        } else if (kind == bestKind && groups[g].count > 0 &&
                   badugiGroupIsBetter(groups[g], groups[best], aceLow)) {
            best = g;
        }
    }
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        slots[i] = i < groups[best].count ? groups[best].cards[i] : -1;
    }
    return bestKind;
}

// --- Evaluation -------------------------------------------------------------------------------

int evaluateHigh(const CCombinationRules& rules, bool badeucyGame, int* slots, int kindFilter,
                 bool shortHands)
{
    const int evalType = rules.evaluationGameType(false);
    const bool straightsAndFlushes = evalType != kGtRazz && evalType != kGtBadugi;
    const bool pairs = evalType != kGtBadugi;
    int kind = kCmbNone;
    if (kindFilter != 0) {
        if (passesKindTest(rules, slots, kindFilter, shortHands, straightsAndFlushes, pairs)) {
            kind = kindFilter;
        }
    } else if (pairs && pairIndex(slots) >= 0) {
        // A pair rules out every straight, so the cascade shortens to the paired kinds and
        // the flush (possible only with a card twice).
        if (thirdSlotMatches(slots, 3)) {
            kind = kCmbFourOfKind;
        } else if (isFullHouse(slots)) {
            kind = kCmbFullHouse;
        } else if (straightsAndFlushes && isFlush(slots, shortHands)) {
            kind = kCmbFlush;
        } else if (thirdSlotMatches(slots, 2)) {
            kind = kCmbThreeOfKind;
        } else if (isTwoPair(slots)) {
            kind = kCmbTwoPair;
        } else {
            kind = kCmbPair;
        }
    } else {
        if (straightsAndFlushes) {
            const bool flush = isFlush(slots, shortHands);
            const bool straight = isStraight(rules, slots, shortHands, false);
            if (straight && flush) {
                kind = rules.hasRoyalFlush() && rankOf(slots[0]) == 12 && rankOf(slots[1]) == 11
                           ? kCmbRoyalFlush
                           : kCmbStraightFlush;
            } else if (flush) {
                kind = kCmbFlush;
            } else if (straight) {
                kind = kCmbStraight;
            }
        }
        // Three of a kind without an adjacent pair: only slots out of card order.
        if (kind == kCmbNone && pairs && thirdSlotMatches(slots, 2)) {
            kind = kCmbThreeOfKind;
        }
    }
    if (kind == kCmbNone && rules.isLowRuleGame()) {
        kind = specialLowRule(rules, badeucyGame, slots);
    }
    return kind;
}

int evaluateLow(const CCombinationRules& rules, int* slots)
{
    if (rules.isLowRuleGame()) {
        const int lowType = rules.evaluationGameType(true);
        if (lowType == rules.gameType()) {
            return kCmbNone;
        }
        return evaluateHigh(*CCombinationRules::defaults(lowType), rules.gameType() == kGtBadeucy,
                            slots, 0, false);
    }
    if (pairIndex(slots) >= 0) {
        return kCmbNone;
    }
    int top = rankOf(slots[0]);
    if (top == 12) {
        top = rankOf(slots[1]);
    }
    switch (top) {
    case 3:
        return kCmbFiveHigh;
    case 4:
        return kCmbSixHigh;
    case 5:
        return kCmbSevenHigh;
    case 6:
        return kCmbEightHigh;
    default:
        return kCmbNone;
    }
}

// --- Comparison -------------------------------------------------------------------------------

int compareCombinations(const SComboView& a, const SComboView& b)
{
    const CCombinationRules& rules = *a.rules;
    if (a.rules != b.rules) {
        if (rules.gameType() != b.rules->gameType()) {
            throw ELogicError(
                CStringUtf8("Cannot compare combinations of different game types: %1 and %2")
                    .arg(CStringUtf8::fromInt(rules.gameType()),
                         CStringUtf8::fromInt(b.rules->gameType())));
        }
        if (!rules.sameKindOrder(*b.rules)) {
            throw ELogicError("Cannot compare combinations with different evaluate rules");
        }
    }

    // A missing combination always loses.
    const bool emptyA = a.kind == kCmbNone && a.slots[0] == -1;
    const bool emptyB = b.kind == kCmbNone && b.slots[0] == -1;
    if (emptyA || emptyB) {
        if (emptyA && emptyB) {
            return 0;
        }
        if (emptyA) {
            return b.lowPart ? 1 : -1;
        }
        return a.lowPart ? -1 : 1;
    }

    // Lowball games rank their first half the other way round.
    const int direction = rules.isLowRuleGame() && !a.lowPart ? -1 : 1;
    if (a.kind != b.kind) {
        if (rules.gameType() == kGtBadeucy &&
            rules.evaluationGameType(a.lowPart) == kGtDeuceToSevenTriple &&
            (a.kind == kCmbLowOther) != (b.kind == kCmbLowOther)) {
            // "cmb.low-other" sits below every table hand and above every made hand.
            if (a.kind == kCmbLowOther) {
                return (b.kind < 0 ? 112 : -112) * direction;
            }
            return (a.kind < 0 ? -112 : 112) * direction;
        }
        return direction * rules.compareKinds(a.kind, b.kind);
    }

    if (rules.isLowRuleGame()) {
        if (a.kind == kCmbWheel || a.kind == kCmbLowSevenPerfect) {
            return 0;
        }
        if (rules.evaluationGameType(a.lowPart) == kGtBadugi) {
            const std::size_t size = std::min<std::size_t>(rules.highSize(), kSlotCount);
            for (std::size_t i = 0; i < size; ++i) {
                if (!isRealCard(a.slots[i])) {
                    return 0;
                }
                const int difference = rankValueOf(a, a.slots[i]) - rankValueOf(a, b.slots[i]);
                if (difference != 0) {
                    return direction * difference;
                }
            }
            return 0;
        }
        if (a.kind <= 0) {
            return direction * lowRankCompare(a, b);
        }
    }

    int outcome = compareByKind(a, b);
    if (outcome == 0 && rules.hasSuitOrder()) {
        outcome = suitTieBreak(a, b);
    }
    return direction * outcome;
}

} // namespace Poker::evaluator
