#include "game/states/call_break_client_game_state.h"

#include "game/states/animation_event.h"
#include "game/states/card_game_seat_results.h"
#include "game/states/state_wire.h"

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

// --- CallBreakGameResults ---------------------------------------------------------------------

void CallBreakGameResults::SeatResult::write(CSerializeOutStream& out) const
{
    CSerializer<int>::write(out, pointsX10);
    CSerializer<int>::write(out, numDeclaredTricks);
    CSerializer<int>::write(out, numTakenTricks);
    states::writeMoney(out, winAmount);
    if (out.version() >= kCallBreakRankVersion) {
        states::VarInt::write(out, rank);
    }
}

void CallBreakGameResults::SeatResult::read(CSerializeInStream& in)
{
    CSerializer<int>::read(in, pointsX10);
    CSerializer<int>::read(in, numDeclaredTricks);
    CSerializer<int>::read(in, numTakenTricks);
    winAmount = states::readMoney(in);
    if (in.version() >= kCallBreakRankVersion) {
        states::VarInt::read(in, rank);
    } else {
        rank = 0;
    }
}

std::uint64_t CallBreakGameResults::SeatResult::size(std::uint32_t version) const
{
    std::uint64_t bytes = 12 + states::moneySize(winAmount);
    if (version >= kCallBreakRankVersion) {
        bytes += states::VarInt::size(rank);
    }
    return bytes;
}

CStringUtf8 CallBreakGameResults::SeatResult::toString(std::uint32_t) const
{
    return "CallBreakSeatResult( pointsX10=" + dec(pointsX10) +
           " numDeclaredTricks=" + dec(numDeclaredTricks) +
           " numTakenTricks=" + dec(numTakenTricks) + " winAmount=" + dec(winAmount) +
           " rank=" + dec(rank) + ")";
}

void CallBreakGameResults::addTotals()
{
    Round totals;
    for (const Round& round : rounds) {
        for (const auto& [seat, result] : round) {
            totals[seat].pointsX10 += result.pointsX10;
        }
    }
    rounds.push_back(totals);
    aa = true;
}

void CallBreakGameResults::clear() noexcept
{
    rounds.clear();
    aa = false;
}

void CallBreakGameResults::write(CSerializeOutStream& out) const
{
    states::writeByteCount(out, rounds.size());
    for (const Round& round : rounds) {
        states::writeSeatEntries(out, round);
    }
    CSerializer<bool>::write(out, aa);
}

void CallBreakGameResults::read(CSerializeInStream& in)
{
    rounds.clear();
    wire::readListInPlace(in, rounds, states::readByteCount(in),
                          [&in](Round& round) { states::readSeatEntries(in, round); });
    CSerializer<bool>::read(in, aa);
}

std::uint64_t CallBreakGameResults::size(std::uint32_t version) const
{
    std::uint64_t bytes = 1;
    for (const Round& round : rounds) {
        bytes += states::seatEntriesSize(round, version);
    }
    return bytes + 1;
}

CStringUtf8 CallBreakGameResults::toString(std::uint32_t version) const
{
    CStringUtf8 text("CallBreakGameResults( ");
    for (const Round& round : rounds) {
        text += " [";
        for (const auto& [seat, result] : round) {
            text += "(seatIdx=" + udec(seat) + " res=" + result.toString(version) + ")";
        }
        text += "]";
    }
    text += aa ? " aa=1 )" : " aa=0 )";
    return text;
}

// --- CallBreakClientGameState -----------------------------------------------------------------

bool CallBreakClientGameState::ownFieldsEqual(const CallBreakClientGameState& other) const
{
    return tableState == other.tableState && gameResults == other.gameResults &&
           sharedPrizes == other.sharedPrizes && suitableCards == other.suitableCards &&
           currentTrick == other.currentTrick && seatsBids == other.seatsBids &&
           bestSeatIdxSoFar == other.bestSeatIdxSoFar;
}

void CallBreakClientGameState::writeOwnPart(CSerializeOutStream& out) const
{
    states::IntAsByte::write(out, tableState);
    gameResults.write(out);
    states::writeMoneyList(out, sharedPrizes);
    suitableCards.write(out);
    states::writeByteCount(out, currentTrick.size());
    for (const CallBreakTrickCard& entry : currentTrick) {
        states::SizeAsByte::write(out, entry.seat);
        states::UIntAsByte::write(out, static_cast<unsigned>(entry.card));
    }
    states::writeByteCount(out, seatsBids.size());
    for (const CallBreakSeatBid& entry : seatsBids) {
        states::UIntAsByte::write(out, entry.seat);
        states::UIntAsByte::write(out, entry.bid);
        CSerializer<int>::write(out, entry.value);
    }
    states::SizeAsByte::write(out, bestSeatIdxSoFar);
}

void CallBreakClientGameState::readOwnPart(CSerializeInStream& in)
{
    states::IntAsByte::read(in, tableState);
    gameResults = CallBreakGameResults();
    gameResults.read(in);
    states::readMoneyList(in, sharedPrizes);
    suitableCards.read(in);
    wire::readListInPlace(in, currentTrick, states::readByteCount(in),
                          [&in](CallBreakTrickCard& entry) {
                              unsigned card = 0;
                              states::SizeAsByte::read(in, entry.seat);
                              states::UIntAsByte::read(in, card);
                              entry.card = static_cast<int>(card);
                          });
    wire::readListInPlace(in, seatsBids, states::readByteCount(in), [&in](CallBreakSeatBid& entry) {
        states::UIntAsByte::read(in, entry.seat);
        states::UIntAsByte::read(in, entry.bid);
        CSerializer<int>::read(in, entry.value);
    });
    states::SizeAsByte::read(in, bestSeatIdxSoFar);
}

std::uint64_t CallBreakClientGameState::ownPartSize(std::uint32_t version) const
{
    return 1 + gameResults.size(version) + states::moneyListSize(sharedPrizes) +
           suitableCards.size(version) + 1 + 2 * currentTrick.size() + 1 + 6 * seatsBids.size() + 1;
}

CStringUtf8 CallBreakClientGameState::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendCardGameHead(text, "CallBreakClientGameState", tableState, true, version);
    appendTurnIndexes(text);
    text += "   playerEntryIdx=" + udec(playerEntryIdx) +
            "   bestSeatIdxSoFar=" + udec(bestSeatIdxSoFar) + "\n";
    appendIdsLine(text);
    appendLevelAndRound(text);
    text += '\n';
    appendTimersLine(text, true);
    appendFlagsAndRakesLines(text);
    states::appendSharedPrizesLine(text, sharedPrizes);
    if (!gameResults.isEmpty()) {
        text += "Hand results [\n    " + gameResults.toString(version) + "\n]\n";
    }
    text += "SuitableCards=[" + cardsSetDebugText(suitableCards) + "]\n";
    text += "CurrentTrick=[";
    for (const CallBreakTrickCard& entry : currentTrick) {
        text += "{" + udec(entry.seat) + "," + dec(entry.card) + "}";
    }
    text += "]";
    if (!seatsBids.empty()) {
        text += "SeatsBids=[";
        for (const CallBreakSeatBid& entry : seatsBids) {
            text += "{" + udec(entry.seat) + "," + udec(entry.bid) + "," + dec(entry.value) + "}";
        }
        text += "]";
    }
    return text;
}

// --- Events -----------------------------------------------------------------------------------

void CallBreakClientGameState::beforeAnimation(const CAnimationEvent& event,
                                               const CClientGameStateBase& target, bool parallel,
                                               bool prepare)
{
    eventSeat(event);
    CClientGameStateBase::beforeAnimation(event, sameGameTarget(target), parallel, prepare);
}

void CallBreakClientGameState::applyEvent(const CAnimationEvent& event,
                                          const CClientGameStateBase& target, bool parallel,
                                          bool prepare)
{
    eventSeat(event);
    CClientGameStateBase::applyEvent(event, sameGameTarget(target), parallel, prepare);
}

} // namespace Poker
