#pragma once
// The text form of a mixed game's games ("72 80 100;79 80 200": game type, pot type and low
// bet per game) and the three parallel list fields of the table requests. Stateless; any
// thread.

#include "base/string_utf8.h"
#include "game/mixed_game_entry.h"
#include "protocol/simple_vector_field.h"

#include <vector>

namespace Poker {

orv::base::CStringUtf8 mixedGameEntriesText(const std::vector<GameEntry>& entries);
// The first n positions, n being the length of the shortest list.
orv::base::CStringUtf8 mixedGameListsText(const std::vector<int>& gameTypes,
                                          const std::vector<int>& potTypes,
                                          const std::vector<long long>& lowBets);
// The same over the fields "mixedGameGameTypes", "mixedGamePotTypes", "mixedGameLowBets".
orv::base::CStringUtf8 mixedGameFieldsText(const CIntListHolder& gameTypes,
                                           const CIntListHolder& potTypes,
                                           const CFundsListHolder& lowBets);

// Empty the target and fill it from the text; false at the first number that cannot be
// converted (the games read before it stay). Pieces after the last full triple are ignored.
bool parseMixedGameEntries(const orv::base::CStringUtf8& text, std::vector<GameEntry>& entries);
bool parseMixedGameLists(const orv::base::CStringUtf8& text, std::vector<int>& gameTypes,
                         std::vector<int>& potTypes, std::vector<long long>& lowBets);

// Appends one entry per position of the shortest of the three fields (the target is not
// emptied first).
void mixedGameEntriesFromFields(const CIntListHolder& gameTypes, const CIntListHolder& potTypes,
                                const CFundsListHolder& lowBets, std::vector<GameEntry>& entries);

// Some game is fixed limit ('F').
bool hasFixedLimitGame(const std::vector<GameEntry>& entries);

} // namespace Poker
