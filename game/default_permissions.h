#pragma once
// The built-in permission lists that the account store starts from until the server sends the
// player's own list.
//
// Thread: the lists are built on first use; the account store asks for kind 0 while the data
// model is constructed, before its worker thread starts, and the lists only change then.

#include <cstdint>
#include <vector>

namespace Poker {

// Kind 0: the common list plus 200 + each known game type; 2 and 12, 3 and 13, 14: their own
// lists; every other kind an empty list. The same list object is returned on every call.
const std::vector<std::uint32_t>& defaultPermissions(std::uint32_t kind);

} // namespace Poker
