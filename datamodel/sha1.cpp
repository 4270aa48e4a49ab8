#include "datamodel/sha1.h"

#include <cstring>
#include <ostream>

namespace Poker {

namespace {

inline std::uint32_t sha1Rotate(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

void CSha1::reset()
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xEFCDAB89u;
    m_state[2] = 0x98BADCFEu;
    m_state[3] = 0x10325476u;
    m_state[4] = 0xC3D2E1F0u;
    m_buffered = 0;
    m_blockCount = 0;
}

void CSha1::processBlock(const unsigned char* block)
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
        w[i] = (static_cast<std::uint32_t>(block[4 * i]) << 24) |
               (static_cast<std::uint32_t>(block[4 * i + 1]) << 16) |
               (static_cast<std::uint32_t>(block[4 * i + 2]) << 8) | block[4 * i + 3];
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = sha1Rotate(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f;
        std::uint32_t k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const std::uint32_t next = sha1Rotate(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = sha1Rotate(b, 30);
        b = a;
        a = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
    ++m_blockCount;
}

void CSha1::update(const void* bytes, std::size_t count)
{
    const auto* in = static_cast<const unsigned char*>(bytes);
    while (count != 0) {
        if (m_buffered == 0 && count >= 64) {
            processBlock(in);
            in += 64;
            count -= 64;
            continue;
        }
        const std::size_t take = count < 64 - m_buffered ? count : 64 - m_buffered;
        std::memcpy(m_buffer + m_buffered, in, take);
        m_buffered += take;
        in += take;
        count -= take;
        if (m_buffered == 64) {
            processBlock(m_buffer);
            m_buffered = 0;
        }
    }
}

void CSha1::finalize()
{
    const std::uint64_t bits = (m_blockCount * 64 + m_buffered) * 8;
    m_buffer[m_buffered++] = 0x80;
    std::memset(m_buffer + m_buffered, 0, 64 - m_buffered);
    if (m_buffered > 56) {
        processBlock(m_buffer);
        std::memset(m_buffer, 0, 64);
    }
    for (int i = 0; i < 8; ++i) {
        m_buffer[56 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    }
    processBlock(m_buffer);
    m_buffered = 0;
}

std::array<unsigned char, CSha1::kDigestSize> CSha1::digest() const
{
    std::array<unsigned char, kDigestSize> bytes{};
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[4 * i + j] = static_cast<unsigned char>(m_state[i] >> (24 - 8 * j));
        }
    }
    return bytes;
}

void CSha1::writeDigest(std::ostream& out) const
{
    const auto bytes = digest();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace Poker
