// Stepping through a stored game: the states of each animation step and the game
// notifications the stepping posts as the animation reaches each point.
//
// An event step's states come from the previous snapshot's state with the snapshot's earlier
// events applied. The cursor keeps a stepper over the snapshot it walks, so walking forwards
// applies each event once; the stored states it starts from are immutable, so the steps are
// computed after the store's lock is released.

#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/stores/games_store.h"
#include "game/states/game_state_stepper.h"

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

constexpr std::uint32_t kSeatAlertBit = 1u << 10;
constexpr std::uint32_t kDecisionSeatBits = ssSittingOut | ssDealt | ssFolded;

const CStringUtf8 kSteppingGameIdParam("gameId");
const CStringUtf8 kSteppingIsLiveParam("isLiveGame");
const CStringUtf8 kSteppingNumActionsParam("numActions");

bool isSameDecisionPoint(const CClientGameStateBase& a, const CClientGameStateBase& b)
{
    if (a.clientIdx != b.clientIdx || a.gameId != b.gameId || a.roundN != b.roundN) {
        return false;
    }
    if (a.clientIdx < a.seats.size() && a.clientIdx < b.seats.size()) {
        if ((a.seats[a.clientIdx].state & kDecisionSeatBits) !=
            (b.seats[b.clientIdx].state & kDecisionSeatBits)) {
            return false;
        }
    }
    return a.availableActions == b.availableActions;
}

bool seatChanged(const CClientGameStateBase& previous, const CClientGameStateBase& state,
                 std::size_t i)
{
    const CClientSeat& seat = state.seats[i];
    if ((seat.state & kSeatAlertBit) != 0) {
        return true;
    }
    const CClientSeat& before = previous.seats.at(i);
    constexpr std::uint32_t kCompared = ssFemale | ssT;
    return seat.playerId != before.playerId || seat.playerAvatar != before.playerAvatar ||
           (seat.state & kCompared) != (before.state & kCompared) ||
           seat.playerRate != before.playerRate ||
           ((i == state.clientIdx) != (i == previous.clientIdx));
}

void fillSharedStep(CGameStep& step, int eventType, const GameStatePtr& state)
{
    step.event = CAnimationEvent(eventType);
    step.stateBefore = state;
    step.statePrepared = state;
    step.stateAfter = state;
}

} // namespace

// --- Notifications ------------------------------------------------------------------------

void CGamesStore::postTableState(const CGameCursor& cursor, const CClientGameStateBase& state)
{
    static constexpr int kByTableState[] = {ntGameWaitStarted, ntGameDealStarted,
                                            ntGameShowDownStarted, ntGameShowResultsStarted};
    if (state.tableState < 0 || state.tableState > 3) {
        return;
    }
    auto notification =
        std::make_unique<CNotification>(kByTableState[state.tableState], state.tableId, &cursor);
    notification->setParam(kSteppingGameIdParam, state.gameId);
    m_notifications.push(std::move(notification));
}

void CGamesStore::postActionsChanged(const CGameCursor& cursor, const CClientGameStateBase& state)
{
    auto notification =
        std::make_unique<CNotification>(ntGameActionsChanged, state.tableId, &cursor);
    notification->setUIntParam(static_cast<std::uint32_t>(state.playerEntryIdx));
    notification->setParam(kSteppingGameIdParam, state.gameId);
    notification->setParam(kSteppingIsLiveParam, std::int32_t{cursor.isLiveGame ? 1 : 0});
    notification->setParam(kSteppingNumActionsParam,
                           static_cast<std::uint32_t>(state.availableActions.size()));
    m_notifications.push(std::move(notification));
}

void CGamesStore::postAvatarChanged(const CGameCursor& cursor, const CClientGameStateBase& state,
                                    std::size_t seat)
{
    auto notification =
        std::make_unique<CNotification>(ntGameAvatarChanged, state.tableId, &cursor);
    notification->setIntParam(static_cast<std::int32_t>(seat));
    notification->setTag((state.seats[seat].state & kSeatAlertBit) != 0 ? CStringUtf8("!")
                                                                        : CStringUtf8());
    m_notifications.push(std::move(notification));
}

void CGamesStore::postGameStart(const CGameCursor& cursor, const CClientGameStateBase& state)
{
    auto created = std::make_unique<CNotification>(ntGameNew, state.tableId, &cursor);
    created->setParam(kSteppingGameIdParam, state.gameId);
    m_notifications.push(std::move(created));
    auto round = std::make_unique<CNotification>(ntGameNewRound, state.tableId, &cursor);
    round->setParam(kSteppingGameIdParam, state.gameId);
    round->setIntParam(static_cast<std::int32_t>(state.roundN));
    m_notifications.push(std::move(round));
    postActionsChanged(cursor, state);
    for (std::size_t i = 0; i < state.seats.size(); ++i) {
        postAvatarChanged(cursor, state, i);
    }
    postTableState(cursor, state);
}

void CGamesStore::postSnapshotChange(const CGameCursor& cursor,
                                     const CClientGameStateBase& previous,
                                     const CClientGameStateBase& state)
{
    if (state.roundN != previous.roundN) {
        auto round = std::make_unique<CNotification>(ntGameNewRound, state.tableId, &cursor);
        round->setParam(kSteppingGameIdParam, state.gameId);
        round->setIntParam(static_cast<std::int32_t>(state.roundN));
        m_notifications.push(std::move(round));
    }
    if (!state.availableActions.empty() || !isSameDecisionPoint(previous, state)) {
        postActionsChanged(cursor, state);
    }
    for (std::size_t i = 0; i < state.seats.size(); ++i) {
        if (seatChanged(previous, state, i)) {
            postAvatarChanged(cursor, state, i);
        }
    }
    if (state.tableState != previous.tableState) {
        postTableState(cursor, state);
    }
}

// --- Cursors and steps --------------------------------------------------------------------

CGameCursor CGamesStore::cursorAtStart(std::uint32_t gameId, bool isLiveGame)
{
    CGameCursor cursor;
    cursor.isLiveGame = isLiveGame;
    cursor.gameId = gameId;
    return cursor;
}

CGameCursor CGamesStore::cursorAtEnd(std::uint32_t gameId, bool isLiveGame) const
{
    CGameCursor cursor;
    cursor.isLiveGame = isLiveGame;
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    if (entry == nullptr) {
        return cursor;
    }
    cursor.gameId = gameId;
    if (!entry->snapshots.empty()) {
        cursor.snapshotIndex = entry->snapshots.size() - 1;
        const std::size_t events = entry->snapshots.back()->events.size();
        cursor.eventIndex = events == 0 ? 0 : events - 1;
    }
    return cursor;
}

bool CGamesStore::nextStep(CGameCursor& cursor, CGameStep& step, bool useRevealed)
{
    const bool parallel = m_context.animationOptions().parallel;
    CGameCursorCache& cache = cursor.cache;
    std::size_t eventIndex = 0;
    {
        CMutexLocker lock(m_mutex);
        const SEntry* entry = find(cursor.gameId);
        if (entry == nullptr || entry->snapshots.empty()) {
            return false;
        }
        const std::size_t count = entry->snapshots.size();
        const std::uint64_t k = cursor.snapshotIndex;
        if (k >= count) {
            fillSharedStep(step, atEndData, entry->snapshots.back()->stateFor(useRevealed));
            return true;
        }
        const CGameSnapshot& snapshot = *entry->snapshots[k];
        const GameStatePtr& target = snapshot.stateFor(useRevealed);
        if (cursor.notifyStartPending && cursor.notify) {
            cursor.notifyStartPending = false;
            postGameStart(cursor, *target);
        }
        if (k == 0 || cursor.eventIndex >= snapshot.events.size()) {
            if (k > 0 && cursor.notify) {
                postSnapshotChange(cursor, *entry->snapshots[k - 1]->stateFor(useRevealed),
                                   *target);
            }
            fillSharedStep(step, atEndState, target);
            ++cursor.snapshotIndex;
            cursor.eventIndex = 0;
            return true;
        }
        eventIndex = static_cast<std::size_t>(cursor.eventIndex);
        const GameStatePtr& previous = entry->snapshots[k - 1]->stateFor(useRevealed);
        const bool cached = cache.stepper && cache.gameId == cursor.gameId &&
                            cache.snapshotIndex == k && cache.previous == previous &&
                            cache.target == target &&
                            cache.offset + cache.stepper->nextIndex() == eventIndex;
        if (!cached) {
            cache.stepper.reset();
            cache.gameId = cursor.gameId;
            cache.snapshotIndex = k;
            cache.previous = previous;
            cache.target = target;
            cache.offset = eventIndex;
            // The events from the cursor's on; the state before them is built below.
            std::vector<CAnimationEvent> events(snapshot.events.begin() +
                                                    static_cast<std::ptrdiff_t>(eventIndex),
                                                snapshot.events.end());
            GameStatePtr start = previous;
            if (eventIndex > 0) {
                std::unique_ptr<CClientGameStateBase> work = previous->clone();
                for (std::size_t i = 0; i < eventIndex; ++i) {
                    work->beforeAnimation(snapshot.events[i], *target, parallel, true);
                    work->applyEvent(snapshot.events[i], *target, parallel, false);
                }
                start = std::move(work);
            }
            cache.stepper =
                std::make_unique<CGameStateStepper>(start, target, std::move(events), parallel);
        }
    }
    const std::size_t local = eventIndex - cache.offset;
    CAnimationEvent event = cache.stepper->event(local);
    SGameStateStep computed = cache.stepper->next();
    step.event = std::move(event);
    step.stateBefore = std::move(computed.before);
    step.statePrepared = std::move(computed.during);
    step.stateAfter = std::move(computed.after);
    ++cursor.eventIndex;
    return true;
}

bool CGamesStore::prevStep(CGameCursor& cursor, CGameStep& step, bool useRevealed) const
{
    const bool parallel = m_context.animationOptions().parallel;
    GameStatePtr previous;
    GameStatePtr target;
    std::vector<CAnimationEvent> events;
    {
        CMutexLocker lock(m_mutex);
        const SEntry* entry = find(cursor.gameId);
        if (entry == nullptr || entry->snapshots.empty()) {
            return false;
        }
        const auto& snapshots = entry->snapshots;
        const std::uint64_t k = cursor.snapshotIndex;
        const std::uint64_t u = cursor.eventIndex;
        if (u == 0) {
            if (k == 0) {
                cursor.snapshotIndex = 0;
                fillSharedStep(step, atEndData, snapshots[0]->stateFor(useRevealed));
                return true;
            }
            cursor.snapshotIndex = k - 1;
            const std::size_t shown = k >= 2 ? static_cast<std::size_t>(k - 2) : 0;
            fillSharedStep(step, atEndState, snapshots.at(shown)->stateFor(useRevealed));
            return true;
        }
        const CGameSnapshot& snapshot = *snapshots.at(static_cast<std::size_t>(k));
        previous = snapshots.at(static_cast<std::size_t>(k - 1))->stateFor(useRevealed);
        target = snapshot.stateFor(useRevealed);
        events.assign(snapshot.events.begin(),
                      snapshot.events.begin() + static_cast<std::ptrdiff_t>(u));
    }
    std::unique_ptr<CClientGameStateBase> work = previous->clone();
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        work->beforeAnimation(events[i], *target, parallel, true);
        work->applyEvent(events[i], *target, parallel, false);
    }
    const CAnimationEvent& event = events.back();
    GameStatePtr before = work->clone();
    work->beforeAnimation(event, *target, parallel, true);
    GameStatePtr prepared = work->clone();
    work->applyEvent(event, *target, parallel, false);
    step.event = event;
    step.stateBefore = std::move(before);
    step.statePrepared = std::move(prepared);
    step.stateAfter = std::move(work);
    --cursor.eventIndex;
    return true;
}

bool CGamesStore::isAtResults(const CGameCursor& cursor) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(cursor.gameId);
    return entry != nullptr && cursor.snapshotIndex < entry->snapshots.size() &&
           entry->snapshots[cursor.snapshotIndex]->state->tableState == 3;
}

bool CGamesStore::hasSeatAction(std::uint32_t gameId, std::size_t seat, int action) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    if (entry == nullptr) {
        return false;
    }
    for (auto snapshot = entry->snapshots.rbegin(); snapshot != entry->snapshots.rend();
         ++snapshot) {
        const std::vector<CAnimationEvent>& events = (*snapshot)->events;
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->type != atPlayerAction) {
                continue;
            }
            if (event->seatIdx == seat && event->action == action) {
                return true;
            }
            // Actions merged into this one: (action, seat, funds, time-out) each.
            const std::vector<std::uint64_t>& values = event->groupedValues;
            for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
                if (values[i + 1] == seat && static_cast<int>(values[i]) == action) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace Poker::cdm
