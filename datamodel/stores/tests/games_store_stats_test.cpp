#include "datamodel/stores/tests/games_store_test_support.h"

#include <gtest/gtest.h>

#include <thread>

namespace Poker::cdm::gamestest {
namespace {

using orv::base::CStringUtf8;

// The hand of pokerHand up to the deal, then everyone but the small blind folds: the big
// blind's uncalled part goes back, the small blind takes the pot.
std::vector<SPush> foldedHand(std::size_t clientSeat)
{
    std::vector<SPush> pushes = pokerHand(clientSeat);
    pushes.resize(2);
    auto results = handState(kHandGameId, 3, clientSeat);
    results->seats[1].cash = 1100;
    results->seats[2].cash = 900;
    pushes.push_back(
        {{CAnimationEvent::playerAction(0, paFold), CAnimationEvent::playerAction(2, paFold),
          CAnimationEvent::potToPlayer(1, 50, 0, true), CAnimationEvent::potToPlayer(1, 100, 0),
          CAnimationEvent::potToCash(1, 150, 150, 0)},
         results});
    return pushes;
}

CGamePlayerStats statsOf(std::int64_t CGamePlayerStats::*counter, std::int64_t balance,
                         std::int64_t CGamePlayerStats::*board = nullptr, bool won = false)
{
    CGamePlayerStats stats;
    if (counter != nullptr) {
        stats.*counter = 1;
    }
    if (board != nullptr) {
        stats.*board = 1;
    }
    stats.handsWon = won ? 1 : 0;
    stats.balance = balance;
    return stats;
}

struct SStatsCase
{
    const char* name;
    std::vector<SPush> pushes;
    std::size_t clientSeat;
    bool parallel;
    CGamePlayerStats expected;
};

TEST(GamesStoreStats, HandShapes)
{
    using S = CGamePlayerStats;
    const std::vector<SStatsCase> cases = {
        {"small blind won at showdown", pokerHand(1), 1, true,
         statsOf(&S::handsAsSmallBlind, 200, &S::boardSeenAsSmallBlind, true)},
        {"big blind called and lost after the flop", pokerHand(2), 2, true,
         statsOf(&S::handsAsBigBlind, -100, &S::boardSeenAsBigBlind)},
        {"button called and lost", pokerHand(0), 0, false,
         statsOf(&S::handsOther, -100, &S::boardSeenOther)},
        {"watching", pokerHand(255), 255, true, CGamePlayerStats()},
        // The uncalled bet goes back without counting; the pot counts whether the award was
        // grouped into the return or not.
        {"all folded to the small blind, grouped", foldedHand(1), 1, true,
         statsOf(&S::handsAsSmallBlind, 100)},
        {"all folded to the small blind, one by one", foldedHand(1), 1, false,
         statsOf(&S::handsAsSmallBlind, 100)},
        {"big blind folded", foldedHand(2), 2, true, statsOf(&S::handsAsBigBlind, -100)},
    };
    for (const SStatsCase& row : cases) {
        SCOPED_TRACE(row.name);
        CFakeGamesContext context;
        context.adjacent[kHandGameId] = kPreviousGameId;
        context.animation = {row.parallel, row.parallel, false, false};
        context.playerIdValue =
            row.clientSeat < 3 ? static_cast<std::uint32_t>(101 + row.clientSeat) : 101;
        CNotificationQueue queue;
        CGamesStore store(queue, context);
        applyAll(store, row.pushes);
        EXPECT_TRUE(store.getPlayerStats(kHandGameId) == row.expected)
            << store.getPlayerStats(kHandGameId).balance;
        EXPECT_TRUE(store.getPlayerStats(kPreviousGameId) == CGamePlayerStats()); // waiting only
        EXPECT_TRUE(store.getTotalPlayerStats() == row.expected);
    }
}

TEST(GamesStoreStats, StudStreetsAndUnknownGames)
{
    CFakeGamesContext context;
    context.playerIdValue = 102;
    CNotificationQueue queue;
    CGamesStore store(queue, context);
    EXPECT_TRUE(store.getPlayerStats(1) == CGamePlayerStats());

    auto street = handState(90, 1, 1);
    street->seats[0].cards = CCardsSet(std::vector<int>{1, 2, 3, 4, 5});
    store.applyGameState({}, *street);
    auto win = handState(90, 3, 1);
    store.applyGameState({CAnimationEvent::potToPlayer(1, 10, 0), CAnimationEvent::playerWin(1, 10),
                          CAnimationEvent::playerAction(1, paShowCards)},
                         *win);
    const CGamePlayerStats stats = store.getPlayerStats(90);
    EXPECT_EQ(stats.handsOther, 1);
    EXPECT_EQ(stats.handsWon, 1);
    EXPECT_EQ(stats.handsWonShown, 1);
    EXPECT_EQ(stats.reached4Cards, 1);
    EXPECT_EQ(stats.reached5Cards, 1);
    EXPECT_EQ(stats.reached6Cards, 0);
}

// A rummy deal: the lead-in gives the fees back and empties the open deck, bets stay.
TEST(GamesStoreRummy, DealStepsAndResults)
{
    CFakeGamesContext context;
    CNotificationQueue queue;
    CGamesStore store(queue, context);
    const auto rummyState = [](int tableState) {
        auto state = std::make_shared<CRummyClientGameState>(2);
        state->gameId = 800;
        state->tableId = 8;
        // The rummy phase and the common table state the store reads.
        state->tableState = tableState;
        static_cast<CClientGameStateBase&>(*state).tableState = tableState;
        state->clientIdx = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            CClientSeat& seat = state->seats[i];
            seat.playerId = static_cast<std::uint32_t>(201 + i);
            seat.playerNick = i == 0 ? "ravi" : "mira";
            seat.cash = 990;
            seat.bet = 10;
            seat.state |= ssDealt;
            seat.cards = CCardsSet(std::vector<int>{static_cast<int>(10 + i)});
        }
        state->openDeck.push_back({12, CClientGameStateBase::kNoSeat});
        state->activeIdx = 0;
        state->secPerMove = 30;
        return state;
    };
    auto deal = rummyState(1);
    deal->seats[0].cards = CCardsSet(std::vector<int>{10, 11});
    deal->seats[1].cards = CCardsSet(std::vector<int>{20, 21});
    store.applyGameState({CAnimationEvent::changeBet(0, 10), CAnimationEvent::changeBet(1, 10),
                          CAnimationEvent::cardToPlayer(0), CAnimationEvent::cardToPlayer(1),
                          CAnimationEvent::cardToPlayer(0), CAnimationEvent::cardToPlayer(1),
                          CAnimationEvent::changeActive(0)},
                         *deal);
    auto results = rummyState(3);
    store.applyGameState({CAnimationEvent::playerWin(1, 20)}, *results);

    ASSERT_EQ(store.getSnapshotCount(800), 4u);
    CGameSnapshot stillTable;
    ASSERT_TRUE(store.getSnapshot(800, 0, stillTable));
    const auto& still = dynamic_cast<const CRummyClientGameState&>(*stillTable.state);
    EXPECT_TRUE(still.openDeck.empty());
    EXPECT_EQ(still.seats[0].cash, 1000);
    EXPECT_EQ(still.seats[0].bet, 10);
    EXPECT_EQ(still.seats[0].cards.cardCount(), 0u);
    EXPECT_EQ(store.getGameRecord(800).winners, std::vector<CStringUtf8>{CStringUtf8("mira")});

    CGameCursor cursor = CGamesStore::cursorAtStart(800, true);
    std::vector<int> types;
    CGameStep step;
    while (store.nextStep(cursor, step, false) && step.event.type != atEndData) {
        types.push_back(step.event.type);
    }
    EXPECT_EQ(types, (std::vector<int>{atEndState, atEndState, atChangeBet, atCardToPlayer,
                                       atCardToPlayer, atCardToPlayer, atCardToPlayer,
                                       atChangeActive, atEndState, atPlayerWin, atEndState}));
    EXPECT_EQ(typesOf(drain(queue)).front(), ntGameNew);
}

// A writer pushes hand after hand while a reader copies out and steps; run under
// ThreadSanitizer as well.
TEST(GamesStoreConcurrency, WriterPushesWhileReaderSteps)
{
    CFakeGamesContext context;
    context.animation = {true, true, false, false};
    context.playerIdValue = 102;
    for (std::uint32_t hand = 1; hand <= 20; ++hand) {
        context.adjacent[1000 + hand] = 1000 + hand - 1;
    }
    CNotificationQueue queue;
    CGamesStore store(queue, context);
    std::atomic<std::uint32_t> published{0};
    std::atomic<bool> done{false};

    std::thread writer([&] {
        for (std::uint32_t hand = 1; hand <= 20; ++hand) {
            std::vector<SPush> pushes = pokerHand();
            pushes.erase(pushes.begin());
            for (SPush& push : pushes) {
                push.state->gameId = 1000 + hand;
                store.applyGameState(push.events, *push.state);
                published.store(1000 + hand);
            }
        }
        done.store(true);
    });

    std::size_t steps = 0;
    while (!done.load() || steps == 0) {
        const std::uint32_t gameId = published.load();
        if (gameId == 0) {
            std::this_thread::yield();
            continue;
        }
        CClientGameState latest;
        if (store.getLatestState(gameId, latest, false)) {
            // The next hand's lead-in may already have replaced the game's last state by
            // its still table.
            EXPECT_TRUE(latest.gameId == gameId || latest.gameId == gameId + 1) << latest.gameId;
        }
        const CGameRecord record = store.getGameRecord(gameId);
        EXPECT_EQ(record.gameId, gameId);
        CGameCursor cursor = CGamesStore::cursorAtStart(gameId, true);
        CGameStep step;
        while (store.nextStep(cursor, step, false) && step.event.type != atEndData) {
            ASSERT_TRUE(step.stateAfter);
            ++steps;
        }
        store.getPlayerStats(gameId);
        drain(queue);
    }
    writer.join();
    EXPECT_GT(steps, 0u);
    EXPECT_EQ(store.getSnapshotCount(1020), 6u);
}

} // namespace
} // namespace Poker::cdm::gamestest
