#include "base/exceptions.h"
#include "game/states/chinese_results.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(ChineseResultRecords, PointsTravelAsInt16)
{
    CChinesePlayerHandResult result(2);
    result.points = 40000;
    result.bonusPoints = -3;
    EXPECT_EQ(hex(writeAt(result, 0)), hex(bytesOf("02 409C FDFF")));
    const auto back = recordtest::readBack<CChinesePlayerHandResult>(writeAt(result, 0), 0);
    EXPECT_EQ(back.points, -25536);
    EXPECT_EQ(back.bonusPoints, -3);

    CChineseP2PResult p2p;
    p2p.playerId = 1;
    p2p.opponentId = 2;
    p2p.points = -7;
    EXPECT_EQ(p2p.size(0), 10u);
    recordtest::expectWireContract(p2p, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(p2p);
}

TEST(ChineseResultRecords, PlayerResultsTakeTheCountRead)
{
    CChinesePlayerHandResults fresh(5);
    ASSERT_EQ(fresh.results.size(), 3u);
    EXPECT_EQ(fresh.size(0), 4u + 2 + 1 + 15);
    recordtest::expectWireContract(fresh, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(fresh);
    const auto back = recordtest::readBack<CChinesePlayerHandResults>(writeAt(fresh, 0), 0);
    EXPECT_EQ(back.results[2].handType, 2);

    CChinesePlayerHandResults two(6);
    two.results.pop_back();
    CChinesePlayerHandResults target(1);
    ASSERT_TRUE(recordtest::readAt(target, writeAt(two, 0), 0));
    EXPECT_EQ(target, two);

    CChinesePlayerHandResults four(7);
    four.results.emplace_back(9);
    target = CChinesePlayerHandResults(1);
    ASSERT_TRUE(recordtest::readAt(target, writeAt(four, 0), 0));
    EXPECT_EQ(target, four);
}

TEST(ChineseResultRecords, HandNumberIsOneUnsignedByte)
{
    CChineseHandResults total(-1);
    total.setPoints(7, 3);
    const Bytes bytes = writeAt(total, 0);
    EXPECT_EQ(hex(bytes), hex(bytesOf("FF 01 07000000 0300")));
    EXPECT_EQ(total.size(0), bytes.size());
    const auto back = recordtest::readBack<CChineseHandResults>(bytes, 0);
    EXPECT_EQ(back.handNumber, 255);
    EXPECT_EQ(back.points, total.points);
}

TEST(ChineseResultRecords, ListsOfMoreThan255EntriesAreRefused)
{
    CChinesePlayerHandResults player(1);
    player.results.resize(255);
    recordtest::expectRoundTripEqual(player);
    player.results.resize(256);
    try {
        writeAt(player, 0);
        FAIL() << "written";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 256 of 255");
    }

    CChineseHandResults hand(0);
    for (std::uint32_t id = 0; id < 255; ++id) {
        hand.setPoints(id, 1);
    }
    recordtest::expectRoundTripEqual(hand);
    hand.setPoints(1000, 1);
    EXPECT_THROW(writeAt(hand, 0), orv::base::EInvalidArgument);
}

TEST(ChineseResultRecords, PointsAddUpByPlayer)
{
    CChineseHandResults sum(-1);
    sum.setPoints(9, 5);
    CChineseHandResults hand(3);
    hand.setPoints(7, 3);
    hand.setPoints(9, -2);
    sum += hand;
    EXPECT_EQ(sum.handNumber, -1);
    EXPECT_EQ(sum.points, (std::vector<CChineseHandResults::PlayerPoints>{{9, 3}, {7, 3}}));
    EXPECT_EQ(sum.getPoints(7), 3);
    EXPECT_EQ(sum.getPoints(8), 0);
    sum.setPoints(7, -1);
    EXPECT_EQ(sum.getPoints(7), -1);
    EXPECT_EQ(sum.points.size(), 2u);
}

TEST(ChineseResultRecords, DebugTexts)
{
    CChinesePlayerHandResults player(5);
    player.extraPoints = -2;
    player.results[1].points = 3;
    EXPECT_EQ(player.toString(0),
              "CChinesePlayerHandResults( playerId=5, extraPoints=-2 )\n"
              "    0. CChinesePlayerHandResult( handType=0, points=0, bonusPoints=0 )\n"
              "    1. CChinesePlayerHandResult( handType=1, points=3, bonusPoints=0 )\n"
              "    2. CChinesePlayerHandResult( handType=2, points=0, bonusPoints=0 )\n");
    CChineseHandResults hand(-1);
    hand.setPoints(7, -3);
    hand.setPoints(8, 3);
    EXPECT_EQ(hand.toString(0),
              "CChineseHandResults( handNumber=-1 )\n    0. 7: -3\n    1. 8: 3\n");
    CChineseP2PResult p2p;
    p2p.points = -1;
    EXPECT_EQ(p2p.toString(0), "CChineseP2PResult( playerId=0, opponentId=0, points=-1 )");
}

} // namespace
} // namespace Poker
