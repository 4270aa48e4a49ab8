// The game state base: wire form at its version gates, reading seats in place, texts,
// queries, state operations, equality and copies; the factory of every game kind and the
// "skipBase" read of a state of unknown game; the base's event rules.

#include "base/date_time.h"
#include "base/exceptions.h"
#include "game/states/animation_event.h"
#include "game/states/big2_client_game_state.h"
#include "game/states/call_break_client_game_state.h"
#include "game/states/client_game_state_factory.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/teen_patti_client_game_state.h"
#include "game/states/tests/state_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace Poker::statetest {
namespace {

using orv::base::CStringUtf8;

class GameStateBaseTest : public StateTest
{};

TEST_F(GameStateBaseTest, DefaultStateSizeAtEachGate)
{
    const CClientGameStateBase state;
    struct
    {
        std::uint32_t version;
        std::uint64_t bytes;
    } const cases[] = {{273, 42}, {274, 43}, {283, 43}, {284, 47}, {296, 47}, {297, 55}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, state.size(c.version)) << c.version;
        EXPECT_EQ(c.bytes, writtenAt(state, c.version).size()) << c.version;
    }
}

CClientGameStateBase smallState()
{
    CClientGameStateBase state(1);
    state.flags = gsfA | gsfJ;
    state.tableState = 2;
    state.gameType = 'O';
    state.potType = 'P';
    state.availableActions = {paCall, paFold};
    state.dealerIdx = 0;
    state.activeIdx = 1;
    state.gameId = 10;
    state.tableId = 11;
    state.tournLevel = 3;
    state.roundN = 4;
    state.secPerMove = 15;
    state.secRemains = 10;
    state.secTimeBank = 30;
    state.secSitOut = 200;
    state.seatRakes = {40};
    state.fastFoldRealTableId = 12;
    state.secFromStart = 1.5;
    return state;
}

TEST_F(GameStateBaseTest, WireFormBytes)
{
    const Bytes expected = {
        0x24, 0x00, 0x00, 0x00, 0x02, 0x4F, 0x50,       // flags, table state, game, pot type
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,       // one empty seat, default desk
        0x02, 0x01, 0x03,                               // actions ascending
        0x00, 0x01, 0xFF, 0x00,                         // dealer, active, client, entry
        0x0A, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, // game id, table id
        0x00, 0x00, 0x00, 0x00, 0x03, 0x04, 0x4E,       // tournament id, level, round, pause
        0xFF, 0xFF, 0x0F, 0x00, 0x0A, 0x00, 0x1E, 0x00, // paused seconds, three timers
        0xC8, 0x01, 0x01, 0x48, 0x01, 0x00,             // sit-out seconds, rakes
        0x0C, 0x00, 0x00, 0x00,                         // fast-fold table
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, // seconds from start
    };
    const CClientGameStateBase state = smallState();
    EXPECT_EQ(hex(expected), hex(writtenAt(state, 297)));
    EXPECT_EQ(expected.size(), state.size(297));

    ScopedTimeSource clock("2024-03-01 10:00:00");
    CClientGameStateBase back;
    ASSERT_TRUE(gametest::readBack(back, expected, 297));
    EXPECT_TRUE(back.isEqual(state));
    EXPECT_EQ(200u, back.secSitOut);
    EXPECT_EQ(12u, back.fastFoldRealTableId);
    EXPECT_EQ(1.5, back.secFromStart);
    EXPECT_EQ(-1, back.pausedSec);
    EXPECT_EQ("2024-03-01 10:00:00", text(back.receivedAt));
}

TEST_F(GameStateBaseTest, GatedFieldsReadAsZeroBelowTheirVersion)
{
    const CClientGameStateBase state = smallState();
    struct
    {
        std::uint32_t version;
        std::uint32_t secSitOut;
        std::uint32_t fastFold;
        double secFromStart;
    } const cases[] = {{273, 0, 0, 0}, {283, 200, 0, 0}, {296, 200, 12, 0}, {297, 200, 12, 1.5}};
    for (const auto& c : cases) {
        CClientGameStateBase back;
        back.secSitOut = 9;
        back.fastFoldRealTableId = 9;
        back.secFromStart = 9;
        roundTrip(state, back, c.version);
        EXPECT_EQ(c.secSitOut, back.secSitOut) << c.version;
        EXPECT_EQ(c.fastFold, back.fastFoldRealTableId) << c.version;
        EXPECT_EQ(c.secFromStart, back.secFromStart) << c.version;
    }
}

TEST_F(GameStateBaseTest, ReadResizesTheSeatListAndReadsSeatsInPlace)
{
    CClientGameStateBase source(3);
    source.seats[0] = playerSeat(5, 100);
    source.seats[1] = playerSeat(6, 200);
    source.seats[1].state &= ~ssChangeMark; // goes out as "unchanged"
    const Bytes bytes = writtenAt(source, kCurrentVersion);

    CClientGameStateBase longer(5);
    ASSERT_TRUE(gametest::readBack(longer, bytes, kCurrentVersion));
    EXPECT_EQ(3u, longer.seats.size());

    CClientGameStateBase previous(1);
    previous.seats[0] = playerSeat(9, 1);
    CClientGameStateBase shorter = previous;
    shorter.seats.resize(1);
    shorter.seats.insert(shorter.seats.begin() + 1, playerSeat(7, 700));
    ASSERT_TRUE(gametest::readBack(shorter, bytes, kCurrentVersion));
    ASSERT_EQ(3u, shorter.seats.size());
    EXPECT_EQ(5u, shorter.seats[0].playerId);
    // The unchanged seat kept what the record held at that index.
    EXPECT_TRUE(shorter.seats[1].isUnchanged());
    EXPECT_EQ(7u, shorter.seats[1].playerId);
    EXPECT_FALSE(shorter.seats[2].isOccupied());
}

TEST_F(GameStateBaseTest, UnchangedSeatsAreTakenFromThePreviousState)
{
    CClientGameStateBase previous(3);
    previous.seats[0] = playerSeat(5, 100, "five");
    previous.seats[1] = playerSeat(6, 200, "six");
    previous.seats[1].state &= ~ssChangeMark;
    const Bytes bytes = writtenAt(previous, kCurrentVersion);

    // A fresh record, as every message's state is.
    CClientGameStateBase next;
    ASSERT_TRUE(gametest::readBack(next, bytes, kCurrentVersion));
    EXPECT_TRUE(next.hasUnchangedSeats());
    EXPECT_FALSE(next.seats[1].isOccupied()) << "no invented player 1";
    EXPECT_EQ(CClientGameStateBase::kNoSeat, next.seatIndexByPlayerId(1));

    EXPECT_EQ(1u, next.takeUnchangedSeatsFrom(previous));
    EXPECT_FALSE(next.hasUnchangedSeats());
    EXPECT_EQ(6u, next.seats[1].playerId);
    EXPECT_EQ("six", text(next.seats[1].playerNick));
    EXPECT_EQ(200, next.seats[1].cash);

    // A previous state without that seat leaves the flag for the caller to see.
    CClientGameStateBase again;
    ASSERT_TRUE(gametest::readBack(again, bytes, kCurrentVersion));
    EXPECT_EQ(0u, again.takeUnchangedSeatsFrom(CClientGameStateBase(1)));
    EXPECT_TRUE(again.seats[1].isUnchanged());
}

TEST_F(GameStateBaseTest, CountsAreRefusedWhenTheirByteCannotCarryThem)
{
    struct
    {
        std::size_t seats;
        const char* message;
    } const cases[] = {{256, "Vector size too long: write 256 of 255"},
                       {10001, "Vector size too long: write 10001 of 10000"}};
    for (const auto& c : cases) {
        const CClientGameStateBase state(c.seats);
        try {
            writtenAt(state, kCurrentVersion);
            ADD_FAILURE() << c.seats;
        } catch (const orv::base::EInvalidArgument& error) {
            EXPECT_STREQ(c.message, error.what());
        }
    }
}

TEST_F(GameStateBaseTest, Text)
{
    EXPECT_EQ("CClientGameStateBase( tableState=0 gameType=gt.holdem potType=pt.fixed "
              "secFromStart=0\n"
              "CDesk(,  pot = 0, rake = 0, rh = 0)\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0   fastFoldRealTableId=0\n"
              "tournLevel=0   roundN=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   "
              "secSitOut=0\n"
              "Flags=[___]\n",
              text(CClientGameStateBase().toString(kCurrentVersion)));

    const std::string small = text(smallState().toString(kCurrentVersion));
    EXPECT_NE(std::string::npos, small.find("gameType=gt.omaha potType=pt.pot-limit "
                                            "secFromStart=1.5\n  0. --EMPTY--\n"));
    EXPECT_NE(std::string::npos, small.find("Available[pa.fold pa.call ] )\n"));
    EXPECT_NE(std::string::npos, small.find("Flags=[A_J]\n\nSeat rakes [ 40 ]\n"));
}

TEST_F(GameStateBaseTest, SeatQueries)
{
    CClientGameStateBase state(5);
    EXPECT_EQ(0, state.maxOccupiedSeatCash());
    EXPECT_EQ(0, state.minOccupiedSeatCash());
    EXPECT_EQ(0u, state.minCardsOfDealtSeats());
    EXPECT_TRUE(state.allFlaggedSeatsHaveOneCard());

    state.seats[0] = playerSeat(10, 500);
    state.seats[0].cards = CCardsSet({1, 2});
    state.seats[1] = playerSeat(11, 50);
    state.seats[1].cards = CCardsSet({3});
    state.seats[1].state |= ssReadyToShare;
    state.seats[2] = playerSeat(12, 900);
    state.seats[2].state |= ssFolded;
    state.seats[3].state2 = ss2OutOfHand;
    state.seatRakes = {7, 8};

    EXPECT_EQ(3u, state.occupiedSeatCount());
    EXPECT_EQ(900, state.maxOccupiedSeatCash());
    EXPECT_EQ(50, state.minOccupiedSeatCash());
    EXPECT_FALSE(state.allFlaggedSeatsHaveOneCard());
    EXPECT_EQ(2u, state.countSeatsOutOrShortOf(100));
    EXPECT_EQ(1u, state.minCardsOfDealtSeats());
    EXPECT_EQ(3u, state.dealtSeatCount());
    EXPECT_EQ(1u, state.occupiedSeatCountWithH());
    EXPECT_EQ(2u, state.seatIndexByPlayerId(12));
    EXPECT_EQ(255u, state.seatIndexByPlayerId(99));
    EXPECT_EQ(8, state.seatRake(1));
    EXPECT_EQ(0, state.seatRake(255));
    EXPECT_EQ(8, state.seatRakeOfPlayer(state.seats[1]));
    EXPECT_EQ(0, state.seatRakeOfPlayer(playerSeat(99, 1)));
}

TEST_F(GameStateBaseTest, TurnAndSeatOperations)
{
    CClientGameStateBase state = smallState();
    state.clientIdx = 1;
    state.releaseClientSeat();
    EXPECT_EQ(255u, state.clientIdx);
    EXPECT_EQ(255u, state.activeIdx);
    EXPECT_EQ(0u, state.secRemains);
    EXPECT_TRUE(state.availableActions.empty());

    state = smallState();
    state.clientIdx = 0;
    state.releaseClientSeat();
    EXPECT_EQ(1u, state.activeIdx);
    EXPECT_EQ(15u, state.secPerMove);

    state.startTimeBank();
    EXPECT_EQ(30u, state.secPerMove);
    EXPECT_EQ(30u, state.secRemains);
    EXPECT_EQ(0u, state.secTimeBank);

    state.seats[0] = playerSeat(1, 5);
    state.seats[0].cards = CCardsSet({1});
    state.seats[0].state = 0;
    state.clearSeatCards();
    EXPECT_EQ(0u, state.seats[0].cards.cardCount());
    EXPECT_TRUE(state.seats[0].changeMark());
    state.resetTableState();
    EXPECT_EQ(0, state.tableState);
}

TEST_F(GameStateBaseTest, CopyAssignmentCarriesTheBettingLimits)
{
    CClientGameStateBase source = smallState();
    source.callFunds = 10;
    source.minRaiseFunds = 20;
    source.maxRaiseFunds = 30;
    source.stepFunds = 5;
    source.maxBet = 40;
    source.collectedBets = 7;
    source.tableMessage = "m";
    CClientGameStateBase target;
    target = source;
    EXPECT_TRUE(target.isEqual(source));
    EXPECT_EQ(40, target.maxBet);
    EXPECT_EQ(7, target.collectedBets);
    EXPECT_EQ("m", text(target.tableMessage));
}

TEST_F(GameStateBaseTest, EqualityLeavesOutWhatDoesNotDescribeTheGame)
{
    const CClientGameStateBase base = smallState();
    CClientGameStateBase other = base;
    other.secSitOut = 1;
    other.receivedAt = "2000-01-01 00:00:00";
    other.fastFoldRealTableId = 3;
    other.secFromStart = 9;
    other.collectedBets = 4;
    EXPECT_TRUE(base.equals(other));
    other.seats[0].playerId = 3;
    EXPECT_FALSE(base.equals(other));
    other = base;
    other.maxBet = 1;
    EXPECT_FALSE(base.equals(other));
}

// --- Factory ----------------------------------------------------------------------------------

TEST_F(GameStateBaseTest, FactoryMakesEveryGameKind)
{
    struct
    {
        int gameType;
        const std::type_info& type;
    } const cases[] = {
        {'H', typeid(CClientGameState)},         {'O', typeid(CClientGameState)},
        {'6', typeid(CClientGameState)},         {'N', typeid(CClientGameState)},
        {'a', typeid(CClientGameState)},         {'\\', typeid(CClientGameState)},
        {'A', typeid(CRummyClientGameState)},    {'V', typeid(CRummyClientGameState)},
        {'W', typeid(CRummyClientGameState)},    {'7', typeid(CTeenPattiClientGameState)},
        {'b', typeid(CallBreakClientGameState)}, {'c', typeid(CBig2ClientGameState)},
        {'d', typeid(CBig2ClientGameState)},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CClientGameStateBase> state = createClientGameState(c.gameType, 6);
        ASSERT_TRUE(state) << c.gameType;
        EXPECT_EQ(c.type, typeid(*state)) << c.gameType;
        EXPECT_EQ(6u, state->seats.size()) << c.gameType;
        EXPECT_EQ(c.type, typeid(*state->clone())) << c.gameType;
    }
    const auto poker = createClientGameState('H', 6);
    EXPECT_EQ((std::vector<std::int64_t>{0}), static_cast<CClientGameState&>(*poker).sidePots);
    // Side-pot count 1 and one pot byte 0 behind the base part.
    const Bytes bytes = writtenAt(*poker, kCurrentVersion);
    const std::uint64_t baseSize = poker->CClientGameStateBase::size(kCurrentVersion);
    EXPECT_EQ("01 00", hex(Bytes(bytes.begin() + baseSize, bytes.begin() + baseSize + 2)));
    EXPECT_TRUE(CClientGameState().sidePots.empty());

    // Every known game type either gets a state or the factory's own refusal.
    for (int gameType : knownGameTypes()) {
        if (gameType == '"' || gameType == '#') {
            continue;
        }
        EXPECT_NO_THROW(createClientGameState(gameType, 2)) << gameType;
    }
}

TEST_F(GameStateBaseTest, FactoryRefusals)
{
    struct
    {
        int gameType;
        const char* message;
    } const cases[] = {
        {'"', "Error while create clientGameState: gameType=gt.custom"},
        {'#', "Error while create clientGameState: gameType=gt.mixed"},
        {'z', "Unknown game type: z"},
    };
    for (const auto& c : cases) {
        try {
            createClientGameState(c.gameType, 6);
            ADD_FAILURE() << c.gameType;
        } catch (const orv::base::ELogicError& error) {
            EXPECT_STREQ(c.message, error.what());
        }
    }
}

// A state of each class with fields of its own set.
std::vector<std::unique_ptr<CClientGameStateBase>> statesOfEveryGame()
{
    std::vector<std::unique_ptr<CClientGameStateBase>> result;

    auto poker = std::make_unique<CClientGameState>(2);
    poker->gameType = 'H';
    poker->sidePots = {100, 20};
    poker->highCName = "Pair\nFlush";
    poker->callFunds = 15;
    poker->lowerCard = 3;
    result.push_back(std::move(poker));

    auto rummy = std::make_unique<CRummyClientGameState>(2);
    rummy->gameType = 'A';
    rummy->tableState = 2;
    rummy->wildJoker = 9;
    rummy->openDeck.push_back({12, 1});
    rummy->seatsAtBatchStart[1] = "p";
    result.push_back(std::move(rummy));

    auto teenPatti = std::make_unique<CTeenPattiClientGameState>(2);
    teenPatti->gameType = '7';
    teenPatti->tableState = 4;
    teenPatti->sideShowIdx = 1;
    teenPatti->currentBet = 80;
    teenPatti->maxBet = 160;
    result.push_back(std::move(teenPatti));

    auto callBreak = std::make_unique<CallBreakClientGameState>(2);
    callBreak->gameType = 'b';
    callBreak->tableState = 1;
    callBreak->currentTrick = {{1, 40}};
    callBreak->bestSeatIdxSoFar = 1;
    result.push_back(std::move(callBreak));

    auto big2 = std::make_unique<CBig2ClientGameState>(2);
    big2->gameType = 'c';
    big2->tableState = 3;
    big2->lastPlayedIdx = 0;
    big2->batchTotal = 4;
    big2->handResults.emplace_back(1);
    big2->handResults.back().setSeatResult(0, 5, 50);
    result.push_back(std::move(big2));
    return result;
}

TEST_F(GameStateBaseTest, UnknownGameIsReadThroughTheBaseAndSkipBase)
{
    for (const auto& source : statesOfEveryGame()) {
        SCOPED_TRACE(typeid(*source).name());
        source->seats[0] = playerSeat(4, 400);
        const Bytes bytes = writtenAt(*source, kCurrentVersion);
        EXPECT_EQ(source->size(kCurrentVersion), bytes.size());

        ScopedTimeSource clock("2024-05-05 05:05:05");
        CSerializeInStream in(bytes.data(), bytes.size(), kCurrentVersion);
        CClientGameStateBase base;
        base.read(in);
        const std::unique_ptr<CClientGameStateBase> state =
            createClientGameState(base.gameType, base.seats.size());
        static_cast<CClientGameStateBase&>(*state) = base;
        state->receivedAt = "kept";
        clock.advance(60);
        state->read(in, kSkipBaseOption);
        ASSERT_FALSE(in.failed());
        EXPECT_EQ(bytes.size(), in.bytesRead());
        EXPECT_TRUE(state->equals(*source));
        EXPECT_TRUE(source->equals(*state));
        // Only the poker state stamps the time when it skips the base part.
        const bool poker = typeid(*state) == typeid(CClientGameState);
        EXPECT_EQ(poker ? "2024-05-05 05:06:05" : "kept", text(state->receivedAt));

        // Any other option reads both parts.
        const std::unique_ptr<CClientGameStateBase> whole = createClientGameState(base.gameType, 0);
        EXPECT_TRUE(readBackWith(*whole, bytes, kCurrentVersion, "other"));
        EXPECT_TRUE(whole->equals(*source));
    }
}

TEST_F(GameStateBaseTest, DerivedEqualityComparesTheGamesOwnFields)
{
    for (const auto& source : statesOfEveryGame()) {
        SCOPED_TRACE(typeid(*source).name());
        const std::unique_ptr<CClientGameStateBase> copy = source->clone();
        EXPECT_TRUE(copy->equals(*source));
        // The base part alone compares equal; the game's own fields do not.
        const std::unique_ptr<CClientGameStateBase> fresh =
            createClientGameState(source->gameType, source->seats.size());
        static_cast<CClientGameStateBase&>(*fresh) = *source;
        EXPECT_TRUE(fresh->CClientGameStateBase::isEqual(*source));
        EXPECT_FALSE(fresh->equals(*source));
        EXPECT_FALSE(source->equals(*fresh));
        // Another game's state with the same base part is not equal either.
        const CClientGameStateBase plain = *source;
        EXPECT_FALSE(source->equals(plain));
    }
}

// --- Base event rules -------------------------------------------------------------------------

class BaseEventsTest : public StateTest
{
protected:
    BaseEventsTest() : state(6), target(6) {}

    void step(const CAnimationEvent& event, bool parallel = false)
    {
        state.beforeAnimation(event, target, parallel, true);
        state.applyEvent(event, target, parallel, false);
    }

    CClientGameStateBase state;
    CClientGameStateBase target;
};

TEST_F(BaseEventsTest, CardToPlayerDealsTheTargetsCardsThenHiddenOnes)
{
    target.seats[2].cards = CCardsSet({51, 50});
    target.seats[3].cards = CCardsSet({49});
    step(CAnimationEvent::cardToPlayer(2));
    step(CAnimationEvent::cardToPlayer(2));
    step(CAnimationEvent::cardToPlayer(2));
    EXPECT_EQ((CardList{51, 50, -1}), state.seats[2].cards.cards());
    EXPECT_TRUE(state.seats[2].changeMark());

    CAnimationEvent folded = CAnimationEvent::cardToPlayer(3);
    folded.groupedValues = {2, 4};
    step(folded, false);
    EXPECT_EQ((CardList{49}), state.seats[3].cards.cards());
    EXPECT_EQ(3u, state.seats[2].cards.cardCount()) << "folded values need parallel";
    step(folded, true);
    EXPECT_EQ((CardList{49, -1}), state.seats[3].cards.cards());
    EXPECT_EQ(4u, state.seats[2].cards.cardCount());
    EXPECT_EQ((CardList{-1}), state.seats[4].cards.cards());

    folded.groupedValues = {6};
    EXPECT_THROW(step(folded, true), std::out_of_range);
}

TEST_F(BaseEventsTest, CardToTableFillsBothBoards)
{
    target.desk.firstBoard = {10, 11, 12};
    step(CAnimationEvent::cardToTable(0));
    step(CAnimationEvent::cardToTable(1));
    CAnimationEvent folded = CAnimationEvent::cardToTable(0);
    folded.groupedValues = {0, 5};
    step(folded, true);
    EXPECT_EQ((std::vector<int>{10, 11, 12}), state.desk.firstBoard);
    EXPECT_EQ((std::vector<int>{-1, -1}), state.desk.secondBoard);
}

TEST_F(BaseEventsTest, DealerAndActiveSeats)
{
    state.dealerIdx = 3;
    state.beforeAnimation(CAnimationEvent::changeDealer(40), target, false, true);
    EXPECT_EQ(255u, state.dealerIdx) << "during the animation";
    state.applyEvent(CAnimationEvent::changeDealer(40), target, false, false);
    EXPECT_EQ(0u, state.dealerIdx) << "a seat beyond the table is seat 0";
    step(CAnimationEvent::changeDealer(255));
    EXPECT_EQ(255u, state.dealerIdx);
    state.beforeAnimation(CAnimationEvent::changeDealer(2), target, false, false);
    EXPECT_EQ(255u, state.dealerIdx) << "no preparation: unchanged";
    step(CAnimationEvent::changeActive(4));
    EXPECT_EQ(4u, state.activeIdx);
}

TEST_F(BaseEventsTest, PlayerActionEndsTheTurnAndTimersFollowTheTarget)
{
    state.activeIdx = 2;
    state.secPerMove = 20;
    state.secRemains = 8;
    state.secTimeBank = 30;
    target.secPerMove = 15;
    target.secRemains = 15;
    target.secTimeBank = 5;

    state.beforeAnimation(CAnimationEvent::playerAction(3, paFold), target, false, true);
    EXPECT_EQ(2u, state.activeIdx);
    EXPECT_EQ(15u, state.secPerMove) << "running timers are the target's";
    EXPECT_EQ(5u, state.secTimeBank);

    state.beforeAnimation(CAnimationEvent::playerAction(2, paCall), target, false, true);
    EXPECT_EQ(255u, state.activeIdx);
    EXPECT_EQ(0u, state.secPerMove);
    EXPECT_EQ(0u, state.secTimeBank);
    EXPECT_EQ(15u, state.secRemains) << "left, and no copy once secPerMove is 0";
}

TEST_F(BaseEventsTest, ShowCardsTableMessageAndWidow)
{
    CClientSeat& shown = target.seats[1];
    shown.cards = CCardsSet({48, 44});
    shown.setHighComboName(0, "Pair");
    shown.setLowComboName(1, "Low");
    step(CAnimationEvent::playerAction(1, paShowCards));
    EXPECT_EQ((CardList{48, 44}), state.seats[1].cards.cards());
    EXPECT_EQ("Pair", text(state.seats[1].highComboUpper));
    EXPECT_EQ("Low", text(state.seats[1].lowComboLower));
    EXPECT_EQ(0xFu, state.seats[1].clientFlags) << "all four names set, empty ones too";

    target.seats[4].cards = CCardsSet({1, 2});
    step(CAnimationEvent::playerShowCards(4, 0));
    EXPECT_EQ((CardList{1, 2}), state.seats[4].cards.cards());

    const CAnimationEvent message = CAnimationEvent::tableMessageEvent(0, "wait");
    state.beforeAnimation(message, target, false, true);
    EXPECT_EQ("wait", text(state.tableMessage));
    state.applyEvent(message, target, false, false);
    EXPECT_TRUE(state.tableMessage.isEmpty());

    state.seats[0].cards = CCardsSet({5, 6, 7});
    state.seats[2].cards = CCardsSet({8, 9});
    CAnimationEvent widow = CAnimationEvent::cardToWidow(0, 1);
    widow.groupedValues = {2, 0};
    state.beforeAnimation(widow, target, true, true);
    EXPECT_EQ((CardList{5, 7}), state.seats[0].cards.cards());
    EXPECT_EQ((CardList{9}), state.seats[2].cards.cards());
    state.applyEvent(widow, target, true, false);
    EXPECT_EQ((CardList{5, 7}), state.seats[0].cards.cards()) << "not removed twice";
}

TEST_F(BaseEventsTest, BetsToWinnersAndRake)
{
    CAnimationEvent win = CAnimationEvent::betToWinner(1, 30, 4);
    win.groupedValues = {2, 20, 5};
    step(win, true);
    EXPECT_EQ(30, state.seats[4].bet);
    EXPECT_EQ(20, state.seats[5].bet);
    EXPECT_THROW(step(CAnimationEvent::betToWinner(1, 30, 6)), std::out_of_range);

    CAnimationEvent rake = CAnimationEvent::betToRake(1, 3);
    rake.groupedValues = {2, 4};
    step(rake, true);
    step(rake, false);
    EXPECT_EQ(10, state.desk.rake);
}

TEST_F(BaseEventsTest, StateWithoutSeatsRefusesEveryEvent)
{
    CClientGameStateBase empty;
    EXPECT_THROW(empty.beforeAnimation(CAnimationEvent::pause(1), target, false, true),
                 std::out_of_range);
    EXPECT_THROW(empty.applyEvent(CAnimationEvent::pause(1), target, false, false),
                 std::out_of_range);
    // A target without the seat.
    EXPECT_THROW(
        state.applyEvent(CAnimationEvent::cardToPlayer(5), CClientGameStateBase(2), false, false),
        std::out_of_range);
}

} // namespace
} // namespace Poker::statetest
