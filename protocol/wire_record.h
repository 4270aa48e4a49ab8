#pragma once
// The shared pattern of the wire records: one field list per record drives write, read,
// size and equality, so the four can never disagree; the debug text stays hand-written per
// record because each has its own quirks (helpers for its pieces are at the end).
//
// How a record uses it (see protocol/records/table_seat.cpp for a small complete example):
//
//   // record.h: plain public members named as the debug text names them, plus
//   class CTableSeat : public ISerializable {
//       ...
//   private:
//       static const auto& wireFields(); // defined in the .cpp only
//   };
//
//   // record.cpp
//   const auto& CTableSeat::wireFields()
//   {
//       static const auto fields = std::make_tuple(
//           wire::field<wire::Uint>(&CTableSeat::tableId),
//           wire::field<wire::IntAsChar>(&CTableSeat::tableMT),
//           // "> 203" in the field table; read stores '_' below the gate:
//           wire::gated<wire::IntAsChar>(wire::above(203), &X::mode, '_'),
//           // a closed gate leaves the member as it was:
//           wire::gatedKeep<wire::Text>(wire::above(245), &X::wsURI),
//           wire::field<wire::CListForm<wire::Uint, wire::Uint>>(&X::stickers),
//           wire::attributesField<X>(wire::above(298)));
//       return fields;
//   }
//   void CTableSeat::write(CSerializeOutStream& out) const
//   { wire::writeFields(out, *this, wireFields()); }
//   void CTableSeat::read(CSerializeInStream& in) { wire::readFields(in, *this, wireFields()); }
//   std::uint64_t CTableSeat::size(std::uint32_t v) const
//   { return wire::fieldsSize(v, *this, wireFields()); }
//   bool CTableSeat::operator==(const CTableSeat& o) const
//   { return wire::fieldsEqual(*this, o, wireFields()); }
//
// Member types: amounts std::int64_t (wire::Money), letter codes int (wire::IntAsChar) or
// char (wire::Char), 64-bit counters std::uint64_t (wire::UlongAs...), texts CStringUtf8.
// The field list is a private static member function defined only in the record's .cpp, so
// that unity builds see no clashing names. Tests: protocol/records/tests/
// record_test_support.h (expectWireContract over recordtest::gateVersions, golden bytes).
//
// A "form" is any class with static write(out, value), read(in, value) and
// size(value, version): every serializer of protocol/wire_serializers.h is one, and the list,
// set, map and version-switch forms below build on them. A field whose wire form needs the
// whole record (the "tag2" text of player records, the attribute list) is a custom field: a
// class with static write(out, owner), read(in, owner), size(version, owner) and
// equal(a, b), wrapped by wire::customField<Ops, Owner>(gate).
//
// Records with a virtual base (the table parts) keep one field list per class and apply
// each to the object seen as that class.
//
// Everything here is stateless and usable from any thread; the records themselves are used
// by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/attribute_list.h"
#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"
#include "protocol/wire_record_base.h"
#include "protocol/wire_serializers.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker::wire {

// --- Version gates ------------------------------------------------------------------------

// Open for the protocol versions first..last (both included).
struct CVersionGate
{
    std::uint32_t first = 0;
    std::uint32_t last = 0xFFFFFFFFu;

    constexpr bool open(std::uint32_t version) const noexcept
    {
        return version >= first && version <= last;
    }
};

inline constexpr CVersionGate kAlways{};
// "> n" of the field tables.
constexpr CVersionGate above(std::uint32_t n) noexcept
{
    return CVersionGate{n + 1, 0xFFFFFFFFu};
}
// ">= n".
constexpr CVersionGate atLeast(std::uint32_t n) noexcept
{
    return CVersionGate{n, 0xFFFFFFFFu};
}
// "<= n".
constexpr CVersionGate atMost(std::uint32_t n) noexcept
{
    return CVersionGate{0, n};
}
// "< n".
constexpr CVersionGate below(std::uint32_t n) noexcept
{
    return CVersionGate{0, n - 1};
}
// first..last, both included.
constexpr CVersionGate between(std::uint32_t first, std::uint32_t last) noexcept
{
    return CVersionGate{first, last};
}

// --- Forms under the names of the field tables ----------------------------------------------

// Money amounts held in std::int64_t members (the serializer's own type is long long).
struct CMoneyForm
{
    static void write(CSerializeOutStream& out, std::int64_t value)
    {
        CSerializer<long long>::write(out, static_cast<long long>(value));
    }
    static void read(CSerializeInStream& in, std::int64_t& target)
    {
        long long value = target;
        CSerializer<long long>::read(in, value);
        target = static_cast<std::int64_t>(value);
    }
    static std::uint64_t size(std::int64_t value, std::uint32_t = kAllVersions)
    {
        return CSerializer<long long>::size(static_cast<long long>(value));
    }
};

// A value of member type T through the 32-bit var-uint form: written as its low 32 bits,
// read back zero-extended (64-bit counters) or reinterpreted (signed members).
template <class T> struct CVarUintAsForm
{
    static void write(CSerializeOutStream& out, T value)
    {
        CVarUIntMSBSerializer<unsigned int>::write(out, static_cast<unsigned int>(value));
    }
    static void read(CSerializeInStream& in, T& target)
    {
        auto value = static_cast<unsigned int>(target);
        CVarUIntMSBSerializer<unsigned int>::read(in, value);
        target = static_cast<T>(value);
    }
    static std::uint64_t size(T value, std::uint32_t = kAllVersions)
    {
        return CVarUIntMSBSerializer<unsigned int>::size(static_cast<unsigned int>(value));
    }
};

// A signed 64-bit member through the 64-bit var-uint form (its bits as they are).
struct CVarUintAs64Form
{
    static void write(CSerializeOutStream& out, std::int64_t value)
    {
        CVarUIntMSBSerializer<std::uint64_t>::write(out, static_cast<std::uint64_t>(value));
    }
    static void read(CSerializeInStream& in, std::int64_t& target)
    {
        auto value = static_cast<std::uint64_t>(target);
        CVarUIntMSBSerializer<std::uint64_t>::read(in, value);
        target = static_cast<std::int64_t>(value);
    }
    static std::uint64_t size(std::int64_t value, std::uint32_t = kAllVersions)
    {
        return CVarUIntMSBSerializer<std::uint64_t>::size(static_cast<std::uint64_t>(value));
    }
};

using Money = CMoneyForm;                                       // money
using Text = CSerializer<orv::base::CStringUtf8>;               // string
using Bool = CSerializer<bool>;                                 // bool
using BoolAsChar = CAsSerializer<bool, char>;                   // bool as char
using Char = CSerializer<char>;                                 // char (char member)
using IntAsChar = CAsSerializer<int, char>;                     // char / int as char (int member)
using IntAsShort = CAsSerializer<int, short>;                   // int as short
using Uchar = CSerializer<unsigned char>;                       // uchar (uint8 member)
using UintAsUchar = CAsSerializer<unsigned int, unsigned char>; // uchar / uint as uchar
using UintAsUshort = CAsSerializer<unsigned int, unsigned short>;
using Int = CSerializer<int>;           // int
using Uint = CSerializer<unsigned int>; // uint
using Short = CSerializer<short>;
using Ushort = CSerializer<unsigned short>;
using Double = CSerializer<double>; // double (also "raw 8")
using UlongAsUchar = CAsSerializer<std::uint64_t, unsigned char>;
using UlongAsUshort = CAsSerializer<std::uint64_t, unsigned short>;
using UlongAsUint = CAsSerializer<std::uint64_t, unsigned int>;
using IntAsUchar = CAsSerializer<int, unsigned char>;       // uchar (int member)
using UlongAsVarUint = CVarUintAsForm<std::uint64_t>;       // varuint (uint64 member)
using IntAsVarUint = CVarUintAsForm<int>;                   // varuint (int32 member)
using VarUint = CVarUIntMSBSerializer<unsigned int>;        // varuint (uint32 member)
using VarUint64 = CVarUIntMSBSerializer<std::uint64_t>;     // varuint64 (up to 10 bytes)
using VarInt = CVarSignIntMSBSerializer<int, unsigned int>; // varint
using VarInt64 = CVarSignIntMSBSerializer<std::int64_t, std::uint64_t>;

// --- Count forms of lists inside records --------------------------------------------------

namespace detail {
template <class T> T formArgument(void (*)(CSerializeOutStream&, T));
template <class T> T formArgument(void (*)(CSerializeOutStream&, const T&));
} // namespace detail

// The value type that a serializer writes (the count type of a count form).
template <class Form> using FormValue = std::decay_t<decltype(detail::formArgument(&Form::write))>;

// Writes the number of elements through CountForm's writeCount (EInvalidArgument above
// 10000, or above what the count's wire width holds).
template <class CountForm> void writeElementCount(CSerializeOutStream& out, std::size_t count)
{
    if (count > kMaxSerializedCount) {
        throwCountTooLong("write", orv::base::CStringUtf8::fromUInt64(count), kMaxSerializedCount);
    }
    CountForm::writeCount(out, static_cast<FormValue<CountForm>>(count), 0);
}

// Reads a number of elements through CountForm's readCount (EInvalidArgument above 10000).
// A failed stream reads as 0 elements.
template <class CountForm> std::size_t readElementCount(CSerializeInStream& in)
{
    FormValue<CountForm> count{};
    CountForm::readCount(in, count, FormValue<CountForm>{}, 0);
    return in.failed() ? 0 : static_cast<std::size_t>(count);
}

// Reads `count` elements announced by the wire over the elements of `list` in place, through
// readOne(element). The list is sized up front only for as many as the stream can hold
// (CSerializeInStream::elementsToSizeFor), new entries copies of `fresh`, surplus entries
// dropped; it grows as elements arrive. The read stops at the first element that fails the
// stream, and the list then ends with that element, as far as it was read; one that throws
// leaves the list as far as it had been sized.
template <class C, class ReadOne>
void readListInPlace(CSerializeInStream& in, C& list, std::size_t count, ReadOne&& readOne,
                     const typename C::value_type& fresh = typename C::value_type{})
{
    const std::size_t sized = in.elementsToSizeFor(count);
    if (list.size() > sized) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(sized), list.end());
    }
    while (list.size() < sized) {
        list.push_back(fresh);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i == list.size()) {
            list.push_back(fresh);
        }
        readOne(list[i]);
        if (in.failed()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1), list.end());
            return;
        }
    }
}

template <class CountForm> std::uint64_t elementCountSize(std::size_t count)
{
    return CountForm::size(static_cast<FormValue<CountForm>>(count), kAllVersions);
}

// --- Container forms ----------------------------------------------------------------------

// A list (std::vector): the count, then each element first to last. Reading empties the
// list first and appends what it reads, up to the first element that fails the stream.
template <class CountForm, class ElementForm> struct CListForm
{
    template <class C> static void write(CSerializeOutStream& out, const C& list)
    {
        writeElementCount<CountForm>(out, list.size());
        for (const auto& element : list) {
            ElementForm::write(out, element);
        }
    }
    template <class C> static void read(CSerializeInStream& in, C& list)
    {
        list.clear();
        const std::size_t count = readElementCount<CountForm>(in);
        list.reserve(in.elementsToSizeFor(count));
        for (std::size_t i = 0; i < count; ++i) {
            typename C::value_type element{};
            ElementForm::read(in, element);
            if (in.failed()) {
                return;
            }
            list.push_back(std::move(element));
        }
    }
    template <class C> static std::uint64_t size(const C& list, std::uint32_t version)
    {
        std::uint64_t total = elementCountSize<CountForm>(list.size());
        for (const auto& element : list) {
            total += ElementForm::size(element, version);
        }
        return total;
    }
};

// A set (std::set): written in ascending order; a repeated element read is stored once.
template <class CountForm, class ElementForm> struct CSetForm
{
    template <class C> static void write(CSerializeOutStream& out, const C& set)
    {
        CListForm<CountForm, ElementForm>::write(out, set);
    }
    template <class C> static void read(CSerializeInStream& in, C& set)
    {
        set.clear();
        const std::size_t count = readElementCount<CountForm>(in);
        for (std::size_t i = 0; i < count; ++i) {
            typename C::value_type element{};
            ElementForm::read(in, element);
            if (in.failed()) {
                return;
            }
            set.insert(std::move(element));
        }
    }
    template <class C> static std::uint64_t size(const C& set, std::uint32_t version)
    {
        return CListForm<CountForm, ElementForm>::size(set, version);
    }
};

// A map: the count, then key and value of each entry in the map's iteration order (which
// carries no meaning); a repeated key read keeps the later value.
template <class CountForm, class KeyForm, class ValueForm> struct CMapForm
{
    template <class M> static void write(CSerializeOutStream& out, const M& map)
    {
        writeElementCount<CountForm>(out, map.size());
        for (const auto& entry : map) {
            KeyForm::write(out, entry.first);
            ValueForm::write(out, entry.second);
        }
    }
    template <class M> static void read(CSerializeInStream& in, M& map)
    {
        map.clear();
        const std::size_t count = readElementCount<CountForm>(in);
        for (std::size_t i = 0; i < count; ++i) {
            typename M::key_type key{};
            typename M::mapped_type value{};
            KeyForm::read(in, key);
            ValueForm::read(in, value);
            if (in.failed()) {
                return;
            }
            map[key] = std::move(value);
        }
    }
    template <class M> static std::uint64_t size(const M& map, std::uint32_t version)
    {
        std::uint64_t total = elementCountSize<CountForm>(map.size());
        for (const auto& entry : map) {
            total += KeyForm::size(entry.first, version) + ValueForm::size(entry.second, version);
        }
        return total;
    }
};

// One form below protocol version `firstNew`, another from it on (the player count of a
// table: one byte below 241, a var-uint from 241).
template <std::uint32_t firstNew, class OldForm, class NewForm> struct CVersionSwitchForm
{
    template <class T> static void write(CSerializeOutStream& out, const T& value)
    {
        if (out.version() < firstNew) {
            OldForm::write(out, value);
        } else {
            NewForm::write(out, value);
        }
    }
    template <class T> static void read(CSerializeInStream& in, T& value)
    {
        if (in.version() < firstNew) {
            OldForm::read(in, value);
        } else {
            NewForm::read(in, value);
        }
    }
    template <class T> static std::uint64_t size(const T& value, std::uint32_t version)
    {
        return version < firstNew ? OldForm::size(value, version) : NewForm::size(value, version);
    }
};

// --- Debug-text pieces --------------------------------------------------------------------
// Debug texts are for logs only; none of these throws on data from the wire.

// A letter code: the character for 1..127, backslash and "0" for 0, and the decimal value
// for anything else (a byte above 127 is no character of its own).
orv::base::CStringUtf8 letterText(int code);
// "true" / "false".
const char* boolText(bool value) noexcept;
// "1" / "0".
const char* digitText(bool value) noexcept;
// "yes" / "no".
const char* yesNoText(bool value) noexcept;
// Builds a debug text: "Name( " ... " )". Values append in the forms the records use.
class CRecordText
{
public:
    CRecordText() : m_text(std::size_t{256}) {}
    explicit CRecordText(const char* start) : m_text(std::size_t{256}) { m_text += start; }

    CRecordText& operator<<(const char* text)
    {
        m_text += text;
        return *this;
    }
    CRecordText& operator<<(const orv::base::CStringUtf8& text)
    {
        m_text += text;
        return *this;
    }
    // Integers in decimal (bool and char are not integers here: use the helpers above).
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>,
                                        int> = 0>
    CRecordText& operator<<(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            m_text += orv::base::CStringUtf8::fromInt64(static_cast<std::int64_t>(value));
        } else {
            m_text += orv::base::CStringUtf8::fromUInt64(static_cast<std::uint64_t>(value));
        }
        return *this;
    }
    // "%0.13g".
    CRecordText& operator<<(double value)
    {
        m_text += orv::base::CStringUtf8::fromDouble(value);
        return *this;
    }

    const orv::base::CStringUtf8& text() const noexcept { return m_text; }
    orv::base::CStringUtf8 take() { return std::move(m_text); }

private:
    orv::base::CStringUtf8 m_text;
};

// --- Fields -------------------------------------------------------------------------------

namespace detail {
// Keeps a parameter out of template argument deduction (lambdas then convert to printers).
template <class T> struct NotDeduced
{
    using type = T;
};
} // namespace detail

// How a field's value goes into the debug text: appends `value` (a member of `owner`).
template <class Owner, class T>
using FieldPrinter = void (*)(CRecordText& text, const Owner& owner, const T& value);
template <class Owner, class T>
using FieldPrinterArg = typename detail::NotDeduced<FieldPrinter<Owner, T>>::type;

// The value as CRecordText appends it (integers in decimal, texts as they are, doubles as
// "%0.13g"); bool and char members need a printer of their own.
template <class Owner, class T> void plainText(CRecordText& text, const Owner&, const T& value)
{
    text << value;
}

// The value as fn(value) gives it: wire::textBy<wire::boolText>.
template <auto fn, class Owner, class T>
void textBy(CRecordText& text, const Owner&, const T& value)
{
    text << fn(value);
}

// One member of Owner in wire form Form, behind a gate. When the gate is closed, read stores
// `fallback` (or, with keepWhenClosed, leaves the member as it was). A field with a name
// prints as "name=value" in the generated debug text, when its gate is open at the text's
// version (or at every version, with printedAtEveryVersion); the printer is text only and
// stays off the wire paths.
template <class Form, class Owner, class T> struct CField
{
    T Owner::*member;
    CVersionGate gate;
    T fallback;
    bool keepWhenClosed;
    bool compared;
    const char* name = nullptr; // null: not in the generated text
    FieldPrinter<Owner, T> printer = nullptr;
    bool printedWhenClosed = false;

    void write(CSerializeOutStream& out, const Owner& owner) const
    {
        if (gate.open(out.version())) {
            Form::write(out, owner.*member);
        }
    }
    void read(CSerializeInStream& in, Owner& owner) const
    {
        if (gate.open(in.version())) {
            Form::read(in, owner.*member);
        } else if (!keepWhenClosed) {
            owner.*member = fallback;
        }
    }
    std::uint64_t size(std::uint32_t version, const Owner& owner) const
    {
        return gate.open(version) ? Form::size(owner.*member, version) : 0;
    }
    bool equal(const Owner& a, const Owner& b) const { return !compared || a.*member == b.*member; }
    // Appends ", name=value" (no comma for the first printed field).
    void appendText(CRecordText& text, const Owner& owner, std::uint32_t version,
                    const char*& separator) const
    {
        if (name == nullptr || !(printedWhenClosed || gate.open(version))) {
            return;
        }
        text << separator << name << "=";
        printer(text, owner, owner.*member);
        separator = ", ";
    }
    // The same field left out of equality.
    CField notCompared() const
    {
        CField copy = *this;
        copy.compared = false;
        return copy;
    }
    // The same field printed whatever the text's version.
    CField printedAtEveryVersion() const
    {
        CField copy = *this;
        copy.printedWhenClosed = true;
        return copy;
    }
};

// Always on the wire.
template <class Form, class Owner, class T> CField<Form, Owner, T> field(T Owner::*member)
{
    return CField<Form, Owner, T>{member, kAlways, T{}, true, true};
}

// Always on the wire, printed as "name=" and what `printer` appends.
template <class Form, class Owner, class T>
CField<Form, Owner, T> field(const char* name, T Owner::*member,
                             FieldPrinterArg<Owner, T> printer = &plainText<Owner, T>)
{
    return CField<Form, Owner, T>{member, kAlways, T{}, true, true, name, printer};
}

// Behind a gate; a closed gate makes read store `fallback`.
template <class Form, class Owner, class T, class F>
CField<Form, Owner, T> gated(CVersionGate gate, T Owner::*member, const F& fallback)
{
    return CField<Form, Owner, T>{member, gate, static_cast<T>(fallback), false, true};
}

// The same, printed as "name=" and what `printer` appends while the gate is open.
template <class Form, class Owner, class T, class F>
CField<Form, Owner, T> gated(CVersionGate gate, const char* name, T Owner::*member,
                             const F& fallback,
                             FieldPrinterArg<Owner, T> printer = &plainText<Owner, T>)
{
    return CField<Form, Owner, T>{member, gate,   static_cast<T>(fallback), false, true,
                                  name,   printer};
}

// Behind a gate; a closed gate leaves the member as it was.
template <class Form, class Owner, class T>
CField<Form, Owner, T> gatedKeep(CVersionGate gate, T Owner::*member)
{
    return CField<Form, Owner, T>{member, gate, T{}, true, true};
}

// The same, printed as "name=" and what `printer` appends while the gate is open.
template <class Form, class Owner, class T>
CField<Form, Owner, T> gatedKeep(CVersionGate gate, const char* name, T Owner::*member,
                                 FieldPrinterArg<Owner, T> printer = &plainText<Owner, T>)
{
    return CField<Form, Owner, T>{member, gate, T{}, true, true, name, printer};
}

// A field whose wire form needs the whole record. Ops offers static
//   write(out, const Owner&), read(in, Owner&), size(version, const Owner&),
//   equal(const Owner&, const Owner&)
// and, optionally, closed(Owner&) which read calls when the gate is closed.
template <class Ops, class Owner> struct CCustomField
{
    CVersionGate gate;

    void write(CSerializeOutStream& out, const Owner& owner) const
    {
        if (gate.open(out.version())) {
            Ops::write(out, owner);
        }
    }
    void read(CSerializeInStream& in, Owner& owner) const
    {
        if (gate.open(in.version())) {
            Ops::read(in, owner);
        } else if constexpr (hasClosed<Ops>(0)) {
            Ops::closed(owner);
        }
    }
    std::uint64_t size(std::uint32_t version, const Owner& owner) const
    {
        return gate.open(version) ? Ops::size(version, owner) : 0;
    }
    bool equal(const Owner& a, const Owner& b) const { return Ops::equal(a, b); }
    // Not in the generated text.
    void appendText(CRecordText&, const Owner&, std::uint32_t, const char*&) const {}

private:
    template <class O> static constexpr auto hasClosed(int) -> decltype(&O::closed, true)
    {
        return true;
    }
    template <class O> static constexpr bool hasClosed(...) { return false; }
};

template <class Ops, class Owner> CCustomField<Ops, Owner> customField(CVersionGate gate = kAlways)
{
    return CCustomField<Ops, Owner>{gate};
}

// The attribute list of a record deriving CAttributesMixin; a closed gate leaves the list as
// it was.
template <class Owner> struct CAttributesOps
{
    static void write(CSerializeOutStream& out, const Owner& owner)
    {
        static_cast<const CAttributesMixin&>(owner).writeAttributes(out);
    }
    static void read(CSerializeInStream& in, Owner& owner)
    {
        static_cast<CAttributesMixin&>(owner).readAttributes(in);
    }
    static std::uint64_t size(std::uint32_t, const Owner& owner)
    {
        return static_cast<const CAttributesMixin&>(owner).attributesSize();
    }
    static bool equal(const Owner& a, const Owner& b)
    {
        return static_cast<const CAttributesMixin&>(a).attributesEqual(b);
    }
};

template <class Owner>
CCustomField<CAttributesOps<Owner>, Owner> attributesField(CVersionGate gate = kAlways)
{
    return CCustomField<CAttributesOps<Owner>, Owner>{gate};
}

// The attribute "tag2" as a plain text at a fixed place, for peers older than the attribute
// list (the player records): written as the attribute's value (empty when absent), read
// back into the attribute; compared with the attribute list, not here.
template <class Owner> struct CTag2Ops
{
    static const orv::base::CStringUtf8& value(const Owner& owner)
    {
        const orv::base::CStringUtf8* found =
            static_cast<const CAttributesMixin&>(owner).findAttribute(kTag2Name());
        return found ? *found : orv::base::emptyText();
    }
    static void write(CSerializeOutStream& out, const Owner& owner)
    {
        Text::write(out, value(owner));
    }
    static void read(CSerializeInStream& in, Owner& owner)
    {
        orv::base::CStringUtf8 text;
        Text::read(in, text);
        static_cast<CAttributesMixin&>(owner).setAttribute(kTag2Name(), text);
    }
    static std::uint64_t size(std::uint32_t, const Owner& owner)
    {
        return Text::size(value(owner));
    }
    static bool equal(const Owner&, const Owner&) { return true; }
    static const orv::base::CStringUtf8& kTag2Name()
    {
        static const orv::base::CStringUtf8 name("tag2");
        return name;
    }
};

template <class Owner> CCustomField<CTag2Ops<Owner>, Owner> tag2Field(CVersionGate gate)
{
    return CCustomField<CTag2Ops<Owner>, Owner>{gate};
}

// --- Field lists --------------------------------------------------------------------------

// A field list whose names make the debug text: opening, then "a=1, b=2" from the fields
// given a name, in list order (those behind a closed gate left out), then closing; mostly
// namedFields("Name( ", " )", ...).
template <class... Fields> struct CNamedFields
{
    const char* opening;
    const char* closing;
    std::tuple<Fields...> fields;
};

template <class... Fields>
CNamedFields<Fields...> namedFields(const char* opening, const char* closing,
                                    const Fields&... fields)
{
    return CNamedFields<Fields...>{opening, closing, std::tuple<Fields...>(fields...)};
}

namespace detail {
template <class... Fields> const std::tuple<Fields...>& tupleOf(const std::tuple<Fields...>& list)
{
    return list;
}
template <class... Fields> const std::tuple<Fields...>& tupleOf(const CNamedFields<Fields...>& list)
{
    return list.fields;
}
template <class List> struct IsNamed : std::false_type
{};
template <class... Fields> struct IsNamed<CNamedFields<Fields...>> : std::true_type
{};
} // namespace detail

// --- Operations over a field list (a std::tuple of fields, or CNamedFields) ---------------

template <class Owner, class Fields>
void writeFields(CSerializeOutStream& out, const Owner& owner, const Fields& fields)
{
    std::apply([&](const auto&... f) { (f.write(out, owner), ...); }, detail::tupleOf(fields));
}

template <class Owner, class Fields>
void readFields(CSerializeInStream& in, Owner& owner, const Fields& fields)
{
    std::apply([&](const auto&... f) { (f.read(in, owner), ...); }, detail::tupleOf(fields));
}

template <class Owner, class Fields>
std::uint64_t fieldsSize(std::uint32_t version, const Owner& owner, const Fields& fields)
{
    return std::apply(
        [&](const auto&... f) { return (std::uint64_t{0} + ... + f.size(version, owner)); },
        detail::tupleOf(fields));
}

template <class Owner, class Fields>
bool fieldsEqual(const Owner& a, const Owner& b, const Fields& fields)
{
    return std::apply([&](const auto&... f) { return (true && ... && f.equal(a, b)); },
                      detail::tupleOf(fields));
}

// Appends the named fields open at `version` as "a=1, b=2".
template <class Owner, class Fields>
void appendFieldsText(CRecordText& text, const Owner& owner, const Fields& fields,
                      std::uint32_t version)
{
    const char* separator = "";
    std::apply([&](const auto&... f) { (f.appendText(text, owner, version, separator), ...); },
               detail::tupleOf(fields));
}

// opening, "a=1, b=2", closing.
template <class Owner, class... Fields>
orv::base::CStringUtf8 fieldsText(const Owner& owner, const CNamedFields<Fields...>& list,
                                  std::uint32_t version)
{
    CRecordText text(list.opening);
    appendFieldsText(text, owner, list, version);
    text << list.closing;
    return text.take();
}

// --- CWireRecord members (instantiated once, in the record's .cpp) -------------------------

template <class Derived> void CWireRecord<Derived>::write(CSerializeOutStream& out) const
{
    writeFields(out, static_cast<const Derived&>(*this), fieldsOf<Derived>());
}

template <class Derived> void CWireRecord<Derived>::read(CSerializeInStream& in)
{
    readFields(in, static_cast<Derived&>(*this), fieldsOf<Derived>());
}

template <class Derived> std::uint64_t CWireRecord<Derived>::size(std::uint32_t version) const
{
    return fieldsSize(version, static_cast<const Derived&>(*this), fieldsOf<Derived>());
}

template <class Derived> bool CWireRecord<Derived>::operator==(const Derived& other) const
{
    return fieldsEqual(static_cast<const Derived&>(*this), other, fieldsOf<Derived>());
}

template <class Derived>
orv::base::CStringUtf8 CWireRecord<Derived>::toString(std::uint32_t version) const
{
    using Inherited = orv::base::CStringUtf8 (CWireRecord::*)(std::uint32_t) const;
    if constexpr (std::is_same_v<decltype(&Derived::toString), Inherited>) {
        using List = std::decay_t<decltype(fieldsOf<Derived>())>;
        static_assert(detail::IsNamed<List>::value,
                      "a record without its own toString needs a namedFields list");
        return fieldsText(static_cast<const Derived&>(*this), fieldsOf<Derived>(), version);
    } else {
        // Derived writes its own text; this one is never called.
        return orv::base::CStringUtf8();
    }
}

} // namespace Poker::wire
