#include "game/states/teen_patti_client_game_state.h"

#include "game/states/state_wire.h"

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

bool CTeenPattiClientGameState::ownFieldsEqual(const CTeenPattiClientGameState& other) const
{
    return tableState == other.tableState && sideShowIdx == other.sideShowIdx &&
           currentBet == other.currentBet;
}

void CTeenPattiClientGameState::writeOwnPart(CSerializeOutStream& out) const
{
    states::IntAsByte::write(out, tableState);
    states::VarUInt::write(out, static_cast<std::uint32_t>(sideShowIdx));
    states::writeMoney(out, currentBet);
    writeBetLimits(out, kTeenPattiBetLimitsVersion);
}

void CTeenPattiClientGameState::readOwnPart(CSerializeInStream& in)
{
    states::IntAsByte::read(in, tableState);
    std::uint32_t sideShow = 0;
    states::VarUInt::read(in, sideShow);
    sideShowIdx = sideShow;
    currentBet = states::readMoney(in);
    readBetLimits(in, kTeenPattiBetLimitsVersion);
}

std::uint64_t CTeenPattiClientGameState::ownPartSize(std::uint32_t version) const
{
    std::uint64_t bytes = 1 + states::VarUInt::size(static_cast<std::uint32_t>(sideShowIdx)) +
                          states::moneySize(currentBet);
    if (version >= kTeenPattiBetLimitsVersion) {
        bytes += betLimitsSize(version);
    }
    return bytes;
}

CStringUtf8 CTeenPattiClientGameState::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendCardGameHead(text, "CTeenPattiClientGameState", tableState, false, version);
    appendTurnIndexes(text);
    text += "   sideShowIdx=" + udec(sideShowIdx) + "   currentBet=" + dec(currentBet) +
            "   playerEntryIdx=" + udec(playerEntryIdx) + "\n";
    appendIdsLine(text);
    appendLevelAndRound(text);
    text += '\n';
    text += betLimitsText();
    appendTimersLine(text, false);
    appendFlagsAndRakesLines(text);
    return text;
}

} // namespace Poker
