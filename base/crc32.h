#pragma once
// The standard CRC-32 (IEEE 802.3, zlib: reflected polynomial 0xEDB88320) with a running
// state, so a text can be fed in pieces. Any thread; no shared mutable state.

#include <cstddef>
#include <cstdint>

namespace orv::base {

// Start value of a running state; every caller starts here.
constexpr std::uint32_t kCrc32InitialState = 0xFFFFFFFFu;

// Feeds `count` bytes into `state` (the register without the final complement) and returns
// the CRC-32 of everything fed so far. A count of 0 leaves the state unchanged.
std::uint32_t crc32Update(std::uint32_t& state, const void* bytes, std::size_t count);

// The checksum of a running state: its complement.
constexpr std::uint32_t crc32Final(std::uint32_t state)
{
    return ~state;
}

} // namespace orv::base
