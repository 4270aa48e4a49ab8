#include "protocol/tests/wire_test_support.h"
#include "protocol/wire_serializers.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::wiretest {
namespace {

// One value in one serializer's wire form.
struct GoldenCase
{
    std::string name;
    std::function<void(CSerializeOutStream&)> write;
    std::function<bool(CSerializeInStream&)> readsBack; // reads one value, compares
    std::uint64_t size;
    Bytes bytes;
};

template <class S, class T> GoldenCase golden(const std::string& name, T value, Bytes bytes)
{
    return {name, [value](CSerializeOutStream& out) { S::write(out, value); },
            [value](CSerializeInStream& in) {
                T target{};
                S::read(in, target);
                return target == value;
            },
            S::size(value), std::move(bytes)};
}

using VarU32 = CVarUIntMSBSerializer<unsigned int>;
using VarU64 = CVarUIntMSBSerializer<unsigned long long>;
using ZigZag32 = CVarSignIntMSBSerializer<int, unsigned int>;
using ZigZag64 = CVarSignIntMSBSerializer<long long, unsigned long long>;
using Money = CSerializer<long long>;
using Text = CSerializer<CStringUtf8>;

std::vector<GoldenCase> goldenCases()
{
    const long long kMin64 = std::numeric_limits<long long>::min();
    const long long kMax64 = std::numeric_limits<long long>::max();
    return {
        golden<CSerializer<int>>("int -2", -2, {0xFE, 0xFF, 0xFF, 0xFF}),
        golden<CSerializer<unsigned int>>("uint 0x01020304", 0x01020304u, {4, 3, 2, 1}),
        golden<CSerializer<short>>("short -2", short(-2), {0xFE, 0xFF}),
        golden<CSerializer<unsigned short>>("ushort 258", (unsigned short)258, {2, 1}),
        golden<CSerializer<unsigned char>>("uchar 200", (unsigned char)200, {0xC8}),
        golden<CSerializer<char>>("char a", 'a', {0x61}),
        golden<CSerializer<double>>("double 1.5", 1.5, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}),
        golden<CSerializer<bool>>("bool true", true, {1}),
        golden<CSerializer<bool>>("bool false", false, {0}),
        golden<VarU32>("var-uint 0", 0u, {0x00}),
        golden<VarU32>("var-uint 127", 127u, {0x7F}),
        golden<VarU32>("var-uint 128", 128u, {0x80, 0x01}),
        golden<VarU32>("var-uint 300", 300u, {0xAC, 0x02}),
        golden<VarU32>("var-uint 16384", 16384u, {0x80, 0x80, 0x01}),
        golden<VarU32>("var-uint 4294967295", 4294967295u, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
        golden<VarU64>("var-uint64 max", std::numeric_limits<unsigned long long>::max(),
                       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
        golden<ZigZag32>("zigzag 0", 0, {0x00}),
        golden<ZigZag32>("zigzag -1", -1, {0x01}),
        golden<ZigZag32>("zigzag 1", 1, {0x02}),
        golden<ZigZag32>("zigzag -64", -64, {0x7F}),
        golden<ZigZag32>("zigzag 64", 64, {0x80, 0x01}),
        golden<ZigZag32>("zigzag int min", std::numeric_limits<int>::min(),
                         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
        golden<ZigZag64>("zigzag64 -2", -2LL, {0x03}),
        golden<ZigZag64>("zigzag64 min", kMin64,
                         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
        golden<Money>("money 0", 0LL, {0x00}),
        golden<Money>("money 5", 5LL, {0x05}),
        golden<Money>("money -5", -5LL, {0x25}),
        golden<Money>("money 31", 31LL, {0x1F}),
        golden<Money>("money 32", 32LL, {0x40, 0x01, 0x00}),
        golden<Money>("money -32", -32LL, {0x60, 0x01, 0x00}),
        golden<Money>("money 1000", 1000LL, {0x48, 0x1F, 0x00}),
        golden<Money>("money -1000", -1000LL, {0x68, 0x1F, 0x00}),
        golden<Money>("money 2^21-1", 2097151LL, {0x5F, 0xFF, 0xFF}),
        golden<Money>("money 2^21", 2097152LL, {0x80, 0x00, 0x00, 0x01, 0x00}),
        golden<Money>("money 2^37-1", (1LL << 37) - 1, {0x9F, 0xFF, 0xFF, 0xFF, 0xFF}),
        golden<Money>("money 2^37", 1LL << 37, {0xC0, 0, 0, 0, 0, 0x01, 0, 0, 0}),
        golden<Money>("money -2^63", kMin64, {0xE0, 0, 0, 0, 0, 0, 0, 0, 0x04}),
        golden<Money>("money 2^63-1", kMax64,
                      {0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}),
        golden<Text>("string abc", CStringUtf8("abc"), {0x03, 0x00, 0x61, 0x62, 0x63}),
        golden<Text>("string empty", CStringUtf8(), {0x00, 0x00}),
        golden<Text>("string n-tilde", CStringUtf8("\xC3\xB1"), {0x02, 0x00, 0xC3, 0xB1}),
        golden<CAsSerializer<unsigned long, unsigned char>>("as uchar 7", 7UL, {0x07}),
        golden<CAsSerializer<unsigned long, unsigned int>>("as uint", 0x0A0B0C0DUL,
                                                           {0x0D, 0x0C, 0x0B, 0x0A}),
        golden<CAsSerializer<unsigned int, unsigned short>>("as ushort", 513u, {0x01, 0x02}),
        golden<CAsSerializer<int, short>>("as short -3", -3, {0xFD, 0xFF}),
        golden<CAsSerializer<int, char>>("as char -1", -1, {0xFF}),
        golden<CAsSerializer<bool, char>>("as char true", true, {0x01}),
        golden<CListSpecificSerializer<long long>>("list money 31", 31LL, {0x1F}),
    };
}

TEST(WireSerializers, GoldenBytesSizesAndRoundTrips)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(written(0, c.write)), hex(c.bytes));
        EXPECT_EQ(c.size, c.bytes.size());

        CSerializeInStream in(c.bytes.data(), c.bytes.size(), 0);
        EXPECT_TRUE(c.readsBack(in));
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(in.bytesRead(), c.bytes.size());

        // With more bytes behind it, the decoders look ahead in place.
        Bytes padded = c.bytes;
        padded.resize(padded.size() + 16, 0xEE);
        CSerializeInStream paddedIn(padded.data(), padded.size(), 0);
        EXPECT_TRUE(c.readsBack(paddedIn));
        EXPECT_EQ(paddedIn.bytesRead(), c.bytes.size());
    }
}

TEST(WireSerializers, TruncatedInputFailsTheStreamWithoutThrowing)
{
    for (const GoldenCase& c : goldenCases()) {
        for (std::size_t cut = 0; cut < c.bytes.size(); ++cut) {
            SCOPED_TRACE(c.name + " cut at " + std::to_string(cut));
            CSerializeInStream in(c.bytes.data(), cut, 0);
            EXPECT_NO_THROW(c.readsBack(in));
            EXPECT_TRUE(in.failed());
        }
    }
}

TEST(WireSerializers, MoneySizesFollowTheMagnitude)
{
    const struct
    {
        long long value;
        std::uint64_t size;
    } cases[] = {{31, 1},        {-31, 1},
                 {32, 3},        {(1LL << 21) - 1, 3},
                 {1LL << 21, 5}, {(1LL << 37) - 1, 5},
                 {1LL << 37, 9}, {-(1LL << 37), 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(Money::size(c.value), c.size) << c.value;
    }
    // A negative zero magnitude reads as 0.
    const Bytes negativeZero = {0x20};
    CSerializeInStream in(negativeZero.data(), negativeZero.size(), 0);
    long long value = 5;
    Money::read(in, value);
    EXPECT_EQ(value, 0);
}

TEST(WireSerializers, StringLengthForms)
{
    const struct
    {
        std::size_t length;
        Bytes head;
    } cases[] = {{32767, {0xFF, 0x7F}},
                 {32768, {0x00, 0x80, 0x01, 0x00}},
                 {40000, {0x40, 0x9C, 0x01, 0x00}}};
    for (const auto& c : cases) {
        const CStringUtf8 text(std::string(c.length, 'x'));
        const Bytes bytes = written(0, [&](CSerializeOutStream& out) { Text::write(out, text); });
        EXPECT_EQ(hex(Bytes(bytes.begin(), bytes.begin() + c.head.size())), hex(c.head));
        EXPECT_EQ(bytes.size(), c.length + c.head.size());
        EXPECT_EQ(Text::size(text), bytes.size());

        CSerializeInStream in(bytes.data(), bytes.size(), 0);
        CStringUtf8 back;
        Text::read(in, back);
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(back, text);
    }
}

TEST(WireSerializers, StringReadStopsAtNulAndChecksUtf8)
{
    const Bytes withNul = {0x04, 0x00, 'a', 'b', 0x00, 'c', 0x01};
    CSerializeInStream in(withNul.data(), withNul.size(), 0);
    CStringUtf8 text("old");
    Text::read(in, text);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(in.bytesRead(), 6u) << "the whole length is consumed";

    const Bytes invalid = {0x02, 0x00, 0xC3, 0x28};
    CSerializeInStream bad(invalid.data(), invalid.size(), 0);
    CStringUtf8 kept("kept");
    EXPECT_THROW(Text::read(bad, kept), orv::base::EUtf8EncodingException);
    EXPECT_EQ(kept, "kept");
}

TEST(WireSerializers, StringOverTheReadCapFailsTheStream)
{
    // Length 2,000,001 in the four-byte form, followed by enough bytes for every length.
    const std::uint32_t length = kMaxStringReadLength + 1;
    Bytes bytes = {static_cast<std::uint8_t>(length & 0xFF),
                   static_cast<std::uint8_t>(0x80 | ((length >> 8) & 0x7F)),
                   static_cast<std::uint8_t>((length >> 15) & 0xFF),
                   static_cast<std::uint8_t>((length >> 23) & 0xFF)};
    bytes.resize(bytes.size() + length, 'x');
    CSerializeInStream in(bytes.data(), bytes.size(), 0);
    CStringUtf8 text("kept");
    Text::read(in, text);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(text, "kept");

    // Exactly the cap is still read.
    const std::uint32_t atCap = kMaxStringReadLength;
    Bytes capBytes = {static_cast<std::uint8_t>(atCap & 0xFF),
                      static_cast<std::uint8_t>(0x80 | ((atCap >> 8) & 0x7F)),
                      static_cast<std::uint8_t>((atCap >> 15) & 0xFF),
                      static_cast<std::uint8_t>((atCap >> 23) & 0xFF)};
    capBytes.resize(capBytes.size() + atCap, 'y');
    CSerializeInStream capIn(capBytes.data(), capBytes.size(), 0);
    Text::read(capIn, text);
    EXPECT_FALSE(capIn.failed());
    EXPECT_EQ(text.length(), atCap);
}

TEST(WireSerializers, OverlongVarUIntThrowsWithOffsetAndValue)
{
    const struct
    {
        Bytes bytes;
        bool wide;
        const char* message;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         false,
         "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=4294967295"},
        {{0x80, 0x80, 0x80, 0x80, 0x81, 0x00},
         false,
         "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=268435456"},
        {Bytes(10, 0xFF), true,
         "CVarUIntMSBSerializer::read: offset is too large: offset=70, "
         "value=18446744073709551615"},
    };
    for (const auto& c : cases) {
        CSerializeInStream in(c.bytes.data(), c.bytes.size(), 0);
        try {
            if (c.wide) {
                unsigned long long target = 0;
                VarU64::read(in, target);
            } else {
                unsigned int target = 0;
                VarU32::read(in, target);
            }
            ADD_FAILURE() << "no exception for " << hex(c.bytes);
        } catch (const orv::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(WireSerializers, CountLimitOnWriteAndRead)
{
    EXPECT_EQ(hex(written(0, [](CSerializeOutStream& out) { VarU32::writeCount(out, 10000, 0); })),
              "90 4E");
    try {
        written(0, [](CSerializeOutStream& out) { VarU32::writeCount(out, 10001, 0); });
        ADD_FAILURE() << "10001 written";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }

    const Bytes tooMany = written(0, [](CSerializeOutStream& out) { VarU32::write(out, 10001); });
    CSerializeInStream in(tooMany.data(), tooMany.size(), 0);
    unsigned count = 0;
    try {
        VarU32::readCount(in, count, 0, 0);
        ADD_FAILURE() << "10001 read";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 10001 of 10000");
    }
    EXPECT_EQ(count, 10001u) << "the count is stored before the check";

    // A signed count below zero is refused on read: callers size lists with it.
    const Bytes minusOne = written(0, [](CSerializeOutStream& out) { ZigZag32::write(out, -1); });
    CSerializeInStream negative(minusOne.data(), minusOne.size(), 0);
    int signedCount = 0;
    try {
        ZigZag32::readCount(negative, signedCount, 0, 0);
        ADD_FAILURE() << "-1 read";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read -1 of 10000");
    }

    // Signed counts below zero and one-byte counts pass the limit on write.
    EXPECT_NO_THROW(
        written(0, [](CSerializeOutStream& out) { CSerializer<int>::writeCount(out, -1, 0); }));
    EXPECT_NO_THROW(written(
        0, [](CSerializeOutStream& out) { CSerializer<unsigned char>::writeCount(out, 255, 0); }));
}

TEST(WireSerializers, NarrowCountsThatDoNotFitAreRefused)
{
    using ByteCount = CAsSerializer<unsigned long, unsigned char>;
    EXPECT_EQ(hex(written(0, [](CSerializeOutStream& out) { ByteCount::writeCount(out, 255, 0); })),
              "FF");
    try {
        written(0, [](CSerializeOutStream& out) { ByteCount::writeCount(out, 300, 0); });
        ADD_FAILURE() << "300 written as one byte";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 300 of 255");
    }
    try {
        written(0, [](CSerializeOutStream& out) { ByteCount::writeCount(out, 10001, 0); });
        ADD_FAILURE() << "10001 written";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }
}

TEST(WireSerializers, NarrowReadsExtendByTheWireType)
{
    const Bytes ff = {0xFF};
    CSerializeInStream signedIn(ff.data(), ff.size(), 0);
    int asInt = 0;
    CAsSerializer<int, char>::read(signedIn, asInt);
    EXPECT_EQ(asInt, -1);

    CSerializeInStream unsignedIn(ff.data(), ff.size(), 0);
    unsigned asUnsigned = 0;
    CAsSerializer<unsigned int, unsigned char>::read(unsignedIn, asUnsigned);
    EXPECT_EQ(asUnsigned, 255u);

    const Bytes two = {0x02};
    CSerializeInStream boolIn(two.data(), two.size(), 0);
    bool flag = false;
    CAsSerializer<bool, char>::read(boolIn, flag);
    EXPECT_TRUE(flag);

    // A wide value is truncated on the way out.
    EXPECT_EQ(hex(written(
                  0, [](CSerializeOutStream& out) { CAsSerializer<int, char>::write(out, 200); })),
              "C8");
}

TEST(WireSerializers, VersionGates)
{
    const struct
    {
        std::uint32_t version;
        std::uint32_t since;
        bool onWire;
    } cases[] = {{232, 233, false},
                 {233, 233, true},
                 {234, 233, true},
                 {0, 0, true},
                 {kAllVersions, 0xFFFFFFFE, true},
                 {0xFFFFFFFE, kAllVersions, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " since " + std::to_string(c.since));
        const Bytes bytes = written(c.version, [&](CSerializeOutStream& out) {
            CSerializer<int>::writeIfVersion(out, 5, c.since);
        });
        EXPECT_EQ(bytes.size(), c.onWire ? 4u : 0u);

        const Bytes five = {5, 0, 0, 0};
        CSerializeInStream in(five.data(), five.size(), c.version);
        int target = 0;
        CSerializer<int>::readIfVersion(in, target, -1, c.since);
        EXPECT_EQ(target, c.onWire ? 5 : -1);
        EXPECT_EQ(in.bytesRead(), c.onWire ? 4u : 0u);
    }
}

TEST(WireSerializers, RecordGatesAndDefaultRecordCopy)
{
    const CTestPoint defaultPoint(9, "default", 3);
    const Bytes wire = written(CTestPoint(1, "wire", 2));

    CSerializeInStream oldPeer(wire.data(), wire.size(), 10);
    CTestPoint target(0, "untouched", 0);
    CSerializer<ISerializable>::readIfVersion(oldPeer, target, 11);
    EXPECT_EQ(target, CTestPoint(0, "untouched", 0));
    CSerializer<ISerializable>::readIfVersion(oldPeer, target, defaultPoint, 11);
    EXPECT_EQ(target, defaultPoint);
    EXPECT_EQ(oldPeer.bytesRead(), 0u);

    CSerializeInStream newPeer(wire.data(), wire.size(), kAllVersions);
    CSerializer<ISerializable>::readIfVersion(newPeer, target, defaultPoint, 11);
    EXPECT_EQ(target, CTestPoint(1, "wire", 2));
}

TEST(WireSerializers, Texts)
{
    EXPECT_EQ(CSerializer<int>::toString(5), "[i] 5");
    EXPECT_EQ(CSerializer<unsigned int>::toString(7), "[j] 7");
    EXPECT_EQ(CSerializer<short>::toString(-2), "[s] -2");
    EXPECT_EQ(CSerializer<unsigned short>::toString(2), "[t] 2");
    EXPECT_EQ(CSerializer<unsigned char>::toString(200), "[h] 200");
    EXPECT_EQ(CSerializer<double>::toString(0.1), "[d] 0.1");
    EXPECT_EQ(Money::toString(-3), "-3");
    EXPECT_EQ(ZigZag64::toString(-3), "-3");
    EXPECT_EQ(ZigZag32::toString(-3), "[i] -3");
    EXPECT_EQ(VarU64::toString(9), "[y] 9");
    EXPECT_EQ((CAsSerializer<unsigned long, unsigned char>::toString(7)), "[m] 7");
    EXPECT_EQ((CAsSerializer<bool, char>::toString(true)), "true");
    EXPECT_EQ(CSerializer<bool>::toString(false), "false");
    EXPECT_EQ(Text::toString(CStringUtf8("as is")), "as is");
    EXPECT_EQ(CSerializer<char>::toString('a'), "a");
    // A byte that is no text on its own prints as its value instead of throwing.
    EXPECT_EQ(CSerializer<char>::toString(static_cast<char>(0xC8)), "200");
}

} // namespace
} // namespace Poker::wiretest
