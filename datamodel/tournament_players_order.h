#pragma once
// The order of a tournament's standings: the players with no final place yet first, then the
// finished players by their final places; within a place by expected place, a player already
// out before one still playing, then the larger amount (stack, or prize once out) and last
// the name, ignoring letter case.
//
// Pure functions over copies the caller holds; any thread.

#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/tournament_info.h"

#include <vector>

namespace Poker::cdm {

// True when `a` stands before `b` in `tournament`'s standings: a strict weak ordering (a sort
// need not keep the relative order of players that compare equal).
//   1. place ascending (-1, no final place yet, first), 2. expectedPlace ascending,
//   3. a player out (outLevel not -1) before one still in,
//   4. the larger amount first: still in, initialFundsForShow while a multi-flight final
//      (flags bit 30) registers or seats ('G', 'S'), cash otherwise; out, the tournament's
//      ticketPrice when a ticket, grant ticket or token prize was won, mainPrizeAmount
//      otherwise,
//   5. the name: displayName when `useDisplayName` (the mini configuration's
//      UseDisplayNameInsteadOfNickInClient) and it is not empty, else nick; every byte taken
//      as a Latin-1 character, lower-cased, compared by character code.
bool comparePlayersInStandings(const CTournamentInfo& tournament, bool useDisplayName,
                               const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b);

// Sorts `players` into the standings order. Each player's sort key (places, amount,
// lower-cased name) is computed once, so the names are not lower-cased again at every
// comparison; the result is the one std::sort with comparePlayersInStandings gives.
void sortPlayersInStandings(const CTournamentInfo& tournament, bool useDisplayName,
                            std::vector<CPlayerInTournamentInfo>& players);

} // namespace Poker::cdm
