#include "datamodel/stores/tests/games_store_test_support.h"
#include "game/states/game_state_stepper.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace Poker::cdm::gamestest {
namespace {

class GamesStoreSteppingTest : public GamesStoreFixture
{
protected:
    void SetUp() override
    {
        context.animation = {true, true, false, false};
        applyAll(store, pokerHand());
        drain(queue);
    }

    struct SWalked
    {
        std::uint64_t snapshot;
        std::uint64_t event;
        CGameStep step;
    };

    // Every step up to (not including) the first end-data step.
    std::vector<SWalked> walkForward(CGameCursor& cursor, bool useRevealed = false)
    {
        std::vector<SWalked> steps;
        for (int guard = 0; guard < 1000; ++guard) {
            const std::uint64_t k = cursor.snapshotIndex;
            const std::uint64_t u = cursor.eventIndex;
            CGameStep step;
            EXPECT_TRUE(store.nextStep(cursor, step, useRevealed));
            if (step.event.type == atEndData) {
                break;
            }
            steps.push_back({k, u, step});
        }
        return steps;
    }
};

TEST_F(GamesStoreSteppingTest, NextStepWalksTheHandAndPostsTheGameNotifications)
{
    CGameCursor cursor = CGamesStore::cursorAtStart(kHandGameId, true);
    const std::vector<SWalked> steps = walkForward(cursor);

    // Per snapshot its events then its end-state: 0 + 0 + 7 + 6 + 2 + 3 events.
    std::vector<int> types;
    for (const SWalked& walked : steps) {
        types.push_back(walked.step.event.type);
    }
    const std::vector<int> expected = {
        atEndState,     atEndState,     atChangeDealer, atPlayerAction, atChangeBet,
        atPlayerAction, atCardToPlayer, atCardToPlayer, atChangeActive, atEndState,
        atPlayerAction, atChangeBet,    atPlayerAction, atBetsToPot,    atCardToTable,
        atChangeActive, atEndState,     atPlayerAction, atPlayerAction, atEndState,
        atPlayerWin,    atPotToPlayer,  atPotToCash,    atEndState};
    EXPECT_EQ(types, expected);

    const auto notifications = drain(queue);
    EXPECT_EQ(
        typesOf(notifications),
        (std::vector<int>{ntGameNew, ntGameNewRound, ntGameActionsChanged, ntGameAvatarChanged,
                          ntGameAvatarChanged, ntGameAvatarChanged, ntGameWaitStarted,
                          ntGameDealStarted, ntGameActionsChanged, ntGameActionsChanged,
                          ntGameShowDownStarted, ntGameShowResultsStarted}));
    for (const auto& notification : notifications) {
        EXPECT_EQ(notification->getObjectId(), kTableId);
        EXPECT_EQ(notification->owner, &cursor);
    }
    EXPECT_EQ(notifications[0]->getUIntParam("gameId"), kHandGameId);
    EXPECT_EQ(notifications[2]->getParam("isLiveGame"), orv::base::CStringUtf8("1"));
    EXPECT_EQ(notifications[8]->getParam("numActions"), orv::base::CStringUtf8("2"));
    EXPECT_EQ(notifications[4]->getIntParam(), 1);

    // Every event step against the definition: the previous snapshot's state with the
    // snapshot's earlier events applied, on fresh copies.
    for (const SWalked& walked : steps) {
        if (walked.step.event.type == atEndState) {
            CGameSnapshot shown;
            ASSERT_TRUE(store.getSnapshot(kHandGameId, walked.snapshot, shown));
            EXPECT_EQ(walked.step.stateAfter, shown.state);
            EXPECT_EQ(walked.step.stateBefore, shown.state);
            continue;
        }
        CGameSnapshot previous;
        CGameSnapshot current;
        ASSERT_TRUE(store.getSnapshot(kHandGameId, walked.snapshot - 1, previous));
        ASSERT_TRUE(store.getSnapshot(kHandGameId, walked.snapshot, current));
        const SGameStateStep definition =
            buildGameStateStep(*previous.state, current.state, current.events,
                               static_cast<std::size_t>(walked.event), true);
        SCOPED_TRACE(walked.snapshot * 100 + walked.event);
        EXPECT_TRUE(walked.step.stateBefore->isEqual(*definition.before));
        EXPECT_TRUE(walked.step.statePrepared->isEqual(*definition.during));
        EXPECT_TRUE(walked.step.stateAfter->isEqual(*definition.after));
        if (walked.event + 1 == current.events.size()) {
            EXPECT_EQ(walked.step.stateAfter, current.state); // the stored object itself
        }
    }
    // After the blinds' change-bet both blinds are out.
    const CGameStep& blinds = steps[4].step;
    EXPECT_EQ(blinds.stateAfter->seats[1].bet, 50);
    EXPECT_EQ(blinds.stateAfter->seats[2].bet, 100);
    EXPECT_EQ(blinds.stateBefore->seats[2].bet, 0);

    // End-data for ever, with the last state.
    CGameStep end;
    ASSERT_TRUE(store.nextStep(cursor, end, false));
    EXPECT_EQ(end.event.type, atEndData);
    EXPECT_EQ(end.stateAfter, store.latestState(kHandGameId, false));
    EXPECT_TRUE(drain(queue).empty());
}

TEST_F(GamesStoreSteppingTest, PrevStepWalksBackFromTheEnd)
{
    CGameCursor forward = CGamesStore::cursorAtStart(kHandGameId, false);
    std::map<std::pair<std::uint64_t, std::uint64_t>, CGameStep> byPosition;
    for (const SWalked& walked : walkForward(forward)) {
        byPosition[{walked.snapshot, walked.event}] = walked.step;
    }
    drain(queue);

    CGameCursor cursor = store.cursorAtEnd(kHandGameId, false);
    EXPECT_EQ(cursor.snapshotIndex, 5u);
    EXPECT_EQ(cursor.eventIndex, 2u);
    std::vector<int> types;
    std::vector<GameStatePtr> shown;
    for (int guard = 0; guard < 20; ++guard) {
        const std::uint64_t k = cursor.snapshotIndex;
        const std::uint64_t u = cursor.eventIndex;
        CGameStep step;
        ASSERT_TRUE(store.prevStep(cursor, step, false));
        types.push_back(step.event.type);
        if (step.event.type == atEndData) {
            break;
        }
        if (step.event.type == atEndState) {
            shown.push_back(step.stateAfter);
            continue;
        }
        const CGameStep& same = byPosition.at({k, u - 1});
        EXPECT_EQ(step.event, same.event);
        EXPECT_TRUE(step.stateBefore->isEqual(*same.stateBefore));
        EXPECT_TRUE(step.statePrepared->isEqual(*same.statePrepared));
        EXPECT_TRUE(step.stateAfter->isEqual(*same.stateAfter));
    }
    // From (k, 0) back to (k - 1, 0) showing snapshot k - 2; events of earlier snapshots
    // are not stepped backwards.
    EXPECT_EQ(types, (std::vector<int>{atPotToPlayer, atPlayerWin, atEndState, atEndState,
                                       atEndState, atEndState, atEndState, atEndData}));
    std::vector<GameStatePtr> expectedShown;
    for (const std::size_t index : {3, 2, 1, 0, 0}) {
        CGameSnapshot snapshot;
        ASSERT_TRUE(store.getSnapshot(kHandGameId, index, snapshot));
        expectedShown.push_back(snapshot.state);
    }
    EXPECT_EQ(shown, expectedShown);
    EXPECT_EQ(cursor.snapshotIndex, 0u);
    EXPECT_EQ(cursor.eventIndex, 0u);
    EXPECT_TRUE(drain(queue).empty());
}

TEST_F(GamesStoreSteppingTest, SteppingResumesAfterAStepBackAndAfterACopy)
{
    CGameCursor reference = CGamesStore::cursorAtStart(kHandGameId, false);
    reference.notify = false;
    const std::vector<SWalked> all = walkForward(reference);

    CGameCursor cursor = CGamesStore::cursorAtStart(kHandGameId, false);
    cursor.notify = false;
    CGameStep step;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(store.nextStep(cursor, step, false));
    }
    ASSERT_TRUE(store.prevStep(cursor, step, false));
    CGameCursor copy = cursor;
    for (CGameCursor* walker : {&cursor, &copy}) {
        ASSERT_TRUE(store.nextStep(*walker, step, false));
        EXPECT_EQ(step.event, all[4].step.event);
        EXPECT_TRUE(step.stateAfter->isEqual(*all[4].step.stateAfter));
    }
    EXPECT_TRUE(drain(queue).empty()); // notify off
}

TEST_F(GamesStoreSteppingTest, OneSnapshotGameAndUnknownGames)
{
    auto waiting = handState(42, 0, 1);
    store.applyGameState({}, *waiting);
    drain(queue);
    CGameCursor cursor = CGamesStore::cursorAtStart(42, true);
    CGameStep step;
    ASSERT_TRUE(store.nextStep(cursor, step, false));
    EXPECT_EQ(step.event.type, atEndState);
    EXPECT_EQ(drain(queue).size(), 7u); // 24, 25, 26, three seats, 28
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(store.nextStep(cursor, step, false));
        EXPECT_EQ(step.event.type, atEndData);
        EXPECT_EQ(step.stateAfter, store.latestState(42, false));
    }
    CGameCursor back = CGamesStore::cursorAtStart(42, true);
    ASSERT_TRUE(store.prevStep(back, step, false));
    EXPECT_EQ(step.event.type, atEndData);
    EXPECT_EQ(store.cursorAtEnd(42, true).eventIndex, 0u);

    CGameCursor unknown = CGamesStore::cursorAtStart(43, true);
    step = CGameStep();
    EXPECT_FALSE(store.nextStep(unknown, step, false));
    EXPECT_FALSE(store.prevStep(unknown, step, false));
    EXPECT_FALSE(step.stateAfter);
    EXPECT_EQ(store.cursorAtEnd(43, true).gameId, 0u);
    EXPECT_FALSE(store.isAtResults(unknown));
    EXPECT_FALSE(store.hasSeatAction(43, 0, paCall));
}

TEST_F(GamesStoreSteppingTest, ResultsAndSeatActions)
{
    CGameCursor cursor = store.cursorAtEnd(kHandGameId, false);
    EXPECT_TRUE(store.isAtResults(cursor));
    cursor.snapshotIndex = 4;
    EXPECT_FALSE(store.isAtResults(cursor));
    EXPECT_TRUE(store.hasSeatAction(kHandGameId, 2, paMuck));
    EXPECT_TRUE(store.hasSeatAction(kHandGameId, 1, paCall)); // merged into seat 0's call
    EXPECT_FALSE(store.hasSeatAction(kHandGameId, 2, paCall));
}

TEST_F(GamesStoreSteppingTest, QuietSnapshotPostsNoActionsOrAvatarNotification)
{
    auto first = handState(60, 1, 1);
    store.applyGameState({}, *first);
    auto second = handState(60, 1, 1);
    second->seats[0].cash = 700; // another seat's funds only
    store.applyGameState({}, *second);
    drain(queue);
    CGameCursor cursor = CGamesStore::cursorAtStart(60, true);
    CGameStep step;
    ASSERT_TRUE(store.nextStep(cursor, step, false));
    drain(queue);
    ASSERT_TRUE(store.nextStep(cursor, step, false));
    EXPECT_EQ(step.event.type, atEndState);
    EXPECT_TRUE(drain(queue).empty());
}

} // namespace
} // namespace Poker::cdm::gamestest
