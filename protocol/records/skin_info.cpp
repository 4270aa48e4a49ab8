#include "protocol/records/skin_info.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CSkinInfo::wireFields()
{
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&CSkinInfo::id), wire::field<wire::Uint>(&CSkinInfo::flags),
        wire::field<wire::Text>(&CSkinInfo::key), wire::field<wire::Text>(&CSkinInfo::name));
    return fields;
}

bool CSkinInfo::operator==(const CSkinInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CSkinInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CSkinInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CSkinInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CSkinInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CSkinInfo( id=");
    text << id << ", key=" << key << ", name=" << name
         << ", externalLogin=" << wire::digitText(externalLogin())
         << ", enabled=" << wire::digitText(enabled()) << ")";
    return text.take();
}

} // namespace Poker
