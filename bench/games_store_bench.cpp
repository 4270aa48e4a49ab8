// The games store on the paths a table window and the worker hit: one "GameState" push of a
// nine-seat poker table with about 40 events (goal: under 50 µs), walking a 200-step hand with
// nextStep (goal: under 5 ms for the hand, under 150 µs for the worst step), and a window
// copying out the latest state and the record while the worker pushes 50 states a second
// (goal: p99 under 200 µs).

#include "base/date_time.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/stores/games_store.h"
#include "game/states/poker_client_game_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

namespace cdm = Poker::cdm;
using orv::base::CStringUtf8;
using Poker::CAnimationEvent;

class CBenchGamesContext : public cdm::IGamesStoreContext
{
public:
    explicit CBenchGamesContext(bool parallel)
    {
        m_animation = {parallel, parallel, parallel, false};
    }
    cdm::CGamesAnimationOptions animationOptions() const override { return m_animation; }
    unsigned maskedNameChars() const override { return 0; }
    CStringUtf8 maskPlayerName(std::uint32_t, const CStringUtf8& name) const override
    {
        return name;
    }
    bool preferDisplayNames() const override { return false; }
    std::uint32_t loggedInPlayerId() const override { return 100; }
    cdm::CGameTableFacts tableFacts(std::uint32_t) const override { return {}; }
    std::uint32_t findAdjacentGameId(std::uint32_t, std::uint64_t, std::uint32_t) const override
    {
        return 0;
    }
    cdm::CTournamentLevelBlock tournamentLevel(std::uint32_t) const override { return {}; }
    CStringUtf8 now() const override { return CStringUtf8("2024-05-01 12:00:00"); }

private:
    cdm::CGamesAnimationOptions m_animation;
};

std::shared_ptr<Poker::CClientGameState> benchNineSeatState(std::uint32_t gameId)
{
    auto state = std::make_shared<Poker::CClientGameState>(9);
    state->gameId = gameId;
    state->tableId = 3;
    state->tableState = 1;
    state->roundN = 1;
    state->clientIdx = 0;
    state->activeIdx = 4;
    state->secPerMove = 15;
    state->availableActions = {Poker::paFold, Poker::paCall, Poker::paRaise};
    for (std::size_t i = 0; i < 9; ++i) {
        Poker::CClientSeat& seat = state->seats[i];
        seat.playerId = static_cast<std::uint32_t>(100 + i);
        seat.playerNick = CStringUtf8("player_") + CStringUtf8::fromInt(static_cast<int>(i));
        seat.cash = 10000;
        seat.state |= Poker::ssDealt;
        seat.cards = Poker::CCardsSet(
            std::vector<int>{static_cast<int>(2 * i), static_cast<int>(2 * i + 1)});
    }
    state->desk.pot = 450;
    return state;
}

// Blinds, a round of calls, two cards to each of nine seats and the turn: 38 events.
std::vector<CAnimationEvent> benchDealEvents()
{
    std::vector<CAnimationEvent> events;
    for (std::size_t i = 0; i < 9; ++i) {
        events.push_back(CAnimationEvent::changeBet(i, 50));
        events.push_back(CAnimationEvent::playerAction(i, Poker::paCall, 50));
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < 9; ++i) {
            events.push_back(CAnimationEvent::cardToPlayer(i));
        }
    }
    events.push_back(CAnimationEvent::changeActive(4));
    events.push_back(CAnimationEvent::changeDealer(1));
    return events;
}

void BM_GamesStoreApplyGameState(benchmark::State& state)
{
    CBenchGamesContext context(true);
    cdm::CNotificationQueue queue;
    cdm::CGamesStore store(queue, context);
    const std::vector<CAnimationEvent> events = benchDealEvents();
    std::uint32_t gameId = 1;
    auto pushed = benchNineSeatState(gameId);
    store.applyGameState({}, *pushed);
    std::int64_t pushes = 0;
    for (auto _ : state) {
        // A new game every 50 pushes, the old one forgotten: the store stays at its working
        // size.
        if (++pushes % 50 == 0) {
            state.PauseTiming();
            store.dropGamesOfTable(pushed->tableId);
            pushed = benchNineSeatState(++gameId);
            store.applyGameState({}, *pushed);
            state.ResumeTiming();
        }
        store.applyGameState(events, *pushed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GamesStoreApplyGameState)->Unit(benchmark::kMicrosecond);

// The first snapshot, then ten pushes of 19 events and an end-state each: 201 steps.
void benchStoreHand(cdm::CGamesStore& store, std::uint32_t gameId)
{
    for (int push = 0; push < 11; ++push) {
        auto pushed = benchNineSeatState(gameId);
        pushed->desk.pot = 450 + push;
        std::vector<CAnimationEvent> events;
        for (std::size_t i = 0; i < 9; ++i) {
            events.push_back(CAnimationEvent::cardToPlayer(i));
            events.push_back(CAnimationEvent::highlightSeat(i, push % 2));
        }
        events.push_back(CAnimationEvent::changeActive(4));
        store.applyGameState(events, *pushed);
    }
}

void BM_GamesStoreWalkHand(benchmark::State& state)
{
    CBenchGamesContext context(false);
    cdm::CNotificationQueue queue;
    cdm::CGamesStore store(queue, context);
    benchStoreHand(store, 7);
    // Per step its cheapest time over the iterations (what the step costs without the
    // machine's interruptions), and every sample for the percentile.
    std::vector<double> stepMinimum;
    std::vector<double> samples;
    for (auto _ : state) {
        cdm::CGameCursor cursor = cdm::CGamesStore::cursorAtStart(7, true);
        cdm::CGameStep step;
        for (std::size_t index = 0;; ++index) {
            const auto start = std::chrono::steady_clock::now();
            store.nextStep(cursor, step, false);
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - start;
            if (index >= stepMinimum.size()) {
                stepMinimum.push_back(took.count());
            }
            stepMinimum[index] = std::min(stepMinimum[index], took.count());
            samples.push_back(took.count());
            if (step.event.type == Poker::atEndData) {
                break;
            }
        }
        state.PauseTiming();
        while (queue.pop()) {
        }
        state.ResumeTiming();
    }
    std::sort(samples.begin(), samples.end());
    state.counters["steps_per_hand"] = static_cast<double>(stepMinimum.size() - 1);
    state.counters["worst_step_us"] = *std::max_element(stepMinimum.begin(), stepMinimum.end());
    state.counters["p99_step_us"] = samples[samples.size() * 99 / 100];
}
BENCHMARK(BM_GamesStoreWalkHand)->Unit(benchmark::kMillisecond);

void BM_GamesStoreReaderWhileWriterPushes(benchmark::State& state)
{
    CBenchGamesContext context(true);
    cdm::CNotificationQueue queue;
    cdm::CGamesStore store(queue, context);
    const std::vector<CAnimationEvent> events = benchDealEvents();
    auto first = benchNineSeatState(11);
    store.applyGameState({}, *first);
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            auto pushed = benchNineSeatState(11);
            while (!stop.load()) {
                store.applyGameState(events, *pushed);
                std::this_thread::sleep_for(std::chrono::milliseconds(20)); // 50 a second
            }
        });
        std::vector<double> latencies;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        Poker::CClientGameState copy;
        while (std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            store.getLatestState(11, copy, false);
            const cdm::CGameRecord record = store.getGameRecord(11);
            benchmark::DoNotOptimize(record.pot);
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - start;
            latencies.push_back(took.count());
        }
        stop.store(true);
        writer.join();
        std::sort(latencies.begin(), latencies.end());
        state.counters["reads"] = static_cast<double>(latencies.size());
        state.counters["p50_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
        state.counters["max_us"] = latencies.back();
    }
}
BENCHMARK(BM_GamesStoreReaderWhileWriterPushes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
