#pragma once
// Message fields that carry a list of client seats: a 16-bit count, then each seat in its
// marker form. Read in place, an "unchanged" seat keeps what the list held at its index and
// is flagged (CClientSeat::isUnchanged).

#include "game/states/client_seat.h"
#include "protocol/simple_vector_field.h"

namespace Poker {

using CClientSeatListDescriptor = CSeatListDescriptor<CClientSeat>;
using CClientSeatListHolder = CSeatListHolder<CClientSeat>;

} // namespace Poker
