#include "protocol/records/referral_records.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CReferalInfo::wireFields()
{
    static const auto fields = std::make_tuple(wire::field<wire::Uint>(&CReferalInfo::rrplr),
                                               wire::field<wire::Uint>(&CReferalInfo::rlplr),
                                               wire::field<wire::Uint>(&CReferalInfo::iplr),
                                               wire::field<wire::Text>(&CReferalInfo::rrplrn),
                                               wire::field<wire::Text>(&CReferalInfo::rlplnr));
    return fields;
}

bool CReferalInfo::operator==(const CReferalInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CReferalInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CReferalInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CReferalInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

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
