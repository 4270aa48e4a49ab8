#include "protocol/records/group_assignments.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(GroupAssignmentRecords, AssignmentIsTenBytes)
{
    CPlayerGroupAssignment assignment;
    assignment.playerId = 0x01020304;
    assignment.objectId = 9;
    assignment.canPlay = true;
    EXPECT_EQ(hex(writeAt(assignment, 0)), hex(bytesOf("04030201 09000000 00 01")));
    EXPECT_EQ(assignment.size(0), 10u);
    recordtest::expectRoundTripEqual(assignment);

    const auto back =
        recordtest::readBack<CPlayerGroupAssignment>(bytesOf("00000000 00000000 02 FF"), 0);
    EXPECT_TRUE(back.canObserve);
    EXPECT_TRUE(back.canPlay);

    EXPECT_EQ(CPlayerGroupAssignment().toString(0),
              "CPlayerGroupAssignment( playerId=0 objectId=0 canObserve=0 canPlay=0 )");
    EXPECT_EQ(assignment.fieldsToString(0), "playerId=16909060 objectId=9 canObserve=0 canPlay=1");
}

TEST(GroupAssignmentRecords, PersonalJackpot)
{
    EXPECT_EQ(CPersonalJackpot().size(0), 17u);
    EXPECT_EQ(writeAt(CPersonalJackpot(), 0).size(), 17u);
    EXPECT_EQ(CPersonalJackpot().toString(0),
              "CPersonalJackpot( playerId=0, playerEntryIdx=0, playerNickOrDisplayName=, "
              "amount=0, jackpotBankId=0, jackpotType=_, jackpotMoneyType=_, "
              "jackpotPlayerType=_, combination= )");

    CPersonalJackpot jackpot;
    jackpot.playerId = 3;
    jackpot.playerEntryIdx = 1;
    jackpot.playerNickOrDisplayName = "winner";
    jackpot.amount = 123456;
    jackpot.jackpotBankId = 4;
    jackpot.jackpotType = 'F';
    jackpot.jackpotMoneyType = 'T';
    jackpot.jackpotPlayerType = 'W';
    jackpot.combination = "Royal flush";
    recordtest::expectWireContract(jackpot, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(jackpot);
    EXPECT_EQ(jackpot.toString(0),
              "CPersonalJackpot( playerId=3, playerEntryIdx=1, playerNickOrDisplayName=winner, "
              "amount=123456, jackpotBankId=4, jackpotType=F, jackpotMoneyType=T, "
              "jackpotPlayerType=W, combination=Royal flush )");

    // The entry index carries its low byte; letters read back sign-extended.
    jackpot.playerEntryIdx = 256 + 7;
    jackpot.jackpotPlayerType = 0xFF;
    const auto back = recordtest::readBack<CPersonalJackpot>(writeAt(jackpot, 0), 0);
    EXPECT_EQ(back.playerEntryIdx, 7u);
    EXPECT_EQ(back.jackpotPlayerType, -1);
}

} // namespace
} // namespace Poker
