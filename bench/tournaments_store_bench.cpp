// The tournaments store on the worker's bulk paths: a complete players list of 10,000 entries,
// half of them unchanged items, with the sync of the tournaments of 10,000 known players (goal:
// under 20 ms), and a lobby list of 5,000 tournaments applied over a store that already holds
// them (goal: linear, a few ms), with the lobby window copying the list out.

#include "datamodel/notification_queue.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tournaments_store.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

namespace cdm = Poker::cdm;
using orv::base::CStringUtf8;

constexpr std::uint32_t kBenchTournamentId = 500;

// Player p holds entries 0 and 1; every other record is an unchanged item.
std::vector<Poker::CPlayerInTournamentInfo> benchPlayersList(std::size_t count)
{
    std::vector<Poker::CPlayerInTournamentInfo> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Poker::CPlayerInTournamentInfo record;
        record.id = static_cast<std::uint32_t>(1000 + i / 2);
        record.plEntryIdx = i % 2;
        record.tournamentId = kBenchTournamentId;
        if (i % 2 == 1) {
            record.entryState = Poker::CPlayerInTournamentInfo::kEntryUnchanged;
        } else {
            record.nick = CStringUtf8("player_") + CStringUtf8::fromUInt64(i);
            record.cash = static_cast<std::int64_t>(1000 + i);
            record.tableId = static_cast<std::uint32_t>(i / 9);
        }
        list.push_back(std::move(record));
    }
    return list;
}

void BM_TournamentsSetPlayers(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    cdm::CNotificationQueue notifications;
    cdm::CAccountStore account;
    cdm::CTournamentsStore store(notifications, account);
    // Every player of the list and as many others are known in a few other tournaments.
    for (std::uint32_t playerId = 1000; playerId < 1000 + count; ++playerId) {
        store.setPlayerTournamentIds(playerId, {playerId % 7, playerId % 11 + 20});
    }
    std::vector<Poker::CPlayerInTournamentInfo> full = benchPlayersList(count);
    for (Poker::CPlayerInTournamentInfo& record : full) {
        record.entryState = 1;
    }
    store.setPlayers(kBenchTournamentId, full);
    const std::vector<Poker::CPlayerInTournamentInfo> list = benchPlayersList(count);
    for (auto _ : state) {
        store.setPlayers(kBenchTournamentId, list);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TournamentsSetPlayers)->Arg(10000)->Unit(benchmark::kMillisecond);

std::vector<Poker::CTournamentInfo> benchTournamentsList(std::size_t count)
{
    std::vector<Poker::CTournamentInfo> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Poker::CTournamentInfo item;
        item.id = static_cast<std::uint32_t>(1 + i);
        item.name = CStringUtf8("Daily Deepstack ") + CStringUtf8::fromUInt64(i);
        item.state = 'G';
        item.buyIn = 1000;
        item.colorMark = CStringUtf8("3#A0B0C0");
        list.push_back(std::move(item));
    }
    return list;
}

void BM_TournamentsApplyList(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    cdm::CNotificationQueue notifications;
    cdm::CAccountStore account;
    cdm::CTournamentsStore store(notifications, account);
    std::vector<Poker::CTournamentInfo> list = benchTournamentsList(count);
    store.applyList(list, 0);
    // One in ten tournaments leaves the list.
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count / 10));
    for (auto _ : state) {
        store.applyList(list, 0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TournamentsApplyList)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TournamentsListCopyOut(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    cdm::CNotificationQueue notifications;
    cdm::CAccountStore account;
    cdm::CTournamentsStore store(notifications, account);
    store.applyList(benchTournamentsList(count), 0);
    for (auto _ : state) {
        auto copy = store.getTournamentsList();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TournamentsListCopyOut)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
