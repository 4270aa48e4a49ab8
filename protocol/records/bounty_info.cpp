#include "protocol/records/bounty_info.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using BountyId = CSerializer<unsigned int>;
using BountyEntryIdx = CAsSerializer<unsigned long, unsigned char>;
using BountyLetter = CAsSerializer<int, char>;

} // namespace

void CBountyKnockoutInfo::write(CSerializeOutStream& out) const
{
    BountyId::write(out, recordId);
    BountyId::write(out, tournamentId);
    BountyId::write(out, tableId);
    BountyId::write(out, winnerPlayerId);
    BountyEntryIdx::write(out, winnerPlayerEntryIdx);
    BountyId::write(out, looserPlayerId);
    BountyEntryIdx::write(out, looserPlayerEntryIdx);
    BountyLetter::write(out, prizeKind);
    wire::Money::write(out, prizeFunds);
    BountyLetter::write(out, moneyType);
}

void CBountyKnockoutInfo::read(CSerializeInStream& in)
{
    BountyId::read(in, recordId);
    BountyId::read(in, tournamentId);
    BountyId::read(in, tableId);
    BountyId::read(in, winnerPlayerId);
    BountyEntryIdx::read(in, winnerPlayerEntryIdx);
    BountyId::read(in, looserPlayerId);
    BountyEntryIdx::read(in, looserPlayerEntryIdx);
    BountyLetter::read(in, prizeKind);
    wire::Money::read(in, prizeFunds);
    BountyLetter::read(in, moneyType);
}

std::uint64_t CBountyKnockoutInfo::size(std::uint32_t /*version*/) const
{
    return 5 * 4 + 2 + 2 + wire::Money::size(prizeFunds);
}

CStringUtf8 CBountyKnockoutInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CBountyKnockoutInfo( tournamentId=");
    text << tournamentId << ", tableId=" << tableId << ", winnerPlayerId=" << winnerPlayerId
         << ", winnerPlayerEntryIdx=" << winnerPlayerEntryIdx
         << ", looserPlayerId=" << looserPlayerId
         << ", looserPlayerEntryIdx=" << looserPlayerEntryIdx
         << ", prizeKind=" << wire::letterText(prizeKind) << ", prizeFunds=" << prizeFunds
         << ", moneyType=" << wire::letterText(moneyType) << " )";
    return text.take();
}

bool CBountyKnockoutInfo::operator==(const CBountyKnockoutInfo& other) const noexcept
{
    return recordId == other.recordId && tournamentId == other.tournamentId &&
           tableId == other.tableId && winnerPlayerId == other.winnerPlayerId &&
           winnerPlayerEntryIdx == other.winnerPlayerEntryIdx &&
           looserPlayerId == other.looserPlayerId &&
           looserPlayerEntryIdx == other.looserPlayerEntryIdx && prizeKind == other.prizeKind &&
           prizeFunds == other.prizeFunds && moneyType == other.moneyType;
}

void CBountyPlayerInfo::write(CSerializeOutStream& out) const
{
    BountyId::write(out, recordId);
    BountyId::write(out, playerId);
    BountyId::write(out, tournamentId);
}

void CBountyPlayerInfo::read(CSerializeInStream& in)
{
    BountyId::read(in, recordId);
    BountyId::read(in, playerId);
    BountyId::read(in, tournamentId);
}

std::uint64_t CBountyPlayerInfo::size(std::uint32_t /*version*/) const
{
    return 12;
}

CStringUtf8 CBountyPlayerInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CBountyPlayerInfo( playerId=");
    text << playerId << ", tournamentId=" << tournamentId << " )";
    return text.take();
}

bool CBountyPlayerInfo::operator==(const CBountyPlayerInfo& other) const noexcept
{
    return recordId == other.recordId && playerId == other.playerId &&
           tournamentId == other.tournamentId;
}

} // namespace Poker
