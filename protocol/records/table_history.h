#pragma once
// The history of one table from its start to its end: totals of the table
// (CTableInfoForTableHistory, "tables" of "TablesHistory", "report" of
// "PlayerOnTableFinancialReport") with one CPlayerInfoForTableHistory per player entry.
// Plain values, used by one thread at a time. Date-time texts are read with
// historyStampSeconds (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CPlayerInfoForTableHistory : public wire::CWireRecord<CPlayerInfoForTableHistory>
{
public:
    CPlayerInfoForTableHistory() = default;

    // The insurance sums travel above 201, playerOnTableId above 293; read below a gate
    // stores 0.
    // The gated fields print only where they travel.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0; // low 32 bits on the wire
    orv::base::CStringUtf8 playerNick;
    std::int64_t toTable = 0;
    std::int64_t fromTable = 0;
    orv::base::CStringUtf8 startedStamp; // date-time text
    orv::base::CStringUtf8 endedStamp;   // date-time text
    std::uint32_t avatarId = 0;
    orv::base::CStringUtf8 displayName;
    std::int64_t sumRake = 0;
    std::uint64_t sumHands = 0; // low 32 bits on the wire
    char leaveMethod = '_';
    std::int64_t leaveAmount = 0;
    std::int64_t maxPot = 0;
    std::int64_t sumOnTable = 0;
    std::int64_t sumInsuranceFee = 0;
    std::int64_t sumInsuranceClaimback = 0;
    std::uint32_t playerOnTableId = 0;
};

class CTableInfoForTableHistory : public wire::CWireRecord<CTableInfoForTableHistory>
{
public:
    CTableInfoForTableHistory() = default;

    // The insurance sums travel above 201. The players list has a 4-byte count (at most
    // 10000).
    // One line per player entry after the table's fields.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    orv::base::CStringUtf8 tableName;
    std::int32_t gameType = 0;
    std::int64_t lowBet = 0;
    std::int64_t highBet = 0;
    std::int64_t sumToTable = 0;
    std::int64_t sumFromTable = 0;
    orv::base::CStringUtf8 resumeStamp; // date-time text
    std::uint64_t playTimeLimit = 0;    // low 32 bits on the wire
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    orv::base::CStringUtf8 endedStamp; // date-time text
    std::int64_t sumRake = 0;
    std::int64_t maxPot = 0;
    std::int64_t sumInsuranceFee = 0;
    std::int64_t sumInsuranceClaimback = 0;
    std::vector<CPlayerInfoForTableHistory> players;
};

extern template class wire::CWireRecord<CPlayerInfoForTableHistory>;
extern template class wire::CWireRecord<CTableInfoForTableHistory>;
VQ_RECORD_FIELD_KINDS(CTableInfoForTableHistory);

} // namespace Poker
