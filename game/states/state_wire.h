#pragma once
// Wire and text pieces shared by the seats, the desk, the events and the game states: the
// narrow integer forms, money amounts held as std::int64_t (the money serializer works on
// long long), one-byte counts that refuse what a byte cannot carry, and the key and money
// texts of the debug forms. Stateless; any thread.

#include "base/string_utf8.h"
#include "protocol/serialize_stream.h"
#include "protocol/wire_record.h"
#include "protocol/wire_serializers.h"

#include <cstddef>
#include <cstdint>

namespace Poker::states {

// Seat indexes and small counters: one unsigned byte, zero-extended.
using SizeAsByte = CAsSerializer<std::size_t, unsigned char>;
// Signed values in one byte, sign-extended.
using IntAsByte = CAsSerializer<int, char>;
// Unsigned 32-bit values in one byte, zero-extended.
using UIntAsByte = CAsSerializer<unsigned, unsigned char>;
using VarUInt = CVarUIntMSBSerializer<std::uint32_t>;
using VarInt = CVarSignIntMSBSerializer<std::int32_t, std::uint32_t>;

inline constexpr std::size_t kNoSeat = 255;

inline void writeMoney(CSerializeOutStream& out, std::int64_t amount)
{
    CSerializer<long long>::write(out, static_cast<long long>(amount));
}

inline std::int64_t readMoney(CSerializeInStream& in)
{
    long long amount = 0;
    CSerializer<long long>::read(in, amount);
    return static_cast<std::int64_t>(amount);
}

inline std::uint64_t moneySize(std::int64_t amount)
{
    return CSerializer<long long>::size(static_cast<long long>(amount));
}

// One-byte list counts: above 255 (or 10000) the write is refused with "Vector size too
// long: write n of 255" before anything of the list is written, so the byte never wraps.
inline void writeByteCount(CSerializeOutStream& out, std::size_t count)
{
    SizeAsByte::writeCount(out, count, 0);
}

inline std::size_t readByteCount(CSerializeInStream& in)
{
    std::size_t count = 0;
    SizeAsByte::readCount(in, count, 0, 0);
    return count;
}

// Amounts of the debug texts: formatMoney without money type and without display conversion.
orv::base::CStringUtf8 moneyText(std::int64_t amount);
// Text keys of the enumeration converters ("gt.holdem", "pt.fixed", "pa.fold", "at.pause").
orv::base::CStringUtf8 gameTypeKey(int gameType);
orv::base::CStringUtf8 potTypeKey(int potType);
orv::base::CStringUtf8 playerActionKey(int action);
orv::base::CStringUtf8 animationTypeKey(int type);

inline orv::base::CStringUtf8 dec(std::int64_t value)
{
    return orv::base::CStringUtf8::fromInt64(value);
}

inline orv::base::CStringUtf8 udec(std::uint64_t value)
{
    return orv::base::CStringUtf8::fromUInt64(value);
}

} // namespace Poker::states
