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

// The walk of a pass over the list: event i is completed from later ones, and absorbed
// events are marked and taken out once at the end, so no event moves during the pass. The
// last live event is never event i.
class CPushedEventWalk
{
public:
    explicit CPushedEventWalk(PushedEventList& events)
        : m_events(events), m_removed(events.size(), false)
    {}

    std::size_t end() const noexcept { return m_events.size(); }
    CAnimationEvent& at(std::size_t k) { return m_events[k]; }
    // The first live event after k (end() when none).
    std::size_t nextLive(std::size_t k) const noexcept
    {
        ++k;
        while (k < m_events.size() && m_removed[k]) {
            ++k;
        }
        return k;
    }
    // The live event before k, or end() when none.
    std::size_t previousLive(std::size_t k) const noexcept
    {
        while (k > 0) {
            --k;
            if (!m_removed[k]) {
                return k;
            }
        }
        return end();
    }
    void remove(std::size_t k) noexcept { m_removed[k] = true; }

    // The first later live event of `type`, searching no further than an event `stop`
    // accepts; end() when none.
    template <class Stop> std::size_t findLater(std::size_t i, int type, Stop&& stop) const
    {
        for (std::size_t m = nextLive(i); m < end(); m = nextLive(m)) {
            if (m_events[m].type == type) {
                return m;
            }
            if (stop(m_events[m])) {
                return end();
            }
        }
        return end();
    }
    std::size_t findLater(std::size_t i, int type) const
    {
        return findLater(i, type, [](const CAnimationEvent&) { return false; });
    }

    template <class Rule> void run(Rule&& rule)
    {
        std::size_t i = 0;
        while (i < end() && m_removed[i]) {
            ++i;
        }
        while (i < end() && nextLive(i) < end()) {
            if (rule(i) == EPushedWalk::Advance || m_removed[i]) {
                i = nextLive(i);
            }
        }
        compact();
    }

private:
    void compact()
    {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < m_events.size(); ++k) {
            if (m_removed[k]) {
                continue;
            }
            if (kept != k) {
                m_events[kept] = std::move(m_events[k]);
            }
            ++kept;
        }
        m_events.resize(kept);
        m_removed.assign(kept, false);
    }

    PushedEventList& m_events;
    std::vector<bool> m_removed;
};

std::uint64_t pushedEventValue(std::int64_t value)
{
    return static_cast<std::uint64_t>(value);
}

std::uint64_t pushedFlagValue(bool flag)
{
    return flag ? 1 : 0;
}

EPushedWalk mergeOne(CPushedEventWalk& walk, std::size_t i, const CClientGameStateBase& state)
{
    CAnimationEvent& event = walk.at(i);
    std::size_t m = walk.end();
    switch (event.type) {
    case atChangeBet: {
        const std::size_t seat = event.seatIdx;
        m = walk.findLater(i, atChangeBet, [seat](const CAnimationEvent& other) {
            return other.type == atBetsToPot ||
                   (other.type == atSingleBetToPot && other.seatIdx == seat);
        });
        if (m < walk.end()) {
            event.groupedValues.push_back(pushedEventValue(walk.at(m).funds));
            event.groupedValues.push_back(walk.at(m).seatIdx);
        }
        break;
    }
    case atChangeAnte:
        m = walk.findLater(i, atChangeAnte,
                           [](const CAnimationEvent& other) { return other.type == atAnteToPot; });
        if (m < walk.end()) {
            event.groupedValues.push_back(pushedEventValue(walk.at(m).funds));
            event.groupedValues.push_back(walk.at(m).seatIdx);
        }
        break;
    case atPlayerAction: {
        const int action = event.action;
        m = walk.findLater(i, atPlayerAction, [](const CAnimationEvent&) { return false; });
        while (m < walk.end() && walk.at(m).action != action) {
            m = walk.findLater(m, atPlayerAction);
        }
        if (m < walk.end()) {
            const CAnimationEvent& other = walk.at(m);
            event.groupedValues.push_back(pushedEventValue(other.action));
            event.groupedValues.push_back(other.seatIdx);
            event.groupedValues.push_back(pushedEventValue(other.funds));
            event.groupedValues.push_back(pushedFlagValue(other.isTimedOut()));
        }
        break;
    }
    case atChangeActive:
        if (event.seatIdx == state.activeIdx && state.secPerMove != 0) {
            return EPushedWalk::Advance;
        }
        walk.remove(i);
        return EPushedWalk::Revisit;
    default:
        return EPushedWalk::Advance;
    }
    if (m >= walk.end()) {
        return EPushedWalk::Advance;
    }
    walk.remove(m);
    return EPushedWalk::Revisit;
}

// Card-to-player: one pass over the later deals, then advance.
void groupCardsToPlayers(CPushedEventWalk& walk, std::size_t i)
{
    CAnimationEvent& event = walk.at(i);
    std::vector<std::uint64_t>& values = event.groupedValues;
    for (std::size_t m = walk.findLater(i, atCardToPlayer); m < walk.end();
         m = walk.findLater(m, atCardToPlayer)) {
        const std::size_t seat = walk.at(m).seatIdx;
        bool absorb = false;
        if (seat == event.seatIdx) {
            absorb = std::all_of(values.begin(), values.end(),
                                 [seat](std::uint64_t value) { return value == seat; });
        } else {
            absorb = std::find(values.begin(), values.end(), seat) == values.end();
        }
        if (absorb) {
            values.push_back(seat);
            walk.remove(m);
        }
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

// The first later pause behind an event of the type before event i, or behind a pause with
// event i's funds.
std::size_t findRepeatedPause(CPushedEventWalk& walk, std::size_t i)
{
    const std::size_t before = walk.previousLive(i);
    const int typeBefore = before == walk.end() ? 0 : walk.at(before).type;
    const std::int64_t funds = walk.at(i).funds;
    for (std::size_t m = walk.findLater(i, atPause); m < walk.end();
         m = walk.findLater(m, atPause)) {
        const CAnimationEvent& preceding = walk.at(walk.previousLive(m));
        if (preceding.type == typeBefore ||
            (preceding.type == atPause && preceding.funds == funds)) {
            return m;
        }
    }
    return walk.end();
}

EPushedWalk groupOne(CPushedEventWalk& walk, std::size_t i, const CGamesAnimationOptions& options)
{
    CAnimationEvent& event = walk.at(i);
    const int type = event.type;
    std::size_t m = walk.end();
    if (type == atCardToPlayer) {
        if (options.parallelCardToPlayer) {
            groupCardsToPlayers(walk, i);
        }
        return EPushedWalk::Advance;
    }
    if (type == atCardToTable) {
        m = walk.findLater(i, type);
        if (m < walk.end()) {
            event.groupedValues.push_back(pushedFlagValue(walk.at(m).action != 0));
        }
    } else if (type == atCardToWidow) {
        if (!options.parallelCardToWidow) {
            return EPushedWalk::Advance;
        }
        m = walk.findLater(i, type);
        if (m < walk.end()) {
            event.groupedValues.push_back(walk.at(m).seatIdx);
            event.groupedValues.push_back(pushedEventValue(walk.at(m).action));
        }
    } else if (foldsMoneyMoves(type, options)) {
        m = walk.findLater(i, type);
        if (m < walk.end()) {
            appendMoneyMoveValues(event, walk.at(m));
        }
    } else if (type == atHighlightSeat || type == atMarkSeat) {
        m = walk.findLater(i, type);
        if (m < walk.end() && (walk.at(m).action != 0) != (event.action != 0)) {
            return EPushedWalk::Advance;
        }
        if (m < walk.end()) {
            event.groupedValues.push_back(walk.at(m).seatIdx);
            event.groupedValues.push_back(pushedFlagValue(walk.at(m).action != 0));
        }
    } else if (type == atPause) {
        m = findRepeatedPause(walk, i);
    } else {
        return EPushedWalk::Advance;
    }
    if (m >= walk.end()) {
        return EPushedWalk::Advance;
    }
    walk.remove(m);
    return EPushedWalk::Revisit;
}

} // namespace

std::vector<CAnimationEvent> orderPushedEvents(const std::vector<CAnimationEvent>& pushed)
{
    // The order as indexes first, so that every event is copied once.
    std::vector<std::size_t> order;
    order.reserve(pushed.size());
    for (std::size_t k = 0; k < pushed.size(); ++k) {
        const CAnimationEvent& event = pushed[k];
        auto at = order.end();
        if (event.type == atPlayerAction) {
            at = std::find_if(order.begin(), order.end(), [&pushed, &event](std::size_t copied) {
                const CAnimationEvent& bet = pushed[copied];
                return (bet.type == atChangeBet || bet.type == atChangeAnte) &&
                       bet.seatIdx == event.seatIdx && bet.funds == event.funds;
            });
        }
        order.insert(at, k);
    }
    std::vector<CAnimationEvent> events;
    events.reserve(pushed.size());
    for (const std::size_t k : order) {
        events.push_back(pushed[k]);
    }
    return events;
}

void mergePushedEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& state)
{
    CPushedEventWalk walk(events);
    walk.run([&walk, &state](std::size_t i) { return mergeOne(walk, i, state); });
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
    CPushedEventWalk walk(events);
    walk.run([&walk, &options](std::size_t i) { return groupOne(walk, i, options); });
}

} // namespace Poker::cdm
