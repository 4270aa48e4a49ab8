#include "config/converters/converter_registry.h"
#include "protocol/records/club_table_history.h"
#include "protocol/records/club_tournament_history.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

CClubOwnerHistoryPlayerInfoForTable clubOwnerTablePlayerFixture(std::uint32_t id)
{
    CClubOwnerHistoryPlayerInfoForTable player;
    player.playerId = id;
    player.playerNick = "nick";
    player.toTable = 100;
    player.commission = 3;
    player.fromTable = 140;
    player.startedStamp = "2024-03-01 10:00:00";
    player.endedStamp = "2024-03-01 11:00:00";
    player.avatarId = 5;
    player.displayName = "Nick";
    player.sumRake = 4;
    player.sumHands = 33;
    player.sumIns = -2;
    player.sumOnTable = 140;
    player.sumBuyIn = 100;
    player.sumIsVpip = 12;
    return player;
}

CClubOwnerHistoryInfoForTable clubOwnerTableFixture(std::size_t players)
{
    CClubOwnerHistoryInfoForTable table;
    table.tableId = 1;
    table.tableName = "T";
    table.clubId = 2;
    table.clubName = "C";
    table.gameType = 'O';
    table.lowBet = 1;
    table.highBet = 2;
    table.sumToTable = 300;
    table.sumFromTable = 280;
    table.sumCommission = 9;
    table.resumeStamp = "2024-03-01 09:00:00";
    table.playTimeLimit = 3600;
    table.potType = 'P';
    table.moneyType = 'T';
    table.endedStamp = "2024-03-01 12:00:00";
    table.sumRake = 11;
    table.sumInsurance = 0;
    table.sumBuyIn = 300;
    table.sumOnTable = 20;
    for (std::size_t i = 0; i < players; ++i) {
        table.players.push_back(clubOwnerTablePlayerFixture(static_cast<std::uint32_t>(i + 7)));
    }
    return table;
}

CClubOwnerHistoryInfoForTournament clubOwnerTournamentFixture(std::size_t players)
{
    CClubOwnerHistoryInfoForTournament tournament;
    tournament.tournamentId = 44;
    tournament.tournamentName = "Sunday";
    tournament.clubId = 2;
    tournament.clubName = "C";
    tournament.gameType = 'H';
    tournament.potType = 'U';
    tournament.moneyType = 'P';
    tournament.startedStamp = "2024-03-03 18:00:00";
    tournament.endedStamp = "2024-03-03 22:00:00";
    tournament.tourType = 'S';
    tournament.initialFunds = 10000;
    tournament.sumBuyIn = 5000;
    tournament.sumNumberRebuy = 3;
    tournament.sumTicketPrice = 77;
    for (std::size_t i = 0; i < players; ++i) {
        CClubOwnerHistoryPlayerInfoForTournament player;
        player.playerId = static_cast<std::uint32_t>(i + 1);
        player.playerNick = "p";
        player.finishedStamp = "2024-03-03 21:00:00";
        player.place = i + 1;
        player.numberRebuy = 2;
        player.mainPrizeAmount = 2500;
        tournament.players.push_back(player);
    }
    return tournament;
}

TEST(ClubTableHistoryRecord, SizesAtTheGates)
{
    const struct
    {
        std::uint32_t version;
        std::uint64_t member;
        std::uint64_t ownerPlayer;
        std::uint64_t clubOwnerTableFixture;
    } cases[] = {{200, 25, 27, 35}, {201, 25, 27, 36}, {218, 25, 27, 36}, {219, 25, 31, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(CClubPlayerHistoryInfoForTable(), c.version).size(), c.member);
        EXPECT_EQ(writeAt(CClubOwnerHistoryPlayerInfoForTable(), c.version).size(), c.ownerPlayer);
        EXPECT_EQ(writeAt(CClubOwnerHistoryInfoForTable(), c.version).size(),
                  c.clubOwnerTableFixture);
    }
}

TEST(ClubTableHistoryRecord, FilledRecordsKeepTheWireContract)
{
    recordtest::expectWireContract(clubOwnerTableFixture(2), recordtest::gateVersions({200, 218}));
    recordtest::expectRoundTripEqual(clubOwnerTableFixture(2));

    CClubPlayerHistoryInfoForTable member;
    member.tableId = 1;
    member.tableName = "T";
    member.clubName = "C";
    member.lowBet = 40000;
    member.toTable = -5;
    member.moneyType = 'P';
    member.sumRake = 6;
    recordtest::expectWireContract(member, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(member);
}

TEST(ClubTableHistoryRecord, ClosedGatesReadAsZero)
{
    CClubOwnerHistoryInfoForTable back = clubOwnerTableFixture(1);
    ASSERT_TRUE(recordtest::readAt(back, writeAt(clubOwnerTableFixture(1), 200), 200));
    EXPECT_EQ(back.sumOnTable, 0);
    EXPECT_EQ(back.players.at(0).sumIsVpip, 0u);

    back = clubOwnerTableFixture(1);
    ASSERT_TRUE(recordtest::readAt(back, writeAt(clubOwnerTableFixture(1), 218), 218));
    EXPECT_EQ(back.sumOnTable, 20);
    EXPECT_EQ(back.players.at(0).sumIsVpip, 0u);
}

TEST(ClubTableHistoryRecord, CountersCarryTheirLow32Bits)
{
    CClubOwnerHistoryPlayerInfoForTable player;
    player.sumHands = 4294967297ull;
    const auto back =
        recordtest::readBack<CClubOwnerHistoryPlayerInfoForTable>(writeAt(player, 300), 300);
    EXPECT_EQ(back.sumHands, 1u);
}

TEST(ClubTableHistoryRecord, DebugTexts)
{
    initConverterTables();
    CClubPlayerHistoryInfoForTable member;
    member.gameType = 'H';
    EXPECT_EQ(member.toString(300),
              "CClubPlayerHistoryInfoForTable( tableId=0, tableName=, clubId=0, clubName=, "
              "gameType=gt.holdem, lowBet=0, highBet=0, startedStamp=, endedStamp=, toTable=0, "
              "commission=0, fromTable=0, potType=pt.fixed, moneyType=mt.unknown, sumRake=0)");

    const CClubOwnerHistoryPlayerInfoForTable player = clubOwnerTablePlayerFixture(7);
    const CStringUtf8 playerHead =
        "CClubOwnerHistoryPlayerInfoForTable(playerId=7, playerNick=nick, toTable=100, "
        "commission=3, fromTable=140, startedStamp=2024-03-01 10:00:00, "
        "endedStamp=2024-03-01 11:00:00, avatarId=5, displayName=Nick, sumRake=4, sumHands=33, "
        "sumIns=-2, sumOnTable=140, sumBuyIn=100";
    EXPECT_EQ(player.toString(218), playerHead + ")");
    EXPECT_EQ(player.toString(219), playerHead + ", sumIsVpip=12)");

    const CStringUtf8 tableHead =
        "CClubOwnerHistoryInfoForTable( tableId=1, tableName=T, clubId=2, clubName=C, "
        "gameType=gt.omaha, lowBet=1, highBet=2, sumToTable=300, sumFromTable=280, "
        "sumCommission=9, resumeStamp=2024-03-01 09:00:00, playTimeLimit=3600, playersInfoSize=";
    const CStringUtf8 tableTail = ", potType=pt.pot-limit, moneyType=mt.tour, "
                                  "endedStamp=2024-03-01 12:00:00, sumRake=11, sumInsurance=0, "
                                  "sumBuyIn=300";
    EXPECT_EQ(clubOwnerTableFixture(0).toString(200), tableHead + "0" + tableTail + " )");
    const CClubOwnerHistoryInfoForTable table = clubOwnerTableFixture(1);
    EXPECT_EQ(table.toString(219), tableHead + "1" + tableTail + ", sumOnTable=20\n[0] (" +
                                       table.players[0].toString(219) + ")\n )");
}

TEST(ClubTournamentHistoryRecord, DefaultsTravelAsMinusOne)
{
    const CClubPlayerHistoryInfoForTournament member;
    const Bytes bytes = writeAt(member, 300);
    EXPECT_EQ(bytes.size(), member.size(300));
    // ids and names (12 bytes), gameType, potType, two stamps, buyin, moneyType, then place and
    // tournamentType.
    EXPECT_EQ(hex(Bytes(bytes.begin() + 12, bytes.begin() + 25)),
              hex(bytesOf("00 46 0000 0000 00 5F FFFFFFFF FF")));
    CClubPlayerHistoryInfoForTournament back;
    back.place = 3;
    back.tournamentType = 'S';
    ASSERT_TRUE(recordtest::readAt(back, bytes, 300));
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.tournamentType, -1);

    const Bytes owner = writeAt(CClubOwnerHistoryInfoForTournament(), 300);
    EXPECT_EQ(owner[12 + 3 + 4], 0xFF) << hex(owner);
    EXPECT_EQ(hex(Bytes(owner.end() - 4, owner.end())), "00 00 00 00");
}

TEST(ClubTournamentHistoryRecord, FilledRecordsKeepTheWireContract)
{
    recordtest::expectWireContract(clubOwnerTournamentFixture(2), recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(clubOwnerTournamentFixture(2));

    CClubPlayerHistoryInfoForTournament member;
    member.tournamentId = 9;
    member.place = 4;
    member.tournamentType = 'G';
    member.bountyKnockoutValue = 1 << 22;
    recordtest::expectRoundTripEqual(member);

    CClubOwnerHistoryPlayerInfoForTournament player;
    player.numberRebuy = (1ull << 32) + 2;
    const auto back =
        recordtest::readBack<CClubOwnerHistoryPlayerInfoForTournament>(writeAt(player, 1), 1);
    EXPECT_EQ(back.numberRebuy, 2u);
}

TEST(ClubTournamentHistoryRecord, DebugTexts)
{
    initConverterTables();
    EXPECT_EQ(CClubOwnerHistoryInfoForTournament().toString(300),
              "CClubOwnerHistoryInfoForTournament( tournamentId=0, tournamentName=, clubId=0, "
              "clubName=, gameType=default, potType=pt.fixed, moneyType=mt.unknown, "
              "tourType=default, startedStamp=, endedStamp=, initialFunds=0, sumBuyIn=0, "
              "sumCommission=0, sumEntryFee=0, sumBountyKnockoutValue=0, sumNumberAddon=0, "
              "sumAddon=0, sumAddonFee=0, sumNumberRebuy=0, sumRebuy=0, sumRebuyFee=0, "
              "sumMainPrizeAmount=0, sumSecondPrizeAmount=0, sumBountyPrizeAmount=0, "
              "sumBountyKnockoutWinnerReward=0, sumTicketPrice=0 )");
    const CClubOwnerHistoryInfoForTournament tournament = clubOwnerTournamentFixture(1);
    const CStringUtf8 text = tournament.toString(300);
    EXPECT_TRUE(text.startsWith("CClubOwnerHistoryInfoForTournament( tournamentId=44, "
                                "tournamentName=Sunday, clubId=2, clubName=C, "
                                "gameType=gt.holdem, potType=pt.unlimited, moneyType=mt.money-17, "
                                "tourType=tt.scheduled, startedStamp=2024-03-03 18:00:00, "
                                "endedStamp=2024-03-03 22:00:00, initialFunds=10000"))
        << text.c_str();
    EXPECT_TRUE(text.endsWith(CStringUtf8("sumTicketPrice=77\n[0] (") +
                              tournament.players[0].toString(300) + ")\n )"))
        << text.c_str();
    EXPECT_EQ(tournament.players[0].toString(300),
              "CClubOwnerHistoryPlayerInfoForTournament(playerId=1, playerNick=p, avatarId=0, "
              "displayName=, finishedStamp=2024-03-03 21:00:00, place=1, sumHands=0, "
              "finishStack=0, buyIn=0, commission=0, entryFee=0, bountyKnockoutValue=0, "
              "numberAddon=0, sumAddon=0, sumAddonFee=0, numberRebuy=2, sumRebuy=0, "
              "sumRebuyFee=0, mainPrizeAmount=2500, secondPrizeAmount=0, bountyPrizeAmount=0, "
              "bountyKnockoutWinnerReward=0, ticketPrice=0)");

    CClubPlayerHistoryInfoForTournament member;
    member.moneyType = 'T';
    EXPECT_EQ(member.toString(300),
              "CClubPlayerHistoryInfoForTournament( tournamentId=0, tournamentName=, clubId=0, "
              "clubName=, gameType=default, potType=pt.fixed, startedStamp=, endedStamp=, "
              "buyin=0, moneyType=mt.tour, place=-1, tournamentType=-1, entryFee=0, "
              "sumRebuyFee=0, sumAddonFee=0, commission=0, mainPrizeAmount=0, "
              "secondPrizeAmount=0, bountyPrizeAmount=0, bountyKnockoutWinnerReward=0, "
              "ticketPrice=0, sumAddon=0, sumRebuy=0, bountyKnockoutValue=0)");
}

} // namespace
} // namespace Poker
