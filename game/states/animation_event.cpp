#include "game/states/animation_event.h"

#include "game/states/state_wire.h"

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

struct SAnimationGroupedValuesRow
{
    int type;
    std::size_t valuesPerEvent;
};

constexpr SAnimationGroupedValuesRow kAnimationGroupedValuesLayout[] = {
    {atCardToPlayer, 1}, {atCardToTable, 1}, {atChangeBet, 2}, {atChangeAnte, 2},
    {atPotToPlayer, 4},  {atPotToRake, 3},   {atPotToCash, 3}, {atCardToWidow, 2},
    {atBetToWinner, 3},  {atBetToRake, 2},
};

CAnimationEvent makeAnimationEvent(int type, std::size_t seat = 255, int action = 0,
                                   std::int64_t funds = 0, std::int64_t extraFunds = 0)
{
    CAnimationEvent event(type);
    event.seatIdx = seat;
    event.action = action;
    event.funds = funds;
    event.extraFunds = extraFunds;
    return event;
}

} // namespace

std::size_t groupedValuesPerEvent(int type) noexcept
{
    for (const SAnimationGroupedValuesRow& row : kAnimationGroupedValuesLayout) {
        if (row.type == type) {
            return row.valuesPerEvent;
        }
    }
    return 0;
}

// --- Creation ---------------------------------------------------------------------------------

CAnimationEvent CAnimationEvent::cardToPlayer(std::size_t seat)
{
    return makeAnimationEvent(atCardToPlayer, seat);
}

CAnimationEvent CAnimationEvent::cardToTable(int board, std::size_t seat)
{
    return makeAnimationEvent(atCardToTable, seat, board);
}

CAnimationEvent CAnimationEvent::betsToPot()
{
    return makeAnimationEvent(atBetsToPot);
}

CAnimationEvent CAnimationEvent::changeBet(std::size_t seat, std::int64_t funds)
{
    return makeAnimationEvent(atChangeBet, seat, 0, funds);
}

CAnimationEvent CAnimationEvent::changeDealer(std::size_t seat)
{
    return makeAnimationEvent(atChangeDealer, seat);
}

CAnimationEvent CAnimationEvent::changeActive(std::size_t seat)
{
    return makeAnimationEvent(atChangeActive, seat);
}

CAnimationEvent CAnimationEvent::potToPlayer(std::size_t seat, std::int64_t funds, int potIndex,
                                             bool uncalledBet)
{
    CAnimationEvent event = makeAnimationEvent(atPotToPlayer, seat, potIndex, funds);
    if (uncalledBet) {
        event.highCMnemoU = kUncalledBetMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::potToRake(std::int64_t funds, int potIndex)
{
    return makeAnimationEvent(atPotToRake, 255, potIndex, funds);
}

CAnimationEvent CAnimationEvent::playerAction(std::size_t seat, int action, std::int64_t funds,
                                              bool timedOut)
{
    CAnimationEvent event = makeAnimationEvent(atPlayerAction, seat, action, funds);
    if (timedOut) {
        event.highCMnemoU = kTimedOutMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::playerWin(std::size_t seat, std::int64_t funds,
                                           const CStringUtf8& highCMnemoU,
                                           const CStringUtf8& lowCMnemoU,
                                           const CStringUtf8& highCMnemoL,
                                           const CStringUtf8& lowCMnemoL)
{
    CAnimationEvent event = makeAnimationEvent(atPlayerWin, seat, 0, funds);
    event.highCMnemoU = highCMnemoU;
    event.lowCMnemoU = lowCMnemoU;
    event.highCMnemoL = highCMnemoL;
    event.lowCMnemoL = lowCMnemoL;
    return event;
}

CAnimationEvent CAnimationEvent::singleBetToPot(std::size_t seat, std::int64_t funds)
{
    return makeAnimationEvent(atSingleBetToPot, seat, 0, funds);
}

CAnimationEvent CAnimationEvent::potToCash(std::size_t seat, std::int64_t funds,
                                           std::int64_t extraFunds, int action, bool uncalledBet)
{
    CAnimationEvent event = makeAnimationEvent(atPotToCash, seat, action, funds, extraFunds);
    if (uncalledBet) {
        event.highCMnemoU = kUncalledBetMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::endState()
{
    return makeAnimationEvent(atEndState);
}

CAnimationEvent CAnimationEvent::endData()
{
    return makeAnimationEvent(atEndData);
}

CAnimationEvent CAnimationEvent::tableMessageEvent(std::size_t seat, const CStringUtf8& message,
                                                   std::shared_ptr<void> attachment)
{
    CAnimationEvent event = makeAnimationEvent(atTableMessage, seat);
    event.tableMessage = message;
    event.attachment = std::move(attachment);
    return event;
}

CAnimationEvent CAnimationEvent::cardToWidow(std::size_t seat, int position)
{
    return makeAnimationEvent(atCardToWidow, seat, position);
}

CAnimationEvent CAnimationEvent::dealerSelected(std::size_t seat)
{
    return makeAnimationEvent(atDealerSelected, seat);
}

CAnimationEvent CAnimationEvent::pause(std::int64_t funds)
{
    return makeAnimationEvent(atPause, 255, 0, funds);
}

CAnimationEvent CAnimationEvent::betToWinner(std::size_t seat, std::int64_t funds, int winnerSeat)
{
    return makeAnimationEvent(atBetToWinner, seat, winnerSeat, funds);
}

CAnimationEvent CAnimationEvent::highlightSeat(std::size_t seat, int action)
{
    return makeAnimationEvent(atHighlightSeat, seat, action);
}

CAnimationEvent CAnimationEvent::markSeat(std::size_t seat, int action)
{
    return makeAnimationEvent(atMarkSeat, seat, action);
}

CAnimationEvent CAnimationEvent::betToRake(std::size_t seat, std::int64_t funds)
{
    return makeAnimationEvent(atBetToRake, seat, 0, funds);
}

CAnimationEvent CAnimationEvent::anteToPot()
{
    return makeAnimationEvent(atAnteToPot);
}

CAnimationEvent CAnimationEvent::changeAnte(std::size_t seat, std::int64_t funds)
{
    return makeAnimationEvent(atChangeAnte, seat, 0, funds);
}

CAnimationEvent CAnimationEvent::playerShowCards(std::size_t seat, int action)
{
    return makeAnimationEvent(atPlayerShowCards, seat, action);
}

CAnimationEvent CAnimationEvent::rummyCardToWildJoker()
{
    return makeAnimationEvent(atRummyCardToWildJoker);
}

CAnimationEvent CAnimationEvent::rummyCardToOpenDeck(std::size_t seat, std::int64_t funds,
                                                     std::int64_t extraFunds)
{
    return makeAnimationEvent(atRummyCardToOpenDeck, seat, 0, funds, extraFunds);
}

CAnimationEvent CAnimationEvent::rummyCardFromOpenDeck(std::size_t seat, std::int64_t extraFunds)
{
    return makeAnimationEvent(atRummyCardFromOpenDeck, seat, 0, 0, extraFunds);
}

CAnimationEvent CAnimationEvent::rummyCardToFinishSlot(std::size_t seat, std::int64_t funds,
                                                       std::int64_t extraFunds)
{
    return makeAnimationEvent(atRummyCardToFinishSlot, seat, 0, funds, extraFunds);
}

CAnimationEvent CAnimationEvent::rummyDiscardFinishSlot(std::size_t seat)
{
    return makeAnimationEvent(atRummyDiscardFinishSlot, seat);
}

CAnimationEvent CAnimationEvent::potToWinningBet(std::size_t seat, std::int64_t funds, int action)
{
    return makeAnimationEvent(atPotToWinningBet, seat, action, funds);
}

CAnimationEvent CAnimationEvent::winningBetToCash(std::size_t seat, std::int64_t funds,
                                                  std::int64_t extraFunds)
{
    return makeAnimationEvent(atWinningBetToCash, seat, 0, funds, extraFunds);
}

CAnimationEvent CAnimationEvent::extraTimeBank(std::size_t seat, std::int64_t funds)
{
    return makeAnimationEvent(atExtraTimeBank, seat, 0, funds);
}

CAnimationEvent CAnimationEvent::insuranceOffer(std::size_t seat, int action)
{
    return makeAnimationEvent(atInsuranceOffer, seat, action);
}

CAnimationEvent CAnimationEvent::insuranceDecision(std::size_t seat, int action, std::int64_t funds)
{
    return makeAnimationEvent(atInsuranceDecision, seat, action, funds);
}

CAnimationEvent CAnimationEvent::insuranceFee(std::size_t seat, int action, std::int64_t funds)
{
    return makeAnimationEvent(atInsuranceFee, seat, action, funds);
}

CAnimationEvent CAnimationEvent::insuranceClaim(std::size_t seat, int action, std::int64_t funds)
{
    return makeAnimationEvent(atInsuranceClaim, seat, action, funds);
}

CAnimationEvent CAnimationEvent::insuranceLostFavor(std::size_t seat)
{
    return makeAnimationEvent(atInsuranceLostFavor, seat);
}

CAnimationEvent CAnimationEvent::callBreakBid(std::size_t seat, int bid)
{
    return makeAnimationEvent(atCallBreakBid, seat, bid);
}

CAnimationEvent CAnimationEvent::callBreakPlay(std::size_t seat, std::int64_t funds,
                                               std::int64_t extraFunds)
{
    return makeAnimationEvent(atCallBreakPlay, seat, 0, funds, extraFunds);
}

CAnimationEvent CAnimationEvent::callBreakTrickToPlayer(std::size_t seat)
{
    return makeAnimationEvent(atCallBreakTrickToPlayer, seat);
}

CAnimationEvent CAnimationEvent::big2Play(std::size_t seat, std::int64_t funds,
                                          std::int64_t extraFunds)
{
    return makeAnimationEvent(atBig2Play, seat, 0, funds, extraFunds);
}

// --- Queries ----------------------------------------------------------------------------------

bool CAnimationEvent::isUncalledBet() const noexcept
{
    return (type == atPotToPlayer || type == atPotToCash) && highCMnemoU == kUncalledBetMark;
}

bool CAnimationEvent::isTimedOut() const noexcept
{
    return type == atPlayerAction && highCMnemoU == kTimedOutMark;
}

bool CAnimationEvent::typeCarriesMnemonics(int type) noexcept
{
    return type == atPotToPlayer || type == atPlayerAction || type == atPlayerWin ||
           type == atPotToCash;
}

bool CAnimationEvent::carriesMnemonics() const noexcept
{
    return typeCarriesMnemonics(type);
}

bool CAnimationEvent::operator==(const CAnimationEvent& other) const noexcept
{
    return type == other.type && seatIdx == other.seatIdx && action == other.action &&
           funds == other.funds && extraFunds == other.extraFunds &&
           highCMnemoU == other.highCMnemoU && lowCMnemoU == other.lowCMnemoU &&
           highCMnemoL == other.highCMnemoL && lowCMnemoL == other.lowCMnemoL &&
           groupedValues == other.groupedValues && tableMessage == other.tableMessage;
}

// --- Wire -------------------------------------------------------------------------------------

void CAnimationEvent::write(CSerializeOutStream& out) const
{
    using Text = CSerializer<CStringUtf8>;
    states::IntAsByte::write(out, type);
    states::IntAsByte::write(out, action);
    states::writeMoney(out, funds);
    if (out.version() >= kEventExtraFundsVersion) {
        states::writeMoney(out, extraFunds);
    }
    states::SizeAsByte::write(out, seatIdx);
    if (carriesMnemonics()) {
        Text::write(out, highCMnemoU);
        Text::write(out, lowCMnemoU);
        Text::write(out, highCMnemoL);
        Text::write(out, lowCMnemoL);
    }
    if (type == atTableMessage) {
        Text::write(out, tableMessage);
    }
}

void CAnimationEvent::read(CSerializeInStream& in)
{
    using Text = CSerializer<CStringUtf8>;
    states::IntAsByte::read(in, type);
    states::IntAsByte::read(in, action);
    funds = states::readMoney(in);
    extraFunds = in.version() >= kEventExtraFundsVersion ? states::readMoney(in) : 0;
    states::SizeAsByte::read(in, seatIdx);
    if (carriesMnemonics()) {
        Text::read(in, highCMnemoU);
        Text::read(in, lowCMnemoU);
        Text::read(in, highCMnemoL);
        Text::read(in, lowCMnemoL);
    }
    if (type == atTableMessage) {
        Text::read(in, tableMessage);
    }
}

std::uint64_t CAnimationEvent::size(std::uint32_t version) const
{
    using Text = CSerializer<CStringUtf8>;
    std::uint64_t bytes = 2 + states::moneySize(funds) + 1;
    if (version >= kEventExtraFundsVersion) {
        bytes += states::moneySize(extraFunds);
    }
    if (carriesMnemonics()) {
        bytes += Text::size(highCMnemoU) + Text::size(lowCMnemoU) + Text::size(highCMnemoL) +
                 Text::size(lowCMnemoL);
    }
    if (type == atTableMessage) {
        bytes += Text::size(tableMessage);
    }
    return bytes;
}

CStringUtf8 CAnimationEvent::toString(std::uint32_t version) const
{
    CStringUtf8 text("CAnimationEvent( type=");
    text += states::animationTypeKey(type);
    text += ", action=";
    text += dec(action);
    text += ", funds=";
    text += dec(funds);
    if (version >= kEventExtraFundsVersion) {
        text += ", extraFunds=";
        text += dec(extraFunds);
    }
    text += ", seatIdx=";
    text += udec(seatIdx);
    if (carriesMnemonics()) {
        text += " highCMnemoU=";
        text += highCMnemoU;
        text += " lowCMnemoU=";
        text += lowCMnemoU;
        text += " highCMnemoL=";
        text += highCMnemoL;
        text += " lowCMnemoL=";
        text += lowCMnemoL;
    } else {
        text += " highCMnemo= lowCMnemo=";
    }
    if (type == atTableMessage) {
        text += " tableMessage=";
        text += tableMessage;
    }
    text += " )";
    return text;
}

} // namespace Poker
