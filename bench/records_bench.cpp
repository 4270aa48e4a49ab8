// Speed of the wire records the lobby moves in bulk: a table list read from one buffer, table
// records copied in and out of a store, and amounts formatted for the lists' money cells.

#include "game/currency_info.h"
#include "protocol/records/table_info.h"
#include "protocol/serialize_stream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace Poker {
namespace {

constexpr std::uint32_t kRecordsBenchVersion = 349;

std::vector<CTableInfo> recordsBenchTables(std::size_t count)
{
    std::vector<CTableInfo> tables(count);
    for (std::size_t i = 0; i < count; ++i) {
        CTableInfo& table = tables[i];
        table.tableId = static_cast<std::uint32_t>(i + 1);
        table.name = "Table number ";
        table.name += orv::base::CStringUtf8::fromUInt64(i);
        table.smallBlind = 50 + static_cast<std::int64_t>(i);
        table.bigBlind = 100 + static_cast<std::int64_t>(i);
        table.MT = 'R';
        table.seats = 9;
        table.tag = "regular";
        table.style = "classic";
        table.plrs = i % 10;
        table.minCash = 1000;
        table.maxCash = 250000;
        table.avgCash = 20000;
        table.avgPot = 3500;
        table.resumeStamp = "2024-05-01 12:00:00";
        table.addGroupActivity(static_cast<std::uint32_t>(i % 5));
        table.setAttribute("MixedGameParameters", "H,O,S");
    }
    return tables;
}

std::vector<unsigned char> recordsBenchBuffer(const std::vector<CTableInfo>& tables)
{
    std::uint64_t total = 0;
    for (const CTableInfo& table : tables) {
        total += table.size(kRecordsBenchVersion);
    }
    std::vector<unsigned char> buffer(static_cast<std::size_t>(total));
    CSerializeOutStream out(buffer.data(), buffer.size(), kRecordsBenchVersion);
    for (const CTableInfo& table : tables) {
        table.write(out);
    }
    return buffer;
}

// 2000 tables at the newest version, each into a freshly constructed record as a message
// field's holder does.
void BM_RecordsReadTableList(benchmark::State& state)
{
    const std::vector<unsigned char> buffer = recordsBenchBuffer(recordsBenchTables(2000));
    for (auto _ : state) {
        std::vector<CTableInfo> tables(2000);
        CSerializeInStream in(buffer.data(), buffer.size(), kRecordsBenchVersion);
        for (CTableInfo& table : tables) {
            table.read(in);
        }
        benchmark::DoNotOptimize(tables.data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_RecordsReadTableList)->Unit(benchmark::kMillisecond);

// size() of the whole list, as every write asks first.
void BM_RecordsSizeTableList(benchmark::State& state)
{
    const std::vector<CTableInfo> tables = recordsBenchTables(2000);
    for (auto _ : state) {
        std::uint64_t total = 0;
        for (const CTableInfo& table : tables) {
            total += table.size(kRecordsBenchVersion);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RecordsSizeTableList)->Unit(benchmark::kMicrosecond);

// 1000 table records copied, as a store hands out copies under its lock.
void BM_RecordsCopyTables(benchmark::State& state)
{
    const std::vector<CTableInfo> tables = recordsBenchTables(1000);
    for (auto _ : state) {
        std::vector<CTableInfo> copy = tables;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RecordsCopyTables)->Unit(benchmark::kMicrosecond);

// 1 M amounts through a currency with two decimals, 'A' grouping and the format "%1".
void BM_RecordsFormatAmount(benchmark::State& state)
{
    CCurrencyInfo currency;
    currency.setPrecision(2);
    currency.setShownPrecision(2);
    currency.setDigitGroupSeparator(",");
    currency.setDigitGroupType('A');
    for (auto _ : state) {
        std::size_t length = 0;
        for (std::int64_t amount = 0; amount < 1000000; ++amount) {
            length += currency.formatAmount(amount * 997 - 400000000, true, true, false).length();
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_RecordsFormatAmount)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Poker
