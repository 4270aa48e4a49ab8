#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/table_history.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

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
