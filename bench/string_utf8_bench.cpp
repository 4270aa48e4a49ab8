// Construction, append-building and splitting of CStringUtf8: the costs paid for every
// message field, log line and XML value.

#include "base/string_utf8.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using orv::base::CStringUtf8;

const char kStrBenchShortAscii[] = "table_name_1";
const std::string kStrBenchLongAscii(200, 'x');

std::string strBenchMixed(std::size_t bytes)
{
    // Latin, Cyrillic, euro sign and an emoji: 1- to 4-byte sequences.
    const std::string unit = "ab\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80 ";
    std::string text;
    while (text.size() + unit.size() <= bytes)
        text += unit;
    return text;
}

void BM_StringUtf8ConstructShortAscii(benchmark::State& state)
{
    for (auto _ : state) {
        CStringUtf8 s(kStrBenchShortAscii);
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8ConstructShortAscii);

void BM_StringUtf8ConstructLongAscii(benchmark::State& state)
{
    const char* text = kStrBenchLongAscii.c_str();
    for (auto _ : state) {
        CStringUtf8 s(text);
        benchmark::DoNotOptimize(s.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kStrBenchLongAscii.size()));
}
BENCHMARK(BM_StringUtf8ConstructLongAscii);

void BM_StringUtf8ConstructLongMixed(benchmark::State& state)
{
    const std::string mixed = strBenchMixed(200);
    for (auto _ : state) {
        CStringUtf8 s(mixed.c_str());
        benchmark::DoNotOptimize(s.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(mixed.size()));
}
BENCHMARK(BM_StringUtf8ConstructLongMixed);

void BM_StringUtf8Validate1MiB(benchmark::State& state)
{
    const std::string text =
        state.range(0) == 0 ? std::string(1 << 20, 'a') : strBenchMixed(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(CStringUtf8::isValidUtf8(text.data(), text.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.SetLabel(state.range(0) == 0 ? "ascii" : "mixed");
}
BENCHMARK(BM_StringUtf8Validate1MiB)->Arg(0)->Arg(1);

void BM_StringUtf8CopyShort(benchmark::State& state)
{
    const CStringUtf8 source(kStrBenchShortAscii);
    for (auto _ : state) {
        CStringUtf8 copy(source);
        benchmark::DoNotOptimize(copy.c_str());
    }
}
BENCHMARK(BM_StringUtf8CopyShort);

// A 200-byte record built by 20 appends, from an empty string and from a 256-byte builder.
void BM_StringUtf8AppendBuild(benchmark::State& state)
{
    const std::size_t reserve = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        CStringUtf8 s(reserve);
        for (int i = 0; i < 20; ++i)
            s += "field=val;";
        benchmark::DoNotOptimize(s.c_str());
    }
}
BENCHMARK(BM_StringUtf8AppendBuild)->Arg(0)->Arg(256);

void BM_StringUtf8Split(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "item" + std::to_string(i) + ",";
    const CStringUtf8 s(text.c_str());
    const CStringUtf8 comma(",");
    for (auto _ : state) {
        auto pieces = s.split(comma);
        benchmark::DoNotOptimize(pieces.data());
    }
}
BENCHMARK(BM_StringUtf8Split);

} // namespace
