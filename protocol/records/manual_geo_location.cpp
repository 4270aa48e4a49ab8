#include "protocol/records/manual_geo_location.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CIPGeoManualInfo::wireFields()
{
    static const auto fields = std::make_tuple(wire::field<wire::Uint>(&CIPGeoManualInfo::id),
                                               wire::field<wire::VarUint>(&CIPGeoManualInfo::flags),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::ipFrom),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::ipTo),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::comment));
    return fields;
}

bool CIPGeoManualInfo::operator==(const CIPGeoManualInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CIPGeoManualInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CIPGeoManualInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CIPGeoManualInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CIPGeoManualInfo::toString(std::uint32_t) const
{
    const char flagText[] = {(flags & 1u) != 0 ? 'L' : '_', (flags & 2u) != 0 ? 'R' : '_',
                             (flags & 4u) != 0 ? 'V' : '_', '\0'};
    wire::CRecordText text("IPGeoManual( id=");
    text << id << ", ipFrom=" << ipFrom << ", ipTo=" << ipTo << ", flags=[" << flagText
         << "], comment=" << comment << ")";
    return text.take();
}

} // namespace Poker
