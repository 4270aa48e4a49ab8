#pragma once
// The states a table window shows while it steps through the events of one game-state
// message: for event i, the state before it, the state during its animation and the state
// after it.
//
// By definition the three states come from the state of the previous message with events 0
// to i-1 applied (beforeAnimation with prepare true, then applyEvent with prepare false):
// that is the state before; the state during also has beforeAnimation of event i; the state
// after has both operations of event i, except that after the message's last event it is the
// message's own state. The target of every call is the message's own state.
//
// The state after event i is the state before event i+1, so CGameStateStepper keeps one
// running state and applies every event once (two copies per step) instead of re-applying
// events 0 to i-1 for every step. buildGameStateStep gives one step without the others.
//
// Both expect complete states: take the previous state's seats into seats read as
// "unchanged" (CClientGameStateBase::takeUnchangedSeatsFrom) before stepping. An event the
// rules refuse (std::out_of_range, std::bad_cast, ELogicError) leaves the stepper where it
// was. The states handed out are immutable snapshots that may be shared across threads; a
// stepper itself is used by one thread at a time.

#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Poker {

using GameStatePtr = std::shared_ptr<const CClientGameStateBase>;

struct SGameStateStep
{
    GameStatePtr before;
    GameStatePtr during;
    GameStatePtr after;
};

class CGameStateStepper
{
public:
    // `previous` and `target` must not be null; `events` are the message's events.
    CGameStateStepper(GameStatePtr previous, GameStatePtr target,
                      std::vector<CAnimationEvent> events, bool parallel);

    std::size_t eventCount() const noexcept { return m_events.size(); }
    // Index of the event the next call of next() steps.
    std::size_t nextIndex() const noexcept { return m_next; }
    bool atEnd() const noexcept { return m_next >= m_events.size(); }
    const CAnimationEvent& event(std::size_t index) const { return m_events.at(index); }
    // The state before the next event (after the last one: the message's own state).
    const GameStatePtr& current() const noexcept { return m_current; }

    // The three states of the next event. std::out_of_range when every event was stepped.
    SGameStateStep next();

private:
    GameStatePtr m_current;
    GameStatePtr m_target;
    std::vector<CAnimationEvent> m_events;
    bool m_parallel;
    std::size_t m_next = 0;
};

// The three states of event `index` alone. std::out_of_range for an index not below the
// event count.
SGameStateStep buildGameStateStep(const CClientGameStateBase& previous, const GameStatePtr& target,
                                  const std::vector<CAnimationEvent>& events, std::size_t index,
                                  bool parallel);

} // namespace Poker
