#include "protocol/records/jackpot_info.h"

#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CJackpotCandidateInfo -----------------------------------------------------------------

template <> const auto& wire::fieldsOf<CJackpotCandidateInfo>()
{
    using C = CJackpotCandidateInfo;
    static const auto fields = std::make_tuple(wire::field<CSerializer<unsigned int>>(&C::playerId),
                                               wire::field<CSerializer<unsigned int>>(&C::tableId));
    return fields;
}

template class wire::CWireRecord<CJackpotCandidateInfo>;

CStringUtf8 CJackpotCandidateInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CJackpotCandidateInfo( playerId=");
    text << playerId << ", tableId=" << tableId << " )";
    return text.take();
}

// --- CJackpotGameInfo ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CJackpotGameInfo>()
{
    using C = CJackpotGameInfo;
    static const auto fields = std::make_tuple(wire::field<CSerializer<unsigned int>>(&C::tableId),
                                               wire::field<CSerializer<unsigned int>>(&C::gameId),
                                               wire::field<history_forms::CMoney>(&C::jpp),
                                               wire::field<history_forms::CMoney>(&C::jrp));
    return fields;
}

template class wire::CWireRecord<CJackpotGameInfo>;

void CJackpotGameInfo::setGame(std::uint32_t tableId_, std::uint32_t gameId_)
{
    tableId = tableId_;
    gameId = gameId_;
    jpp = 0;
    jrp = 0;
}

CStringUtf8 CJackpotGameInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CJackpotGameInfo( tableId=");
    text << tableId << ", gameId=" << gameId << ", jpp=" << jpp << ", jrp=" << jrp << ")";
    return text.take();
}

} // namespace Poker
