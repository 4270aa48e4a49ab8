#pragma once
// The insurance of one player on one pot of a finished game (the list "insurances" of
// GameDone). A plain value used by one thread at a time. Amounts are minor units.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CInsuranceHistoryInfo : public wire::CWireRecord<CInsuranceHistoryInfo>
{
public:
    CInsuranceHistoryInfo() = default;
    CInsuranceHistoryInfo(const CInsuranceHistoryInfo&) = default;
    CInsuranceHistoryInfo& operator=(const CInsuranceHistoryInfo&) = default;
    ~CInsuranceHistoryInfo() override = default;

    // The fields in declaration order; indexes, counts and round one byte each.
    // "CInsuranceHistoryInfo( plId=1, ..., round=3, retainFavor=1" (no closing parenthesis).

    std::uint32_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint64_t potIdx = 0;
    std::int64_t pot = 0;
    std::int64_t bet = 0;    // the player's investment in the pot
    std::int64_t fee = 0;    // paid for the insurance
    std::int64_t minFee = 0; // the least that had to be paid
    std::int64_t subFee = 0; // paid for the sub-insurance of the outs not selected
    std::int64_t claim = 0;  // paid out to the player
    std::uint64_t outs = 0;
    std::uint64_t selOuts = 0; // outs the player selected
    double odds = 0.0;
    std::uint32_t round = 0;  // betting round of the offer
    bool retainFavor = false; // the favourite stayed ahead
};

extern template class wire::CWireRecord<CInsuranceHistoryInfo>;
VQ_RECORD_FIELD_KINDS(CInsuranceHistoryInfo);

} // namespace Poker
