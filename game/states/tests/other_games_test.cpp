// The rummy, teen patti, call break and big two states: their own wire parts at their gates,
// texts, results records, the rummy rules and the games' event rules.

#include "base/exceptions.h"
#include "game/evaluator/combination.h"
#include "game/game_parameters.h"
#include "game/states/animation_event.h"
#include "game/states/big2_client_game_state.h"
#include "game/states/call_break_client_game_state.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/rummy_rules.h"
#include "game/states/teen_patti_client_game_state.h"
#include "game/states/tests/state_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Poker::statetest {
namespace {

using orv::base::CStringUtf8;

// The bytes behind the base part.
Bytes ownPart(const CClientGameStateBase& state, std::uint32_t version)
{
    const Bytes bytes = writtenAt(state, version);
    EXPECT_EQ(state.size(version), bytes.size()) << version;
    const std::uint64_t baseSize = state.CClientGameStateBase::size(version);
    return Bytes(bytes.begin() + baseSize, bytes.end());
}

// --- Rummy ------------------------------------------------------------------------------------

CRummyClientGameState rummySample()
{
    CRummyClientGameState state(2);
    state.gameType = 'A';
    state.tableState = 2;
    state.finishSlot = 10;
    state.openDeck = {{12, 1}, {-1, 255}};
    state.batchTotal = 3;
    state.batchCurrent = 1;
    CRummyHandResults hand(1);
    hand.setSeatResult(0, 20, -5, 100, CRummyHandResults::rtLost);
    hand.results[0].lostBatch = true;
    state.handResults = {hand};
    state.sharedPrizes = {50};
    state.seatsAtBatchStart = {{0, "a"}};
    return state;
}

class RummyTest : public StateTest
{};

TEST_F(RummyTest, RummyPartBytes)
{
    const CRummyClientGameState state = rummySample();
    const Bytes expected = {
        0x02, 0xFF, 0x0A,                   // phase, no wild joker, finish slot
        0x02, 0x0C, 0x01, 0xFF, 0xFF,       // open pile
        0x03, 0x01,                         // batch total, current
        0x01, 0x01, 0x01, 0x00, 0xFB, 0xFF, // one hand: number, one entry: seat, won -5
        0x14, 0x00, 0x44, 0x03, 0x00, 0x01, // score 20, funds 100, type lost
        0x01,                               // lost the batch
        0xFF,                               // finish seat
        0x01, 0x52, 0x01, 0x00,             // shared prizes: 50
        0x01, 0x00, 0x01, 0x00, 0x61,       // seats at batch start
    };
    EXPECT_EQ(hex(expected), hex(ownPart(state, kCurrentVersion)));

    CRummyClientGameState back;
    roundTrip(state, back, kCurrentVersion);
    EXPECT_EQ(state, back);
    EXPECT_EQ(-1, back.wildJoker);
    EXPECT_EQ(255u, back.finishSeat);
    EXPECT_TRUE(back.handResults[0].results[0].lostBatch);
    EXPECT_EQ(-5, back.handResults[0].results[0].won);
}

TEST_F(RummyTest, Text)
{
    CRummyClientGameState state = rummySample();
    state.wildJoker = 28;
    state.seatRakes = {4};
    EXPECT_EQ("CRummyClientGameState( tableState=2 gameType=gt.rummy.points secFromStart=0\n"
              "  0. --EMPTY--\n"
              "  1. --EMPTY--\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
              "wildJoker=9c   finishSlot=4h   finishSeat=255   openDeck=[( 1 : 5c )( 255 : ## )]\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0   batch=1/3\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   "
              "secSitout=0\n"
              "Flags=[__]\n"
              "Seat rakes [ 4 ]\n"
              "Shared prizes [50 ]\n"
              "Hand results [\n"
              "    CRummyHandResults( handNumber=1, [seat=0, type=1, score=20, won=-5, funds=100, "
              "lostBatch=1] )\n"
              "]\n"
              "seatsAtBatchStart={ [0] a}\n",
              text(state.toString(kCurrentVersion)));
}

TEST_F(RummyTest, TooLongOpenPileIsRefused)
{
    CRummyClientGameState state(1);
    state.openDeck.resize(256);
    EXPECT_THROW(writtenAt(state, kCurrentVersion), orv::base::EInvalidArgument);
}

// Cards by rank and suit (rank 0 the two, suit 0 clubs to 3 spades).
constexpr int card(int rank, int suit)
{
    return rank * 4 + suit;
}
constexpr int kJoker = 52;
constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

TEST_F(RummyTest, GroupKinds)
{
    const int nineClubs = card(7, kClubs);
    struct
    {
        const char* name;
        CardList cards;
        int wildJoker;
        RummyGroupKind kind;
    } const cases[] = {
        {"two cards", {card(3, kHearts), card(4, kHearts)}, -1, rgkInvalid},
        {"5h 6h 7h", {card(3, kHearts), card(4, kHearts), card(5, kHearts)}, -1, rgkPureSequence},
        {"Ac 2c 3c", {card(12, kClubs), card(0, kClubs), card(1, kClubs)}, -1, rgkPureSequence},
        {"Qd Kd Ad",
         {card(10, kDiamonds), card(11, kDiamonds), card(12, kDiamonds)},
         -1,
         rgkPureSequence},
        {"Ks As 2s", {card(11, kSpades), card(12, kSpades), card(0, kSpades)}, -1, rgkInvalid},
        {"5h Joker 7h", {card(3, kHearts), kJoker, card(5, kHearts)}, -1, rgkSequence},
        {"5h 9d 7h, nine wild",
         {card(3, kHearts), card(7, kDiamonds), card(5, kHearts)},
         nineClubs,
         rgkSequence},
        {"8h 9h 10h, nine wild",
         {card(6, kHearts), card(7, kHearts), card(8, kHearts)},
         nineClubs,
         rgkPureSequence},
        {"7s 7h 7d", {card(5, kSpades), card(5, kHearts), card(5, kDiamonds)}, -1, rgkSet},
        {"7s 7h Joker", {card(5, kSpades), card(5, kHearts), kJoker}, -1, rgkSet},
        {"7s 7s 7d", {card(5, kSpades), card(5, kSpades), card(5, kDiamonds)}, -1, rgkInvalid},
        {"three jokers", {kJoker, kJoker + 1, kJoker + 2}, -1, rgkSet},
        {"six of a rank",
         {card(5, 0), card(5, 1), card(5, 2), card(5, 3), kJoker, kJoker},
         -1,
         rgkInvalid},
        {"aces wild under a joker",
         {card(12, kClubs), card(3, kHearts), card(5, kHearts)},
         kJoker,
         rgkSequence},
        {"gap too wide", {card(3, kHearts), kJoker, card(7, kHearts)}, -1, rgkInvalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, rummyGroupKind(c.cards, c.wildJoker)) << c.name;
    }
    EXPECT_FALSE(isWildJokerCard(card(7, kHearts), -1));
    EXPECT_TRUE(isWildJokerCard(card(12, kSpades), kJoker + 3));
    EXPECT_FALSE(isWildJokerCard(card(12, kSpades), card(11, kSpades)));
    EXPECT_TRUE(isJokerCard(kJoker, -1));
}

CCardsSet groupedHand(const std::vector<CardList>& groups)
{
    CardList cards;
    CCardsSet::GroupList sizes;
    for (const CardList& group : groups) {
        cards.insert(cards.end(), group.begin(), group.end());
        sizes.push_back(group.size());
    }
    CCardsSet set(cards);
    set.setGroups(sizes);
    return set;
}

TEST_F(RummyTest, HandPoints)
{
    const CardList pure = {card(3, kHearts), card(4, kHearts), card(5, kHearts)};
    const CardList secondPure = {card(0, kClubs), card(1, kClubs), card(2, kClubs)};
    const CardList set = {card(6, kClubs), card(6, kDiamonds), card(6, kSpades)}; // 8s: 24
    const CardList king = {card(11, kClubs)};
    const CardList faces = {card(11, kClubs), card(10, kDiamonds), card(9, kHearts)};
    struct
    {
        const char* name;
        std::vector<CardList> groups;
        std::int32_t points;
    } const cases[] = {
        {"pure, set, lone king", {pure, set, king}, 34},
        {"two sequences, lone king", {pure, secondPure, set, king}, 10},
        {"no pure sequence", {set, king}, 34},
        {"capped at 80", {faces, faces, faces}, 80},
        {"hidden card counts nothing", {{-1, card(11, kClubs)}}, 10},
        {"jokers count nothing", {{kJoker, card(11, kClubs)}}, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.points, rummyHandPoints(groupedHand(c.groups), -1)) << c.name;
    }
    // Cards behind the last group count nowhere.
    CCardsSet loose = groupedHand({king});
    loose.addCards({card(11, kSpades)});
    EXPECT_EQ(10, rummyHandPoints(loose, -1));
    EXPECT_EQ(0, rummyCardPoints(-1));
    EXPECT_EQ(10, rummyCardPoints(card(12, kSpades)));
    EXPECT_EQ(9, rummyCardPoints(card(7, kSpades)));
}

TEST_F(RummyTest, Events)
{
    CRummyClientGameState state(3);
    CRummyClientGameState target(3);
    target.seats[1].cards = CCardsSet({5, 6});
    target.openDeck = {{7, 1}};

    // While dealing the card is in the hand when the animation starts.
    state.tableState = CRummyClientGameState::rtsDealing;
    state.beforeAnimation(CAnimationEvent::cardToPlayer(1), target, false, true);
    EXPECT_EQ((CardList{5}), state.seats[1].cards.cards());
    state.applyEvent(CAnimationEvent::cardToPlayer(1), target, false, false);
    EXPECT_EQ((CardList{5}), state.seats[1].cards.cards());
    state.tableState = CRummyClientGameState::rtsPlaying;
    state.beforeAnimation(CAnimationEvent::cardToPlayer(1), target, false, true);
    EXPECT_EQ(1u, state.seats[1].cards.cardCount());
    state.applyEvent(CAnimationEvent::cardToPlayer(1), target, false, false);
    EXPECT_EQ((CardList{5, 6}), state.seats[1].cards.cards());

    CRummyClientGameState discard(3);
    discard.beforeAnimation(CAnimationEvent::rummyCardToOpenDeck(1, 0, 0), target, false, true);
    EXPECT_TRUE(discard.openDeck.empty());
    discard.applyEvent(CAnimationEvent::rummyCardToOpenDeck(1, 0, 0), target, false, false);
    EXPECT_EQ(target.openDeck, discard.openDeck);
    EXPECT_EQ((CardList{5, 6}), discard.seats[1].cards.cards());

    CRummyClientGameState draw(3);
    draw.beforeAnimation(CAnimationEvent::rummyCardFromOpenDeck(1, 0), target, false, true);
    EXPECT_EQ(target.openDeck, draw.openDeck) << "the card leaves the pile at once";
    EXPECT_EQ(0u, draw.seats[1].cards.cardCount());
    draw.applyEvent(CAnimationEvent::rummyCardFromOpenDeck(1, 0), target, false, false);
    EXPECT_EQ((CardList{5, 6}), draw.seats[1].cards.cards());

    CRummyClientGameState finish(3);
    finish.applyEvent(CAnimationEvent::rummyCardToFinishSlot(1, 0, 0), target, false, false);
    EXPECT_EQ((CardList{5, 6}), finish.seats[1].cards.cards());
    finish.applyEvent(CAnimationEvent::changeDealer(2), target, false, false);
    EXPECT_EQ(2u, finish.dealerIdx) << "other events: the base's rules";

    EXPECT_THROW(state.applyEvent(CAnimationEvent::rummyCardToFinishSlot(2, 0, 0),
                                  CRummyClientGameState(2), false, false),
                 std::out_of_range)
        << "a target without the event's seat";
}

// --- Teen patti -------------------------------------------------------------------------------

class TeenPattiTest : public StateTest
{};

CTeenPattiClientGameState teenPattiSample()
{
    CTeenPattiClientGameState state(2);
    state.gameType = '7';
    state.tableState = 3;
    state.currentBet = -5;
    state.callFunds = 1;
    state.minRaiseFunds = 2;
    state.maxRaiseFunds = 3;
    state.stepFunds = 4;
    state.maxBet = 5;
    return state;
}

TEST_F(TeenPattiTest, WireFormAtTheBetLimitsGate)
{
    CTeenPattiClientGameState state = teenPattiSample();
    EXPECT_EQ("03 FF 01 25", hex(ownPart(state, 339)));
    EXPECT_EQ("03 FF 01 25 01 02 03 04 05", hex(ownPart(state, 340)));
    state.sideShowIdx = 127;
    EXPECT_EQ("03 7F 25", hex(ownPart(state, 339)));

    CTeenPattiClientGameState back;
    back.maxBet = 9;
    roundTrip(state, back, 339);
    EXPECT_EQ(0, back.maxBet);
    EXPECT_EQ(127u, back.sideShowIdx);
    roundTrip(state, back, 340);
    EXPECT_EQ(state, back);
    state.sideShowIdx = 255;
    roundTrip(state, back, 340);
    EXPECT_EQ(255u, back.sideShowIdx);
}

TEST_F(TeenPattiTest, Text)
{
    CTeenPattiClientGameState state(1);
    state.gameType = '7';
    state.tableState = 3;
    state.CClientGameStateBase::tableState = 99;
    state.sideShowIdx = 1;
    state.currentBet = -5;
    state.flags = gsfF;
    EXPECT_EQ("CTeenPattiClientGameState( tableState=3 gameType=gt.teenpatti\n"
              "  0. --EMPTY--\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   sideShowIdx=1   currentBet=-5   "
              "playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0\n"
              "callFunds=0   minRaiseFunds=0   maxRaiseFunds=0   stepFunds=0   maxBet=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
              "Flags=[_F]\n",
              text(state.toString(kCurrentVersion)));
}

// --- Call break -------------------------------------------------------------------------------

class CallBreakTest : public StateTest
{};

TEST_F(CallBreakTest, SeatResultRankGate)
{
    CallBreakGameResults::SeatResult result;
    result.pointsX10 = 31;
    result.rank = 3;
    EXPECT_EQ(14u, result.size(281));
    EXPECT_EQ("1F 00 00 00 00 00 00 00 00 00 00 00 00 06", hex(writtenAt(result, 281)));
    EXPECT_EQ(13u, result.size(280));
    CallBreakGameResults::SeatResult back;
    back.rank = 9;
    roundTrip(result, back, 280);
    EXPECT_EQ(0, back.rank);
    roundTrip(result, back, 281);
    EXPECT_EQ(result, back);
}

TEST_F(CallBreakTest, Totals)
{
    CallBreakGameResults results;
    results.rounds.resize(2);
    results.rounds[0][0].pointsX10 = 31;
    results.rounds[0][1].pointsX10 = -20;
    results.rounds[1][0].pointsX10 = 12;
    results.rounds[1][2].pointsX10 = 40;
    results.rounds[1][2].numTakenTricks = 4;
    results.addTotals();
    ASSERT_EQ(3u, results.rounds.size());
    EXPECT_TRUE(results.hasTotals());
    EXPECT_EQ(43, results.rounds[2][0].pointsX10);
    EXPECT_EQ(-20, results.rounds[2][1].pointsX10);
    EXPECT_EQ(40, results.rounds[2][2].pointsX10);
    EXPECT_EQ(0, results.rounds[2][2].numTakenTricks);
    const std::string resultsText = text(results.toString());
    EXPECT_EQ(" aa=1 )", resultsText.substr(resultsText.size() - 7));
    EXPECT_EQ(0u, resultsText.find("CallBreakGameResults(  [(seatIdx=0 res=CallBreakSeatResult( "
                                   "pointsX10=31 numDeclaredTricks=0 numTakenTricks=0 "
                                   "winAmount=0 rank=0))"));

    CallBreakGameResults back;
    roundTrip(results, back, kCurrentVersion);
    EXPECT_EQ(results, back);
    results.clear();
    EXPECT_TRUE(results.isEmpty());
    EXPECT_FALSE(results.hasTotals());
}

CallBreakClientGameState callBreakSample()
{
    CallBreakClientGameState state(2);
    state.gameType = 'b';
    state.tableState = 1;
    state.gameResults.rounds.resize(1);
    state.gameResults.rounds[0][1].winAmount = 100;
    state.sharedPrizes = {7};
    state.suitableCards = CCardsSet({51});
    state.currentTrick = {{1, 40}};
    state.seatsBids = {{0, 3, -2}};
    return state;
}

TEST_F(CallBreakTest, CallBreakPartBytes)
{
    const CallBreakClientGameState state = callBreakSample();
    const Bytes expected = {
        0x01,                                                 // phase
        0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // one round, seat 1:
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44, 0x03, 0x00, // ... winAmount 100
        0x00, 0x00,                                           // ... rank, aa
        0x01, 0x07, 0x01, 0x33, 0x00,                         // prizes, suitable cards
        0x01, 0x01, 0x28, 0x01, 0x00, 0x03, 0xFE, 0xFF, 0xFF, // trick, bids
        0xFF, 0xFF,                                           // ... value -2, best seat
    };
    EXPECT_EQ(hex(expected), hex(ownPart(state, kCurrentVersion)));
    CallBreakClientGameState back;
    roundTrip(state, back, kCurrentVersion);
    EXPECT_EQ(state, back);
    EXPECT_EQ(255u, back.bestSeatIdxSoFar);
    EXPECT_EQ(-2, back.seatsBids[0].value);

    // Every field counts for equality, the trick too.
    back.currentTrick[0].card = 41;
    EXPECT_FALSE(back.equals(state));
}

TEST_F(CallBreakTest, Text)
{
    EXPECT_EQ("CallBreakClientGameState( tableState=1 gameType=gt.callbreak secFromStart=0\n"
              "  0. --EMPTY--\n"
              "  1. --EMPTY--\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0   "
              "bestSeatIdxSoFar=255\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0   "
              "secSitout=0\n"
              "Flags=[__]\n"
              "Shared prizes [7 ]\n"
              "Hand results [\n"
              "    CallBreakGameResults(  [(seatIdx=1 res=CallBreakSeatResult( pointsX10=0 "
              "numDeclaredTricks=0 numTakenTricks=0 winAmount=100 rank=0))] aa=0 )\n"
              "]\n"
              "SuitableCards=[{As}]\n"
              "CurrentTrick=[{1,40}]SeatsBids=[{0,3,-2}]",
              text(callBreakSample().toString(kCurrentVersion)));

    const std::string bare = text(CallBreakClientGameState().toString(kCurrentVersion));
    const std::string bareTail = "SuitableCards=[{}]\nCurrentTrick=[]";
    EXPECT_EQ(bareTail, bare.substr(bare.size() - bareTail.size()));
    EXPECT_EQ(std::string::npos, bare.find("Hand results"));
}

// --- Big two ----------------------------------------------------------------------------------

CBig2ClientGameState big2Sample()
{
    CBig2ClientGameState state(3);
    state.gameType = 'c';
    state.tableState = 2;
    state.lastPlayedIdx = 1;
    state.possibleCombinations = {CCombination(CGameParameters('c'), {card(12, kSpades)}, true)};
    state.batchCurrent = 2;
    state.batchTotal = 5;
    state.handResults = {CBig2HandResults(1), CBig2HandResults(2)};
    state.handResults[0].setSeatResult(0, -3, -30);
    state.handResults[1].setSeatResult(2, 7, 70);
    return state;
}

class Big2Test : public StateTest
{};

TEST_F(Big2Test, HandResultsTravelByVersion)
{
    const CBig2ClientGameState state = big2Sample();
    const std::string mnemonic = text(state.possibleCombinations[0].getMnemonic());
    ASSERT_FALSE(mnemonic.empty());
    std::string mnemonicBytes;
    {
        CBig2ClientGameState only;
        only.possibleCombinations = state.possibleCombinations;
        const Bytes part = ownPart(only, 340);
        // Phase, last played, one combination: its text follows the count.
        mnemonicBytes = hex(Bytes(part.begin() + 3, part.end() - 1));
    }
    // Legacy list: the seats' funds in the last hand (0 for seats without an entry).
    EXPECT_EQ("02 01 01 " + mnemonicBytes + " 03 00 00 46 02 00", hex(ownPart(state, 340)));
    EXPECT_EQ("02 01 01 " + mnemonicBytes + " 03 00 00 46 02 00 02 05", hex(ownPart(state, 343)));
    EXPECT_EQ("02 01 01 " + mnemonicBytes + " 02 05 02 01 01 00 FD FF 3E 02 01 02 07 00 46 02 00",
              hex(ownPart(state, 344)));

    for (std::uint32_t version : {340u, 343u, 344u}) {
        CBig2ClientGameState back;
        roundTrip(state, back, version);
        ASSERT_EQ(1u, back.possibleCombinations.size());
        EXPECT_EQ(mnemonic, text(back.possibleCombinations[0].getMnemonic()));
        if (version >= 344) {
            EXPECT_EQ(state, back);
        } else {
            ASSERT_EQ(1u, back.handResults.size()) << version;
            EXPECT_EQ(0, back.handResults[0].handNumber);
            EXPECT_EQ((CBig2HandResults::SeatResult{0, 70}), back.handResults[0].getSeatResult(2));
            EXPECT_EQ((CBig2HandResults::SeatResult{0, 0}), back.handResults[0].getSeatResult(0));
            EXPECT_EQ(version >= 341 ? 5u : 0u, back.batchTotal);
            EXPECT_EQ(version >= 341 ? 2u : 0u, back.batchCurrent);
        }
    }

    CBig2ClientGameState none;
    EXPECT_EQ("00 FF 00 00", hex(ownPart(none, 340)));
    CBig2ClientGameState back;
    roundTrip(none, back, 340);
    ASSERT_EQ(1u, back.handResults.size()) << "an empty legacy list is still one result";
    EXPECT_TRUE(back.handResults[0].results.empty());
}

TEST_F(Big2Test, BadCombinationTextsBecomeTheDefaultCombination)
{
    CBig2ClientGameState state(1);
    state.possibleCombinations.resize(3);
    Bytes bytes = writtenAt(state, kCurrentVersion);
    const std::uint64_t baseSize = state.CClientGameStateBase::size(kCurrentVersion);
    Bytes part = {0x00, 0xFF, 0x03};
    for (const char* textOfServer : {"xyz", "A.51;47;43;39;35.z.H", "A.51;99.H.H"}) {
        const std::string value(textOfServer);
        part.push_back(static_cast<std::uint8_t>(value.size()));
        part.push_back(0);
        part.insert(part.end(), value.begin(), value.end());
    }
    part.insert(part.end(), {0x00, 0x00, 0x00});
    bytes.resize(baseSize);
    bytes.insert(bytes.end(), part.begin(), part.end());

    CBig2ClientGameState back;
    ASSERT_TRUE(gametest::readBack(back, bytes, kCurrentVersion));
    ASSERT_EQ(3u, back.possibleCombinations.size());
    for (const CCombination& combination : back.possibleCombinations) {
        EXPECT_EQ(text(CCombination().getMnemonic()), text(combination.getMnemonic()));
    }
}

TEST_F(Big2Test, CountsAndDefaults)
{
    EXPECT_EQ(255u, CBig2ClientGameState().lastPlayedIdx);
    EXPECT_EQ(255u, CBig2ClientGameState(4).lastPlayedIdx);

    CBig2ClientGameState state(1);
    state.possibleCombinations.resize(10001);
    try {
        writtenAt(state, kCurrentVersion);
        ADD_FAILURE();
    } catch (const orv::base::EInvalidArgument& error) {
        EXPECT_STREQ("Vector size too long: write 10001 of 10000", error.what());
    }
}

TEST_F(Big2Test, Text)
{
    CBig2ClientGameState state = big2Sample();
    state.seats.resize(1);
    EXPECT_EQ("CBig2ClientGameState( tableState=2 gameType=gt.big2\n"
              "  0. --EMPTY--\n"
              "Available[] )\n"
              "dealerIdx=255   activeIdx=255   clientIdx=255   lastPlayedIdx=1   "
              "playerEntryIdx=0\n"
              "gameId=0   tableId=0   tournId=0\n"
              "tournLevel=0   roundN=0   batch=2/5\n"
              "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
              "Flags=[__]\n"
              "Possible combinations [" +
                  text(state.possibleCombinations[0].getMnemonic()) +
                  " ]\n"
                  "Hand results [CBig2HandResults( handNumber=1, [seat=0, score=-3, funds=-30]"
                  " ) CBig2HandResults( handNumber=2, [seat=2, score=7, funds=70] ) ]\n",
              text(state.toString(kCurrentVersion)));
    EXPECT_NE(
        std::string::npos,
        text(CBig2ClientGameState().toString(kCurrentVersion)).find("Possible combinations []\n"));
}

TEST_F(Big2Test, ScoreFunctions)
{
    const CGameParameters big2('c');
    const CGameParameters pool('d');
    struct
    {
        int scoreType;
        std::int64_t units;
    } const cases[] = {{0, 52}, {1, 39}, {2, 8320}, {3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.units, big2ScoreUnits(c.scoreType, big2)) << c.scoreType;
        EXPECT_EQ(c.units * big2.smallBlind, big2ScoreAmount(c.scoreType, big2)) << c.scoreType;
        EXPECT_EQ(pool.smallBlind, big2ScoreAmount(c.scoreType, pool)) << c.scoreType;
    }
    EXPECT_EQ(100, big2.smallBlind);
}

// --- What the four card games share ----------------------------------------------------------

using StatePtr = std::unique_ptr<CClientGameStateBase>;

template <class State> StatePtr madeState(const State& state)
{
    return std::make_unique<State>(state);
}

struct CardGameCase
{
    const char* name;
    StatePtr (*sample)();
    // A state of the game with `seats` seats that already holds results of an earlier read.
    StatePtr (*used)(std::size_t seats);
    // Events refuse a target of another game (the others apply the base's rules to any).
    bool needsSameGameTarget;
};

const CardGameCase kCardGameCases[] = {
    {"rummy", [] { return madeState(rummySample()); },
     [](std::size_t seats) {
         CRummyClientGameState state(seats);
         state.handResults.emplace_back(9);
         state.handResults.back().setSeatResult(1, 1, 1, 1, 0);
         return madeState(state);
     },
     true},
    {"teen patti", [] { return madeState(teenPattiSample()); },
     [](std::size_t seats) {
         CTeenPattiClientGameState state(seats);
         state.currentBet = 70;
         return madeState(state);
     },
     false},
    {"call break", [] { return madeState(callBreakSample()); },
     [](std::size_t seats) {
         CallBreakClientGameState state(seats);
         state.gameResults.rounds.resize(2);
         state.gameResults.rounds[1][3].pointsX10 = 5;
         return madeState(state);
     },
     true},
    {"big two", [] { return madeState(big2Sample()); },
     [](std::size_t seats) {
         CBig2ClientGameState state(seats);
         state.handResults.emplace_back(4);
         state.handResults.back().setSeatResult(5, 1, 1);
         return madeState(state);
     },
     false},
};

class CardGameStateTest : public StateTest
{};

TEST_F(CardGameStateTest, SkipBaseReadsOnlyTheGamesOwnPart)
{
    for (const CardGameCase& c : kCardGameCases) {
        SCOPED_TRACE(c.name);
        const StatePtr sample = c.sample();
        StatePtr state = c.used(4);
        state->gameId = 8;
        state->receivedAt = "kept";
        ASSERT_TRUE(readBackWith(*state, ownPart(*sample, kCurrentVersion), kCurrentVersion,
                                 kSkipBaseOption));
        EXPECT_EQ(8u, state->gameId);
        EXPECT_EQ(4u, state->seats.size());
        EXPECT_EQ("kept", text(state->receivedAt));
        // The game's fields are the sample's, results read into fresh records: give the
        // sample this state's base part and both must be equal.
        StatePtr expected = sample->clone();
        static_cast<CClientGameStateBase&>(*expected) = *state;
        EXPECT_TRUE(expected->isEqual(*state));
    }
}

TEST_F(CardGameStateTest, EventTargetsAndSeats)
{
    for (const CardGameCase& c : kCardGameCases) {
        SCOPED_TRACE(c.name);
        StatePtr state = c.used(2);
        state->applyEvent(CAnimationEvent::changeActive(1), *c.used(2), false, false);
        EXPECT_EQ(1u, state->activeIdx);

        const CClientGameState poker(2);
        if (c.needsSameGameTarget) {
            EXPECT_THROW(state->beforeAnimation(CAnimationEvent::pause(0), poker, false, true),
                         std::bad_cast);
            EXPECT_THROW(state->applyEvent(CAnimationEvent::pause(0), poker, false, false),
                         std::bad_cast);
        } else {
            state->applyEvent(CAnimationEvent::changeDealer(1), poker, false, false);
            EXPECT_EQ(1u, state->dealerIdx);
        }
        StatePtr seatless = c.used(0);
        EXPECT_THROW(seatless->applyEvent(CAnimationEvent::pause(0), *c.used(2), false, false),
                     std::out_of_range);
    }
}

TEST_F(CardGameStateTest, HandResultsRecords)
{
    CRummyHandResults rummy(3);
    rummy.setSeatResult(2, 7, 1, -300, CRummyHandResults::rtWon);
    CBig2HandResults big2(4);
    big2.setSeatResult(1, -3, 5000);
    struct
    {
        const char* name;
        const ISerializable& record;
        std::uint64_t size;
        const char* text;
    } const cases[] = {
        {"rummy", rummy, 2 + 7 + 3,
         "CRummyHandResults( handNumber=3, [seat=2, type=0, score=7, won=1, funds=-300, "
         "lostBatch=0] )"},
        {"big two", big2, 2 + 3 + 3,
         "CBig2HandResults( handNumber=4, [seat=1, score=-3, funds=5000] )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.size, c.record.size(kCurrentVersion));
        EXPECT_EQ(c.text, text(c.record.toString(kCurrentVersion)));
    }

    // A seat without an entry reads as the game's "no result".
    EXPECT_EQ(CRummyHandResults::rtNoResult, rummy.getSeatResult(4).type);
    EXPECT_EQ(0, rummy.getSeatResult(4).score);
    EXPECT_FALSE(rummy.getSeatResult(4).lostBatch);
    EXPECT_EQ((CBig2HandResults::SeatResult{0, 0}), big2.getSeatResult(3));
}

} // namespace
} // namespace Poker::statetest
