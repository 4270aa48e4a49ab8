#pragma once
// The date-time texts of the history, club and financial records: "YYYY-MM-DD hh:mm:ss"
// with a blank between date and time, in UTC, as the server fills them in. The empty text
// and "0000-00-00 00:00:00" mean that no time is known. Windows that show or sort by these
// stamps go through this parser, which takes exactly that form (no "T", no zone, no
// fractions) instead of a general ISO 8601 reader. Any thread.

#include "base/string_utf8.h"

#include <cstdint>
#include <optional>

namespace Poker {

// Seconds since 1970-01-01 00:00:00 UTC; nothing for the empty text, the null text and any
// text not exactly of the form above or naming no real time (month 13, February 30, hour
// 24...). Never throws.
std::optional<std::int64_t> historyStampSeconds(const orv::base::CStringUtf8& text) noexcept;

} // namespace Poker
