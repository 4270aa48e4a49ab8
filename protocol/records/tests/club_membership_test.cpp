#include "protocol/records/club_membership.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::writeAt;

CClubMemberInfo clubMemberFixture()
{
    CClubMemberInfo member;
    member.playerId = 5;
    member.totalGames = 3;
    member.totalHands = 40;
    member.totalRake = 12;
    member.totalSumFromTable = 900;
    member.totalSumToTable = 1000;
    member.totalSumResult = -100;
    member.totalFee = 7;
    return member;
}

TEST(ClubMemberRecord, FieldsSwapPlacesAcrossVersions)
{
    const CClubMemberInfo member = clubMemberFixture();
    const struct
    {
        std::uint32_t version;
        std::uint64_t size;
        const char* text;
    } cases[] = {
        {192, 4, "ClubMemberInfo( playerId=5 )"},
        {193, 4 + 4 + 4 + 1 + 3 + 3,
         "ClubMemberInfo( playerId=5totalGames=3totalHands=40totalRake=12"
         "totalSumFromTable=900totalSumToTable=1000 )"},
        {194, 4 + 4 + 4 + 1 + 3 + 3,
         "ClubMemberInfo( playerId=5totalGames=3totalHands=40totalRake=12"
         "totalSumFromTable=900totalSumToTable=1000 )"},
        {195, 4 + 4 + 4 + 1 + 3 + 1,
         "ClubMemberInfo( playerId=5totalGames=3totalHands=40totalRake=12"
         "totalSumResult=-100totalFee=7 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(member, c.version).size(), c.size);
        EXPECT_EQ(member.size(c.version), c.size);
        EXPECT_EQ(member.toString(c.version), c.text);
    }
    recordtest::expectWireContract(member, recordtest::gateVersions({192, 194}));
    CClubMemberInfo current = member;
    current.totalSumFromTable = 0;
    current.totalSumToTable = 0;
    recordtest::expectRoundTripEqual(current, 195);
}

TEST(ClubMemberRecord, ClosedGatesZeroOrKeep)
{
    const CClubMemberInfo sent = clubMemberFixture();
    CClubMemberInfo back = sent;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(CClubMemberInfo(), 192), 192));
    EXPECT_EQ(back.totalGames, 0u);
    EXPECT_EQ(back.totalRake, 0);
    EXPECT_EQ(back.totalSumResult, 0);
    EXPECT_EQ(back.totalFee, 0);
    EXPECT_EQ(back.totalSumFromTable, 900) << "kept";
    EXPECT_EQ(back.totalSumToTable, 1000) << "kept";

    back = sent;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(CClubMemberInfo(), 194), 194));
    EXPECT_EQ(back.totalSumFromTable, 0);
    EXPECT_EQ(back.totalSumResult, 0);

    back = sent;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(CClubMemberInfo(), 195), 195));
    EXPECT_EQ(back.totalSumFromTable, 900) << "kept";
    EXPECT_EQ(back.totalFee, 0);

    back.reset();
    EXPECT_EQ(back, CClubMemberInfo());
}

TEST(ClubRequestRecords, SizesRoundTripsAndTexts)
{
    CClubMembershipInviteInfo invite;
    invite.id = 1;
    invite.clubId = 2;
    invite.playerId = 3;
    invite.reviewed = true;
    invite.comment = "hi";
    EXPECT_EQ(invite.size(0), 20u + 2);
    recordtest::expectRoundTripEqual(invite);
    EXPECT_EQ(invite.toString(0), "ClubMembershipInviteInfo( id=1,clubId=2,playerId=3,reviewed=1,"
                                  "accepted=0,comment=hi,inviteTimestamp=,decisionTimestamp= )");

    CClubMembershipRequestInfo request;
    request.agentPlayerId = 4;
    request.agentNick = "agent";
    EXPECT_EQ(request.size(0), 38u + 5);
    recordtest::expectRoundTripEqual(request);
    EXPECT_EQ(request.toString(0),
              "ClubMembershipRequestInfo( id=0,clubId=0,playerId=0,reviewed=0,accepted=0,"
              "requestTimestamp=,decisionTimestamp=,comment=,requestText=,agentPlayerId=4,"
              "playerNick=,playerAvatarId=0,agentNick=agent,agentAvatarId=0 )");

    CClubTableParticipationRequestInfo table;
    table.buyIn = 40000;
    table.accepted = true;
    EXPECT_EQ(table.size(0), 24u + 3);
    recordtest::expectRoundTripEqual(table);
    EXPECT_EQ(table.toString(0),
              "ClubTableParticipationRequestInfo( id=0,clubId=0,playerId=0,reviewed=0,accepted=1,"
              "requestTimestamp=,decisionTimestamp=,buyIn=40000,playerNick=,playerAvatarId=0 )");

    CClubTournamentRegistrationRequestInfo registration;
    registration.tournamentId = 777;
    registration.playerEntryIdx = 300;
    EXPECT_EQ(registration.size(0), 29u);
    const auto back =
        recordtest::readBack<CClubTournamentRegistrationRequestInfo>(writeAt(registration, 0), 0);
    EXPECT_EQ(back.playerEntryIdx, 44u);
    EXPECT_EQ(back.tournamentId, 777u);
    EXPECT_EQ(registration.toString(0),
              "ClubTournamentRegistrationRequestInfo( id=0,clubId=0,playerId=0,"
              "playerEntryIdx=300,reviewed=0,accepted=0,requestTimestamp=,decisionTimestamp=,"
              "playerNick=,playerAvatarId=0 )");
}

TEST(ClubRequestRecords, AnyNonZeroFlagByteIsTrue)
{
    const Bytes bytes = bytesOf("01000000 02000000 03000000 07 80 0000 0000 0000");
    const auto invite = recordtest::readBack<CClubMembershipInviteInfo>(bytes, 0);
    EXPECT_TRUE(invite.reviewed);
    EXPECT_TRUE(invite.accepted);
}

} // namespace
} // namespace Poker
