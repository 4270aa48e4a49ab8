#include "protocol/records/table_spectator.h"

#include "protocol/wire_record.h"

#include <string_view>

namespace Poker {

template <> const auto& wire::fieldsOf<CTableSpectatorInfo>()
{
    using R = CTableSpectatorInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::tableId), wire::field<wire::Uint>(&R::playerId),
        wire::field<wire::Uint>(&R::avatarId), wire::field<wire::Text>(&R::nickName),
        wire::field<wire::Text>(&R::displayName), wire::field<wire::Text>(&R::lastVisitStamp),
        wire::gated<wire::Uint>(wire::atLeast(R::kCountryFromVersion), &R::playerCountryId, 0u));
    return fields;
}

template class wire::CWireRecord<CTableSpectatorInfo>;

bool CTableSpectatorInfo::visitedLater(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b)
{
    const std::string_view left(a.lastVisitStamp.c_str(), a.lastVisitStamp.length());
    const std::string_view right(b.lastVisitStamp.c_str(), b.lastVisitStamp.length());
    return left > right;
}

orv::base::CStringUtf8 CTableSpectatorInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CTableSpectatorInfo( tableId=");
    text << tableId << ", playerId=" << playerId << ", avatarId=" << avatarId
         << ", nickName=" << nickName << ", displayName=" << displayName
         << ", lastVisitStamp=" << lastVisitStamp;
    if (version >= kCountryFromVersion) {
        text << ", playerCountryId=" << playerCountryId;
    }
    text << ")";
    return text.take();
}

} // namespace Poker
