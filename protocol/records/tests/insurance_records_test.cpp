// All-in offers (insurance, run it twice) and the insurance history record.

#include "base/exceptions.h"
#include "protocol/records/insurance_history.h"
#include "protocol/records/insurance_offer.h"
#include "protocol/records/run_it_twice_offer.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

constexpr int kAceHearts = 12 * 4 + 2;
constexpr int kKingDiamonds = 11 * 4 + 1;

CInsuranceOffer insuranceSampleOffer()
{
    CInsuranceOffer offer(2, 1, 1500, {kAceHearts, kKingDiamonds, -1}, 0, 0.5);
    offer.timeout = 15;
    offer.bet = 500;
    offer.seats = {CInsuranceSeatInfo(2, 0.75f, 0), CInsuranceSeatInfo(5, 0.25f, 2)};
    return offer;
}

CRunItTwiceOffer runItTwiceSampleOffer()
{
    CRunItTwiceOffer offer(3, 2400, {kAceHearts, kKingDiamonds});
    offer.timeout = 10;
    offer.seats = {CRunItTwiceSeatInfo(3, 0.75f, 0), CRunItTwiceSeatInfo(6, 0.25f, 2)};
    return offer;
}

CInsuranceHistoryInfo insuranceSampleHistory()
{
    CInsuranceHistoryInfo info;
    info.plId = 77;
    info.plEntryIdx = 1;
    info.potIdx = 2;
    info.pot = 1500;
    info.bet = -3;
    info.fee = 40;
    info.minFee = 5;
    info.subFee = 1;
    info.claim = 1u << 22;
    info.outs = 9;
    info.selOuts = 4;
    info.odds = 1.5;
    info.round = 3;
    info.retainFavor = true;
    return info;
}

TEST(InsuranceRecords, GoldenBytesAndTexts)
{
    const CInsuranceOffer defaultOffer;
    const CInsuranceOffer offer = insuranceSampleOffer();
    const CRunItTwiceOffer defaultRit;
    const CRunItTwiceOffer rit = runItTwiceSampleOffer();
    const CInsuranceHistoryInfo defaultHistory;
    const CInsuranceHistoryInfo history = insuranceSampleHistory();
    const recordtest::SGoldenCase cases[] = {
        {"default insurance offer", defaultOffer, "FF 00 00 00 00 00 0000000000000000 00 00",
         "InsuranceOffer( favSeatIdx=255, potIdx=0, pot=0, timeout=0, turn=0, bet=0, "
         "maxPotPart=0, outs=, seats=[]"},
        {"insurance offer", offer,
         "02 01 5C2E00 0F 00 540F00 000000000000E03F 03 32 2D FF 02"
         " 02 000000000000E83F 00 05 000000000000D03F 02",
         "InsuranceOffer( favSeatIdx=2, potIdx=1, pot=1500, timeout=15, turn=0, bet=500, "
         "maxPotPart=0.5, outs=Ah;Kd;##, seats=[( idx=2, win=0.75, outs=0) ( idx=5, win=0.25, "
         "outs=2) ]"},
        {"default run-it-twice offer", defaultRit, "FF 00 00 00 00",
         "RunItTwiceOffer( favSeatIdx=255, pot=0, timeout=0, outs=, seats=[]"},
        {"run-it-twice offer", rit,
         "03 404B00 0A 02 32 2D 02 03 000000000000E83F 00 06 000000000000D03F 02",
         "RunItTwiceOffer( favSeatIdx=3, pot=2400, timeout=10, outs=Ah;Kd, seats=[( idx=3, "
         "win=0.75, outs=0) ( idx=6, win=0.25, outs=2) ]"},
        {"default insurance history", defaultHistory,
         "00000000 00 00 00 00 00 00 00 00 00 00 0000000000000000 00 00",
         "CInsuranceHistoryInfo( plId=0, plEntryIdx=0, potIdx=0, pot=0, bet=0, fee=0, minFee=0, "
         "subFee=0, claim=0, outs=0, selOuts=0, odds=0, round=0, retainFavor=0"},
        {"insurance history", history,
         "4D000000 01 02 5C2E00 23 480100 05 01 8000000200 09 04 000000000000F83F 03 01",
         "CInsuranceHistoryInfo( plId=77, plEntryIdx=1, potIdx=2, pot=1500, bet=-3, fee=40, "
         "minFee=5, subFee=1, claim=4194304, outs=9, selOuts=4, odds=1.5, round=3, "
         "retainFavor=1"},
    };
    recordtest::expectGolden(cases, 349);
}

// No gates: the same bytes at every version, and every amount around the money-form limits
// sized exactly.
TEST(InsuranceRecords, WireContractAcrossVersionsAndMoneyLimits)
{
    const std::int64_t amounts[] = {0,          31,
                                    32,         (1 << 21) - 1,
                                    1 << 21,    (1LL << 37) - 1,
                                    1LL << 37,  -5,
                                    -(1 << 21), std::numeric_limits<std::int64_t>::min() + 1};
    const auto versions = recordtest::gateVersions({185, 349});
    for (std::int64_t amount : amounts) {
        SCOPED_TRACE(amount);
        CInsuranceOffer offer = insuranceSampleOffer();
        offer.pot = amount;
        offer.turn = -amount;
        offer.bet = amount / 3;
        offer.timeout = static_cast<std::uint32_t>(amount);
        recordtest::expectWireContract(offer, versions);
        recordtest::expectRoundTripEqual(offer, 0);

        CRunItTwiceOffer rit = runItTwiceSampleOffer();
        rit.pot = amount;
        rit.timeout = static_cast<std::uint32_t>(amount);
        recordtest::expectWireContract(rit, versions);
        recordtest::expectRoundTripEqual(rit, 0);

        CInsuranceHistoryInfo history = insuranceSampleHistory();
        history.pot = amount;
        history.claim = -amount;
        history.subFee = amount / 7;
        recordtest::expectWireContract(history, versions);
        recordtest::expectRoundTripEqual(history, 0);
    }
}

TEST(InsuranceRecords, NarrowFieldsOnTheWire)
{
    // A negative pot carries the sign bit; 300 seconds is a two-byte var-int.
    CRunItTwiceOffer rit;
    rit.pot = -5;
    rit.timeout = 300;
    EXPECT_EQ(hex(writeAt(rit, 349)), hex(bytesOf("FF 25 AC02 00 00")));
    EXPECT_EQ(rit.size(349), 6u);

    // Indexes keep their low 8 bits; a card byte reads back sign-extended.
    CInsuranceOffer offer;
    offer.favSeatIdx = 0x102;
    offer.outs = {-1};
    const CInsuranceOffer back = readBack<CInsuranceOffer>(writeAt(offer, 349), 349);
    EXPECT_EQ(back.favSeatIdx, 2u);
    EXPECT_EQ(back.outs, std::vector<int>{-1});

    // win keeps float precision and prints the widened value.
    CRunItTwiceOffer chance;
    chance.seats = {CRunItTwiceSeatInfo(1, 0.3f, 4)};
    const CRunItTwiceOffer chanceBack = readBack<CRunItTwiceOffer>(writeAt(chance, 349), 349);
    EXPECT_EQ(chanceBack.seats.at(0).win, 0.3f);
    EXPECT_EQ(chanceBack.toString(349), "RunItTwiceOffer( favSeatIdx=255, pot=0, timeout=0, "
                                        "outs=, seats=[( idx=1, win=0.3000000119209, outs=4) ]");

    // A stored byte 2 reads as true.
    recordtest::Bytes history = writeAt(CInsuranceHistoryInfo(), 349);
    history.back() = 2;
    EXPECT_TRUE(readBack<CInsuranceHistoryInfo>(history, 349).retainFavor);
}

TEST(InsuranceRecords, WinBeyondFloatRangeReadsAsInfinity)
{
    // A double no float holds: one seat, win 1e300.
    const recordtest::Bytes bytes = bytesOf("FF 00 00 00 01 01 9C7500883CE4377E 00");
    const CRunItTwiceOffer back = readBack<CRunItTwiceOffer>(bytes, 349);
    ASSERT_EQ(back.seats.size(), 1u);
    EXPECT_TRUE(std::isinf(back.seats[0].win));
}

TEST(InsuranceRecords, SeatListsAreResizedOnRead)
{
    CInsuranceOffer three = insuranceSampleOffer();
    three.seats.push_back(CInsuranceSeatInfo(7, 0.5f, 1));
    CInsuranceOffer one = insuranceSampleOffer();
    one.seats.resize(1);

    CInsuranceOffer target = three;
    ASSERT_TRUE(recordtest::readAt(target, writeAt(one, 349), 349));
    EXPECT_TRUE(target == one);
    target = one;
    ASSERT_TRUE(recordtest::readAt(target, writeAt(three, 349), 349));
    EXPECT_TRUE(target == three);

    CRunItTwiceOffer ritTarget = runItTwiceSampleOffer();
    CRunItTwiceOffer ritShort = runItTwiceSampleOffer();
    ritShort.seats.pop_back();
    ASSERT_TRUE(recordtest::readAt(ritTarget, writeAt(ritShort, 349), 349));
    EXPECT_TRUE(ritTarget == ritShort);
}

// A one-byte count cannot carry more than 255 entries: the offer is refused before a single
// byte reaches the stream.
TEST(InsuranceRecords, ListsBeyondOneByteCountAreRefusedBeforeWriting)
{
    struct Case
    {
        std::size_t outs;
        std::size_t seats;
        const char* error;
    };
    const Case cases[] = {
        {256, 0, "Vector size too long: write 256 of 255"},
        {0, 256, "Vector size too long: write 256 of 255"},
        {10001, 0, "Vector size too long: write 10001 of 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        CInsuranceOffer offer;
        offer.outs.assign(c.outs, 5);
        offer.seats.resize(c.seats);
        CRunItTwiceOffer rit;
        rit.outs.assign(c.outs, 5);
        rit.seats.resize(c.seats);
        const ISerializable* const records[] = {&offer, &rit};
        for (const ISerializable* record : records) {
            recordtest::Bytes buffer(64 * 1024);
            CSerializeOutStream out(buffer.data(), buffer.size(), 349);
            try {
                record->write(out);
                ADD_FAILURE() << "no exception";
            } catch (const orv::base::EInvalidArgument& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_EQ(out.bytesWritten(), 0u);
        }
    }
    // 255 entries still fit.
    CInsuranceOffer full;
    full.outs.assign(255, 7);
    full.seats.resize(255);
    recordtest::expectWireContract(full, {349});
    recordtest::expectRoundTripEqual(full);
}

TEST(InsuranceRecords, RoundingRule)
{
    struct Case
    {
        bool roundUp;
        double value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {true, 10.05, 10},
        {true, 10.2, 11},
        {true, 333.33, 334},
        {true, -2.5, -2},
        {true, 7.0, 7},
        {false, 10.9, 10},
        {false, -2.7, -2},
        {true, 1e30, std::numeric_limits<std::int64_t>::max()},
        {true, -1e30, std::numeric_limits<std::int64_t>::min()},
        {true, std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
        {true, std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CInsuranceOffer::roundAmount(c.roundUp, c.value), c.expected)
            << c.roundUp << " " << c.value;
    }
}

TEST(InsuranceRecords, AmountComputations)
{
    CInsuranceOffer offer(0, 0, 1000, {}, 0, 0.5);
    offer.bet = 300;
    EXPECT_EQ(offer.computeMaxAmount(4), 250);
    EXPECT_EQ(offer.computeSecureAmount(4), 75);
    EXPECT_EQ(offer.computeTurnCoverAmount(true, 4, 2), 0);
    EXPECT_EQ(offer.computeTurnCoverAmount(false, 4, 0), 0);
    EXPECT_EQ(offer.computeSubAmount(false, 200, 3), 67); // 66.67 rounds up
    EXPECT_EQ(offer.computeSubAmount(true, 200, 3), 0);

    offer.turn = 100;
    EXPECT_EQ(offer.computeTurnCoverAmount(true, 4, 2), 25);
    EXPECT_EQ(offer.computeTurnCoverAmount(false, 4, 2), 38); // 3 * 100 / 4 / 2 = 37.5
    EXPECT_EQ(offer.computeMaxAmount(4), 250);
    EXPECT_EQ(offer.computeMaxAmount(1), 400); // pot part below pot / odds
    EXPECT_EQ(offer.computeSubAmount(false, 200, 3), 100);
    EXPECT_EQ(offer.computeSubAmount(true, 123456, 3), 0);
    // Odds of 0 give no undefined conversion.
    EXPECT_EQ(offer.computeSecureAmount(0), std::numeric_limits<std::int64_t>::max());
}

} // namespace
} // namespace Poker
