#pragma once
// Small records and helpers shared by the protocol tests. The records stand in for the wire
// records of later layers: they follow the same contract (write/read/size/toString visit the
// same fields under the same version gates) and register their field kinds the same way.

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"
#include "protocol/tests/wire_bytes.h"
#include "protocol/wire_serializers.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::base {
// Texts print as texts in test failures.
inline void PrintTo(const CStringUtf8& text, std::ostream* out)
{
    *out << '"' << text.c_str() << '"';
}
} // namespace orv::base

namespace Poker::wiretest {

using orv::base::CStringUtf8;
using wirebytes::Bytes;
using wirebytes::hex;

// What `write` puts on a memory stream of that version (the stream must stay good).
inline Bytes written(std::uint32_t version, const std::function<void(CSerializeOutStream&)>& write)
{
    Bytes buffer(1 << 16);
    CSerializeOutStream out(buffer.data(), buffer.size(), version);
    write(out);
    if (out.failed()) {
        throw std::runtime_error("test buffer too small");
    }
    buffer.resize(static_cast<std::size_t>(out.bytesWritten()));
    return buffer;
}

inline Bytes written(const ISerializable& object, std::uint32_t version = kAllVersions)
{
    return written(version, [&](CSerializeOutStream& out) { object.write(out); });
}

// A small record: a number, a text and a number that joined the protocol in version 246
// (default 7 for older peers).
class CTestPoint : public ISerializable
{
public:
    static constexpr std::uint32_t kExtraSince = 246;

    CTestPoint() = default;
    CTestPoint(int px, const char* text, int more = 7) : x(px), label(text), extra(more) {}

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        CSerializer<int>::write(out, x);
        CSerializer<CStringUtf8>::write(out, label);
        CSerializer<int>::writeIfVersion(out, extra, kExtraSince);
    }
    void read(CSerializeInStream& in) override
    {
        CSerializer<int>::read(in, x);
        CSerializer<CStringUtf8>::read(in, label);
        CSerializer<int>::readIfVersion(in, extra, 7, kExtraSince);
    }
    std::uint64_t size(std::uint32_t version) const override
    {
        return 4 + CSerializer<CStringUtf8>::size(label) + (version >= kExtraSince ? 4 : 0);
    }
    CStringUtf8 toString(std::uint32_t /*version*/) const override
    {
        return CStringUtf8("Point(") + CStringUtf8::fromInt(x) + "," + label + "," +
               CStringUtf8::fromInt(extra) + ")";
    }

    bool operator==(const CTestPoint& other) const
    {
        return x == other.x && label == other.label && extra == other.extra;
    }

    friend void PrintTo(const CTestPoint& point, std::ostream* out)
    {
        *out << point.toString(kAllVersions).c_str();
    }

    int x = 0;
    CStringUtf8 label;
    int extra = 7;
};

// A record whose read throws for the value 666 (a record that refuses its input).
class CTestPicky : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override { CSerializer<int>::write(out, value); }
    void read(CSerializeInStream& in) override
    {
        CSerializer<int>::read(in, value);
        if (value == 666) {
            throw orv::base::ELogicError("picky record refused 666");
        }
    }
    std::uint64_t size(std::uint32_t) const override { return 4; }
    CStringUtf8 toString(std::uint32_t) const override { return CStringUtf8::fromInt(value); }

    int value = 0;
};

// Stand-ins named like records of the protocol, so that they register through the real
// name table.
class CServerInfo : public CTestPoint
{
public:
    using CTestPoint::CTestPoint;
};

// Built with one argument by its record field, like the prize configuration.
class CPrizeConfig : public ISerializable
{
public:
    explicit CPrizeConfig(int count) : places(count) {}

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override { CSerializer<int>::write(out, places); }
    void read(CSerializeInStream& in) override { CSerializer<int>::read(in, places); }
    std::uint64_t size(std::uint32_t) const override { return 4; }
    CStringUtf8 toString(std::uint32_t) const override
    {
        return CStringUtf8("places=") + CStringUtf8::fromInt(places);
    }

    int places;
};

// A card set: a var-uint count of one-byte cards.
class CCardsSet : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        CVarUIntMSBSerializer<unsigned int>::writeCount(out, static_cast<unsigned>(cards.size()),
                                                        0);
        for (unsigned char card : cards) {
            CSerializer<unsigned char>::write(out, card);
        }
    }
    void read(CSerializeInStream& in) override
    {
        unsigned count = 0;
        CVarUIntMSBSerializer<unsigned int>::readCount(in, count, 0, 0);
        cards.assign(count, 0);
        for (unsigned char& card : cards) {
            CSerializer<unsigned char>::read(in, card);
        }
    }
    std::uint64_t size(std::uint32_t) const override
    {
        return CVarUIntMSBSerializer<unsigned int>::size(static_cast<unsigned>(cards.size())) +
               cards.size();
    }
    CStringUtf8 toString(std::uint32_t) const override
    {
        CStringUtf8 text("cards:");
        for (unsigned char card : cards) {
            text += " ";
            text += CStringUtf8::fromUInt(card);
        }
        return text;
    }

    std::vector<unsigned char> cards;
};

// A seat with the three forms of the client seat: kind byte 0 (empty), 1 (full seat
// follows), 2 (occupied, unchanged).
class CClientSeat : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        const std::uint8_t kind = !occupied ? 0 : changed ? 1 : 2;
        out.writeByte(kind);
        if (kind == 1) {
            CSerializer<CStringUtf8>::write(out, player);
            CSerializer<long long>::write(out, chips);
        }
    }
    void read(CSerializeInStream& in) override
    {
        std::uint8_t kind = 0;
        in.readByte(&kind);
        if (kind == 0) {
            *this = CClientSeat();
        } else if (kind == 1) {
            occupied = true;
            changed = true;
            CSerializer<CStringUtf8>::read(in, player);
            CSerializer<long long>::read(in, chips);
        } else {
            occupied = true;
            changed = false;
        }
    }
    std::uint64_t size(std::uint32_t) const override
    {
        return occupied && changed ? 1 + CSerializer<CStringUtf8>::size(player) +
                                         CSerializer<long long>::size(chips)
                                   : 1;
    }
    CStringUtf8 toString(std::uint32_t) const override
    {
        if (!occupied) {
            return "--EMPTY--";
        }
        if (!changed) {
            return "--UNCHANGED--";
        }
        return player + ":" + CStringUtf8::fromInt64(chips);
    }

    bool occupied = false;
    bool changed = false;
    CStringUtf8 player;
    long long chips = 0;
};

} // namespace Poker::wiretest

namespace Poker {

template <> struct CFieldKindTraits<wiretest::CTestPoint>
{
    static constexpr const char* vectorTypeName = "TestPointList";
    static constexpr const char* recordTypeName = "TestPoint";
    static constexpr bool constructedWithOne = false;
};

template <> struct CFieldKindTraits<wiretest::CTestPicky>
{
    static constexpr const char* vectorTypeName = "TestPickyList";
    static constexpr const char* recordTypeName = "TestPicky";
    static constexpr bool constructedWithOne = false;
};

VQ_RECORD_FIELD_KINDS(wiretest::CServerInfo);
VQ_RECORD_FIELD_KINDS(wiretest::CPrizeConfig);
VQ_RECORD_FIELD_KINDS(wiretest::CCardsSet);

} // namespace Poker
