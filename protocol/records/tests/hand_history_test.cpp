#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/hand_history.h"
#include "protocol/records/history_stamp.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

CHandHistoryRec handHistoryFixture()
{
    CHandHistoryRec hand;
    hand.gameId = 501;
    hand.tableId = 12;
    hand.tableName = "Table Ä";
    hand.gameEnd = "2024-03-01 10:02:30";
    hand.result = "+1.50";
    hand.gameStart = "2024-03-01 10:00:00";
    hand.playerPot = 150;
    hand.tablePot = 3000000;
    hand.replayReady = true;
    hand.tableCards = CCardsSet(CardList{51, 47, 0});
    hand.handCards = CCardsSet(CardList{-1, -1});
    hand.tournamentId = 9;
    hand.gameType = 'H';
    hand.potType = 'P';
    hand.moneyType = 'P';
    hand.smallBlind = 5;
    hand.bigBlind = 10;
    hand.tableFlags = 0x80000001u;
    hand.winners = {"alice", "bob"};
    hand.maxPlayers = 300;
    hand.rit = 'A';
    return hand;
}

TEST(HandHistoryRecord, GatesAddFieldsAtTheirPlaces)
{
    const struct
    {
        std::uint32_t version;
        std::uint64_t size;
    } cases[] = {{231, 30}, {232, 31}, {234, 31}, {235, 35}, {324, 35}, {325, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(CHandHistoryRec(), c.version).size(), c.size);
        EXPECT_EQ(CHandHistoryRec().size(c.version), c.size);
    }
    // tablePot right after playerPot, tableFlags right after bigBlind, maxPlayers and rit last.
    CHandHistoryRec hand;
    hand.playerPot = 1;
    hand.tablePot = 2;
    hand.bigBlind = 3;
    hand.tableFlags = 4;
    hand.maxPlayers = 5;
    hand.rit = 'S';
    EXPECT_EQ(hex(writeAt(hand, 325)),
              hex(bytesOf("00000000 00000000 0000 0000 0000 0000 01 02 00 00 00 00000000 00 00 5F "
                          "00 03 04000000 00 05 53")));
}

TEST(HandHistoryRecord, FilledRecordKeepsTheWireContract)
{
    recordtest::expectWireContract(handHistoryFixture(), recordtest::gateVersions({231, 234, 324}));
    recordtest::expectRoundTripEqual(handHistoryFixture());
}

TEST(HandHistoryRecord, ClosedGatesReadAsDefaults)
{
    CHandHistoryRec back = handHistoryFixture();
    ASSERT_TRUE(readAt(back, writeAt(handHistoryFixture(), 231), 231));
    EXPECT_EQ(back.tablePot, 0);
    EXPECT_EQ(back.tableFlags, 0u);
    EXPECT_EQ(back.maxPlayers, 0u);
    EXPECT_EQ(back.rit, '_');
    EXPECT_EQ(back.winners, handHistoryFixture().winners);
}

TEST(HandHistoryRecord, CardSetsTravelAsTheirCardsAlone)
{
    CHandHistoryRec hand;
    hand.handCards = CCardsSet(CardList{-1, -1});
    hand.handCards.addGroup(2);
    const Bytes bytes = writeAt(hand, 231);
    EXPECT_EQ(hex(bytes), hex(bytesOf("00000000 00000000 0000 0000 0000 0000 00 00 00 02FFFF "
                                      "00000000 00 00 5F 00 00 00")));
    // The groups do not travel, and a read keeps those the set had.
    CHandHistoryRec back;
    back.handCards = CCardsSet(CardList{7, 8, 9});
    back.handCards.addGroup(1);
    ASSERT_TRUE(readAt(back, bytes, 231));
    EXPECT_EQ(back.handCards.cards(), (CardList{-1, -1}));
    EXPECT_EQ(back.handCards.groups(), (CCardsSet::GroupList{1}));
}

TEST(HandHistoryRecord, TooManyCardsAreRefusedBeforeTheSet)
{
    CHandHistoryRec hand;
    hand.tableCards = CCardsSet(CardList(256, 4));
    EXPECT_THROW(writeAt(hand, 325), orv::base::ELogicError);
}

TEST(HandHistoryRecord, WinnerCountIsLimited)
{
    CHandHistoryRec hand;
    hand.winners.assign(10001, "x");
    try {
        writeAt(hand, 325);
        FAIL() << "written";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }
}

TEST(HandHistoryRecord, DebugTexts)
{
    initConverterTables();
    const char* const filledHead =
        "CHandHistoryRec( gameId=501, tableId=12, tournamentId=9, tableName=Table Ä, "
        "gameStart=2024-03-01 10:00:00, gameEnd=2024-03-01 10:02:30, playerPot=150, "
        "tablePot=3000000, tableCards={As Ks 2c}, handCards={## ##}, replayReady=true, "
        "result=+1.50, gameType=gt.holdem, potType=pt.pot-limit, moneyType=80, blinds=5/10, "
        "maxPlayers=300, rit=A";
    EXPECT_EQ(handHistoryFixture().toString(235),
              CStringUtf8(filledHead) + ", tableFlags=2147483649, winners=[alice,bob])");
    // Only tableFlags follows its gate in the text.
    EXPECT_EQ(handHistoryFixture().toString(234),
              CStringUtf8(filledHead) + ", winners=[alice,bob])");

    CHandHistoryRec bare;
    bare.rit = 0;
    EXPECT_EQ(bare.toString(231),
              "CHandHistoryRec( gameId=0, tableId=0, tournamentId=0, tableName=, gameStart=, "
              "gameEnd=, playerPot=0, tablePot=0, tableCards={}, handCards={}, "
              "replayReady=false, result=, gameType=default, potType=pt.none, moneyType=95, "
              "blinds=0/0, maxPlayers=0, rit=\\0, winners=[])");
}

TEST(TransHistoryRecord, TypeTravelsAsAWholeInt)
{
    CTransHistoryRec rec;
    rec.transactionId = 1;
    rec.stamp = "2024-01-02 03:04:05";
    rec.type = 605;
    rec.subType = 3;
    rec.amount = -2500;
    rec.notes = "note";
    rec.moneyType = 'P';
    rec.bb = 1;
    rec.ba = 2;
    const Bytes bytes = writeAt(rec, 300);
    EXPECT_EQ(hex(Bytes(bytes.begin() + 25, bytes.begin() + 29)), "5D 02 00 00");
    EXPECT_EQ(rec.size(300), bytes.size());
    recordtest::expectRoundTripEqual(rec, 300);
    EXPECT_EQ(CTransHistoryRec().size(0), 4u + 2 + 4 + 4 + 1 + 2 + 1 + 1 + 1);
}

TEST(TransHistoryRecord, DebugTextPrintsTypeAsLetterOrNumber)
{
    const struct
    {
        std::int32_t type;
        const char* text;
    } cases[] = {{605, "605"}, {'D', "D"}, {0, "\\0"}, {256, "256"}, {255, "255"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CTransHistoryRec rec;
        rec.type = c.type;
        rec.amount = 1234;
        EXPECT_EQ(rec.toString(300),
                  CStringUtf8("CTransHistoryRec( transactionId=0, stamp=, type=") + c.text +
                      ", subType=0, amount=1234, notes=, moneyType=95, bb=0, "
                      "ba=0)");
    }
}

TEST(HistoryStamp, OnlyTheExactFormNamesATime)
{
    const struct
    {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"2024-03-01 10:02:30", 1709287350},
        {"2024-02-29 23:59:59", 1709251199},
        {"", std::nullopt},
        {"0000-00-00 00:00:00", std::nullopt},
        {"2024-03-01T10:02:30", std::nullopt},
        {"2024-03-01 10:02:30Z", std::nullopt},
        {"2024-03-01 10:02", std::nullopt},
        {"2024-3-01 10:02:30", std::nullopt},
        {"2023-02-29 10:00:00", std::nullopt},
        {"2024-13-01 10:00:00", std::nullopt},
        {"2024-03-01 24:00:00", std::nullopt},
        {"2024-03-01 10:60:00", std::nullopt},
        {"2024-03-01 10:00:60", std::nullopt},
        {"2024-03-01 1a:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(historyStampSeconds(c.text), c.seconds);
    }
}

} // namespace
} // namespace Poker
