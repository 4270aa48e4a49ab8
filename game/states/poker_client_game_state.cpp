#include "game/states/poker_client_game_state.h"

#include "base/date_time.h"
#include "game/evaluator/combination_input.h"
#include "game/game_parameters.h"
#include "game/states/state_wire.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

using PokerText = CSerializer<CStringUtf8>;

constexpr int kPokerHoldemGameType = 'H';

template <class Record>
void writePokerRecords(CSerializeOutStream& out, const std::vector<Record>& records)
{
    states::writeByteCount(out, records.size());
    for (const Record& record : records) {
        record.write(out);
    }
}

// Resized to the count read (as far as the bytes allow); every element reads itself in place.
template <class Record>
void readPokerRecords(CSerializeInStream& in, std::vector<Record>& records, const Record& fresh)
{
    wire::readListInPlace(
        in, records, states::readByteCount(in), [&in](Record& record) { record.read(in); }, fresh);
}

template <class Record>
std::uint64_t pokerRecordsSize(const std::vector<Record>& records, std::uint32_t version)
{
    std::uint64_t bytes = 1;
    for (const Record& record : records) {
        bytes += record.size(version);
    }
    return bytes;
}

template <class Record>
void appendPokerRecords(CStringUtf8& text, const std::vector<Record>& records,
                        std::uint32_t version)
{
    if (records.empty()) {
        return;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        text += '\n';
        text += "  ";
        text += udec(i);
        text += ". ";
        text += records[i].toString(version);
    }
}

std::vector<CStringUtf8> splitPokerLines(const CStringUtf8& text, const char* separator)
{
    // split() drops a trailing empty piece; the lines are counted as the server sent them.
    std::vector<CStringUtf8> pieces;
    const std::string_view view = text.view();
    const std::string_view sep(separator);
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = view.find(sep, start);
        if (next == std::string_view::npos) {
            pieces.emplace_back(view.substr(start));
            break;
        }
        pieces.emplace_back(view.substr(start, next - start));
        start = next + sep.size();
    }
    return pieces;
}

} // namespace

CClientGameState::CClientGameState(std::size_t seatCount)
    : CClientGameStateBase(seatCount), sidePots(1, 0)
{}

std::unique_ptr<CClientGameStateBase> CClientGameState::clone() const
{
    return std::make_unique<CClientGameState>(*this);
}

void CClientGameState::clearPots()
{
    CClientGameStateBase::clearPots();
    std::fill(sidePots.begin(), sidePots.end(), 0);
}

bool CClientGameState::isEqual(const CClientGameStateBase& base) const
{
    if (!CClientGameStateBase::isEqual(base) || typeid(base) != typeid(*this)) {
        return false;
    }
    const auto& other = static_cast<const CClientGameState&>(base);
    return sidePots == other.sidePots && SBIdx == other.SBIdx && BBIdx == other.BBIdx &&
           highCName == other.highCName && lowCName == other.lowCName &&
           highCMnemo == other.highCMnemo && lowCMnemo == other.lowCMnemo &&
           chineseP2PResults == other.chineseP2PResults &&
           chinesePlayerHandResults == other.chinesePlayerHandResults &&
           chineseHandResults == other.chineseHandResults &&
           chineseBatchCount == other.chineseBatchCount &&
           chineseBatchNumber == other.chineseBatchNumber &&
           mixedBatchNumber == other.mixedBatchNumber && mixedBatchCount == other.mixedBatchCount &&
           lowerCard == other.lowerCard;
}

// --- Wire -------------------------------------------------------------------------------------

void CClientGameState::writePokerPart(CSerializeOutStream& out) const
{
    states::writeByteCount(out, sidePots.size());
    for (std::int64_t pot : sidePots) {
        states::writeMoney(out, pot);
    }
    states::SizeAsByte::write(out, SBIdx);
    states::SizeAsByte::write(out, BBIdx);
    writeBetLimits(out, 0);
    PokerText::write(out, highCName);
    PokerText::write(out, lowCName);
    PokerText::write(out, highCMnemo);
    PokerText::write(out, lowCMnemo);
    writePokerRecords(out, chineseP2PResults);
    writePokerRecords(out, chinesePlayerHandResults);
    writePokerRecords(out, chineseHandResults);
    states::SizeAsByte::write(out, chineseBatchCount);
    states::SizeAsByte::write(out, chineseBatchNumber);
    states::SizeAsByte::write(out, mixedBatchCount);
    states::SizeAsByte::write(out, mixedBatchNumber);
    states::IntAsByte::write(out, lowerCard);
}

void CClientGameState::readPokerPart(CSerializeInStream& in)
{
    wire::readListInPlace(in, sidePots, states::readByteCount(in),
                          [&in](std::int64_t& pot) { pot = states::readMoney(in); });
    states::SizeAsByte::read(in, SBIdx);
    states::SizeAsByte::read(in, BBIdx);
    readBetLimits(in, 0);
    PokerText::read(in, highCName);
    PokerText::read(in, lowCName);
    PokerText::read(in, highCMnemo);
    PokerText::read(in, lowCMnemo);
    readPokerRecords(in, chineseP2PResults, CChineseP2PResult());
    readPokerRecords(in, chinesePlayerHandResults, CChinesePlayerHandResults(0));
    readPokerRecords(in, chineseHandResults, CChineseHandResults(0));
    states::SizeAsByte::read(in, chineseBatchCount);
    states::SizeAsByte::read(in, chineseBatchNumber);
    states::SizeAsByte::read(in, mixedBatchCount);
    states::SizeAsByte::read(in, mixedBatchNumber);
    states::IntAsByte::read(in, lowerCard);
    receivedAt = currentDateTime();
}

void CClientGameState::write(CSerializeOutStream& out) const
{
    CClientGameStateBase::write(out);
    writePokerPart(out);
}

void CClientGameState::read(CSerializeInStream& in)
{
    CClientGameStateBase::read(in);
    readPokerPart(in);
}

void CClientGameState::read(CSerializeInStream& in, const CStringUtf8& option)
{
    if (option != kSkipBaseOption) {
        CClientGameStateBase::read(in);
    }
    readPokerPart(in);
}

std::uint64_t CClientGameState::size(std::uint32_t version) const
{
    std::uint64_t bytes = CClientGameStateBase::size(version) + 1;
    for (std::int64_t pot : sidePots) {
        bytes += states::moneySize(pot);
    }
    bytes += 2 + betLimitsSize(version);
    bytes += PokerText::size(highCName) + PokerText::size(lowCName) + PokerText::size(highCMnemo) +
             PokerText::size(lowCMnemo);
    bytes += pokerRecordsSize(chineseP2PResults, version) +
             pokerRecordsSize(chinesePlayerHandResults, version) +
             pokerRecordsSize(chineseHandResults, version);
    return bytes + 4 + 1;
}

CStringUtf8 CClientGameState::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendPokerHead(text, "CClientGameState", version);
    text += "Side pots [ ";
    for (std::int64_t pot : sidePots) {
        text += states::moneyText(pot);
        text += ' ';
    }
    text += "]\n";
    appendAvailableLine(text);
    text += "dealerIdx=" + udec(dealerIdx) + " SBIdx=" + udec(SBIdx) + " BBIdx=" + udec(BBIdx) +
            "   activeIdx=" + udec(activeIdx) + "   clientIdx=" + udec(clientIdx) +
            "   playerEntryIdx=" + udec(playerEntryIdx) + "\n";
    appendPokerIdsLine(text);
    text += "tournLevel=" + udec(tournLevel) + "   roundN=" + udec(roundN) + "\n";
    text += betLimitsText();
    appendTimersLine(text, true);
    text += "Flags=[";
    text += (flags & gsfL) != 0 ? 'L' : '_';
    text += (flags & gsfSecondBoard) != 0 ? 'T' : '_';
    text += (flags & gsfA) != 0 ? 'A' : '_';
    text += (flags & gsfF) != 0 ? 'F' : '_';
    text += (flags & gsfJ) != 0 ? 'J' : '_';
    text += "]\n";
    text += "highCName=" + highCName + "\n";
    text += "lowCName=" + lowCName + "\n";
    text += "highCMnemo=" + highCMnemo + "\n";
    text += "lowCMnemo=" + lowCMnemo;
    if (chineseBatchCount != 0) {
        text += "\nchineseBatch=" + udec(chineseBatchNumber) + "/" + udec(chineseBatchCount);
    }
    if (mixedBatchCount != 0) {
        text += "\nmixedBatch=" + udec(mixedBatchNumber) + "/" + udec(mixedBatchCount);
    }
    appendPokerRecords(text, chineseP2PResults, version);
    appendPokerRecords(text, chinesePlayerHandResults, version);
    appendPokerRecords(text, chineseHandResults, version);
    if (!seatRakes.empty()) {
        text += '\n';
        appendSeatRakes(text);
        text += '\n';
    }
    if (lowerCard > 0) {
        text += "\nLowerCard=" + dec(lowerCard);
    }
    return text;
}

// --- Queries ----------------------------------------------------------------------------------

std::int64_t CClientGameState::callTotalOfActive() const
{
    if (activeIdx == kNoSeat) {
        return 0;
    }
    return callFunds + seats.at(activeIdx).bet;
}

std::int64_t CClientGameState::maxSeatBet() const noexcept
{
    std::int64_t largest = 0;
    bool found = false;
    for (const CClientSeat& seat : seats) {
        if (seat.isOccupied() && (!found || seat.bet > largest)) {
            largest = seat.bet;
            found = true;
        }
    }
    return largest;
}

CStringUtf8 CClientGameState::seatTextPart(const CStringUtf8& text, std::size_t seatIndex,
                                           std::size_t variant, bool& found) const
{
    found = false;
    if (seatIndex >= seats.size()) {
        return CStringUtf8();
    }
    const std::vector<CStringUtf8> lines = splitPokerLines(text, "\n");
    if (lines.size() != seats.size()) {
        return text;
    }
    found = true;
    const std::vector<CStringUtf8> parts = splitPokerLines(lines[seatIndex], "\t");
    if (parts.size() == 3 && variant < 3) {
        return parts[variant];
    }
    return lines[seatIndex];
}

CStringUtf8 CClientGameState::highCombinationName(std::size_t seatIndex, std::size_t variant) const
{
    bool found = false;
    return seatTextPart(highCName, seatIndex, variant, found);
}

CStringUtf8 CClientGameState::highCombinationNameOfClient(std::size_t variant) const
{
    return highCombinationName(clientIdx, variant);
}

CStringUtf8 CClientGameState::highCombinationNameOfPlayer(const CClientSeat& seat,
                                                          std::size_t variant) const
{
    return highCombinationName(seatIndexByPlayerId(seat.playerId), variant);
}

CStringUtf8 CClientGameState::highCombinationMnemonic(std::size_t seatIndex,
                                                      std::size_t variant) const
{
    bool found = false;
    CStringUtf8 part = seatTextPart(highCMnemo, seatIndex, variant, found);
    return found ? part : CStringUtf8();
}

CStringUtf8 CClientGameState::highCombinationMnemonicOfClient(std::size_t variant) const
{
    return highCombinationMnemonic(clientIdx, variant);
}

CStringUtf8 CClientGameState::highCombinationMnemonicOfPlayer(const CClientSeat& seat,
                                                              std::size_t variant) const
{
    return highCombinationMnemonic(seatIndexByPlayerId(seat.playerId), variant);
}

CCombination CClientGameState::highCombination(std::size_t seatIndex, std::size_t variant) const
{
    const CStringUtf8 mnemonic = highCombinationMnemonic(seatIndex, variant);
    std::optional<CCombination> combination;
    if (!mnemonic.isEmpty()) {
        combination = tryCombinationFromMnemonic(mnemonic);
    }
    return combination ? std::move(*combination)
                       : CCombination(CGameParameters(kPokerHoldemGameType));
}

CCombination CClientGameState::highCombinationOfClient(std::size_t variant) const
{
    return highCombination(clientIdx, variant);
}

CCombination CClientGameState::highCombinationOfPlayer(const CClientSeat& seat,
                                                       std::size_t variant) const
{
    return highCombination(seatIndexByPlayerId(seat.playerId), variant);
}

CChineseP2PResult CClientGameState::chinesePointsBetweenPlayers(const CClientSeat& a,
                                                                const CClientSeat& b) const
{
    CChineseP2PResult result;
    for (const CChineseP2PResult& record : chineseP2PResults) {
        const bool forward = record.playerId == a.playerId && record.opponentId == b.playerId;
        const bool backward = record.playerId == b.playerId && record.opponentId == a.playerId;
        if (forward || backward) {
            result.playerId = a.playerId;
            result.opponentId = b.playerId;
            result.points = forward ? record.points : -record.points;
            return result;
        }
    }
    return result;
}

CChineseP2PResult CClientGameState::chinesePointsBetweenSeats(std::size_t a, std::size_t b) const
{
    return chinesePointsBetweenPlayers(seats.at(a), seats.at(b));
}

CChineseP2PResult CClientGameState::chineseTotalPointsOfPlayer(const CClientSeat& seat) const
{
    CChineseP2PResult result;
    for (const CChineseP2PResult& record : chineseP2PResults) {
        if (record.playerId == seat.playerId) {
            result.points += record.points;
        }
        if (record.opponentId == seat.playerId) {
            result.points -= record.points;
        }
    }
    return result;
}

CChineseP2PResult CClientGameState::chineseTotalPointsOfSeat(std::size_t seatIndex) const
{
    return chineseTotalPointsOfPlayer(seats.at(seatIndex));
}

CChinesePlayerHandResults
CClientGameState::chinesePlayerHandResultsOfPlayer(const CClientSeat& seat) const
{
    for (const CChinesePlayerHandResults& record : chinesePlayerHandResults) {
        if (record.playerId == seat.playerId) {
            return record;
        }
    }
    return CChinesePlayerHandResults(seat.playerId);
}

CChinesePlayerHandResults
CClientGameState::chinesePlayerHandResultsOfSeat(std::size_t seatIndex) const
{
    return chinesePlayerHandResultsOfPlayer(seats.at(seatIndex));
}

CChineseHandResults CClientGameState::chineseHandResultsOf(int handIndex) const
{
    if (handIndex >= 0) {
        for (const CChineseHandResults& record : chineseHandResults) {
            if (record.handNumber == handIndex) {
                return record;
            }
        }
        return CChineseHandResults(handIndex);
    }
    CChineseHandResults total(handIndex);
    for (const CChineseHandResults& record : chineseHandResults) {
        total += record;
    }
    return total;
}

std::size_t CClientGameState::chineseHandCount() const noexcept
{
    return std::max(chineseBatchNumber, chineseHandResults.size());
}

void CClientGameState::setSidePot(std::size_t index, std::int64_t amount)
{
    if (index < sidePots.size()) {
        sidePots[index] = amount;
    }
}

void CClientGameState::clearSeatBets()
{
    for (CClientSeat& seat : seats) {
        seat.clearBet();
    }
}

} // namespace Poker
