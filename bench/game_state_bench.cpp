// Stepping a game-state message the way the table windows do: for every event the state
// before it, during its animation and after it. A nine-seat hold'em state with 40 events is
// stepped through all its steps
//   - by definition: three copies of the previous state per step, each re-applying every
//     earlier event (quadratic in the events: 120 copies and about 4,700 event operations);
//   - with CGameStateStepper: one running state, two copies per step, every event applied
//     once.
// The argument says whether the seats carry an attribute list. Goal: the stepper well under a
// millisecond per message with fewer than half the copies and allocations of the definition.
// Allocations are counted by the benchmark program's operator new (bench_allocations.h).

#include "bench/bench_allocations.h"
#include "game/states/animation_event.h"
#include "game/states/game_state_stepper.h"
#include "game/states/poker_client_game_state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Poker::CAnimationEvent;
using Poker::CClientGameState;
using Poker::GameStatePtr;

constexpr std::size_t kBenchSeats = 9;

// With `attributes` every seat carries one attribute, as seats of newer servers may: each
// copy of a seat then copies its attribute list.
std::shared_ptr<CClientGameState> benchStartState(bool attributes)
{
    auto state = std::make_shared<CClientGameState>(kBenchSeats);
    state->gameType = 'H';
    state->potType = 'U';
    for (std::size_t i = 0; i < kBenchSeats; ++i) {
        Poker::CClientSeat& seat = state->seats[i];
        seat.playerId = 1000 + static_cast<std::uint32_t>(i);
        seat.playerNick = "player-with-a-nick";
        seat.displayName = "Displayed name";
        seat.cash = 100000;
        seat.state = Poker::ssDealt | Poker::ssChangeMark;
        if (attributes) {
            seat.setAttribute("country-flag", "de");
        }
    }
    return state;
}

std::shared_ptr<CClientGameState> benchTargetState(const CClientGameState& start)
{
    auto target = std::make_shared<CClientGameState>(start);
    for (std::size_t i = 0; i < kBenchSeats; ++i) {
        target->seats[i].cards = Poker::CCardsSet({static_cast<int>(2 * i), -1});
    }
    target->desk.firstBoard = {40, 41, 42, 43, 44};
    target->dealerIdx = 0;
    return target;
}

std::vector<CAnimationEvent> benchEvents()
{
    std::vector<CAnimationEvent> events;
    events.push_back(CAnimationEvent::changeDealer(0));
    events.push_back(CAnimationEvent::changeBet(1, 50));
    events.push_back(CAnimationEvent::changeBet(2, 100));
    for (int round = 0; round < 2; ++round) {
        for (std::size_t seat = 0; seat < kBenchSeats; ++seat) {
            events.push_back(CAnimationEvent::cardToPlayer(seat));
        }
    }
    for (std::size_t seat = 3; seat < 9; ++seat) {
        events.push_back(CAnimationEvent::changeBet(seat, 100));
    }
    events.push_back(CAnimationEvent::betsToPot());
    for (int card = 0; card < 3; ++card) {
        events.push_back(CAnimationEvent::cardToTable(0));
    }
    for (std::size_t seat = 3; seat < 6; ++seat) {
        events.push_back(CAnimationEvent::changeBet(seat, 200));
    }
    events.push_back(CAnimationEvent::betsToPot());
    events.push_back(CAnimationEvent::cardToTable(0));
    events.push_back(CAnimationEvent::cardToTable(0));
    events.push_back(CAnimationEvent::playerShowCards(3, 0));
    events.push_back(CAnimationEvent::potToPlayer(3, 1500, 0));
    events.push_back(CAnimationEvent::potToCash(3, 1500, 1500, 0));
    return events;
}

// Every step as the definition builds it.
void stepByDefinition(const CClientGameState& previous, const GameStatePtr& target,
                      const std::vector<CAnimationEvent>& events)
{
    for (std::size_t index = 0; index < events.size(); ++index) {
        std::unique_ptr<Poker::CClientGameStateBase> copies[3] = {
            previous.clone(), previous.clone(), previous.clone()};
        for (auto& copy : copies) {
            for (std::size_t i = 0; i < index; ++i) {
                copy->beforeAnimation(events[i], *target, true, true);
                copy->applyEvent(events[i], *target, true, false);
            }
        }
        copies[1]->beforeAnimation(events[index], *target, true, true);
        if (index + 1 < events.size()) {
            copies[2]->beforeAnimation(events[index], *target, true, true);
            copies[2]->applyEvent(events[index], *target, true, false);
        }
        benchmark::DoNotOptimize(copies);
    }
}

void reportAllocations(benchmark::State& state, std::uint64_t before)
{
    const std::uint64_t allocations = vq_bench::allocationCount() - before;
    state.counters["allocs_per_message"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_StepGameStateByDefinition(benchmark::State& state)
{
    const auto start = benchStartState(state.range(0) != 0);
    const GameStatePtr target = benchTargetState(*start);
    const std::vector<CAnimationEvent> events = benchEvents();
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        stepByDefinition(*start, target, events);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_StepGameStateByDefinition)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StepGameState(benchmark::State& state)
{
    const GameStatePtr start = benchStartState(state.range(0) != 0);
    const GameStatePtr target = benchTargetState(static_cast<const CClientGameState&>(*start));
    const std::vector<CAnimationEvent> events = benchEvents();
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        Poker::CGameStateStepper stepper(start, target, events, true);
        while (!stepper.atEnd()) {
            benchmark::DoNotOptimize(stepper.next());
        }
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_StepGameState)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CloneGameState(benchmark::State& state)
{
    const auto start = benchStartState(state.range(0) != 0);
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(start->clone());
    }
    state.counters["allocs_per_clone"] = static_cast<double>(vq_bench::allocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_CloneGameState)->Arg(0)->Arg(1);

} // namespace
