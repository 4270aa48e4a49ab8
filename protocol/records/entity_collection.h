#pragma once
// Entity collections of the servers: a named group of entity ids ("groups" of
// EntityCollectionGroupsOperation) and one permission that a subject has, or is refused, on
// an item ("permissions" of EntityCollectionPermissionsOperation). Plain values used by one
// thread at a time; the codes are carried, not interpreted.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CEntityCollectionGroupInfo : public wire::CWireRecord<CEntityCollectionGroupInfo>
{
public:
    CEntityCollectionGroupInfo() = default;
    CEntityCollectionGroupInfo(std::uint32_t id, std::uint32_t type,
                               const orv::base::CStringUtf8& name, bool system,
                               const std::vector<std::uint32_t>& items);
    CEntityCollectionGroupInfo(const CEntityCollectionGroupInfo&) = default;
    CEntityCollectionGroupInfo& operator=(const CEntityCollectionGroupInfo&) = default;
    ~CEntityCollectionGroupInfo() override = default;

    // id, type (var-int), name, system, then the number of ids as a plain var-int (not held
    // to the 10000 of counted lists) and each id as 4 bytes. Reading refuses a number of ids
    // that the rest of the data cannot hold with EInvalidArgument "Vector size too long: read
    // %1 of %2" (%2 the most ids the remaining bytes hold), before allocating anything.
    // "CEntityCollectionGroupInfo( id=7, type=2, name=Premium, system=0,
    // items[3]={101,102,205})".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t type = 0; // kind of the group
    orv::base::CStringUtf8 name;
    bool system = false; // a group of the system
    std::vector<std::uint32_t> items;
};

class CEntityCollectionPermissionInfo : public wire::CWireRecord<CEntityCollectionPermissionInfo>
{
public:
    CEntityCollectionPermissionInfo() = default;
    CEntityCollectionPermissionInfo(std::uint32_t subjectType, std::uint32_t subjectId,
                                    std::uint32_t type, std::uint32_t itemId,
                                    std::uint32_t permission, bool allow);
    CEntityCollectionPermissionInfo(const CEntityCollectionPermissionInfo&) = default;
    CEntityCollectionPermissionInfo& operator=(const CEntityCollectionPermissionInfo&) = default;
    ~CEntityCollectionPermissionInfo() override = default;

    // subjectType (var-int), subjectId, type (var-int), itemId, permission (var-int), allow.
    // "CEntityCollectionPermissionInfo( subjectType=1, subjectId=2, type=3, itemId=4,
    // permission=5, allow=1)".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t subjectType = 0;
    std::uint32_t subjectId = 0;
    std::uint32_t type = 0; // kind of the item
    std::uint32_t itemId = 0;
    std::uint32_t permission = 0;
    bool allow = false; // false refuses the permission
};

extern template class wire::CWireRecord<CEntityCollectionGroupInfo>;
extern template class wire::CWireRecord<CEntityCollectionPermissionInfo>;
VQ_RECORD_FIELD_KINDS(CEntityCollectionGroupInfo);
VQ_RECORD_FIELD_KINDS(CEntityCollectionPermissionInfo);

} // namespace Poker
