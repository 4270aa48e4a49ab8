// The logged-in player's results per game, counted from the stored snapshots and events.

#include "datamodel/stores/games_store.h"

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

struct SStatsMarks
{
    bool played = false;
    bool pot = false;
    bool board = false;
    bool won = false;
    bool shown = false;
    bool smallBlind = false;
    bool bigBlind = false;
    bool cards[4] = {false, false, false, false}; // 4, 5, 6 and 7 cards
    std::int64_t balance = 0;
};

std::int64_t statsAmount(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

// Calls `apply(seat, funds, rest)` for the event's own seat and funds and for each folded
// group of `width` values, whose seat and funds stand at the given offsets.
template <class Apply>
void forOwnAndFolded(const CAnimationEvent& event, std::size_t width, std::size_t seatAt,
                     std::size_t fundsAt, Apply&& apply)
{
    apply(event.seatIdx, event.funds);
    const std::vector<std::uint64_t>& values = event.groupedValues;
    for (std::size_t i = 0; i + width <= values.size(); i += width) {
        apply(static_cast<std::size_t>(values[i + seatAt]), statsAmount(values[i + fundsAt]));
    }
}

void countActionMark(SStatsMarks& marks, int action)
{
    marks.played = true;
    if (action == paSmallBlind) {
        marks.smallBlind = true;
    } else if (action == paShowCards) {
        marks.shown = true;
    } else if (action == paBigBlind) {
        marks.bigBlind = true;
    }
}

void countStatsEvent(SStatsMarks& marks, const CAnimationEvent& event,
                     const CClientGameStateBase& state, std::size_t client)
{
    const auto spend = [&marks, client](std::size_t seat, std::int64_t funds) {
        if (seat == client) {
            marks.balance -= funds;
            marks.played = true;
        }
    };
    const auto gain = [&marks, client](std::size_t seat, std::int64_t funds) {
        if (seat == client) {
            marks.balance += funds;
            marks.played = true;
        }
    };
    switch (event.type) {
    case atCardToTable:
        if ((state.seats[client].state & ssDealt) != 0) {
            marks.board = true;
        }
        break;
    case atChangeBet:
    case atChangeAnte:
        forOwnAndFolded(event, 2, 1, 0, spend);
        break;
    case atPotToPlayer:
        if (event.isUncalledBet()) {
            const std::vector<std::uint64_t>& values = event.groupedValues;
            for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
                if (values[i + 3] == 0) {
                    marks.played = true;
                    marks.pot = true;
                }
            }
        } else {
            marks.played = true;
            marks.pot = true;
        }
        break;
    case atPlayerAction: {
        if (event.seatIdx == client) {
            countActionMark(marks, event.action);
        }
        const std::vector<std::uint64_t>& values = event.groupedValues;
        for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
            if (values[i + 1] == client) {
                countActionMark(marks, static_cast<int>(values[i]));
            }
        }
        break;
    }
    case atPlayerWin:
        if (event.seatIdx == client) {
            marks.won = true;
            marks.played = true;
        }
        break;
    case atPotToCash:
        forOwnAndFolded(event, 3, 0, 1, gain);
        break;
    case atWinningBetToCash:
        forOwnAndFolded(event, 2, 0, 1, gain);
        break;
    default:
        break;
    }
}

} // namespace

CGamePlayerStats CGamesStore::statsOf(const SEntry& entry, std::uint32_t playerId) const
{
    SStatsMarks marks;
    for (const std::unique_ptr<CGameSnapshot>& snapshot : entry.snapshots) {
        const CClientGameStateBase& state = *snapshot->state;
        if (state.allFlaggedSeatsHaveOneCard()) {
            return CGamePlayerStats();
        }
        const std::size_t client = state.clientIdx;
        if (playerId == 0 || client >= state.seats.size() ||
            state.seats[client].playerId != playerId) {
            continue;
        }
        for (const CClientSeat& seat : state.seats) {
            const std::size_t cards = seat.cards.cardCount();
            for (std::size_t n = 0; n < 4; ++n) {
                marks.cards[n] = marks.cards[n] || cards >= 4 + n;
            }
        }
        for (const CAnimationEvent& event : snapshot->events) {
            countStatsEvent(marks, event, state, client);
        }
    }
    CGamePlayerStats stats;
    if (marks.played && marks.pot) {
        std::int64_t* hands = marks.smallBlind ? &stats.handsAsSmallBlind
                              : marks.bigBlind ? &stats.handsAsBigBlind
                                               : &stats.handsOther;
        std::int64_t* boards = marks.smallBlind ? &stats.boardSeenAsSmallBlind
                               : marks.bigBlind ? &stats.boardSeenAsBigBlind
                                                : &stats.boardSeenOther;
        *hands = 1;
        *boards = marks.board ? 1 : 0;
        stats.handsWon = marks.won ? 1 : 0;
        stats.handsWonShown = marks.won && marks.shown ? 1 : 0;
        stats.reached4Cards = marks.cards[0] ? 1 : 0;
        stats.reached5Cards = marks.cards[1] ? 1 : 0;
        stats.reached6Cards = marks.cards[2] ? 1 : 0;
        stats.reached7Cards = marks.cards[3] ? 1 : 0;
    }
    if (marks.played) {
        stats.balance = marks.balance;
    }
    return stats;
}

CGamePlayerStats CGamesStore::getPlayerStats(std::uint32_t gameId) const
{
    const std::uint32_t playerId = m_context.loggedInPlayerId();
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    return entry != nullptr ? statsOf(*entry, playerId) : CGamePlayerStats();
}

CGamePlayerStats CGamesStore::getTotalPlayerStats() const
{
    const std::uint32_t playerId = m_context.loggedInPlayerId();
    CMutexLocker lock(m_mutex);
    CGamePlayerStats total;
    for (const auto& item : m_entries) {
        total += statsOf(*item.second, playerId);
    }
    return total;
}

} // namespace Poker::cdm
