// Base64 and SHA-1 against their published vectors, the padding boundaries of both, piecewise
// hashing, and the WebSocket accept value of RFC 6455's example handshake.

#include "datamodel/base64.h"
#include "datamodel/secure_random.h"
#include "datamodel/sha1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace Poker {
namespace {

std::string shaHexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string shaDigestOf(CSha1& sha)
{
    sha.finalize();
    std::ostringstream out;
    sha.writeDigest(out);
    return out.str();
}

std::string sha1Hex(const std::string& message)
{
    CSha1 sha;
    sha.update(message);
    return shaHexOf(shaDigestOf(sha));
}

TEST(Base64, Rfc4648Vectors)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(std::string(c.in)), c.out) << c.in;
    }
    EXPECT_EQ(base64Encode(std::string("\xFB\xFF\xBF\x00", 4)), "+/+/AA==")
        << "the last two letters";
}

TEST(Base64, KeyAndDigestLengths)
{
    EXPECT_EQ(base64Encode(std::string(16, '\x5A')).size(), 24u);
    EXPECT_EQ(base64Encode(std::string(16, '\x5A')).substr(22), "==");
    EXPECT_EQ(base64Encode(std::string(20, '\x5A')).size(), 28u);
    EXPECT_EQ(base64Encode(std::string(20, '\x5A')).substr(24), "Wlo=");
}

TEST(Sha1, PublishedDigestsAndBlockBoundaries)
{
    const struct
    {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha1Hex(c.message), c.digest) << c.message.size() << " bytes";
    }
}

TEST(Sha1, PiecewiseUpdatesGiveTheDigestOfTheWhole)
{
    std::string message;
    for (int i = 0; i < 1000; ++i)
        message += static_cast<char>(i * 7 + 3);
    const std::string whole = sha1Hex(message);
    for (const std::size_t piece : {1u, 63u, 64u, 65u}) {
        CSha1 sha;
        for (std::size_t at = 0; at < message.size(); at += piece)
            sha.update(message.substr(at, piece));
        EXPECT_EQ(shaHexOf(shaDigestOf(sha)), whole) << "pieces of " << piece;
    }
    CSha1 sha;
    sha.update("ab");
    sha.update("c");
    EXPECT_EQ(shaHexOf(shaDigestOf(sha)), "a9993e364706816aba3e25717850c26c9cd0d89d");
    sha.reset();
    EXPECT_EQ(shaHexOf(shaDigestOf(sha)), "da39a3ee5e6b4b0d3255bfef95601890afd80709")
        << "after reset";
}

TEST(Sha1, WebSocketAcceptValueOfTheRfcExample)
{
    CSha1 sha;
    sha.update("dGhlIHNhbXBsZSBub25jZQ==");
    sha.update("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    EXPECT_EQ(base64Encode(shaDigestOf(sha)), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(SecureRandom, BytesDifferAndATestSourceReplacesThem)
{
    unsigned char a[16] = {};
    unsigned char b[16] = {};
    secureRandomBytes(a, sizeof a);
    secureRandomBytes(b, sizeof b);
    EXPECT_NE(std::string(reinterpret_cast<char*>(a), 16),
              std::string(reinterpret_cast<char*>(b), 16));
    setRandomSourceForTesting([](void* out, std::size_t count) { std::memset(out, 0x42, count); });
    secureRandomBytes(a, sizeof a);
    setRandomSourceForTesting(nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a), 16), std::string(16, '\x42'));
}

} // namespace
} // namespace Poker
