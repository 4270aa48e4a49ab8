#pragma once
// A manually kept entry of the IP geo-location table: a range of addresses with three flags
// and a comment ("ipGeo" of IPGeoManualControl). The records only carry and print the
// addresses and flags. A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CIPGeoManualInfo : public ISerializable
{
public:
    CIPGeoManualInfo() = default;
    CIPGeoManualInfo(const CIPGeoManualInfo&) = default;
    CIPGeoManualInfo& operator=(const CIPGeoManualInfo&) = default;
    ~CIPGeoManualInfo() override = default;

    bool operator==(const CIPGeoManualInfo& other) const;
    bool operator!=(const CIPGeoManualInfo& other) const { return !(*this == other); }

    // id, flags (var-int), ipFrom, ipTo, comment.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "IPGeoManual( id=1, ipFrom=a, ipTo=b, flags=[L_V], comment=c)": bits 0, 1 and 2 shown as
    // L, R and V, "_" when clear.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 ipFrom; // first address of the range
    orv::base::CStringUtf8 ipTo;   // last address of the range
    orv::base::CStringUtf8 comment;
    std::uint32_t flags = 0;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CIPGeoManualInfo);

} // namespace Poker
