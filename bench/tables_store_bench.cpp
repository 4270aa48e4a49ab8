// The tables store under the lobby's load: a cash list of 5,000 tables applied over a store that
// holds them (the retirement pass included; goal under 20 ms), and the lobby's copy of the
// 5,000 listed tables (goal under 20 ms).

#include "datamodel/notification_queue.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tables_store.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using orv::base::CStringUtf8;
namespace cdm = Poker::cdm;

// A list row of a typical size; every tenth table is of another game type.
std::vector<Poker::CTableInfo> benchTableList(std::uint32_t count, std::uint32_t firstId)
{
    std::vector<Poker::CTableInfo> tables;
    tables.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Poker::CTableInfo info;
        info.tableId = firstId + i;
        info.GT = i % 10 == 0 ? 'O' : 'H';
        info.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(firstId + i);
        info.smallBlind = 50;
        info.bigBlind = 100;
        tables.push_back(info);
    }
    return tables;
}

void BM_TablesApplyListWithRetirement(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    cdm::CNotificationQueue notifications;
    cdm::CAccountStore account;
    cdm::CTablesStore store(notifications, account);
    store.applyTables(benchTableList(count, 1), 0, false);
    // The next list names all but the first 50 and 50 new ones: 50 retirements each time, and
    // the retired come back in the list after.
    const std::vector<Poker::CTableInfo> shifted = benchTableList(count, 51);
    const std::vector<Poker::CTableInfo> original = benchTableList(count, 1);
    bool flip = false;
    for (auto _ : state) {
        store.applyTables(flip ? original : shifted, 0, false);
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TablesApplyListWithRetirement)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TablesCopyList(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    cdm::CNotificationQueue notifications;
    cdm::CAccountStore account;
    cdm::CTablesStore store(notifications, account);
    store.applyTables(benchTableList(count, 1), 0, false);
    for (auto _ : state) {
        std::vector<Poker::CTableInfo> tables = store.getTables(0);
        benchmark::DoNotOptimize(tables.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TablesCopyList)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
