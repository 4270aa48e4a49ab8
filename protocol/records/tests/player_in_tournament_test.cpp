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

// The entry with flags that alternate, so that neighbouring fields trading places change the
// bytes (filledEntry sets every flag).
CPlayerInTournamentInfo goldenEntry()
{
    CPlayerInTournamentInfo entry = filledEntry();
    entry.outLevel = 40; // filledEntry's 12 is also its rebuy fee
    entry.pro = false;
    entry.wonTicket = false;
    entry.wonTokenPrize = false;
    entry.bounty = false;
    entry.isRabbitHuntingPurchased = false;
    return entry;
}

TEST(PlayerInTournamentRecord, GoldenBytesAcrossTheGates)
{
    const std::string keys = "CDAB0000"           // leadingValue
                             "05000000 06000000"  // id, tournamentId
                             "02 03 01";          // plEntryIdx, entryCnt, entryState
    const std::string entryHead = "0400 6E69636B" // nick "nick"
                                  "04 28"         // level (var-uint), outLevel 40
                                  "58 D401"       // cash 15000
                                  "0300 0400"     // place, placeTo
                                  "01"            // participated
                                  "07000000"      // playerRate
                                  "08000000"      // tableId
                                  "09 0A"         // mainPrizeAmount, secondPrizeAmount
                                  "0B 0C 0D"      // extraBuyIn, rebuyFee, addonFee
                                  "0E000000"      // numberRebuy
                                  "0F000000"      // numberAddon
                                  "1000 1100"     // expectedPlace, expectedPlaceTo
                                  "01 00"         // withTicket, pro
                                  "12000000"      // proColor
                                  "13000000"      // satelliteId
                                  "0100 44"       // displayName "D"
                                  "14000000"      // playerCountryId
                                  "0100 50"       // playerName "P"
                                  "0100 46";      // playerFamilyName "F"
    const std::string tag2Text = "0100 74";       // the "tag2" attribute, old peers only
    const std::string leaving = "15000000"        // tableIdAtLeavingTournament
                                "00 16 4D"        // wonTicket, avatar (var-uint), gender 'M'
                                "17000000"        // entryFeeTransactionId
                                "18000000"        // secondEntryFeeTransactionId
                                "01";             // wonGrantTicket
    const std::string tokenPrize = "00";          // wonTokenPrize, above 241
    const std::string secondPrizeTicket = "01";   // secondPrizeWonGrantTicket, above 251
    const std::string bounties = "00 01"          // bounty, tournament-knockout
                                 "19 1A"          // bntyKnockoutReward, bntyPrize
                                 "00 1B";         // is-rabbit-hunting-purchased, shootout-round
    const std::string ending = "1C 01";           // endingFunds, subphaseWin: above 193
    const std::string initialFunds = "1D";        // initialFundsForShow, above 237
    const std::string hands = "1E";               // sumHands (var-uint), above 285
    const std::string attributes = "01 0400 74616732 0100 74"; // ['tag2':'t'], above 298

    const std::string upTo193 = keys + entryHead + tag2Text + leaving;
    const struct
    {
        std::uint32_t version;
        std::string bytes;
    } cases[] = {
        {0, upTo193 + bounties},
        {193, upTo193 + bounties},
        {194, upTo193 + bounties + ending},
        {237, upTo193 + bounties + ending},
        {238, upTo193 + bounties + ending + initialFunds},
        {241, upTo193 + bounties + ending + initialFunds},
        {242, upTo193 + tokenPrize + bounties + ending + initialFunds},
        {251, upTo193 + tokenPrize + bounties + ending + initialFunds},
        {252, upTo193 + tokenPrize + secondPrizeTicket + bounties + ending + initialFunds},
        {285, upTo193 + tokenPrize + secondPrizeTicket + bounties + ending + initialFunds},
        {286, upTo193 + tokenPrize + secondPrizeTicket + bounties + ending + initialFunds + hands},
        {298, upTo193 + tokenPrize + secondPrizeTicket + bounties + ending + initialFunds + hands},
        {299, keys + entryHead + leaving + tokenPrize + secondPrizeTicket + bounties + ending +
                  initialFunds + hands + attributes},
        {recordtest::kNewest, keys + entryHead + leaving + tokenPrize + secondPrizeTicket +
                                  bounties + ending + initialFunds + hands + attributes},
    };
    const CPlayerInTournamentInfo entry = goldenEntry();
    CPlayerInTournamentInfo unchanged = goldenEntry();
    unchanged.entryState = CPlayerInTournamentInfo::kEntryUnchanged;
    CPlayerInTournamentFeesInfo fees;
    fees.playerId = 1;
    fees.playerEntryIdx = 2;
    fees.buyIn = 1000;
    fees.extraBuyIn = 5;
    fees.entryFee = 100;
    fees.rebuyFee = 3;
    fees.addonFee = 4;
    fees.numberRebuy = 7;
    fees.numberAddon = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        const recordtest::SGoldenCase golden[] = {
            {"entry", entry, c.bytes.c_str(), nullptr},
            {"unchanged entry: the keys and state 2", unchanged,
             "CDAB0000 05000000 06000000 02 03 02", nullptr},
            {"fees", fees,
             "01000000 02" // playerId, playerEntryIdx
             "48 1F00 05"  // buyIn 1000, extraBuyIn 5
             "44 0300"     // entryFee 100
             "03 04"       // rebuyFee, addonFee
             "07000000"    // numberRebuy
             "06000000",   // numberAddon
             nullptr},
        };
        recordtest::expectGolden(golden, c.version);
    }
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
