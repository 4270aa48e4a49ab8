#pragma once
// A player to be notified, with the player's identity in an external system (the player
// lists of TournamentInviteCallback). A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerNotificationInfo : public wire::CWireRecord<CPlayerNotificationInfo>
{
public:
    CPlayerNotificationInfo() = default;
    CPlayerNotificationInfo(const CPlayerNotificationInfo&) = default;
    CPlayerNotificationInfo& operator=(const CPlayerNotificationInfo&) = default;
    ~CPlayerNotificationInfo() override = default;

    // playerId, externalId, externalSystemCode, skinId.
    // "CPlayerNotificationInfo( playerId=12 externalId=A-77 externalSystemCode=crm skinId=3)"
    // (blanks, not commas, between the items).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 externalId;         // the player's id in the external system
    orv::base::CStringUtf8 externalSystemCode; // which external system
    std::uint32_t skinId = 0;
};

extern template class wire::CWireRecord<CPlayerNotificationInfo>;
VQ_RECORD_FIELD_KINDS(CPlayerNotificationInfo);

} // namespace Poker
