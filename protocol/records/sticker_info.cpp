#include "protocol/records/sticker_info.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CStickerInfo::wireFields()
{
    using R = CStickerInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::id), wire::field<wire::Uint>(&R::tableId),
        wire::field<wire::Uint>(&R::srcPlayerId), wire::field<wire::Uint>(&R::destPlayerId),
        wire::field<wire::Uint>(&R::stickerProductId), wire::field<wire::Text>(&R::beginTimeStamp),
        wire::field<wire::Int>(&R::showTimeSeconds), wire::field<wire::Bool>(&R::active));
    return fields;
}

bool CStickerInfo::operator==(const CStickerInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CStickerInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CStickerInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CStickerInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CStickerInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("StickerInfo( id=");
    text << id << ", tableId=" << tableId << ", srcPlayerId=" << srcPlayerId
         << ", destPlayerId=" << destPlayerId << ", stickerProductId=" << stickerProductId
         << ", beginTimeStamp=" << beginTimeStamp << ", showTimeSeconds=" << showTimeSeconds
         << ", active=" << wire::digitText(active) << " )";
    return text.take();
}

} // namespace Poker
