#pragma once
// One skin (brand) of the card room ("skin" of InterserverSkinOperation). A plain value used
// by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CSkinInfo : public wire::CWireRecord<CSkinInfo>
{
public:
    static constexpr std::uint32_t kExternalLoginFlag = 1u << 0;
    static constexpr std::uint32_t kEnabledFlag = 1u << 1;

    CSkinInfo() = default;
    CSkinInfo(const CSkinInfo&) = default;
    CSkinInfo& operator=(const CSkinInfo&) = default;
    ~CSkinInfo() override = default;

    bool externalLogin() const noexcept { return (flags & kExternalLoginFlag) != 0; }
    bool enabled() const noexcept { return (flags & kEnabledFlag) != 0; }

    // id, flags, key, name.
    // "CSkinInfo( id=1, key=k, name=n, externalLogin=1, enabled=0)".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 key;
    orv::base::CStringUtf8 name;
    std::uint32_t flags = 0; // the flags above; other bits are carried as they are
};

extern template class wire::CWireRecord<CSkinInfo>;
VQ_RECORD_FIELD_KINDS(CSkinInfo);

} // namespace Poker
