#pragma once
// Numeric text forms of card lists and card sets, one-based position lists, card names in
// braces or brackets, long rank names and card sorting. Stateless; any thread.
//
// The readers skip white space before every number and every separator, accept what the
// writers produce and stop silently at the first piece they cannot read, keeping what they
// read before it.

#include "base/string_utf8.h"
#include "game/cards_set.h"

#include <cstdint>
#include <vector>

namespace Poker {

// "51;45;-1"; "" for an empty list.
orv::base::CStringUtf8 cardListText(const CardList& cards);
// Empties the list and reads integers separated by any single character.
void parseCardList(const orv::base::CStringUtf8& text, CardList& cards);

// cardListText of the cards, then "-" and the size of each group: "51;45;20-1-1".
orv::base::CStringUtf8 cardsSetText(const CCardsSet& set);
// Clears the set (its mode stays) and reads cards, then "-"-separated group sizes.
void parseCardsSetText(const orv::base::CStringUtf8& text, CCardsSet& set);

// Zero-based positions written one-based: {0, 2} gives "1;3".
orv::base::CStringUtf8 positionListText(const std::vector<std::uint64_t>& positions);
// Empties the list and reads one-based numbers as zero-based positions; stops at a number
// below 1, which names no position.
void parsePositionList(const orv::base::CStringUtf8& text, std::vector<std::uint64_t>& positions);

// "{As Kd ##}" and "[As Kd ##]".
orv::base::CStringUtf8 cardListBraceText(const CardList& cards);
orv::base::CStringUtf8 cardListBracketText(const CardList& cards);

// "Deuce" ... "Ace" for ranks 0 to 12; "" otherwise.
orv::base::CStringUtf8 cardRankName(unsigned rank);
// "Deuces" ... "Sixes" ... "Aces"; "" for any other index.
orv::base::CStringUtf8 cardRankPluralName(unsigned rank);

// Ascending by rank (code >> 2, so -1 comes first); stable within a rank.
void sortCardsByRank(CardList& cards);
// Ascending by suit (code & 3, so -1 sorts with the spades); stable within a suit.
void sortCardsBySuit(CardList& cards);

} // namespace Poker
