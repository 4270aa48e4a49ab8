#pragma once
// Stepping a game-state message in the tests: a table of events, each with the changes
// expected while it is animated and after it. A state is summarised as named fields (pot,
// side pots, boards, per seat cash, bet, total, cards with groups and combination names...);
// a change is written "name old>new" and a row lists every change, in any order.
//
// Each step is also built by the definition of stepping (three copies of the previous
// state with every earlier event re-applied) and compared with the stepper's states.

#include "game/cards_set_text.h"
#include "game/states/client_game_state_factory.h"
#include "game/states/game_state_stepper.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/tests/state_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Poker::statetest {

struct SStepRow
{
    CAnimationEvent event;
    std::string during; // changes from the state before to the state during the animation
    std::string after;  // changes from the state during to the state after
};

inline std::string joinAmounts(const std::vector<std::int64_t>& amounts)
{
    std::string text;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        text += (i == 0 ? "" : ";") + std::to_string(amounts[i]);
    }
    return text;
}

inline std::string boardText(const std::vector<int>& board)
{
    return statetest::text(cardListText(board));
}

inline std::map<std::string, std::string> summarize(const CClientGameStateBase& state)
{
    std::map<std::string, std::string> fields;
    fields["pot"] = std::to_string(state.desk.pot);
    fields["rake"] = std::to_string(state.desk.rake);
    fields["b1"] = boardText(state.desk.firstBoard);
    fields["b2"] = boardText(state.desk.secondBoard);
    fields["cb"] = std::to_string(state.collectedBets);
    fields["maxBet"] = std::to_string(state.maxBet);
    fields["dealer"] = std::to_string(state.dealerIdx);
    fields["active"] = std::to_string(state.activeIdx);
    fields["flags"] = std::to_string(state.flags);
    fields["msg"] = statetest::text(state.tableMessage);
    fields["ts"] = std::to_string(state.tableState);
    if (const auto* poker = dynamic_cast<const CClientGameState*>(&state)) {
        fields["sp"] = joinAmounts(poker->sidePots);
    }
    for (std::size_t i = 0; i < state.seats.size(); ++i) {
        const CClientSeat& seat = state.seats[i];
        const std::string prefix = "s" + std::to_string(i) + ".";
        fields[prefix + "cash"] = std::to_string(seat.cash);
        fields[prefix + "bet"] = std::to_string(seat.bet);
        fields[prefix + "total"] = std::to_string(seat.total);
        fields[prefix + "cards"] = statetest::text(cardsSetText(seat.cards));
        if ((seat.clientFlags & 0xF) != 0) {
            fields[prefix + "names"] = statetest::text(seat.highComboUpper) + "|" +
                                       statetest::text(seat.highComboLower) + "|" +
                                       statetest::text(seat.lowComboUpper) + "|" +
                                       statetest::text(seat.lowComboLower);
        }
    }
    return fields;
}

inline std::vector<std::string> changes(const CClientGameStateBase& from,
                                        const CClientGameStateBase& to)
{
    const auto a = summarize(from);
    const auto b = summarize(to);
    std::vector<std::string> result;
    for (const auto& [name, value] : b) {
        const auto it = a.find(name);
        const std::string old = it == a.end() ? "" : it->second;
        if (old != value) {
            result.push_back(name + " " + old + ">" + value);
        }
    }
    return result;
}

inline std::vector<std::string> splitChanges(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(", ", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    std::sort(result.begin(), result.end());
    return result;
}

inline std::string joinChanges(std::vector<std::string> list)
{
    std::sort(list.begin(), list.end());
    std::string text;
    for (const std::string& item : list) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// The step as defined: three copies of `previous`, events 0 to index-1 applied to each.
inline SGameStateStep stepByDefinition(const CClientGameStateBase& previous,
                                       const GameStatePtr& target,
                                       const std::vector<CAnimationEvent>& events,
                                       std::size_t index, bool parallel)
{
    std::unique_ptr<CClientGameStateBase> copies[3] = {previous.clone(), previous.clone(),
                                                       previous.clone()};
    for (auto& copy : copies) {
        for (std::size_t i = 0; i < index; ++i) {
            copy->beforeAnimation(events[i], *target, parallel, true);
            copy->applyEvent(events[i], *target, parallel, false);
        }
    }
    copies[1]->beforeAnimation(events[index], *target, parallel, true);
    SGameStateStep step;
    step.before = std::move(copies[0]);
    step.during = std::move(copies[1]);
    if (index + 1 == events.size()) {
        step.after = target;
    } else {
        copies[2]->beforeAnimation(events[index], *target, parallel, true);
        copies[2]->applyEvent(events[index], *target, parallel, false);
        step.after = std::move(copies[2]);
    }
    return step;
}

inline bool sameStates(const CClientGameStateBase& a, const CClientGameStateBase& b)
{
    return a.equals(b) && a.collectedBets == b.collectedBets && a.tableMessage == b.tableMessage;
}

// Writes the state and reads it back as a state of unknown game: a plain base first, then
// the factory's state for its game type with "skipBase".
inline GameStatePtr throughWire(const CClientGameStateBase& state)
{
    const Bytes bytes = writtenAt(state, kCurrentVersion);
    EXPECT_EQ(state.size(kCurrentVersion), bytes.size());
    CSerializeInStream in(bytes.data(), bytes.size(), kCurrentVersion);
    CClientGameStateBase base;
    base.read(in);
    std::unique_ptr<CClientGameStateBase> read =
        createClientGameState(base.gameType, base.seats.size());
    static_cast<CClientGameStateBase&>(*read) = base;
    read->read(in, kSkipBaseOption);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(bytes.size(), in.bytesRead());
    EXPECT_TRUE(read->equals(state));
    return GameStatePtr(std::move(read));
}

// The event as the data model has it: read from the wire, folded values attached after.
inline CAnimationEvent eventThroughWire(const CAnimationEvent& event)
{
    CAnimationEvent read;
    const Bytes bytes = writtenAt(event, kCurrentVersion);
    EXPECT_EQ(event.size(kCurrentVersion), bytes.size());
    EXPECT_TRUE(gametest::readBack(read, bytes, kCurrentVersion));
    read.groupedValues = event.groupedValues;
    EXPECT_EQ(event, read);
    return read;
}

// Steps the message through every row and checks each step; returns the message's state.
inline GameStatePtr runMessage(const CClientGameStateBase& previousState,
                               const CClientGameStateBase& targetState,
                               const std::vector<SStepRow>& rows, bool parallel)
{
    const GameStatePtr previous = throughWire(previousState);
    const GameStatePtr target = throughWire(targetState);
    std::vector<CAnimationEvent> events;
    for (const SStepRow& row : rows) {
        events.push_back(eventThroughWire(row.event));
    }
    CGameStateStepper stepper(previous, target, events, parallel);
    GameStatePtr expectedBefore = previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " +
                     statetest::text(events[i].toString(kCurrentVersion)));
        const SGameStateStep step = stepper.next();
        EXPECT_TRUE(sameStates(*expectedBefore, *step.before));
        EXPECT_EQ(joinChanges(splitChanges(rows[i].during)),
                  joinChanges(changes(*step.before, *step.during)));
        EXPECT_EQ(joinChanges(splitChanges(rows[i].after)),
                  joinChanges(changes(*step.during, *step.after)));

        const SGameStateStep defined = stepByDefinition(*previous, target, events, i, parallel);
        EXPECT_TRUE(sameStates(*defined.before, *step.before));
        EXPECT_TRUE(sameStates(*defined.during, *step.during));
        EXPECT_TRUE(sameStates(*defined.after, *step.after));
        const SGameStateStep single = buildGameStateStep(*previous, target, events, i, parallel);
        EXPECT_TRUE(sameStates(*single.during, *step.during));
        EXPECT_TRUE(sameStates(*single.after, *step.after));
        expectedBefore = step.after;
    }
    EXPECT_TRUE(stepper.atEnd());
    EXPECT_EQ(target, stepper.current());
    return target;
}

} // namespace Poker::statetest
