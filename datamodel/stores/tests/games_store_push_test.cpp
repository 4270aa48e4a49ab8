#include "base/exceptions.h"
#include "datamodel/stores/games_store_events.h"
#include "datamodel/stores/tests/games_store_test_support.h"
#include "game/states/teen_patti_client_game_state.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace Poker::cdm::gamestest {
namespace {

using orv::base::CStringUtf8;
using Values = std::vector<std::uint64_t>;

class GamesStorePushTest : public GamesStoreFixture
{};

TEST_F(GamesStorePushTest, UnknownGamesGiveDefaults)
{
    EXPECT_FALSE(store.contains(1));
    const CGameRecord record = store.getGameRecord(1);
    EXPECT_EQ(record.gameId, 0u);
    EXPECT_TRUE(record.winners.empty());
    EXPECT_EQ(record.beginStamp, nullDateTime());
    EXPECT_EQ(record.endStamp, nullDateTime());
    CClientGameStateBase out;
    EXPECT_FALSE(store.getLatestState(1, out, false));
    EXPECT_FALSE(store.hasResults(1));
    EXPECT_TRUE(store.isGameUnplayed(1));
    CGameSnapshot snapshot;
    EXPECT_FALSE(store.getSnapshot(1, 0, snapshot));
    store.setHandHistoryFile(1, "x"); // ignored
    EXPECT_FALSE(store.contains(1));
}

TEST_F(GamesStorePushTest, GameIdZeroIsIgnored)
{
    auto state = handState(0, 1, 1);
    store.applyGameState({CAnimationEvent::changeActive(0)}, *state);
    EXPECT_EQ(store.gameCount(), 0u);
}

TEST_F(GamesStorePushTest, FirstWaitingPushIsOneSnapshotWithoutEvents)
{
    auto state = handState(kPreviousGameId, 0, 1);
    store.applyGameState({CAnimationEvent::changeActive(0)}, *state);
    ASSERT_EQ(store.getSnapshotCount(kPreviousGameId), 1u);
    CGameSnapshot snapshot;
    ASSERT_TRUE(store.getSnapshot(kPreviousGameId, 0, snapshot));
    EXPECT_TRUE(snapshot.events.empty());
    const CGameRecord record = store.getGameRecord(kPreviousGameId);
    EXPECT_EQ(record.endStamp, record.beginStamp);
    EXPECT_FALSE(record.played);
    // The revealed view falls back to the state while none was built.
    EXPECT_EQ(store.latestState(kPreviousGameId, true), store.latestState(kPreviousGameId, false));
    CClientGameState copy;
    ASSERT_TRUE(store.getLatestState(kPreviousGameId, copy, false));
    EXPECT_TRUE(copy.isEqual(*state));
}

TEST_F(GamesStorePushTest, PokerHandBuildsSnapshotsEventsAndRecord)
{
    context.animation = {true, true, false, false};
    applyAll(store, pokerHand());

    // Two lead-ins, the deal, the flop, the showdown, the results.
    ASSERT_EQ(store.getSnapshotCount(kHandGameId), 6u);
    CGameSnapshot stillTable;
    CGameSnapshot dealStart;
    CGameSnapshot deal;
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 0, stillTable));
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 1, dealStart));
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 2, deal));
    EXPECT_EQ(timeDiff(deal.time, stillTable.time), 2);
    EXPECT_EQ(timeDiff(deal.time, dealStart.time), 1);
    EXPECT_EQ(stillTable.state->tableState, 0);
    EXPECT_EQ(dealStart.state->tableState, 1);
    for (const CGameSnapshot* lead : {&stillTable, &dealStart}) {
        EXPECT_TRUE(lead->events.empty());
        EXPECT_EQ(lead->state->activeIdx, CClientGameStateBase::kNoSeat);
        EXPECT_EQ(lead->state->desk.pot, 0);
        // The blinds are back in the stacks; the button is where the previous game left it.
        EXPECT_EQ(lead->state->dealerIdx, 2u);
        for (const CClientSeat& seat : lead->state->seats) {
            EXPECT_EQ(seat.cards.cardCount(), 0u);
            EXPECT_EQ(seat.bet, 0);
            EXPECT_EQ(seat.cash, 1000);
        }
    }
    // The previous game now ends in the same still table; its old state object is replaced.
    const GameStatePtr previousEnd = store.latestState(kPreviousGameId, false);
    EXPECT_EQ(previousEnd, dealStart.state);

    // Deal: small blind's action in front of its bet, both blinds in one change-bet, the
    // dealt cards in two rounds, the button's and the turn's previous seats.
    EXPECT_EQ(eventTypes(deal.events),
              (std::vector<int>{atChangeDealer, atPlayerAction, atChangeBet, atPlayerAction,
                                atCardToPlayer, atCardToPlayer, atChangeActive}));
    EXPECT_EQ(deal.events[0].groupedValues, Values{2});
    EXPECT_EQ(deal.events[1].action, paSmallBlind);
    EXPECT_EQ(deal.events[2].seatIdx, 1u);
    EXPECT_EQ(deal.events[2].groupedValues, (Values{100, 2}));
    EXPECT_EQ(deal.events[3].action, paBigBlind);
    EXPECT_EQ(deal.events[4].groupedValues, (Values{2, 0}));
    EXPECT_EQ(deal.events[5].groupedValues, (Values{2, 0}));
    EXPECT_EQ(deal.events[6].groupedValues, Values{CClientGameStateBase::kNoSeat});

    CGameSnapshot flop;
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 3, flop));
    EXPECT_EQ(eventTypes(flop.events),
              (std::vector<int>{atPlayerAction, atChangeBet, atPlayerAction, atBetsToPot,
                                atCardToTable, atChangeActive}));
    EXPECT_EQ(flop.events[0].groupedValues, (Values{paCall, 1, 50, 0}));
    EXPECT_EQ(flop.events[1].groupedValues, (Values{50, 1}));
    EXPECT_EQ(flop.events[4].groupedValues, (Values{0, 0}));
    EXPECT_EQ(flop.events[5].groupedValues, Values{0});

    const CGameRecord record = store.getGameRecord(kHandGameId);
    EXPECT_EQ(record.gameId, kHandGameId);
    EXPECT_EQ(record.playerId, 102u);
    EXPECT_EQ(record.pot, 300);
    EXPECT_EQ(record.winners, std::vector<CStringUtf8>{CStringUtf8("bob")});
    EXPECT_EQ(record.units, 0);
    EXPECT_TRUE(record.played);
    EXPECT_TRUE(record.resultsKnown);
    EXPECT_EQ(record.handCards.cards(), (std::vector<int>{2, 3}));
    EXPECT_EQ(record.tableCards.cards(), (std::vector<int>{20, 21, 22}));
    CGameSnapshot last;
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 5, last));
    EXPECT_EQ(record.endStamp, last.time);
    EXPECT_FALSE(store.isGameUnplayed(kHandGameId));
    EXPECT_TRUE(store.hasResults(kHandGameId));
}

TEST_F(GamesStorePushTest, WithoutParallelAnimationsNothingIsGrouped)
{
    applyAll(store, pokerHand());
    CGameSnapshot deal;
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 2, deal));
    EXPECT_EQ(deal.events.size(), 11u);
    EXPECT_EQ(deal.events[0].groupedValues, Values{2}); // the button's value either way
}

TEST_F(GamesStorePushTest, WithoutAPreviousGameTheLeadInHasNoButton)
{
    context.adjacent.clear();
    const auto pushes = pokerHand();
    store.applyGameState(pushes[1].events, *pushes[1].state);
    CGameSnapshot stillTable;
    ASSERT_TRUE(store.getSnapshot(kHandGameId, 0, stillTable));
    EXPECT_EQ(stillTable.state->dealerIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(store.gameCount(), 1u);
}

TEST_F(GamesStorePushTest, UnchangedSeatsAreTakenFromThePreviousState)
{
    const auto pushes = pokerHand();
    applyAll(store, {pushes[0], pushes[1]});
    auto next = handState(kHandGameId, 1, 1);
    next->seats[0].setUnchanged(true);
    next->seats[0].playerNick = "stale";
    store.applyGameState({}, *next);
    EXPECT_EQ(next->seats[0].playerNick, CStringUtf8("alice"));
    EXPECT_FALSE(next->seats[0].isUnchanged());
    CClientGameState stored;
    ASSERT_TRUE(store.getLatestState(kHandGameId, stored, false));
    EXPECT_EQ(stored.seats[0].playerNick, CStringUtf8("alice"));
}

TEST_F(GamesStorePushTest, NamesAreMaskedUnlessTheTableSaysOtherwise)
{
    context.maskedChars = 2;
    context.playerIdValue = 101;
    auto state = handState(kPreviousGameId, 0, 0);
    store.applyGameState({}, *state);
    EXPECT_EQ(state->seats[0].playerNick, CStringUtf8("alice")); // the player's own
    EXPECT_EQ(state->seats[1].playerNick, CStringUtf8("bo*"));
    EXPECT_EQ(state->seats[2].playerNick, CStringUtf8("ca***"));

    context.tables[kTableId] = {kTableId, 3, CGameTableFacts::kNoNameMasking};
    auto open = handState(kPreviousGameId, 0, 0);
    store.applyGameState({}, *open);
    EXPECT_EQ(open->seats[2].playerNick, CStringUtf8("carol"));
}

TEST_F(GamesStorePushTest, UncalledBetLowersThePot)
{
    auto first = handState(kHandGameId, 1, 1);
    first->desk.pot = 150;
    store.applyGameState({}, *first);
    auto second = handState(kHandGameId, 1, 1);
    second->desk.pot = 100;
    store.applyGameState({CAnimationEvent::potToPlayer(1, 50, 0, true)}, *second);
    EXPECT_EQ(store.getGameRecord(kHandGameId).pot, 100);
}

TEST_F(GamesStorePushTest, WinnersUseDisplayNamesOnceEach)
{
    context.displayNames = true;
    auto state = handState(kHandGameId, 3, 1);
    state->seats[0].displayName = "Alice A.";
    store.applyGameState({}, *state);
    store.applyGameState({CAnimationEvent::playerWin(1, 10), CAnimationEvent::playerWin(0, 10),
                          CAnimationEvent::playerWin(1, 10)},
                         *state);
    EXPECT_EQ(store.getGameRecord(kHandGameId).winners,
              (std::vector<CStringUtf8>{CStringUtf8("bob"), CStringUtf8("Alice A.")}));
}

TEST_F(GamesStorePushTest, TournamentBlockIsTakenWhenTheGameStarts)
{
    context.level.level = 4;
    context.level.receivedAt = 1234;
    auto state = handState(kHandGameId, 1, 1);
    state->tournId = 9;
    store.applyGameState({}, *state);
    EXPECT_EQ(store.getGameRecord(kHandGameId).tournamentBlock.level, 4u);
    context.level.level = 5;
    store.applyGameState({}, *state);
    EXPECT_EQ(store.getGameRecord(kHandGameId).tournamentBlock.level, 4u);
}

TEST_F(GamesStorePushTest, BaseStateKeepsKindAndSeatCount)
{
    auto teenPatti = std::make_shared<CClientGameStateBase>(4);
    const auto base = CGamesStore::makeDefaultLike(teenPatti.get());
    EXPECT_EQ(typeid(*base), typeid(CClientGameStateBase));
    EXPECT_EQ(base->seats.size(), 4u);
    const auto rummy =
        CGamesStore::makeDefaultLike(std::make_shared<CRummyClientGameState>(6).get());
    EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(rummy.get()), nullptr);
    EXPECT_EQ(CGamesStore::makeDefaultLike(nullptr)->seats.size(), 0u);
    const auto poker = CGamesStore::makeDefaultLike(handState(5, 2, 1).get());
    EXPECT_EQ(poker->gameId, 0u);
    EXPECT_EQ(poker->tableState, 0);
    EXPECT_EQ(poker->seats.size(), 3u);
}

TEST_F(GamesStorePushTest, CastingToPokerFailsForOtherKinds)
{
    auto rummy = std::make_shared<CRummyClientGameState>(2);
    rummy->gameId = 77;
    store.applyGameState({}, *rummy);
    CClientGameState poker;
    EXPECT_THROW(store.getLatestState(77, poker, false), orv::base::ELogicError);
    CClientGameStateBase base;
    EXPECT_TRUE(store.getLatestState(77, base, false));
}

TEST_F(GamesStorePushTest, TeenPattiGamesKeepTheirKindWithoutLeadIn)
{
    const auto teenPatti = [](int tableState) {
        auto state = std::make_shared<CTeenPattiClientGameState>(2);
        state->gameId = 900;
        state->tableId = 9;
        static_cast<CClientGameStateBase&>(*state).tableState = tableState;
        state->activeIdx = 1;
        state->secPerMove = 20;
        for (std::size_t i = 0; i < 2; ++i) {
            state->seats[i].playerId = static_cast<std::uint32_t>(301 + i);
            state->seats[i].playerNick = i == 0 ? "anil" : "devi";
            state->seats[i].state |= ssDealt;
            state->seats[i].cash = 500;
        }
        return state;
    };
    auto deal = teenPatti(1);
    store.applyGameState({CAnimationEvent::changeBet(0, 10), CAnimationEvent::changeActive(1)},
                         *deal);
    auto chaal = teenPatti(1);
    chaal->seats[0].cash = 480;
    store.applyGameState({CAnimationEvent::playerAction(0, paTeenPattiChaal, 20),
                          CAnimationEvent::changeBet(0, 20), CAnimationEvent::changeActive(1)},
                         *chaal);
    ASSERT_EQ(store.getSnapshotCount(900), 2u); // no lead-in for this kind
    CTeenPattiClientGameState latest;
    ASSERT_TRUE(store.getLatestState(900, latest, false));
    EXPECT_EQ(latest.seats[0].cash, 480);
    CGameCursor cursor = CGamesStore::cursorAtStart(900, true);
    cursor.notify = false;
    std::vector<int> types;
    CGameStep step;
    while (store.nextStep(cursor, step, false) && step.event.type != atEndData) {
        types.push_back(step.event.type);
    }
    EXPECT_EQ(types, (std::vector<int>{atEndState, atPlayerAction, atChangeBet, atChangeActive,
                                       atEndState}));
    EXPECT_NE(dynamic_cast<const CTeenPattiClientGameState*>(step.stateAfter.get()), nullptr);
}

// The merge and grouping passes on their own.
struct SEventPassCase
{
    const char* name;
    std::vector<CAnimationEvent> events;
    CGamesAnimationOptions options;
    std::vector<int> types;
    std::vector<Values> values;
};

TEST(GamesStoreEventPasses, MergeAndGroup)
{
    const CGamesAnimationOptions parallel{true, true, true, false};
    const CGamesAnimationOptions sequentialPots{true, true, true, true};
    const std::vector<SEventPassCase> cases = {
        {"cards dealt A B C A B C",
         {CAnimationEvent::cardToPlayer(0), CAnimationEvent::cardToPlayer(1),
          CAnimationEvent::cardToPlayer(2), CAnimationEvent::cardToPlayer(0),
          CAnimationEvent::cardToPlayer(1), CAnimationEvent::cardToPlayer(2)},
         parallel,
         {atCardToPlayer, atCardToPlayer},
         {{1, 2}, {1, 2}}},
        {"a bets-to-pot ends the change-bet search",
         {CAnimationEvent::changeBet(0, 10), CAnimationEvent::betsToPot(),
          CAnimationEvent::changeBet(1, 20)},
         {},
         {atChangeBet, atBetsToPot, atChangeBet},
         {{}, {}, {}}},
        {"antes merge",
         {CAnimationEvent::changeAnte(0, 5), CAnimationEvent::changeAnte(1, 5),
          CAnimationEvent::changeAnte(2, 5), CAnimationEvent::anteToPot()},
         {},
         {atChangeAnte, atAnteToPot},
         {{5, 1, 5, 2}, {}}},
        {"pots to players fold unless sequential",
         {CAnimationEvent::potToPlayer(0, 100, 0), CAnimationEvent::potToPlayer(1, 50, 1, true),
          CAnimationEvent::changeActive(9)},
         parallel,
         {atPotToPlayer, atChangeActive},
         {{1, 50, 1, 1}, {}}},
        {"sequential pots stay apart",
         {CAnimationEvent::potToPlayer(0, 100, 0), CAnimationEvent::potToPlayer(1, 50, 1)},
         sequentialPots,
         {atPotToPlayer, atPotToPlayer},
         {{}, {}}},
        {"highlights of the same kind only",
         {CAnimationEvent::highlightSeat(0, 1), CAnimationEvent::highlightSeat(1, 0),
          CAnimationEvent::highlightSeat(2, 0)},
         parallel,
         {atHighlightSeat, atHighlightSeat},
         {{}, {2, 0}}},
        {"a pause right behind a pause goes",
         {CAnimationEvent::pause(500), CAnimationEvent::pause(500),
          CAnimationEvent::cardToTable(0)},
         parallel,
         {atPause, atCardToTable},
         {{}, {}}},
        {"a change-active in last place stays",
         {CAnimationEvent::changeActive(1), CAnimationEvent::changeActive(2)},
         {},
         {atChangeActive},
         {{}}},
    };
    CClientGameStateBase state(3);
    state.activeIdx = 5;
    for (const SEventPassCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<CAnimationEvent> events = orderPushedEvents(row.events);
        mergePushedEvents(events, state);
        if (row.options.parallel) {
            groupParallelEvents(events, row.options);
        }
        ASSERT_EQ(eventTypes(events), row.types);
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].groupedValues, row.values[i]) << i;
        }
    }
}

} // namespace
} // namespace Poker::cdm::gamestest
