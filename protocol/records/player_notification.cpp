#include "protocol/records/player_notification.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CPlayerNotificationInfo>()
{
    using R = CPlayerNotificationInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::playerId), wire::field<wire::Text>(&R::externalId),
        wire::field<wire::Text>(&R::externalSystemCode), wire::field<wire::Uint>(&R::skinId));
    return fields;
}

template class wire::CWireRecord<CPlayerNotificationInfo>;

orv::base::CStringUtf8 CPlayerNotificationInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerNotificationInfo( playerId=");
    text << playerId << " externalId=" << externalId << " externalSystemCode=" << externalSystemCode
         << " skinId=" << skinId << ")";
    return text.take();
}

} // namespace Poker
