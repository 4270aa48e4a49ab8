#pragma once
// One seat at one table on one game server, with the buy-in that goes with it: the elements
// of the play-now answer ("tableSeats" of ClientPlayNowResponse). A plain value used by one
// thread at a time.

#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CTableSeat : public ISerializable
{
public:
    CTableSeat() = default;
    // Note the order: not the wire order.
    CTableSeat(std::uint32_t serverId, std::uint32_t tableId, int tableMT, std::int64_t buyInAmount,
               std::uint32_t buyInBBMult, std::uint64_t seatIdx);
    CTableSeat(const CTableSeat&) = default;
    CTableSeat& operator=(const CTableSeat&) = default;
    ~CTableSeat() override = default;

    bool operator==(const CTableSeat& other) const;
    bool operator!=(const CTableSeat& other) const { return !(*this == other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CTableSeat( tableId=1, tableMT=mt.tour, buyInAmount=-5, buyInBBMult=0, seatIdx=255,
    // serverId=0 )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    int tableMT = '_';            // money type letter
    std::int64_t buyInAmount = 0; // minor units of tableMT
    std::uint32_t buyInBBMult = 0;
    std::uint64_t seatIdx = 255; // four bytes on the wire
    std::uint32_t serverId = 0;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CTableSeat);

} // namespace Poker
