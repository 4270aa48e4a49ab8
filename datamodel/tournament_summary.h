#pragma once
// What a tournament window shows of a tournament at a glance: its kind of game, whether it runs,
// the logged-in player's standing and the chip figures of the players still in. Filled by
// CClientDataModel::getTournamentSummary from copies of the stores; a plain value used by one
// thread at a time.

#include "datamodel/stores/tournaments_store.h"

#include <cstdint>
#include <limits>

namespace Poker::cdm {

struct CTournamentSummary
{
    // The game is one of the blind games that show the blinds panel: '6', 'B' to 'E', 'G',
    // 'H', 'J', 'O' to 'Q', 'X' to 'Z', '[', ']', '^' (never 'K'), without a dealer ante ('D').
    bool gameClassA = false;
    // The game is played for units: 'F', 'I', 'L', 'M', 'N', 'U'.
    bool unitCostGame = false;
    // Running ('R') or seating ('S').
    bool running = false;
    // Flags bit 0 ("Br").
    bool flagBr = false;
    bool playerRegistered = false;
    // The player's entry has left the tournament (its outLevel is not -1).
    bool playerOut = false;
    // 1-based place of the player's entry in the standings; -1 when it is not listed.
    std::int64_t playerPlace = -1;
    // Players list records without a final place yet.
    std::uint64_t playersLeft = 0;
    // The running tournament's players still playing when the player is registered; otherwise
    // the entries less the kicked players.
    std::uint64_t playersRemaining = 0;
    // The entries, re-entries included.
    std::uint64_t playersTotal = 0;
    // Places that win something in the prize table (running, seating or done only).
    std::uint64_t paidPlaces = 0;
    // Chips of the players without a final place: their sum, mean, least and most.
    std::int64_t totalChips = 0;
    std::int64_t averageChips = 0;
    std::int64_t minChips = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxChips = 0;
    // The blind-level state while running or seating; all zero otherwise.
    CTournamentStateInfo levelState;
};

} // namespace Poker::cdm
