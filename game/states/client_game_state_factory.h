#pragma once
// Creates the client game state of a game type: the poker state for the hold'em, Omaha,
// draw, stud, telesina and Chinese poker games, and the rummy, teen patti, call break and big
// two states for theirs. Any thread.

#include <cstddef>
#include <memory>

namespace Poker {

class CClientGameStateBase;

// A new state of the game type's class with `seatCount` empty seats (the poker state also
// gets its main pot of 0), owned by the caller. An unknown game type raises ELogicError
// "Unknown game type: %1"; a known one without a state of its own (custom, mixed) raises
// ELogicError "Error while create clientGameState: gameType=%1" with the game type's key.
std::unique_ptr<CClientGameStateBase> createClientGameState(int gameType, std::size_t seatCount);

} // namespace Poker
