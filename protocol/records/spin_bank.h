#pragma once
// The prize bank of the spin tournaments of one money type and prize table ("spinBanks" of
// SpinTournamentBankOperation). A plain value used by one thread at a time. Amounts are
// minor units.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CSpinTournamentBankInfo : public wire::CWireRecord<CSpinTournamentBankInfo>
{
public:
    // moneyType '_' (none), prizeTable "Default".
    CSpinTournamentBankInfo();
    CSpinTournamentBankInfo(const CSpinTournamentBankInfo&) = default;
    CSpinTournamentBankInfo& operator=(const CSpinTournamentBankInfo&) = default;
    ~CSpinTournamentBankInfo() override = default;

    // id, moneyType (one signed byte), prizeTable, pool, poolUpperLimit, autoTopUp.
    // "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0,
    // poolUpperLimit=0, autoTopUp=0)".

    std::uint32_t id = 0;
    int moneyType = '_'; // money type letter
    orv::base::CStringUtf8 prizeTable;
    std::int64_t pool = 0;
    std::int64_t poolUpperLimit = 0;
    std::int64_t autoTopUp = 0;
};

extern template class wire::CWireRecord<CSpinTournamentBankInfo>;
VQ_RECORD_FIELD_KINDS(CSpinTournamentBankInfo);

} // namespace Poker
