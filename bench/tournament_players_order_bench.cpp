// A tournament summary's standings: 10,000 players sorted into the standings order (goal:
// under 20 ms), with precomputed sort keys and, for comparison, std::sort calling the
// comparison that lower-cases both names each time.

#include "datamodel/tournament_players_order.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using orv::base::CStringUtf8;
namespace cdm = Poker::cdm;

// Most players still in with varied stacks, a fifth finished with places and prizes, nicks
// of ordinary length in mixed case, some with display names.
std::vector<Poker::CPlayerInTournamentInfo> benchStandings(std::size_t count)
{
    std::mt19937 random(42);
    std::vector<Poker::CPlayerInTournamentInfo> players;
    players.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Poker::CPlayerInTournamentInfo player;
        player.id = static_cast<std::uint32_t>(i + 1);
        player.nick = CStringUtf8(i % 2 ? "Player_" : "pLAYER_") +
                      CStringUtf8::fromUInt(static_cast<std::uint32_t>(random() % 5000));
        if (i % 3 == 0) {
            player.displayName = CStringUtf8("Display Name ") +
                                 CStringUtf8::fromUInt(static_cast<std::uint32_t>(random() % 5000));
        }
        if (i % 5 == 0) {
            player.place = static_cast<int>(count - i);
            player.outLevel = static_cast<int>(random() % 30);
            player.mainPrizeAmount = static_cast<std::int64_t>(random() % 10) * 1000;
        } else {
            player.cash = static_cast<std::int64_t>(random() % 200) * 500;
        }
        players.push_back(player);
    }
    return players;
}

Poker::CTournamentInfo benchTournament()
{
    Poker::CTournamentInfo tournament;
    tournament.state = 'R';
    tournament.ticketPrice = 5500;
    return tournament;
}

// Times `sortStandings` on the unsorted players in each iteration.
template <typename SortStandings>
void runStandingsSort(benchmark::State& state, SortStandings sortStandings)
{
    const auto players = benchStandings(static_cast<std::size_t>(state.range(0)));
    const Poker::CTournamentInfo tournament = benchTournament();
    // Assigned, not rebuilt, in each iteration: freeing and refilling 10,000 records would
    // time the allocator's fresh pages rather than the sort.
    std::vector<Poker::CPlayerInTournamentInfo> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy = players;
        state.ResumeTiming();
        sortStandings(tournament, copy);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TournamentStandingsSort(benchmark::State& state)
{
    runStandingsSort(state, [](const Poker::CTournamentInfo& tournament,
                               std::vector<Poker::CPlayerInTournamentInfo>& players) {
        cdm::sortPlayersInStandings(tournament, true, players);
    });
}
BENCHMARK(BM_TournamentStandingsSort)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TournamentStandingsStdSortWithComparison(benchmark::State& state)
{
    runStandingsSort(state, [](const Poker::CTournamentInfo& tournament,
                               std::vector<Poker::CPlayerInTournamentInfo>& players) {
        std::sort(players.begin(), players.end(),
                  [&tournament](const Poker::CPlayerInTournamentInfo& a,
                                const Poker::CPlayerInTournamentInfo& b) {
                      return cdm::comparePlayersInStandings(tournament, true, a, b);
                  });
    });
}
BENCHMARK(BM_TournamentStandingsStdSortWithComparison)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
