#include "base/crc32.h"

#include <array>

namespace orv::base {

namespace {

// Slicing-by-8: table 0 is the classic byte table, table k advances a byte k further, so the
// main loop folds eight bytes per step. Built at compile time, hence ready before any call.
using Crc32Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Crc32Tables makeCrc32Tables()
{
    Crc32Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t reg = i;
        for (int bit = 0; bit < 8; ++bit) {
            reg = (reg & 1u) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
        }
        tables[0][i] = reg;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = tables[k - 1][i];
            tables[k][i] = (prev >> 8) ^ tables[0][prev & 0xFFu];
        }
    }
    return tables;
}

constexpr Crc32Tables kCrc32Tables = makeCrc32Tables();

static_assert(kCrc32Tables[0][1] == 0x77073096u, "CRC-32 table of the reflected polynomial");

inline std::uint32_t crc32LoadLe(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

} // namespace

std::uint32_t crc32Update(std::uint32_t& state, const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint32_t reg = state;
    const auto& t = kCrc32Tables;
    while (count >= 8) {
        const std::uint32_t lo = crc32LoadLe(p) ^ reg;
        const std::uint32_t hi = crc32LoadLe(p + 4);
        reg = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^
              t[4][lo >> 24] ^ t[3][hi & 0xFFu] ^ t[2][(hi >> 8) & 0xFFu] ^
              t[1][(hi >> 16) & 0xFFu] ^ t[0][hi >> 24];
        p += 8;
        count -= 8;
    }
    while (count-- > 0) {
        reg = (reg >> 8) ^ t[0][(reg ^ *p++) & 0xFFu];
    }
    state = reg;
    return ~reg;
}

} // namespace orv::base
