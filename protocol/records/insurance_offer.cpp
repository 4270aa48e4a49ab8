#include "protocol/records/insurance_offer.h"

#include "game/cards_set.h"
#include "protocol/records/resized_list_form.h"
#include "protocol/wire_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker {

const auto& CInsuranceOffer::wireFields()
{
    static const auto fields =
        std::make_tuple(wire::field<wire::UlongAsUchar>(&CInsuranceOffer::favSeatIdx),
                        wire::field<wire::UlongAsUchar>(&CInsuranceOffer::potIdx),
                        wire::field<wire::Money>(&CInsuranceOffer::pot),
                        wire::field<wire::VarUint>(&CInsuranceOffer::timeout),
                        wire::field<wire::Money>(&CInsuranceOffer::turn),
                        wire::field<wire::Money>(&CInsuranceOffer::bet),
                        wire::field<wire::Double>(&CInsuranceOffer::maxPotPart),
                        wire::field<wire::OfferOutsForm>(&CInsuranceOffer::outs),
                        wire::field<wire::OfferSeatsForm>(&CInsuranceOffer::seats));
    return fields;
}

CInsuranceOffer::CInsuranceOffer(std::uint64_t favSeatIdx_, std::uint64_t potIdx_,
                                 std::int64_t pot_, const std::vector<int>& outs_,
                                 std::int64_t turn_, double maxPotPart_)
    : favSeatIdx(favSeatIdx_), potIdx(potIdx_), pot(pot_), turn(turn_), maxPotPart(maxPotPart_),
      outs(outs_)
{}

bool CInsuranceOffer::operator==(const CInsuranceOffer& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CInsuranceOffer::write(CSerializeOutStream& out) const
{
    wire::checkByteCountedList(outs.size());
    wire::checkByteCountedList(seats.size());
    wire::writeFields(out, *this, wireFields());
}

void CInsuranceOffer::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CInsuranceOffer::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CInsuranceOffer::toString(std::uint32_t) const
{
    wire::CRecordText text("InsuranceOffer( favSeatIdx=");
    text << favSeatIdx << ", potIdx=" << potIdx << ", pot=" << pot << ", timeout=" << timeout
         << ", turn=" << turn << ", bet=" << bet << ", maxPotPart=" << maxPotPart
         << ", outs=" << cardNamesText(outs) << ", seats=[";
    for (const CInsuranceSeatInfo& seat : seats) {
        text << "( idx=" << seat.idx << ", win=" << static_cast<double>(seat.win)
             << ", outs=" << seat.outs << ") ";
    }
    text << "]";
    return text.take();
}

std::int64_t CInsuranceOffer::roundAmount(bool roundUp, double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    double whole = std::trunc(value);
    if (roundUp && value - whole > 0.1) {
        whole += 1.0;
    }
    // 2^63 is exactly representable; anything from it on does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (whole >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(whole);
}

std::int64_t CInsuranceOffer::computeSecureAmount(double odds) const
{
    return roundAmount(true, static_cast<double>(bet) / odds);
}

std::int64_t CInsuranceOffer::computeMaxAmount(double odds) const
{
    const double potPart = static_cast<double>(pot) * maxPotPart - static_cast<double>(turn);
    const double covered = static_cast<double>(pot) / odds;
    return roundAmount(true, std::min(potPart, covered));
}

std::int64_t CInsuranceOffer::computeTurnCoverAmount(bool allOutsSelected, double odds,
                                                     double otherOdds) const
{
    if (turn == 0) {
        return 0;
    }
    const double insured = static_cast<double>(turn);
    if (allOutsSelected) {
        return roundAmount(true, insured / odds);
    }
    return roundAmount(true, (otherOdds + 1.0) * insured / odds / otherOdds);
}

std::int64_t CInsuranceOffer::computeSubAmount(bool allOutsSelected, std::int64_t amount,
                                               double otherOdds) const
{
    if (allOutsSelected) {
        return 0;
    }
    // The sum is formed in 64 bits first (wrapping rather than overflowing).
    const auto sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(amount) +
                                               static_cast<std::uint64_t>(turn));
    return roundAmount(true, static_cast<double>(sum) / otherOdds);
}

} // namespace Poker
