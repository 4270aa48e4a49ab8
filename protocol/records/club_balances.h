#pragma once
// The balance lists of the club and union records: amounts by money type, kept in a hash map
// (no order). On the wire: a 4-byte count (at most 10000), then per entry the money type's
// low byte (read sign-extended) and the amount in the money form, in the map's iteration
// order; a money type repeated on the wire keeps its last amount. For the record sources
// only. Any thread.

#include "base/string_utf8.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

#include <cstdint>
#include <unordered_map>

namespace Poker::club_balances {

using CBalanceList = std::unordered_map<std::int32_t, std::int64_t>;

using CBalanceListForm =
    wire::CMapForm<CSerializer<unsigned int>, CAsSerializer<int, char>, history_forms::CMoney>;

// ", <name>Size=<count>", then, for a non-empty list, a line feed and one line per entry in
// iteration order: "[i] (" money-type key ", " amount in that money type ")" line feed.
orv::base::CStringUtf8 balanceListText(const char* name, const CBalanceList& list);

} // namespace Poker::club_balances
