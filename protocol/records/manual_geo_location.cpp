#include "protocol/records/manual_geo_location.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CIPGeoManualInfo>()
{
    static const auto fields = std::make_tuple(wire::field<wire::Uint>(&CIPGeoManualInfo::id),
                                               wire::field<wire::VarUint>(&CIPGeoManualInfo::flags),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::ipFrom),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::ipTo),
                                               wire::field<wire::Text>(&CIPGeoManualInfo::comment));
    return fields;
}

template class wire::CWireRecord<CIPGeoManualInfo>;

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
