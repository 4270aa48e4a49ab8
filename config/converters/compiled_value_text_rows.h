#pragma once
// Compiled-in converter tables: constant arrays of rows, turned into converter rows once per
// process on the first load. Used only by the table units of this folder.

#include "config/converters/converter_registry.h"
#include "config/converters/value_text_converter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker {

// One compiled-in row; every compiled-in row has the format "%1".
struct SValueTextRow
{
    std::int32_t value;
    const char* key;
    const char* text;
};

std::vector<CValueTextItem> makeValueTextItems(const SValueTextRow* rows, std::size_t count);

template <std::size_t N>
std::vector<CValueTextItem> makeValueTextItems(const SValueTextRow (&rows)[N])
{
    return makeValueTextItems(rows, N);
}

// The rows of one compiled-in table, built on the first call (the function-local static is
// the one-time guard, so concurrent first calls build them once) and kept until exit.
template <const auto& Rows> const std::vector<CValueTextItem>& compiledValueTextItems()
{
    static const std::vector<CValueTextItem> items = makeValueTextItems(Rows);
    return items;
}

// Replaces all rows of a converter with a compiled-in table.
template <const auto& Rows> void loadCompiledValueTextTable(EValueTextConverterId id)
{
    valueTextConverter(id).setItems(compiledValueTextItems<Rows>());
}

} // namespace Poker
