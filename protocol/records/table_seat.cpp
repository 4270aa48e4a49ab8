#include "protocol/records/table_seat.h"

#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CTableSeat>()
{
    using C = CTableSeat;
    static const auto fields = wire::namedFields(
        "CTableSeat( ", " )", wire::field<wire::Uint>("tableId", &C::tableId),
        wire::field<wire::IntAsChar>("tableMT", &C::tableMT, wire::textBy<wire::moneyTypeKey>),
        wire::field<wire::Money>("buyInAmount", &C::buyInAmount),
        wire::field<wire::Uint>("buyInBBMult", &C::buyInBBMult),
        wire::field<wire::UlongAsUint>("seatIdx", &C::seatIdx),
        wire::field<wire::Uint>("serverId", &C::serverId));
    return fields;
}

template class wire::CWireRecord<CTableSeat>;

CTableSeat::CTableSeat(std::uint32_t serverId_, std::uint32_t tableId_, int tableMT_,
                       std::int64_t buyInAmount_, std::uint32_t buyInBBMult_,
                       std::uint64_t seatIdx_)
    : tableId(tableId_), tableMT(tableMT_), buyInAmount(buyInAmount_), buyInBBMult(buyInBBMult_),
      seatIdx(seatIdx_), serverId(serverId_)
{}

} // namespace Poker
