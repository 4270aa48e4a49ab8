#include "protocol/records/run_it_twice_offer.h"

#include "game/cards_set.h"
#include "protocol/records/resized_list_form.h"
#include "protocol/wire_record.h"

namespace Poker {

const auto& CRunItTwiceOffer::wireFields()
{
    static const auto fields =
        std::make_tuple(wire::field<wire::UlongAsUchar>(&CRunItTwiceOffer::favSeatIdx),
                        wire::field<wire::Money>(&CRunItTwiceOffer::pot),
                        wire::field<wire::VarUint>(&CRunItTwiceOffer::timeout),
                        wire::field<wire::OfferOutsForm>(&CRunItTwiceOffer::outs),
                        wire::field<wire::OfferSeatsForm>(&CRunItTwiceOffer::seats));
    return fields;
}

CRunItTwiceOffer::CRunItTwiceOffer(std::uint64_t favSeatIdx_, std::int64_t pot_,
                                   const std::vector<int>& outs_)
    : favSeatIdx(favSeatIdx_), pot(pot_), outs(outs_)
{}

bool CRunItTwiceOffer::operator==(const CRunItTwiceOffer& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CRunItTwiceOffer::write(CSerializeOutStream& out) const
{
    wire::checkByteCountedList(outs.size());
    wire::checkByteCountedList(seats.size());
    wire::writeFields(out, *this, wireFields());
}

void CRunItTwiceOffer::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CRunItTwiceOffer::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CRunItTwiceOffer::toString(std::uint32_t) const
{
    wire::CRecordText text("RunItTwiceOffer( favSeatIdx=");
    text << favSeatIdx << ", pot=" << pot << ", timeout=" << timeout
         << ", outs=" << cardNamesText(outs) << ", seats=[";
    for (const CRunItTwiceSeatInfo& seat : seats) {
        text << "( idx=" << seat.idx << ", win=" << static_cast<double>(seat.win)
             << ", outs=" << seat.outs << ") ";
    }
    text << "]";
    return text.take();
}

} // namespace Poker
