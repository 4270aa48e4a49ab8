#pragma once
// The client-side rummy rules that label the player's cards: which cards count as jokers,
// the kind of a group of cards and the points of a hand divided into groups (the group sizes
// of its card set cut the card list into consecutive groups). Stateless; any thread.

#include "game/cards_set.h"

#include <cstdint>

namespace Poker {

enum RummyGroupKind : int
{
    rgkInvalid = 0,
    rgkPureSequence = 1,
    rgkSequence = 2, // with jokers
    rgkSet = 3,
};

// Most points a rummy hand counts.
inline constexpr std::int32_t kRummyMaxHandPoints = 80;

// The card has the wild joker's rank, or is an ace while the wild joker is a printed joker;
// never with wildJoker -1.
bool isWildJokerCard(int card, int wildJoker) noexcept;
// A printed joker or a wild joker card.
bool isJokerCard(int card, int wildJoker) noexcept;
RummyGroupKind rummyGroupKind(const CardList& cards, int wildJoker);
// Points of one card's rank: two to nine their face value, ten to ace 10, a joker 0; a card
// this client cannot see (or any other code without a rank) counts 0.
std::int32_t rummyCardPoints(int card) noexcept;
// The points of the groups that count (all of them without a pure sequence, only the
// invalid ones with two sequences, else all but the pure sequence), at most 80. Cards behind
// the last group count nowhere.
std::int32_t rummyHandPoints(const CCardsSet& cardSet, int wildJoker);

} // namespace Poker
