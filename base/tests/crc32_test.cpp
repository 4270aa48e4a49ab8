#include "base/crc32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using orv::base::crc32Final;
using orv::base::crc32Update;
using orv::base::kCrc32InitialState;

TEST(Crc32, CheckValueWholeAndInPieces)
{
    const char* text = "123456789";
    std::uint32_t state = kCrc32InitialState;
    EXPECT_EQ(crc32Update(state, text, 9), 0xCBF43926u);
    EXPECT_EQ(crc32Final(state), 0xCBF43926u);

    state = kCrc32InitialState;
    crc32Update(state, text, 4);
    EXPECT_EQ(crc32Update(state, text + 4, 5), 0xCBF43926u);
}

TEST(Crc32, ZeroCountKeepsState)
{
    std::uint32_t state = kCrc32InitialState;
    EXPECT_EQ(crc32Update(state, nullptr, 0), 0u);
    EXPECT_EQ(state, kCrc32InitialState);

    crc32Update(state, "a", 1);
    const std::uint32_t before = state;
    EXPECT_EQ(crc32Update(state, "", 0), 0xE8B7BE43u);
    EXPECT_EQ(state, before);
}

// The eight-byte main loop and the byte tail must agree with zlib for every length and
// every split point, including unaligned starts.
TEST(Crc32, MatchesZlibAcrossLengthsAndSplits)
{
    std::vector<unsigned char> data(300);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<unsigned char>(i * 131u + 7u);
    }
    for (std::size_t len = 0; len <= 40; ++len) {
        for (std::size_t offset = 0; offset < 3; ++offset) {
            const unsigned char* p = data.data() + offset;
            const auto expected = static_cast<std::uint32_t>(crc32(0L, p, static_cast<uInt>(len)));
            for (std::size_t split = 0; split <= len; ++split) {
                std::uint32_t state = kCrc32InitialState;
                crc32Update(state, p, split);
                ASSERT_EQ(crc32Update(state, p + split, len - split), expected)
                    << "len " << len << " offset " << offset << " split " << split;
            }
        }
    }
    std::uint32_t state = kCrc32InitialState;
    EXPECT_EQ(crc32Update(state, data.data(), data.size()),
              static_cast<std::uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size()))));
}

} // namespace
