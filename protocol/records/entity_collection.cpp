#include "protocol/records/entity_collection.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- Group ----------------------------------------------------------------------------------

// The ids of a group: a plain var-int number of ids, then 4 bytes each. The number has no
// limit of its own, so reading bounds it by the data actually there.
namespace {

struct CEntityCollectionItemsField
{
    static constexpr std::size_t kIdBytes = 4;

    static void write(CSerializeOutStream& out, const CEntityCollectionGroupInfo& owner)
    {
        wire::VarUint::write(out, static_cast<std::uint32_t>(owner.items.size()));
        for (std::uint32_t id : owner.items) {
            wire::Uint::write(out, id);
        }
    }
    static void read(CSerializeInStream& in, CEntityCollectionGroupInfo& owner)
    {
        owner.items.clear();
        std::uint32_t count = 0;
        wire::VarUint::read(in, count);
        if (in.failed()) {
            return; // the data ended before the number: no items
        }
        if (in.inMemory()) {
            const std::size_t fit = in.bytesBuffered() / kIdBytes;
            if (count > fit) {
                wire::throwCountTooLong("read", CStringUtf8::fromUInt64(count), fit);
            }
            owner.items.resize(count);
            for (std::uint32_t& id : owner.items) {
                wire::Uint::read(in, id);
            }
            return;
        }
        // A stream over a standard stream does not know how much follows: the list grows
        // only with ids actually read and stops where the data ends.
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t id = 0;
            wire::Uint::read(in, id);
            if (in.failed()) {
                return;
            }
            owner.items.push_back(id);
        }
    }
    static std::uint64_t size(std::uint32_t, const CEntityCollectionGroupInfo& owner)
    {
        return wire::VarUint::size(static_cast<std::uint32_t>(owner.items.size())) +
               kIdBytes * owner.items.size();
    }
    static bool equal(const CEntityCollectionGroupInfo& a, const CEntityCollectionGroupInfo& b)
    {
        return a.items == b.items;
    }
};

} // namespace

template <> const auto& wire::fieldsOf<CEntityCollectionGroupInfo>()
{
    using R = CEntityCollectionGroupInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&R::id), wire::field<wire::VarUint>(&R::type),
                        wire::field<wire::Text>(&R::name), wire::field<wire::Bool>(&R::system),
                        wire::customField<CEntityCollectionItemsField, R>());
    return fields;
}

template class wire::CWireRecord<CEntityCollectionGroupInfo>;

CEntityCollectionGroupInfo::CEntityCollectionGroupInfo(std::uint32_t id_, std::uint32_t type_,
                                                       const CStringUtf8& name_, bool system_,
                                                       const std::vector<std::uint32_t>& items_)
    : id(id_), type(type_), name(name_), system(system_), items(items_)
{}

CStringUtf8 CEntityCollectionGroupInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CEntityCollectionGroupInfo( id=");
    text << id << ", type=" << type << ", name=" << name << ", system=" << wire::digitText(system)
         << ", items[" << items.size() << "]={";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            text << ",";
        }
        text << items[i];
    }
    text << "})";
    return text.take();
}

// --- Permission -----------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CEntityCollectionPermissionInfo>()
{
    using R = CEntityCollectionPermissionInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::VarUint>(&R::subjectType), wire::field<wire::Uint>(&R::subjectId),
        wire::field<wire::VarUint>(&R::type), wire::field<wire::Uint>(&R::itemId),
        wire::field<wire::VarUint>(&R::permission), wire::field<wire::Bool>(&R::allow));
    return fields;
}

template class wire::CWireRecord<CEntityCollectionPermissionInfo>;

CEntityCollectionPermissionInfo::CEntityCollectionPermissionInfo(
    std::uint32_t subjectType_, std::uint32_t subjectId_, std::uint32_t type_,
    std::uint32_t itemId_, std::uint32_t permission_, bool allow_)
    : subjectType(subjectType_), subjectId(subjectId_), type(type_), itemId(itemId_),
      permission(permission_), allow(allow_)
{}

CStringUtf8 CEntityCollectionPermissionInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CEntityCollectionPermissionInfo( subjectType=");
    text << subjectType << ", subjectId=" << subjectId << ", type=" << type << ", itemId=" << itemId
         << ", permission=" << permission << ", allow=" << wire::digitText(allow) << ")";
    return text.take();
}

} // namespace Poker
