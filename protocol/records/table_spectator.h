#pragma once
// One person watching a table (the spectator lists of TableSpectators, the "spectator" of
// TableSpectatorNotify). A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CTableSpectatorInfo : public wire::CWireRecord<CTableSpectatorInfo>
{
public:
    // The country travels from this protocol version on.
    static constexpr std::uint32_t kCountryFromVersion = 292;

    CTableSpectatorInfo() = default;
    CTableSpectatorInfo(const CTableSpectatorInfo&) = default;
    CTableSpectatorInfo& operator=(const CTableSpectatorInfo&) = default;
    ~CTableSpectatorInfo() override = default;

    // The ordering of the spectators panel: a before b when a's lastVisitStamp is the greater
    // byte string (the latest visit first, empty stamps last).
    static bool visitedLater(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b);

    // tableId, playerId, avatarId, nickName, displayName, lastVisitStamp, then
    // playerCountryId from version 292 (below it reading sets it to 0).
    // "CTableSpectatorInfo( tableId=1, ..., lastVisitStamp=..., playerCountryId=5)"; the
    // country only from version 292.

    std::uint32_t tableId = 0;
    std::uint32_t playerId = 0;
    std::uint32_t avatarId = 0;
    orv::base::CStringUtf8 nickName;
    orv::base::CStringUtf8 displayName;
    orv::base::CStringUtf8 lastVisitStamp;
    std::uint32_t playerCountryId = 0;
};

extern template class wire::CWireRecord<CTableSpectatorInfo>;
VQ_RECORD_FIELD_KINDS(CTableSpectatorInfo);

} // namespace Poker
