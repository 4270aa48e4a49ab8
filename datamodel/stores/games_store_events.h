#pragma once
// The games store's preparation of a push's events for animation: the order in which they are
// stored, the merge pass, the values that tell the table scene where a move starts, and the
// grouping of events that are animated together. Pure functions; any thread.

#include "datamodel/stores/games_store_types.h"
#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"

#include <vector>

namespace Poker::cdm {

// The pushed events in order, except that a player action goes in front of the first earlier
// change-bet or change-ante of its seat with its funds.
std::vector<CAnimationEvent> orderPushedEvents(const std::vector<CAnimationEvent>& pushed);

// Folds later change-bets, change-antes and equal player actions into the first one and drops
// change-active events that do not start the state's turn.
void mergePushedEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& state);

// Change-dealer and change-active events get the previous state's dealer or active seat.
void completeEventValues(std::vector<CAnimationEvent>& events,
                         const CClientGameStateBase& previous);

// With parallel animations: folds events that the table scene animates together.
void groupParallelEvents(std::vector<CAnimationEvent>& events,
                         const CGamesAnimationOptions& options);

} // namespace Poker::cdm
