// The poker rules of stepping: bets and antes taken from the cash while their animation runs
// and put in front of the seat after it, sweeps of bets into the pot through collectedBets,
// pots paid to players and to the rake, the second board of a run-it-twice hand and the
// Chinese-poker rows a player has already set. Every rule runs after the base's.

#include "game/states/animation_event.h"
#include "game/states/poker_client_game_state.h"

#include <algorithm>
#include <stdexcept>

namespace Poker {

namespace {

// Values of the folded events of groupedValues, in groups of `width`; an incomplete last group
// is ignored.
template <class Apply>
void forEachPokerFolded(const CAnimationEvent& event, std::size_t width, Apply&& apply)
{
    const std::vector<std::uint64_t>& values = event.groupedValues;
    for (std::size_t i = 0; i + width <= values.size(); i += width) {
        apply(&values[i]);
    }
}

std::int64_t pokerAmount(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

int pokerPotIndex(std::uint64_t value)
{
    return static_cast<int>(static_cast<std::int64_t>(value));
}

const CClientGameState& pokerTarget(const CClientGameStateBase& target)
{
    // std::bad_cast for the state of another game.
    return dynamic_cast<const CClientGameState&>(target);
}

} // namespace

void CClientGameState::applyRowRule(std::size_t seat, const CClientGameState& target)
{
    const CCardsSet& targetCards = target.seats.at(seat).cards;
    CClientSeat& own = seats.at(seat);
    const std::uint64_t targetRows = targetCards.chineseRowsCardsCount();
    if (own.cards.chineseRowsCardsCount() >= targetRows || own.cards.cardCount() < targetRows) {
        return;
    }
    CardList rows = targetCards.chineseRowCards(0);
    for (int row = 1; row < 3; ++row) {
        const CardList rowCards = targetCards.chineseRowCards(row);
        rows.insert(rows.end(), rowCards.begin(), rowCards.end());
    }
    CCardsSet placed(rows);
    for (int row = 0; row < 3; ++row) {
        placed.setChineseRowSize(row, targetCards.chineseRowSize(row));
    }
    own.setCards(placed);
}

void CClientGameState::applyPotRule(int potIndex, std::int64_t amount,
                                    const CClientGameState& target)
{
    if (potIndex < 0) {
        throw std::out_of_range("CClientGameState: negative pot index");
    }
    const auto index = static_cast<std::size_t>(potIndex);
    if (sidePots.size() <= index) {
        sidePots.resize(index + 1, 0);
    }
    sidePots[index] = index < target.sidePots.size() ? target.sidePots[index] : 0;
    if (amount > 0) {
        desk.moveFundsFromPot(std::min(desk.pot, amount));
    }
}

void CClientGameState::sweepEnd()
{
    if (sidePots.empty()) {
        sidePots.push_back(0);
    }
    desk.addFundsToPot(collectedBets);
    sidePots[0] += collectedBets;
    collectedBets = 0;
}

void CClientGameState::prepareBetsSweep()
{
    collectedBets = 0;
    for (CClientSeat& seat : seats) {
        collectedBets += seat.bet;
        seat.clearBet();
    }
    maxBet = 0;
}

void CClientGameState::prepareAnteSweep()
{
    collectedBets = 0;
    for (CClientSeat& seat : seats) {
        collectedBets += seat.total;
        seat.clearTotal();
    }
}

void CClientGameState::prepareSingleBetSweep(std::size_t seat, const CClientGameState& target)
{
    collectedBets = seats[seat].bet;
    seats[seat].clearBet();
    maxBet = target.maxBet;
}

void CClientGameState::updateSecondBoardFlag(const CClientGameState& target)
{
    const bool secondBoard = (target.flags & gsfSecondBoard) != 0 || target.desk.hasSecondBoard();
    flags = secondBoard ? (flags | gsfSecondBoard) : (flags & ~gsfSecondBoard);
}

void CClientGameState::beforeAnimation(const CAnimationEvent& event,
                                       const CClientGameStateBase& baseTarget, bool parallel,
                                       bool prepare)
{
    CClientGameStateBase::beforeAnimation(event, baseTarget, parallel, prepare);
    const std::size_t seat = eventSeat(event);
    const CClientGameState& target = pokerTarget(baseTarget);
    switch (event.type) {
    case atCardToPlayer:
        applyRowRule(seat, target);
        if (parallel) {
            forEachPokerFolded(event, 1, [this, &target](const std::uint64_t* values) {
                applyRowRule(values[0], target);
            });
        }
        break;
    case atCardToTable:
        updateSecondBoardFlag(target);
        if ((flags & gsfSecondBoard) != 0 && desk.secondBoard.empty()) {
            // The cards both runs share are already on the table.
            const std::vector<int>& shared = target.desk.secondBoard;
            for (std::size_t i = 0; i < desk.firstBoard.size() && i < shared.size(); ++i) {
                if (desk.firstBoard[i] != shared[i]) {
                    break;
                }
                desk.secondBoard.push_back(desk.firstBoard[i]);
            }
        }
        break;
    case atBetsToPot:
        if (prepare) {
            prepareBetsSweep();
        }
        break;
    case atChangeBet:
    case atChangeAnte:
        seats[seat].takeCash(event.funds);
        forEachPokerFolded(event, 2, [this](const std::uint64_t* values) {
            seats.at(values[1]).takeCash(pokerAmount(values[0]));
        });
        break;
    case atPotToPlayer:
    case atPotToRake:
        applyPotRule(event.action, event.funds, target);
        if (parallel && event.groupedValues.size() >= 3) {
            const std::size_t width = event.type == atPotToPlayer ? 4 : 3;
            forEachPokerFolded(event, width, [this, &target](const std::uint64_t* values) {
                applyPotRule(pokerPotIndex(values[2]), pokerAmount(values[1]), target);
            });
        }
        break;
    case atPlayerAction:
        if (event.action == paChinesePlay) {
            applyRowRule(seat, target);
        }
        break;
    case atSingleBetToPot:
        if (prepare) {
            prepareSingleBetSweep(seat, target);
        }
        break;
    case atBetToWinner:
        seats[seat].reduceBet(event.funds);
        if (parallel) {
            forEachPokerFolded(event, 3, [this](const std::uint64_t* values) {
                seats.at(values[0]).reduceBet(pokerAmount(values[1]));
            });
        }
        break;
    case atBetToRake:
        tableState = target.tableState;
        seats[seat].reduceBet(event.funds);
        if (parallel) {
            forEachPokerFolded(event, 2, [this](const std::uint64_t* values) {
                seats.at(values[0]).reduceBet(pokerAmount(values[1]));
            });
        }
        break;
    case atAnteToPot:
        if (prepare) {
            prepareAnteSweep();
        }
        break;
    default:
        break;
    }
    flags &= ~gsfA;
}

void CClientGameState::applyEvent(const CAnimationEvent& event,
                                  const CClientGameStateBase& baseTarget, bool parallel,
                                  bool prepare)
{
    CClientGameStateBase::applyEvent(event, baseTarget, parallel, prepare);
    const std::size_t seat = eventSeat(event);
    const CClientGameState& target = pokerTarget(baseTarget);
    switch (event.type) {
    case atCardToTable:
        updateSecondBoardFlag(target);
        break;
    case atBetsToPot:
        if (prepare) {
            prepareBetsSweep();
        }
        sweepEnd();
        break;
    case atChangeBet:
        seats[seat].addBet(event.funds);
        maxBet = std::max(target.maxBet, seats[seat].bet);
        forEachPokerFolded(event, 2, [this](const std::uint64_t* values) {
            CClientSeat& folded = seats.at(values[1]);
            folded.addBet(pokerAmount(values[0]));
            maxBet = std::max(maxBet, folded.bet);
        });
        break;
    case atPotToPlayer:
        seats[seat].addBet(event.funds);
        if (parallel) {
            forEachPokerFolded(event, 4, [this](const std::uint64_t* values) {
                seats.at(values[0]).addBet(pokerAmount(values[1]));
            });
        }
        break;
    case atPotToRake:
        desk.addRake(event.funds);
        if (parallel) {
            forEachPokerFolded(event, 3, [this](const std::uint64_t* values) {
                desk.addRake(pokerAmount(values[1]));
            });
        }
        if (desk.firstBoard.size() == target.desk.firstBoard.size()) {
            desk.firstBoard = target.desk.firstBoard;
            desk.secondBoard = target.desk.secondBoard;
        }
        break;
    case atSingleBetToPot:
        if (prepare) {
            prepareSingleBetSweep(seat, target);
        }
        sweepEnd();
        break;
    case atPotToCash:
        seats[seat].reduceBet(event.extraFunds);
        seats[seat].addCash(event.funds);
        if (parallel) {
            forEachPokerFolded(event, 3, [this](const std::uint64_t* values) {
                CClientSeat& folded = seats.at(values[0]);
                folded.reduceBet(pokerAmount(values[1]));
                folded.addCash(pokerAmount(values[1]));
            });
        }
        break;
    case atAnteToPot:
        if (prepare) {
            prepareAnteSweep();
        }
        sweepEnd();
        break;
    case atChangeAnte:
        seats[seat].addTotal(event.funds);
        forEachPokerFolded(event, 2, [this](const std::uint64_t* values) {
            seats.at(values[1]).addTotal(pokerAmount(values[0]));
        });
        break;
    default:
        break;
    }
}

} // namespace Poker
