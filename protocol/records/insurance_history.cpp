#include "protocol/records/insurance_history.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CInsuranceHistoryInfo>()
{
    using R = CInsuranceHistoryInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::plId), wire::field<wire::UlongAsUchar>(&R::plEntryIdx),
        wire::field<wire::UlongAsUchar>(&R::potIdx), wire::field<wire::Money>(&R::pot),
        wire::field<wire::Money>(&R::bet), wire::field<wire::Money>(&R::fee),
        wire::field<wire::Money>(&R::minFee), wire::field<wire::Money>(&R::subFee),
        wire::field<wire::Money>(&R::claim), wire::field<wire::UlongAsUchar>(&R::outs),
        wire::field<wire::UlongAsUchar>(&R::selOuts), wire::field<wire::Double>(&R::odds),
        wire::field<wire::UintAsUchar>(&R::round), wire::field<wire::Bool>(&R::retainFavor));
    return fields;
}

template class wire::CWireRecord<CInsuranceHistoryInfo>;

orv::base::CStringUtf8 CInsuranceHistoryInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CInsuranceHistoryInfo( plId=");
    text << plId << ", plEntryIdx=" << plEntryIdx << ", potIdx=" << potIdx << ", pot=" << pot
         << ", bet=" << bet << ", fee=" << fee << ", minFee=" << minFee << ", subFee=" << subFee
         << ", claim=" << claim << ", outs=" << outs << ", selOuts=" << selOuts << ", odds=" << odds
         << ", round=" << round << ", retainFavor=" << wire::digitText(retainFavor);
    return text.take();
}

} // namespace Poker
