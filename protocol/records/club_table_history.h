#pragma once
// The club history of cash tables in its two views: the member's own
// (CClubPlayerHistoryInfoForTable, "tables" of "ClubPlayerHistory") and the club owner's
// (CClubOwnerHistoryInfoForTable with one CClubOwnerHistoryPlayerInfoForTable per player,
// "tables"/"table" of the owner-history answers). All amounts are in the record's
// moneyType. Plain values, used by one thread at a time. Date-time texts are read with
// historyStampSeconds (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CClubPlayerHistoryInfoForTable : public wire::CWireRecord<CClubPlayerHistoryInfoForTable>
{
public:
    CClubPlayerHistoryInfoForTable() = default;

    // No gates.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    orv::base::CStringUtf8 tableName;
    std::uint32_t clubId = 0;
    orv::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int64_t lowBet = 0;
    std::int64_t highBet = 0;
    orv::base::CStringUtf8 startedStamp; // date-time text
    orv::base::CStringUtf8 endedStamp;   // date-time text
    std::int64_t toTable = 0;
    std::int64_t commission = 0;
    std::int64_t fromTable = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    std::int64_t sumRake = 0;
};

class CClubOwnerHistoryPlayerInfoForTable
    : public wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTable>
{
public:
    CClubOwnerHistoryPlayerInfoForTable() = default;

    // sumIsVpip travels above 218; read below stores 0.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 playerNick;
    std::int64_t toTable = 0;
    std::int64_t commission = 0;
    std::int64_t fromTable = 0;
    orv::base::CStringUtf8 startedStamp; // date-time text
    orv::base::CStringUtf8 endedStamp;   // date-time text
    std::uint32_t avatarId = 0;
    orv::base::CStringUtf8 displayName;
    std::int64_t sumRake = 0;
    std::uint64_t sumHands = 0; // low 32 bits on the wire
    std::int64_t sumIns = 0;
    std::int64_t sumOnTable = 0;
    std::int64_t sumBuyIn = 0;
    std::uint64_t sumIsVpip = 0; // low 32 bits on the wire
};

class CClubOwnerHistoryInfoForTable : public wire::CWireRecord<CClubOwnerHistoryInfoForTable>
{
public:
    CClubOwnerHistoryInfoForTable() = default;

    // sumOnTable travels above 200; read below stores 0. The players list has a 4-byte
    // count (at most 10000).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    orv::base::CStringUtf8 tableName;
    std::uint32_t clubId = 0;
    orv::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int64_t lowBet = 0;
    std::int64_t highBet = 0;
    std::int64_t sumToTable = 0;
    std::int64_t sumFromTable = 0;
    std::int64_t sumCommission = 0;
    orv::base::CStringUtf8 resumeStamp; // date-time text
    std::uint64_t playTimeLimit = 0;    // low 32 bits on the wire
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    orv::base::CStringUtf8 endedStamp; // date-time text
    std::int64_t sumRake = 0;
    std::int64_t sumInsurance = 0;
    std::int64_t sumBuyIn = 0;
    std::int64_t sumOnTable = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTable> players;
};

extern template class wire::CWireRecord<CClubPlayerHistoryInfoForTable>;
extern template class wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTable>;
extern template class wire::CWireRecord<CClubOwnerHistoryInfoForTable>;
VQ_RECORD_FIELD_KINDS(CClubPlayerHistoryInfoForTable);
VQ_RECORD_FIELD_KINDS(CClubOwnerHistoryInfoForTable);

} // namespace Poker
