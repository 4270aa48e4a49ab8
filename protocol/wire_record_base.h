#pragma once
// The base of the wire records: what every record of protocol/records would otherwise repeat.
// A record derives CWireRecord<itself>, states its members, and defines its field list (see
// protocol/wire_record.h) as the specialisation wire::fieldsOf<Record>() in its .cpp only;
// write, read, size, equality and, for a wire::namedFields list, the debug text all follow
// from that one list. A record whose text has quirks the list cannot print overrides
// toString; one with more to compare overrides operator==.
//
//   // record.h, after the class:
//   extern template class wire::CWireRecord<CTableSeat>;
//   // record.cpp:
//   template <> const auto& wire::fieldsOf<CTableSeat>() { static const auto f = ...; return f; }
//   template class wire::CWireRecord<CTableSeat>;
//
// The members are defined in protocol/wire_record.h and instantiated once, by the explicit
// instantiation in the record's .cpp (the extern declaration keeps every other file,
// unity-built ones included, from instantiating them), so this header stays light for the
// files that only use records.

#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker::wire {

// The field list of Record: a std::tuple of fields or a namedFields list, defined only in
// the record's .cpp.
template <class Record> const auto& fieldsOf();

template <class Derived> class CWireRecord : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // Generated from a namedFields list unless Derived writes its own.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field of the list marked compared.
    bool operator==(const Derived& other) const;
    bool operator!=(const Derived& other) const
    {
        return !(static_cast<const Derived&>(*this) == other);
    }

protected:
    CWireRecord() = default;
    CWireRecord(const CWireRecord&) = default;
    CWireRecord& operator=(const CWireRecord&) = default;
    ~CWireRecord() override = default;
};

} // namespace Poker::wire
