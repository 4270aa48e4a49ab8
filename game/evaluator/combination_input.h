#pragma once
// Combinations from outside input: hand names in chat messages and server texts (mnemonics)
// and card lists from the server. Such input is not trusted: card codes outside -1 to 55 are
// refused, and every construction error (unknown game type, too many cards, a suit missing from
// a suit order) is caught here, so a bad text loses the hand name and nothing else. Stateless;
// any thread.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "game/evaluator/combination.h"

#include <optional>

namespace Poker {

inline constexpr int kLowestInputCardCode = -1;
inline constexpr int kHighestInputCardCode = 55;

// -1 (a card not shown), 0 to 51 and the jokers 52 to 55.
constexpr bool isValidCardCode(int card) noexcept
{
    return card >= kLowestInputCardCode && card <= kHighestInputCardCode;
}

bool areValidCardCodes(const CardList& cards) noexcept;

// The combination a mnemonic names; nothing for a text that is not a mnemonic, whose cards
// are not decimal codes -1 to 55 joined by ";", that names an unknown game type, or that holds
// too many cards.
std::optional<CCombination> tryCombinationFromMnemonic(const orv::base::CStringUtf8& text);

// The cards judged under the game's rules (CCombination's evaluating constructor); nothing
// for a code outside -1 to 55 or too many cards.
std::optional<CCombination> tryCombinationFromCards(const CGameParameters& params,
                                                    const CardList& cards, bool forHigh);

} // namespace Poker
