// Number texts, "%1" formatting, the string hash and CRC-32.

#include "base/crc32.h"
#include "base/string_utf8.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using orv::base::CStringUtf8;

void BM_ToInt32(benchmark::State& state)
{
    const CStringUtf8 text("-123456789");
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.toInt32());
    }
}
BENCHMARK(BM_ToInt32);

void BM_FromInt(benchmark::State& state)
{
    std::int32_t value = 1234567;
    for (auto _ : state) {
        CStringUtf8 text = CStringUtf8::fromInt(value++);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_FromInt);

void BM_FromDouble(benchmark::State& state)
{
    double value = 1.0 / 3.0;
    for (auto _ : state) {
        CStringUtf8 text = CStringUtf8::fromDouble(value);
        benchmark::DoNotOptimize(text.c_str());
        value += 1.0;
    }
}
BENCHMARK(BM_FromDouble);

void BM_Arg(benchmark::State& state)
{
    const CStringUtf8 format("Cannot open log file '%1' for writing");
    const CStringUtf8 value("/var/log/velmarquist/client.log");
    for (auto _ : state) {
        CStringUtf8 text = format.arg(value);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_Arg);

void BM_Hash(benchmark::State& state)
{
    const CStringUtf8 text(CStringUtf8().fill('k', static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.hash());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Hash)->Arg(16)->Arg(256)->Arg(1 << 20);

void BM_Crc32(benchmark::State& state)
{
    std::vector<unsigned char> data(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<unsigned char>(i * 7u);
    }
    for (auto _ : state) {
        std::uint32_t crc = orv::base::kCrc32InitialState;
        benchmark::DoNotOptimize(orv::base::crc32Update(crc, data.data(), data.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(16)->Arg(256)->Arg(1 << 20);

} // namespace
