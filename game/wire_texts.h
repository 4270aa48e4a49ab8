#pragma once
// Debug-text pieces of records and game states that need the converters or the money
// formatter: they sit with the game rules so that both the game states and the wire records
// above them can use them. Debug texts are for logs only; none of these throws on data from
// the wire. Any thread.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {

enum class EValueTextConverterId : int;

namespace wire {

// The converter's key of the value ("mt.tour"); "default" for a value it does not hold.
orv::base::CStringUtf8 converterKey(EValueTextConverterId converter, int value);
// The money-type key of a letter code.
orv::base::CStringUtf8 moneyTypeKey(int moneyType);
// formatMoney(amount, moneyType, applyFormat, leadingZero, no zero fraction, no display
// money type); never throws (a failing formatter gives the signed decimal).
orv::base::CStringUtf8 moneyText(std::int64_t amount, int moneyType);

} // namespace wire
} // namespace Poker
