#include "protocol/records/table_spectator.h"

#include "protocol/wire_record.h"

#include <string_view>

namespace Poker {

template <> const auto& wire::fieldsOf<CTableSpectatorInfo>()
{
    using R = CTableSpectatorInfo;
    static const auto fields = wire::namedFields(
        "CTableSpectatorInfo( ", ")", wire::field<wire::Uint>("tableId", &R::tableId),
        wire::field<wire::Uint>("playerId", &R::playerId),
        wire::field<wire::Uint>("avatarId", &R::avatarId),
        wire::field<wire::Text>("nickName", &R::nickName),
        wire::field<wire::Text>("displayName", &R::displayName),
        wire::field<wire::Text>("lastVisitStamp", &R::lastVisitStamp),
        wire::gated<wire::Uint>(wire::atLeast(R::kCountryFromVersion), "playerCountryId",
                                &R::playerCountryId, 0u));
    return fields;
}

template class wire::CWireRecord<CTableSpectatorInfo>;

bool CTableSpectatorInfo::visitedLater(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b)
{
    const std::string_view left(a.lastVisitStamp.c_str(), a.lastVisitStamp.length());
    const std::string_view right(b.lastVisitStamp.c_str(), b.lastVisitStamp.length());
    return left > right;
}

} // namespace Poker
