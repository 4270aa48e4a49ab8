#include "datamodel/stores/tests/games_store_test_support.h"

#include <gtest/gtest.h>

namespace Poker::cdm::gamestest {
namespace {

using orv::base::CStringUtf8;

class GamesStoreHistoryTest : public GamesStoreFixture
{
protected:
    static std::vector<CGameReplayInfo::Snapshot>
    replayOf(std::uint32_t gameId, std::initializer_list<std::size_t> pushes)
    {
        const std::vector<SPush> hand = pokerHand();
        std::vector<CGameReplayInfo::Snapshot> items;
        for (const std::size_t index : pushes) {
            CGameReplayInfo::Snapshot item;
            item.gameState = hand[index].state->clone();
            item.gameState->gameId = gameId;
            item.animations = hand[index].events;
            items.push_back(std::move(item));
        }
        return items;
    }

    static CHandHistoryRec historyRecord(std::uint32_t gameId, bool replayReady)
    {
        CHandHistoryRec record;
        record.gameId = gameId;
        record.tableId = kTableId;
        record.gameStart = "2020-01-01 10:00:00";
        record.gameEnd = "2020-01-01 10:02:00";
        record.playerPot = 40;
        record.tablePot = 400;
        record.replayReady = replayReady;
        record.tableCards = CCardsSet(std::vector<int>{30, 31, 32});
        record.handCards = CCardsSet(std::vector<int>{1, 2});
        record.gameType = 'H';
        return record;
    }
};

TEST_F(GamesStoreHistoryTest, ReplayReplacesAWaitingGameAndReportsTheSnapshotsGained)
{
    auto waiting = handState(600, 0, 1);
    store.applyGameState({}, *waiting);
    const CGameRecord before = store.getGameRecord(600);
    drain(queue);

    auto items = replayOf(600, {1, 2, 4});
    store.applyReplay(600, items);

    // Two lead-ins, the deal, the flop, the results, and the waiting table seen live after
    // them.
    ASSERT_EQ(store.getSnapshotCount(600), 6u);
    EXPECT_EQ(store.latestState(600, false)->tableState, 0);
    CGameSnapshot deal;
    ASSERT_TRUE(store.getSnapshot(600, 2, deal));
    EXPECT_EQ(deal.state->tableState, 1);
    EXPECT_FALSE(deal.events.empty());
    EXPECT_FALSE(store.isGameUnplayed(600));

    const CGameRecord record = store.getGameRecord(600);
    EXPECT_EQ(record.endStamp, before.endStamp);
    EXPECT_EQ(record.beginStamp, addSeconds(before.beginStamp, -1)); // a positive duration
    EXPECT_EQ(record.pot, 300);
    EXPECT_TRUE(record.resultsKnown);

    const auto notifications = drain(queue);
    ASSERT_EQ(typesOf(notifications),
              (std::vector<int>{kGameSnapshotsReplacedNotification, ntGameReplayReceived}));
    EXPECT_EQ(notifications[0]->getObjectId(), kTableId);
    EXPECT_EQ(notifications[0]->getUIntParam("gameId"), 600u);
    EXPECT_EQ(notifications[0]->getIntParam(), 5);
    EXPECT_EQ(notifications[1]->getObjectId(), 600u);
    EXPECT_EQ(notifications[1]->getTag(), CStringUtf8("7"));
}

TEST_F(GamesStoreHistoryTest, ReplayOfAnUnseenGameReportsOnlyItsArrival)
{
    auto items = replayOf(601, {1, 2, 4});
    store.applyReplay(601, items);
    EXPECT_EQ(store.getSnapshotCount(601), 5u);
    EXPECT_EQ(typesOf(drain(queue)), std::vector<int>{ntGameReplayReceived});
}

TEST_F(GamesStoreHistoryTest, MuckedCardsAreRevealedFromTheMuckOn)
{
    applyAll(store, pokerHand());
    std::vector<CClientSeat> seats(3);
    seats[2].cards = CCardsSet(std::vector<int>{40, 41});
    store.storeSeatsForReplay(kHandGameId, {}); // nothing stored
    store.applySeatsForReplay(kHandGameId);
    EXPECT_EQ(store.latestState(kHandGameId, true), store.latestState(kHandGameId, false));

    store.storeSeatsForReplay(kHandGameId, seats);
    store.applySeatsForReplay(kHandGameId);
    // The muck came with the showdown, the fifth snapshot (index 4).
    for (std::size_t i = 0; i < 6; ++i) {
        CGameSnapshot snapshot;
        ASSERT_TRUE(store.getSnapshot(kHandGameId, i, snapshot));
        SCOPED_TRACE(i);
        if (i < 4) {
            EXPECT_FALSE(snapshot.revealedState);
            continue;
        }
        ASSERT_TRUE(snapshot.revealedState);
        EXPECT_EQ(snapshot.revealedState->seats[2].cards.cards(), (std::vector<int>{40, 41}));
        EXPECT_EQ(snapshot.state->seats[2].cards.cardCount(), 0u);
        EXPECT_EQ(snapshot.stateFor(true), snapshot.revealedState);
    }
    // The seats were used up: applying again changes nothing.
    const GameStatePtr revealed = store.latestState(kHandGameId, true);
    store.applySeatsForReplay(kHandGameId);
    EXPECT_EQ(store.latestState(kHandGameId, true), revealed);

    // A replay-mode walk shows the revealed states.
    CGameCursor cursor = store.cursorAtEnd(kHandGameId, false);
    cursor.notify = false;
    cursor.eventIndex = 3;
    CGameStep step;
    ASSERT_TRUE(store.nextStep(cursor, step, true));
    EXPECT_EQ(step.event.type, atEndState);
    EXPECT_EQ(step.stateAfter, revealed);
}

TEST_F(GamesStoreHistoryTest, HistoryRecords)
{
    applyAll(store, pokerHand());
    const CGameRecord live = store.getGameRecord(kHandGameId);

    // Not replayable: nothing changes.
    store.applyHistoryRecord(historyRecord(kHandGameId, false));
    // A game played live keeps its own stamps, pot and cards.
    store.applyHistoryRecord(historyRecord(kHandGameId, true));
    const CGameRecord after = store.getGameRecord(kHandGameId);
    EXPECT_TRUE(after.resultsKnown);
    EXPECT_EQ(after.beginStamp, live.beginStamp);
    EXPECT_EQ(after.pot, live.pot);
    EXPECT_EQ(after.tableCards, live.tableCards);

    // Unknown games: the table's kind and seat count when the table is known.
    context.tables[kTableId] = {kTableId, 6, 0};
    CHandHistoryRec rummy = historyRecord(700, false);
    rummy.gameType = 65;
    store.applyHistoryRecord(rummy);
    store.applyHistoryRecord(historyRecord(701, true));
    context.tables.clear();
    store.applyHistoryRecord(historyRecord(702, true));

    const GameStatePtr rummyBase = store.latestState(700, false);
    EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(rummyBase.get()), nullptr);
    EXPECT_EQ(rummyBase->seats.size(), 6u);
    CClientGameState poker;
    ASSERT_TRUE(store.getLatestState(701, poker, false));
    EXPECT_EQ(poker.seats.size(), 6u);
    EXPECT_EQ(poker.gameId, 0u);
    EXPECT_EQ(store.latestState(702, false)->seats.size(), 0u);

    const CGameRecord known = store.getGameRecord(701);
    EXPECT_TRUE(known.played);
    EXPECT_TRUE(known.resultsKnown);
    EXPECT_EQ(known.beginStamp, CStringUtf8("2020-01-01 10:00:00"));
    EXPECT_EQ(known.endStamp, CStringUtf8("2020-01-01 10:02:00"));
    EXPECT_EQ(known.pot, 40);
    EXPECT_EQ(known.tablePot, 400);
    EXPECT_EQ(known.handCards.cards(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(store.getGameRecord(700).resultsKnown);
    EXPECT_TRUE(store.isGameUnplayed(701)); // the window must ask for its replay
}

TEST_F(GamesStoreHistoryTest, HandHistoryFile)
{
    applyAll(store, pokerHand());
    store.setHandHistoryFile(kHandGameId, "/tmp/hh/500.txt");
    store.markHandHistoryRewritten(kHandGameId);
    const CGameRecord record = store.getGameRecord(kHandGameId);
    EXPECT_TRUE(record.handHistoryWritten);
    EXPECT_TRUE(record.handHistoryRewritten);
    EXPECT_EQ(record.handHistoryFile, CStringUtf8("/tmp/hh/500.txt"));
}

TEST_F(GamesStoreHistoryTest, TablesKeepABoundedNumberOfGames)
{
    CGamesStore bounded(queue, context, 3, 5);
    for (std::uint32_t gameId = 1; gameId <= 6; ++gameId) {
        auto state = handState(gameId, 0, 1);
        state->tableId = gameId <= 4 ? 1 : 2;
        bounded.applyGameState({}, *state);
    }
    // Table 1 keeps its three newest games; table 2 both of its games.
    EXPECT_FALSE(bounded.contains(1));
    for (std::uint32_t gameId = 2; gameId <= 6; ++gameId) {
        EXPECT_TRUE(bounded.contains(gameId)) << gameId;
    }
    // Over the overall cap the oldest game goes, whatever its table.
    auto seventh = handState(7, 0, 1);
    seventh->tableId = 3;
    bounded.applyGameState({}, *seventh);
    EXPECT_FALSE(bounded.contains(2));
    EXPECT_EQ(bounded.gameCount(), 5u);

    bounded.dropGamesOfTable(1);
    EXPECT_EQ(bounded.gameCount(), 3u);
    EXPECT_TRUE(bounded.contains(5));
    // A live game's snapshots are untouched by the bound.
    EXPECT_EQ(bounded.getSnapshotCount(7), 1u);
}

} // namespace
} // namespace Poker::cdm::gamestest
