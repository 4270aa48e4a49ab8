#include "protocol/records/insurance_history.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CInsuranceHistoryInfo::wireFields()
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

bool CInsuranceHistoryInfo::operator==(const CInsuranceHistoryInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CInsuranceHistoryInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CInsuranceHistoryInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CInsuranceHistoryInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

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
