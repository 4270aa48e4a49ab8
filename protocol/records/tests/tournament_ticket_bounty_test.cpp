// Tickets, tournament history, group-activity assignments and bounty records.

#include "protocol/records/bounty_info.h"
#include "protocol/records/ticket_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker::tournament_ticket_bounty_test {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

CGrantTicketInfo filledTicket()
{
    CGrantTicketInfo ticket;
    ticket.id = 77;
    ticket.name = "Sunday";
    ticket.status = 'E';
    ticket.expirationDate = "2024-05-01 10:00:00";
    ticket.amount = 5000;
    ticket.moneyType = 'R';
    ticket.flags = 0x7F | 0x100;
    ticket.ttl = 300;
    ticket.playerId = 9;
    ticket.issueDate = "2024-04-01 10:00:00";
    ticket.issueReason = 'M';
    ticket.obtainTournamentId = 11;
    ticket.spendTournamentId = 12;
    return ticket;
}

TEST(GrantTicketInfoTest, KeepsTheWireContractAcrossTheOldForm)
{
    recordtest::expectWireContract(filledTicket(), recordtest::gateVersions({264}));
    recordtest::expectRoundTripEqual(filledTicket());
}

TEST(GrantTicketInfoTest, OldPeersGetOnlyTheConvertibleByte)
{
    for (const bool convertible : {true, false}) {
        CGrantTicketInfo ticket = filledTicket();
        ticket.flags = convertible ? 0x7F : 0x7D;
        const Bytes bytes = writeAt(ticket, 264);
        // id, name, status, date, money 5000 (3 bytes), moneyType, one byte.
        EXPECT_EQ(bytes.size(), 4u + 8 + 1 + 21 + 3 + 1 + 1);
        EXPECT_EQ(bytes.back(), convertible ? 1 : 0);

        CGrantTicketInfo back = filledTicket();
        ASSERT_TRUE(readAt(back, bytes, 264));
        EXPECT_EQ(back.flags, convertible ? 0x02u : 0u);
        EXPECT_EQ(back.issueDate, "");
        EXPECT_EQ(back.issueReason, '_');
        EXPECT_EQ(back.ttl, 0u);
        EXPECT_EQ(back.playerId, 0u);
        EXPECT_EQ(back.obtainTournamentId, 0u);
        EXPECT_EQ(back.spendTournamentId, 0u);
    }
}

TEST(GrantTicketInfoTest, HighFlagBitsTravelButAreNotCompared)
{
    const CGrantTicketInfo ticket = filledTicket();
    const CGrantTicketInfo back = recordtest::readBack<CGrantTicketInfo>(writeAt(ticket, 265), 265);
    EXPECT_EQ(back.flags, 0x17Fu);
    CGrantTicketInfo other = ticket;
    other.flags = 0x7F;
    EXPECT_TRUE(other == ticket);
    other.flags = 0x7E;
    EXPECT_FALSE(other == ticket);
}

TEST(GrantTicketInfoTest, PrintsEveryFieldAndTheFlagLetters)
{
    CGrantTicketInfo ticket = filledTicket();
    ticket.flags = 0x2A;
    ticket.issueReason = 0;
    EXPECT_EQ(ticket.toString(200),
              "CGrantTicketInfo( id=77, name=Sunday, status=69, ttl=300, "
              "expirationDate=2024-05-01 10:00:00, amount=5000, moneyType=82, playerId=9, "
              "issueDate=2024-04-01 10:00:00, issueReason=\\0, obtainTournamentId=11, "
              "spendTournamentId=12, flags=[_C_A_U_])");
    EXPECT_EQ(CGrantTicketInfo().expirationDate, "0000-00-00 00:00:00");
}

TEST(HistoryPlayerInTournamentRecTest, DefaultsAndTheEntryByte)
{
    const CHistoryPlayerInTournamentRec record;
    const Bytes bytes = writeAt(record, 325);
    // tournamentType is the byte FF; placeFrom and placeTo -1.
    EXPECT_EQ(hex(bytes), "00 00 00 00 00 00 00 00 FF 5F 00 00 5F 00 FF FF FF FF FF FF FF FF 00");
    EXPECT_EQ(recordtest::readBack<CHistoryPlayerInTournamentRec>(bytes, 325).tournamentType, -1);

    CHistoryPlayerInTournamentRec entry;
    entry.playerEntryIdx = 300;
    EXPECT_EQ(recordtest::readBack<CHistoryPlayerInTournamentRec>(writeAt(entry, 326), 326)
                  .playerEntryIdx,
              44u);
    CHistoryPlayerInTournamentRec old;
    old.playerEntryIdx = 9;
    ASSERT_TRUE(readAt(old, writeAt(entry, 325), 325));
    EXPECT_EQ(old.playerEntryIdx, 0u);
    recordtest::expectWireContract(entry, recordtest::gateVersions({325}));
}

TEST(HistoryPlayerInTournamentRecTest, TextEndsWithACommaBeforeTheParenthesis)
{
    CHistoryPlayerInTournamentRec record;
    record.tournamentId = 5;
    record.tournamentName = "Daily";
    record.isTicket = true;
    EXPECT_EQ(record.toString(0),
              "CHistoryPlayerInTournamentRec(tournamentId=5,startDate=,tournamentName=Daily,"
              "tournamentType=-1,moneyType=95,totalBuyIn=0,mainPrizeAmount=0,"
              "secondPrizeMoneyType=95,secondPrizeAmount=0,placeFrom=-1,placeTo=-1,isTicket=1,"
              "playerEntryIdx=0,)");
}

TEST(TournamentGroupActivityAssignementInfoTest, ThirteenBytesAndAnyArchivedByte)
{
    CTournamentGroupActivityAssignementInfo info;
    info.id = 1;
    info.tournamentId = 2;
    info.groupActivityId = 3;
    const Bytes bytes = bytesOf("01000000 02000000 03000000 07");
    CTournamentGroupActivityAssignementInfo back;
    ASSERT_TRUE(readAt(back, bytes, 0));
    EXPECT_TRUE(back.archived);
    info.archived = true;
    EXPECT_TRUE(back == info);
    EXPECT_EQ(hex(writeAt(back, 0)), "01 00 00 00 02 00 00 00 03 00 00 00 01");
    EXPECT_EQ(back.size(0), 13u);
    EXPECT_EQ(back.toString(0), "CTournamentGroupActivityAssignementInfo( id=1, tournamentId=2, "
                                "groupActivityId=3, archived=1 )");
}

TEST(BountyKnockoutInfoTest, DefaultIsTwentyFiveBytes)
{
    const CBountyKnockoutInfo knockout;
    EXPECT_EQ(hex(writeAt(knockout, 0)),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 6B 00 50");
    EXPECT_EQ(knockout.size(0), 25u);
}

TEST(BountyKnockoutInfoTest, EntryBytesRoundTripAndPrint)
{
    CBountyKnockoutInfo knockout;
    knockout.recordId = 3;
    knockout.tournamentId = 4;
    knockout.tableId = 5;
    knockout.winnerPlayerId = 6;
    knockout.winnerPlayerEntryIdx = 256;
    knockout.looserPlayerId = 7;
    knockout.looserPlayerEntryIdx = 2;
    knockout.prizeFunds = -70000;
    knockout.moneyType = 0;
    recordtest::expectWireContract(knockout, {0, recordtest::kNewest});
    const auto back = recordtest::readBack<CBountyKnockoutInfo>(writeAt(knockout, 0), 0);
    EXPECT_EQ(back.winnerPlayerEntryIdx, 0u);
    knockout.winnerPlayerEntryIdx = 0;
    EXPECT_TRUE(back == knockout);
    EXPECT_EQ(knockout.toString(0),
              "CBountyKnockoutInfo( tournamentId=4, tableId=5, winnerPlayerId=6, "
              "winnerPlayerEntryIdx=0, looserPlayerId=7, looserPlayerEntryIdx=2, prizeKind=k, "
              "prizeFunds=-70000, moneyType=\\0 )");
}

TEST(BountyPlayerInfoTest, RecordIdIsComparedButNotPrinted)
{
    CBountyPlayerInfo a;
    a.recordId = 1;
    a.playerId = 2;
    a.tournamentId = 3;
    CBountyPlayerInfo b = a;
    b.recordId = 9;
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.toString(0), b.toString(0));
    EXPECT_EQ(a.toString(0), "CBountyPlayerInfo( playerId=2, tournamentId=3 )");
    EXPECT_EQ(hex(writeAt(a, 0)), "01 00 00 00 02 00 00 00 03 00 00 00");
    recordtest::expectRoundTripEqual(b);
}

} // namespace Poker::tournament_ticket_bounty_test
