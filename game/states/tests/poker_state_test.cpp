// The poker state on its own: wire form and text of the poker part, the hand-text lookups by
// seat, the Chinese poker result queries, and the poker event rules one by one.

#include "base/date_time.h"
#include "base/exceptions.h"
#include "game/game_parameters.h"
#include "game/states/animation_event.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/tests/state_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace Poker::statetest {
namespace {

using orv::base::CStringUtf8;

CClientGameState pokerSample()
{
    CClientGameState state(1);
    state.sidePots = {100, 5};
    state.SBIdx = 1;
    state.BBIdx = 2;
    state.callFunds = 10;
    state.minRaiseFunds = 20;
    state.maxRaiseFunds = 1000;
    state.stepFunds = 10;
    state.maxBet = 20;
    state.highCName = "a";
    CChineseP2PResult p2p;
    p2p.playerId = 1;
    p2p.opponentId = 2;
    p2p.points = 5;
    state.chineseP2PResults = {p2p};
    state.chineseHandResults = {CChineseHandResults(1)};
    state.chineseHandResults[0].setPoints(1, 3);
    state.chineseBatchCount = 4;
    state.chineseBatchNumber = 2;
    state.lowerCard = -1;
    return state;
}

class PokerStateTest : public StateTest
{};

TEST_F(PokerStateTest, PokerPartBytes)
{
    const CClientGameState state = pokerSample();
    const Bytes bytes = writtenAt(state, kCurrentVersion);
    const std::uint64_t baseSize = state.CClientGameStateBase::size(kCurrentVersion);
    const Bytes pokerPart(bytes.begin() + baseSize, bytes.end());
    const Bytes expected = {
        0x02, 0x44, 0x03, 0x00, 0x05,                   // side pots 100 and 5
        0x01, 0x02,                                     // blinds
        0x0A, 0x14, 0x48, 0x1F, 0x00, 0x0A, 0x14,       // betting limits
        0x01, 0x00, 0x61, 0x00, 0x00, 0x00, 0x00, 0x00, // hand texts
        0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, // one point-to-point result
        0x00, 0x00, 0x05, 0x00, 0x00,                   // ... no player results
        0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x03, // one hand result
        0x00, 0x04, 0x02, 0x00, 0x00, 0xFF,             // batches, lower card
    };
    EXPECT_EQ(hex(expected), hex(pokerPart));
    EXPECT_EQ(bytes.size(), state.size(kCurrentVersion));

    CClientGameState back;
    ASSERT_TRUE(gametest::readBack(back, bytes, kCurrentVersion));
    EXPECT_EQ(state, back);
    EXPECT_EQ(-1, back.lowerCard);
}

TEST_F(PokerStateTest, SkipBaseKeepsTheBaseAndStampsTheTime)
{
    const CClientGameState state = pokerSample();
    const Bytes bytes = writtenAt(state, kCurrentVersion);
    const std::uint64_t baseSize = state.CClientGameStateBase::size(kCurrentVersion);
    const Bytes pokerPart(bytes.begin() + baseSize, bytes.end());

    ScopedTimeSource clock("2023-01-02 03:04:05");
    CClientGameState target(3);
    target.gameId = 99;
    ASSERT_TRUE(readBackWith(target, pokerPart, kCurrentVersion, kSkipBaseOption));
    EXPECT_EQ(99u, target.gameId);
    EXPECT_EQ(3u, target.seats.size());
    EXPECT_EQ(state.sidePots, target.sidePots);
    EXPECT_EQ("2023-01-02 03:04:05", text(target.receivedAt));
}

TEST_F(PokerStateTest, Text)
{
    CClientGameState state;
    state.chineseBatchCount = 4;
    state.chineseBatchNumber = 2;
    state.lowerCard = 3;
    state.flags = gsfSecondBoard | gsfL | gsfJ;
    EXPECT_EQ("CClientGameState( tableState=0 gameType=gt.holdem potType=pt.fixed "
              "secFromStart=0\n"
              "CDesk(,  pot = 0, rake = 0, rh = 0)\n"
              "Side pots [ ]\n"
              "Available[] )\n"
              "dealerIdx=255 SBIdx=255 BBIdx=255   activeIdx=255   clientIdx=255   "
              "playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0   fastFoldRealTableId=0\n"
              "tournLevel=0   roundN=0\n"
              "callFunds=0   minRaiseFunds=0   maxRaiseFunds=0   stepFunds=0   maxBet=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   "
              "secSitout=0\n"
              "Flags=[LT__J]\n"
              "highCName=\nlowCName=\nhighCMnemo=\nlowCMnemo=\n"
              "chineseBatch=2/4\n"
              "LowerCard=3",
              text(state.toString(kCurrentVersion)));

    const std::string sample = text(pokerSample().toString(kCurrentVersion));
    EXPECT_NE(std::string::npos, sample.find("Side pots [ 100 5 ]\n"));
    EXPECT_NE(std::string::npos,
              sample.find("lowCMnemo=\nchineseBatch=2/4\n  0. CChineseP2PResult( playerId=1, "
                          "opponentId=2, points=5 )\n  0. CChineseHandResults( handNumber=1 )"));
    EXPECT_EQ(std::string::npos, sample.find("LowerCard"));
    EXPECT_EQ(std::string::npos, sample.find("mixedBatch"));
}

TEST_F(PokerStateTest, HandTextsBySeat)
{
    CClientGameState state(6);
    struct
    {
        const char* names;
        std::size_t seat;
        std::size_t variant;
        const char* expected;
    } const cases[] = {
        {"a\nb\nc", 2, 0, "a\nb\nc"},
        {"0\n1\na\tb\tc\n3\n4\n5", 2, 1, "b"},
        {"0\n1\na\tb\n3\n4\n5", 2, 1, "a\tb"},
        {"0\n1\na\tb\tc\n3\n4\n5", 2, 7, "a\tb\tc"},
        {"0\n1\n2\n3\n4\n", 5, 0, ""},
        // A spectator's 255 and any index beyond the seats name nothing.
        {"0\n1\n2\n3\n4\n5", 255, 0, ""},
        {"0\n1\n2\n3\n4\n5", 6, 0, ""},
        {"a\nb\nc", 255, 0, ""},
    };
    for (const auto& c : cases) {
        state.highCName = c.names;
        EXPECT_EQ(c.expected, text(state.highCombinationName(c.seat, c.variant)))
            << c.names << " seat " << c.seat;
    }

    state.highCName = "0\n1\n2\n3\n4\n5";
    state.highCMnemo = "m0\nm1\nm2\nm3\nm4\nm5";
    state.seats[4] = playerSeat(44, 10);
    state.clientIdx = 3;
    EXPECT_EQ("3", text(state.highCombinationNameOfClient(0)));
    EXPECT_EQ("4", text(state.highCombinationNameOfPlayer(playerSeat(44, 0), 0)));
    EXPECT_EQ("", text(state.highCombinationNameOfPlayer(playerSeat(45, 0), 0)));
    EXPECT_EQ("m4", text(state.highCombinationMnemonicOfPlayer(playerSeat(44, 0), 0)));
    state.clientIdx = 255;
    EXPECT_EQ("", text(state.highCombinationNameOfClient(0)));
    EXPECT_EQ("", text(state.highCombinationMnemonicOfClient(0)));
    state.highCMnemo = "m0";
    EXPECT_EQ("", text(state.highCombinationMnemonic(0, 0))) << "line count differs";

    const CStringUtf8 flush =
        CCombination(CGameParameters('O'), {51, 47, 43, 39, 35}, true).getMnemonic();
    state.highCMnemo = "\n\n\n\nA.99;1.H.H\n" + flush;
    EXPECT_EQ(text(flush), text(state.highCombination(5, 0).getMnemonic()));
    state.seats[5] = playerSeat(55, 10);
    EXPECT_EQ(text(flush), text(state.highCombinationOfPlayer(playerSeat(55, 0), 0).getMnemonic()));
    for (std::size_t seat : {0u, 4u, 6u, 255u}) {
        const CCombination empty = state.highCombination(seat, 0);
        EXPECT_TRUE(empty.isEmpty()) << seat;
        EXPECT_EQ('H', empty.gameType()) << seat;
    }
}

TEST_F(PokerStateTest, ChineseResults)
{
    CClientGameState state(3);
    state.seats[0] = playerSeat(1, 0);
    state.seats[1] = playerSeat(2, 0);
    state.seats[2] = playerSeat(3, 0);
    CChineseP2PResult ab;
    ab.playerId = 1;
    ab.opponentId = 2;
    ab.points = 5;
    CChineseP2PResult ca;
    ca.playerId = 3;
    ca.opponentId = 1;
    ca.points = 2;
    state.chineseP2PResults = {ab, ca};

    const CChineseP2PResult ba = state.chinesePointsBetweenSeats(1, 0);
    EXPECT_EQ(2u, ba.playerId);
    EXPECT_EQ(1u, ba.opponentId);
    EXPECT_EQ(-5, ba.points);
    EXPECT_EQ(5, state.chinesePointsBetweenSeats(0, 1).points);
    EXPECT_EQ(CChineseP2PResult(), state.chinesePointsBetweenSeats(1, 2));
    EXPECT_THROW(state.chinesePointsBetweenSeats(0, 3), std::out_of_range);
    EXPECT_EQ(3, state.chineseTotalPointsOfSeat(0).points);
    EXPECT_EQ(-5, state.chineseTotalPointsOfSeat(1).points);

    CChinesePlayerHandResults results(2);
    results.extraPoints = 4;
    state.chinesePlayerHandResults = {results};
    EXPECT_EQ(4, state.chinesePlayerHandResultsOfSeat(1).extraPoints);
    EXPECT_EQ(CChinesePlayerHandResults(3), state.chinesePlayerHandResultsOfSeat(2));

    CChineseHandResults first(0);
    first.setPoints(1, 3);
    CChineseHandResults second(1);
    second.setPoints(1, 4);
    second.setPoints(2, -1);
    state.chineseHandResults = {first, second};
    const CChineseHandResults total = state.chineseHandResultsOf(-1);
    EXPECT_EQ(-1, total.handNumber);
    EXPECT_EQ(7, total.getPoints(1));
    EXPECT_EQ(-1, total.getPoints(2));
    EXPECT_EQ(second, state.chineseHandResultsOf(1));
    EXPECT_EQ(CChineseHandResults(5), state.chineseHandResultsOf(5));
    state.chineseBatchNumber = 4;
    EXPECT_EQ(4u, state.chineseHandCount());
}

TEST_F(PokerStateTest, BetQueriesAndPots)
{
    CClientGameState state(3);
    state.seats[0] = playerSeat(1, 0);
    state.seats[0].bet = 40;
    state.seats[2].bet = 90; // nobody there
    EXPECT_EQ(40, state.maxSeatBet());
    EXPECT_EQ(0, state.callTotalOfActive());
    state.activeIdx = 0;
    state.callFunds = 20;
    EXPECT_EQ(60, state.callTotalOfActive());

    state.setSidePot(3, 10);
    EXPECT_EQ(1u, state.sidePots.size());
    state.sidePots = {10, 20};
    state.desk.pot = 30;
    state.clearPots();
    EXPECT_EQ((std::vector<std::int64_t>{0, 0}), state.sidePots);
    EXPECT_EQ(0, state.desk.pot);
    state.clearSeatBets();
    EXPECT_EQ(0, state.seats[0].bet);
}

// --- Event rules ------------------------------------------------------------------------------

class PokerEventsTest : public StateTest
{
protected:
    PokerEventsTest() : state(4), target(4) {}

    CClientGameState state;
    CClientGameState target;
};

TEST_F(PokerEventsTest, BetsToPotSweepsThroughCollectedBets)
{
    state.seats[0].bet = 10;
    state.seats[1].bet = 20;
    state.sidePots.clear();
    state.maxBet = 20;
    state.beforeAnimation(CAnimationEvent::betsToPot(), target, false, true);
    EXPECT_EQ(30, state.collectedBets);
    EXPECT_EQ(0, state.seats[1].bet);
    EXPECT_EQ(0, state.maxBet);
    EXPECT_TRUE(state.sidePots.empty());
    state.applyEvent(CAnimationEvent::betsToPot(), target, false, false);
    EXPECT_EQ(30, state.desk.pot);
    EXPECT_EQ((std::vector<std::int64_t>{30}), state.sidePots) << "the main pot is created";
    EXPECT_EQ(0, state.collectedBets);

    // Without the preparation, applyEvent alone prepares first.
    state.seats[2].bet = 7;
    state.applyEvent(CAnimationEvent::betsToPot(), target, false, true);
    EXPECT_EQ(37, state.desk.pot);
}

TEST_F(PokerEventsTest, SingleBetAndAntes)
{
    state.seats[2].bet = 15;
    target.maxBet = 40;
    state.beforeAnimation(CAnimationEvent::singleBetToPot(2, 15), target, false, true);
    EXPECT_EQ(15, state.collectedBets);
    EXPECT_EQ(40, state.maxBet);
    state.applyEvent(CAnimationEvent::singleBetToPot(2, 15), target, false, false);
    EXPECT_EQ(15, state.sidePots[0]);

    CAnimationEvent ante = CAnimationEvent::changeAnte(0, 5);
    ante.groupedValues = {5, 1};
    state.beforeAnimation(ante, target, false, true);
    EXPECT_EQ(-5, state.seats[1].cash) << "folded antes apply without parallel";
    state.applyEvent(ante, target, false, false);
    EXPECT_EQ(5, state.seats[1].total);
    state.beforeAnimation(CAnimationEvent::anteToPot(), target, false, true);
    EXPECT_EQ(10, state.collectedBets);
    state.applyEvent(CAnimationEvent::anteToPot(), target, false, false);
    EXPECT_EQ(25, state.desk.pot);
}

TEST_F(PokerEventsTest, PotRule)
{
    target.sidePots = {0, 70, 80};
    state.desk.pot = 300;
    state.beforeAnimation(CAnimationEvent::potToPlayer(1, 500, 2), target, false, true);
    EXPECT_EQ((std::vector<std::int64_t>{0, 0, 80}), state.sidePots);
    EXPECT_EQ(0, state.desk.pot) << "never more than the pot holds";

    state.desk.pot = 100;
    CAnimationEvent rake = CAnimationEvent::potToRake(10, 1);
    rake.groupedValues = {0, 20, 3};
    state.beforeAnimation(rake, target, true, true);
    EXPECT_EQ((std::vector<std::int64_t>{0, 70, 80, 0}), state.sidePots);
    EXPECT_EQ(70, state.desk.pot);

    EXPECT_THROW(state.beforeAnimation(CAnimationEvent::potToPlayer(1, 5, -1), target, false, true),
                 std::out_of_range);
}

TEST_F(PokerEventsTest, PotToRakeTakesTheTargetsBoardsOnlyAtEqualLength)
{
    target.desk.firstBoard = {1, 2, 3};
    target.desk.secondBoard = {1, 2, 9};
    state.desk.firstBoard = {1, 2};
    state.applyEvent(CAnimationEvent::potToRake(5, 0), target, false, false);
    EXPECT_EQ((std::vector<int>{1, 2}), state.desk.firstBoard);
    EXPECT_EQ(5, state.desk.rake);
    state.desk.firstBoard = {4, 5, 6};
    state.applyEvent(CAnimationEvent::potToRake(5, 0), target, false, false);
    EXPECT_EQ(target.desk.firstBoard, state.desk.firstBoard);
    EXPECT_EQ(target.desk.secondBoard, state.desk.secondBoard);
}

TEST_F(PokerEventsTest, WinnersCashAndRake)
{
    state.seats[0].bet = 50;
    state.seats[1].bet = 30;
    CAnimationEvent toWinner = CAnimationEvent::betToWinner(0, 50, 2);
    toWinner.groupedValues = {1, 30, 3};
    state.beforeAnimation(toWinner, target, true, true);
    EXPECT_EQ(0, state.seats[0].bet);
    EXPECT_EQ(0, state.seats[1].bet);
    state.applyEvent(toWinner, target, true, false);
    EXPECT_EQ(50, state.seats[2].bet);
    EXPECT_EQ(30, state.seats[3].bet);

    target.tableState = 6;
    state.beforeAnimation(CAnimationEvent::betToRake(2, 5), target, false, true);
    EXPECT_EQ(6, state.tableState);
    EXPECT_EQ(45, state.seats[2].bet);

    CAnimationEvent cash = CAnimationEvent::potToCash(2, 45, 45, 0);
    cash.groupedValues = {3, 30, 0};
    state.applyEvent(cash, target, true, false);
    EXPECT_EQ(0, state.seats[2].bet);
    EXPECT_EQ(45, state.seats[2].cash);
    EXPECT_EQ(30, state.seats[3].cash);
}

TEST_F(PokerEventsTest, SecondBoardFlagAndSeeding)
{
    state.desk.firstBoard = {10, 11, 12};
    target.desk.secondBoard = {10, 11, 40};
    state.flags = gsfA;
    state.beforeAnimation(CAnimationEvent::cardToTable(1), target, false, true);
    EXPECT_EQ(gsfSecondBoard, state.flags) << "T set, A cleared";
    EXPECT_EQ((std::vector<int>{10, 11}), state.desk.secondBoard);

    CClientGameState plain(4);
    plain.flags = gsfSecondBoard;
    plain.applyEvent(CAnimationEvent::cardToTable(0), CClientGameState(4), false, false);
    EXPECT_EQ(0u, plain.flags);
}

TEST_F(PokerEventsTest, ChineseRowsFollowTheTarget)
{
    target.seats[1].cards = CCardsSet({51, 50, 49, 48, 47});
    target.seats[1].cards.setChineseRowSize(0, 1);
    target.seats[1].cards.setChineseRowSize(1, 2);
    target.seats[1].cards.setChineseRowSize(2, 1);
    state.seats[1].cards = CCardsSet({1, 2, 3});
    state.beforeAnimation(CAnimationEvent::playerAction(1, paChinesePlay), target, false, true);
    EXPECT_EQ((CardList{1, 2, 3}), state.seats[1].cards.cards()) << "fewer cards than rows";
    state.seats[1].cards = CCardsSet({1, 2, 3, 4});
    state.beforeAnimation(CAnimationEvent::playerAction(1, paChinesePlay), target, false, true);
    EXPECT_EQ((CardList{51, 50, 49, 48}), state.seats[1].cards.cards());
    EXPECT_EQ(2u, state.seats[1].cards.chineseRowSize(1));

    CAnimationEvent deal = CAnimationEvent::cardToPlayer(0);
    deal.groupedValues = {9};
    EXPECT_THROW(state.beforeAnimation(deal, target, true, true), std::out_of_range);
}

TEST_F(PokerEventsTest, TargetOfAnotherGameIsRefused)
{
    const CRummyClientGameState rummy(4);
    EXPECT_THROW(state.beforeAnimation(CAnimationEvent::pause(0), rummy, false, true),
                 std::bad_cast);
    EXPECT_THROW(state.applyEvent(CAnimationEvent::pause(0), rummy, false, false), std::bad_cast);
}

TEST_F(PokerEventsTest, FlagAIsClearedByEveryPreparation)
{
    for (int type = 0; type <= 43; ++type) {
        CClientGameState copy = state;
        copy.flags = gsfA | gsfF;
        copy.seats[0].cards = CCardsSet({1}); // a card for the widow event
        copy.beforeAnimation(CAnimationEvent(type), target, true, true);
        EXPECT_EQ(gsfF, copy.flags) << type;
    }
}

} // namespace
} // namespace Poker::statetest
