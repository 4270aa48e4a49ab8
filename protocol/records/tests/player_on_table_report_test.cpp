// Player-on-table reports, skins and manual IP geo-location entries.

#include "protocol/records/manual_geo_location.h"
#include "protocol/records/player_on_table_report.h"
#include "protocol/records/skin_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

CPlayerOnTableInfoDataBase reportSample()
{
    CPlayerOnTableInfoDataBase report;
    report.id = 1;
    report.playerId = 2;
    report.plEntryIdx = 3;
    report.tableId = 4;
    report.sitdownStamp = "A";
    report.standupStamp = "B";
    report.sumToTable = 1000;
    report.sumFromTable = -32;
    report.sumRake = 5;
    report.sumHands = 6;
    report.leaveMethod = 'L';
    report.leaveStamp = "C";
    report.leaveAmount = 7;
    report.maxPot = 8;
    report.sumInsuranceFee = 9;
    report.sumInsuranceClaimBack = 10;
    report.sumOnTable = 11;
    report.sumBet = 12;
    report.sumUseStackForPurchase = 13;
    report.sumJackpotPotAmountX100 = 14;
    report.sumJackpotRakeAmountX100 = 1LL << 37;
    return report;
}

TEST(PlayerOnTableReportRecords, GoldenBytesAndTexts)
{
    const CPlayerOnTableInfoDataBase emptyReport;
    const CPlayerOnTableInfoDataBase report = reportSample();
    CPlayerOnTableInfoDataBase noLeaveMethod;
    noLeaveMethod.leaveMethod = 0;
    const CSkinInfo emptySkin;
    CSkinInfo skin;
    skin.id = 1;
    skin.key = "k";
    skin.name = "n";
    skin.flags = 3;
    CSkinInfo otherBits;
    otherBits.flags = 4;
    const CIPGeoManualInfo emptyGeo;
    CIPGeoManualInfo geo;
    geo.id = 1;
    geo.ipFrom = "10.0.0.1";
    geo.ipTo = "10.0.0.9";
    geo.comment = "c";
    geo.flags = 5;
    CIPGeoManualInfo geoOtherBits;
    geoOtherBits.flags = 8;

    const recordtest::SGoldenCase cases[] = {
        {"empty report", emptyReport,
         "00000000 00000000 00000000 00000000 0000 0000 00 00 00 00000000 5F 0000"
         " 00 00 00 00 00 00 00 00 00",
         "CPlayerOnTableInfoDataBase( id=0, playerId=0, plEntryIdx=0, tableId=0, standupStamp=, "
         "sitdownStamp=, sumToTable=0, sumFromTable=0, sumRake=0, sumHands=0, leaveMethod=_, "
         "leaveStamp=, leaveAmount=0, maxPot=0, sumInsuranceFee=0, sumInsuranceClaimBack=0, "
         "sumOnTable=0, sumBet=0, sumUseStackForPurchase=0, sumJackpotPotAmountX100=0, "
         "sumJackpotRakeAmountX100=0 )"},
        {"report", report,
         "01000000 02000000 03000000 04000000 0100 42 0100 41 481F00 600100 05 06000000 4C"
         " 0100 43 07 08 09 0A 0B 0C 0D 0E C0 0000000001000000",
         "CPlayerOnTableInfoDataBase( id=1, playerId=2, plEntryIdx=3, tableId=4, "
         "standupStamp=B, sitdownStamp=A, sumToTable=1000, sumFromTable=-32, sumRake=5, "
         "sumHands=6, leaveMethod=L, leaveStamp=C, leaveAmount=7, maxPot=8, sumInsuranceFee=9, "
         "sumInsuranceClaimBack=10, sumOnTable=11, sumBet=12, sumUseStackForPurchase=13, "
         "sumJackpotPotAmountX100=14, sumJackpotRakeAmountX100=137438953472 )"},
        {"report left by code 0", noLeaveMethod,
         "00000000 00000000 00000000 00000000 0000 0000 00 00 00 00000000 00 0000"
         " 00 00 00 00 00 00 00 00 00",
         "CPlayerOnTableInfoDataBase( id=0, playerId=0, plEntryIdx=0, tableId=0, standupStamp=, "
         "sitdownStamp=, sumToTable=0, sumFromTable=0, sumRake=0, sumHands=0, leaveMethod=\\0, "
         "leaveStamp=, leaveAmount=0, maxPot=0, sumInsuranceFee=0, sumInsuranceClaimBack=0, "
         "sumOnTable=0, sumBet=0, sumUseStackForPurchase=0, sumJackpotPotAmountX100=0, "
         "sumJackpotRakeAmountX100=0 )"},
        {"empty skin", emptySkin, "00000000 00000000 0000 0000",
         "CSkinInfo( id=0, key=, name=, externalLogin=0, enabled=0)"},
        {"skin", skin, "01000000 03000000 0100 6B 0100 6E",
         "CSkinInfo( id=1, key=k, name=n, externalLogin=1, enabled=1)"},
        {"skin with other bits", otherBits, "00000000 04000000 0000 0000",
         "CSkinInfo( id=0, key=, name=, externalLogin=0, enabled=0)"},
        {"empty geo entry", emptyGeo, "00000000 00 0000 0000 0000",
         "IPGeoManual( id=0, ipFrom=, ipTo=, flags=[___], comment=)"},
        {"geo entry", geo, "01000000 05 0800 31302E302E302E31 0800 31302E302E302E39 0100 63",
         "IPGeoManual( id=1, ipFrom=10.0.0.1, ipTo=10.0.0.9, flags=[L_V], comment=c)"},
        {"geo entry with other bits", geoOtherBits, "00000000 08 0000 0000 0000",
         "IPGeoManual( id=0, ipFrom=, ipTo=, flags=[___], comment=)"},
    };
    recordtest::expectGolden(cases, 349);

    const auto versions = recordtest::gateVersions({185, 349});
    recordtest::expectWireContract(report, versions);
    recordtest::expectRoundTripEqual(report, 0);
    recordtest::expectWireContract(skin, versions);
    recordtest::expectRoundTripEqual(skin, 0);
    geo.flags = 0xFFFFFFFFu; // five var-int bytes
    recordtest::expectWireContract(geo, versions);
    recordtest::expectRoundTripEqual(geo, 0);
}

TEST(PlayerOnTableReportRecords, WideCountersKeepTheirLow32Bits)
{
    CPlayerOnTableInfoDataBase report = reportSample();
    report.plEntryIdx = (1ULL << 32) + 5;
    report.sumHands = (1ULL << 32) + 6;
    const recordtest::Bytes bytes = writeAt(report, 349);
    EXPECT_EQ(hex(recordtest::Bytes(bytes.begin() + 8, bytes.begin() + 12)), "05 00 00 00");
    const auto back = readBack<CPlayerOnTableInfoDataBase>(bytes, 349);
    EXPECT_EQ(back.plEntryIdx, 5u);
    EXPECT_EQ(back.sumHands, 6u);
    // The swapped stamps land in the right fields.
    EXPECT_EQ(back.sitdownStamp, "A");
    EXPECT_EQ(back.standupStamp, "B");
}

} // namespace
} // namespace Poker
