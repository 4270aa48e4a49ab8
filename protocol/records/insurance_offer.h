#pragma once
// The all-in insurance offer for one pot ("offer" of InsuranceOffer) and the amount
// computations of the table's insurance panels. A plain value used by one thread at a time.
//
// Amounts are minor units. The odds (payout per unit insured) are not part of the offer: the
// caller looks them up for a number of outs and passes them in.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One seat in the pot; an entry with idx 255 is empty and the table skips it.
struct CInsuranceSeatInfo
{
    CInsuranceSeatInfo() = default;
    CInsuranceSeatInfo(std::uint64_t idx_, float win_, std::uint64_t outs_)
        : idx(idx_), win(win_), outs(outs_)
    {}

    bool operator==(const CInsuranceSeatInfo& other) const noexcept
    {
        return idx == other.idx && win == other.win && outs == other.outs;
    }
    bool operator!=(const CInsuranceSeatInfo& other) const noexcept { return !(*this == other); }

    std::uint64_t idx = 255; // one byte on the wire
    float win = -1.0f;       // share of winning, 0 to 1; -1 until set
    std::uint64_t outs = 0;  // one byte on the wire
};

class CInsuranceOffer : public ISerializable
{
public:
    CInsuranceOffer() = default;
    // bet and timeout stay 0, the seats empty.
    CInsuranceOffer(std::uint64_t favSeatIdx, std::uint64_t potIdx, std::int64_t pot,
                    const std::vector<int>& outs, std::int64_t turn, double maxPotPart);
    CInsuranceOffer(const CInsuranceOffer&) = default;
    CInsuranceOffer& operator=(const CInsuranceOffer&) = default;
    ~CInsuranceOffer() override = default;

    bool operator==(const CInsuranceOffer& other) const;
    bool operator!=(const CInsuranceOffer& other) const { return !(*this == other); }

    // favSeatIdx, potIdx, pot, timeout, turn, bet, maxPotPart, outs, seats (counts and
    // indexes one byte each). A list of more than 255 entries raises EInvalidArgument
    // "Vector size too long: write %1 of %2" before anything is written.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "InsuranceOffer( favSeatIdx=2, potIdx=0, pot=1500, timeout=15, turn=0, bet=500,
    // maxPotPart=0.5, outs=Ah;Kd, seats=[( idx=2, win=0.75, outs=0) ]" (no closing bracket
    // after the list).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Rounding of the amounts: with roundUp the whole part plus 1 when the fraction is above
    // 0.1 (never for negative values), else truncated toward zero. A value outside the
    // 64-bit range saturates; NaN gives 0.
    static std::int64_t roundAmount(bool roundUp, double value);
    // bet / odds: the amount whose payout returns the investment.
    std::int64_t computeSecureAmount(double odds) const;
    // min(pot * maxPotPart - turn, pot / odds): the largest amount that may be insured.
    std::int64_t computeMaxAmount(double odds) const;
    // The least to buy after an insurance on the turn; 0 when there was none.
    std::int64_t computeTurnCoverAmount(bool allOutsSelected, double odds, double otherOdds) const;
    // The sub-amount of a decision that insures only part of the outs; 0 with all outs.
    std::int64_t computeSubAmount(bool allOutsSelected, std::int64_t amount,
                                  double otherOdds) const;

    std::uint64_t favSeatIdx = 255; // 255: no seat
    std::uint64_t potIdx = 0;
    std::int64_t pot = 0;
    std::int64_t bet = 0;                  // the favourite's investment in the pot
    std::uint32_t timeout = 0;             // seconds left to decide
    std::int64_t turn = 0;                 // already insured on the turn
    double maxPotPart = 0.0;               // part of the pot up to which insurance may be bought
    std::vector<int> outs;                 // card codes that beat the favourite
    std::vector<CInsuranceSeatInfo> seats; // the favourite's first

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CInsuranceOffer);

} // namespace Poker
