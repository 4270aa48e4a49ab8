#pragma once
// One seat at one table on one game server, with the buy-in that goes with it: the elements
// of the play-now answer ("tableSeats" of ClientPlayNowResponse). A plain value used by one
// thread at a time.

#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CTableSeat : public wire::CWireRecord<CTableSeat>
{
public:
    CTableSeat() = default;
    // Note the order: not the wire order.
    CTableSeat(std::uint32_t serverId, std::uint32_t tableId, int tableMT, std::int64_t buyInAmount,
               std::uint32_t buyInBBMult, std::uint64_t seatIdx);
    CTableSeat(const CTableSeat&) = default;
    CTableSeat& operator=(const CTableSeat&) = default;
    ~CTableSeat() override = default;

    // Debug text: "CTableSeat( tableId=1, tableMT=mt.tour, buyInAmount=-5, buyInBBMult=0,
    // seatIdx=255, serverId=0 )".

    std::uint32_t tableId = 0;
    int tableMT = '_';            // money type letter
    std::int64_t buyInAmount = 0; // minor units of tableMT
    std::uint32_t buyInBBMult = 0;
    std::uint64_t seatIdx = 255; // four bytes on the wire
    std::uint32_t serverId = 0;
};

extern template class wire::CWireRecord<CTableSeat>;
VQ_RECORD_FIELD_KINDS(CTableSeat);

} // namespace Poker
