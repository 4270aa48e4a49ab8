// Whole poker hands stepped event by event: a six-seat hold'em hand in two messages (the
// betting with an all-in and a side pot, then the showdown and the pots paid out), an Omaha
// hi-lo hand run twice with its pots split four ways, and a Chinese poker hand with antes,
// rows and points paid between seats. Every step is checked before, during and after its
// animation and against the step built by re-applying every earlier event.

#include "base/exceptions.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/tests/hand_stepping_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace Poker::statetest {
namespace {

using E = CAnimationEvent;

CAnimationEvent folded(CAnimationEvent event, std::vector<std::uint64_t> values)
{
    event.groupedValues = std::move(values);
    return event;
}

std::string cardsText(const CardList& cards)
{
    return text(cardListText(cards));
}

class PokerHandTest : public StateTest
{};

TEST_F(PokerHandTest, SixSeatHoldemHand)
{
    const std::int64_t stacks[6] = {1000, 1000, 1000, 100, 1000, 1000};
    CClientGameState start(6);
    start.gameType = 'H';
    start.potType = 'U';
    start.dealerIdx = 5;
    start.clientIdx = 0;
    start.flags = gsfA;
    for (std::size_t i = 0; i < 6; ++i) {
        start.seats[i] = playerSeat(101 + static_cast<std::uint32_t>(i), stacks[i]);
    }

    // The state of the first message: the river is out, seat 3 is all in.
    CClientGameState river = start;
    river.dealerIdx = 0;
    river.flags = 0;
    const std::int64_t riverCash[6] = {1000, 850, 850, 0, 850, 1000};
    for (std::size_t i = 0; i < 6; ++i) {
        river.seats[i].cash = riverCash[i];
        river.seats[i].cards = CCardsSet({-1, -1});
    }
    river.seats[0].cards = CCardsSet({51, 47});
    river.desk.firstBoard = {8, 17, 26, 35, 44};
    river.desk.pot = 550;
    river.sidePots = {400, 150};

    const std::vector<SStepRow> betting = {
        {E::changeDealer(0), "dealer 5>255, flags 4>0", "dealer 255>0"},
        {E::changeActive(1), "", "active 255>1"},
        {E::playerAction(1, paSmallBlind, 5), "active 1>255", ""},
        {E::changeBet(1, 5), "s1.cash 1000>995", "s1.bet 0>5, maxBet 0>5"},
        {E::changeBet(2, 10), "s2.cash 1000>990", "s2.bet 0>10, maxBet 5>10"},
        {folded(E::cardToPlayer(1), {2, 3, 4, 5, 0}), "",
         "s0.cards >51, s1.cards >-1, s2.cards >-1, s3.cards >-1, s4.cards >-1, s5.cards >-1"},
        {folded(E::cardToPlayer(1), {2, 3, 4, 5, 0}), "",
         "s0.cards 51>51;47, s1.cards -1>-1;-1, s2.cards -1>-1;-1, s3.cards -1>-1;-1, "
         "s4.cards -1>-1;-1, s5.cards -1>-1;-1"},
        {E::changeBet(3, 100), "s3.cash 100>0", "s3.bet 0>100, maxBet 10>100"},
        // Seat 4 calls; the folded calls of seats 1 and 2 apply whatever parallel says.
        {folded(E::changeBet(4, 100), {95, 1, 90, 2}),
         "s1.cash 995>900, s2.cash 990>900, s4.cash 1000>900",
         "s1.bet 5>100, s2.bet 10>100, s4.bet 0>100"},
        {E::playerAction(5, paFold), "", ""},
        {E::betsToPot(),
         "cb 0>400, maxBet 100>0, s1.bet 100>0, s2.bet 100>0, s3.bet 100>0, s4.bet 100>0",
         "cb 400>0, pot 0>400, sp 0>400"},
        {folded(E::cardToTable(0), {0, 0}), "", "b1 >8;17;26"},
        {E::changeBet(1, 50), "s1.cash 900>850", "s1.bet 0>50, maxBet 0>50"},
        {E::changeBet(2, 50), "s2.cash 900>850", "s2.bet 0>50"},
        {E::changeBet(4, 50), "s4.cash 900>850", "s4.bet 0>50"},
        {E::betsToPot(), "cb 0>150, maxBet 50>0, s1.bet 50>0, s2.bet 50>0, s4.bet 50>0",
         "cb 150>0, pot 400>550, sp 400>550"},
        {E::cardToTable(0), "", "b1 8;17;26>8;17;26;35"},
        // The last step ends in the message's own state, with the server's side pots.
        {E::cardToTable(0), "", "b1 8;17;26;35>8;17;26;35;44, sp 550>400;150"},
    };
    const GameStatePtr afterBetting = runMessage(start, river, betting, true);

    CClientGameState showdown = river;
    const std::int64_t finalCash[6] = {1000, 850, 1000, 390, 850, 1000};
    for (std::size_t i = 0; i < 6; ++i) {
        showdown.seats[i].cash = finalCash[i];
    }
    showdown.seats[1].cards = CCardsSet({20, 21});
    showdown.seats[2].cards = CCardsSet({30, 31});
    showdown.seats[3].cards = CCardsSet({40, 41});
    showdown.seats[4].cards = CCardsSet({4, 5});
    showdown.seats[4].setHighComboName(0, "Two pair");
    showdown.desk.pot = 0;
    showdown.desk.rake = 10;
    showdown.sidePots = {0, 0};

    const std::vector<SStepRow> payout = {
        {E::playerShowCards(1, 0), "", "s1.cards -1;-1>20;21"},
        {E::playerShowCards(2, 0), "", "s2.cards -1;-1>30;31"},
        {E::playerShowCards(3, 0), "", "s3.cards -1;-1>40;41"},
        {E::playerAction(4, paShowCards), "", "s4.cards -1;-1>4;5, s4.names >Two pair|||"},
        {E::potToRake(10, 0), "pot 550>540, sp 400;150>0;150", "rake 0>10"},
        {E::potToPlayer(3, 390, 0), "pot 540>150", "s3.bet 0>390"},
        {E::potToPlayer(2, 150, 1), "pot 150>0, sp 0;150>0;0", "s2.bet 0>150"},
        {E::potToCash(3, 390, 390, 0), "", "s3.bet 390>0, s3.cash 0>390"},
        {E::potToCash(2, 150, 150, 0), "", "s2.bet 150>0, s2.cash 850>1000"},
        {E::tableMessageEvent(0, "Hand over"), "msg >Hand over", "msg Hand over>"},
    };
    runMessage(*afterBetting, showdown, payout, true);
}

TEST_F(PokerHandTest, OmahaHiLoRunTwice)
{
    CClientGameState start(3);
    start.gameType = 'P';
    start.potType = 'P';
    for (std::size_t i = 0; i < 3; ++i) {
        start.seats[i] = playerSeat(201 + static_cast<std::uint32_t>(i), 500);
    }
    const CardList hands[3] = {{48, 44, 40, 36}, {47, 43, 39, 35}, {46, 42, 38, 34}};

    CClientGameState end = start;
    end.dealerIdx = 0;
    end.flags = gsfSecondBoard;
    const std::int64_t endCash[3] = {735, 368, 367};
    for (std::size_t i = 0; i < 3; ++i) {
        end.seats[i].cash = endCash[i];
        end.seats[i].cards = CCardsSet(hands[i]);
    }
    end.desk.firstBoard = {1, 5, 9, 13, 17};
    end.desk.secondBoard = {1, 5, 9, 21, 25};
    end.desk.rake = 30;

    std::vector<SStepRow> rows = {
        {E::changeDealer(0), "", "dealer 255>0"},
        {E::changeBet(1, 10), "s1.cash 500>490", "s1.bet 0>10, maxBet 0>10"},
        {E::changeBet(2, 20), "s2.cash 500>480", "s2.bet 0>20, maxBet 10>20"},
    };
    // Four rounds of single cards, seats 1, 2, 0.
    for (std::size_t round = 0; round < 4; ++round) {
        for (std::size_t seat : {1u, 2u, 0u}) {
            const CardList before(hands[seat].begin(), hands[seat].begin() + round);
            const CardList after(hands[seat].begin(), hands[seat].begin() + round + 1);
            rows.push_back({E::cardToPlayer(seat), "",
                            "s" + std::to_string(seat) + ".cards " + cardsText(before) + ">" +
                                cardsText(after)});
        }
    }
    const std::vector<SStepRow> rest = {
        {E::changeBet(0, 500), "s0.cash 500>0", "s0.bet 0>500, maxBet 20>500"},
        {folded(E::changeBet(1, 490), {480, 2}), "s1.cash 490>0, s2.cash 480>0",
         "s1.bet 10>500, s2.bet 20>500"},
        {E::betsToPot(), "cb 0>1500, maxBet 500>0, s0.bet 500>0, s1.bet 500>0, s2.bet 500>0",
         "cb 1500>0, pot 0>1500, sp 0>1500"},
        // The target runs the board twice: flag T from here on.
        {folded(E::cardToTable(0), {0, 0}), "flags 0>1", "b1 >1;5;9"},
        // The runs share the flop: the second board starts with it.
        {E::cardToTable(0), "b2 >1;5;9", "b1 1;5;9>1;5;9;13"},
        {E::cardToTable(0), "", "b1 1;5;9;13>1;5;9;13;17"},
        {E::cardToTable(1), "", "b2 1;5;9>1;5;9;21"},
        {E::cardToTable(1), "", "b2 1;5;9;21>1;5;9;21;25"},
        {E::potToRake(30, 0), "pot 1500>1470, sp 1500>0", "rake 0>30"},
        // High and low of both boards, folded into one event.
        {folded(E::potToPlayer(0, 367, 0), {1, 368, 0, 0, 2, 367, 0, 0, 0, 368, 0, 0}),
         "pot 1470>0", "s0.bet 0>735, s1.bet 0>368, s2.bet 0>367"},
        {folded(E::potToCash(0, 735, 735, 0), {1, 368, 0, 2, 367, 0}), "",
         "s0.bet 735>0, s0.cash 0>735, s1.bet 368>0, s1.cash 0>368, s2.bet 367>0, "
         "s2.cash 0>367"},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    runMessage(start, end, rows, true);
}

TEST_F(PokerHandTest, ChinesePokerHand)
{
    CClientGameState start(3);
    start.gameType = 'N';
    start.potType = 'O';
    start.dealerIdx = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        start.seats[i] = playerSeat(301 + static_cast<std::uint32_t>(i), 1000);
    }

    const CardList rowsOfSeat0 = {51, 50, 49, 47, 46, 45, 44, 43, 39, 38, 37, 36, 35};
    const CardList hidden(13, -1);
    CClientGameState end = start;
    end.tableState = 5;
    end.seats[0].cash = 1047;
    end.seats[1].cash = 960;
    end.seats[2].cash = 990;
    end.seats[0].cards = CCardsSet(rowsOfSeat0);
    end.seats[1].cards = CCardsSet(hidden);
    for (int row = 0; row < 3; ++row) {
        const std::uint64_t size = row == 0 ? 3 : 5;
        end.seats[0].cards.setChineseRowSize(row, size);
        end.seats[1].cards.setChineseRowSize(row, size);
    }
    end.seats[2].cards = CCardsSet(hidden);
    end.desk.rake = 3;

    std::vector<SStepRow> rows = {
        {folded(E::changeAnte(0, 10), {10, 1, 10, 2}),
         "s0.cash 1000>990, s1.cash 1000>990, s2.cash 1000>990",
         "s0.total 0>10, s1.total 0>10, s2.total 0>10"},
        {E::anteToPot(), "cb 0>30, s0.total 10>0, s1.total 10>0, s2.total 10>0",
         "cb 30>0, pot 0>30, sp 0>30"},
    };
    for (std::size_t card = 0; card < 13; ++card) {
        const CardList ownBefore(rowsOfSeat0.begin(), rowsOfSeat0.begin() + card);
        const CardList ownAfter(rowsOfSeat0.begin(), rowsOfSeat0.begin() + card + 1);
        const CardList hiddenBefore(card, -1);
        const CardList hiddenAfter(card + 1, -1);
        rows.push_back({folded(E::cardToPlayer(0), {1, 2}), "",
                        "s0.cards " + cardsText(ownBefore) + ">" + cardsText(ownAfter) +
                            ", s1.cards " + cardsText(hiddenBefore) + ">" + cardsText(hiddenAfter) +
                            ", s2.cards " + cardsText(hiddenBefore) + ">" +
                            cardsText(hiddenAfter)});
    }
    const std::string own = cardsText(rowsOfSeat0);
    const std::string unseen = cardsText(hidden);
    const std::vector<SStepRow> rest = {
        // Playing sets the rows the target shows.
        {E::playerAction(0, paChinesePlay), "s0.cards " + own + ">" + own + "-3-5-5", ""},
        {E::playerAction(1, paChinesePlay), "s1.cards " + unseen + ">" + unseen + "-3-5-5", ""},
        {E::changeBet(1, 30), "s1.cash 990>960", "s1.bet 0>30, maxBet 0>30"},
        {E::betToWinner(1, 30, 0), "s1.bet 30>0", "s0.bet 0>30"},
        {E::betToRake(0, 3), "ts 0>5, s0.bet 30>27", "rake 0>3"},
        {E::potToPlayer(0, 30, 0), "pot 30>0, sp 30>0", "s0.bet 27>57"},
        {E::potToCash(0, 57, 57, 0), "", "maxBet 30>0, s0.bet 57>0, s0.cash 990>1047"},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    runMessage(start, end, rows, true);
}

TEST_F(PokerHandTest, StepperRefusesAndEndsCleanly)
{
    const auto previous = std::make_shared<CClientGameState>(2);
    const auto target = std::make_shared<CClientGameState>(2);
    EXPECT_THROW(CGameStateStepper(nullptr, target, {}, true), orv::base::EInvalidArgument);

    CGameStateStepper empty(previous, target, {}, true);
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(GameStatePtr(target), empty.current());
    EXPECT_THROW(empty.next(), std::out_of_range);

    // An event the rules refuse leaves the stepper where it was.
    CGameStateStepper stepper(previous, std::make_shared<CRummyClientGameState>(2),
                              {E::cardToPlayer(0)}, true);
    EXPECT_THROW(stepper.next(), std::bad_cast);
    EXPECT_EQ(0u, stepper.nextIndex());
    EXPECT_THROW(buildGameStateStep(*previous, target, {E::pause(1)}, 1, true), std::out_of_range);
}

} // namespace
} // namespace Poker::statetest
