#pragma once
// Base64 of RFC 4648 (section 4: the standard alphabet, "=" padding, no line breaks). The
// WebSocket handshake encodes its key and accept value with it. Any thread.

#include <cstdint>
#include <string>

namespace Poker {

// Each group of three bytes gives four characters; a final group of one or two bytes gives
// two or three characters and "=" padding to four; no bytes give the empty text.
std::string base64Encode(const void* bytes, std::uint32_t length);
inline std::string base64Encode(const std::string& bytes)
{
    return base64Encode(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

} // namespace Poker
