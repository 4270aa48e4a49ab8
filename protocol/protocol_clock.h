#pragma once
// The client's microsecond time base. Elapsed times and time-outs (pending requests, the
// connection-state indicator, countdowns) are measured with currentTimeMicroseconds, which is
// monotonic so that a change of the system clock neither fires nor stalls them; a date is
// wallClockMicroseconds. Any thread.

#include <cstdint>

namespace Poker {

// Microseconds of a monotonic clock since an arbitrary start; only differences mean anything.
std::int64_t currentTimeMicroseconds() noexcept;
// Microseconds since 1970-01-01 00:00 UTC; follows changes of the system clock.
std::int64_t wallClockMicroseconds() noexcept;
// The number of microsecond units in a second.
constexpr std::int64_t timeUnitsPerSecond() noexcept
{
    return 1000000;
}

// Replaces the source of currentTimeMicroseconds, so that code measuring time-outs can be
// tested without sleeping; null restores the monotonic clock.
using MicrosecondSource = std::int64_t (*)();
void setTimeSourceForTesting(MicrosecondSource source) noexcept;

} // namespace Poker
