#pragma once
// Whether the three rows of a Chinese-poker hand are set in a valid order: each row's best
// combination at least as strong as the one in front of it (the open-face 2-7 pineapple game
// has its own rule). The table window asks before it sends a finished hand. Stateless.

#include "game/cards_set.h"

namespace Poker {

class CGameParameters;

// Rows are front (0), middle (1) and back (2) of the set; a missing row counts as empty.
// EInvalidArgument "Invalid cards sets for evaluate." for more than 18 cards in one row search;
// ELogicError from the comparison.
bool isValidChineseHand(const CGameParameters& params, const CardList& tableCards,
                        const CCardsSet& hand);

} // namespace Poker
