#include "protocol/records/table_seat.h"

#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

const auto& CTableSeat::wireFields()
{
    static const auto fields = std::make_tuple(wire::field<wire::Uint>(&CTableSeat::tableId),
                                               wire::field<wire::IntAsChar>(&CTableSeat::tableMT),
                                               wire::field<wire::Money>(&CTableSeat::buyInAmount),
                                               wire::field<wire::Uint>(&CTableSeat::buyInBBMult),
                                               wire::field<wire::UlongAsUint>(&CTableSeat::seatIdx),
                                               wire::field<wire::Uint>(&CTableSeat::serverId));
    return fields;
}

CTableSeat::CTableSeat(std::uint32_t serverId_, std::uint32_t tableId_, int tableMT_,
                       std::int64_t buyInAmount_, std::uint32_t buyInBBMult_,
                       std::uint64_t seatIdx_)
    : tableId(tableId_), tableMT(tableMT_), buyInAmount(buyInAmount_), buyInBBMult(buyInBBMult_),
      seatIdx(seatIdx_), serverId(serverId_)
{}

bool CTableSeat::operator==(const CTableSeat& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CTableSeat::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CTableSeat::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CTableSeat::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CTableSeat::toString(std::uint32_t) const
{
    wire::CRecordText text("CTableSeat( tableId=");
    text << tableId << ", tableMT=" << wire::moneyTypeKey(tableMT)
         << ", buyInAmount=" << buyInAmount << ", buyInBBMult=" << buyInBBMult
         << ", seatIdx=" << seatIdx << ", serverId=" << serverId << " )";
    return text.take();
}

} // namespace Poker
