#pragma once
// The integer arithmetic of the prize computations. Amounts and counts come from the server,
// so products and sums are taken modulo 2^64 (the two's-complement result, never undefined
// behaviour), counts minus removed players stop at 0, and doubles become integers without
// undefined conversions. Any thread.

#include "game/money_helpers.h"

#include <cstdint>

namespace Poker::tournament_arithmetic {

constexpr std::int64_t multiply(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

constexpr std::int64_t add(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr std::int64_t subtract(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// count - removed, or 0 when more were removed than counted.
constexpr std::uint32_t countWithout(std::uint64_t count, std::uint64_t removed) noexcept
{
    return removed >= count ? 0u : static_cast<std::uint32_t>(count - removed);
}

// Truncated toward zero, saturating (the money helpers' form).
using Poker::truncateToInt64;

// Signed division truncated toward zero; 0 for a zero divisor (and no overflow trap for the
// smallest value divided by -1).
constexpr std::int64_t divide(std::int64_t a, std::int64_t b) noexcept
{
    if (b == 0) {
        return 0;
    }
    if (b == -1) {
        return subtract(0, a);
    }
    return a / b;
}

// cost * chips / unitChips in double precision, truncated; 0 when unitChips is 0.
inline std::int64_t proportionalCost(std::int64_t cost, std::int64_t chips,
                                     std::int64_t unitChips) noexcept
{
    if (unitChips == 0) {
        return 0;
    }
    return truncateToInt64(static_cast<double>(cost) * static_cast<double>(chips) /
                           static_cast<double>(unitChips));
}

// Adds `value` to `sum` `count` times. Up to kStepwiseLimit times it adds one by one, so that
// sums round exactly as a place-by-place sum does; longer runs (only open-ended ranges reach
// them) are multiplied.
inline constexpr std::uint64_t kStepwiseLimit = 65536;

inline void addRepeated(double& sum, double value, std::uint64_t count) noexcept
{
    if (value == 0.0) {
        return;
    }
    if (count <= kStepwiseLimit) {
        for (std::uint64_t i = 0; i < count; ++i) {
            sum += value;
        }
    } else {
        sum += value * static_cast<double>(count);
    }
}

} // namespace Poker::tournament_arithmetic
