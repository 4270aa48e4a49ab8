#include "game/states/game_state_stepper.h"

#include "base/exceptions.h"

#include <stdexcept>

namespace Poker {

namespace {

// Applies event `index` to `work` (the state before it) and fills the step.
SGameStateStep stepperStepOnce(GameStatePtr before, std::unique_ptr<CClientGameStateBase> work,
                               const GameStatePtr& target, const CAnimationEvent& event, bool last,
                               bool parallel)
{
    SGameStateStep step;
    step.before = std::move(before);
    work->beforeAnimation(event, *target, parallel, true);
    if (last) {
        step.during = std::move(work);
        step.after = target;
        return step;
    }
    step.during = work->clone();
    work->applyEvent(event, *target, parallel, false);
    step.after = std::move(work);
    return step;
}

} // namespace

CGameStateStepper::CGameStateStepper(GameStatePtr previous, GameStatePtr target,
                                     std::vector<CAnimationEvent> events, bool parallel)
    : m_current(std::move(previous)), m_target(std::move(target)), m_events(std::move(events)),
      m_parallel(parallel)
{
    if (!m_current || !m_target) {
        throw orv::base::EInvalidArgument("CGameStateStepper: null game state");
    }
    if (m_events.empty()) {
        m_current = m_target;
    }
}

SGameStateStep CGameStateStepper::next()
{
    if (atEnd()) {
        throw std::out_of_range("CGameStateStepper: no event left");
    }
    const bool last = m_next + 1 == m_events.size();
    SGameStateStep step = stepperStepOnce(m_current, m_current->clone(), m_target, m_events[m_next],
                                          last, m_parallel);
    m_current = step.after;
    ++m_next;
    return step;
}

SGameStateStep buildGameStateStep(const CClientGameStateBase& previous, const GameStatePtr& target,
                                  const std::vector<CAnimationEvent>& events, std::size_t index,
                                  bool parallel)
{
    if (index >= events.size()) {
        throw std::out_of_range("buildGameStateStep: event index out of range");
    }
    if (!target) {
        throw orv::base::EInvalidArgument("buildGameStateStep: null target");
    }
    std::unique_ptr<CClientGameStateBase> work = previous.clone();
    for (std::size_t i = 0; i < index; ++i) {
        work->beforeAnimation(events[i], *target, parallel, true);
        work->applyEvent(events[i], *target, parallel, false);
    }
    GameStatePtr before = work->clone();
    return stepperStepOnce(std::move(before), std::move(work), target, events[index],
                           index + 1 == events.size(), parallel);
}

} // namespace Poker
