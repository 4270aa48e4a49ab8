#include "config/converters/converter_registry.h"
#include "protocol/records/cash_info.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/player_limits_info.h"
#include "protocol/records/server_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

class SmallRecords : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initConverterTables(); }
};

// --- Server info, table events, translations ------------------------------------------------

TEST_F(SmallRecords, ServerInfoGates)
{
    const CServerInfo server;
    EXPECT_EQ(server.size(245), 22u);
    EXPECT_EQ(server.size(253), 24u);
    EXPECT_EQ(server.size(254), 25u);
    EXPECT_EQ(writeAt(server, 254)[20], 0x20);

    CServerInfo filled;
    filled.id = 1;
    filled.slot = "s1";
    filled.terminating = true;
    filled.upTime = 60;
    filled.host = "lobby";
    filled.port = 9000;
    filled.wsURI = "/ws";
    filled.type = 'G';
    filled.gameTypes = {'H', 'O', -56};
    recordtest::expectWireContract(filled, recordtest::gateVersions({245, 253}));
    recordtest::expectRoundTripEqual(filled);
    EXPECT_TRUE(filled.hasGameType('O'));
    EXPECT_FALSE(filled.hasGameType('Z'));

    CServerInfo back = filled;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(filled, 245), 245));
    EXPECT_EQ(back.wsURI, "");
    EXPECT_EQ(back.type, ' ');
    EXPECT_EQ(back.gameTypes.back(), -56); // a byte above 127 reads back negative

    EXPECT_EQ(filled.toString(245),
              "CServerInfo( id=1, slot=s1, terminating=yes, upTime=60, isAppServer=no, "
              "host=lobby, port=9000, wsURI=/ws, type=G, gameTypes=gt.holdem,gt.omaha,default )");
}

TEST_F(SmallRecords, TableEventAndTranslation)
{
    CTableEvent event;
    EXPECT_EQ(event.size(0), 8u);
    event.tableId = 3;
    event.playerEntryIdx = 1;
    event.eventType = -2;
    event.text = "hello";
    recordtest::expectWireContract(event, {0, recordtest::kNewest});
    recordtest::expectRoundTripEqual(event);
    EXPECT_EQ(event.toString(0),
              "CTableEvent( tableId=3, playerEntryIdx=1, eventType=-2, text=hello )");

    CTranslation translation;
    EXPECT_EQ(hex(writeAt(translation, 0)), "00 00 00 00");
    EXPECT_EQ(translation.toString(0), "CTranslation(  :=  )");
    translation.key = "k";
    translation.text = "t";
    recordtest::expectRoundTripEqual(translation);
    EXPECT_EQ(translation.toString(0), "CTranslation( k := t )");
}

// --- Cash and limits ------------------------------------------------------------------------

TEST_F(SmallRecords, CashInfo)
{
    EXPECT_EQ(hex(writeAt(CCashInfo(), 330)), "5F 00");
    EXPECT_EQ(hex(writeAt(CCashInfo(), 331)), "5F 00 00");
    const CCashInfo cash('R', 1000);
    EXPECT_EQ(hex(writeAt(cash, 331)), "52 48 1F 00 00");
    EXPECT_EQ(cash.toString(331), "cashInfo( mt=mt.money-01, ma=1000 bma=0 )");
    EXPECT_EQ(cash.toString(330), "cashInfo( mt=mt.money-01, ma=1000 )");

    const CCashInfo bonus('R', 1000, 250);
    recordtest::expectWireContract(bonus, recordtest::gateVersions({330}));
    CCashInfo back = bonus;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(bonus, 330), 330));
    EXPECT_EQ(back.bma, 0);
    recordtest::expectRoundTripEqual(bonus);
}

TEST_F(SmallRecords, FinancialLimits)
{
    const CFinancialLimitsInfo none;
    EXPECT_EQ(hex(writeAt(none, 304)), "5F 00 00 00 00 00 00 00 00");
    EXPECT_EQ(none.size(305), 10u);

    CFinancialLimitsInfo limits;
    limits.mt = 'T';
    limits.lcsh = 1;
    limits.lsng = 2;
    limits.lmtt = 3;
    limits.lp2p = 4;
    limits.lwd = 5000000;
    limits.la = 6;
    limits.tranml = 7;
    limits.tournml = -8;
    limits.isBonusBalanceLimit = true;
    recordtest::expectWireContract(limits, recordtest::gateVersions({304}));
    recordtest::expectRoundTripEqual(limits);
    CFinancialLimitsInfo back = limits;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(limits, 304), 304));
    EXPECT_FALSE(back.isBonusBalanceLimit);
    EXPECT_EQ(limits.toString(305),
              "finLimInfo( mt=mt.tour, lcsh=1, lsng=2, lmtt=3, lp2p=4, lwd=5000000, la=6, "
              "tranml=7, tournml=-8, isBonusBalanceLimit=1 )");
    EXPECT_EQ(none.toString(304),
              "finLimInfo( mt=mt.unknown, lcsh=0, lsng=0, lmtt=0, lp2p=0, lwd=0, la=0, "
              "tranml=0, tournml=0 )");
}

TEST_F(SmallRecords, PlayerLimitsOldAndNewForms)
{
    const CPlayerLimitsInfo empty;
    EXPECT_EQ(writeAt(empty, 303).size(), 30u);
    EXPECT_EQ(empty.size(303), 30u);
    EXPECT_EQ(hex(writeAt(empty, 304)), "00 00 00 00 50 00");

    CPlayerLimitsInfo limits;
    limits.playerId = 8;
    limits.moneyType = 'R';
    CPlayerLimitsInfo::Limit period;
    period.start = "2024-01-01 00:00:00";
    period.end = "2024-02-01 00:00:00";
    period.param = 5;
    limits.limits[CPlayerLimitsInfo::kSelfRestriction] = period;
    CPlayerLimitsInfo::Limit buyIn;
    buyIn.amount = 1000;
    buyIn.param = 7;
    buyIn.futureAmount = 9;
    buyIn.start = "2024-03-01 00:00:00";
    limits.limits[CPlayerLimitsInfo::kTournamentBuyInLimit] = buyIn;
    recordtest::expectWireContract(limits, recordtest::gateVersions({303, 313}));

    struct Case
    {
        std::uint32_t version;
        std::int64_t param;
        std::int64_t futureAmount;
    };
    for (const Case& c : {Case{303, 0, 0}, Case{310, 7, 0}, Case{314, 7, 9}}) {
        CPlayerLimitsInfo back;
        ASSERT_TRUE(recordtest::readAt(back, writeAt(limits, c.version), c.version));
        ASSERT_TRUE(back.hasLimit(4)) << c.version;
        EXPECT_EQ(back.getLimit(4).amount, 1000);
        EXPECT_EQ(back.getLimit(4).start, "2024-03-01 00:00:00");
        EXPECT_EQ(back.getLimit(4).param, c.param) << c.version;
        EXPECT_EQ(back.getLimit(4).futureAmount, c.futureAmount) << c.version;
        EXPECT_EQ(back.getLimit(1).end, "2024-02-01 00:00:00");
        EXPECT_EQ(back.limits.size(), 2u);
        EXPECT_EQ(back.moneyType, 'R');
    }
    recordtest::expectRoundTripEqual(limits);

    // Type 3 twice in one list: the second wins.
    CPlayerLimitsInfo twice;
    const recordtest::Bytes bytes = bytesOf("01000000 52 02 03 0000 0000 05 00 03 0000 0000 06 00");
    ASSERT_TRUE(recordtest::readAt(twice, bytes, 310));
    ASSERT_EQ(twice.limits.size(), 1u);
    EXPECT_EQ(twice.getLimit(3).amount, 6);
    EXPECT_FALSE(twice.hasLimit(5));
    EXPECT_EQ(twice.getLimit(5), CPlayerLimitsInfo::Limit());

    EXPECT_EQ(empty.toString(0), "CPlayerLimits( playerId=0, moneyType=80, limits=[])");
    EXPECT_EQ(limits.toString(0),
              "CPlayerLimits( playerId=8, moneyType=82, limits=[(type=1, param=5, "
              "start=2024-01-01 00:00:00, end=2024-02-01 00:00:00)(type=4, amount=1000, "
              "param=7, futureAmount=9, start=2024-03-01 00:00:00)])");
}

// --- Chat -----------------------------------------------------------------------------------

TEST_F(SmallRecords, ChatMessageWire)
{
    const CChatMessageInfo line;
    EXPECT_EQ(hex(writeAt(line, 282)), hex(bytesOf("00000000 0000 00000000 0000 0000 01 0000")));
    EXPECT_EQ(line.size(283), 21u);

    CChatMessageInfo filled;
    filled.level = -1;
    filled.creationTime = "12:00";
    filled.authorId = 5;
    filled.author = "bob";
    filled.message = "hi";
    filled.messageType = 28;
    filled.mColor = "#ff0000";
    filled.avatarId = 9;
    recordtest::expectWireContract(filled, recordtest::gateVersions({282}));
    recordtest::expectRoundTripEqual(filled);
    CChatMessageInfo back = filled;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(filled, 282), 282));
    EXPECT_EQ(back.avatarId, 0u);

    CChatMessageInfo other = filled;
    other.mColor = "red";
    EXPECT_FALSE(other == filled);
    EXPECT_EQ(filled.toString(0),
              "CChatMessageInfo( level=-1, creationTime=12:00, authorId=5, author=bob, "
              "messageType=28, message=hi, m-color=#ff0000, avatarId=9)");
}

TEST_F(SmallRecords, ChatHtmlEscapesEveryText)
{
    CChatMessageInfo line;
    line.message = "a<b&c";
    line.escapeMessage();
    EXPECT_EQ(line.message, "a&lt;b&amp;c");

    line.author = "<img src=x onerror='x'>";
    line.creationTime = "\"12\"\n";
    EXPECT_EQ(line.htmlAuthor(), "&lt;img src=x onerror=&#39;x&#39;&gt;");
    EXPECT_EQ(line.htmlCreationTime(), "&quot;12&quot;&#10;");
    EXPECT_EQ(CChatMessageInfo::escapeHtml("it's\r"), "it&#39;s&#13;");

    struct Case
    {
        const char* color;
        const char* html;
    };
    const Case cases[] = {
        {"#ff0000", "#ff0000"}, {"#F00", "#F00"}, {"#ff000080", "#ff000080"},
        {"red", "red"},         {"", ""},         {"#ff00", "#ff00"},
        {"#ff0", "#ff0"},       {"#fg0000", ""},  {"red;background:url(x)", ""},
        {"#12345", ""},         {"\"red\"", ""},  {"expression(alert(1))", ""},
    };
    for (const Case& c : cases) {
        line.mColor = c.color;
        EXPECT_EQ(line.htmlColor(), c.html) << c.color;
    }
}

TEST_F(SmallRecords, ConnectedPlayer)
{
    CConnectedPlayerInfo player;
    player.id = 7;
    player.nick = "abc";
    EXPECT_EQ(hex(writeAt(player, 0)), hex(bytesOf("07000000 0300 616263 0000")));
    EXPECT_EQ(player.size(0), 11u);
    recordtest::expectRoundTripEqual(player);
    EXPECT_EQ(player.toString(0), "CConnectedPlayerInfo( id=7, nick=abc, ip= )");
}

} // namespace
} // namespace Poker
