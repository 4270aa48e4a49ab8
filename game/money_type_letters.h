#pragma once
// The money type characters: "_" (none), "T" (tournament chips) and the 59 currency money
// types. The sets are built before main and never change; any thread.

#include "base/string_utf8.h"

#include <vector>

namespace Poker {

inline constexpr int kNoMoneyType = '_';
inline constexpr int kTournamentMoneyType = 'T';

// The first character of the text when it is a money type; "_" otherwise (also for "").
int moneyTypeFromText(const orv::base::CStringUtf8& text);
// "_", "T" or a currency money type.
bool isKnownMoneyType(int code) noexcept;
// One of the 59 currency money types ("_" and "T" are not).
bool isCurrencyMoneyType(int code) noexcept;
// Every money type: "_", "T", then the currency money types in the order of their
// "mt.money-01" to "mt.money-59" keys.
const std::vector<int>& allMoneyTypes();
// The 59 currency money types in that order.
const std::vector<int>& currencyMoneyTypes();

} // namespace Poker
