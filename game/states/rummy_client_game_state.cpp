#include "game/states/rummy_client_game_state.h"

#include "game/states/animation_event.h"
#include "game/states/state_wire.h"

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

using RummyShort = CAsSerializer<int, short>;
using RummyText = CSerializer<CStringUtf8>;

static_assert(RummySeatResult().type == CRummyHandResults::rtNoResult);

} // namespace

// --- CRummyHandResults ------------------------------------------------------------------------

void RummySeatResult::write(CSerializeOutStream& out) const
{
    RummyShort::write(out, won);
    RummyShort::write(out, score);
    states::writeMoney(out, funds);
    states::UIntAsByte::write(out, static_cast<unsigned>(type));
    CSerializer<bool>::write(out, lostBatch);
}

void RummySeatResult::read(CSerializeInStream& in)
{
    unsigned typeByte = 0;
    RummyShort::read(in, won);
    RummyShort::read(in, score);
    funds = states::readMoney(in);
    states::UIntAsByte::read(in, typeByte);
    type = static_cast<std::int32_t>(typeByte);
    CSerializer<bool>::read(in, lostBatch);
}

std::uint64_t RummySeatResult::size(std::uint32_t) const
{
    return 6 + states::moneySize(funds);
}

void RummySeatResult::appendText(CStringUtf8& text) const
{
    text += ", type=" + dec(type) + ", score=" + dec(score) + ", won=" + dec(won) +
            ", funds=" + dec(funds) + ", lostBatch=" + (lostBatch ? "1" : "0");
}

void CRummyHandResults::setSeatResult(std::size_t seat, std::int32_t score, std::int32_t won,
                                      std::int64_t funds, std::int32_t type)
{
    RummySeatResult result;
    result.score = score;
    result.won = won;
    result.funds = funds;
    result.type = type;
    results[seat] = result;
}

// --- CRummyClientGameState --------------------------------------------------------------------

bool CRummyClientGameState::ownFieldsEqual(const CRummyClientGameState& other) const
{
    return tableState == other.tableState && wildJoker == other.wildJoker &&
           finishSlot == other.finishSlot && finishSeat == other.finishSeat &&
           openDeck == other.openDeck && batchTotal == other.batchTotal &&
           batchCurrent == other.batchCurrent && handResults == other.handResults &&
           sharedPrizes == other.sharedPrizes && seatsAtBatchStart == other.seatsAtBatchStart;
}

void CRummyClientGameState::writeOwnPart(CSerializeOutStream& out) const
{
    states::IntAsByte::write(out, tableState);
    states::IntAsByte::write(out, wildJoker);
    states::IntAsByte::write(out, finishSlot);
    states::writeByteCount(out, openDeck.size());
    for (const OpenDeckCard& entry : openDeck) {
        states::IntAsByte::write(out, entry.card);
        states::SizeAsByte::write(out, entry.seat);
    }
    states::SizeAsByte::write(out, batchTotal);
    states::SizeAsByte::write(out, batchCurrent);
    states::writeByteCount(out, handResults.size());
    for (const CRummyHandResults& result : handResults) {
        result.write(out);
    }
    states::SizeAsByte::write(out, finishSeat);
    states::writeMoneyList(out, sharedPrizes);
    states::writeByteCount(out, seatsAtBatchStart.size());
    for (const auto& [seat, player] : seatsAtBatchStart) {
        states::SizeAsByte::write(out, seat);
        RummyText::write(out, player);
    }
}

void CRummyClientGameState::readOwnPart(CSerializeInStream& in)
{
    states::IntAsByte::read(in, tableState);
    states::IntAsByte::read(in, wildJoker);
    states::IntAsByte::read(in, finishSlot);
    wire::readListInPlace(in, openDeck, states::readByteCount(in), [&in](OpenDeckCard& entry) {
        states::IntAsByte::read(in, entry.card);
        states::SizeAsByte::read(in, entry.seat);
    });
    states::SizeAsByte::read(in, batchTotal);
    states::SizeAsByte::read(in, batchCurrent);
    wire::readListInPlace(in, handResults, states::readByteCount(in),
                          [&in](CRummyHandResults& result) {
                              // Entries are inserted by seat: start from an empty record.
                              result = CRummyHandResults();
                              result.read(in);
                          });
    states::SizeAsByte::read(in, finishSeat);
    states::readMoneyList(in, sharedPrizes);
    const std::size_t players = states::readByteCount(in);
    seatsAtBatchStart.clear();
    for (std::size_t i = 0; i < players && !in.failed(); ++i) {
        std::size_t seat = 0;
        CStringUtf8 player;
        states::SizeAsByte::read(in, seat);
        RummyText::read(in, player);
        seatsAtBatchStart[seat] = player;
    }
}

std::uint64_t CRummyClientGameState::ownPartSize(std::uint32_t version) const
{
    std::uint64_t bytes = 3 + 1 + 2 * openDeck.size() + 2 + 1;
    for (const CRummyHandResults& result : handResults) {
        bytes += result.size(version);
    }
    bytes += 1 + states::moneyListSize(sharedPrizes) + 1;
    for (const auto& entry : seatsAtBatchStart) {
        bytes += 1 + RummyText::size(entry.second);
    }
    return bytes;
}

CStringUtf8 CRummyClientGameState::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendCardGameHead(text, "CRummyClientGameState", tableState, true, version);
    appendTurnIndexes(text);
    text += "   playerEntryIdx=" + udec(playerEntryIdx) + "\n";
    text += "wildJoker=" + cardName(wildJoker) + "   finishSlot=" + cardName(finishSlot) +
            "   finishSeat=" + udec(finishSeat) + "   openDeck=[";
    for (const OpenDeckCard& entry : openDeck) {
        text += "( " + udec(entry.seat) + " : " + cardName(entry.card) + " )";
    }
    text += "]\n";
    appendIdsLine(text);
    appendLevelAndRound(text);
    text += "   batch=" + udec(batchCurrent) + "/" + udec(batchTotal) + "\n";
    appendTimersLine(text, true);
    appendFlagsAndRakesLines(text);
    states::appendSharedPrizesLine(text, sharedPrizes);
    if (!handResults.empty()) {
        text += "Hand results [\n";
        for (const CRummyHandResults& result : handResults) {
            text += "    " + result.toString(version) + "\n";
        }
        text += "]\n";
    }
    if (!seatsAtBatchStart.empty()) {
        text += "seatsAtBatchStart={";
        for (const auto& [seat, player] : seatsAtBatchStart) {
            text += " [" + udec(seat) + "] " + player;
        }
        text += "}\n";
    }
    return text;
}

// --- Events -----------------------------------------------------------------------------------

void CRummyClientGameState::beforeAnimation(const CAnimationEvent& event,
                                            const CClientGameStateBase& baseTarget, bool parallel,
                                            bool prepare)
{
    eventSeat(event);
    const CRummyClientGameState& target = sameGameTarget(baseTarget);
    if (event.type == atCardToPlayer && tableState == rtsDealing) {
        // While dealing the card is in the hand when its animation starts.
        CClientGameStateBase::applyEvent(event, target, parallel, prepare);
    } else if (event.type == atRummyCardFromOpenDeck) {
        openDeck = target.openDeck;
    } else {
        CClientGameStateBase::beforeAnimation(event, target, parallel, prepare);
    }
}

void CRummyClientGameState::applyEvent(const CAnimationEvent& event,
                                       const CClientGameStateBase& baseTarget, bool parallel,
                                       bool prepare)
{
    const std::size_t seat = eventSeat(event);
    const CRummyClientGameState& target = sameGameTarget(baseTarget);
    switch (event.type) {
    case atCardToPlayer:
        if (tableState != rtsDealing) {
            CClientGameStateBase::applyEvent(event, target, parallel, prepare);
        }
        break;
    case atRummyCardToOpenDeck:
        seats[seat].setCards(target.seats.at(seat).cards);
        openDeck = target.openDeck;
        break;
    case atRummyCardFromOpenDeck:
    case atRummyCardToFinishSlot:
        seats[seat].setCards(target.seats.at(seat).cards);
        break;
    default:
        CClientGameStateBase::applyEvent(event, target, parallel, prepare);
        break;
    }
}

} // namespace Poker
