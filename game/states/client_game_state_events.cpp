// The base rules of stepping a game state through animation events: the dealer button, the
// active seat and its timers, cards dealt to seats and boards, cards shown, table messages,
// bets paid to winners and rake. The derived states add their own rules on top.

#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"

#include <stdexcept>

namespace Poker {

namespace {

// The next card a seat or board of `current` cards gets: the target's card at that position,
// or a hidden card when the target holds no more.
int baseNextTargetCard(const CardList& targetCards, std::size_t current)
{
    return targetCards.size() > current ? targetCards[current] : kHiddenCard;
}

std::int64_t baseGroupedAmount(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

// Folded events come in groups of `width` values; an incomplete last group is ignored.
template <class Apply>
void baseForEachFolded(const CAnimationEvent& event, std::size_t width, Apply&& apply)
{
    const std::vector<std::uint64_t>& values = event.groupedValues;
    for (std::size_t i = 0; i + width <= values.size(); i += width) {
        apply(&values[i]);
    }
}

void baseRemoveWidowCards(std::vector<CClientSeat>& seats, std::size_t seat,
                          const CAnimationEvent& event, bool parallel)
{
    seats[seat].removeCard(static_cast<std::size_t>(event.action));
    if (parallel) {
        baseForEachFolded(event, 2, [&seats](const std::uint64_t* values) {
            seats.at(values[0]).removeCard(values[1]);
        });
    }
}

void baseDealToBoard(std::vector<int>& board, const std::vector<int>& targetBoard)
{
    board.push_back(baseNextTargetCard(targetBoard, board.size()));
}

} // namespace

void CClientGameStateBase::beforeAnimation(const CAnimationEvent& event,
                                           const CClientGameStateBase& target, bool parallel,
                                           bool prepare)
{
    const std::size_t seat = eventSeat(event);
    switch (event.type) {
    case atChangeDealer:
        if (prepare) {
            dealerIdx = kNoSeat;
        }
        break;
    case atChangeActive:
        if (prepare) {
            activeIdx = kNoSeat;
        }
        break;
    case atPlayerAction:
        // The seat as sent: the acting seat's turn is over.
        if (event.seatIdx == activeIdx) {
            activeIdx = kNoSeat;
            secPerMove = 0;
            secTimeBank = 0;
        }
        break;
    case atTableMessage:
        tableMessage = event.tableMessage;
        break;
    case atCardToWidow:
        if (prepare) {
            baseRemoveWidowCards(seats, seat, event, parallel);
        }
        break;
    default:
        break;
    }
    if (secPerMove != 0 && secRemains != 0) {
        secPerMove = target.secPerMove;
        secRemains = target.secRemains;
        secTimeBank = target.secTimeBank;
    }
}

void CClientGameStateBase::applyEvent(const CAnimationEvent& event,
                                      const CClientGameStateBase& target, bool parallel,
                                      bool prepare)
{
    const std::size_t seat = eventSeat(event);
    switch (event.type) {
    case atCardToPlayer: {
        const auto deal = [this, &target](std::size_t index) {
            CClientSeat& dealt = seats.at(index);
            dealt.addCard(
                baseNextTargetCard(target.seats.at(index).cards.cards(), dealt.cards.cardCount()));
        };
        deal(seat);
        if (parallel) {
            baseForEachFolded(event, 1, [&deal](const std::uint64_t* values) { deal(values[0]); });
        }
        break;
    }
    case atCardToTable: {
        const auto deal = [this, &target](std::uint64_t board) {
            const int index = board == 0 ? 0 : 1;
            baseDealToBoard(desk.board(index), target.desk.board(index));
        };
        deal(event.action == 0 ? 0 : 1);
        if (parallel) {
            baseForEachFolded(event, 1, [&deal](const std::uint64_t* values) { deal(values[0]); });
        }
        break;
    }
    case atChangeDealer:
        dealerIdx = event.seatIdx == kNoSeat ? kNoSeat : seat;
        break;
    case atChangeActive:
        activeIdx = event.seatIdx == kNoSeat ? kNoSeat : seat;
        break;
    case atPlayerAction:
        if (event.action == paShowCards) {
            const CClientSeat& shown = target.seats.at(seat);
            CClientSeat& own = seats[seat];
            own.setCards(shown.cards);
            own.setHighComboName(0, shown.highComboUpper);
            own.setHighComboName(1, shown.highComboLower);
            own.setLowComboName(0, shown.lowComboUpper);
            own.setLowComboName(1, shown.lowComboLower);
        }
        break;
    case atTableMessage:
        tableMessage.clear();
        break;
    case atCardToWidow:
        if (prepare) {
            baseRemoveWidowCards(seats, seat, event, parallel);
        }
        break;
    case atBetToWinner:
        seats.at(static_cast<std::size_t>(event.action)).addBet(event.funds);
        if (parallel) {
            baseForEachFolded(event, 3, [this](const std::uint64_t* values) {
                seats.at(values[2]).addBet(baseGroupedAmount(values[1]));
            });
        }
        break;
    case atBetToRake:
        desk.addRake(event.funds);
        if (parallel) {
            baseForEachFolded(event, 2, [this](const std::uint64_t* values) {
                desk.addRake(baseGroupedAmount(values[1]));
            });
        }
        break;
    case atPlayerShowCards:
        seats[seat].setCards(target.seats.at(seat).cards);
        break;
    default:
        break;
    }
}

} // namespace Poker
