#include "base/exceptions.h"
#include "protocol/records/participation_info.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

const std::vector<std::uint32_t> kParticipationVersions =
    recordtest::gateVersions({188, 199, 254, 280, 284, 310, 322});

CallBreakSeatResult callBreakResultFixture(int points, int rank)
{
    CallBreakSeatResult result;
    result.pointsX10 = points;
    result.numDeclaredTricks = 3;
    result.numTakenTricks = 4;
    result.winAmount = 500;
    result.rank = rank;
    return result;
}

CParticipationInfo filledParticipation()
{
    CParticipationInfo p;
    p.plId = 1;
    p.plEntryIdx = 2;
    p.bet = 300;
    p.pot = 600;
    p.isOut = true;
    p.isWin = true;
    p.outRnd = 3;
    p.rake = 1500;
    p.ratePoints = 250;
    p.jackpotPotAmountX100 = 300;
    p.jackpotRakeAmountX100 = 7;
    p.cards = CardList{0, 51, -1};
    p.lastCashAmount = 900;
    p.lastCashValid = true;
    p.firstCashAmount = 1000;
    p.cardsShown = true;
    p.isAway = true;
    p.isSB = true;
    p.isBB = true;
    p.isStraddle = true;
    p.scorePoints = -1;
    p.wonPoints = 2;
    p.totalPoints = -3;
    p.loginSessionId = 4;
    p.extras = 5;
    p.jackpotFeeFromWinningAmount = 6;
    p.governmentFee = 7;
    p.betOnPreflop = 8;
    p.betOnFlop = 9;
    p.betOnTurn = 10;
    p.betOnRiver = 11;
    p.insuranceFee = 12;
    p.insuranceClaim = 13;
    p.isVpip = true;
    p.is3BetSecond = true;
    p.afq = true;
    p.cbet = true;
    p.cbetSecond = true;
    p.wsdSecond = true;
    p.wwsf = true;
    p.callbreak = {callBreakResultFixture(31, 1), callBreakResultFixture(-5, 2)};
    return p;
}

TEST(ParticipationRecord, WireContractAndGates)
{
    recordtest::expectWireContract(filledParticipation(), kParticipationVersions);
    recordtest::expectWireContract(CParticipationInfo(), kParticipationVersions);
    recordtest::expectRoundTripEqual(filledParticipation());

    const CParticipationInfo p;
    EXPECT_EQ(p.size(255) - p.size(254), 2u);
    EXPECT_EQ(p.size(311) - p.size(310), 3u);
    EXPECT_EQ(p.size(323) - p.size(322), 2u);
    EXPECT_EQ(p.size(189) - p.size(188), 1u);
    EXPECT_EQ(p.size(200) - p.size(199), 1u);
    EXPECT_EQ(p.size(285) - p.size(284), 4u);

    const CParticipationInfo source = filledParticipation();
    CParticipationInfo back = filledParticipation();
    ASSERT_TRUE(recordtest::readAt(back, writeAt(source, 254), 254));
    EXPECT_EQ(back.jackpotPotAmountX100, 0);
    EXPECT_EQ(back.jackpotRakeAmountX100, 0);
    ASSERT_TRUE(recordtest::readAt(back, writeAt(source, 310), 310));
    EXPECT_FALSE(back.isStraddle);
    EXPECT_EQ(back.insuranceFee, 0);
    EXPECT_EQ(back.insuranceClaim, 0);
    EXPECT_FALSE(back.wwsf);
    EXPECT_EQ(back.jackpotPotAmountX100, 300);
    // Below 281 the seat results carry no rank.
    ASSERT_TRUE(recordtest::readAt(back, writeAt(source, 280), 280));
    ASSERT_EQ(back.callbreak.size(), 2u);
    EXPECT_EQ(back.callbreak[1].rank, 0);
    EXPECT_EQ(back.callbreak[1].pointsX10, -5);
}

// Values of their own and alternating flags, so that neighbouring fields trading places
// change the bytes.
CParticipationInfo goldenParticipation()
{
    CParticipationInfo p;
    p.plId = 0x31;
    p.plEntryIdx = 2;
    p.bet = 300;
    p.pot = 600;
    p.isOut = true;
    p.outRnd = 3;
    p.rake = 1500;
    p.ratePoints = 250;
    p.jackpotPotAmountX100 = 300;
    p.jackpotRakeAmountX100 = 7;
    p.cards = CardList{0, 51, -1};
    p.lastCashAmount = 900;
    p.lastCashValid = true;
    p.firstCashAmount = 1000;
    p.isAway = true;
    p.isBB = true;
    p.scorePoints = -1;
    p.wonPoints = 2;
    p.totalPoints = -3;
    p.loginSessionId = 4;
    p.extras = 5;
    p.jackpotFeeFromWinningAmount = 6;
    p.governmentFee = 7;
    p.betOnPreflop = 8;
    p.betOnFlop = 9;
    p.betOnTurn = 10;
    p.betOnRiver = 11;
    p.insuranceFee = 12;
    p.insuranceClaim = 13;
    p.isVpip = true;
    p.is3Bet = true;
    p.isFoldTo3Bet = true;
    p.afq = true;
    p.cbet = true;
    p.wtsd = true;
    p.wsd = true;
    p.wwsf = true;
    p.callbreak = {callBreakResultFixture(31, 1)};
    return p;
}

TEST(ParticipationRecord, GoldenBytesAcrossTheGates)
{
    const std::string head = "31000000 02"        // plId, plEntryIdx
                             "4C 0900"            // bet 300
                             "58 1200"            // pot 600
                             "01 00 03"           // isOut, isWin, outRnd
                             "5C 2E00"            // rake 1500
                             "5A 0700";           // ratePoints 250
    const std::string jackpot = "AC02 07";        // jackpotPot/RakeAmountX100 300, 7: above 254
    const std::string cash = "03 00 33 FF 00"     // cards {0, 51, -1}, no groups
                             "44 1C00 01"         // lastCashAmount 900, lastCashValid
                             "48 1F00"            // firstCashAmount 1000
                             "00 01 00 01";       // cardsShown, isAway, isSB, isBB
    const std::string straddle = "00";            // isStraddle: above 310
    const std::string points = "01 04 05"         // scorePoints -1, wonPoints 2, totalPoints -3
                               "04000000"         // loginSessionId
                               "05";              // extras
    const std::string jackpotFee = "06";          // jackpotFeeFromWinningAmount: above 188
    const std::string governmentFee = "07";       // above 199
    const std::string streetBets = "08 09 0A 0B"; // betOnPreflop ... betOnRiver: above 284
    const std::string insurance = "0C 0D";        // insuranceFee, insuranceClaim: above 310
    const std::string flags = "01 00 01 00"       // isVpip, isPfr, is3Bet pair
                              "01 00 01 00"       // isFoldTo3Bet pair, afq pair
                              "01 00 01 00"       // cbet pair, wtsd pair
                              "01 00";            // wsd pair
    const std::string wwsf = "01 00";             // wwsf pair: above 322
    const std::string seatResult = "01"           // callbreak count (var-uint)
                                   "1F000000 03000000 04000000" // pointsX10 31, tricks 3, 4
                                   "54 0F00";                   // winAmount 500
    const std::string seatRank = "02";                          // rank 1 (zigzag): from 281

    // The record's bytes at a version: the groups above whose gates are open.
    const auto at = [&](std::uint32_t v) {
        const auto above = [v](std::uint32_t last, const std::string& bytes) {
            return v > last ? bytes : std::string();
        };
        return head + above(254, jackpot) + cash + above(310, straddle) + points +
               above(188, jackpotFee) + above(199, governmentFee) + above(284, streetBets) +
               above(310, insurance) + flags + above(322, wwsf) + seatResult + above(280, seatRank);
    };
    const CParticipationInfo participation = goldenParticipation();
    for (const std::uint32_t version : kParticipationVersions) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string bytes = at(version);
        const recordtest::SGoldenCase golden[] = {
            {"participation", participation, bytes.c_str(), nullptr}};
        recordtest::expectGolden(golden, version);
    }
    // The oldest and newest forms in full.
    EXPECT_EQ(at(0), head + cash + points + flags + seatResult);
    EXPECT_EQ(at(recordtest::kNewest), head + jackpot + cash + straddle + points + jackpotFee +
                                           governmentFee + streetBets + insurance + flags + wwsf +
                                           seatResult + seatRank);
}

TEST(ParticipationRecord, Forms)
{
    CParticipationInfo p;
    p.jackpotPotAmountX100 = 300;
    p.scorePoints = -1;
    const recordtest::Bytes bytes = writeAt(p, 300);
    // plId, idx, bet, pot, isOut, isWin, outRnd, rake, ratePoints, then the jackpot amount.
    ASSERT_GT(bytes.size(), 14u);
    EXPECT_EQ(hex(recordtest::Bytes(bytes.begin() + 12, bytes.begin() + 14)), "AC 02");
    CParticipationInfo back;
    ASSERT_TRUE(recordtest::readAt(back, bytes, 300));
    EXPECT_EQ(back.scorePoints, -1);
    EXPECT_EQ(back.jackpotPotAmountX100, 300);

    CallBreakSeatResult result = callBreakResultFixture(0, 3);
    EXPECT_EQ(result.size(281), 12u + 3 + 1);
    EXPECT_EQ(writeAt(result, 281).back(), 0x06);
    EXPECT_EQ(result.size(280), 15u);
}

TEST(ParticipationRecord, CallBreakCountLimit)
{
    CParticipationInfo p;
    p.callbreak.resize(10001);
    try {
        writeAt(p, 300);
        FAIL() << "no exception";
    } catch (const orv::base::EInvalidArgument& error) {
        EXPECT_STREQ(error.what(), "Vector size too long: write 10001 of 10000");
    }
}

TEST(ParticipationRecord, DebugTexts)
{
    CParticipationInfo p = filledParticipation();
    const std::string cards = p.cards.toString(300).c_str();
    EXPECT_EQ(p.toString(300),
              ("CParticipationInfo( plId=1, plEntryIdx=2, bet=300, pot=600, isOut=true, "
               "outRnd=3, rake=1.5, ratePoints=0.25, jackpotPotAmountX100=300, "
               "jackpotRakeAmountX100=7, lastCashAmount=900, lastCashValid=1, "
               "firstCashAmount=1000, isWin=true, cardsShown=true, isAway=true, isSB=true, "
               "isBB=true, isStraddle=true, scorePoints=-1, wonPoints=2, totalPoints=-3, "
               "loginSessionId=4, extras=5, jackpotFeeFromWinningAmount=6, governmentFee=7, "
               "betOnPreflop=8, betOnFlop=9, betOnTurn=10, betOnRiver=11, insuranceFee=12, "
               "insuranceClaim=13, isVpip=true, isPfr=false, is3Bet=false/true, "
               "isFoldTo3Bet=false/false, afq=true/false, cbet=true/true, wtsd=false/false, "
               "wsd=false/true, wwsf=true/false, " +
               cards +
               ", callbreak=[CallBreakSeatResult( pointsX10=31 numDeclaredTricks=3 "
               "numTakenTricks=4 winAmount=500 rank=1) CallBreakSeatResult( pointsX10=-5 "
               "numDeclaredTricks=3 numTakenTricks=4 winAmount=500 rank=2) ] )")
                  .c_str());
    const std::string plain = CParticipationInfo().toString(0).c_str();
    EXPECT_NE(plain.find(", rake=0, ratePoints=0, "), std::string::npos);
    EXPECT_EQ(plain.find("callbreak"), std::string::npos);
}

TEST(ParticipationDataBaseRecord, GoldenBytes)
{
    CParticipationInfoDataBase p;
    p.id = 1;
    p.gId = 2;
    p.tId = 3;
    p.plId = 4;
    p.cards = "As Kd";
    p.bet = 5;
    p.pot = 6;
    p.isOut = true;
    p.outRnd = 7;
    p.rake = 2500;
    p.highComb = "pair";
    p.lowComb = "8-low";
    p.cardsShown = true;
    p.stackAtHandEnd = 8;
    p.plEntryIdx = 9;
    p.loginSessionId = 10;
    p.scorePoints = -11;
    p.wonPoints = 12;
    p.totalPoints = 13;
    p.extras = 14;
    p.potId = 15;
    p.pitId = 16;
    const recordtest::SGoldenCase golden[] = {
        {"stored participation", p,
         "01000000 02000000 03000000 04000000" // id, gId, tId, plId
         "0500 4173204B64"                     // cards "As Kd"
         "05 06"                               // bet, pot
         "01 07 00"                            // isOut, outRnd, isWin
         "44 4E00"                             // rake 2500
         "0400 70616972"                       // highComb "pair"
         "0500 382D6C6F77"                     // lowComb "8-low"
         "01 08 09"                            // cardsShown, stackAtHandEnd, plEntryIdx
         "0A000000"                            // loginSessionId
         "15 18 1A"                            // scorePoints -11, wonPoints 12, totalPoints 13
         "0E"                                  // extras
         "0F000000 10000000",                  // potId, pitId
         "CParticipationInfoDataBase( id=1, gId=2, tId=3, plId=4, cards=As Kd, bet=5, pot=6, "
         "isOut=true, outRnd=7, isWin=false, rake=2.5, highComb=pair, lowComb=8-low, "
         "cardsShown=true, stackAtHandEnd=8, plEntryIdx=9, loginSessionId=10, "
         "scorePoints=-11, wonPoints=12, totalPoints=13, extras=14, potId=15, pitId=16 )"}};
    recordtest::expectGolden(golden, 0);
    recordtest::expectGolden(golden, recordtest::kNewest);
}

TEST(ParticipationDataBaseRecord, WireAndText)
{
    const CParticipationInfoDataBase empty;
    EXPECT_EQ(empty.size(0), 47u);
    EXPECT_EQ(writeAt(empty, 0).size(), 47u);

    CParticipationInfoDataBase p;
    p.id = 1;
    p.gId = 2;
    p.tId = 3;
    p.plId = 4;
    p.cards = "As Kd";
    p.bet = 5;
    p.pot = 6;
    p.isOut = true;
    p.outRnd = 7;
    p.isWin = true;
    p.rake = 2500;
    p.highComb = "pair";
    p.lowComb = "8-low";
    p.cardsShown = true;
    p.stackAtHandEnd = 8;
    p.plEntryIdx = 9;
    p.loginSessionId = 10;
    p.scorePoints = -11;
    p.wonPoints = 12;
    p.totalPoints = 13;
    p.extras = 14;
    p.potId = 15;
    p.pitId = 16;
    recordtest::expectWireContract(p, {0, recordtest::kNewest});
    recordtest::expectRoundTripEqual(p);
    CParticipationInfoDataBase other = p;
    other.pitId = 0;
    EXPECT_FALSE(other == p);
    EXPECT_EQ(p.toString(0),
              "CParticipationInfoDataBase( id=1, gId=2, tId=3, plId=4, cards=As Kd, bet=5, "
              "pot=6, isOut=true, outRnd=7, isWin=true, rake=2.5, highComb=pair, lowComb=8-low, "
              "cardsShown=true, stackAtHandEnd=8, plEntryIdx=9, loginSessionId=10, "
              "scorePoints=-11, wonPoints=12, totalPoints=13, extras=14, potId=15, pitId=16 )");
}

} // namespace
} // namespace Poker
