#pragma once
// One seat's result of a call-break round: points in tenths, tricks bid and taken, the
// amount won and the place. It is the seat result of the call-break game results
// (CallBreakGameResults::SeatResult names this class) and the element of a participation's
// call-break list. A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CallBreakSeatResult : public ISerializable
{
public:
    CallBreakSeatResult() = default;
    CallBreakSeatResult(const CallBreakSeatResult&) = default;
    CallBreakSeatResult& operator=(const CallBreakSeatResult&) = default;
    ~CallBreakSeatResult() override = default;

    bool operator==(const CallBreakSeatResult& other) const
    {
        return pointsX10 == other.pointsX10 && numDeclaredTricks == other.numDeclaredTricks &&
               numTakenTricks == other.numTakenTricks && winAmount == other.winAmount &&
               rank == other.rank;
    }
    bool operator!=(const CallBreakSeatResult& other) const { return !(*this == other); }

    using ISerializable::read;
    // pointsX10, numDeclaredTricks, numTakenTricks (4 bytes each), winAmount (money), rank
    // (zigzag var-int) from version 281; below it rank reads as 0.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CallBreakSeatResult( pointsX10=.. numDeclaredTricks=.. numTakenTricks=.. winAmount=..
    // rank=..)".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::int32_t pointsX10 = 0;
    std::int32_t numDeclaredTricks = 0;
    std::int32_t numTakenTricks = 0;
    std::int64_t winAmount = 0;
    std::int32_t rank = 0;
};

} // namespace Poker
