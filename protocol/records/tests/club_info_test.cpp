#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_union.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::writeAt;

CClubInfo clubInfoFixture()
{
    CClubInfo club;
    club.id = 11;
    club.name = "Club";
    club.groupActivityId = 3;
    club.tableBuyinCommission = 0.05;
    club.archived = true;
    club.numberOfClubMembers = 120;
    club.ownerNick = "owner";
    club.playerRole = 'O';
    club.playerAgentType = 'A';
    club.levelIsOn = true;
    club.level = 2;
    club.levelExpirationDate = "2025-01-01 00:00:00";
    club.unionSumToTable = 100000;
    club.unionSumFromTable = 90000;
    club.unionSumJackpot = 7;
    club.unionSumJackpotFee = 8;
    club.unionWeekSumJackpot = 9;
    club.unionWeekSumJackpotFee = 10;
    club.unionLastWeekSumJackpot = 11;
    club.unionLastWeekSumJackpotFee = 12;
    club.unionWeekSumToTable = 50;
    club.unionWeekSumFromTable = 80;
    club.unionLastWeekSumToTable = 5;
    club.unionLastWeekSumFromTable = 1;
    club.unionTrnClubEarnings = 13;
    club.sumOnTable = 500;
    club.sumInTournament = 600;
    club.weekSumOnTable = 700;
    club.lastWeekSumOnTable = 800;
    club.setBalance('P', 1000);
    club.setBalance('T', -5);
    club.setBalance('A', 1ll << 40);
    club.setUnionBalance('P', 3);
    club.setPlayerBalance('B', 4);
    return club;
}

TEST(ClubInfoRecord, DefaultIs223BytesAt247)
{
    const CClubInfo club;
    EXPECT_EQ(writeAt(club, 247).size(), 223u);
    EXPECT_EQ(club.size(247), 223u);
    EXPECT_EQ(club.size(246), 222u);
    recordtest::expectRoundTripEqual(club, 247);
}

TEST(ClubInfoRecord, FilledRecordKeepsTheWireContractAcrossGates)
{
    recordtest::expectWireContract(clubInfoFixture(),
                                   recordtest::gateVersions({188, 197, 208, 246}));
    recordtest::expectRoundTripEqual(clubInfoFixture());
}

TEST(ClubInfoRecord, ClosedGatesReadAsTheirFallbacks)
{
    const CClubInfo sent = clubInfoFixture();
    const struct
    {
        std::uint32_t version;
        bool jackpots;
        bool inTournament;
        bool weekTables;
        bool agent;
    } cases[] = {
        {188, false, false, false, false}, {189, true, false, false, false},
        {197, true, false, false, false},  {198, true, true, false, false},
        {208, true, true, false, false},   {209, true, true, true, false},
        {246, true, true, true, false},    {247, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CClubInfo back = sent;
        ASSERT_TRUE(recordtest::readAt(back, writeAt(sent, c.version), c.version));
        EXPECT_EQ(back.unionSumJackpot, c.jackpots ? 7 : 0);
        EXPECT_EQ(back.unionLastWeekSumJackpotFee, c.jackpots ? 12 : 0);
        EXPECT_EQ(back.sumInTournament, c.inTournament ? 600 : 0);
        EXPECT_EQ(back.weekSumOnTable, c.weekTables ? 700 : 0);
        EXPECT_EQ(back.lastWeekSumOnTable, c.weekTables ? 800 : 0);
        EXPECT_EQ(back.playerAgentType, c.agent ? 'A' : 'X');
        EXPECT_EQ(back.balanceList, sent.balanceList);
    }
}

TEST(ClubInfoRecord, CountsCarryTheirLow32Bits)
{
    CClubInfo club;
    club.unionLastWeekSumHands = (1ull << 32) + 5;
    EXPECT_EQ(recordtest::readBack<CClubInfo>(writeAt(club, 300), 300).unionLastWeekSumHands, 5u);
}

TEST(ClubInfoRecord, RepeatedMoneyTypeKeepsTheLastAmount)
{
    Bytes bytes = writeAt(CClubInfo(), 300);
    bytes.resize(bytes.size() - 12); // the three empty lists
    const Bytes lists = bytesOf("02000000 50 01 50 02 00000000 00000000");
    bytes.insert(bytes.end(), lists.begin(), lists.end());
    const auto back = recordtest::readBack<CClubInfo>(bytes, 300);
    EXPECT_EQ(back.balanceList, (CClubInfo::BalanceList{{'P', 2}}));
}

TEST(ClubInfoRecord, BalanceOperationsAndResults)
{
    CClubInfo club = clubInfoFixture();
    std::int64_t& stored = club.setBalance('P', 5);
    stored += 1;
    EXPECT_EQ(club.balanceList.at('P'), 6);
    club.clearUnionBalances();
    EXPECT_TRUE(club.unionBalanceList.empty());
    EXPECT_EQ(club.playerBalanceList.size(), 1u);
    EXPECT_EQ(club.unionSumResult(), -10000);
    EXPECT_EQ(club.unionWeekSumResult(), 30);
    EXPECT_EQ(club.unionLastWeekSumResult(), -4);
    EXPECT_EQ(club.getUnionTrnClubEarnings(), 13);

    CClubInfo other = clubInfoFixture();
    EXPECT_EQ(clubInfoFixture(), other);
    other.setPlayerBalance('B', 5);
    EXPECT_NE(clubInfoFixture(), other);
    other = clubInfoFixture();
    other.transferCommission = std::nan("");
    EXPECT_NE(other, other) << "a NaN rate equals nothing";
}

TEST(ClubInfoRecord, DebugText)
{
    initConverterTables();
    const CStringUtf8 head =
        "ClubInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, groupActivityId=0, "
        "ownerPlayerId=0, clubPlayerId=0, tableBuyinCommission=0, tournamentBuyinCommission=0, "
        "transferCommission=0, archived=0, searchId=0, numberOfClubMembers=0, "
        "numberOfClubTables=0, numberOfClubAndUnionTables=0, numberOfClubTournaments=0, "
        "numberOfClubAndUnionTournaments=0, avatarId=0, ownerNick=, maxTablesPerClub=0, "
        "maxTournamentsPerClub=0, lastPlayerActivity=, playerRole=88";
    const CStringUtf8 middle =
        ", unionId=0, levelIsOn=0, level=0, levelExpirationDate=, unionSumToTable=0, "
        "unionSumCommission=0, unionSumFromTable=0, unionSumRake=0, unionSumGames=0, "
        "unionSumHands=0, unionSumInsurance=0, unionSumJackpot=0, unionSumJackpotFee=0, "
        "unionTrnClubEarnings=0, unionWeekSumToTable=0, unionWeekSumCommission=0, "
        "unionWeekSumFromTable=0, unionWeekSumRake=0, unionWeekSumGames=0, "
        "unionWeekSumHands=0, unionWeekSumInsurance=0, unionWeekSumJackpot=0, "
        "unionWeekSumJackpotFee=0, unionWeekTrnClubEarnings=0, "
        "unionWeekSumCheckStamp=0000-00-00 00:00:00, unionLastWeekSumToTable=0, "
        "unionLastWeekSumCommission=0, unionLastWeekSumFromTable=0, unionLastWeekSumRake=0, "
        "unionLastWeekSumGames=0, unionLastWeekSumHands=0, unionLastWeekSumInsurance=0, "
        "unionLastWeekSumJackpot=0, unionLastWeekSumJackpotFee=0, "
        "unionLastWeekTrnClubEarnings=0, unionLastWeekSumCheckStamp=0000-00-00 00:00:00, "
        "sumOnTable=0";
    const CStringUtf8 lists =
        ", balanceListSize=0, unionBalanceListSize=0, playerBalanceListSize=0 )";
    const CClubInfo club;
    EXPECT_EQ(club.toString(246), head + middle +
                                      ", sumInTournament=0, weekSumOnTable=0, "
                                      "lastWeekSumOnTable=0" +
                                      lists);
    EXPECT_EQ(club.toString(247), head + ", playerAgentType=88" + middle +
                                      ", sumInTournament=0, weekSumOnTable=0, "
                                      "lastWeekSumOnTable=0" +
                                      lists);
    EXPECT_EQ(club.toString(208), head + middle + ", sumInTournament=0" + lists);
    EXPECT_EQ(club.toString(197), head + middle + lists);

    CClubInfo withBalance;
    withBalance.tableBuyinCommission = 0.125;
    withBalance.setUnionBalance('T', 1234);
    const CStringUtf8 text = withBalance.toString(300);
    EXPECT_NE(text.find(CStringUtf8("tableBuyinCommission=0.125,")), text.end());
    EXPECT_TRUE(text.endsWith(", balanceListSize=0, unionBalanceListSize=1\n[0] (mt.tour, 1234)\n"
                              ", playerBalanceListSize=0 )"))
        << text.c_str();
}

TEST(ClubUnionRecord, DefaultIs78Bytes)
{
    const CClubUnionInfo unionRecord;
    EXPECT_EQ(writeAt(unionRecord, 0).size(), 78u);
    EXPECT_EQ(unionRecord.size(0), 78u);
    recordtest::expectRoundTripEqual(unionRecord);
}

TEST(ClubUnionRecord, FilledRecordRoundTrips)
{
    CClubUnionInfo unionRecord;
    unionRecord.id = 3;
    unionRecord.name = "Union";
    unionRecord.gamePermissionSchema = 0;
    unionRecord.maxRoleForUnionMembers = 'M';
    unionRecord.allowClubPurchaseChipsInUnion = static_cast<char>(0xC3);
    unionRecord.allowTransferFromUnionToClub = 'Y';
    unionRecord.maxClubsPerUnion = (1ull << 32) + 9;
    unionRecord.tableCreationComissionPart = 0.3;
    unionRecord.badBeatJackpot = 1ll << 50;
    unionRecord.jackpotAutoTopUp = true;
    unionRecord.setBalance('P', 5);
    unionRecord.setBalance('T', -5);
    recordtest::expectWireContract(unionRecord, recordtest::gateVersions({}));
    const auto back = recordtest::readBack<CClubUnionInfo>(writeAt(unionRecord, 0), 0);
    EXPECT_EQ(back.gamePermissionSchema, 0);
    EXPECT_EQ(back.allowClubPurchaseChipsInUnion, static_cast<char>(0xC3));
    EXPECT_EQ(back.maxClubsPerUnion, 9u);
    EXPECT_EQ(back.balanceList, unionRecord.balanceList);
    unionRecord.maxClubsPerUnion = 9;
    EXPECT_EQ(back, unionRecord);
}

TEST(ClubUnionRecord, BalanceListCountIsLimited)
{
    CClubUnionInfo unionRecord;
    for (int i = 0; i < 10001; ++i) {
        unionRecord.setBalance(i, 1);
    }
    EXPECT_THROW(writeAt(unionRecord, 0), orv::base::EInvalidArgument);
}

TEST(ClubUnionRecord, DebugTexts)
{
    initConverterTables();
    EXPECT_EQ(CClubUnionInfo().toString(0),
              "ClubUnionInfo( id=0, name=, createdStamp=0000-00-00 00:00:00, unionOwnerClubId=0, "
              "gamePermissionSchema=85, archived=0, searchId=0, maxClubsPerUnion=0, "
              "tableCreationComissionPart=0, tournamentCreationComissionPart=0, "
              "groupActivityId=0, unionPlayerId=0, maxRoleForUnionMembers=88, "
              "allowClubPurchaseChipsInUnion=88, allowTransferFromUnionToClub=88, "
              "useSeparateJackpotBank=0, badBeatJackpot=0, monteCarloBoardJackpot=0, "
              "smartJackpot=0, badBeatMonteCarloBoardJackpot=0, jackpotAutoTopUp=0, "
              "balanceListSize=0 )");

    CClubUnionMembershipRequestInfo request;
    request.id = 1;
    request.accepted = true;
    request.clubName = "C";
    EXPECT_EQ(request.size(0), 32u + 1);
    recordtest::expectRoundTripEqual(request);
    EXPECT_EQ(request.toString(0),
              "ClubUnionMembershipRequestInfo( id=1,clubId=0,playerId=0,reviewed=0,accepted=1,"
              "requestTimestamp=,decisionTimestamp=,comment=,requestText=,clubName=C,"
              "clubAvatarId=0,clubSearchId=0 )");
}

} // namespace
} // namespace Poker
