#include "protocol/records/player_in_tournament_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

const std::vector<std::uint32_t> kEntryVersions =
    recordtest::gateVersions({193, 237, 241, 251, 285, 298});

CPlayerInTournamentInfo filledEntry()
{
    CPlayerInTournamentInfo entry;
    entry.leadingValue = 0xABCD;
    entry.id = 5;
    entry.tournamentId = 6;
    entry.plEntryIdx = 2;
    entry.entryCnt = 3;
    entry.nick = "nick";
    entry.level = 4;
    entry.outLevel = 12;
    entry.cash = 15000;
    entry.place = 3;
    entry.placeTo = 4;
    entry.participated = true;
    entry.playerRate = 7;
    entry.tableId = 8;
    entry.mainPrizeAmount = 9;
    entry.secondPrizeAmount = 10;
    entry.extraBuyIn = 11;
    entry.rebuyFee = 12;
    entry.addonFee = 13;
    entry.numberRebuy = 14;
    entry.numberAddon = 15;
    entry.expectedPlace = 16;
    entry.expectedPlaceTo = 17;
    entry.withTicket = true;
    entry.pro = true;
    entry.proColor = 18;
    entry.satelliteId = 19;
    entry.displayName = "D";
    entry.playerCountryId = 20;
    entry.playerName = "P";
    entry.playerFamilyName = "F";
    entry.tableIdAtLeavingTournament = 21;
    entry.wonTicket = true;
    entry.avatar = 22;
    entry.gender = 'M';
    entry.entryFeeTransactionId = 23;
    entry.secondEntryFeeTransactionId = 24;
    entry.wonGrantTicket = true;
    entry.wonTokenPrize = true;
    entry.secondPrizeWonGrantTicket = true;
    entry.bounty = true;
    entry.tournamentKnockout = true;
    entry.bntyKnockoutReward = 25;
    entry.bntyPrize = 26;
    entry.isRabbitHuntingPurchased = true;
    entry.shootoutRound = 27;
    entry.endingFunds = 28;
    entry.subphaseWin = true;
    entry.initialFundsForShow = 29;
    entry.sumHands = 30;
    entry.setAttribute("tag2", "t");
    return entry;
}

TEST(PlayerInTournamentRecord, DefaultSizes)
{
    const CPlayerInTournamentInfo entry;
    const std::pair<std::uint32_t, std::uint64_t> sizes[] = {
        {193, 94}, {194, 96},  {238, 97},  {241, 97}, {242, 98},
        {252, 99}, {286, 100}, {298, 100}, {299, 99}, {recordtest::kNewest, 99}};
    for (const auto& size : sizes) {
        EXPECT_EQ(entry.size(size.first), size.second) << size.first;
    }
    recordtest::expectWireContract(entry, kEntryVersions);
    recordtest::expectWireContract(filledEntry(), kEntryVersions);
    recordtest::expectRoundTripEqual(filledEntry());
    recordtest::expectRoundTripEqual(filledEntry(), 298);
}

TEST(PlayerInTournamentRecord, UnchangedEntryIsFifteenBytes)
{
    CPlayerInTournamentInfo unchanged;
    unchanged.id = 5;
    unchanged.plEntryIdx = 1;
    unchanged.entryState = CPlayerInTournamentInfo::kEntryUnchanged;
    for (std::uint32_t version : kEntryVersions) {
        EXPECT_EQ(writeAt(unchanged, version).size(), 15u);
        EXPECT_EQ(unchanged.size(version), 15u);
    }
    EXPECT_EQ(unchanged.toString(0), "CPlayerInTournamentInfo( id=5, plEntryIdx=1 [UNCHANGED] )");

    CPlayerInTournamentInfo held = filledEntry();
    ASSERT_TRUE(recordtest::readAt(held, writeAt(unchanged, 300), 300));
    EXPECT_EQ(held.id, 5u);
    EXPECT_EQ(held.entryState, 2);
    EXPECT_EQ(held.leadingValue, 0u);
    EXPECT_EQ(held.nick, "nick");
    EXPECT_EQ(held.sumHands, 30u);
}

TEST(PlayerInTournamentRecord, NarrowFormsAndClosedGates)
{
    const CPlayerInTournamentInfo entry;
    const recordtest::Bytes bytes = writeAt(entry, 300);
    // leadingValue, id, tournamentId, index, count, state, nick, level, outLevel...
    // cash (one byte), place, placeTo.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes[18], 0xFF); // outLevel -1
    EXPECT_EQ(hex(recordtest::Bytes(bytes.begin() + 20, bytes.begin() + 24)), "FF FF FF FF");

    CPlayerInTournamentInfo wide;
    wide.plEntryIdx = 256;
    CPlayerInTournamentInfo back;
    back.plEntryIdx = 9;
    ASSERT_TRUE(recordtest::readAt(back, writeAt(wide, 300), 300));
    EXPECT_EQ(back.plEntryIdx, 0u);

    const CPlayerInTournamentInfo source = filledEntry();
    CPlayerInTournamentInfo old = filledEntry();
    ASSERT_TRUE(recordtest::readAt(old, writeAt(source, 193), 193));
    EXPECT_FALSE(old.wonTokenPrize);
    EXPECT_FALSE(old.secondPrizeWonGrantTicket);
    EXPECT_EQ(old.endingFunds, 0);
    EXPECT_FALSE(old.subphaseWin);
    EXPECT_EQ(old.initialFundsForShow, 0);
    EXPECT_EQ(old.sumHands, 0u);
    EXPECT_EQ(old.getAttribute("tag2", ""), "t");
}

TEST(PlayerInTournamentRecord, EqualityIgnoresTournamentAndState)
{
    CPlayerInTournamentInfo a = filledEntry();
    CPlayerInTournamentInfo b = filledEntry();
    b.tournamentId = 99;
    b.entryState = 3;
    EXPECT_TRUE(a == b);
    b.leadingValue = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.sumHands = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.setAttribute("tag2", "u");
    EXPECT_FALSE(a == b);
}

TEST(PlayerInTournamentRecord, DebugText)
{
    CPlayerInTournamentInfo entry = filledEntry();
    EXPECT_EQ(entry.toString(300),
              "CPlayerInTournamentInfo( id=5, tournamentId=6, plEntryIdx=2, entryCnt=3, nick=nick, "
              "level=4, outLevel=12, cash=15000, place=3, placeTo=4, participated=1, "
              "playerRate=7, tableId=8, mainPrizeAmount=9, secondPrizeAmount=10, extraBuyIn=11, "
              "rebuyFee=12, addonFee=13, numberRebuy=14, numberAddon=15, expectedPlace=16, "
              "expectedPlaceTo=17, withTicket=1, pro=true, proColor=18, satelliteId=19, "
              "displayName=D, playerCountryId=20, playerName=P, playerFamilyName=F, "
              "tableIdAtLeavingTournament=21, wonTicket=1, avatar=22, gender=M, "
              "entryFeeTransactionId=23, secondEntryFeeTransactionId=24, wonGrantTicket=1, "
              "wonTokenPrize=1, secondPrizeWonGrantTicket=1, bounty=1, tournament-knockout=1, "
              "bntyKnockoutReward=25, bntyPrize=26, is-rabbit-hunting-purchased=1, "
              "shootout-round=27, endingFunds=28, subphaseWin=1, initialFundsForShow=29, "
              "sumHands=30, attributes=['tag2':'t'] )");
    const std::string defaults = CPlayerInTournamentInfo().toString(0).c_str();
    EXPECT_NE(defaults.find("outLevel=-1, cash=0, place=-1, placeTo=-1"), std::string::npos);
    EXPECT_NE(defaults.find("expectedPlace=-1, expectedPlaceTo=-1"), std::string::npos);
}

TEST(PlayerInTournamentFeesRecord, WireAndText)
{
    CPlayerInTournamentFeesInfo fees;
    EXPECT_EQ(fees.size(0), 18u);
    EXPECT_EQ(writeAt(fees, 0).size(), 18u);
    fees.playerId = 1;
    fees.playerEntryIdx = 2;
    fees.buyIn = 1000;
    fees.extraBuyIn = 2;
    fees.entryFee = 100;
    fees.rebuyFee = 3;
    fees.addonFee = 4;
    fees.numberRebuy = 5;
    fees.numberAddon = 6;
    recordtest::expectWireContract(fees, {0, recordtest::kNewest});
    recordtest::expectRoundTripEqual(fees);
    EXPECT_EQ(fees.toString(0),
              "CPlayerInTournamentFeesInfo( playerId=1, playerEntryIdx=2, buyIn=1000, "
              "extraBuyIn=2, entryFee=100, rebuyFee=3, addonFee=4, numberRebuy=5, numberAddon=6 )");
}

} // namespace
} // namespace Poker
