#include "protocol/records/player_notification.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CPlayerNotificationInfo::wireFields()
{
    using R = CPlayerNotificationInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::playerId), wire::field<wire::Text>(&R::externalId),
        wire::field<wire::Text>(&R::externalSystemCode), wire::field<wire::Uint>(&R::skinId));
    return fields;
}

bool CPlayerNotificationInfo::operator==(const CPlayerNotificationInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CPlayerNotificationInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CPlayerNotificationInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CPlayerNotificationInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CPlayerNotificationInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerNotificationInfo( playerId=");
    text << playerId << " externalId=" << externalId << " externalSystemCode=" << externalSystemCode
         << " skinId=" << skinId << ")";
    return text.take();
}

} // namespace Poker
