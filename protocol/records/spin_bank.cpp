#include "protocol/records/spin_bank.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CSpinTournamentBankInfo>()
{
    using R = CSpinTournamentBankInfo;
    static const auto fields =
        wire::namedFields("CSpinTournamentBankInfo( ", ")", wire::field<wire::Uint>("id", &R::id),
                          wire::field<wire::IntAsChar>("moneyType", &R::moneyType),
                          wire::field<wire::Text>("prizeTable", &R::prizeTable),
                          wire::field<wire::Money>("pool", &R::pool),
                          wire::field<wire::Money>("poolUpperLimit", &R::poolUpperLimit),
                          wire::field<wire::Money>("autoTopUp", &R::autoTopUp));
    return fields;
}

template class wire::CWireRecord<CSpinTournamentBankInfo>;

CSpinTournamentBankInfo::CSpinTournamentBankInfo() : prizeTable("Default") {}

} // namespace Poker
