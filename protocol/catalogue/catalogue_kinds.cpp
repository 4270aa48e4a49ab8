#include "protocol/catalogue/catalogue_kinds.h"

#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <array>

namespace Poker::catalogue {

namespace {

using CKindIndex = std::array<const CFieldKindRow*, kFieldKindCount>;

CKindIndex indexKindGroups()
{
    CKindIndex rows{};
    for (const CFieldKindGroup* group : kFieldKindGroups) {
        for (std::size_t i = 0; i < group->count; ++i) {
            const CFieldKindRow& row = group->rows[i];
            rows[static_cast<std::size_t>(row.kind)] = &row;
        }
    }
    return rows;
}

} // namespace

const CFieldKindRow& fieldKind(CFieldKind kind)
{
    // Built on first use, which is the factory's registration during static initialisation;
    // the groups are constant data and complete by then.
    static const CKindIndex rows = indexKindGroups();
    const auto index = static_cast<std::size_t>(kind);
    if (index >= rows.size() || rows[index] == nullptr) {
        throw orv::base::ELogicError(
            orv::base::CStringUtf8("catalogue: no definition of field kind %1")
                .arg(orv::base::CStringUtf8::fromInt(static_cast<int>(index))));
    }
    return *rows[index];
}

} // namespace Poker::catalogue
