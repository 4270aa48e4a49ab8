#pragma once
// One stay of a player at a table, from taking a seat until leaving, with the sums that the
// stay produced (the list "playersOnTables" of MyGamesMyResults). A plain value used by one
// thread at a time. Amounts are minor units.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerOnTableInfoDataBase : public wire::CWireRecord<CPlayerOnTableInfoDataBase>
{
public:
    CPlayerOnTableInfoDataBase() = default;
    CPlayerOnTableInfoDataBase(const CPlayerOnTableInfoDataBase&) = default;
    CPlayerOnTableInfoDataBase& operator=(const CPlayerOnTableInfoDataBase&) = default;
    ~CPlayerOnTableInfoDataBase() override = default;

    // The declaration order except that standupStamp travels before sitdownStamp;
    // plEntryIdx and sumHands as their low 32 bits, leaveMethod as one byte.
    // "CPlayerOnTableInfoDataBase( id=..., ..., sumJackpotRakeAmountX100=0 )" in wire order;
    // leaveMethod as its character ("\0" for code 0).

    std::uint32_t id = 0;
    std::uint32_t playerId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint32_t tableId = 0;
    orv::base::CStringUtf8 sitdownStamp;
    orv::base::CStringUtf8 standupStamp;
    std::int64_t sumToTable = 0;
    std::int64_t sumFromTable = 0;
    std::int64_t sumRake = 0;
    std::uint64_t sumHands = 0;
    char leaveMethod = '_'; // how the player left, a letter code
    orv::base::CStringUtf8 leaveStamp;
    std::int64_t leaveAmount = 0;
    std::int64_t maxPot = 0;
    std::int64_t sumInsuranceFee = 0;
    std::int64_t sumInsuranceClaimBack = 0;
    std::int64_t sumOnTable = 0;
    std::int64_t sumBet = 0;
    std::int64_t sumUseStackForPurchase = 0;
    std::int64_t sumJackpotPotAmountX100 = 0;
    std::int64_t sumJackpotRakeAmountX100 = 0;
};

extern template class wire::CWireRecord<CPlayerOnTableInfoDataBase>;
VQ_RECORD_FIELD_KINDS(CPlayerOnTableInfoDataBase);

} // namespace Poker
