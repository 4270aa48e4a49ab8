#include "game/states/rummy_rules.h"

#include <algorithm>

namespace Poker {

namespace {

constexpr int kRummyAceRank = 12;

int rummyRank(int card) noexcept
{
    return card >> 2;
}

int rummySuit(int card) noexcept
{
    return card & 3;
}

bool rummyIsPrintedJoker(int card) noexcept
{
    return card >= 0 && rummyRank(card) == kJokerRank;
}

// The sort key of a card: its rank, or -1 for an ace when aces are low.
int rummyKey(int card, bool aceLow) noexcept
{
    const int rank = rummyRank(card);
    return aceLow && rank == kRummyAceRank ? -1 : rank;
}

bool rummySameSuitAsFirst(const CardList& cards) noexcept
{
    return std::all_of(cards.begin(), cards.end(),
                       [&cards](int card) { return rummySuit(card) == rummySuit(cards.front()); });
}

CardList rummySortedByKey(CardList cards, bool aceLow)
{
    std::sort(cards.begin(), cards.end(),
              [aceLow](int a, int b) { return rummyKey(a, aceLow) < rummyKey(b, aceLow); });
    return cards;
}

bool rummyIsRun(const CardList& cards, bool aceLow)
{
    const CardList sorted = rummySortedByKey(cards, aceLow);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (rummyKey(sorted[i], aceLow) != rummyKey(sorted[i - 1], aceLow) + 1) {
            return false;
        }
    }
    return true;
}

// Walks the cards in key order; every gap costs one joker standing for the missing card.
bool rummyIsRunWithJokers(const CardList& cards, std::size_t jokers, bool aceLow)
{
    const CardList sorted = rummySortedByKey(cards, aceLow);
    bool havePrevious = false;
    int previous = 0;
    for (int card : sorted) {
        const int key = rummyKey(card, aceLow);
        while (havePrevious && key != previous + 1) {
            if (jokers == 0) {
                return false;
            }
            --jokers;
            ++previous;
        }
        previous = key;
        havePrevious = true;
    }
    return true;
}

} // namespace

bool isWildJokerCard(int card, int wildJoker) noexcept
{
    if (wildJoker == kHiddenCard) {
        return false;
    }
    if (rummyRank(card) == rummyRank(wildJoker)) {
        return true;
    }
    return rummyRank(card) == kRummyAceRank && card >= 0 && rummyIsPrintedJoker(wildJoker);
}

bool isJokerCard(int card, int wildJoker) noexcept
{
    return rummyIsPrintedJoker(card) || isWildJokerCard(card, wildJoker);
}

RummyGroupKind rummyGroupKind(const CardList& cards, int wildJoker)
{
    if (cards.size() < 3) {
        return rgkInvalid;
    }
    CardList jokers;
    CardList naturals;   // N: no joker of either kind
    CardList notPrinted; // M: every card but the printed jokers
    for (int card : cards) {
        if (isJokerCard(card, wildJoker)) {
            jokers.push_back(card);
        } else {
            naturals.push_back(card);
        }
        if (!rummyIsPrintedJoker(card)) {
            notPrinted.push_back(card);
        }
    }
    if (!notPrinted.empty() && notPrinted.size() == cards.size() &&
        rummySameSuitAsFirst(notPrinted) &&
        (rummyIsRun(notPrinted, false) || rummyIsRun(notPrinted, true))) {
        return rgkPureSequence;
    }
    if (!naturals.empty() && rummySameSuitAsFirst(naturals) &&
        (rummyIsRunWithJokers(naturals, jokers.size(), false) ||
         rummyIsRunWithJokers(naturals, jokers.size(), true))) {
        return rgkSequence;
    }
    if (cards.size() <= 5) {
        bool isSet = true;
        for (std::size_t i = 0; i < naturals.size() && isSet; ++i) {
            for (std::size_t j = i + 1; j < naturals.size(); ++j) {
                if (rummyRank(naturals[i]) != rummyRank(naturals[j]) ||
                    rummySuit(naturals[i]) == rummySuit(naturals[j])) {
                    isSet = false;
                    break;
                }
            }
        }
        if (isSet) {
            return rgkSet;
        }
    }
    return rgkInvalid;
}

std::int32_t rummyCardPoints(int card) noexcept
{
    if (card < 0) {
        return 0;
    }
    const int rank = rummyRank(card);
    if (rank <= 7) {
        return rank + 2;
    }
    if (rank <= kRummyAceRank) {
        return 10;
    }
    return 0;
}

std::int32_t rummyHandPoints(const CCardsSet& cardSet, int wildJoker)
{
    std::size_t pure = 0;
    std::size_t sequences = 0;
    std::int32_t allPoints = 0;
    std::int32_t invalidPoints = 0;
    std::int32_t notPurePoints = 0;
    for (std::size_t group = 0; group < cardSet.groupCount(); ++group) {
        const CardList cards = cardSet.groupCards(group);
        std::int32_t points = 0;
        for (int card : cards) {
            if (!isJokerCard(card, wildJoker)) {
                points += rummyCardPoints(card);
            }
        }
        const RummyGroupKind kind = rummyGroupKind(cards, wildJoker);
        pure += kind == rgkPureSequence ? 1 : 0;
        sequences += kind == rgkPureSequence || kind == rgkSequence ? 1 : 0;
        allPoints += points;
        invalidPoints += kind == rgkInvalid ? points : 0;
        notPurePoints += kind != rgkPureSequence ? points : 0;
    }
    std::int32_t sum = notPurePoints;
    if (pure == 0) {
        sum = allPoints;
    } else if (sequences >= 2) {
        sum = invalidPoints;
    }
    return std::min(sum, kRummyMaxHandPoints);
}

} // namespace Poker
