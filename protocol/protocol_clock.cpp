#include "protocol/protocol_clock.h"

#include <atomic>
#include <chrono>

namespace Poker {

namespace {
std::atomic<MicrosecondSource> g_clockSource{nullptr};
}

std::int64_t currentTimeMicroseconds() noexcept
{
    if (const MicrosecondSource source = g_clockSource.load(std::memory_order_acquire)) {
        return source();
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t wallClockMicroseconds() noexcept
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

void setTimeSourceForTesting(MicrosecondSource source) noexcept
{
    g_clockSource.store(source, std::memory_order_release);
}

} // namespace Poker
