#pragma once
// The prize bank of the spin tournaments of one money type and prize table ("spinBanks" of
// SpinTournamentBankOperation). A plain value used by one thread at a time. Amounts are
// minor units.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CSpinTournamentBankInfo : public ISerializable
{
public:
    // moneyType '_' (none), prizeTable "Default".
    CSpinTournamentBankInfo();
    CSpinTournamentBankInfo(const CSpinTournamentBankInfo&) = default;
    CSpinTournamentBankInfo& operator=(const CSpinTournamentBankInfo&) = default;
    ~CSpinTournamentBankInfo() override = default;

    bool operator==(const CSpinTournamentBankInfo& other) const;
    bool operator!=(const CSpinTournamentBankInfo& other) const { return !(*this == other); }

    // id, moneyType (one signed byte), prizeTable, pool, poolUpperLimit, autoTopUp.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0,
    // poolUpperLimit=0, autoTopUp=0)".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    int moneyType = '_'; // money type letter
    orv::base::CStringUtf8 prizeTable;
    std::int64_t pool = 0;
    std::int64_t poolUpperLimit = 0;
    std::int64_t autoTopUp = 0;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CSpinTournamentBankInfo);

} // namespace Poker
