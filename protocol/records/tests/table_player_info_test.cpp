#include "config/converters/converter_registry.h"
#include "game/states/client_seat.h"
#include "protocol/records/player_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

const std::vector<std::uint32_t> kTablePlayerVersions =
    recordtest::gateVersions({194, 197, 242, 246, 298});

template <class R> void fillTablePlayer(R& player)
{
    player.playerId = 11;
    player.playerNick = "nick";
    player.cash = -250;
    player.playerRate = 3;
    player.playerAvatar = 200;
    player.playerLevel = 4;
    player.pro = true;
    player.proColor = 255;
    player.displayName = "Display";
    player.playerCountryId = 33;
    player.entryCnt = 2;
    player.extraEntryIdx = 1;
    player.bounty = true;
    player.bntyKnockoutReward = 500;
    player.playerEntryIdx = 1;
    player.entryState = -2;
    player.leavedEntriesMask = 5;
    player.seatIdx = 3;
    player.isSeatReserved = true;
    player.playerName = "First";
    player.playerFamilyName = "Family";
    player.lastPlayerActivity = "2024-01-01 10:00:00";
    player.isRabbitHuntingPurchased = true;
    player.stickers = {7, 8};
    player.setAttribute("tag2", "x");
}

CClubTablePlayerInfoEx filledClubPlayer()
{
    CClubTablePlayerInfoEx player;
    fillTablePlayer(player);
    player.chatDisabled = true;
    player.clubPlayerRole = 'O';
    player.clubPlayerAgentType = 'A';
    player.clubAgentPlayerId = 5;
    player.clubAgentPlayerNick = "agent";
    player.clubCanApproveMemberRequests = true;
    player.clubAccessToAllGames = true;
    player.clubSumToTable = 1;
    player.clubSumCommission = 2;
    player.clubSumFromTable = 3;
    player.clubSumRake = 4;
    player.clubLastLogin = "2024-02-02 00:00:00";
    player.clubSumGames = 5;
    player.clubSumHands = 6;
    player.clubSumResult = -7;
    player.clubSumFee = 8;
    player.clubSumOnTable = 9;
    player.clubSumInTournament = 10;
    player.setBalance('R', 1000);
    player.setBalance('T', 20);
    return player;
}

TEST(TablePlayerRecord, WireContract)
{
    CTablePlayerInfo player;
    fillTablePlayer(player);
    CTablePlayerInfoEx withChat;
    fillTablePlayer(withChat);
    withChat.chatDisabled = true;
    recordtest::expectWireContract(player, kTablePlayerVersions);
    recordtest::expectWireContract(withChat, kTablePlayerVersions);
    recordtest::expectWireContract(filledClubPlayer(), kTablePlayerVersions);
    recordtest::expectWireContract(CClubTablePlayerInfoEx(), kTablePlayerVersions);
    recordtest::expectRoundTripEqual(player);
    recordtest::expectRoundTripEqual(withChat);
    recordtest::expectRoundTripEqual(filledClubPlayer());
    for (std::uint32_t version : kTablePlayerVersions) {
        EXPECT_EQ(withChat.size(version), player.size(version) + 1) << version;
    }
}

TEST(TablePlayerRecord, Tag2AndAttributes)
{
    CTablePlayerInfo player;
    player.setAttribute("tag2", "x");
    const recordtest::Bytes old = writeAt(player, 298);
    // ... playerName, playerFamilyName, "x", lastPlayerActivity (null date), rabbit, stickers
    const std::string tail = hex(bytesOf("0000 0000 0100 78 1300"));
    EXPECT_NE(hex(old).find(tail), std::string::npos);

    CTablePlayerInfo back;
    back.setAttribute("kept", "1");
    ASSERT_TRUE(recordtest::readAt(back, old, 298));
    EXPECT_EQ(back.getAttribute("tag2", ""), "x");
    EXPECT_TRUE(back.hasAttribute("kept"));

    const recordtest::Bytes newer = writeAt(player, 299);
    EXPECT_EQ(newer.size(), old.size() - 3 + (1 + 6 + 3)); // no text, but the list
    EXPECT_EQ(newer.back(), 'x');

    const CTablePlayerInfo plain;
    const recordtest::Bytes at250 = writeAt(plain, 250);
    EXPECT_NE(hex(at250).find(hex(bytesOf("0000 0000 0000 1300"))), std::string::npos);
}

TEST(TablePlayerRecord, StickersFrom243)
{
    CTablePlayerInfo player;
    EXPECT_EQ(player.size(243) - player.size(242), 4u);
    const recordtest::Bytes at243 = writeAt(player, 243);
    EXPECT_EQ(hex(recordtest::Bytes(at243.end() - 4, at243.end())), "00 00 00 00");

    CTablePlayerInfo back;
    back.stickers = {1, 2, 3};
    ASSERT_TRUE(recordtest::readAt(back, writeAt(player, 242), 242));
    EXPECT_EQ(back.stickers.size(), 3u);
    ASSERT_TRUE(recordtest::readAt(back, at243, 243));
    EXPECT_TRUE(back.stickers.empty());
}

TEST(TablePlayerRecord, ClubGatesAndBalances)
{
    const CClubTablePlayerInfoEx source = filledClubPlayer();
    struct Case
    {
        std::uint32_t version;
        bool agentFields;
        bool resultFields;
        bool onTableFields;
    };
    const Case cases[] = {{246, false, true, true},   {247, true, true, true},
                          {194, false, false, false}, {195, false, true, false},
                          {197, false, true, false},  {198, false, true, true}};
    for (const Case& c : cases) {
        CClubTablePlayerInfoEx back = filledClubPlayer();
        ASSERT_TRUE(recordtest::readAt(back, writeAt(source, c.version), c.version)) << c.version;
        EXPECT_EQ(back.clubPlayerAgentType, c.agentFields ? 'A' : 'X') << c.version;
        EXPECT_EQ(back.clubAccessToAllGames, c.agentFields) << c.version;
        EXPECT_EQ(back.clubSumResult, c.resultFields ? -7 : 0) << c.version;
        EXPECT_EQ(back.clubSumFee, c.resultFields ? 8 : 0) << c.version;
        EXPECT_EQ(back.clubSumOnTable, c.onTableFields ? 9 : 0) << c.version;
        EXPECT_EQ(back.clubSumInTournament, c.onTableFields ? 10 : 0) << c.version;
        EXPECT_EQ(back.balances, source.balances) << c.version;
    }

    // The same money type twice: the last amount stays. Everything but the balances as a
    // default record at 300, then a count of 2 and 'R' 5, 'R' 6.
    CClubTablePlayerInfoEx empty;
    recordtest::Bytes bytes = writeAt(empty, 300);
    bytes.resize(bytes.size() - 4);
    for (std::uint8_t b : bytesOf("02000000 52 05 52 06")) {
        bytes.push_back(b);
    }
    CClubTablePlayerInfoEx back;
    ASSERT_TRUE(recordtest::readAt(back, bytes, 300));
    ASSERT_EQ(back.balances.size(), 1u);
    EXPECT_EQ(back.balances.at('R'), 6);
}

TEST(TablePlayerRecord, EntriesAndAssignment)
{
    CTablePlayerInfo player;
    player.entryCnt = 2;
    player.playerEntryIdx = 1;
    EXPECT_TRUE(player.isCurrentEntry());
    player.playerEntryIdx = 2;
    EXPECT_FALSE(player.isCurrentEntry());

    CPlayerInfo account;
    account.id = 9;
    account.nick = "nick";
    account.rate = 2;
    account.avatar = 3;
    account.pro = true;
    account.proColor = 1;
    account.displayName = "D";
    account.playerCountryId = 4;
    account.firstName = "F";
    account.familyName = "L";
    account.isRabbitHuntingPurchased = true;
    account.setAttribute("Tag2", "g");
    player.cash = 77;
    player.setAttribute("old", "1");
    player.assignFromPlayerInfo(account);
    EXPECT_EQ(player.playerId, 9u);
    EXPECT_EQ(player.playerNick, "nick");
    EXPECT_EQ(player.playerRate, 2u);
    EXPECT_EQ(player.playerAvatar, 3u);
    EXPECT_TRUE(player.pro);
    EXPECT_EQ(player.proColor, 1);
    EXPECT_EQ(player.displayName, "D");
    EXPECT_EQ(player.playerCountryId, 4u);
    EXPECT_EQ(player.playerName, "F");
    EXPECT_EQ(player.playerFamilyName, "L");
    EXPECT_TRUE(player.isRabbitHuntingPurchased);
    EXPECT_EQ(player.getAttribute("tag2", ""), "g");
    EXPECT_FALSE(player.hasAttribute("old"));
    EXPECT_EQ(player.cash, 77);
}

TEST(TablePlayerRecord, DebugTexts)
{
    initConverterTables();
    CClubTablePlayerInfoEx player = filledClubPlayer();
    player.clearAttributes();
    player.setAttribute("tag2", "x");
    const std::string base =
        "playerId=11, playerNick=nick, cash=-250, playerRate=3, playerAvatar=200, "
        "playerLevel=4, pro=true, proColor=255, displayName=Display, playerCountryId=33, "
        "bounty=true, bntyKnockoutReward=500, playerEntryIdx=1, entryState=-2, "
        "leavedEntriesMask=5, entryCnt=2, extraEntryIdx=1, seatIdx=3, isSeatReserved=true, "
        "playerName=First, playerFamilyName=Family, lastPlayerActivity=2024-01-01 10:00:00, "
        "is-rabbit-hunting-purchased=1, attributes=['tag2':'x']";
    const CTablePlayerInfo& plain = player;
    EXPECT_EQ(plain.CTablePlayerInfo::fieldsToString(242), base.c_str());
    EXPECT_EQ(plain.CTablePlayerInfo::fieldsToString(243),
              (base + ", stickerListSize=2[7,8]").c_str());
    utils::CTablePlayerInfoEx lobbyPlayer(plain);
    EXPECT_EQ(lobbyPlayer.toString(242), ("CTablePlayerInfo( " + base + " )").c_str());

    const std::string club =
        ", chatDisabled=true, clubPlayerRole=79, clubPlayerAgentType=65, clubAgentPlayerId=5, "
        "clubAgentPlayerNick=agent, clubCanApproveMemberRequests=true, "
        "clubAccessToAllGames=true, clubSumToTable=1, clubSumCommission=2, clubSumFromTable=3, "
        "clubSumRake=4, clubLastLogin=2024-02-02 00:00:00, clubSumGames=5, clubSumHands=6, "
        "clubSumResult=-7, clubSumFee=8, clubSumOnTable=9, clubSumInTournament=10, "
        "balanceListSize=2\n[0] (mt.money-01, 1000)\n[1] (mt.tour, 20)\n";
    EXPECT_EQ(
        player.toString(300),
        ("CClubTablePlayerInfoEx( " + base + ", stickerListSize=2[7,8]" + club + " )").c_str());
    const std::string old = ", chatDisabled=true, clubPlayerRole=79, clubAgentPlayerId=5, "
                            "clubAgentPlayerNick=agent, clubCanApproveMemberRequests=true, "
                            "clubSumToTable=1, clubSumCommission=2, clubSumFromTable=3, "
                            "clubSumRake=4, clubLastLogin=2024-02-02 00:00:00, clubSumGames=5, "
                            "clubSumHands=6, balanceListSize=0";
    player.clearBalances();
    EXPECT_EQ(player.toString(194), ("CClubTablePlayerInfoEx( " + base + old + " )").c_str());
    CTablePlayerInfoEx withChat;
    EXPECT_EQ(std::string(withChat.toString(0).c_str()).rfind("CTablePlayerInfoEx( playerId=0", 0),
              0u);
}

// The seat takes a table player record through its duck-typed fillFromTablePlayer.
TEST(TablePlayerInfoTest, FillsAClientSeat)
{
    CTablePlayerInfo player;
    player.playerId = 77;
    player.playerEntryIdx = 1;
    player.playerNick = "nick";
    player.cash = 1500;
    player.playerRate = 4;
    player.playerAvatar = 12;
    player.playerLevel = 6;
    player.pro = true;
    player.displayName = "Shown";
    player.playerCountryId = 49;
    player.entryCnt = 2;
    player.isSeatReserved = true;

    CClientSeat seat;
    seat.state = ssFemale | ssSittingOut;
    seat.fillFromTablePlayer(player);
    EXPECT_EQ(77u, seat.playerId);
    EXPECT_EQ(1u, seat.playerEntryIdx);
    EXPECT_EQ("nick", std::string(seat.playerNick.view()));
    EXPECT_EQ(1500, seat.cash);
    EXPECT_EQ(4u, seat.playerRate);
    EXPECT_EQ(12u, seat.playerAvatar);
    EXPECT_EQ(6u, seat.level);
    EXPECT_EQ("Shown", std::string(seat.displayName.view()));
    EXPECT_EQ(49u, seat.playerCountryId);
    EXPECT_EQ(2u, seat.entryCnt);
    EXPECT_EQ(ssSittingOut | ssPro | ssReserved | ssDealt | ssChangeMark, seat.state);

    player.pro = false;
    player.isSeatReserved = false;
    seat.fillFromTablePlayer(player);
    EXPECT_EQ(ssSittingOut | ssDealt | ssChangeMark, seat.state);
}

} // namespace
} // namespace Poker
