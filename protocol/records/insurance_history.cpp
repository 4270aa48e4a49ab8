#include "protocol/records/insurance_history.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CInsuranceHistoryInfo>()
{
    using R = CInsuranceHistoryInfo;
    static const auto fields = wire::namedFields(
        "CInsuranceHistoryInfo( ", "", wire::field<wire::Uint>("plId", &R::plId),
        wire::field<wire::UlongAsUchar>("plEntryIdx", &R::plEntryIdx),
        wire::field<wire::UlongAsUchar>("potIdx", &R::potIdx),
        wire::field<wire::Money>("pot", &R::pot), wire::field<wire::Money>("bet", &R::bet),
        wire::field<wire::Money>("fee", &R::fee), wire::field<wire::Money>("minFee", &R::minFee),
        wire::field<wire::Money>("subFee", &R::subFee),
        wire::field<wire::Money>("claim", &R::claim),
        wire::field<wire::UlongAsUchar>("outs", &R::outs),
        wire::field<wire::UlongAsUchar>("selOuts", &R::selOuts),
        wire::field<wire::Double>("odds", &R::odds),
        wire::field<wire::UintAsUchar>("round", &R::round),
        wire::field<wire::Bool>("retainFavor", &R::retainFavor, wire::textBy<wire::digitText>));
    return fields;
}

template class wire::CWireRecord<CInsuranceHistoryInfo>;

} // namespace Poker
