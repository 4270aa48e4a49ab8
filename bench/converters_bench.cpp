// Lookups of the enumeration converters (value -> row, key -> row) and of the strings bundle.
// Goals: a converter lookup well under 50 ns without heap allocation for short keys; a
// qualified bundle lookup under 150 ns.

#include "config/converters/converter_registry.h"
#include "config/converters/strings_bundle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::EValueTextConverterId;

void convertersBenchSetUp()
{
    static const bool loaded = [] {
        Poker::initConverterTables();
        return true;
    }();
    (void)loaded;
}

void BM_ConverterValueToKey(benchmark::State& state)
{
    convertersBenchSetUp();
    const Poker::CValueTextConverter& converter =
        Poker::valueTextConverter(EValueTextConverterId::MoneyTransactionType);
    const std::int32_t values[] = {'D', 605, 'K', 670, '\\', 612 /* miss */};
    std::size_t i = 0;
    for (auto _ : state) {
        Poker::CValueTextItem row = converter.getItem(values[i++ % std::size(values)]);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_ConverterValueToKey);

void BM_ConverterKeyToValue(benchmark::State& state)
{
    convertersBenchSetUp();
    const Poker::CValueTextConverter& converter =
        Poker::valueTextConverter(EValueTextConverterId::GameType);
    const std::vector<CStringUtf8> keys = {"gt.holdem", "gt.omaha-5-hl", "gt.big2.pool",
                                           "gt.rummy.points", "gt.unknown" /* miss */};
    std::size_t i = 0;
    for (auto _ : state) {
        Poker::CValueTextItem row = converter.getItem(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_ConverterKeyToValue);

void BM_StringsBundleQualifiedLookup(benchmark::State& state)
{
    Poker::CStringBundle bundle;
    for (int i = 0; i < 2000; ++i) {
        const CStringUtf8 key = CStringUtf8("dlg.text-") + CStringUtf8::fromInt(i);
        bundle.setString(key, "Some display text");
        if (i % 2 == 0) {
            bundle.setString(key + ".de", "Ein Anzeigetext");
        }
    }
    const std::vector<CStringUtf8> keys = {"dlg.text-10", "dlg.text-11", "dlg.text-1998",
                                           "dlg.missing"};
    const CStringUtf8 qualifier("de");
    std::size_t i = 0;
    for (auto _ : state) {
        CStringUtf8 text = bundle.getString(keys[i++ % keys.size()], qualifier);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_StringsBundleQualifiedLookup);

} // namespace
