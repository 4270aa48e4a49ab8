#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/game_info.h"
#include "protocol/records/participation_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

CGameInfo gameInfoFixture()
{
    CGameInfo game;
    game.id = 70001;
    game.tabId = 12;
    game.ffRealTabId = 13;
    game.gameStart = "2024-03-01 10:00:00";
    game.gameEnd = "2024-03-01 10:02:30";
    game.rake = 150;
    game.cards = {51, 47, 0};
    game.cards2 = {-1, 52};
    game.cards3 = {};
    game.gameType = 'H';
    game.potType = 'U';
    game.rakePart = 0.05;
    game.rakeCap = 3000;
    game.numOnFlop = 5;
    game.numOnTurn = 300;
    game.numOnRiver = 2;
    game.numOnShowdown = 2;
    game.moneyType = 'P';
    game.smallBlind = 50;
    game.bigBlind = 100;
    game.ante = 10;
    return game;
}

CGameDoneCallbackParticipation callbackParticipationFixture(std::uint32_t playerId)
{
    CGameDoneCallbackParticipation p;
    p.playerId = playerId;
    p.externalId = "ext-1";
    p.externalSystemCode = "SYS";
    p.bet = 200;
    p.pot = -3;
    p.rake = 7;
    p.isOut = true;
    p.outRound = 2;
    p.isWin = true;
    p.highComb = CCardsSet(CardList{51, 50});
    p.highCombinationCode = "PAIR";
    p.lowCombinationCode = "";
    p.isAway = true;
    p.isSB = true;
    p.isBB = false;
    p.isStraddle = true;
    p.cards = CCardsSet(CardList{51, -1});
    p.stackAtBegin = 5000;
    p.stackAtEnd = 4800;
    p.skinId = 4;
    p.betOnPreflop = 100;
    p.betOnFlop = 50;
    p.betOnTurn = 25;
    p.betOnRiver = 25;
    p.insuranceFee = 9;
    p.insuranceClaim = 90;
    p.playerOnTableId = 77;
    p.playerInTournamentId = 88;
    return p;
}

TEST(GameInfoRecord, DefaultRecordGrowsAtEachGate)
{
    const std::string base = "00000000 00000000 00000000 0000 0000 00 00 00 00 00 46 "
                             "0000000000000000 00";
    const struct
    {
        std::uint32_t version;
        std::string bytes;
    } cases[] = {
        {284, base},
        {285, base + "00000000"},
        {290, base + "00000000"},
        {291, base + "00000000 5F 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const Bytes bytes = writeAt(CGameInfo(), c.version);
        EXPECT_EQ(hex(bytes), hex(bytesOf(c.bytes)));
        EXPECT_EQ(CGameInfo().size(c.version), bytes.size());
    }
    EXPECT_EQ(CGameInfo().size(284), 31u);
    EXPECT_EQ(CGameInfo().size(285), 35u);
    EXPECT_EQ(CGameInfo().size(291), 39u);
}

TEST(GameInfoRecord, FilledRecordKeepsTheWireContractAcrossGates)
{
    const CGameInfo game = gameInfoFixture();
    recordtest::expectWireContract(game, recordtest::gateVersions({284, 290}));
    recordtest::expectRoundTripEqual(game, 291);
}

TEST(GameInfoRecord, CardListsAreCountAndSignedBytes)
{
    CGameInfo game;
    game.cards = {-1, 51};
    const Bytes bytes = writeAt(game, 291);
    // ids, two empty texts and rake come first.
    EXPECT_EQ(hex(Bytes(bytes.begin() + 17, bytes.begin() + 20)), "02 FF 33");
    CGameInfo back;
    ASSERT_TRUE(readAt(back, bytes, 291));
    EXPECT_EQ(back.cards, (CardList{-1, 51}));
}

TEST(GameInfoRecord, ClosedGatesResetWhatTheRecordHeld)
{
    CGameInfo before = gameInfoFixture();
    CGameInfo back = before;
    ASSERT_TRUE(readAt(back, writeAt(before, 284), 284));
    EXPECT_EQ(back.numOnTurn, 0u);
    EXPECT_EQ(back.moneyType, '_');
    EXPECT_EQ(back.smallBlind, 0);
    EXPECT_EQ(back.ante, 0);

    back = before;
    ASSERT_TRUE(readAt(back, writeAt(before, 290), 290));
    EXPECT_EQ(back.numOnTurn, 300u);
    EXPECT_EQ(back.moneyType, '_') << "the writer's 'P' does not travel to 290";
}

TEST(GameInfoRecord, TooManyCardsAreRefused)
{
    CGameInfo game;
    game.cards2.assign(256, 3);
    try {
        writeAt(game, 291);
        FAIL() << "256 cards were written";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "vector size too long");
    }
    game.cards2.assign(255, 3);
    recordtest::expectRoundTripEqual(game, 291);
}

TEST(GameInfoRecord, InMemoryAmountsTakePartInEqualityOnly)
{
    CGameInfo a = gameInfoFixture();
    CGameInfo b = a;
    b.localAmount1 = 5;
    EXPECT_NE(a, b);
    EXPECT_EQ(hex(writeAt(a, 291)), hex(writeAt(b, 291)));
    EXPECT_EQ(a.toString(291), b.toString(291));
}

TEST(GameInfoRecord, DebugText)
{
    initConverterTables();
    EXPECT_EQ(gameInfoFixture().toString(291),
              "CGameInfo( id=70001, tabId=12, ffRealTabId=13, gameType=gt.holdem, "
              "potType=pt.unlimited, rake=150, numOnFlop=5, numOnTurn=300, numOnRiver=2, "
              "numOnShowdown=2, moneyType=80, blinds=50/100, ante=10, {As Ks 2c}, {## Joker}, "
              "{}, [2024-03-01 10:00:00 - 2024-03-01 10:02:30] )");
}

TEST(GameDoneCallbackParticipationRecord, DefaultSizesAtTheGates)
{
    const struct
    {
        std::uint32_t version;
        std::uint64_t size;
    } cases[] = {{284, 31}, {285, 35}, {287, 35}, {288, 43}, {310, 43}, {311, 46}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(CGameDoneCallbackParticipation(), c.version).size(), c.size);
        EXPECT_EQ(CGameDoneCallbackParticipation().size(c.version), c.size);
    }
}

TEST(GameDoneCallbackParticipationRecord, FilledRecordKeepsTheWireContract)
{
    CGameDoneCallbackParticipation p = callbackParticipationFixture(3);
    recordtest::expectWireContract(p, recordtest::gateVersions({284, 287, 310}));
    recordtest::expectRoundTripEqual(p, 311);
    // outRound travels as its low byte.
    p.outRound = 258;
    EXPECT_EQ(recordtest::readBack<CGameDoneCallbackParticipation>(writeAt(p, 311), 311).outRound,
              2u);
}

TEST(GameDoneCallbackParticipationRecord, ClosedGatesReadAsDefaults)
{
    CGameDoneCallbackParticipation back = callbackParticipationFixture(3);
    ASSERT_TRUE(readAt(back, writeAt(callbackParticipationFixture(3), 284), 284));
    EXPECT_FALSE(back.isStraddle);
    EXPECT_EQ(back.betOnPreflop, 0);
    EXPECT_EQ(back.insuranceClaim, 0);
    EXPECT_EQ(back.playerInTournamentId, 0u);
}

TEST(GameDoneCallbackParticipationRecord, DebugTextHasNoNameOrBrackets)
{
    EXPECT_EQ(callbackParticipationFixture(3).toString(311),
              "playerId=3, externalId=ext-1, externalSystemCode=SYS, skinId=4, bet=200, pot=-3, "
              "rake=7, isOut=true, outRound=2, isWin=true, isAway=true, isSB=true, isBB=false, "
              "isStraddle=true, stackAtBegin=5000, stackAtEnd=4800, betOnPreflop=100, "
              "betOnFlop=50, betOnTurn=25, betOnRiver=25, insuranceFee=9, insuranceClaim=90, "
              "playerOnTableId=77, playerInTournamentId=88, highComb={As Ah}, "
              "highCombinationCode=PAIR, lowCombinationCode=, cards={As ##}");
}

CGameDoneCallback gameDoneCallbackFixture(std::size_t participations)
{
    CGameDoneCallback callback;
    callback.gameId = 9;
    callback.tableId = 8;
    callback.tournamentId = 7;
    callback.totalRake = 40;
    callback.gameStart = "2024-03-01 10:00:00";
    callback.gameEnd = "2024-03-01 10:01:00";
    callback.cards = CCardsSet(CardList{0, 1, 2});
    callback.cards2 = CCardsSet(CardList{3});
    callback.rakePart = 0.025;
    callback.rakeCap = 500;
    callback.numOnFlop = 3;
    callback.numOnTurn = 2;
    callback.numOnRiver = 1;
    callback.numOnShowdown = 1;
    callback.gameType = 'O';
    callback.moneyType = 'P';
    callback.smallBlind = 1;
    callback.bigBlind = 2;
    callback.ante = 0;
    for (std::size_t i = 0; i < participations; ++i) {
        callback.participations.push_back(
            callbackParticipationFixture(static_cast<std::uint32_t>(i)));
    }
    return callback;
}

TEST(GameDoneCallbackRecord, KeepsTheWireContractAcrossGates)
{
    recordtest::expectWireContract(gameDoneCallbackFixture(2),
                                   recordtest::gateVersions({284, 287, 290, 310}));
    recordtest::expectRoundTripEqual(gameDoneCallbackFixture(2));
    recordtest::expectRoundTripEqual(gameDoneCallbackFixture(0));
    EXPECT_EQ(CGameDoneCallback().size(290), 4u * 3 + 1 + 4 + 2 + 2 + 8 + 1 + 4 + 1);
}

TEST(GameDoneCallbackRecord, ParticipationCountIsOneSignedByte)
{
    // 127 participations travel and come back.
    const CGameDoneCallback most = gameDoneCallbackFixture(CGameDoneCallback::kMaxParticipations);
    recordtest::expectRoundTripEqual(most);

    // More cannot come back, so they are refused before anything of the list is written.
    const struct
    {
        std::size_t count;
        const char* message;
    } refused[] = {
        {128, "Vector size too long: write 128 of 127"},
        {10001, "Vector size too long: write 10001 of 10000"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.count);
        CGameDoneCallback callback = gameDoneCallbackFixture(0);
        callback.participations.resize(c.count);
        try {
            writeAt(callback, recordtest::kNewest);
            FAIL() << "written";
        } catch (const orv::base::EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(GameDoneCallbackRecord, CountByteAbove127IsRefusedOnRead)
{
    Bytes bytes = writeAt(gameDoneCallbackFixture(0), recordtest::kNewest);
    bytes.back() = 0x80;
    CGameDoneCallback back;
    try {
        readAt(back, bytes, recordtest::kNewest);
        FAIL() << "read";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 128 of 127");
    }
    EXPECT_TRUE(back.participations.empty());
}

TEST(GameDoneCallbackRecord, DebugTextListsParticipationsOnePerLine)
{
    const CGameDoneCallback callback = gameDoneCallbackFixture(2);
    const std::string head =
        "CParticipationInfo gameId=9, tableId=8, tournamentId=7, totalRake=40, "
        "cards={2c 2d 2h}, rakePart=0.025, rakeCap=500, numOnFlop=3, "
        "numOnTurn=2, numOnRiver=1, numOnShowdown=1, "
        "[2024-03-01 10:00:00 - 2024-03-01 10:01:00], gameType=79, "
        "moneyType=80, blinds=1/2, ante=0, participations=";
    EXPECT_EQ(std::string(gameDoneCallbackFixture(0).toString(311).c_str()), head + "0");
    EXPECT_EQ(std::string(callback.toString(311).c_str()),
              head + "2\n[0] (" + callback.participations[0].toString(311).c_str() + ")\n[1] (" +
                  callback.participations[1].toString(311).c_str() + ")\n");
}

TEST(GameDoneCallbackRecord, EqualityCoversEveryField)
{
    CGameDoneCallback a = gameDoneCallbackFixture(2);
    CGameDoneCallback b = a;
    EXPECT_EQ(a, b);
    b.numOnTurn = 5;
    EXPECT_NE(a, b);
    b = a;
    b.participations[1].skinId = 99;
    EXPECT_NE(a, b);
}

TEST(GameDoneCallbackRecord, AssignFromGameTakesTheGameButNotTheParticipations)
{
    CGameDoneCallback callback = gameDoneCallbackFixture(1);
    const CGameInfo game = gameInfoFixture();
    callback.assignFromGame(game, 4444);
    EXPECT_EQ(callback.gameId, game.id);
    EXPECT_EQ(callback.tableId, game.tabId);
    EXPECT_EQ(callback.tournamentId, 4444u);
    EXPECT_EQ(callback.totalRake, game.rake);
    EXPECT_EQ(callback.gameStart, game.gameStart);
    EXPECT_EQ(callback.gameEnd, game.gameEnd);
    EXPECT_EQ(callback.cards, CCardsSet(game.cards));
    EXPECT_EQ(callback.cards2, CCardsSet(game.cards2));
    EXPECT_EQ(callback.rakePart, game.rakePart);
    EXPECT_EQ(callback.rakeCap, game.rakeCap);
    EXPECT_EQ(callback.numOnTurn, game.numOnTurn);
    EXPECT_EQ(callback.numOnShowdown, game.numOnShowdown);
    EXPECT_EQ(callback.gameType, game.gameType);
    EXPECT_EQ(callback.moneyType, game.moneyType);
    EXPECT_EQ(callback.smallBlind, game.smallBlind);
    EXPECT_EQ(callback.bigBlind, game.bigBlind);
    EXPECT_EQ(callback.ante, game.ante);
    EXPECT_EQ(callback.participations.size(), 1u);
}

TEST(GameDoneCallbackParticipationRecord, AssignFromParticipationKeepsTheExternalIdentity)
{
    CParticipationInfo live;
    live.plId = 31;
    live.bet = 400;
    live.pot = 800;
    live.rake = 20;
    live.isOut = true;
    live.outRnd = 3;
    live.isWin = true;
    live.isAway = true;
    live.isSB = true;
    live.isBB = true;
    live.isStraddle = true;
    live.cards = CCardsSet(CardList{12, 13});
    live.firstCashAmount = 1000;
    live.lastCashAmount = 1400;
    live.betOnPreflop = 1;
    live.betOnFlop = 2;
    live.betOnTurn = 3;
    live.betOnRiver = 4;
    live.insuranceFee = 5;
    live.insuranceClaim = 6;
    live.playerOnTableId = 71;
    live.playerInTournamentId = 72;

    CGameDoneCallbackParticipation p = callbackParticipationFixture(1);
    p.assignFromParticipation(live);
    CGameDoneCallbackParticipation expected = callbackParticipationFixture(1);
    expected.playerId = 31;
    expected.bet = 400;
    expected.pot = 800;
    expected.rake = 20;
    expected.isOut = true;
    expected.outRound = 3;
    expected.isWin = true;
    expected.isAway = true;
    expected.isSB = true;
    expected.isBB = true;
    expected.isStraddle = true;
    expected.cards = live.cards;
    expected.stackAtBegin = 1000;
    expected.stackAtEnd = 1400;
    expected.betOnPreflop = 1;
    expected.betOnFlop = 2;
    expected.betOnTurn = 3;
    expected.betOnRiver = 4;
    expected.insuranceFee = 5;
    expected.insuranceClaim = 6;
    expected.playerOnTableId = 71;
    expected.playerInTournamentId = 72;
    EXPECT_EQ(p, expected) << p.toString(311).c_str();
}

} // namespace
} // namespace Poker
