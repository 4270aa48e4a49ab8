#pragma once
// The offer to run the rest of the board twice, made to the favourite when everybody is all
// in ("offer" of RunItTwiceOffer). A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One seat taking part in the hand.
struct CRunItTwiceSeatInfo
{
    CRunItTwiceSeatInfo() = default;
    CRunItTwiceSeatInfo(std::uint64_t idx_, float win_, std::uint64_t outs_)
        : idx(idx_), win(win_), outs(outs_)
    {}

    bool operator==(const CRunItTwiceSeatInfo& other) const noexcept
    {
        return idx == other.idx && win == other.win && outs == other.outs;
    }
    bool operator!=(const CRunItTwiceSeatInfo& other) const noexcept { return !(*this == other); }

    std::uint64_t idx = 255; // one byte on the wire
    float win = -1.0f;       // chance of winning, 0 to 1; -1 until set
    std::uint64_t outs = 0;  // one byte on the wire
};

class CRunItTwiceOffer : public ISerializable
{
public:
    CRunItTwiceOffer() = default;
    // timeout stays 0, the seats empty.
    CRunItTwiceOffer(std::uint64_t favSeatIdx, std::int64_t pot, const std::vector<int>& outs);
    CRunItTwiceOffer(const CRunItTwiceOffer&) = default;
    CRunItTwiceOffer& operator=(const CRunItTwiceOffer&) = default;
    ~CRunItTwiceOffer() override = default;

    bool operator==(const CRunItTwiceOffer& other) const;
    bool operator!=(const CRunItTwiceOffer& other) const { return !(*this == other); }

    // favSeatIdx (one byte), pot, timeout, outs, seats (one-byte counts); the same for every
    // version. A list of more than 255 entries raises EInvalidArgument "Vector size too long:
    // write %1 of %2" before anything is written.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "RunItTwiceOffer( favSeatIdx=3, pot=2400, timeout=10, outs=Ah;Kd, seats=[( idx=3,
    // win=0.75, outs=0) ]" (no closing parenthesis after the list).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint64_t favSeatIdx = 255;
    std::int64_t pot = 0;
    std::uint32_t timeout = 0; // seconds to decide
    std::vector<int> outs;     // card codes that would turn the hand
    std::vector<CRunItTwiceSeatInfo> seats;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CRunItTwiceOffer);

} // namespace Poker
