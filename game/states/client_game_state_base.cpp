#include "game/states/client_game_state_base.h"

#include "base/date_time.h"
#include "game/states/animation_event.h"
#include "game/states/state_wire.h"

#include <algorithm>
#include <stdexcept>

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

using StateShortSigned = CAsSerializer<int, short>;
using StateShortUnsigned = CAsSerializer<unsigned, unsigned short>;

} // namespace

CClientGameStateBase::CClientGameStateBase() = default;

CClientGameStateBase::CClientGameStateBase(std::size_t seatCount) : seats(seatCount) {}

std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

void CClientGameStateBase::clearPots()
{
    desk.pot = 0;
}

bool CClientGameStateBase::isEqual(const CClientGameStateBase& other) const
{
    return tableState == other.tableState && gameType == other.gameType &&
           potType == other.potType && availableActions == other.availableActions &&
           dealerIdx == other.dealerIdx && activeIdx == other.activeIdx &&
           clientIdx == other.clientIdx && playerEntryIdx == other.playerEntryIdx &&
           gameId == other.gameId && tableId == other.tableId && tournId == other.tournId &&
           tournLevel == other.tournLevel && roundN == other.roundN &&
           tablePauseType == other.tablePauseType && pausedSec == other.pausedSec &&
           secPerMove == other.secPerMove && secRemains == other.secRemains &&
           secTimeBank == other.secTimeBank && callFunds == other.callFunds &&
           minRaiseFunds == other.minRaiseFunds && maxRaiseFunds == other.maxRaiseFunds &&
           stepFunds == other.stepFunds && maxBet == other.maxBet && flags == other.flags &&
           seatRakes == other.seatRakes && desk == other.desk && seats == other.seats;
}

// --- Wire -------------------------------------------------------------------------------------

void CClientGameStateBase::write(CSerializeOutStream& out) const
{
    const std::uint32_t version = out.version();
    CSerializer<unsigned>::write(out, flags);
    states::IntAsByte::write(out, tableState);
    states::IntAsByte::write(out, gameType);
    states::IntAsByte::write(out, potType);
    states::writeByteCount(out, seats.size());
    for (const CClientSeat& seat : seats) {
        seat.write(out);
    }
    desk.write(out);
    states::writeByteCount(out, availableActions.size());
    for (std::int32_t action : availableActions) {
        states::IntAsByte::write(out, action);
    }
    states::SizeAsByte::write(out, dealerIdx);
    states::SizeAsByte::write(out, activeIdx);
    states::SizeAsByte::write(out, clientIdx);
    states::SizeAsByte::write(out, playerEntryIdx);
    CSerializer<unsigned>::write(out, gameId);
    CSerializer<unsigned>::write(out, tableId);
    CSerializer<unsigned>::write(out, tournId);
    states::UIntAsByte::write(out, tournLevel);
    states::UIntAsByte::write(out, roundN);
    states::IntAsByte::write(out, tablePauseType);
    StateShortSigned::write(out, pausedSec);
    StateShortUnsigned::write(out, secPerMove);
    StateShortUnsigned::write(out, secRemains);
    StateShortUnsigned::write(out, secTimeBank);
    if (version >= kStateSecSitOutVersion) {
        states::VarUInt::write(out, secSitOut);
    }
    states::writeByteCount(out, seatRakes.size());
    for (std::int64_t rake : seatRakes) {
        states::writeMoney(out, rake);
    }
    if (version >= kStateFastFoldVersion) {
        CSerializer<unsigned>::write(out, fastFoldRealTableId);
    }
    if (version >= kStateSecFromStartVersion) {
        CSerializer<double>::write(out, secFromStart);
    }
}

void CClientGameStateBase::read(CSerializeInStream& in)
{
    const std::uint32_t version = in.version();
    CSerializer<unsigned>::read(in, flags);
    states::IntAsByte::read(in, tableState);
    states::IntAsByte::read(in, gameType);
    states::IntAsByte::read(in, potType);
    // Seats are read in place: what an "unchanged" seat does not carry stays.
    wire::readListInPlace(in, seats, states::readByteCount(in),
                          [&in](CClientSeat& seat) { seat.read(in); });
    desk.read(in);
    const std::size_t actionCount = states::readByteCount(in);
    availableActions.clear();
    for (std::size_t i = 0; i < actionCount && !in.failed(); ++i) {
        std::int32_t action = 0;
        states::IntAsByte::read(in, action);
        availableActions.insert(action);
    }
    states::SizeAsByte::read(in, dealerIdx);
    states::SizeAsByte::read(in, activeIdx);
    states::SizeAsByte::read(in, clientIdx);
    states::SizeAsByte::read(in, playerEntryIdx);
    CSerializer<unsigned>::read(in, gameId);
    CSerializer<unsigned>::read(in, tableId);
    CSerializer<unsigned>::read(in, tournId);
    states::UIntAsByte::read(in, tournLevel);
    states::UIntAsByte::read(in, roundN);
    states::IntAsByte::read(in, tablePauseType);
    StateShortSigned::read(in, pausedSec);
    StateShortUnsigned::read(in, secPerMove);
    StateShortUnsigned::read(in, secRemains);
    StateShortUnsigned::read(in, secTimeBank);
    if (version >= kStateSecSitOutVersion) {
        states::VarUInt::read(in, secSitOut);
    } else {
        secSitOut = 0;
    }
    wire::readListInPlace(in, seatRakes, states::readByteCount(in),
                          [&in](std::int64_t& rake) { rake = states::readMoney(in); });
    if (version >= kStateFastFoldVersion) {
        CSerializer<unsigned>::read(in, fastFoldRealTableId);
    } else {
        fastFoldRealTableId = 0;
    }
    if (version >= kStateSecFromStartVersion) {
        CSerializer<double>::read(in, secFromStart);
    } else {
        secFromStart = 0;
    }
    receivedAt = currentDateTime();
}

std::uint64_t CClientGameStateBase::size(std::uint32_t version) const
{
    // flags, three signed bytes and the seat count.
    std::uint64_t bytes = 4 + 3 + 1;
    for (const CClientSeat& seat : seats) {
        bytes += seat.size(version);
    }
    bytes += desk.size(version);
    bytes += 1 + availableActions.size();
    // Four seat indexes, three identifiers, level and round, pause type, pause seconds and
    // three timers.
    bytes += 4 + 12 + 2 + 1 + 2 + 6;
    if (version >= kStateSecSitOutVersion) {
        bytes += states::VarUInt::size(secSitOut);
    }
    bytes += 1;
    for (std::int64_t rake : seatRakes) {
        bytes += states::moneySize(rake);
    }
    if (version >= kStateFastFoldVersion) {
        bytes += 4;
    }
    if (version >= kStateSecFromStartVersion) {
        bytes += 8;
    }
    return bytes;
}

void CClientGameStateBase::writeBetLimits(CSerializeOutStream& out,
                                          std::uint32_t sinceVersion) const
{
    if (out.version() < sinceVersion) {
        return;
    }
    states::writeMoney(out, callFunds);
    states::writeMoney(out, minRaiseFunds);
    states::writeMoney(out, maxRaiseFunds);
    states::writeMoney(out, stepFunds);
    states::writeMoney(out, maxBet);
}

void CClientGameStateBase::readBetLimits(CSerializeInStream& in, std::uint32_t sinceVersion)
{
    if (in.version() < sinceVersion) {
        callFunds = minRaiseFunds = maxRaiseFunds = stepFunds = maxBet = 0;
        return;
    }
    callFunds = states::readMoney(in);
    minRaiseFunds = states::readMoney(in);
    maxRaiseFunds = states::readMoney(in);
    stepFunds = states::readMoney(in);
    maxBet = states::readMoney(in);
}

std::uint64_t CClientGameStateBase::betLimitsSize(std::uint32_t) const
{
    return states::moneySize(callFunds) + states::moneySize(minRaiseFunds) +
           states::moneySize(maxRaiseFunds) + states::moneySize(stepFunds) +
           states::moneySize(maxBet);
}

CStringUtf8 CClientGameStateBase::betLimitsText() const
{
    CStringUtf8 text("callFunds=");
    text += states::moneyText(callFunds);
    text += "   minRaiseFunds=";
    text += states::moneyText(minRaiseFunds);
    text += "   maxRaiseFunds=";
    text += states::moneyText(maxRaiseFunds);
    text += "   stepFunds=";
    text += states::moneyText(stepFunds);
    text += "   maxBet=";
    text += states::moneyText(maxBet);
    text += '\n';
    return text;
}

// --- Text -------------------------------------------------------------------------------------

void CClientGameStateBase::appendSeatLines(CStringUtf8& text, std::uint32_t version) const
{
    for (std::size_t i = 0; i < seats.size(); ++i) {
        text += "  ";
        text += udec(i);
        text += ". ";
        text += seats[i].toString(version);
        text += '\n';
    }
}

void CClientGameStateBase::appendAvailableLine(CStringUtf8& text) const
{
    text += "Available[";
    for (std::int32_t action : availableActions) {
        text += states::playerActionKey(action);
        text += ' ';
    }
    text += "] )\n";
}

void CClientGameStateBase::appendSeatRakes(CStringUtf8& text) const
{
    text += "Seat rakes [ ";
    for (std::int64_t rake : seatRakes) {
        text += states::moneyText(rake);
        text += ' ';
    }
    text += ']';
}

void CClientGameStateBase::appendPokerHead(CStringUtf8& text, const char* name,
                                           std::uint32_t version) const
{
    text += name;
    text += "( tableState=";
    text += dec(tableState);
    text += " gameType=";
    text += states::gameTypeKey(gameType);
    text += " potType=";
    text += states::potTypeKey(potType);
    text += " secFromStart=";
    text += CStringUtf8::fromDouble(secFromStart);
    text += '\n';
    appendSeatLines(text, version);
    text += desk.toString(version);
    text += '\n';
}

void CClientGameStateBase::appendPokerIdsLine(CStringUtf8& text) const
{
    text += "gameId=" + udec(gameId) + "   tableId=" + udec(tableId) +
            "   tournId=" + udec(tournId) + "   fastFoldRealTableId=" + udec(fastFoldRealTableId) +
            "\n";
}

void CClientGameStateBase::appendCardGameHead(CStringUtf8& text, const char* name,
                                              std::int32_t ownTableState, bool withSecFromStart,
                                              std::uint32_t version) const
{
    text += name;
    text += "( tableState=";
    text += dec(ownTableState);
    text += " gameType=";
    text += states::gameTypeKey(gameType);
    if (withSecFromStart) {
        text += " secFromStart=";
        text += CStringUtf8::fromDouble(secFromStart);
    }
    text += '\n';
    appendSeatLines(text, version);
    appendAvailableLine(text);
}

void CClientGameStateBase::appendTurnIndexes(CStringUtf8& text) const
{
    text += "dealerIdx=" + udec(dealerIdx) + "   activeIdx=" + udec(activeIdx) +
            "   clientIdx=" + udec(clientIdx);
}

void CClientGameStateBase::appendIdsLine(CStringUtf8& text) const
{
    text += "gameId=" + udec(gameId) + "   tableId=" + udec(tableId) +
            "   tournId=" + udec(tournId) + "\n";
}

void CClientGameStateBase::appendLevelAndRound(CStringUtf8& text) const
{
    text += "tournLevel=" + udec(tournLevel) + "   roundN=" + udec(roundN);
}

void CClientGameStateBase::appendTimersLine(CStringUtf8& text, bool withSitOut) const
{
    text += "tablePauseType=" + dec(tablePauseType) + "   pausedSec=" + dec(pausedSec) +
            "   secPerMove=" + udec(secPerMove) + "   secRemains=" + udec(secRemains) +
            "   secTimeBank=" + udec(secTimeBank);
    if (withSitOut) {
        text += "   secSitout=" + udec(secSitOut);
    }
    text += '\n';
}

void CClientGameStateBase::appendFlagsAndRakesLines(CStringUtf8& text) const
{
    text += "Flags=[";
    text += (flags & gsfA) != 0 ? 'A' : '_';
    text += (flags & gsfF) != 0 ? 'F' : '_';
    text += "]\n";
    if (!seatRakes.empty()) {
        appendSeatRakes(text);
        text += '\n';
    }
}

CStringUtf8 CClientGameStateBase::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendPokerHead(text, "CClientGameStateBase", version);
    appendAvailableLine(text);
    appendTurnIndexes(text);
    text += "   playerEntryIdx=" + udec(playerEntryIdx) + "\n";
    appendPokerIdsLine(text);
    text += "tournLevel=" + udec(tournLevel) + "   roundN=" + udec(roundN) + "\n";
    text += "tablePauseType=" + dec(tablePauseType) + "   pausedSec=" + dec(pausedSec) +
            "   secPerMove=" + udec(secPerMove) + "   secRemains=" + udec(secRemains) +
            "   secTimeBank=" + udec(secTimeBank) + "   secSitOut=" + udec(secSitOut) + "\n";
    text += "Flags=[";
    text += (flags & gsfA) != 0 ? 'A' : '_';
    text += (flags & gsfF) != 0 ? 'F' : '_';
    text += (flags & gsfJ) != 0 ? 'J' : '_';
    text += "]\n";
    if (!seatRakes.empty()) {
        text += '\n';
        appendSeatRakes(text);
        text += '\n';
    }
    return text;
}

// --- Seats and pots ---------------------------------------------------------------------------

std::size_t CClientGameStateBase::occupiedSeatCount() const noexcept
{
    return static_cast<std::size_t>(std::count_if(
        seats.begin(), seats.end(), [](const CClientSeat& seat) { return seat.isOccupied(); }));
}

std::int64_t CClientGameStateBase::maxOccupiedSeatCash() const noexcept
{
    bool found = false;
    std::int64_t result = 0;
    for (const CClientSeat& seat : seats) {
        if (seat.isOccupied() && (!found || seat.cash > result)) {
            result = seat.cash;
            found = true;
        }
    }
    return result;
}

std::int64_t CClientGameStateBase::minOccupiedSeatCash() const noexcept
{
    bool found = false;
    std::int64_t result = 0;
    for (const CClientSeat& seat : seats) {
        if (seat.isOccupied() && (!found || seat.cash < result)) {
            result = seat.cash;
            found = true;
        }
    }
    return result;
}

bool CClientGameStateBase::allFlaggedSeatsHaveOneCard() const noexcept
{
    return std::all_of(seats.begin(), seats.end(), [](const CClientSeat& seat) {
        return (seat.state & ssDealt) == 0 || seat.cards.cardCount() == 1;
    });
}

std::size_t CClientGameStateBase::countSeatsOutOrShortOf(std::int64_t amount) const noexcept
{
    return static_cast<std::size_t>(
        std::count_if(seats.begin(), seats.end(), [amount](const CClientSeat& seat) {
            return (seat.state2 & ss2OutOfHand) != 0 ||
                   ((seat.state & ssDealt) != 0 && seat.cash < amount);
        }));
}

std::uint64_t CClientGameStateBase::minCardsOfDealtSeats() const noexcept
{
    // Above any hand size.
    constexpr std::uint64_t kNoHand = 14;
    std::uint64_t fewest = kNoHand;
    for (const CClientSeat& seat : seats) {
        if ((seat.state & ssDealt) != 0 && (seat.state & ssFolded) == 0) {
            fewest = std::min<std::uint64_t>(fewest, seat.cards.cardCount());
        }
    }
    return fewest == kNoHand ? 0 : fewest;
}

std::size_t CClientGameStateBase::seatIndexByPlayerId(std::uint32_t playerId) const noexcept
{
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].playerId == playerId) {
            return i;
        }
    }
    return kNoSeat;
}

std::size_t CClientGameStateBase::dealtSeatCount() const noexcept
{
    return static_cast<std::size_t>(
        std::count_if(seats.begin(), seats.end(),
                      [](const CClientSeat& seat) { return (seat.state & ssDealt) != 0; }));
}

std::size_t CClientGameStateBase::occupiedSeatCountWithH() const noexcept
{
    return static_cast<std::size_t>(
        std::count_if(seats.begin(), seats.end(), [](const CClientSeat& seat) {
            return seat.isOccupied() && (seat.state & ssReadyToShare) != 0;
        }));
}

std::int64_t CClientGameStateBase::seatRake(std::size_t seatIndex) const noexcept
{
    return seatIndex < seatRakes.size() ? seatRakes[seatIndex] : 0;
}

std::int64_t CClientGameStateBase::seatRakeOfPlayer(const CClientSeat& seat) const noexcept
{
    const std::size_t index = seatIndexByPlayerId(seat.playerId);
    return index == kNoSeat ? 0 : seatRake(index);
}

std::size_t CClientGameStateBase::takeUnchangedSeatsFrom(const CClientGameStateBase& previous)
{
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < seats.size() && i < previous.seats.size(); ++i) {
        if (seats[i].isUnchanged()) {
            seats[i] = previous.seats[i];
            seats[i].setUnchanged(false);
            ++replaced;
        }
    }
    return replaced;
}

bool CClientGameStateBase::hasUnchangedSeats() const noexcept
{
    return std::any_of(seats.begin(), seats.end(),
                       [](const CClientSeat& seat) { return seat.isUnchanged(); });
}

// --- State operations -------------------------------------------------------------------------

void CClientGameStateBase::clearTurn()
{
    activeIdx = kNoSeat;
    secPerMove = 0;
    secRemains = 0;
    secTimeBank = 0;
    availableActions.clear();
}

void CClientGameStateBase::releaseClientSeat()
{
    if (clientIdx == kNoSeat) {
        return;
    }
    if (clientIdx == activeIdx) {
        clearTurn();
    }
    clientIdx = kNoSeat;
}

void CClientGameStateBase::clearSeatCards()
{
    for (CClientSeat& seat : seats) {
        seat.setCards(CCardsSet());
    }
}

void CClientGameStateBase::startTimeBank() noexcept
{
    if (secTimeBank != 0 && activeIdx != kNoSeat) {
        secPerMove = secTimeBank;
        secRemains = secTimeBank;
        secTimeBank = 0;
    }
}

std::size_t CClientGameStateBase::eventSeat(const CAnimationEvent& event) const
{
    if (seats.empty()) {
        throw std::out_of_range("game state without seats");
    }
    return event.seatIdx < seats.size() ? event.seatIdx : 0;
}

} // namespace Poker
