// Seats, the desk and animation events: wire forms at every version gate (size equal to the
// bytes written), the seat markers and the "unchanged" seat, texts and the mutators whose
// rules are easy to get wrong.

#include "base/exceptions.h"
#include "game/states/animation_event.h"
#include "game/states/client_seat.h"
#include "game/states/client_seat_list.h"
#include "game/states/desk.h"
#include "game/states/tests/state_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Poker::statetest {
namespace {

using orv::base::CStringUtf8;

// A seat with every field set, so that what a read keeps or resets shows.
CClientSeat fullSeat()
{
    CClientSeat seat;
    seat.state = ssDealt | ssChangeMark;
    seat.cash = 1000;
    seat.units = -2;
    seat.auxIndex = 5;
    seat.auxCount = 7;
    seat.level = 3;
    seat.cards = CCardsSet({51, -1});
    seat.seatCode = 'x';
    seat.clientFlags = CClientSeat::cfHighComboUpper;
    seat.highComboUpper = "AA";
    seat.playerId = 0x01020304;
    seat.playerNick = "ab";
    seat.playerAvatar = 300;
    seat.playerRate = 9;
    seat.playerEntryIdx = 2;
    seat.entryCnt = 3;
    seat.winChance = 0.5f;
    seat.insClaim = 40;
    seat.playerCountryId = 7;
    seat.ctf = true;
    return seat;
}

class SeatTest : public StateTest
{};

TEST_F(SeatTest, FullSeatBytesFollowTheFieldOrder)
{
    const Bytes expected = {
        0x01,                                           // marker
        0x02, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // state, state2
        0x48, 0x1F, 0x00, 0x00, 0x00,                   // cash 1000, bet, total
        0xFE, 0xFF, 0x05, 0x07, 0x00, 0x03,             // units, auxIndex, auxCount, level
        0x02, 0x33, 0xFF, 0x00, 0x00, 0x00,             // cards, second cards
        0x78, 0x00,                                     // seat code, attributes
        0x01, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, // client flags, player id
        0x02, 0x00, 0x61, 0x62, 0xAC, 0x02,             // nick, avatar
        0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, // rate, display name, pei, ec
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, // win chance 0.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF, // win chance low -1
        0x02, 0x00, 0x41, 0x41,                         // high combination upper
        0x00, 0x48, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, // insFee, insClaim 40, country
        0x01, 0x00, 0x01,                               // ct -1, ctp, ctf
    };
    const CClientSeat seat = fullSeat();
    EXPECT_EQ(hex(expected), hex(writtenAt(seat, kCurrentVersion)));
    EXPECT_EQ(expected.size(), seat.size(kCurrentVersion));

    CClientSeat back;
    ASSERT_TRUE(gametest::readBack(back, expected, kCurrentVersion));
    EXPECT_EQ(seat, back);
}

TEST_F(SeatTest, MarkersFollowIdleAndChangeMark)
{
    CClientSeat empty;
    empty.total = 50;
    empty.units = 4;
    empty.level = 9;
    empty.setChangeMark();
    CClientSeat unchanged = fullSeat();
    unchanged.state &= ~ssChangeMark;
    CClientSeat flagged;
    flagged.setUnchanged(true);

    struct
    {
        const char* name;
        const CClientSeat& seat;
        const char* bytes;
        const char* text;
    } const cases[] = {
        {"empty with total, units, level", empty, "00", "--EMPTY--"},
        {"occupied, no change mark", unchanged, "02", "--UNCHANGED--"},
        {"read as unchanged", flagged, "02", "--UNCHANGED--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, hex(writtenAt(c.seat, kCurrentVersion))) << c.name;
        EXPECT_EQ(1u, c.seat.size(kCurrentVersion)) << c.name;
        EXPECT_EQ(c.text, text(c.seat.toString(kCurrentVersion))) << c.name;
    }
}

TEST_F(SeatTest, VersionGatesOfAFullSeat)
{
    CClientSeat source = fullSeat();
    source.secondCards = CCardsSet({12});
    source.setAttribute("tag", "v");
    source.winChanceLow = 0.25f;
    source.ct = 6;
    source.ctp = 77;

    // What a read keeps comes from this previous content.
    CClientSeat previous;
    previous.secondCards = CCardsSet({1, 2});
    previous.setAttribute("old", "1");

    struct
    {
        std::uint32_t version;
        bool secondCards;
        bool seatCode;
        bool ct;
        bool ctf;
        bool winChanceLow;
        bool attributes;
        bool auxIndex;
    } const cases[] = {
        {190, false, false, false, false, false, false, false},
        {191, true, false, false, false, false, false, false},
        {225, true, true, false, false, false, false, false},
        {259, true, true, false, false, false, false, false},
        {260, true, true, true, false, false, false, false},
        {261, true, true, true, true, false, false, false},
        {271, true, true, true, true, true, false, false},
        {299, true, true, true, true, true, true, false},
        {333, true, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CClientSeat seat = previous;
        roundTrip(source, seat, c.version);
        EXPECT_EQ(c.secondCards ? source.secondCards : previous.secondCards, seat.secondCards);
        EXPECT_EQ(c.seatCode ? 'x' : '_', seat.seatCode);
        EXPECT_EQ(c.ct ? 6 : -1, seat.ct);
        EXPECT_EQ(c.ct ? 77 : 0, seat.ctp);
        EXPECT_EQ(c.ctf, seat.ctf);
        EXPECT_EQ(c.winChanceLow ? 0.25f : -1.0f, seat.winChanceLow);
        EXPECT_EQ(c.attributes ? "v" : "", text(seat.getAttribute("tag", "")));
        EXPECT_EQ(c.attributes ? "" : "1", text(seat.getAttribute("old", "")));
        EXPECT_EQ(c.auxIndex ? 5u : CBaseSeat::kNoAuxIndex, seat.auxIndex);
        EXPECT_EQ(0x01020304u, seat.playerId);
        EXPECT_EQ(0.5f, seat.winChance);
    }
}

TEST_F(SeatTest, UnchangedMarkerNeverInventsAPlayer)
{
    // Fresh record, as a game state is read: nothing claims the seat.
    CClientSeat fresh;
    ASSERT_TRUE(gametest::readBack(fresh, {0x02}, kCurrentVersion));
    EXPECT_TRUE(fresh.isUnchanged());
    EXPECT_EQ(0u, fresh.playerId);
    EXPECT_FALSE(fresh.isOccupied());
    EXPECT_EQ("02", hex(writtenAt(fresh, kCurrentVersion)));

    // Read in place over the previous content: everything stays, flagged.
    CClientSeat inPlace = fullSeat();
    ASSERT_TRUE(gametest::readBack(inPlace, {0x02}, kCurrentVersion));
    EXPECT_TRUE(inPlace.isUnchanged());
    EXPECT_EQ(0x01020304u, inPlace.playerId);
    EXPECT_EQ("ab", text(inPlace.playerNick));

    // A marker the writer never uses is taken as "unchanged" as well.
    CClientSeat odd;
    ASSERT_TRUE(gametest::readBack(odd, {0x07}, kCurrentVersion));
    EXPECT_TRUE(odd.isUnchanged());
    EXPECT_EQ(0u, odd.playerId);

    // A full or empty seat read later is the server's content again.
    const Bytes full = writtenAt(fullSeat(), kCurrentVersion);
    ASSERT_TRUE(gametest::readBack(fresh, full, kCurrentVersion));
    EXPECT_FALSE(fresh.isUnchanged());
    ASSERT_TRUE(gametest::readBack(odd, {0x00}, kCurrentVersion));
    EXPECT_FALSE(odd.isUnchanged());
}

TEST_F(SeatTest, EmptyMarkerClearsTheSeatButKeepsLevelCountryChancesAndAttributes)
{
    CClientSeat seat = fullSeat();
    seat.secondCards = CCardsSet({7});
    seat.setAttribute("k", "v");
    seat.winChanceLow = 0.125f;
    seat.ct = 3;
    ASSERT_TRUE(gametest::readBack(seat, {0x00}, kCurrentVersion));

    EXPECT_EQ(0u, seat.state);
    EXPECT_EQ(0, seat.cash);
    EXPECT_EQ(0, seat.units);
    EXPECT_EQ(CBaseSeat::kNoAuxIndex, seat.auxIndex);
    EXPECT_EQ(0u, seat.auxCount);
    EXPECT_EQ(0u, seat.cards.cardCount());
    EXPECT_EQ(0u, seat.secondCards.cardCount());
    EXPECT_EQ('_', seat.seatCode);
    EXPECT_EQ(0u, seat.clientFlags);
    EXPECT_EQ(0u, seat.playerId);
    EXPECT_TRUE(seat.playerNick.isEmpty());
    EXPECT_TRUE(seat.highComboUpper.isEmpty());
    EXPECT_EQ(0u, seat.playerAvatar);
    EXPECT_EQ(0, seat.insClaim);
    EXPECT_EQ(-1, seat.ct);
    EXPECT_FALSE(seat.ctf);
    EXPECT_TRUE(seat.isIdle());

    EXPECT_EQ(3u, seat.level);
    EXPECT_EQ(7u, seat.playerCountryId);
    EXPECT_EQ(0.5f, seat.winChance);
    EXPECT_EQ(0.125f, seat.winChanceLow);
    EXPECT_EQ("v", text(seat.getAttribute("k", "")));
}

TEST_F(SeatTest, FullSeatReadSetsTheChangeMark)
{
    // A server that sends a full seat without the mark still gets it written back in full.
    Bytes bytes = writtenAt(fullSeat(), kCurrentVersion);
    bytes[2] = 0x00; // high byte of the low word of state: bit 15 off
    CClientSeat seat;
    ASSERT_TRUE(gametest::readBack(seat, bytes, kCurrentVersion));
    EXPECT_TRUE(seat.changeMark());
    EXPECT_EQ(0x01, writtenAt(seat, kCurrentVersion)[0]);
}

TEST_F(SeatTest, Texts)
{
    const CClientSeat fresh;
    EXPECT_EQ("[______________________ 0       0       0 0 {} _ 0 4294967295 0]",
              text(fresh.CBaseSeat::toString(kCurrentVersion)));

    EXPECT_EQ("[_D____________________ 3    1000       0 0 {As ##} x -2 5 7] id=16909060 nk=ab "
              "gnd=M avt=300 lvl=3 pr=9 dn= pei=2 ec=3 hcnu='AA' wc=0.5 insFee=0 insClaim=40 "
              "playerCountryId=7 ct=-1 ctp=0 ctf=1 [_0]",
              text(fullSeat().toString(kCurrentVersion)));

    CClientSeat other = fullSeat();
    other.state |= ssSittingOut | ssFolded | ssFemale | ssL;
    other.state2 = ss2Z | ss2r;
    other.secondCards = CCardsSet({0});
    other.seatCode = 0;
    other.clientFlags = CClientSeat::cfR | (2u << CClientSeat::cfInsuranceShift);
    other.winChance = -1.0f;
    other.setAttribute("k", "v");
    EXPECT_EQ("[AD_____________LFZ___r 3    1000       0 0 {As ##} *{2c} \\0 -2 5 7] id=16909060 "
              "nk=ab gnd=F avt=300 lvl=3 pr=9 dn= pei=2 ec=3 insFee=0 insClaim=40 "
              "playerCountryId=7 ct=-1 ctp=0 [R2] attrs=['k':'v']",
              text(other.toString(260)));
}

TEST_F(SeatTest, WinChanceMarksOnlyVisibleChanges)
{
    struct
    {
        float from;
        float to;
        bool marked;
    } const cases[] = {{0.5f, 0.504f, false}, {0.5f, 0.505f, false}, {0.5f, 0.51f, true}};
    for (const auto& c : cases) {
        CClientSeat seat;
        seat.winChance = c.from;
        seat.winChanceLow = c.from;
        seat.setWinChance(c.to);
        EXPECT_EQ(c.to, seat.winChance);
        EXPECT_EQ(c.marked, seat.changeMark()) << c.to;
        CClientSeat low;
        low.winChanceLow = c.from;
        low.setWinChanceLow(c.to);
        EXPECT_EQ(c.marked, low.changeMark()) << c.to;
    }
}

TEST_F(SeatTest, ComboNamesAndValueSetters)
{
    CClientSeat seat;
    seat.setHighComboName(2, "x");
    seat.setLowComboName(-1, "x");
    EXPECT_FALSE(seat.changeMark());
    EXPECT_EQ(0u, seat.clientFlags);

    seat.clearComboNames();
    EXPECT_FALSE(seat.changeMark());
    seat.setLowComboName(1, "low");
    EXPECT_EQ(CClientSeat::cfLowComboLower, seat.clientFlags);
    EXPECT_TRUE(seat.changeMark());

    seat.state = 0;
    seat.clearComboNames();
    EXPECT_TRUE(seat.changeMark());
    EXPECT_TRUE(seat.lowComboLower.isEmpty());

    seat.state = 0;
    seat.setInsFee(0);
    seat.setCt(-1);
    seat.setCtf(false);
    EXPECT_FALSE(seat.changeMark());
    seat.setCtp(1);
    EXPECT_TRUE(seat.changeMark());
    seat.setInsuranceState(3);
    EXPECT_EQ(3, seat.insuranceState());
}

TEST_F(SeatTest, PrepareForHandDealsInOnlyPlayableSeats)
{
    struct
    {
        const char* name;
        std::uint32_t state;
        std::int64_t cash;
        bool allowSittingOut;
        bool dealt;
    } const cases[] = {
        {"ordinary", 0, 500, false, true},
        {"reserved", ssReserved, 500, false, false},
        {"cash at the ceiling", 0, 9000000000000000000LL, false, false},
        {"short of cash", 0, 50, false, false},
        {"sitting out", ssSittingOut, 500, false, false},
        {"sitting out, allowed", ssSittingOut, 500, true, true},
    };
    for (const auto& c : cases) {
        CClientSeat seat = playerSeat(1, c.cash);
        seat.state = c.state | ssB | (1u << 17);
        seat.state2 = ss2MayPlaySittingOut | ss2OutOfHand | ss2Z;
        seat.bet = c.cash > 1000 ? 0 : 20;
        seat.total = 80;
        seat.cards = CCardsSet({1, 2});
        seat.prepareForHand(c.allowSittingOut, 100);
        EXPECT_EQ(c.dealt, (seat.state & ssDealt) != 0) << c.name;
        EXPECT_EQ(0u, seat.state & (ssB | (1u << 17))) << c.name;
        EXPECT_TRUE(seat.changeMark()) << c.name;
        EXPECT_EQ(ss2Z, seat.state2) << c.name;
        EXPECT_EQ(0, seat.bet) << c.name;
        EXPECT_EQ(0, seat.total) << c.name;
        EXPECT_EQ(0u, seat.cards.cardCount()) << c.name;
    }
    CClientSeat seat = playerSeat(1, 500);
    seat.bet = 20;
    seat.prepareForHand(false, 0);
    EXPECT_EQ(520, seat.cash);
}

TEST_F(SeatTest, MoneyAndCardMutators)
{
    CClientSeat seat = playerSeat(1, 100);
    seat.bet = 30;
    seat.reduceBet(50);
    EXPECT_EQ(0, seat.bet);
    seat.addCash(-5);
    EXPECT_EQ(100, seat.cash);
    seat.takeCash(150);
    EXPECT_EQ(-50, seat.cash);
    seat.cash = 100;
    EXPECT_EQ(100, seat.moveCashToTotal(500));
    EXPECT_EQ(0, seat.moveCashToTotal(-3));
    EXPECT_EQ(100, seat.total);

    seat.cards = CCardsSet({1, 2, 3});
    seat.cards.setGroups({2, 1});
    seat.setCard(1, 40);
    EXPECT_EQ((CardList{1, 40, 3}), seat.cards.cards());
    EXPECT_EQ((CCardsSet::GroupList{2, 1}), seat.cards.groups());
    EXPECT_THROW(seat.setCard(3, 0), std::out_of_range);
    EXPECT_THROW(seat.setSecondCard(0, 0), std::out_of_range);
    EXPECT_THROW(seat.removeCard(3), std::out_of_range);
}

TEST_F(SeatTest, CanPlay)
{
    struct
    {
        const char* name;
        std::uint32_t playerId;
        std::uint32_t state;
        std::uint32_t state2;
        std::int64_t cash;
        bool allowSittingOut;
        bool canPlay;
    } const cases[] = {
        {"empty", 0, 0, 0, 500, false, false},
        {"enough cash", 1, 0, 0, 500, false, true},
        {"short", 1, 0, 0, 50, false, false},
        {"waiting", 1, ssWaiting, 0, 500, false, false},
        {"reserved", 1, ssReserved, 0, 500, false, false},
        {"sitting out", 1, ssSittingOut, 0, 500, false, false},
        {"sitting out, allowed", 1, ssSittingOut, 0, 500, true, true},
        {"sitting out, may play", 1, ssSittingOut, ss2MayPlaySittingOut, 500, false, true},
    };
    for (const auto& c : cases) {
        CClientSeat seat;
        seat.playerId = c.playerId;
        seat.state = c.state;
        seat.state2 = c.state2;
        seat.cash = c.cash;
        EXPECT_EQ(c.canPlay, seat.canPlay(c.allowSittingOut, 100)) << c.name;
    }
    CClientSeat shortWithBet = playerSeat(1, 0);
    shortWithBet.bet = 5;
    EXPECT_TRUE(shortWithBet.canPlay(false, 100));
}

TEST_F(SeatTest, SeatListFieldKeepsUnchangedSeatsInPlace)
{
    const CClientSeatListDescriptor field("seats", "", 0, false);
    const std::unique_ptr<CHolder> created = field.createHolder();
    auto& seats = static_cast<CClientSeatListHolder&>(*created);
    EXPECT_STREQ("CClientSeatList", field.typeName());

    seats.add(fullSeat());
    seats.add(CClientSeat());
    const Bytes full = writtenAt(seats, kCurrentVersion);
    EXPECT_EQ(seats.size(kCurrentVersion), full.size());
    EXPECT_EQ("02 00 01", hex(Bytes(full.begin(), full.begin() + 3)));
    EXPECT_EQ(0x00, full.back());

    ASSERT_TRUE(gametest::readBack(seats, {0x02, 0x00, 0x02, 0x02}, kCurrentVersion));
    EXPECT_TRUE(seats.element(0).isUnchanged());
    EXPECT_EQ("ab", text(seats.element(0).playerNick)) << "what the index held stays";
    EXPECT_FALSE(seats.element(1).isOccupied()) << "no player invented";
    EXPECT_EQ("array[ 2 ]\n      [0] => --UNCHANGED--\n      [1] => --UNCHANGED--",
              text(seats.toString(kCurrentVersion)));
}

// --- Desk -------------------------------------------------------------------------------------

class DeskTest : public StateTest
{};

TEST_F(DeskTest, WireForm)
{
    CDesk desk;
    EXPECT_EQ("00 00 00 00 00", hex(writtenAt(desk, kCurrentVersion)));
    EXPECT_EQ(5u, desk.size(kCurrentVersion));

    desk.firstBoard = {51, 12, -1};
    desk.secondBoard = {0};
    desk.pot = 1000;
    desk.rake = -3;
    desk.rhFlag = true;
    EXPECT_EQ("03 33 0C FF 01 00 48 1F 00 23 01", hex(writtenAt(desk, kCurrentVersion)));
    CDesk back;
    roundTrip(desk, back, kCurrentVersion);
    EXPECT_EQ(desk, back);

    // Any non-zero byte is true.
    ASSERT_TRUE(gametest::readBack(back, {0, 0, 0, 0, 0x7F}, kCurrentVersion));
    EXPECT_TRUE(back.rhFlag);
    EXPECT_TRUE(back.firstBoard.empty());

    desk.firstBoard.assign(256, 1);
    EXPECT_THROW(writtenAt(desk, kCurrentVersion), orv::base::ELogicError);
    try {
        writtenAt(desk, kCurrentVersion);
    } catch (const orv::base::ELogicError& error) {
        EXPECT_STREQ("vector size too long", error.what());
    }
}

TEST_F(DeskTest, MoneyMoves)
{
    CDesk desk;
    desk.pot = 300;
    EXPECT_THROW(desk.addFundsToPot(-1), orv::base::ELogicError);
    EXPECT_THROW(desk.moveFundsFromPot(301), orv::base::ELogicError);
    EXPECT_THROW(desk.moveFundsFromPot(-1), orv::base::ELogicError);
    EXPECT_EQ(300, desk.pot);
    desk.moveFundsFromPot(300);
    EXPECT_EQ(0, desk.pot);

    desk.pot = 100;
    EXPECT_THROW(desk.moveFundsFromPotToRake(101), orv::base::ELogicError);
    EXPECT_EQ(150, desk.moveFundsFromPotToRake(-50));
    EXPECT_EQ(-50, desk.rake);

    desk.firstBoard = {1};
    EXPECT_EQ(&desk.firstBoard, &desk.board(7));
    EXPECT_EQ(&desk.secondBoard, &desk.board(1));
    desk.rhFlag = true;
    desk.clear();
    EXPECT_TRUE(desk.rhFlag);
    EXPECT_TRUE(desk.firstBoard.empty());
    EXPECT_EQ(0, desk.rake);
}

TEST_F(DeskTest, Text)
{
    CDesk desk;
    desk.firstBoard = {51, 12, -1};
    desk.pot = 100;
    desk.rake = 5;
    EXPECT_EQ("CDesk(51;12;-1,  pot = 100, rake = 5, rh = 0)", text(desk.toString()));
}

// --- Animation events -------------------------------------------------------------------------

class AnimationEventTest : public StateTest
{};

TEST_F(AnimationEventTest, WireFormAtTheExtraFundsGate)
{
    CAnimationEvent action = CAnimationEvent::playerAction(3, paRaise, 40, true);
    action.extraFunds = 7;
    // type, action, funds 40, [extraFunds 7], seat, four mnemonics ("TO" and three empty).
    EXPECT_EQ("09 09 48 01 00 03 02 00 54 4F 00 00 00 00 00 00", hex(writtenAt(action, 196)));
    EXPECT_EQ("09 09 48 01 00 07 03 02 00 54 4F 00 00 00 00 00 00", hex(writtenAt(action, 197)));

    for (std::uint32_t version : {196u, 197u}) {
        CAnimationEvent back;
        back.groupedValues = {1, 2};
        roundTrip(action, back, version);
        EXPECT_EQ(version >= 197 ? 7 : 0, back.extraFunds);
        EXPECT_EQ((std::vector<std::uint64_t>{1, 2}), back.groupedValues) << "not on the wire";
        EXPECT_TRUE(back.isTimedOut());
        EXPECT_EQ(3u, back.seatIdx);
    }

    const CAnimationEvent win = CAnimationEvent::playerWin(1, 10);
    EXPECT_EQ(1u + 1 + 1 + 1 + 1 + 4 * 2, win.size(kCurrentVersion));

    const CAnimationEvent message = CAnimationEvent::tableMessageEvent(2, "hi");
    EXPECT_EQ("0F 00 00 00 02 02 00 68 69", hex(writtenAt(message, kCurrentVersion)));
    CAnimationEvent back;
    roundTrip(message, back, kCurrentVersion);
    EXPECT_EQ(message, back);

    // Negative values travel as signed bytes.
    CAnimationEvent negative(-3);
    negative.action = -1;
    roundTrip(negative, back, kCurrentVersion);
    EXPECT_EQ(-3, back.type);
    EXPECT_EQ(-1, back.action);
}

TEST_F(AnimationEventTest, Texts)
{
    const CAnimationEvent message = CAnimationEvent::tableMessageEvent(2, "hi");
    EXPECT_EQ("CAnimationEvent( type=at.table-message, action=0, funds=0, extraFunds=0, seatIdx=2 "
              "highCMnemo= lowCMnemo= tableMessage=hi )",
              text(message.toString(kCurrentVersion)));
    const CAnimationEvent pot = CAnimationEvent::potToPlayer(1, -5, 2, true);
    EXPECT_EQ("CAnimationEvent( type=at.pot-to-player, action=2, funds=-5, seatIdx=1 "
              "highCMnemoU=UB lowCMnemoU= highCMnemoL= lowCMnemoL= )",
              text(pot.toString(196)));
}

TEST_F(AnimationEventTest, MarksAndEquality)
{
    CAnimationEvent potTimedOut = CAnimationEvent::potToPlayer(1, 5, 0);
    potTimedOut.highCMnemoU = "TO";
    CAnimationEvent actionUncalled = CAnimationEvent::playerAction(1, paFold);
    actionUncalled.highCMnemoU = "UB";
    EXPECT_FALSE(potTimedOut.isUncalledBet());
    EXPECT_FALSE(actionUncalled.isTimedOut());
    EXPECT_FALSE(actionUncalled.isUncalledBet());
    EXPECT_TRUE(CAnimationEvent::potToCash(1, 5, 5, 0, true).isUncalledBet());

    CAnimationEvent a = CAnimationEvent::tableMessageEvent(1, "m", std::make_shared<int>(1));
    CAnimationEvent b = CAnimationEvent::tableMessageEvent(1, "m", std::make_shared<int>(2));
    EXPECT_EQ(a, b);
    b.groupedValues.push_back(1);
    EXPECT_NE(a, b);

    EXPECT_EQ(4u, groupedValuesPerEvent(atPotToPlayer));
    EXPECT_EQ(0u, groupedValuesPerEvent(atPause));
}

} // namespace
} // namespace Poker::statetest
