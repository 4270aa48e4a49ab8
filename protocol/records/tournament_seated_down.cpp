#include "protocol/records/tournament_seated_down.h"

#include "protocol/wire_record.h"

namespace Poker {

void CTournamentPlayerSeatedDown::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, tableId);
    wire::Uint::write(out, playerId);
    wire::UlongAsUchar::write(out, playerEntryIdx);
    wire::Uint::write(out, skinId);
}

void CTournamentPlayerSeatedDown::read(CSerializeInStream& in)
{
    wire::Uint::read(in, tableId);
    wire::Uint::read(in, playerId);
    wire::UlongAsUchar::read(in, playerEntryIdx);
    wire::Uint::read(in, skinId);
}

std::uint64_t CTournamentPlayerSeatedDown::size(std::uint32_t /*version*/) const
{
    return 13;
}

orv::base::CStringUtf8 CTournamentPlayerSeatedDown::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CTournamentPlayerSeatedDown( tableId=");
    text << tableId << " playerId=" << playerId << " playerEntryIdx=" << playerEntryIdx
         << " skinId=" << skinId << " )";
    return text.take();
}

} // namespace Poker
