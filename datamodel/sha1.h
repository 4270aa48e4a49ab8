#pragma once
// SHA-1 of FIPS 180-4, for the WebSocket handshake's accept value (RFC 6455 asks for exactly
// this digest; it is not used for anything that needs collision resistance).
//
// One digest: construct (or reset), update any number of times, finalize once, then read the
// digest; a finalized object is reset before it computes another one. An object belongs to
// the one caller that uses it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Poker {

class CSha1
{
public:
    static constexpr std::size_t kDigestSize = 20;

    CSha1() { reset(); }

    void reset();
    // Appends the bytes to the message being hashed.
    void update(const void* bytes, std::size_t count);
    void update(const std::string& bytes) { update(bytes.data(), bytes.size()); }
    // Pads the message and processes the last block or two; the state then holds the digest.
    void finalize();
    // The 20 digest bytes: the five state words in order, each most significant byte first.
    void writeDigest(std::ostream& out) const;
    std::array<unsigned char, kDigestSize> digest() const;

private:
    void processBlock(const unsigned char* block);

    std::uint32_t m_state[5];
    unsigned char m_buffer[64];
    std::size_t m_buffered = 0;
    std::uint64_t m_blockCount = 0;
};

} // namespace Poker
