#pragma once
// The wire form of every value type of the lobby protocol. All multi-byte fixed-width
// values are little-endian; there are no gaps, tags or names between values.
//
// A serializer is a stateless class whose operations are static, so each one exists exactly
// once in effect and calls are resolved at compile time (holders and records name the
// serializer of their value type as a template argument). Every serializer offers
//   write(out, value), read(in, target), size(value, version), toString(value, version),
//   writeIfVersion(out, value, since), readIfVersion(in, target, default, since)
// and the counting ones add
//   writeCount(out, count, since), readCount(in, target, default, since)
// which refuse counts above kMaxSerializedCount (and counts their wire width cannot carry).
// Version gates compare unsigned: a value goes on the wire when the stream's version is at
// least `since`. Any thread.

#include "base/string_utf8.h"
#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "fixed-width values go on the wire as their in-memory bytes");

namespace Poker {

// The longest list that any peer accepts.
inline constexpr std::uint32_t kMaxSerializedCount = 10000;
// Text bytes read for one string at most; a longer string fails the stream.
inline constexpr std::uint32_t kMaxStringReadLength = 2000000;

namespace wire {

// "Vector size too long: <direction> <count> of <limit>" as EInvalidArgument.
[[noreturn]] void throwCountTooLong(const char* direction, const orv::base::CStringUtf8& count,
                                    std::uint64_t limit);
// "CVarUIntMSBSerializer::read: offset is too large: offset=<offset>, value=<value>".
[[noreturn]] void throwVarUIntOffset(unsigned offset, std::uint64_t value);
// "[" code "] " digits.
orv::base::CStringUtf8 codedText(char code, const orv::base::CStringUtf8& digits);
// The character itself for 0x00-0x7F; the byte value in decimal for anything above, which
// is no text on its own.
orv::base::CStringUtf8 charText(char value);

template <class T> orv::base::CStringUtf8 decimalText(T value)
{
    using orv::base::CStringUtf8;
    if constexpr (std::is_floating_point_v<T>) {
        return CStringUtf8::fromDouble(value);
    } else if constexpr (std::is_signed_v<T>) {
        return CStringUtf8::fromInt64(static_cast<std::int64_t>(value));
    } else {
        return CStringUtf8::fromUInt64(static_cast<std::uint64_t>(value));
    }
}

inline std::uint64_t moneyMagnitude(long long value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

} // namespace wire

// The letter that debug texts put before a number of each value type.
template <class T> struct CTypeCode;
template <> struct CTypeCode<int>
{
    static constexpr char value = 'i';
};
template <> struct CTypeCode<unsigned int>
{
    static constexpr char value = 'j';
};
template <> struct CTypeCode<short>
{
    static constexpr char value = 's';
};
template <> struct CTypeCode<unsigned short>
{
    static constexpr char value = 't';
};
template <> struct CTypeCode<unsigned char>
{
    static constexpr char value = 'h';
};
template <> struct CTypeCode<double>
{
    static constexpr char value = 'd';
};
template <> struct CTypeCode<unsigned long>
{
    static constexpr char value = 'm';
};
template <> struct CTypeCode<unsigned long long>
{
    static constexpr char value = 'y';
};

// Version gates of serializer S for values of type T.
template <class S, class T> class CSerializerGates
{
public:
    static void writeIfVersion(CSerializeOutStream& out, const T& value, std::uint32_t since)
    {
        if (out.version() >= since) {
            S::write(out, value);
        }
    }
    static void readIfVersion(CSerializeInStream& in, T& target, const T& defaultValue,
                              std::uint32_t since)
    {
        if (in.version() >= since) {
            S::read(in, target);
        } else {
            target = defaultValue;
        }
    }
};

// Gates plus the element counts of lists inside records.
template <class S, class T> class CCountingSerializer : public CSerializerGates<S, T>
{
public:
    static void writeCount(CSerializeOutStream& out, const T& count, std::uint32_t since)
    {
        if (exceedsLimit(count)) {
            wire::throwCountTooLong("write", wire::decimalText(count), kMaxSerializedCount);
        }
        S::writeIfVersion(out, count, since);
    }
    // The count is stored in the target before a count over the limit throws.
    static void readCount(CSerializeInStream& in, T& target, const T& defaultValue,
                          std::uint32_t since)
    {
        S::readIfVersion(in, target, defaultValue, since);
        if (exceedsLimit(target) || isNegative(target)) {
            // A negative count read would become a huge size in the caller.
            wire::throwCountTooLong("read", wire::decimalText(target), kMaxSerializedCount);
        }
    }

private:
    static bool isNegative(const T& count)
    {
        if constexpr (std::is_signed_v<T>) {
            return count < 0;
        } else {
            return false;
        }
    }
    static bool exceedsLimit(const T& count)
    {
        if constexpr (std::numeric_limits<T>::max() > kMaxSerializedCount) {
            return count > static_cast<T>(kMaxSerializedCount);
        } else {
            return false;
        }
    }
};

template <class T> class CSerializer; // specialised below for each value type of the wire

// Fixed-width numbers: their in-memory little-endian bytes; text "[code] value".
template <class T> class CFixedWidthSerializer : public CCountingSerializer<CSerializer<T>, T>
{
public:
    static void write(CSerializeOutStream& out, T value) { out.write(&value, sizeof value); }
    static void read(CSerializeInStream& in, T& target) { in.read(&target, sizeof target); }
    static std::uint64_t size(T = T(), std::uint32_t = kAllVersions) { return sizeof(T); }
    static orv::base::CStringUtf8 toString(T value, std::uint32_t = kAllVersions)
    {
        return wire::codedText(CTypeCode<T>::value, wire::decimalText(value));
    }
};

template <> class CSerializer<short> : public CFixedWidthSerializer<short>
{};
template <> class CSerializer<unsigned short> : public CFixedWidthSerializer<unsigned short>
{};
template <> class CSerializer<unsigned char> : public CFixedWidthSerializer<unsigned char>
{};
template <> class CSerializer<int> : public CFixedWidthSerializer<int>
{};
template <> class CSerializer<unsigned int> : public CFixedWidthSerializer<unsigned int>
{};
template <> class CSerializer<double> : public CFixedWidthSerializer<double>
{};

// One byte; text: the character.
template <> class CSerializer<char> : public CSerializerGates<CSerializer<char>, char>
{
public:
    static void write(CSerializeOutStream& out, char value)
    {
        out.writeByte(static_cast<std::uint8_t>(value));
    }
    static void read(CSerializeInStream& in, char& target) { in.read(&target, 1); }
    static std::uint64_t size(char = 0, std::uint32_t = kAllVersions) { return 1; }
    static orv::base::CStringUtf8 toString(char value, std::uint32_t = kAllVersions)
    {
        return wire::charText(value);
    }
};

// One byte 0 or 1; any non-zero byte reads as true.
template <> class CSerializer<bool> : public CSerializerGates<CSerializer<bool>, bool>
{
public:
    static void write(CSerializeOutStream& out, bool value) { out.writeByte(value ? 1 : 0); }
    static void read(CSerializeInStream& in, bool& target)
    {
        std::uint8_t byte = target ? 1 : 0;
        in.readByte(&byte);
        target = byte != 0;
    }
    static std::uint64_t size(bool = false, std::uint32_t = kAllVersions) { return 1; }
    static orv::base::CStringUtf8 toString(bool value, std::uint32_t = kAllVersions)
    {
        return value ? "true" : "false";
    }
};

// Money amounts: a head byte (bits 7-6 length code, bit 5 sign, bits 4-0 the low five bits
// of the magnitude) followed by 0, 2, 4 or 8 little-endian bytes of magnitude >> 5.
template <>
class CSerializer<long long> : public CSerializerGates<CSerializer<long long>, long long>
{
public:
    static void write(CSerializeOutStream& out, long long value)
    {
        const std::uint64_t magnitude = wire::moneyMagnitude(value);
        unsigned char bytes[9];
        bytes[0] = static_cast<unsigned char>((magnitude & 0x1F) | (value < 0 ? 0x20 : 0));
        const std::uint64_t rest = magnitude >> 5;
        std::size_t tail = 0;
        if (magnitude <= 0x1F) {
            tail = 0;
        } else if (magnitude <= 0x1FFFFF) {
            bytes[0] |= 0x40;
            tail = 2;
        } else if ((magnitude >> 37) == 0) {
            bytes[0] |= 0x80;
            tail = 4;
        } else {
            bytes[0] |= 0xC0;
            tail = 8;
        }
        std::memcpy(bytes + 1, &rest, tail);
        out.write(bytes, tail + 1);
    }
    static void read(CSerializeInStream& in, long long& target)
    {
        static constexpr std::size_t kTails[4] = {0, 2, 4, 8};
        std::uint8_t head = 0;
        std::uint64_t rest = 0;
        if (in.bytesBuffered() >= 9) {
            // Fast path: the longest form is buffered.
            const unsigned char* bytes = in.bufferedBytes();
            head = bytes[0];
            std::memcpy(&rest, bytes + 1, kTails[head >> 6]);
            in.skip(1 + kTails[head >> 6]);
        } else {
            in.readByte(&head);
            in.read(&rest, kTails[head >> 6]);
        }
        const std::uint64_t magnitude = (rest << 5) | (head & 0x1F);
        target = static_cast<long long>((head & 0x20) != 0 ? 0 - magnitude : magnitude);
    }
    static std::uint64_t size(long long value, std::uint32_t = kAllVersions)
    {
        const std::uint64_t magnitude = wire::moneyMagnitude(value);
        if (magnitude < (1ull << 5)) {
            return 1;
        }
        if (magnitude < (1ull << 21)) {
            return 3;
        }
        if (magnitude < (1ull << 37)) {
            return 5;
        }
        return 9;
    }
    static orv::base::CStringUtf8 toString(long long value, std::uint32_t = kAllVersions)
    {
        return wire::decimalText(value);
    }
};

// Texts: the byte length (16 bits up to 0x7FFF, else 32 bits whose low half has bit 15 set),
// then the UTF-8 bytes without terminator. Reading stops the text at a NUL byte, checks the
// UTF-8 and fails the stream for a length over kMaxStringReadLength.
template <>
class CSerializer<orv::base::CStringUtf8>
    : public CSerializerGates<CSerializer<orv::base::CStringUtf8>, orv::base::CStringUtf8>
{
public:
    static void write(CSerializeOutStream& out, const orv::base::CStringUtf8& value)
    {
        const std::size_t length = value.length();
        if (length <= 0x7FFF) {
            const auto head = static_cast<std::uint16_t>(length);
            out.write(&head, sizeof head);
        } else {
            const auto head = static_cast<std::uint32_t>((0x8000u | (length & 0x7FFF)) |
                                                         (((length >> 15) & 0xFFFF) << 16));
            out.write(&head, sizeof head);
        }
        out.write(value.c_str(), length);
    }
    static void read(CSerializeInStream& in, orv::base::CStringUtf8& target);
    static std::uint64_t size(const orv::base::CStringUtf8& value, std::uint32_t = kAllVersions)
    {
        const std::uint64_t length = value.length();
        return length + (length <= 0x7FFF ? 2 : 4);
    }
    static orv::base::CStringUtf8 toString(const orv::base::CStringUtf8& value,
                                           std::uint32_t = kAllVersions)
    {
        return value;
    }
};

// Base-128 unsigned integers, least significant group first, bit 7 set on every byte but
// the last. At most 5 bytes for 32 bits and 10 for 64; a longer form throws ELogicError.
template <class U>
class CVarUIntMSBSerializer : public CCountingSerializer<CVarUIntMSBSerializer<U>, U>
{
    static_assert(std::is_unsigned_v<U>);

    // The longest valid form: 5 bytes for 32 bits, 10 for 64.
    static constexpr std::size_t kMaxBytes = (sizeof(U) * 8 + 6) / 7;

public:
    static constexpr std::uint8_t continuationFlag = 0x80;

    static void write(CSerializeOutStream& out, U value)
    {
        unsigned char bytes[10];
        std::size_t count = 0;
        while (value >= continuationFlag) {
            bytes[count++] = static_cast<unsigned char>(value | continuationFlag);
            value >>= 7;
        }
        bytes[count++] = static_cast<unsigned char>(value);
        out.write(bytes, count);
    }
    // The groups read so far stay in the target when the form is too long or the stream
    // ends early.
    static void read(CSerializeInStream& in, U& target)
    {
        // Fast path: a complete form among the buffered bytes.
        if (in.bytesBuffered() >= kMaxBytes) {
            const unsigned char* bytes = in.bufferedBytes();
            U value = 0;
            for (std::size_t i = 0; i < kMaxBytes; ++i) {
                value |= static_cast<U>(bytes[i] & ~continuationFlag) << (7 * i);
                if ((bytes[i] & continuationFlag) == 0) {
                    in.skip(i + 1);
                    target = value;
                    return;
                }
            }
            // Too long: the loop below consumes it and reports it.
        }
        U value = 0;
        unsigned offset = 0;
        for (;;) {
            if (offset >= sizeof(U) * 8) {
                target = value;
                wire::throwVarUIntOffset(offset, value);
            }
            std::uint8_t byte = 0;
            in.readByte(&byte);
            value |= static_cast<U>(byte & ~continuationFlag) << offset;
            offset += 7;
            if ((byte & continuationFlag) == 0) {
                break;
            }
        }
        target = value;
    }
    static std::uint64_t size(U value, std::uint32_t = kAllVersions)
    {
        std::uint64_t count = 1;
        while (value >= continuationFlag) {
            value >>= 7;
            ++count;
        }
        return count;
    }
    static orv::base::CStringUtf8 toString(U value, std::uint32_t = kAllVersions)
    {
        return wire::codedText(CTypeCode<U>::value, wire::decimalText(value));
    }
};

// Signed integers as zigzag var-uints: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
template <class S, class U>
class CVarSignIntMSBSerializer : public CCountingSerializer<CVarSignIntMSBSerializer<S, U>, S>
{
    static_assert(std::is_signed_v<S> && std::is_unsigned_v<U> && sizeof(S) == sizeof(U));
    using Digits = CVarUIntMSBSerializer<U>;

public:
    static U encode(S value)
    {
        return (static_cast<U>(value) << 1) ^ static_cast<U>(value >> (sizeof(S) * 8 - 1));
    }
    static S decode(U value) { return static_cast<S>((value >> 1) ^ (U(0) - (value & 1))); }

    static void write(CSerializeOutStream& out, S value) { Digits::write(out, encode(value)); }
    static void read(CSerializeInStream& in, S& target)
    {
        U value = 0;
        Digits::read(in, value);
        target = decode(value);
    }
    static std::uint64_t size(S value, std::uint32_t = kAllVersions)
    {
        return Digits::size(encode(value));
    }
    static orv::base::CStringUtf8 toString(S value, std::uint32_t version = kAllVersions)
    {
        return CSerializer<S>::toString(value, version);
    }
};

// A value of type T carried in the narrower wire type W: written truncated, read back
// sign-extended (char, short), zero-extended (unsigned kinds) or as bool (non-zero is true).
// The text is that of the wide value. A count that W cannot carry is refused.
template <class T, class W> class CAsSerializer : public CSerializerGates<CAsSerializer<T, W>, T>
{
public:
    static void write(CSerializeOutStream& out, const T& value)
    {
        CSerializer<W>::write(out, static_cast<W>(value));
    }
    static void read(CSerializeInStream& in, T& target)
    {
        W wire = 0;
        CSerializer<W>::read(in, wire);
        if constexpr (std::is_same_v<T, bool>) {
            target = wire != 0;
        } else if constexpr (std::is_same_v<W, char>) {
            target = static_cast<T>(static_cast<signed char>(wire));
        } else {
            target = static_cast<T>(wire);
        }
    }
    static std::uint64_t size(const T& = T(), std::uint32_t = kAllVersions) { return sizeof(W); }
    static orv::base::CStringUtf8 toString(const T& value, std::uint32_t = kAllVersions)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return CSerializer<bool>::toString(value);
        } else {
            return wire::codedText(CTypeCode<T>::value, wire::decimalText(value));
        }
    }

    static void writeCount(CSerializeOutStream& out, const T& count, std::uint32_t since)
    {
        if (count > static_cast<T>(kMaxSerializedCount)) {
            wire::throwCountTooLong("write", wire::decimalText(count), kMaxSerializedCount);
        }
        if (static_cast<T>(static_cast<W>(count)) != count) {
            wire::throwCountTooLong("write", wire::decimalText(count),
                                    static_cast<std::uint64_t>(std::numeric_limits<W>::max()));
        }
        CAsSerializer::writeIfVersion(out, count, since);
    }
    static void readCount(CSerializeInStream& in, T& target, const T& defaultValue,
                          std::uint32_t since)
    {
        CAsSerializer::readIfVersion(in, target, defaultValue, since);
        bool negative = false;
        if constexpr (std::is_signed_v<T>) {
            negative = target < 0;
        }
        if (negative || target > static_cast<T>(kMaxSerializedCount)) {
            wire::throwCountTooLong("read", wire::decimalText(target), kMaxSerializedCount);
        }
    }
};

// Records: everything is forwarded to the record's own operations.
template <> class CSerializer<ISerializable>
{
public:
    static void write(CSerializeOutStream& out, const ISerializable& record) { record.write(out); }
    static void read(CSerializeInStream& in, ISerializable& record) { record.read(in); }
    static void read(CSerializeInStream& in, ISerializable& record,
                     const orv::base::CStringUtf8& option)
    {
        record.read(in, option);
    }
    static void writeIfVersion(CSerializeOutStream& out, const ISerializable& record,
                               std::uint32_t since)
    {
        if (out.version() >= since) {
            record.write(out);
        }
    }
    // Below `since` the record is left untouched.
    static void readIfVersion(CSerializeInStream& in, ISerializable& record, std::uint32_t since)
    {
        if (in.version() >= since) {
            record.read(in);
        }
    }
    // Below `since` the default is copied into the record through the wire form.
    static void readIfVersion(CSerializeInStream& in, ISerializable& record,
                              const ISerializable& defaultRecord, std::uint32_t since)
    {
        if (in.version() >= since) {
            record.read(in);
        } else {
            copyThroughWire(defaultRecord, record);
        }
    }
    static std::uint64_t size(const ISerializable& record, std::uint32_t version)
    {
        return record.size(version);
    }
    static orv::base::CStringUtf8 toString(const ISerializable& record, std::uint32_t version)
    {
        return record.toString(version);
    }
};

// The record serializer under another name, so that the seat list names its own serializer.
class CSerializerAsNonObject : public CSerializer<ISerializable>
{};

// The serializer of T under another name, for the plain-value lists of message fields.
template <class T> class CListSpecificSerializer : public CSerializer<T>
{};

} // namespace Poker
