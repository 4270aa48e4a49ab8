#pragma once
// Wire forms shared by the all-in offer records (insurance and run it twice) and the shoot-out
// rounds: lists read in place, the one-byte-counted lists of the offers and the per-seat entry
// of an offer. Stateless; any thread.

#include "protocol/wire_record.h"
#include "protocol/wire_serializers.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace Poker::wire {

// A list read in place (readListInPlace): resized to the count read as the bytes allow (new
// entries default-constructed, surplus entries dropped), every entry read over. Written and
// sized like CListForm.
template <class CountForm, class ElementForm> struct CResizedListForm
{
    template <class C> static void write(CSerializeOutStream& out, const C& list)
    {
        CListForm<CountForm, ElementForm>::write(out, list);
    }
    template <class C> static void read(CSerializeInStream& in, C& list)
    {
        readListInPlace(in, list, readElementCount<CountForm>(in),
                        [&in](auto& element) { ElementForm::read(in, element); });
    }
    template <class C> static std::uint64_t size(const C& list, std::uint32_t version)
    {
        return CListForm<CountForm, ElementForm>::size(list, version);
    }
};

// The largest list a one-byte count carries.
inline constexpr std::size_t kMaxByteCountedList = 0xFF;

// Refuses a list that a one-byte count cannot carry, with the count form's own texts
// ("Vector size too long: write %1 of %2"). Records call it for all their lists before
// writing anything, so that a refused record leaves nothing half-written on the stream.
inline void checkByteCountedList(std::size_t count)
{
    if (count > kMaxSerializedCount) {
        throwCountTooLong("write", orv::base::CStringUtf8::fromUInt64(count), kMaxSerializedCount);
    }
    if (count > kMaxByteCountedList) {
        throwCountTooLong("write", orv::base::CStringUtf8::fromUInt64(count), kMaxByteCountedList);
    }
}

// A chance held as a float and carried as a double. A double beyond the float range becomes
// an infinity rather than an undefined conversion.
struct CFloatAsDoubleForm
{
    static void write(CSerializeOutStream& out, float value)
    {
        CSerializer<double>::write(out, static_cast<double>(value));
    }
    static void read(CSerializeInStream& in, float& target)
    {
        double value = target;
        CSerializer<double>::read(in, value);
        constexpr double kLargest = std::numeric_limits<float>::max();
        if (value > kLargest) {
            target = std::numeric_limits<float>::infinity();
        } else if (value < -kLargest) {
            target = -std::numeric_limits<float>::infinity();
        } else {
            target = static_cast<float>(value);
        }
    }
    static std::uint64_t size(float = 0.0f, std::uint32_t = kAllVersions) { return 8; }
};

// One seat entry of an offer (members idx, win, outs): idx as one byte, win widened to a
// double, outs as one byte; 10 bytes.
struct COfferSeatForm
{
    template <class Seat> static void write(CSerializeOutStream& out, const Seat& seat)
    {
        UlongAsUchar::write(out, seat.idx);
        CFloatAsDoubleForm::write(out, seat.win);
        UlongAsUchar::write(out, seat.outs);
    }
    template <class Seat> static void read(CSerializeInStream& in, Seat& seat)
    {
        UlongAsUchar::read(in, seat.idx);
        CFloatAsDoubleForm::read(in, seat.win);
        UlongAsUchar::read(in, seat.outs);
    }
    template <class Seat> static std::uint64_t size(const Seat&, std::uint32_t = kAllVersions)
    {
        return 10;
    }
};

// The outs of an offer: a one-byte count, then each card code as one signed byte.
using OfferOutsForm = CResizedListForm<UintAsUchar, IntAsChar>;
// The seats of an offer: a one-byte count, then COfferSeatForm per entry.
using OfferSeatsForm = CResizedListForm<UintAsUchar, COfferSeatForm>;

} // namespace Poker::wire
