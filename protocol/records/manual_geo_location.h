#pragma once
// A manually kept entry of the IP geo-location table: a range of addresses with three flags
// and a comment ("ipGeo" of IPGeoManualControl). The records only carry and print the
// addresses and flags. A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CIPGeoManualInfo : public wire::CWireRecord<CIPGeoManualInfo>
{
public:
    CIPGeoManualInfo() = default;
    CIPGeoManualInfo(const CIPGeoManualInfo&) = default;
    CIPGeoManualInfo& operator=(const CIPGeoManualInfo&) = default;
    ~CIPGeoManualInfo() override = default;

    // id, flags (var-int), ipFrom, ipTo, comment.
    // "IPGeoManual( id=1, ipFrom=a, ipTo=b, flags=[L_V], comment=c)": bits 0, 1 and 2 shown as
    // L, R and V, "_" when clear.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 ipFrom; // first address of the range
    orv::base::CStringUtf8 ipTo;   // last address of the range
    orv::base::CStringUtf8 comment;
    std::uint32_t flags = 0;
};

extern template class wire::CWireRecord<CIPGeoManualInfo>;
VQ_RECORD_FIELD_KINDS(CIPGeoManualInfo);

} // namespace Poker
