#include "config/converters/converter_registry.h"
#include "protocol/records/club_financial_history.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(ClubFinancialHistoryRecord, DefaultBytes)
{
    EXPECT_EQ(hex(writeAt(CClubFinancialHistoryInfo(), 300)),
              hex(bytesOf("0000 00 00 5F 5F 00000000 58 00000000 0000 00000000 0000 "
                          "00000000 0000 00000000 0000 00000000 0000 00000000 0000")));
    EXPECT_EQ(CClubUnionFinancialHistoryInfo().size(300), 27u);
    EXPECT_EQ(writeAt(CClubUnionFinancialHistoryInfo(), 300).size(), 27u);
}

TEST(ClubFinancialHistoryRecord, FilledRecordsRoundTrip)
{
    CClubFinancialHistoryInfo club;
    club.transactionStamp = "2024-03-01 10:00:00";
    club.amount = -123456789;
    club.commission = 12;
    club.moneyType = 'P';
    club.transactionType = 'M';
    club.transactionSubtype = -4;
    club.transferOption = 'C';
    club.fromPlayerId = 1;
    club.fromPlayerNick = "a";
    club.toPlayerId = 2;
    club.toPlayerDisplayName = "B";
    club.initPlayerId = 3;
    club.initPlayerAvatarId = 9;
    recordtest::expectWireContract(club, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(club);

    CClubUnionFinancialHistoryInfo unionRecord;
    unionRecord.amount = 1ll << 40;
    unionRecord.toClubId = 8;
    unionRecord.toClubName = "club";
    unionRecord.initPlayerNick = "n";
    recordtest::expectWireContract(unionRecord, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(unionRecord);
}

TEST(ClubFinancialHistoryRecord, TransactionTypeTravelsAsOneByte)
{
    CClubFinancialHistoryInfo club;
    club.transactionType = 604;
    const Bytes bytes = writeAt(club, 300);
    EXPECT_EQ(bytes[5], 0x5C);
    EXPECT_EQ(recordtest::readBack<CClubFinancialHistoryInfo>(bytes, 300).transactionType, 92);
}

TEST(ClubFinancialHistoryRecord, DebugTexts)
{
    initConverterTables();
    CClubFinancialHistoryInfo club;
    club.transactionType = 'T';
    club.transferOption = 0;
    EXPECT_EQ(club.toString(300),
              "CClubFinancialHistoryInfo( transactionStamp=, amount=0, commission=0, "
              "moneyType=mt.unknown, transactionType=mtt.to-table, transactionSubtype=0, "
              "transferOption=\\0, fromPlayerId=0, fromPlayerNick=, fromPlayerAvatarId=0, "
              "fromPlayerDisplayName=, toPlayerId=0, toPlayerNick=, toPlayerAvatarId=0, "
              "toPlayerDisplayName=, initPlayerId=0, initPlayerNick=, initPlayerAvatarId=0, "
              "initPlayerDisplayName=)");
    CClubUnionFinancialHistoryInfo unionRecord;
    unionRecord.transactionSubtype = -1;
    unionRecord.moneyType = 'T';
    EXPECT_EQ(unionRecord.toString(300),
              "CClubUnionFinancialHistoryInfo( transactionStamp=, amount=0, moneyType=mt.tour, "
              "transactionType=mtt.unknown, transactionSubtype=-1, toClubId=0, toClubName=, "
              "initPlayerId=0, initPlayerNick=, initPlayerAvatarId=0, initPlayerDisplayName=)");
}

} // namespace
} // namespace Poker
