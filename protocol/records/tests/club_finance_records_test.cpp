// Referral links, batch transactions and the club agent's player statistics.

#include "protocol/records/batch_transaction.h"
#include "protocol/records/club_agent.h"
#include "protocol/records/referral_records.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

TEST(ReferralRecord, BytesAndText)
{
    const CReferalInfo empty;
    EXPECT_EQ(hex(writeAt(empty, 349)), hex(bytesOf("00000000 00000000 00000000 0000 0000")));
    EXPECT_EQ(empty.size(349), 16u);
    EXPECT_EQ(empty.toString(349), "CReferalInfo( rrplr=0, rlplr=0, rrplrn=, rlplnr=, iplr=0 )");

    CReferalInfo link;
    link.rrplr = 1;
    link.rlplr = 2;
    link.iplr = 3;
    link.rrplrn = "Ann";
    link.rlplnr = "Bob";
    EXPECT_EQ(hex(writeAt(link, 349)),
              hex(bytesOf("01000000 02000000 03000000 0300 416E6E 0300 426F62")));
    EXPECT_EQ(link.fieldsToString(349), "rrplr=1, rlplr=2, rrplrn=Ann, rlplnr=Bob, iplr=3");
    EXPECT_EQ(link.toString(349),
              "CReferalInfo( rrplr=1, rlplr=2, rrplrn=Ann, rlplnr=Bob, iplr=3 )");
    recordtest::expectWireContract(link, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(link, 0);
}

CBatchTransactionItem batchSampleItem()
{
    CBatchTransactionItem item;
    item.playerId = 9;
    item.amount = 100;
    item.subtype = -2;
    item.notes = "n";
    item.isReverse = true;
    item.entityType = -1;
    item.entityId = 5;
    item.spendingPriority = 7;
    item.skipCreation = true;
    item.isResultSuccess = true;
    item.resultText = "ok";
    item.resultTransactionId = 77;
    return item;
}

TEST(BatchTransactionRecord, GatedFieldsByVersion)
{
    const std::string always = "09000000 50 440300 FEFFFFFF 0100 6E 01 01 0200 6F6B 4D000000";
    struct Case
    {
        std::uint32_t version;
        std::string bytes;
    };
    const Case cases[] = {
        {0, always},
        {262, always},
        {263, always + " 07000000"},
        {308, always + " 07000000"},
        {309, always + " 07000000 01 05000000"},
        {316, always + " 07000000 01 05000000"},
        {317, always + " 07000000 01 05000000 01"},
    };
    const CBatchTransactionItem item = batchSampleItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(hex(writeAt(item, c.version)), hex(bytesOf(c.bytes)));
        // Whatever the target held, the fields the version leaves out read as 0.
        CBatchTransactionItem back = readBack(writeAt(item, c.version), c.version, item);
        EXPECT_EQ(back.spendingPriority, c.version > 262 ? 7 : 0);
        EXPECT_EQ(back.entityType, c.version >= 309 ? -1 : 0);
        EXPECT_EQ(back.entityId, c.version >= 309 ? 5u : 0u);
        EXPECT_EQ(back.skipCreation, c.version >= 317);
    }
    recordtest::expectWireContract(item, recordtest::gateVersions({262, 308, 316}));
    recordtest::expectRoundTripEqual(item);

    // The text prints every field at every version, moneyType as its number.
    const char* text = "CBatchTransactionItem( playerId=9, moneyType=80, amount=100, subtype=-2, "
                       "notes=n, isReverse=1, isResultSuccess=1, resultText=ok, "
                       "resultTransactionId=77, entityType=-1, entityId=5, spendingPriority=7, "
                       "skipCreation=1)";
    EXPECT_EQ(item.toString(0), text);
    EXPECT_EQ(item.toString(349), text);
}

TEST(BatchTransactionRecord, NarrowForms)
{
    // entityType 1 is the zigzag byte 02; a money-type byte FF reads back as -1.
    CBatchTransactionItem item;
    item.entityType = 1;
    item.moneyType = 0xFF;
    const recordtest::Bytes bytes = writeAt(item, 349);
    EXPECT_EQ(bytes.at(4), 0xFF);
    EXPECT_EQ(bytes.at(bytes.size() - 6), 0x02);
    const CBatchTransactionItem back = readBack<CBatchTransactionItem>(bytes, 349);
    EXPECT_EQ(back.moneyType, -1);
    EXPECT_EQ(back.entityType, 1);
}

CClubPlayerOfAgentInfo agentSampleInfo()
{
    CClubPlayerOfAgentInfo info;
    info.agentPlayerId = 1;
    info.playerId = 2;
    info.sumToTable = 1000;
    info.sumGames = 123456;
    info.sumHands = 40;
    info.trnClubFee = -9;
    info.weekSumRake = 33;
    info.weekTrnClubResult = 1LL << 40;
    info.lastWeekSumHands = 4;
    info.lastWeekCheckStamp = "2024-04-29 00:00:00";
    info.sumOnTable = 3;
    info.sumInTournament = 4;
    info.lastLogin = "2024-05-01 09:00:00";
    info.lastLoginSessionId = 5;
    info.lastActivity = "2024-05-01 10:00:00";
    info.weekSumOnTable = 6;
    info.lastWeekSumOnTable = 7;
    return info;
}

TEST(ClubAgentRecord, GatedTailByVersion)
{
    // Default: 8 id bytes, 27 one-byte amounts, 6 counts of 4 bytes, two null stamps and
    // sumOnTable make 102 bytes; then the gated tail.
    const CClubPlayerOfAgentInfo info;
    struct Case
    {
        std::uint32_t version;
        std::uint64_t size;
        const char* tail; // the bytes after sumOnTable
    };
    const Case cases[] = {
        {197, 102, ""},
        {198, 103, "00"},
        {202, 103, "00"},
        {203, 111, "00 0000 00000000 0000"},
        {208, 111, "00 0000 00000000 0000"},
        {209, 113, "00 0000 00000000 0000 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const recordtest::Bytes bytes = writeAt(info, c.version);
        ASSERT_EQ(bytes.size(), c.size);
        EXPECT_EQ(info.size(c.version), c.size);
        EXPECT_EQ(hex(recordtest::Bytes(bytes.begin() + 102, bytes.end())), hex(bytesOf(c.tail)));
    }

    const CClubPlayerOfAgentInfo sample = agentSampleInfo();
    recordtest::expectWireContract(sample, recordtest::gateVersions({197, 202, 208}));
    recordtest::expectRoundTripEqual(sample, 209);

    // Below 203 the login stamps read as the null date-time, unlike a fresh record; the game
    // count keeps its low 32 bits.
    CClubPlayerOfAgentInfo wide = sample;
    wide.sumGames = (1ULL << 32) + 5;
    const auto old = readBack(writeAt(wide, 202), 202, sample);
    EXPECT_EQ(old.lastLogin, "0000-00-00 00:00:00");
    EXPECT_EQ(old.lastActivity, "0000-00-00 00:00:00");
    EXPECT_EQ(old.lastLoginSessionId, 0u);
    EXPECT_EQ(old.weekSumOnTable, 0);
    EXPECT_EQ(old.sumInTournament, 4);
    EXPECT_EQ(old.sumGames, 5u);
    EXPECT_EQ(info.lastLogin, "");
    EXPECT_EQ(info.weekCheckStamp, "0000-00-00 00:00:00");
}

TEST(ClubAgentRecord, Text)
{
    const orv::base::CStringUtf8 text = agentSampleInfo().toString(0);
    EXPECT_EQ(text,
              "ClubPlayerOfAgentInfo( agentPlayerId=1, playerId=2, sumToTable=1000, "
              "sumCommission=0, sumFromTable=0, sumRake=0, sumGames=123456, sumHands=40, "
              "sumInsurance=0, sumJackpot=0, sumJackpotFee=0, trnClubResult=0, trnClubFee=-9, "
              "weekSumToTable=0, weekSumCommission=0, weekSumFromTable=0, weekSumRake=33, "
              "weekSumGames=0, weekSumHands=0, weekSumInsurance=0, weekSumJackpot=0, "
              "weekSumJackpotFee=0, weekTrnClubResult=1099511627776, weekTrnClubFee=0, "
              "weekCheckStamp=0000-00-00 00:00:00, lastWeekSumToTable=0, "
              "lastWeekSumCommission=0, lastWeekSumFromTable=0, lastWeekSumRake=0, "
              "lastWeekSumGames=0, lastWeekSumHands=4, lastWeekSumInsurance=0, "
              "lastWeekSumJackpot=0, lastWeekSumJackpotFee=0, lastWeekTrnClubResult=0, "
              "lastWeekTrnClubFee=0, lastWeekCheckStamp=2024-04-29 00:00:00, sumOnTable=3, "
              "sumInTournament=4, lastLogin=2024-05-01 09:00:00, lastLoginSessionId=5, "
              "lastActivity=2024-05-01 10:00:00, weekSumOnTable=6, lastWeekSumOnTable=7 )");
}

} // namespace
} // namespace Poker
