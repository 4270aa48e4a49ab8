#include "protocol/records/call_break_seat_result.h"

#include "protocol/wire_record.h"

namespace Poker {

namespace {
constexpr wire::CVersionGate kCallBreakRankGate = wire::atLeast(281);
} // namespace

void CallBreakSeatResult::write(CSerializeOutStream& out) const
{
    wire::Int::write(out, pointsX10);
    wire::Int::write(out, numDeclaredTricks);
    wire::Int::write(out, numTakenTricks);
    wire::Money::write(out, winAmount);
    if (kCallBreakRankGate.open(out.version())) {
        wire::VarInt::write(out, rank);
    }
}

void CallBreakSeatResult::read(CSerializeInStream& in)
{
    wire::Int::read(in, pointsX10);
    wire::Int::read(in, numDeclaredTricks);
    wire::Int::read(in, numTakenTricks);
    wire::Money::read(in, winAmount);
    if (kCallBreakRankGate.open(in.version())) {
        wire::VarInt::read(in, rank);
    } else {
        rank = 0;
    }
}

std::uint64_t CallBreakSeatResult::size(std::uint32_t version) const
{
    return 12 + wire::Money::size(winAmount) +
           (kCallBreakRankGate.open(version) ? wire::VarInt::size(rank) : 0);
}

orv::base::CStringUtf8 CallBreakSeatResult::toString(std::uint32_t) const
{
    wire::CRecordText text("CallBreakSeatResult( pointsX10=");
    text << pointsX10 << " numDeclaredTricks=" << numDeclaredTricks
         << " numTakenTricks=" << numTakenTricks << " winAmount=" << winAmount << " rank=" << rank
         << ")";
    return text.take();
}

} // namespace Poker
