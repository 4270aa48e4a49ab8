#include "game/states/client_seat.h"

#include "game/money_helpers.h"
#include "game/states/state_wire.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

using SeatUnits = CAsSerializer<int, short>;
using SeatAuxCount = CAsSerializer<unsigned, unsigned short>;
using SeatCode = CAsSerializer<int, char>;
using SeatByte = CAsSerializer<std::uint64_t, unsigned char>;
using SeatText = CSerializer<CStringUtf8>;

constexpr std::uint32_t kSeatRoundMarks = 0x3Fu << 16; // bits 16 to 21
constexpr std::size_t kSeatMoneyWidth = 7;

struct SSeatFlagLetter
{
    bool second; // from state2
    std::uint32_t mask;
    char letter;
};

// The order of the letters in the base text.
constexpr SSeatFlagLetter kSeatFlagLetters[] = {
    {false, ssSittingOut, 'A'},
    {false, ssDealt, 'D'},
    {false, ssB, 'B'},
    {false, ssP, 'P'},
    {false, ssReserved, 'R'},
    {false, ssT, 'T'},
    {false, ssWaiting, 'W'},
    {false, ssX, 'X'},
    {false, ssS, 'S'},
    {false, ssC, 'C'},
    {false, ssReadyToShare, 'H'},
    {false, ssPro, 'O'},
    {false, ssI, 'I'},
    {false, ssU, 'U'},
    {false, ssY, 'Y'},
    {false, ssL, 'L'},
    {false, ssFolded, 'F'},
    {true, ss2Z, 'Z'},
    {true, ss2SatOutItself, 'a'},
    {true, ss2p, 'p'},
    {true, ss2MayPlaySittingOut, 's'},
    {true, ss2r, 'r'},
};

bool winChanceMoved(float stored, float value)
{
    const double difference = static_cast<double>(std::fabs(value - stored));
    return difference >= 0.005;
}

// The card at `index` replaced, groups kept; std::out_of_range (naming `caller`) for an index
// not below the card count, and nothing changes then.
void replaceSeatCard(CCardsSet& set, std::size_t index, int code, const char* caller)
{
    if (index >= set.cardCount()) {
        throw std::out_of_range(std::string(caller) + ": index out of range");
    }
    CardList list = set.cards();
    list[index] = code;
    const CCardsSet::GroupList groups = set.groups();
    set = list; // keeps the mode, empties the groups
    for (std::uint64_t group : groups) {
        set.addGroup(group);
    }
}

void appendSeatCode(CStringUtf8& text, int seatCode)
{
    const auto byte = static_cast<unsigned char>(seatCode);
    if (byte == 0) {
        text += "\\0";
    } else if (byte < 0x80) {
        text += static_cast<char>(byte);
    } else {
        // Not a character of its own in UTF-8: its number instead.
        text += udec(byte);
    }
}

} // namespace

// --- CBaseSeat --------------------------------------------------------------------------------

bool CBaseSeat::isIdle() const noexcept
{
    return !isOccupied() && (state & ~ssChangeMark) == 0 && cash == 0 && bet == 0 &&
           cards.cardCount() == 0;
}

bool CBaseSeat::canPlay(bool allowSittingOut, std::int64_t minCash) const noexcept
{
    if (!isOccupied()) {
        return false;
    }
    if (!(cash >= minCash || bet > 0 || total > 0 || cards.cardCount() != 0)) {
        return false;
    }
    if ((state & ssWaiting) != 0 || (state & ssReserved) != 0) {
        return false;
    }
    return (state & ssSittingOut) == 0 || allowSittingOut || (state2 & ss2MayPlaySittingOut) != 0;
}

bool CBaseSeat::hasOpenCards() const noexcept
{
    return (state & ssDealt) != 0 && cards.cardCount() != 0 && !cards.contains(kHiddenCard);
}

void CBaseSeat::reset()
{
    state = 0;
    state2 = 0;
    cash = 0;
    bet = 0;
    total = 0;
    units = 0;
    auxCount = 0;
    auxIndex = kNoAuxIndex;
    cards.clear();
    secondCards.clear();
    seatCode = kNoSeatCode;
}

void CBaseSeat::clear()
{
    state = 0;
    state2 = 0;
    cash = 0;
    units = 0;
    auxIndex = kNoAuxIndex;
    cards.clear();
    secondCards.clear();
    seatCode = kNoSeatCode;
}

void CBaseSeat::sitDown(std::int64_t newCash, std::int64_t minCash, bool allowPlay)
{
    state2 = 0;
    state = ssChangeMark | (newCash >= minCash && allowPlay ? ssDealt : 0u);
    cash = newCash;
    bet = 0;
    total = 0;
    units = 0;
    auxCount = 0;
    auxIndex = kNoAuxIndex;
    cards.clear();
    secondCards.clear();
    seatCode = kNoSeatCode;
}

void CBaseSeat::prepareForHand(bool allowSittingOut, std::int64_t minCash)
{
    total = 0;
    state &= ~ssB;
    state |= ssChangeMark;
    const bool dealtIn = minCash <= cash && cash <= kMaxDealtCash && isOccupied() &&
                         ((state & ssSittingOut) == 0 || allowSittingOut);
    if (dealtIn && (state & ssReserved) == 0) {
        state |= ssDealt;
    } else {
        state &= ~ssDealt;
    }
    cash += bet;
    bet = 0;
    auxCount = 0;
    cards.clear();
    secondCards.clear();
    auxIndex = kNoAuxIndex;
    state &= ~kSeatRoundMarks;
    state2 &= ~(ss2MayPlaySittingOut | ss2r | ss2p | ss2OutOfHand);
}

std::int64_t CBaseSeat::collectBet()
{
    const std::int64_t moved = bet;
    total += bet;
    bet = 0;
    setChangeMark();
    return moved;
}

std::int64_t CBaseSeat::moveCashToTotal(std::int64_t amount)
{
    amount = amount < 0 ? 0 : (amount > cash ? cash : amount);
    cash -= amount;
    total += amount;
    setChangeMark();
    return amount;
}

std::int64_t CBaseSeat::moveBetToTotal(std::int64_t amount)
{
    amount = amount < 0 ? 0 : (amount > bet ? bet : amount);
    bet -= amount;
    total += amount;
    setChangeMark();
    return amount;
}

void CBaseSeat::takeCash(std::int64_t amount)
{
    cash -= amount;
    setChangeMark();
}

void CBaseSeat::addCash(std::int64_t amount)
{
    if (amount > 0) {
        cash += amount;
    }
    setChangeMark();
}

void CBaseSeat::addBet(std::int64_t amount)
{
    bet += amount;
    setChangeMark();
}

void CBaseSeat::reduceBet(std::int64_t amount)
{
    bet = amount > bet ? 0 : bet - amount;
    setChangeMark();
}

void CBaseSeat::clearBet()
{
    bet = 0;
    setChangeMark();
}

void CBaseSeat::addTotal(std::int64_t amount)
{
    total += amount;
    setChangeMark();
}

void CBaseSeat::clearTotal()
{
    total = 0;
    setChangeMark();
}

void CBaseSeat::clearRoundMarks()
{
    state &= ~kSeatRoundMarks;
    setChangeMark();
}

void CBaseSeat::setWaiting(bool waiting, bool alternative)
{
    if (alternative) {
        state2 |= ss2WaitingAlternative;
        state &= ~ssWaiting;
    } else {
        state2 &= ~ss2WaitingAlternative;
        state = waiting ? (state | ssWaiting) : (state & ~ssWaiting);
    }
    setChangeMark();
}

// The first and the second hand take the same changes, and every change marks the seat.
void CBaseSeat::addCard(int code)
{
    changeHand(cards, [code](CCardsSet& hand) { hand.addCards({code}); });
}

void CBaseSeat::removeCard(std::size_t index)
{
    changeHand(cards, [index](CCardsSet& hand) { hand.removeCard(index); });
}

void CBaseSeat::setCards(const CCardsSet& set)
{
    changeHand(cards, [&set](CCardsSet& hand) { hand = set; });
}

void CBaseSeat::setCard(std::size_t index, int code)
{
    changeHand(cards,
               [=](CCardsSet& hand) { replaceSeatCard(hand, index, code, "CBaseSeat::setCard"); });
}

void CBaseSeat::clearCards()
{
    cards.clear();
    secondCards.clear();
    setChangeMark();
}

void CBaseSeat::addSecondCard(int code)
{
    changeHand(secondCards, [code](CCardsSet& hand) { hand.addCards({code}); });
}

void CBaseSeat::removeSecondCard(std::size_t index)
{
    changeHand(secondCards, [index](CCardsSet& hand) { hand.removeCard(index); });
}

void CBaseSeat::setSecondCards(const CCardsSet& set)
{
    changeHand(secondCards, [&set](CCardsSet& hand) { hand = set; });
}

void CBaseSeat::setSecondCard(std::size_t index, int code)
{
    changeHand(secondCards, [=](CCardsSet& hand) {
        replaceSeatCard(hand, index, code, "CBaseSeat::setSecondCard");
    });
}

bool CBaseSeat::baseFieldsEqual(const CBaseSeat& other) const
{
    return cards == other.cards && secondCards == other.secondCards && state == other.state &&
           state2 == other.state2 && cash == other.cash && bet == other.bet &&
           total == other.total && units == other.units && auxIndex == other.auxIndex &&
           auxCount == other.auxCount && level == other.level && seatCode == other.seatCode &&
           attributesEqual(other);
}

void CBaseSeat::write(CSerializeOutStream& out) const
{
    const std::uint32_t version = out.version();
    CSerializer<unsigned>::write(out, state);
    CSerializer<unsigned>::write(out, state2);
    states::writeMoney(out, cash);
    states::writeMoney(out, bet);
    states::writeMoney(out, total);
    SeatUnits::write(out, units);
    if (version >= kSeatAuxIndexVersion) {
        states::VarUInt::write(out, auxIndex);
    }
    SeatAuxCount::write(out, auxCount);
    states::VarUInt::write(out, level);
    cards.write(out);
    if (version >= kSeatSecondCardsVersion) {
        secondCards.write(out);
    }
    if (version >= kSeatCodeVersion) {
        SeatCode::write(out, seatCode);
    }
    if (version >= kSeatAttributesVersion) {
        writeAttributes(out);
    }
}

void CBaseSeat::readBaseFields(CSerializeInStream& in)
{
    const std::uint32_t version = in.version();
    CSerializer<unsigned>::read(in, state);
    CSerializer<unsigned>::read(in, state2);
    cash = states::readMoney(in);
    bet = states::readMoney(in);
    total = states::readMoney(in);
    SeatUnits::read(in, units);
    if (version >= kSeatAuxIndexVersion) {
        states::VarUInt::read(in, auxIndex);
    } else {
        auxIndex = kNoAuxIndex;
    }
    SeatAuxCount::read(in, auxCount);
    states::VarUInt::read(in, level);
    cards.read(in);
    if (version >= kSeatSecondCardsVersion) {
        secondCards.read(in);
    }
    if (version >= kSeatCodeVersion) {
        SeatCode::read(in, seatCode);
    } else {
        seatCode = kNoSeatCode;
    }
    if (version >= kSeatAttributesVersion) {
        readAttributes(in);
    }
}

void CBaseSeat::read(CSerializeInStream& in)
{
    readBaseFields(in);
}

std::uint64_t CBaseSeat::size(std::uint32_t version) const
{
    std::uint64_t bytes = 4 + 4 + states::moneySize(cash) + states::moneySize(bet) +
                          states::moneySize(total) + 2 + 2 + states::VarUInt::size(level) +
                          cards.size(version);
    if (version >= kSeatAuxIndexVersion) {
        bytes += states::VarUInt::size(auxIndex);
    }
    if (version >= kSeatSecondCardsVersion) {
        bytes += secondCards.size(version);
    }
    if (version >= kSeatCodeVersion) {
        bytes += 1;
    }
    if (version >= kSeatAttributesVersion) {
        bytes += attributesSize();
    }
    return bytes;
}

void CBaseSeat::clearBaseForEmpty()
{
    state = 0;
    state2 = 0;
    cash = 0;
    bet = 0;
    total = 0;
    units = 0;
    auxIndex = kNoAuxIndex;
    auxCount = 0;
    cards.clear();
    secondCards.clear();
    seatCode = kNoSeatCode;
}

CStringUtf8 CBaseSeat::toString(std::uint32_t) const
{
    CStringUtf8 text("[");
    for (const SSeatFlagLetter& flag : kSeatFlagLetters) {
        const std::uint32_t word = flag.second ? state2 : state;
        text += (word & flag.mask) != 0 ? flag.letter : '_';
    }
    text += ' ';
    text += udec(level);
    text += ' ';
    text += formatMoneyPadded(cash, -1, kSeatMoneyWidth);
    text += ' ';
    text += formatMoneyPadded(bet, -1, kSeatMoneyWidth);
    text += ' ';
    text += states::moneyText(total);
    text += ' ';
    text += cardsSetDebugText(cards);
    if (secondCards.cardCount() != 0) {
        text += " *";
        text += cardsSetDebugText(secondCards);
    }
    text += ' ';
    appendSeatCode(text, seatCode);
    text += ' ';
    text += dec(units);
    text += ' ';
    text += udec(auxIndex);
    text += ' ';
    text += udec(auxCount);
    text += ']';
    return text;
}

// --- CClientSeat ------------------------------------------------------------------------------

bool CClientSeat::operator==(const CClientSeat& other) const
{
    return baseFieldsEqual(other) && clientFlags == other.clientFlags &&
           playerId == other.playerId && playerEntryIdx == other.playerEntryIdx &&
           entryCnt == other.entryCnt && playerNick == other.playerNick &&
           playerAvatar == other.playerAvatar && playerRate == other.playerRate &&
           displayName == other.displayName && playerCountryId == other.playerCountryId &&
           insFee == other.insFee && insClaim == other.insClaim && ct == other.ct &&
           ctp == other.ctp && ctf == other.ctf && highComboUpper == other.highComboUpper &&
           lowComboUpper == other.lowComboUpper && highComboLower == other.highComboLower &&
           lowComboLower == other.lowComboLower && winChance == other.winChance &&
           winChanceLow == other.winChanceLow && m_unchanged == other.m_unchanged;
}

void CClientSeat::setHighComboName(int board, const CStringUtf8& name)
{
    if (board == 0) {
        highComboUpper = name;
        clientFlags |= cfHighComboUpper;
    } else if (board == 1) {
        highComboLower = name;
        clientFlags |= cfHighComboLower;
    } else {
        return;
    }
    setChangeMark();
}

void CClientSeat::setLowComboName(int board, const CStringUtf8& name)
{
    if (board == 0) {
        lowComboUpper = name;
        clientFlags |= cfLowComboUpper;
    } else if (board == 1) {
        lowComboLower = name;
        clientFlags |= cfLowComboLower;
    } else {
        return;
    }
    setChangeMark();
}

void CClientSeat::clearComboNames()
{
    constexpr std::uint32_t names =
        cfHighComboUpper | cfLowComboUpper | cfHighComboLower | cfLowComboLower;
    const bool hadNames = (clientFlags & names) != 0;
    clientFlags &= ~names;
    highComboUpper.clear();
    lowComboUpper.clear();
    highComboLower.clear();
    lowComboLower.clear();
    if (hadNames) {
        setChangeMark();
    }
}

void CClientSeat::setInsuranceState(int value)
{
    clientFlags = (clientFlags & ~cfInsuranceMask) |
                  ((static_cast<std::uint32_t>(value) << cfInsuranceShift) & cfInsuranceMask);
    setChangeMark();
}

void CClientSeat::setInsFee(std::int64_t value)
{
    if (insFee != value) {
        insFee = value;
        setChangeMark();
    }
}

void CClientSeat::setInsClaim(std::int64_t value)
{
    if (insClaim != value) {
        insClaim = value;
        setChangeMark();
    }
}

void CClientSeat::setCt(std::int32_t value)
{
    if (ct != value) {
        ct = value;
        setChangeMark();
    }
}

void CClientSeat::setCtp(std::int64_t value)
{
    if (ctp != value) {
        ctp = value;
        setChangeMark();
    }
}

void CClientSeat::setCtf(bool value)
{
    if (ctf != value) {
        ctf = value;
        setChangeMark();
    }
}

void CClientSeat::setWinChance(float value)
{
    const bool moved = winChanceMoved(winChance, value);
    winChance = value;
    if (moved) {
        setChangeMark();
    }
}

void CClientSeat::setWinChanceLow(float value)
{
    const bool moved = winChanceMoved(winChanceLow, value);
    winChanceLow = value;
    if (moved) {
        setChangeMark();
    }
}

CClientSeat::EMarker CClientSeat::marker() const noexcept
{
    if (m_unchanged) {
        return kMarkerUnchanged;
    }
    if (isIdle()) {
        return kMarkerEmpty;
    }
    return changeMark() ? kMarkerFull : kMarkerUnchanged;
}

void CClientSeat::write(CSerializeOutStream& out) const
{
    const EMarker seatMarker = marker();
    out.writeByte(seatMarker);
    if (seatMarker != kMarkerFull) {
        return;
    }
    const std::uint32_t version = out.version();
    CBaseSeat::write(out);
    CSerializer<unsigned>::write(out, clientFlags);
    CSerializer<unsigned>::write(out, playerId);
    SeatText::write(out, playerNick);
    states::VarUInt::write(out, playerAvatar);
    CSerializer<unsigned>::write(out, playerRate);
    SeatText::write(out, displayName);
    SeatByte::write(out, playerEntryIdx);
    SeatByte::write(out, entryCnt);
    CSerializer<double>::write(out, static_cast<double>(winChance));
    if (version >= kSeatWinChanceLowVersion) {
        CSerializer<double>::write(out, static_cast<double>(winChanceLow));
    }
    if ((clientFlags & cfHighComboUpper) != 0) {
        SeatText::write(out, highComboUpper);
    }
    if ((clientFlags & cfLowComboUpper) != 0) {
        SeatText::write(out, lowComboUpper);
    }
    if ((clientFlags & cfHighComboLower) != 0) {
        SeatText::write(out, highComboLower);
    }
    if ((clientFlags & cfLowComboLower) != 0) {
        SeatText::write(out, lowComboLower);
    }
    states::writeMoney(out, insFee);
    states::writeMoney(out, insClaim);
    CSerializer<unsigned>::write(out, playerCountryId);
    if (version >= kSeatCtVersion) {
        states::VarInt::write(out, ct);
        states::writeMoney(out, ctp);
    }
    if (version >= kSeatCtfVersion) {
        CSerializer<bool>::write(out, ctf);
    }
}

void CClientSeat::clearForEmpty()
{
    clearBaseForEmpty();
    clientFlags = 0;
    playerId = 0;
    playerEntryIdx = 0;
    entryCnt = 0;
    playerNick.clear();
    displayName.clear();
    highComboUpper.clear();
    lowComboUpper.clear();
    highComboLower.clear();
    lowComboLower.clear();
    playerAvatar = 0;
    playerRate = 0;
    insFee = 0;
    insClaim = 0;
    ct = -1;
    ctp = 0;
    ctf = false;
}

void CClientSeat::readClientFields(CSerializeInStream& in)
{
    const std::uint32_t version = in.version();
    CSerializer<unsigned>::read(in, clientFlags);
    CSerializer<unsigned>::read(in, playerId);
    SeatText::read(in, playerNick);
    states::VarUInt::read(in, playerAvatar);
    CSerializer<unsigned>::read(in, playerRate);
    SeatText::read(in, displayName);
    SeatByte::read(in, playerEntryIdx);
    SeatByte::read(in, entryCnt);
    double chance = 0;
    CSerializer<double>::read(in, chance);
    winChance = static_cast<float>(chance);
    if (version >= kSeatWinChanceLowVersion) {
        CSerializer<double>::read(in, chance);
        winChanceLow = static_cast<float>(chance);
    } else {
        winChanceLow = -1.0f;
    }
    if ((clientFlags & cfHighComboUpper) != 0) {
        SeatText::read(in, highComboUpper);
    }
    if ((clientFlags & cfLowComboUpper) != 0) {
        SeatText::read(in, lowComboUpper);
    }
    if ((clientFlags & cfHighComboLower) != 0) {
        SeatText::read(in, highComboLower);
    }
    if ((clientFlags & cfLowComboLower) != 0) {
        SeatText::read(in, lowComboLower);
    }
    insFee = states::readMoney(in);
    insClaim = states::readMoney(in);
    CSerializer<unsigned>::read(in, playerCountryId);
    if (version >= kSeatCtVersion) {
        states::VarInt::read(in, ct);
        ctp = states::readMoney(in);
    } else {
        ct = -1;
        ctp = 0;
    }
    if (version >= kSeatCtfVersion) {
        CSerializer<bool>::read(in, ctf);
    } else {
        ctf = false;
    }
}

void CClientSeat::read(CSerializeInStream& in)
{
    std::uint8_t seatMarker = kMarkerUnchanged;
    in.readByte(&seatMarker);
    if (seatMarker == kMarkerEmpty) {
        clearForEmpty();
        m_unchanged = false;
        return;
    }
    if (seatMarker != kMarkerFull) {
        // Content not sent: what the object holds stays, and nothing here claims a player.
        m_unchanged = true;
        return;
    }
    m_unchanged = false;
    readBaseFields(in);
    readClientFields(in);
    // Only changed seats are sent in full.
    setChangeMark();
}

std::uint64_t CClientSeat::size(std::uint32_t version) const
{
    if (marker() != kMarkerFull) {
        return 1;
    }
    std::uint64_t bytes = 1 + CBaseSeat::size(version);
    bytes += 4 + 4 + SeatText::size(playerNick) + states::VarUInt::size(playerAvatar) + 4 +
             SeatText::size(displayName) + 1 + 1 + 8;
    if (version >= kSeatWinChanceLowVersion) {
        bytes += 8;
    }
    if ((clientFlags & cfHighComboUpper) != 0) {
        bytes += SeatText::size(highComboUpper);
    }
    if ((clientFlags & cfLowComboUpper) != 0) {
        bytes += SeatText::size(lowComboUpper);
    }
    if ((clientFlags & cfHighComboLower) != 0) {
        bytes += SeatText::size(highComboLower);
    }
    if ((clientFlags & cfLowComboLower) != 0) {
        bytes += SeatText::size(lowComboLower);
    }
    bytes += states::moneySize(insFee) + states::moneySize(insClaim) + 4;
    if (version >= kSeatCtVersion) {
        bytes += states::VarInt::size(ct) + states::moneySize(ctp);
    }
    if (version >= kSeatCtfVersion) {
        bytes += 1;
    }
    return bytes;
}

CStringUtf8 CClientSeat::toString(std::uint32_t version) const
{
    const EMarker seatMarker = marker();
    if (seatMarker == kMarkerEmpty) {
        return "--EMPTY--";
    }
    if (seatMarker == kMarkerUnchanged) {
        return "--UNCHANGED--";
    }
    CStringUtf8 text = CBaseSeat::toString(version);
    text += " id=";
    text += udec(playerId);
    text += " nk=";
    text += playerNick;
    text += (state & ssFemale) != 0 ? " gnd=F" : " gnd=M";
    text += " avt=";
    text += udec(playerAvatar);
    text += " lvl=";
    text += udec(level);
    text += " pr=";
    text += udec(playerRate);
    text += " dn=";
    text += displayName;
    text += " pei=";
    text += udec(playerEntryIdx);
    text += " ec=";
    text += udec(entryCnt);
    const struct
    {
        std::uint32_t flag;
        const char* label;
        const CStringUtf8* name;
    } names[] = {
        {cfHighComboUpper, " hcnu='", &highComboUpper},
        {cfLowComboUpper, " lcnu='", &lowComboUpper},
        {cfHighComboLower, " hcnl='", &highComboLower},
        {cfLowComboLower, " lcnl='", &lowComboLower},
    };
    for (const auto& name : names) {
        if ((clientFlags & name.flag) != 0) {
            text += name.label;
            text += *name.name;
            text += '\'';
        }
    }
    if (winChance >= 0) {
        text += " wc=";
        text += CStringUtf8::fromDouble(winChance);
    }
    if (winChanceLow >= 0) {
        text += " wcLow=";
        text += CStringUtf8::fromDouble(winChanceLow);
    }
    text += " insFee=";
    text += dec(insFee);
    text += " insClaim=";
    text += dec(insClaim);
    text += " playerCountryId=";
    text += udec(playerCountryId);
    if (version >= kSeatCtVersion) {
        text += " ct=";
        text += dec(ct);
        text += " ctp=";
        text += dec(ctp);
    }
    if (version >= kSeatCtfVersion) {
        text += ctf ? " ctf=1" : " ctf=0";
    }
    text += " [";
    text += (clientFlags & cfR) != 0 ? 'R' : '_';
    text += static_cast<char>('0' + insuranceState());
    text += ']';
    if (!hasNoAttributes()) {
        text += " attrs=";
        text += attributesToString();
    }
    return text;
}

} // namespace Poker
