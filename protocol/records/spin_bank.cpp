#include "protocol/records/spin_bank.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CSpinTournamentBankInfo>()
{
    using R = CSpinTournamentBankInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::id), wire::field<wire::IntAsChar>(&R::moneyType),
        wire::field<wire::Text>(&R::prizeTable), wire::field<wire::Money>(&R::pool),
        wire::field<wire::Money>(&R::poolUpperLimit), wire::field<wire::Money>(&R::autoTopUp));
    return fields;
}

template class wire::CWireRecord<CSpinTournamentBankInfo>;

CSpinTournamentBankInfo::CSpinTournamentBankInfo() : prizeTable("Default") {}

orv::base::CStringUtf8 CSpinTournamentBankInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CSpinTournamentBankInfo( id=");
    text << id << ", moneyType=" << moneyType << ", prizeTable=" << prizeTable << ", pool=" << pool
         << ", poolUpperLimit=" << poolUpperLimit << ", autoTopUp=" << autoTopUp << ")";
    return text.take();
}

} // namespace Poker
