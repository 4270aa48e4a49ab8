#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/table_history.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::writeAt;

CPlayerInfoForTableHistory tableHistoryPlayerFixture(std::uint32_t id)
{
    CPlayerInfoForTableHistory player;
    player.playerId = id;
    player.playerEntryIdx = 2;
    player.playerNick = "nick";
    player.toTable = 1000;
    player.fromTable = 2500;
    player.startedStamp = "2024-03-01 10:00:00";
    player.endedStamp = "2024-03-01 11:00:00";
    player.avatarId = 17;
    player.displayName = "Nick";
    player.sumRake = 40;
    player.sumHands = 61;
    player.leaveMethod = 'L';
    player.leaveAmount = 2500;
    player.maxPot = 900;
    player.sumOnTable = 0;
    player.sumInsuranceFee = 3;
    player.sumInsuranceClaimback = 30;
    player.playerOnTableId = 4242;
    return player;
}

CTableInfoForTableHistory tableHistoryFixture(std::size_t players)
{
    CTableInfoForTableHistory table;
    table.tableId = 12;
    table.tableName = "Main";
    table.gameType = 'H';
    table.lowBet = 5;
    table.highBet = 10;
    table.sumToTable = 3000;
    table.sumFromTable = 2900;
    table.resumeStamp = "2024-03-01 09:00:00";
    table.playTimeLimit = 7200;
    table.potType = 'U';
    table.moneyType = 'T';
    table.endedStamp = "2024-03-01 12:00:00";
    table.sumRake = 100;
    table.maxPot = 900;
    table.sumInsuranceFee = 6;
    table.sumInsuranceClaimback = 60;
    for (std::size_t i = 0; i < players; ++i) {
        table.players.push_back(tableHistoryPlayerFixture(static_cast<std::uint32_t>(i + 1)));
    }
    return table;
}

// Every field a value of its own, so that two fields trading places change the bytes.
CPlayerInfoForTableHistory goldenHistoryPlayer()
{
    CPlayerInfoForTableHistory player;
    player.playerId = 0x11;
    player.playerEntryIdx = 0x12;
    player.playerNick = "ann";
    player.toTable = 1000;
    player.fromTable = 2500;
    player.startedStamp = "10:00";
    player.endedStamp = "11:30";
    player.avatarId = 0x13;
    player.displayName = "Ann";
    player.sumRake = 40;
    player.sumHands = 61;
    player.leaveMethod = 'L';
    player.leaveAmount = 2400;
    player.maxPot = 900;
    player.sumOnTable = 7;
    player.sumInsuranceFee = 3;
    player.sumInsuranceClaimback = 30;
    player.playerOnTableId = 4242;
    return player;
}

// The player entry's bytes up to its first gate.
const std::string kHistoryPlayerHead = "11000000"        // playerId
                                       "12000000"        // playerEntryIdx
                                       "0300 616E6E"     // playerNick "ann"
                                       "48 1F00"         // toTable 1000
                                       "44 4E00"         // fromTable 2500
                                       "0500 31303A3030" // startedStamp "10:00"
                                       "0500 31313A3330" // endedStamp "11:30"
                                       "13000000"        // avatarId
                                       "0300 416E6E"     // displayName "Ann"
                                       "48 0100"         // sumRake 40
                                       "3D000000"        // sumHands 61
                                       "4C"              // leaveMethod 'L'
                                       "40 4B00"         // leaveAmount 2400
                                       "44 1C00"         // maxPot 900
                                       "07";             // sumOnTable
const std::string kHistoryPlayerInsurance = "03 1E";     // sumInsuranceFee, ...Claimback
const std::string kHistoryPlayerStayId = "92100000";     // playerOnTableId 4242
// A default entry up to its first gate: zeros and empty texts, leaveMethod '_'.
const std::string kDefaultHistoryPlayerHead = "00000000 00000000 0000" // playerId ... playerNick
                                              "00 00 0000 0000"        // toTable ... endedStamp
                                              "00000000 0000 00"       // avatarId ... sumRake
                                              "00000000 5F"            // sumHands, leaveMethod
                                              "00 00 00";              // leaveAmount ... sumOnTable

TEST(TableHistoryRecord, GoldenBytesAcrossTheGates)
{
    const CPlayerInfoForTableHistory player = goldenHistoryPlayer();
    CTableInfoForTableHistory table;
    table.tableId = 0x21;
    table.tableName = "Main";
    table.gameType = 'H';
    table.lowBet = 5;
    table.highBet = 10;
    table.sumToTable = 3000;
    table.sumFromTable = 2900;
    table.resumeStamp = "09:00";
    table.playTimeLimit = 7200;
    table.potType = 'U';
    table.moneyType = 'T';
    table.endedStamp = "12:00";
    table.sumRake = 100;
    table.maxPot = 800;
    table.sumInsuranceFee = 6;
    table.sumInsuranceClaimback = 60;
    table.players = {player, CPlayerInfoForTableHistory()};

    const std::string tableHead = "21000000"        // tableId
                                  "0400 4D61696E"   // tableName "Main"
                                  "48"              // gameType 'H'
                                  "05 0A"           // lowBet, highBet
                                  "58 5D00"         // sumToTable 3000
                                  "54 5A00"         // sumFromTable 2900
                                  "0500 30393A3030" // resumeStamp "09:00"
                                  "201C0000"        // playTimeLimit 7200
                                  "55 54"           // potType 'U', moneyType 'T'
                                  "0500 31323A3030" // endedStamp "12:00"
                                  "44 0300"         // sumRake 100
                                  "40 1900";        // maxPot 800
    const std::string tableInsurance = "06 5C0100"; // sumInsuranceFee 6, ...Claimback 60
    const std::string playerCount = "02000000";

    const struct
    {
        std::uint32_t version;
        std::string player;
        std::string table;
    } cases[] = {
        {0, kHistoryPlayerHead,
         tableHead + playerCount + kHistoryPlayerHead + kDefaultHistoryPlayerHead},
        {201, kHistoryPlayerHead,
         tableHead + playerCount + kHistoryPlayerHead + kDefaultHistoryPlayerHead},
        {202, kHistoryPlayerHead + kHistoryPlayerInsurance,
         tableHead + tableInsurance + playerCount + kHistoryPlayerHead + kHistoryPlayerInsurance +
             kDefaultHistoryPlayerHead + "00 00"},
        {293, kHistoryPlayerHead + kHistoryPlayerInsurance,
         tableHead + tableInsurance + playerCount + kHistoryPlayerHead + kHistoryPlayerInsurance +
             kDefaultHistoryPlayerHead + "00 00"},
        {294, kHistoryPlayerHead + kHistoryPlayerInsurance + kHistoryPlayerStayId,
         tableHead + tableInsurance + playerCount + kHistoryPlayerHead + kHistoryPlayerInsurance +
             kHistoryPlayerStayId + kDefaultHistoryPlayerHead + "00 00 00000000"},
        {recordtest::kNewest, kHistoryPlayerHead + kHistoryPlayerInsurance + kHistoryPlayerStayId,
         tableHead + tableInsurance + playerCount + kHistoryPlayerHead + kHistoryPlayerInsurance +
             kHistoryPlayerStayId + kDefaultHistoryPlayerHead + "00 00 00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        const recordtest::SGoldenCase golden[] = {
            {"player entry", player, c.player.c_str(), nullptr},
            {"table with two entries", table, c.table.c_str(), nullptr},
        };
        recordtest::expectGolden(golden, c.version);
    }
}

TEST(TableHistoryRecord, SizesAtTheGates)
{
    const struct
    {
        std::uint32_t version;
        std::uint64_t player;
        std::uint64_t table;
    } cases[] = {{201, 31, 27}, {202, 33, 29}, {293, 33, 29}, {294, 37, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(CPlayerInfoForTableHistory(), c.version).size(), c.player);
        EXPECT_EQ(CPlayerInfoForTableHistory().size(c.version), c.player);
        EXPECT_EQ(writeAt(CTableInfoForTableHistory(), c.version).size(), c.table);
    }
}

TEST(TableHistoryRecord, FilledRecordKeepsTheWireContract)
{
    recordtest::expectWireContract(tableHistoryFixture(2), recordtest::gateVersions({201, 293}));
    recordtest::expectRoundTripEqual(tableHistoryFixture(2));
    recordtest::expectRoundTripEqual(tableHistoryFixture(0));
}

TEST(TableHistoryRecord, ClosedGatesReadAsZero)
{
    CTableInfoForTableHistory back = tableHistoryFixture(1);
    ASSERT_TRUE(recordtest::readAt(back, writeAt(tableHistoryFixture(1), 201), 201));
    EXPECT_EQ(back.sumInsuranceFee, 0);
    EXPECT_EQ(back.players.at(0).sumInsuranceClaimback, 0);
    EXPECT_EQ(back.players.at(0).playerOnTableId, 0u);

    back = tableHistoryFixture(1);
    ASSERT_TRUE(recordtest::readAt(back, writeAt(tableHistoryFixture(1), 293), 293));
    EXPECT_EQ(back.players.at(0).sumInsuranceClaimback, 30);
    EXPECT_EQ(back.players.at(0).playerOnTableId, 0u);
}

TEST(TableHistoryRecord, CountersCarryTheirLow32Bits)
{
    CTableInfoForTableHistory table;
    table.playTimeLimit = 4294967296ull;
    table.players.push_back(CPlayerInfoForTableHistory());
    table.players[0].sumHands = 4294967297ull;
    const auto back = recordtest::readBack<CTableInfoForTableHistory>(writeAt(table, 300), 300);
    EXPECT_EQ(back.playTimeLimit, 0u);
    EXPECT_EQ(back.players.at(0).sumHands, 1u);
}

TEST(TableHistoryRecord, PlayerCountIsLimited)
{
    CTableInfoForTableHistory table;
    table.players.resize(10001);
    EXPECT_THROW(writeAt(table, 300), orv::base::EInvalidArgument);

    recordtest::Bytes bytes = writeAt(CTableInfoForTableHistory(), 300);
    bytes[bytes.size() - 2] = 0x01; // count 0x00010000
    CTableInfoForTableHistory back;
    EXPECT_THROW(recordtest::readAt(back, bytes, 300), orv::base::EInvalidArgument);
}

TEST(TableHistoryRecord, DebugTexts)
{
    initConverterTables();
    const CPlayerInfoForTableHistory player = tableHistoryPlayerFixture(1);
    const CStringUtf8 playerHead =
        "CPlayerInfoForTableHistory(playerId=1, playerEntryIdx=2, playerNick=nick, toTable=1000, "
        "fromTable=2500, startedStamp=2024-03-01 10:00:00, endedStamp=2024-03-01 11:00:00, "
        "avatarId=17, displayName=Nick, sumRake=40, sumHands=61, leaveMethod=L, "
        "leaveAmount=2500, maxPot=900, sumOnTable=0";
    EXPECT_EQ(player.toString(201), playerHead + ")");
    EXPECT_EQ(player.toString(293), playerHead + ", sumInsuranceFee=3, sumInsuranceClaimback=30)");
    EXPECT_EQ(player.toString(294), playerHead + ", sumInsuranceFee=3, sumInsuranceClaimback=30, "
                                                 "playerOnTableId=4242)");
    CPlayerInfoForTableHistory noMethod;
    noMethod.leaveMethod = 0;
    EXPECT_NE(noMethod.toString(0).find(CStringUtf8("leaveMethod=\\0,")),
              noMethod.toString(0).end());

    const CStringUtf8 tableHead =
        "CTableInfoForTableHistory( tableId=12, tableName=Main, gameType=gt.holdem, lowBet=5, "
        "highBet=10, sumToTable=3000, sumFromTable=2900, resumeStamp=2024-03-01 09:00:00, "
        "playTimeLimit=7200, playersInfoSize=";
    const CStringUtf8 tableTail = ", potType=pt.unlimited, moneyType=mt.tour, "
                                  "endedStamp=2024-03-01 12:00:00, sumRake=100, maxPot=900";
    EXPECT_EQ(tableHistoryFixture(0).toString(201), tableHead + "0" + tableTail + " )");
    EXPECT_EQ(tableHistoryFixture(0).toString(202),
              tableHead + "0" + tableTail + ", sumInsuranceFee=6, sumInsuranceClaimback=60 )");
    const CTableInfoForTableHistory table = tableHistoryFixture(2);
    EXPECT_EQ(table.toString(201), tableHead + "2" + tableTail + "\n[0] (" +
                                       table.players[0].toString(201) + ")\n[1] (" +
                                       table.players[1].toString(201) + ")\n )");
}

} // namespace
} // namespace Poker
