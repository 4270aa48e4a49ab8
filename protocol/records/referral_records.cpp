#include "protocol/records/referral_records.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CReferalInfo>()
{
    static const auto fields = std::make_tuple(wire::field<wire::Uint>(&CReferalInfo::rrplr),
                                               wire::field<wire::Uint>(&CReferalInfo::rlplr),
                                               wire::field<wire::Uint>(&CReferalInfo::iplr),
                                               wire::field<wire::Text>(&CReferalInfo::rrplrn),
                                               wire::field<wire::Text>(&CReferalInfo::rlplnr));
    return fields;
}

template class wire::CWireRecord<CReferalInfo>;

orv::base::CStringUtf8 CReferalInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CReferalInfo( ");
    text << fieldsToString(version) << " )";
    return text.take();
}

orv::base::CStringUtf8 CReferalInfo::fieldsToString(std::uint32_t) const
{
    wire::CRecordText text("rrplr=");
    text << rrplr << ", rlplr=" << rlplr << ", rrplrn=" << rrplrn << ", rlplnr=" << rlplnr
         << ", iplr=" << iplr;
    return text.take();
}

} // namespace Poker
