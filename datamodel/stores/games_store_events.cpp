#include "datamodel/stores/games_store_events.h"

#include <algorithm>
#include <cstdint>

namespace Poker::cdm {

namespace {

enum class EPushedWalk
{
    Advance,
    Revisit,
};

using PushedEventList = std::vector<CAnimationEvent>;

// Walks the list with event i completed from later ones. The last event is never event i.
template <class Rule> void walkPushedEvents(PushedEventList& events, Rule&& rule)
{
    std::size_t i = 0;
    while (i + 1 < events.size()) {
        if (rule(i) == EPushedWalk::Advance) {
            ++i;
        }
    }
}

std::uint64_t pushedEventValue(std::int64_t value)
{
    return static_cast<std::uint64_t>(value);
}

std::uint64_t pushedFlagValue(bool flag)
{
    return flag ? 1 : 0;
}

// The first later event of `type`, searching no further than an event `stop` accepts.
template <class Stop>
std::size_t findLaterEvent(const PushedEventList& events, std::size_t i, int type, Stop&& stop)
{
    for (std::size_t m = i + 1; m < events.size(); ++m) {
        if (events[m].type == type) {
            return m;
        }
        if (stop(events[m])) {
            return events.size();
        }
    }
    return events.size();
}

std::size_t findLaterEvent(const PushedEventList& events, std::size_t i, int type)
{
    return findLaterEvent(events, i, type, [](const CAnimationEvent&) { return false; });
}

void erasePushedEvent(PushedEventList& events, std::size_t index)
{
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
}

EPushedWalk mergeOne(PushedEventList& events, std::size_t i, const CClientGameStateBase& state)
{
    CAnimationEvent& event = events[i];
    std::size_t m = events.size();
    switch (event.type) {
    case atChangeBet: {
        const std::size_t seat = event.seatIdx;
        m = findLaterEvent(events, i, atChangeBet, [seat](const CAnimationEvent& other) {
            return other.type == atBetsToPot ||
                   (other.type == atSingleBetToPot && other.seatIdx == seat);
        });
        if (m < events.size()) {
            event.groupedValues.push_back(pushedEventValue(events[m].funds));
            event.groupedValues.push_back(events[m].seatIdx);
        }
        break;
    }
    case atChangeAnte:
        m = findLaterEvent(events, i, atChangeAnte,
                           [](const CAnimationEvent& other) { return other.type == atAnteToPot; });
        if (m < events.size()) {
            event.groupedValues.push_back(pushedEventValue(events[m].funds));
            event.groupedValues.push_back(events[m].seatIdx);
        }
        break;
    case atPlayerAction:
        for (std::size_t k = i + 1; k < events.size(); ++k) {
            if (events[k].type == atPlayerAction && events[k].action == event.action) {
                m = k;
                break;
            }
        }
        if (m < events.size()) {
            const CAnimationEvent& other = events[m];
            event.groupedValues.push_back(pushedEventValue(other.action));
            event.groupedValues.push_back(other.seatIdx);
            event.groupedValues.push_back(pushedEventValue(other.funds));
            event.groupedValues.push_back(pushedFlagValue(other.isTimedOut()));
        }
        break;
    case atChangeActive:
        if (event.seatIdx == state.activeIdx && state.secPerMove != 0) {
            return EPushedWalk::Advance;
        }
        erasePushedEvent(events, i);
        return EPushedWalk::Revisit;
    default:
        return EPushedWalk::Advance;
    }
    if (m >= events.size()) {
        return EPushedWalk::Advance;
    }
    erasePushedEvent(events, m);
    return EPushedWalk::Revisit;
}

// Card-to-player: one pass over the later deals, then advance.
void groupCardsToPlayers(PushedEventList& events, std::size_t i)
{
    std::size_t m = i + 1;
    while (m < events.size()) {
        CAnimationEvent& event = events[i];
        const CAnimationEvent& other = events[m];
        if (other.type != atCardToPlayer) {
            ++m;
            continue;
        }
        std::vector<std::uint64_t>& values = event.groupedValues;
        bool absorb = false;
        if (other.seatIdx == event.seatIdx) {
            absorb = std::all_of(values.begin(), values.end(),
                                 [&other](std::uint64_t seat) { return seat == other.seatIdx; });
        } else {
            absorb = std::find(values.begin(), values.end(), other.seatIdx) == values.end();
        }
        if (!absorb) {
            ++m;
            continue;
        }
        values.push_back(other.seatIdx);
        erasePushedEvent(events, m);
    }
}

// The values a pot or bet movement appends for each event folded into it.
void appendMoneyMoveValues(CAnimationEvent& event, const CAnimationEvent& other)
{
    event.groupedValues.push_back(other.seatIdx);
    event.groupedValues.push_back(pushedEventValue(other.funds));
    const int type = other.type;
    if (type == atBetToWinner || type == atPotToPlayer || type == atPotToRake) {
        event.groupedValues.push_back(pushedEventValue(other.action));
    }
    if (type == atPotToCash || type == atPotToPlayer) {
        event.groupedValues.push_back(pushedFlagValue(other.isUncalledBet()));
    }
}

bool foldsMoneyMoves(int type, const CGamesAnimationOptions& options)
{
    switch (type) {
    case atPotToRake:
    case atBetToWinner:
    case atBetToRake:
        return true;
    case atPotToPlayer:
    case atPotToCash:
    case atWinningBetToCash:
        return !options.sequentialPotToPlayer;
    default:
        return false;
    }
}

EPushedWalk groupOne(PushedEventList& events, std::size_t i, const CGamesAnimationOptions& options)
{
    CAnimationEvent& event = events[i];
    const int type = event.type;
    std::size_t m = events.size();
    if (type == atCardToPlayer) {
        if (options.parallelCardToPlayer) {
            groupCardsToPlayers(events, i);
        }
        return EPushedWalk::Advance;
    }
    if (type == atCardToTable) {
        m = findLaterEvent(events, i, type);
        if (m < events.size()) {
            event.groupedValues.push_back(pushedFlagValue(events[m].action != 0));
        }
    } else if (type == atCardToWidow) {
        if (!options.parallelCardToWidow) {
            return EPushedWalk::Advance;
        }
        m = findLaterEvent(events, i, type);
        if (m < events.size()) {
            event.groupedValues.push_back(events[m].seatIdx);
            event.groupedValues.push_back(pushedEventValue(events[m].action));
        }
    } else if (foldsMoneyMoves(type, options)) {
        m = findLaterEvent(events, i, type);
        if (m < events.size()) {
            appendMoneyMoveValues(event, events[m]);
        }
    } else if (type == atHighlightSeat || type == atMarkSeat) {
        m = findLaterEvent(events, i, type);
        if (m < events.size() && (events[m].action != 0) != (event.action != 0)) {
            return EPushedWalk::Advance;
        }
        if (m < events.size()) {
            event.groupedValues.push_back(events[m].seatIdx);
            event.groupedValues.push_back(pushedFlagValue(events[m].action != 0));
        }
    } else if (type == atPause) {
        const int typeBefore = i == 0 ? 0 : events[i - 1].type;
        for (std::size_t k = i + 1; k < events.size(); ++k) {
            const CAnimationEvent& preceding = events[k - 1];
            if (events[k].type == atPause &&
                (preceding.type == typeBefore ||
                 (preceding.type == atPause && preceding.funds == event.funds))) {
                m = k;
                break;
            }
        }
    } else {
        return EPushedWalk::Advance;
    }
    if (m >= events.size()) {
        return EPushedWalk::Advance;
    }
    erasePushedEvent(events, m);
    return EPushedWalk::Revisit;
}

} // namespace

std::vector<CAnimationEvent> orderPushedEvents(const std::vector<CAnimationEvent>& pushed)
{
    PushedEventList events;
    events.reserve(pushed.size());
    for (const CAnimationEvent& event : pushed) {
        if (event.type == atPlayerAction) {
            const auto bet =
                std::find_if(events.begin(), events.end(), [&event](const CAnimationEvent& copied) {
                    return (copied.type == atChangeBet || copied.type == atChangeAnte) &&
                           copied.seatIdx == event.seatIdx && copied.funds == event.funds;
                });
            if (bet != events.end()) {
                events.insert(bet, event);
                continue;
            }
        }
        events.push_back(event);
    }
    return events;
}

void mergePushedEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& state)
{
    walkPushedEvents(events,
                     [&events, &state](std::size_t i) { return mergeOne(events, i, state); });
}

void completeEventValues(std::vector<CAnimationEvent>& events, const CClientGameStateBase& previous)
{
    for (CAnimationEvent& event : events) {
        if (event.type == atChangeDealer) {
            event.groupedValues.push_back(previous.dealerIdx);
        } else if (event.type == atChangeActive) {
            event.groupedValues.push_back(previous.activeIdx);
        }
    }
}

void groupParallelEvents(std::vector<CAnimationEvent>& events,
                         const CGamesAnimationOptions& options)
{
    walkPushedEvents(events,
                     [&events, &options](std::size_t i) { return groupOne(events, i, options); });
}

} // namespace Poker::cdm
