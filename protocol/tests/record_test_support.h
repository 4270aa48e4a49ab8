#pragma once
// Shared helpers of the wire-record tests (all record tests of protocol/records/tests may
// include it): bytes of a record at a version, reading back, and the wire contract checked
// over a table of versions, so each record's test is a table of cases rather than copies.
//
//   recordtest::expectWireContract(filledRecord, recordtest::gateVersions({185, 203, 216}));
//
// checks, for every version: size(v) equals the bytes written, a fresh record reads exactly
// those bytes back (stream good, nothing left over), and writing the record read gives the
// same bytes again. Equality with the original is checked at the versions where every gate is
// open (expectRoundTripEqual).

#include "base/string_utf8.h"
#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"
// For its PrintTo of texts (one definition per test program).
#include "protocol/tests/wire_bytes.h"
#include "protocol/tests/wire_test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Poker::recordtest {

using orv::base::CStringUtf8;
using wirebytes::Bytes;
using wirebytes::bytesOf;
using wirebytes::readAt;
using wirebytes::writeAt;

inline constexpr std::uint32_t kNewest = 0xFFFFFFFFu;

// "FE FF" for readable failures: the first `limit` bytes, then "...".
inline std::string hex(const Bytes& bytes, std::size_t limit = 4096)
{
    return wirebytes::hex(bytes, limit);
}

template <class R> R readBack(const Bytes& bytes, std::uint32_t version, R start = R())
{
    EXPECT_TRUE(readAt(start, bytes, version)) << "at version " << version;
    return start;
}

// The versions around each gate: "> N" gates pass N (the last closed version); the table gets
// N and N + 1 for each, plus 0 and the newest version.
inline std::vector<std::uint32_t> gateVersions(std::initializer_list<std::uint32_t> lastClosed)
{
    std::set<std::uint32_t> versions{0, kNewest};
    for (std::uint32_t n : lastClosed) {
        versions.insert(n);
        versions.insert(n + 1);
    }
    return std::vector<std::uint32_t>(versions.begin(), versions.end());
}

template <class R, class = void> struct HasEquality : std::false_type
{};
template <class R>
struct HasEquality<R, std::void_t<decltype(std::declval<const R&>() == std::declval<const R&>())>>
    : std::true_type
{};

// size == bytes written, read takes exactly those bytes, and writing the record read gives
// the same record again: compared with operator== where the record has one (maps and
// attribute lists need not come back in the same byte order), else byte for byte.
template <class R>
void expectWireContract(const R& record, const std::vector<std::uint32_t>& versions)
{
    for (std::uint32_t version : versions) {
        SCOPED_TRACE("version " + std::to_string(version));
        const Bytes bytes = writeAt(record, version);
        EXPECT_EQ(record.size(version), bytes.size()) << hex(bytes, 64);
        R back;
        ASSERT_TRUE(readAt(back, bytes, version)) << hex(bytes, 64);
        const Bytes again = writeAt(back, version);
        EXPECT_EQ(back.size(version), again.size());
        if constexpr (HasEquality<R>::value) {
            R backAgain;
            ASSERT_TRUE(readAt(backAgain, again, version)) << hex(again, 64);
            EXPECT_TRUE(backAgain == back) << back.toString(version);
            EXPECT_EQ(again.size(), bytes.size());
        } else {
            EXPECT_EQ(hex(again), hex(bytes));
        }
    }
}

// Written and read at `version`, the record comes back equal (operator==).
template <class R> void expectRoundTripEqual(const R& record, std::uint32_t version = kNewest)
{
    const Bytes bytes = writeAt(record, version);
    R back;
    ASSERT_TRUE(readAt(back, bytes, version)) << hex(bytes);
    EXPECT_TRUE(back == record) << "version " << version
                                << "\nwritten: " << record.toString(version)
                                << "\nread:    " << back.toString(version);
}

// One record's exact wire bytes (hex, blanks ignored) and debug text; a null text leaves the
// text to the record's own text tests (byte tables at several versions).
struct SGoldenCase
{
    const char* name;
    const ISerializable& record;
    const char* bytes;
    const char* text;
};

// Each case written at `version` gives its bytes, `size` counts them, and its text (when
// given) is exact.
template <std::size_t N> void expectGolden(const SGoldenCase (&cases)[N], std::uint32_t version)
{
    for (const SGoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(writeAt(c.record, version)), hex(bytesOf(c.bytes)));
        EXPECT_EQ(c.record.size(version), bytesOf(c.bytes).size());
        if (c.text != nullptr) {
            EXPECT_EQ(c.record.toString(version), c.text);
        }
    }
}

} // namespace Poker::recordtest
