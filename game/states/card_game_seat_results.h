#pragma once
// Seat-keyed results and amount lists shared by the card games' states (rummy, call break,
// big two): on the wire a one-byte entry count, then per entry in seat order the seat as one
// byte and the entry's own bytes. An entry type gives write(out), read(in), size(version)
// and, for the hand records, appendText(text) and kHandResultsName. Stateless helpers; the
// records are plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "game/states/state_wire.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

namespace states {

template <class Entry> using SeatEntries = std::map<std::size_t, Entry>;

template <class Entry>
void writeSeatEntries(CSerializeOutStream& out, const SeatEntries<Entry>& entries)
{
    writeByteCount(out, entries.size());
    for (const auto& [seat, entry] : entries) {
        SizeAsByte::write(out, seat);
        entry.write(out);
    }
}

// Inserts or replaces entries by seat: read into an empty map to get exactly the sender's.
template <class Entry> void readSeatEntries(CSerializeInStream& in, SeatEntries<Entry>& entries)
{
    const std::size_t count = readByteCount(in);
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        std::size_t seat = 0;
        Entry entry;
        SizeAsByte::read(in, seat);
        entry.read(in);
        entries[seat] = entry;
    }
}

template <class Entry>
std::uint64_t seatEntriesSize(const SeatEntries<Entry>& entries, std::uint32_t version)
{
    std::uint64_t bytes = 1;
    for (const auto& entry : entries) {
        bytes += 1 + entry.second.size(version);
    }
    return bytes;
}

// Amounts per seat (agreed prize splits): a one-byte count, then each amount as money.
inline void writeMoneyList(CSerializeOutStream& out, const std::vector<std::int64_t>& amounts)
{
    writeByteCount(out, amounts.size());
    for (std::int64_t amount : amounts) {
        writeMoney(out, amount);
    }
}

inline void readMoneyList(CSerializeInStream& in, std::vector<std::int64_t>& amounts)
{
    wire::readListInPlace(in, amounts, readByteCount(in),
                          [&in](std::int64_t& amount) { amount = readMoney(in); });
}

inline std::uint64_t moneyListSize(const std::vector<std::int64_t>& amounts)
{
    std::uint64_t bytes = 1;
    for (std::int64_t amount : amounts) {
        bytes += moneySize(amount);
    }
    return bytes;
}

// "Shared prizes [50 7 ]\n", nothing for an empty split. Plain numbers, no money format.
inline void appendSharedPrizesLine(orv::base::CStringUtf8& text,
                                   const std::vector<std::int64_t>& prizes)
{
    if (prizes.empty()) {
        return;
    }
    text += "Shared prizes [";
    for (std::int64_t prize : prizes) {
        text += dec(prize);
        text += ' ';
    }
    text += "]\n";
}

} // namespace states

// The results of one hand of a batch, per seat: the hand number as one byte, then the seat
// entries. A seat without an entry reads as a default SeatResult. Reading inserts or replaces
// entries by seat, so read into a freshly made record.
template <class SeatResultT> class CHandSeatResults : public ISerializable
{
public:
    using SeatResult = SeatResultT;

    explicit CHandSeatResults(std::int32_t handNumber_ = 0) : handNumber(handNumber_) {}

    SeatResult getSeatResult(std::size_t seat) const
    {
        const auto it = results.find(seat);
        return it == results.end() ? SeatResult() : it->second;
    }

    bool operator==(const CHandSeatResults& other) const
    {
        return handNumber == other.handNumber && results == other.results;
    }
    bool operator!=(const CHandSeatResults& other) const { return !(*this == other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        states::UIntAsByte::write(out, static_cast<unsigned>(handNumber));
        states::writeSeatEntries(out, results);
    }

    void read(CSerializeInStream& in) override
    {
        unsigned number = 0;
        states::UIntAsByte::read(in, number);
        handNumber = static_cast<std::int32_t>(number);
        states::readSeatEntries(in, results);
    }

    std::uint64_t size(std::uint32_t version = kAllVersions) const override
    {
        return 1 + states::seatEntriesSize(results, version);
    }

    // "<name>( handNumber=n, [seat=s<entry text>] )".
    orv::base::CStringUtf8 toString(std::uint32_t = kAllVersions) const override
    {
        orv::base::CStringUtf8 text(SeatResult::kHandResultsName);
        text += "( handNumber=";
        text += states::dec(handNumber);
        for (const auto& [seat, result] : results) {
            text += ", [seat=";
            text += states::udec(seat);
            result.appendText(text);
            text += ']';
        }
        text += " )";
        return text;
    }

    std::int32_t handNumber = 0;
    std::map<std::size_t, SeatResult> results;
};

} // namespace Poker
