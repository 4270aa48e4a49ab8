#include "config/converters/converter_registry.h"
#include "protocol/records/achievements.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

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

// Each record filled with values of its own, so that two fields trading places change the
// bytes. Only the statistic's BB has a gate (above 185); the others are the same at every
// version.
TEST(AchievementRecords, GoldenBytes)
{
    initConverterTables();
    CPlayerAchievement achievement;
    achievement.type = -3;
    achievement.value = 40001;
    achievement.stamp = "10:00";
    CInterserverAchievement interserver;
    interserver.command = 7;
    interserver.playerId = 8;
    interserver.type = 9;
    interserver.value = -1;
    interserver.stamp = "s";
    interserver.tableId = 10;
    CPlayerStatisticBaseInfo pair;
    pair.plr1 = 1;
    pair.plr2 = 2;
    pair.numHands = 300;
    CPlayerStatisticInfo statistic = playerStatisticFixture();
    statistic.statisticType = 'C';
    const CPlayerOptionInfo option("sound", "on");
    CLobbyStatDetail detail;
    detail.dt = -2;
    detail.mt = 'T';
    detail.n_tables = 3;
    detail.n_players = 70000;
    detail.n_countries = 5;

    const std::string statisticHead = "01000000 02000000"  // plr1, plr2
                                      "48 43";             // GT 'H', statisticType 'C'
    const std::string statisticBigBlind = "48 0600";       // BB 200
    const std::string statisticTail = "2C010000"           // numHands 300
                                      "D7000000 B4000000"  // vpip 215, pfr 180
                                      "28000000 F4010000"  // bet3 40, foldToBet3 500
                                      "4D010000 62020000"  // afq 333, cbet 610
                                      "FA000000 08020000"; // wtsd 250, wsd 520
    const char* const statisticText =
        "CPlayerStatisticInfo( plr1=1, plr2=2, GT=gt.holdem, statisticType=C, BB=200, "
        "numHands=300, vpip=215, pfr=180, bet3=40, foldToBet3=500, afq=333, cbet=610, "
        "wtsd=250, wsd=520 )";
    const std::string closedGate = statisticHead + statisticTail;
    const std::string openGate = statisticHead + statisticBigBlind + statisticTail;

    for (const std::uint32_t version : {0u, 185u, 186u, recordtest::kNewest}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const recordtest::SGoldenCase cases[] = {
            {"achievement", achievement,
             "FDFFFFFF"         // type -3
             "41 E204"          // value 40001
             "0500 31303A3030", // stamp "10:00"
             "CPlayerAchievement( type=-3, value=40001, stamp=10:00 )"},
            {"interserver achievement", interserver,
             "07000000 08000000" // command, playerId
             "09000000 21"       // type, value -1
             "0100 73 0A000000", // stamp "s", tableId
             "CInterserverAchievement( command=7, playerId=8, type=9, value=-1, stamp=s, "
             "tableId=10 )"},
            {"pair statistic", pair,
             "01000000 02000000 AC02", // plr1, plr2, numHands 300 as a var-uint
             "CPlayerStatisticBaseInfo( plr1=1, plr2=2, numHands=300 )"},
            {"statistic", statistic, (version > 185 ? openGate : closedGate).c_str(),
             statisticText},
            {"option", option, "0500 736F756E64 0200 6F6E", // key "sound", value "on"
             "CPlayerOptionInfo( key=sound, value=on )"},
            {"lobby line", detail,
             "FE 54"             // dt -2, mt 'T'
             "03000000 70110100" // n_tables 3, n_players 70000
             "05000000",         // n_countries
             "CLobbyStatDetail( dt=-2 mt=84 n_tables=3 n_players=70000 n_countries=5 )"},
        };
        recordtest::expectGolden(cases, version);
    }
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
