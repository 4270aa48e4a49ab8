#include "base/date_time.h"
#include "protocol/records/player_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

CPlayerInfo filledPlayerInfo()
{
    CPlayerInfo player;
    player.id = 42;
    player.firstName = "Ann";
    player.familyName = "Lee";
    player.middleName = "M";
    player.nick = "annie";
    player.city = "Oslo";
    player.additionalInfo = "extra";
    player.chatDisabled = true;
    player.blocked = true;
    player.upTime = 99;
    player.avatar = 300;
    player.gender = 'F';
    player.lvl = 7;
    player.needApprove = true;
    player.rate = 5;
    player.chatBanned = true;
    player.chatBanningLimit = "2030-01-01 00:00:00";
    player.affiliate = true;
    player.tag = "vip";
    player.pro = true;
    player.proColor = 0x00FF00;
    player.displayName = "Ann L";
    player.blockingReason = 'B';
    player.preferedCurrencyId = 3;
    player.isRabbitHuntingPurchased = true;
    player.skinId = 4;
    player.playerCountryId = 47;
    player.numRegSteps = 2;
    player.firstLoginDate = "2020-01-01 00:00:00";
    player.lastLoginDate = "2024-01-01 00:00:00";
    player.setAttribute("tag2", "gold");
    player.setAttribute("other", "1");
    return player;
}

TEST(PlayerInfoRecord, DefaultSizesAcrossTheGates)
{
    const CPlayerInfo player;
    EXPECT_EQ(player.size(298), 60u);
    EXPECT_EQ(player.size(299), 59u);
    EXPECT_EQ(player.size(327), 59u);
    EXPECT_EQ(player.size(328), 63u);
    recordtest::expectWireContract(player, recordtest::gateVersions({298, 327}));
    recordtest::expectWireContract(filledPlayerInfo(), recordtest::gateVersions({298, 327}));
    recordtest::expectRoundTripEqual(filledPlayerInfo());
}

TEST(PlayerInfoRecord, Tag2TravelsAsTextUpTo298)
{
    CPlayerInfo player;
    player.setAttribute("tag2", "abc");
    player.setAttribute("keep", "no");
    const recordtest::Bytes old = writeAt(player, 298);

    CPlayerInfo back;
    back.setAttribute("local", "1");
    ASSERT_TRUE(recordtest::readAt(back, old, 298));
    EXPECT_EQ(back.getAttribute("tag2", ""), "abc");
    EXPECT_TRUE(back.hasAttribute("local")); // the list itself did not travel
    EXPECT_FALSE(back.hasAttribute("keep"));
    EXPECT_EQ(back.firstLoginDate, "");
    EXPECT_EQ(hex(writeAt(back, 298)), hex(old));

    // At 299 the list replaces what the record held.
    ASSERT_TRUE(recordtest::readAt(back, writeAt(player, 299), 299));
    EXPECT_FALSE(back.hasAttribute("local"));
    EXPECT_EQ(back.getAttribute("keep", ""), "no");
}

TEST(PlayerInfoRecord, LoginDatesEmptyBelow328)
{
    CPlayerInfo back = filledPlayerInfo();
    ASSERT_TRUE(recordtest::readAt(back, writeAt(filledPlayerInfo(), 327), 327));
    EXPECT_EQ(back.firstLoginDate, "");
    EXPECT_EQ(back.lastLoginDate, "");
}

TEST(PlayerInfoRecord, GenderIsOneSignedByte)
{
    CPlayerInfo player;
    player.gender = 'M';
    const recordtest::Bytes bytes = writeAt(player, 300);
    // id, six empty texts, two bools, upTime, avatar: the gender byte is at offset 23.
    ASSERT_GT(bytes.size(), 23u);
    EXPECT_EQ(bytes[23], 0x4D);
    player.gender = -1;
    CPlayerInfo back;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(player, 300), 300));
    EXPECT_EQ(back.gender, -1);
}

TEST(PlayerInfoRecord, FullName)
{
    struct Case
    {
        const char* first;
        const char* family;
        const char* middle;
        const char* full;
    };
    const Case cases[] = {
        {"Ann", "", "M", "Ann M"},
        {"", "", "", ""},
        {"", "Lee", "", " Lee"},
        {"Ann", "Lee", "M", "Ann Lee M"},
    };
    for (const Case& c : cases) {
        CPlayerInfo player;
        player.firstName = c.first;
        player.familyName = c.family;
        player.middleName = c.middle;
        EXPECT_EQ(player.fullName(), c.full);
    }
}

TEST(PlayerInfoRecord, ChatBan)
{
    ScopedTimeSource clock("2024-05-01 12:00:00");
    struct Case
    {
        bool banned;
        const char* limit;
        bool expected;
    };
    const Case cases[] = {
        {true, "0000-00-00 00:00:00", true},
        {true, "garbage", true},
        {false, "0000-00-00 00:00:00", false},
        {false, "2024-05-01 13:00:00", true},
        {false, "2024-05-01 11:00:00", false},
        {false, "garbage", false},
        {false, "", false},
    };
    for (const Case& c : cases) {
        CPlayerInfo player;
        player.chatBanned = c.banned;
        player.chatBanningLimit = c.limit;
        EXPECT_EQ(player.isChatBanned(), c.expected) << c.banned << " " << c.limit;
    }
}

TEST(PlayerInfoRecord, Equality)
{
    CPlayerInfo a = filledPlayerInfo();
    CPlayerInfo b = filledPlayerInfo();
    EXPECT_TRUE(a == b);
    b.additionalInfo = "other";
    EXPECT_FALSE(a == b);

    CPlayerInfo c;
    CPlayerInfo d;
    c.setAttribute("x", "1");
    c.setAttribute("y", "2");
    d.setAttribute("y", "2");
    d.setAttribute("x", "1");
    EXPECT_TRUE(c == d);
    d.lastLoginDate = "2024-01-01 00:00:00";
    EXPECT_FALSE(c == d);
}

TEST(PlayerInfoRecord, DebugTexts)
{
    CPlayerInfo player = filledPlayerInfo();
    player.clearAttributes();
    player.setAttribute("tag2", "gold");
    EXPECT_EQ(player.toString(300),
              "CPlayerInfo( id=42, name=Ann Lee M, nick=annie, city=Oslo, chatDisabled=true, "
              "blocked=true, upTime=99, gender=F, avatar=300, lvl=7, needApprove=1, rate=5, "
              "chatBanned=true, chatBanningLimit=2030-01-01 00:00:00, affiliate=true, tag=vip, "
              "pro=true, proColor=65280, displayName=Ann L, playerCountryId=47, "
              "blocking-reason=B, prefered-currency-id=3, is-rabbit-hunting-purchased=1, "
              "skinId=4, numRegSteps=2, firstLoginDate=2020-01-01 00:00:00, "
              "lastLoginDate=2024-01-01 00:00:00, attributes=['tag2':'gold'] )");
    CPlayerInfo zero;
    zero.gender = 0;
    const std::string text = zero.toString(0).c_str();
    EXPECT_NE(text.find(", gender=\\0, "), std::string::npos);
    EXPECT_NE(text.find(", proColor=16711680, "), std::string::npos);
    zero.gender = -1; // a byte above 127 from the wire prints as a number, never throws
    EXPECT_NE(std::string(zero.toString(0).c_str()).find(", gender=-1, "), std::string::npos);
}

TEST(PlayerInfoLightRecord, WireAndText)
{
    CPlayerInfoLight player;
    player.id = 1;
    player.avatar = 300;
    player.nick = "ab";
    EXPECT_EQ(hex(writeAt(player, 0)), hex(bytesOf("01000000 AC02 0200 6162")));
    EXPECT_EQ(player.size(0), 4u + 2 + 2 + 2);
    recordtest::expectRoundTripEqual(player);
    EXPECT_EQ(player.toString(0), "CPlayerInfoLight( id=1, avatar=300, nick=ab )");
}

} // namespace
} // namespace Poker
