#include "base/date_time.h"
#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "protocol/records/table_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

// Gates of the table record ("> N": the last closed version).
const std::vector<std::uint32_t> kTableVersions = recordtest::gateVersions(
    {185, 186, 203, 205, 216, 240, 257, 258, 261, 272, 280, 281, 299, 328, 340});

CTableInfo filledTable()
{
    CTableInfo table;
    table.tableId = 77;
    table.tour = 5;
    table.GT = 'O';
    table.name = "Main";
    table.smallBlind = 50;
    table.bigBlind = 100;
    table.ante = 10;
    table.PType = 'P';
    table.MT = 'T';
    table.speed = 3;
    table.seats = 9;
    table.flags = 0x1 | 0x20 | 0x400 | 0x200000;
    table.tag = "vip";
    table.requirePlayerTag = true;
    table.templateTableId = 8;
    table.numRestraddleAllowed = 2;
    table.creatorId = 9;
    table.rakeTN = "rake";
    table.decks = 2;
    table.ffMaxEntries = 3;
    table.ffOccupancy = 60;
    table.ffMinPlayers = 70000;
    table.useGroupActivityFilter = true;
    table.style = "dark";
    table.isClubTable = true;
    table.needClubOwnerConfirm = true;
    table.club = 12;
    table.playTimeLimit = 3600;
    table.minBuyinAmount = 1000;
    table.maxBuyinAmount = 5000000;
    table.mixedGameTypeName = "HORSE";
    table.cashTableName = "cash";
    table.ipRestrictionMode = 'I';
    table.gpsRestrictionMode = 'G';
    table.watchersWriteToChatMode = 'W';
    table.useFixedRake = true;
    table.fixedRakePart = 0.05;
    table.fixedRakeCap = 300;
    table.useFixedRakePerHand = 'E';
    table.fixedRakePerHandValue = 25;
    table.chineseContinuousPlay = 'C';
    table.expectingStopStamp = "2024-01-02 03:04:05";
    table.isAutoResumedByNumPlayers = true;
    table.autoResumedNumPlayers = 4;
    table.runItTwiceMode = 'A';
    table.balancedMode = 'B';
    table.rummyCardsOnHand = 10;
    table.rummyNumDeals = 3;
    table.rabbitHuntingPrice = 7;
    table.rummyPoolType = -3;
    table.tbtRakeSchema = 'R';
    table.gameAnteType = 'A';
    table.tamQuilJackpotType = 'F';
    table.jackpotBankId = 4;
    table.vpipMinValue = 0.25;
    table.vpipMinHands = 200;
    table.numOfTables = 6;
    table.callTimeSec = 30;
    table.freezeCallTimeSec = 40;
    table.freezeCallTimeThresholdSec = 50;
    table.callBreakNumRounds = 5;
    table.callBreakSecondWinnerPrizePart = 0.3;
    table.maxBetThreshold = 999;
    table.big2ScoreType = 2;
    table.big2MaxScorePoints = 300;
    table.plrs = 300;
    table.minCash = 10;
    table.maxCash = 20;
    table.avgCash = 15;
    table.chDisabled = true;
    table.paused = true;
    table.adminPaused = true;
    table.handsPerHour = 80;
    table.avgPot = 123;
    table.numAwaitingPlrs = 2;
    table.gameServerId = 3;
    table.doneAutoResumeByNumPlayers = true;
    table.doneManualResume = true;
    table.resumeStamp = "2024-01-01 00:00:00";
    table.rummyPrizePool = 444;
    table.tableState = 7;
    table.numRemainingBatch = 2;
    table.secPerMove = 15;
    table.secTimeBank = 60;
    table.setGroupActivity(3);
    table.addGroupActivity(7);
    table.addGroupActivity(3);
    table.setAttribute("MixedGameParameters", "H,O");
    return table;
}

class TableInfoRecord : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initConverterTables(); }
};

TEST_F(TableInfoRecord, WireContractAtEveryGate)
{
    recordtest::expectWireContract(filledTable(), kTableVersions);
    recordtest::expectWireContract(CTableInfo(), kTableVersions);
    recordtest::expectRoundTripEqual(filledTable());
    recordtest::expectRoundTripEqual(filledTable(), 341);

    CTableInfoPermanent permanent = filledTable();
    recordtest::expectWireContract(permanent, kTableVersions);
    recordtest::expectRoundTripEqual(permanent);
    CTableInfoState state = filledTable();
    recordtest::expectWireContract(state, kTableVersions);
    recordtest::expectRoundTripEqual(state);
}

TEST_F(TableInfoRecord, PermanentGates)
{
    const CTableInfoPermanent table;
    // Each gate adds its field's bytes.
    EXPECT_EQ(table.size(204) - table.size(203), 1u);     // watchersWriteToChatMode
    EXPECT_EQ(table.size(186) - table.size(185), 8u + 1); // vpip value and hands
    EXPECT_EQ(table.size(273) - table.size(272), 1u);     // fixedRakePerHandValue
    EXPECT_EQ(table.size(282) - table.size(281), 1u);     // useFixedRakePerHand
    EXPECT_EQ(table.size(341) - table.size(340), 2u);     // big two

    // A version-200 stream leaves the closed fields at their defaults.
    CTableInfoPermanent source = filledTable();
    CTableInfoPermanent target = filledTable();
    ASSERT_TRUE(recordtest::readAt(target, writeAt(source, 200), 200));
    EXPECT_EQ(target.watchersWriteToChatMode, '_');
    EXPECT_EQ(target.useFixedRakePerHand, '_');
    EXPECT_EQ(target.fixedRakePerHandValue, 0);
    EXPECT_EQ(target.numOfTables, 1u);
    EXPECT_EQ(target.callTimeSec, 0u);
    EXPECT_EQ(target.freezeCallTimeSec, 0u);
    EXPECT_EQ(target.freezeCallTimeThresholdSec, 0u);
    EXPECT_EQ(target.callBreakNumRounds, 0u);
    EXPECT_EQ(target.callBreakSecondWinnerPrizePart, 0.0);
    EXPECT_EQ(target.maxBetThreshold, 0);
    EXPECT_EQ(target.big2ScoreType, 0);
    EXPECT_EQ(target.big2MaxScorePoints, 0u);
    EXPECT_EQ(target.vpipMinValue, 0.25);

    CTableInfoPermanent longName;
    longName.name = CStringUtf8(std::string(40000, 'n').c_str());
    recordtest::expectRoundTripEqual(longName);
}

TEST_F(TableInfoRecord, PermanentEqualityAndHelpers)
{
    CTableInfoPermanent a;
    CTableInfoPermanent b;
    EXPECT_TRUE(a == b);
    b.ante = 1;
    EXPECT_FALSE(a == b);

    CTableInfoPermanent table;
    table.applyMixedGameType();
    EXPECT_EQ(table.GT, 'H');
    table.PType = 'U';
    table.mixedGameTypeName = "8-game";
    table.applyMixedGameType();
    EXPECT_EQ(table.GT, '#');
    EXPECT_EQ(table.PType, 'F');

    table.requirePlayerTag = true;
    table.tag = " VIP ";
    EXPECT_FALSE(table.isPlayerTagMismatch("vip"));
    EXPECT_TRUE(table.isPlayerTagMismatch("vip2"));
    table.tag = "   ";
    EXPECT_FALSE(table.isPlayerTagMismatch("vip2"));
    table.tag = "VIP";
    table.requirePlayerTag = false;
    EXPECT_FALSE(table.isPlayerTagMismatch("other"));

    table.flags |= CTableInfoPermanent::kFlagFixedRakePerHand;
    table.useFixedRakePerHand = 'E';
    EXPECT_FALSE(table.isFixedRakePerHandApplied(true));
    table.fixedRakePerHandValue = 5;
    EXPECT_TRUE(table.isFixedRakePerHandApplied(false));
    table.useFixedRakePerHand = '_';
    EXPECT_FALSE(table.isFixedRakePerHandApplied(false));
    EXPECT_TRUE(table.isFixedRakePerHandApplied(true));
    table.flags = 0;
    EXPECT_FALSE(table.isFixedRakePerHandApplied(true));
}

TEST_F(TableInfoRecord, PlayerCountChangesFormAt241)
{
    CTableInfoState state;
    state.plrs = 300;
    const recordtest::Bytes at240 = writeAt(state, 240);
    const recordtest::Bytes at241 = writeAt(state, 241);
    ASSERT_GE(at240.size(), 5u);
    EXPECT_EQ(at240[4], 0x2C);
    EXPECT_EQ(hex(recordtest::Bytes(at241.begin() + 4, at241.begin() + 6)), "AC 02");
    EXPECT_EQ(at241.size(), at240.size() + 1);
}

TEST_F(TableInfoRecord, StateGatesStoreZero)
{
    const CTableInfoState source = filledTable();
    CTableInfoState target = filledTable();
    ASSERT_TRUE(recordtest::readAt(target, writeAt(source, 186), 186));
    EXPECT_EQ(target.tableState, 0);
    EXPECT_EQ(target.numRemainingBatch, 0u);
    EXPECT_EQ(target.secPerMove, 0u);
    EXPECT_EQ(target.secTimeBank, 0u);
    EXPECT_EQ(target.rummyPrizePool, 444);
}

TEST_F(TableInfoRecord, UnchangedTableIsFiveBytes)
{
    CTableInfo unchanged;
    unchanged.tableId = 0x01020304;
    unchanged.contentKind = CTableInfo::kContentUnchanged;
    for (std::uint32_t version : kTableVersions) {
        EXPECT_EQ(hex(writeAt(unchanged, version)), "04 03 02 01 02");
        EXPECT_EQ(unchanged.size(version), 5u);
    }
    EXPECT_EQ(unchanged.toString(300), "Table[16909060] [UNCHANGED]");

    CTableInfo held = filledTable();
    ASSERT_TRUE(recordtest::readAt(held, writeAt(unchanged, 300), 300));
    EXPECT_EQ(held.tableId, 0x01020304u);
    EXPECT_EQ(held.contentKind, 2);
    CTableInfo expected = filledTable();
    expected.tableId = 0x01020304;
    EXPECT_TRUE(held == expected);
    EXPECT_EQ(held.name, "Main");
}

TEST_F(TableInfoRecord, AttributesFrom217AndGroupActivities)
{
    CTableInfo table;
    table.setAttribute("a", "b");
    EXPECT_EQ(table.size(217) - table.size(216), 1u + 3 + 3);
    CTableInfo back;
    back.setAttribute("kept", "1");
    ASSERT_TRUE(recordtest::readAt(back, writeAt(table, 216), 216));
    EXPECT_TRUE(back.hasAttribute("kept"));
    ASSERT_TRUE(recordtest::readAt(back, writeAt(table, 217), 217));
    EXPECT_FALSE(back.hasAttribute("kept"));
    EXPECT_EQ(back.getAttribute("A", ""), "b");

    CTableInfoGroupActivity activities;
    activities.addGroupActivity(7);
    activities.addGroupActivity(3);
    activities.setGroupActivity(31);
    EXPECT_EQ(activities.size(), 16u);
    EXPECT_TRUE(activities.hasGroupActivity(31));
    EXPECT_FALSE(activities.hasGroupActivity(32));
    EXPECT_TRUE(activities.containsGroupActivity(7));
    try {
        activities.setGroupActivity(32);
        FAIL() << "no exception";
    } catch (const orv::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Wrong group activity value");
    }
    EXPECT_EQ(activities.gaFlags, 0x80000000u);
    EXPECT_EQ(activities.toString(), ", gaFlags=2147483648, gactivities=2\n[0] (3)\n[1] (7)\n");
}

TEST_F(TableInfoRecord, GroupActivitiesAreWrittenAscending)
{
    CTableInfo table;
    table.addGroupActivity(7);
    table.addGroupActivity(3);
    const recordtest::Bytes bytes = writeAt(table, 216);
    // The table ends with gaFlags, the count and the two identifiers.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(hex(recordtest::Bytes(bytes.end() - 16, bytes.end())),
              hex(bytesOf("00000000 02000000 03000000 07000000")));
}

TEST_F(TableInfoRecord, EqualityIgnoresContentKind)
{
    CTableInfo a = filledTable();
    CTableInfo b = filledTable();
    b.contentKind = 5;
    EXPECT_TRUE(a == b);
    b.avgPot = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.addGroupActivity(99);
    EXPECT_FALSE(a == b);
    b = a;
    b.setAttribute("x", "y");
    EXPECT_FALSE(a == b);

    utils::CRummyTableProgressInfo progress;
    progress.groupNumber = 4;
    progress = utils::CRummyTableProgressInfo();
    static_cast<CTableInfo&>(progress) = a;
    EXPECT_TRUE(static_cast<const CTableInfo&>(progress) == a);
}

TEST_F(TableInfoRecord, RemainingPlayTime)
{
    ScopedTimeSource clock("2024-05-01 12:00:00");
    CTableInfo table;
    table.playTimeLimit = 3600;
    EXPECT_EQ(table.remainingPlayTime(), -1); // bit 21 clear
    table.flags |= CTableInfoPermanent::kFlagPlayTimeLimit;
    EXPECT_EQ(table.remainingPlayTime(), 3600); // never resumed
    table.resumeStamp = "2024-05-01 11:58:20";
    EXPECT_EQ(table.remainingPlayTime(), 3500);
    table.resumeStamp = "2024-05-01 10:00:00";
    EXPECT_EQ(table.remainingPlayTime(), -3600);
    table.resumeStamp = "yesterday";
    EXPECT_EQ(table.remainingPlayTime(), -1);
    table.resumeStamp = "";
    EXPECT_EQ(table.remainingPlayTime(), -1);
    table.playTimeLimit = 0;
    table.resumeStamp = nullDateTime();
    EXPECT_EQ(table.remainingPlayTime(), -1);
}

TEST_F(TableInfoRecord, ResetClubAndResume)
{
    CTableInfo table = filledTable();
    table.resetClubAndResume();
    EXPECT_FALSE(table.isClubTable);
    EXPECT_FALSE(table.needClubOwnerConfirm);
    EXPECT_EQ(table.club, 0u);
    EXPECT_FALSE(table.doneAutoResumeByNumPlayers);
    EXPECT_FALSE(table.doneManualResume);
    EXPECT_EQ(table.resumeStamp, nullDateTime());
}

TEST_F(TableInfoRecord, DebugTexts)
{
    const CTableInfo table = filledTable();
    const std::string permanent =
        "Table[77], tour=5, name=Main, GT=gt.omaha, PType=pt.pot-limit, MT=mt.tour, "
        "blinds=50/100, speed=gs.fast, seats=9 ante=10 decks=2 tag=vip requirePlayerTag=1 "
        "templateTableId=8 numRestraddleAllowed=2 creatorId=9 rakeTN=rake ffMaxEntries=3 "
        "ffOccupancy=60 ffMinPlayers=70000 useGroupActivityFilter=1 style=dark isClubTable=1 "
        "needClubOwnerConfirm=1 club=12 playTimeLimit=3600 minBuyinAmount=1000 "
        "maxBuyinAmount=5000000 mixedGameTypeName=HORSE cashTableName=cash ipRestrictionMode=I "
        "gpsRestrictionMode=G chineseContinuousPlay=C watchersWriteToChatMode=W useFixedRake=1 "
        "fixedRakePart=0.05 fixedRakeCap=300";
    const std::string middle =
        " expectingStopStamp=2024-01-02 03:04:05 isAutoResumedByNumPlayers=1 "
        "autoResumedNumPlayers=4 runItTwiceMode=A balancedMode=B rummyCardsOnHand=10 "
        "rummyNumDeals=3 rummyPoolType=-3 rabbitHuntingPrice=7 tbtRakeSchema=R gameAnteType=A "
        "tamQuilJackpotType=F jackpotBankId=4";
    const std::string newest =
        " vpipMinValue=0.25 vpipMinHands=200 numOfTables=6 callTimeSec=30 freezeCallTimeSec=40 "
        "freezeCallTimeThresholdSec=50 callBreakNumRounds=5 callBreakSecondWinnerPrizePart=0.3 "
        "maxBetThreshold=999 big2ScoreType=2 big2MaxScorePoints=300 [P__S__T___]";
    const std::string state =
        ", plrs=300, cash=10-20-15, chDisabled=true, paused=true, adminPaused=true, H/hr=80, "
        "avgPot=123, numAwaitingPlrs=2, gameServerId=3, doneAutoResumeByNumPlayers=1, "
        "doneManualResume=1, resumeStamp=2024-01-01 00:00:00, rummyPrizePool=444";
    const std::string tail = ", gaFlags=8, gactivities=2\n[0] (3)\n[1] (7)\n"
                             ", attributes=['MixedGameParameters':'H,O']";
    EXPECT_EQ(table.toString(recordtest::kNewest),
              (permanent + " useFixedRakePerHand=E fixedRakePerHandValue=25" + middle + newest +
               state + ", tableState=7, numRemainingBatch=2, secPerMove=15, secTimeBank=60" + tail)
                  .c_str());
    EXPECT_EQ(table.toString(185), (permanent + middle + " [P__S__T___]" + state + tail).c_str());
    EXPECT_EQ(CTableInfoBase().toString(0), "Table[0]");
    CTableInfoState alone;
    alone.tableId = 1;
    EXPECT_EQ(alone.toString(299),
              "Table[1], plrs=0, cash=0-0-0, chDisabled=false, paused=false, adminPaused=false, "
              "H/hr=0, avgPot=0, numAwaitingPlrs=0, gameServerId=0, "
              "doneAutoResumeByNumPlayers=0, doneManualResume=0, "
              "resumeStamp=0000-00-00 00:00:00, rummyPrizePool=0, tableState=0, "
              "numRemainingBatch=0");
    EXPECT_EQ(static_cast<const CTableInfoPermanent&>(table).CTableInfoPermanent::toString(185),
              (permanent + middle + " [P__S__T___]").c_str());
}

} // namespace
} // namespace Poker
