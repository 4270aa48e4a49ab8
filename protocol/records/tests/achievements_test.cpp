#include "config/converters/converter_registry.h"
#include "protocol/records/achievements.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::writeAt;

CPlayerStatisticInfo playerStatisticFixture()
{
    CPlayerStatisticInfo statistic;
    statistic.plr1 = 1;
    statistic.plr2 = 2;
    statistic.GT = 'H';
    statistic.statisticType = 'A';
    statistic.BB = 200;
    statistic.numHands = 300;
    statistic.vpip = 215;
    statistic.pfr = 180;
    statistic.bet3 = 40;
    statistic.foldToBet3 = 500;
    statistic.afq = 333;
    statistic.cbet = 610;
    statistic.wtsd = 250;
    statistic.wsd = 520;
    return statistic;
}

TEST(AchievementRecords, SizesAndRoundTrips)
{
    CPlayerAchievement achievement;
    achievement.type = -3;
    achievement.value = 40000;
    achievement.stamp = "2024-03-01 10:00:00";
    EXPECT_EQ(achievement.size(0), 4u + 3 + 21);
    recordtest::expectWireContract(achievement, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(achievement);

    CInterserverAchievement interserver;
    interserver.command = 7;
    interserver.playerId = 8;
    interserver.type = 9;
    interserver.value = -1;
    interserver.tableId = 10;
    EXPECT_EQ(interserver.size(0), 16u + 1 + 2);
    recordtest::expectRoundTripEqual(interserver);

    const CPlayerOptionInfo empty;
    EXPECT_EQ(writeAt(empty, 0).size(), 4u);
    recordtest::expectRoundTripEqual(CPlayerOptionInfo("sound", "on"));

    CLobbyStatDetail detail;
    detail.dt = -2;
    detail.n_players = 70000;
    EXPECT_EQ(writeAt(detail, 0).size(), 14u);
    EXPECT_EQ(detail.size(kAllVersions), 14u);
    recordtest::expectRoundTripEqual(detail);
}

TEST(AchievementRecords, StatisticFormsDiffer)
{
    // The base record counts hands as a var-uint, the derived one in 4 bytes.
    CPlayerStatisticBaseInfo base;
    base.numHands = 300;
    EXPECT_EQ(writeAt(base, 0).size(), 10u);
    recordtest::expectRoundTripEqual(base);

    CPlayerStatisticInfo statistic;
    statistic.numHands = 300;
    EXPECT_EQ(writeAt(statistic, 185).size(), 46u);
    EXPECT_EQ(writeAt(statistic, 186).size(), 47u);
    recordtest::expectWireContract(playerStatisticFixture(), recordtest::gateVersions({185}));
    recordtest::expectRoundTripEqual(playerStatisticFixture());

    CPlayerStatisticInfo back = playerStatisticFixture();
    ASSERT_TRUE(recordtest::readAt(back, writeAt(playerStatisticFixture(), 185), 185));
    EXPECT_EQ(back.BB, 0);
    EXPECT_EQ(back.wsd, 520u);

    CPlayerStatisticInfo wide;
    wide.GT = 200;
    const Bytes bytes = writeAt(wide, 186);
    EXPECT_EQ(bytes[8], 0xC8);
    EXPECT_EQ(recordtest::readBack<CPlayerStatisticInfo>(bytes, 186).GT, -56);
}

TEST(AchievementRecords, DebugTexts)
{
    initConverterTables();
    CPlayerAchievement achievement;
    achievement.type = 4;
    achievement.value = -5;
    achievement.stamp = "2024-03-01 10:00:00";
    EXPECT_EQ(achievement.toString(0),
              "CPlayerAchievement( type=4, value=-5, stamp=2024-03-01 10:00:00 )");
    CInterserverAchievement interserver;
    interserver.command = -1;
    interserver.playerId = 4000000000u;
    EXPECT_EQ(interserver.toString(0), "CInterserverAchievement( command=-1, playerId=4000000000, "
                                       "type=0, value=0, stamp=, tableId=0 )");

    CPlayerStatisticBaseInfo base;
    base.plr1 = 1;
    base.plr2 = 2;
    base.numHands = 3;
    EXPECT_EQ(base.toString(0), "CPlayerStatisticBaseInfo( plr1=1, plr2=2, numHands=3 )");

    // BB prints whatever the version.
    EXPECT_EQ(playerStatisticFixture().toString(185),
              "CPlayerStatisticInfo( plr1=1, plr2=2, GT=gt.holdem, statisticType=A, BB=200, "
              "numHands=300, vpip=215, pfr=180, bet3=40, foldToBet3=500, afq=333, cbet=610, "
              "wtsd=250, wsd=520 )");
    CPlayerStatisticInfo unknown;
    unknown.GT = 200;
    unknown.statisticType = 0;
    EXPECT_EQ(unknown.fieldsToString(0),
              "plr1=0, plr2=0, GT=default, statisticType=\\0, BB=0, numHands=0, vpip=0, pfr=0, "
              "bet3=0, foldToBet3=0, afq=0, cbet=0, wtsd=0, wsd=0");
    const CPlayerStatisticBaseInfo& asBase = unknown;
    EXPECT_EQ(asBase.toString(0), unknown.toString(0));

    EXPECT_EQ(CPlayerOptionInfo("sound", "on").toString(0),
              "CPlayerOptionInfo( key=sound, value=on )");
    EXPECT_EQ(CLobbyStatDetail().toString(0),
              "CLobbyStatDetail( dt=0 mt=80 n_tables=0 n_players=0 n_countries=0 )");
}

} // namespace
} // namespace Poker
