#include "protocol/records/bounty_info.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

void CBountyKnockoutInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, recordId);
    wire::Uint::write(out, tournamentId);
    wire::Uint::write(out, tableId);
    wire::Uint::write(out, winnerPlayerId);
    wire::UlongAsUchar::write(out, winnerPlayerEntryIdx);
    wire::Uint::write(out, looserPlayerId);
    wire::UlongAsUchar::write(out, looserPlayerEntryIdx);
    wire::IntAsChar::write(out, prizeKind);
    wire::Money::write(out, prizeFunds);
    wire::IntAsChar::write(out, moneyType);
}

void CBountyKnockoutInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, recordId);
    wire::Uint::read(in, tournamentId);
    wire::Uint::read(in, tableId);
    wire::Uint::read(in, winnerPlayerId);
    wire::UlongAsUchar::read(in, winnerPlayerEntryIdx);
    wire::Uint::read(in, looserPlayerId);
    wire::UlongAsUchar::read(in, looserPlayerEntryIdx);
    wire::IntAsChar::read(in, prizeKind);
    wire::Money::read(in, prizeFunds);
    wire::IntAsChar::read(in, moneyType);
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
    wire::Uint::write(out, recordId);
    wire::Uint::write(out, playerId);
    wire::Uint::write(out, tournamentId);
}

void CBountyPlayerInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, recordId);
    wire::Uint::read(in, playerId);
    wire::Uint::read(in, tournamentId);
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
