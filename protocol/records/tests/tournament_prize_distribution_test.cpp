// The prize distribution records: percents as doubles or texts, the flag gates, the future
// distribution and the debug texts.

#include "base/exceptions.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Poker::tournament_prize_distribution_test {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

CTournamentPrizeDistribution filledDistribution()
{
    CTournamentPrizeDistribution record;
    record.placeFrom = 3;
    record.placeTo = 5;
    record.mainPrizeAmount = 12345;
    record.mainPrizePercent = 0.25;
    record.secondPrizeAmount = 40;
    record.secondPrizePercent = 0.0525;
    record.satteliteTicket = true;
    record.payed = true;
    record.fiftyFiftyPrizePer100Chips = 7;
    record.shootoutRound = 300;
    record.secondPrizeHasToken = true;
    record.tokenPrize = true;
    record.secondPrizeHasGrantTicket = true;
    return record;
}

TEST(TournamentPrizeDistributionTest, KeepsTheWireContractAtEveryGate)
{
    recordtest::expectWireContract(filledDistribution(),
                                   recordtest::gateVersions({236, 241, 251, 347}));
    recordtest::expectRoundTripEqual(filledDistribution());
}

TEST(TournamentPrizeDistributionTest, PercentsAreDoublesAbove347AndTextsUpTo347)
{
    CTournamentPrizeDistribution record;
    record.mainPrizePercent = 0.25;
    const Bytes newer = writeAt(record, 348);
    const Bytes older = writeAt(record, 347);
    // places 8, three money bytes, round 1, three flags 3, flags after the round 3.
    EXPECT_EQ(newer.size(), 8u + 1 + 8 + 1 + 8 + 3 + 1 + 1 + 3);
    // The main percent follows the first amount: "25.0" as a text, the second "0.0".
    EXPECT_EQ(hex(Bytes(older.begin() + 9, older.begin() + 15)), "04 00 32 35 2E 30");
    EXPECT_EQ(hex(Bytes(older.begin() + 16, older.begin() + 21)), "03 00 30 2E 30");
    EXPECT_DOUBLE_EQ(
        recordtest::readBack<CTournamentPrizeDistribution>(older, 347).mainPrizePercent, 0.25);
    EXPECT_EQ(record.size(347), older.size());
}

TEST(TournamentPrizeDistributionTest, PercentTextsReadFromTheirNumber)
{
    struct Case
    {
        const char* text;
        double fraction;
    };
    const Case cases[] = {{"", 0.0}, {"33.3", 33.3 / 100}, {" 5.25xyz", 5.25 / 100}, {"100", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Zero places, amount 0, the main percent text, then the rest of a default record.
        Bytes bytes = bytesOf("00000000 00000000 00");
        const auto length = static_cast<std::uint8_t>(std::strlen(c.text));
        bytes.push_back(length);
        bytes.push_back(0);
        bytes.insert(bytes.end(), c.text, c.text + length);
        const Bytes tail = bytesOf("00 0300302E30 000000 00 00 000000");
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        CTournamentPrizeDistribution back;
        ASSERT_TRUE(readAt(back, bytes, 300));
        EXPECT_DOUBLE_EQ(back.mainPrizePercent, c.fraction);
    }
}

TEST(TournamentPrizeDistributionTest, APercentTextWithoutANumberFailsTheRead)
{
    const Bytes bytes = bytesOf("05000000 06000000 21 0300616263");
    CTournamentPrizeDistribution back;
    CSerializeInStream in(bytes.data(), bytes.size(), 300);
    EXPECT_THROW(back.read(in), orv::base::EException);
    // The fields before the percent hold their new values.
    EXPECT_EQ(back.placeFrom, 5u);
    EXPECT_EQ(back.placeTo, 6u);
    EXPECT_EQ(back.mainPrizeAmount, -1);
}

TEST(TournamentPrizeDistributionTest, TrailingFlagsFollowTheirGates)
{
    struct Case
    {
        std::uint32_t version;
        std::size_t flagBytes;
    };
    const CTournamentPrizeDistribution record = filledDistribution();
    const std::size_t base = record.size(236);
    for (const Case& c : {Case{236, 0}, Case{237, 1}, Case{242, 2}, Case{252, 3}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(writeAt(record, c.version).size(), base + c.flagBytes);
        const auto back = recordtest::readBack<CTournamentPrizeDistribution>(
            writeAt(record, c.version), c.version);
        EXPECT_EQ(back.secondPrizeHasToken, c.flagBytes >= 1);
        EXPECT_EQ(back.tokenPrize, c.flagBytes >= 2);
        EXPECT_EQ(back.secondPrizeHasGrantTicket, c.flagBytes >= 3);
    }
}

TEST(TournamentPrizeDistributionTest, AnyNonZeroFlagByteIsTrueAndTheRoundIsAVarUint)
{
    CTournamentPrizeDistribution record;
    record.shootoutRound = 300;
    Bytes bytes = writeAt(record, 400);
    // places 8, amount 1, percent 8, amount 1, percent 8: satteliteTicket follows.
    bytes[26] = 0x02;
    EXPECT_EQ(hex(Bytes(bytes.begin() + 30, bytes.begin() + 32)), "AC 02");
    CTournamentPrizeDistribution back;
    ASSERT_TRUE(readAt(back, bytes, 400));
    EXPECT_TRUE(back.satteliteTicket);
    EXPECT_EQ(writeAt(back, 400)[26], 0x01);
}

TEST(TournamentPrizeDistributionTest, DefaultPercentsAreZeroAndTheTextListsEveryField)
{
    const CTournamentPrizeDistribution record;
    EXPECT_EQ(record.mainPrizePercent, 0.0);
    EXPECT_EQ(record.secondPrizePercent, 0.0);
    EXPECT_EQ(record.toString(0),
              "CTournamentPrizeDistribution( placeFrom=0 placeTo=0 mainPrizeAmount=0 "
              "mainPrizePercent=0 secondPrizeAmount=0 secondPrizePercent=0 satteliteTicket=0 "
              "specialPrize=0 payed=0 fiftyFiftyPrizePer100Chips=0 shootoutRound=0 "
              "secondPrizeHasToken=0 secondPrizeHasGrantTicket=0 tokenPrize=0 )");
    EXPECT_EQ(filledDistribution().toString(0),
              "CTournamentPrizeDistribution( placeFrom=3 placeTo=5 mainPrizeAmount=12345 "
              "mainPrizePercent=0.25 secondPrizeAmount=40 secondPrizePercent=0.0525 "
              "satteliteTicket=1 specialPrize=0 payed=1 fiftyFiftyPrizePer100Chips=7 "
              "shootoutRound=300 secondPrizeHasToken=1 secondPrizeHasGrantTicket=1 "
              "tokenPrize=1 )");
}

TEST(TournamentFuturePrizeDistributionTest, FiveNumbersAndATrailingComma)
{
    const CTournamentFuturePrizeDistribution record(8, 20, 4, 1, 2);
    EXPECT_EQ(hex(writeAt(record, 0)),
              "08 00 00 00 14 00 00 00 04 00 00 00 01 00 00 00 02 00 00 00");
    EXPECT_EQ(record.size(0), 20u);
    EXPECT_EQ(record.toString(0), "CTournamentFuturePrizeDistribution(playersFrom=8,playersTo=20,"
                                  "numPrizePlaces=4,numTicketPlacesFrom=1,numTicketPlacesTo=2,)");
    recordtest::expectRoundTripEqual(record, 0);
}

} // namespace Poker::tournament_prize_distribution_test
