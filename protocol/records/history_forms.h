#pragma once
// Wire forms shared by the history, game, club and Chinese-poker records, for use in the
// field lists of protocol/wire_record.h:
// - amounts held as std::int64_t in the money form;
// - 64-bit counters whose low 32 bits travel as a var-uint;
// - card lists as a one-byte count plus one signed byte per card (not the card-set form,
//   which adds card groups);
// - lists whose count is one byte.
// Stateless; any thread.

#include "game/cards_set.h"
#include "protocol/serialize_stream.h"
#include "protocol/wire_serializers.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::history_forms {

// An amount in the money form.
struct CMoney
{
    static void write(CSerializeOutStream& out, std::int64_t value)
    {
        CSerializer<long long>::write(out, static_cast<long long>(value));
    }
    static void read(CSerializeInStream& in, std::int64_t& target)
    {
        long long value = target;
        CSerializer<long long>::read(in, value);
        target = value;
    }
    static std::uint64_t size(std::int64_t value, std::uint32_t = kAllVersions)
    {
        return CSerializer<long long>::size(static_cast<long long>(value));
    }
};

// A 64-bit counter carried as the var-uint of its low 32 bits; read zero-extends.
struct CLow32VarUInt
{
    static void write(CSerializeOutStream& out, std::uint64_t value)
    {
        CVarUIntMSBSerializer<unsigned int>::write(out, static_cast<unsigned int>(value));
    }
    static void read(CSerializeInStream& in, std::uint64_t& target)
    {
        unsigned int value = static_cast<unsigned int>(target);
        CVarUIntMSBSerializer<unsigned int>::read(in, value);
        target = value;
    }
    static std::uint64_t size(std::uint64_t value, std::uint32_t = kAllVersions)
    {
        return CVarUIntMSBSerializer<unsigned int>::size(static_cast<unsigned int>(value));
    }
};

// Card codes as a one-byte count and one byte per card, read back sign-extended (0xFF is
// the hidden card -1). 256 cards or more raise ELogicError "vector size too long" before
// anything of the list is written.
struct CCardBytes
{
    static void write(CSerializeOutStream& out, const CardList& cards);
    // The list takes the count read (new entries -1), then each byte in its place.
    static void read(CSerializeInStream& in, CardList& cards);
    static std::uint64_t size(const CardList& cards, std::uint32_t = kAllVersions)
    {
        return 1 + cards.size();
    }
};

// A card set carried as its card list alone (CCardBytes); reading keeps the set's card
// groups.
struct CCardSetBytes
{
    static void write(CSerializeOutStream& out, const CCardsSet& set);
    static void read(CSerializeInStream& in, CCardsSet& set);
    static std::uint64_t size(const CCardsSet& set, std::uint32_t = kAllVersions)
    {
        return 1 + set.cardCount();
    }
};

// A count in one unsigned byte: more than 255 (or above the list limit) raises the
// list-length error "Vector size too long: write n of 255" and writes nothing.
void writeByteCount(CSerializeOutStream& out, std::size_t count);
// The count byte, zero-extended; 0 when the stream has failed.
std::size_t readByteCount(CSerializeInStream& in);

// The debug-text lines of listed records: nothing for an empty list, else a line feed and,
// for each entry, "[" index "] (" its text ")" and a line feed.
template <class List> orv::base::CStringUtf8 entryLines(const List& list, std::uint32_t version)
{
    orv::base::CStringUtf8 text;
    if (list.empty()) {
        return text;
    }
    text += "\n";
    std::uint64_t index = 0;
    for (const auto& entry : list) {
        text += "[";
        text += orv::base::CStringUtf8::fromUInt64(index++);
        text += "] (";
        text += entry.toString(version);
        text += ")\n";
    }
    return text;
}

} // namespace Poker::history_forms
