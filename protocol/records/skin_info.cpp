#include "protocol/records/skin_info.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CSkinInfo>()
{
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&CSkinInfo::id), wire::field<wire::Uint>(&CSkinInfo::flags),
        wire::field<wire::Text>(&CSkinInfo::key), wire::field<wire::Text>(&CSkinInfo::name));
    return fields;
}

template class wire::CWireRecord<CSkinInfo>;

orv::base::CStringUtf8 CSkinInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CSkinInfo( id=");
    text << id << ", key=" << key << ", name=" << name
         << ", externalLogin=" << wire::digitText(externalLogin())
         << ", enabled=" << wire::digitText(enabled()) << ")";
    return text.take();
}

} // namespace Poker
