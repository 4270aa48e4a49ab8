// Decoding and re-encoding the largest lobby pushes through the message catalogue: a
// TablesList of 2000 tables and a TournamentsList of 1000 tournaments read from one buffer
// and written back, next to a plain var-int decode loop over the same bytes (the floor any
// decoder of this wire form pays).

#include "protocol/catalogue/message_factory.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/serialize_stream.h"
#include "protocol/vector_field.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::CMessageFactory;
using Poker::CRecordVecHolder;
using Poker::CSerializeInStream;
using Poker::CSerializeOutStream;
using Poker::CTableInfo;
using Poker::CTournamentInfo;

constexpr std::uint32_t kCatalogueBenchVersion = 349;

std::vector<unsigned char> catalogueBenchLobbyBytes()
{
    const CMessageFactory& factory = CMessageFactory::instance();
    const auto tables = factory.createInstance(CStringUtf8("TablesList"));
    auto& tableList = tables->field<CRecordVecHolder<CTableInfo>>("tables");
    for (std::uint32_t i = 0; i < 2000; ++i) {
        CTableInfo table;
        table.tableId = 100000 + i;
        table.name = CStringUtf8(("Table " + std::to_string(i)).c_str());
        tableList.add(table);
    }
    const auto tournaments = factory.createInstance(CStringUtf8("TournamentsList"));
    auto& tournamentList = tournaments->field<CRecordVecHolder<CTournamentInfo>>("tournaments");
    for (std::uint32_t i = 0; i < 1000; ++i) {
        CTournamentInfo tournament;
        tournament.id = 500000 + i;
        tournament.name = CStringUtf8(("Tournament " + std::to_string(i)).c_str());
        tournamentList.add(tournament);
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(
        tables->size(kCatalogueBenchVersion) + tournaments->size(kCatalogueBenchVersion)));
    CSerializeOutStream out(bytes.data(), bytes.size(), kCatalogueBenchVersion);
    tables->write(out);
    tournaments->write(out);
    return bytes;
}

void BM_CatalogueLobbyListsDecodeAndWrite(benchmark::State& state)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    const std::vector<unsigned char> bytes = catalogueBenchLobbyBytes();
    std::vector<unsigned char> output(bytes.size());
    for (auto _ : state) {
        CSerializeInStream in(bytes.data(), bytes.size(), kCatalogueBenchVersion);
        const auto tables = factory.readMessage(in);
        const auto tournaments = factory.readMessage(in);
        CSerializeOutStream out(output.data(), output.size(), kCatalogueBenchVersion);
        tables->write(out);
        tournaments->write(out);
        if (in.failed() || out.failed()) {
            state.SkipWithError("the lists did not round-trip");
            break;
        }
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CatalogueLobbyListsDecodeAndWrite)->Unit(benchmark::kMillisecond);

void BM_CatalogueLobbyListsDecodeOnly(benchmark::State& state)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    const std::vector<unsigned char> bytes = catalogueBenchLobbyBytes();
    for (auto _ : state) {
        CSerializeInStream in(bytes.data(), bytes.size(), kCatalogueBenchVersion);
        auto tables = factory.readMessage(in);
        auto tournaments = factory.readMessage(in);
        benchmark::DoNotOptimize(tables);
        benchmark::DoNotOptimize(tournaments);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CatalogueLobbyListsDecodeOnly)->Unit(benchmark::kMillisecond);

// Every byte taken as part of a var-int (seven bits a byte, high bit continues).
void BM_CatalogueBaselineVarIntLoop(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = catalogueBenchLobbyBytes();
    for (auto _ : state) {
        std::uint32_t sum = 0;
        std::uint32_t value = 0;
        unsigned shift = 0;
        for (const unsigned char byte : bytes) {
            value |= static_cast<std::uint32_t>(byte & 0x7F) << (shift & 31);
            if ((byte & 0x80) != 0) {
                shift += 7;
            } else {
                sum += value;
                value = 0;
                shift = 0;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CatalogueBaselineVarIntLoop);

void BM_CatalogueFactoryBuild(benchmark::State& state)
{
    for (auto _ : state) {
        CMessageFactory factory;
        benchmark::DoNotOptimize(factory.typeCount());
    }
}
BENCHMARK(BM_CatalogueFactoryBuild)->Unit(benchmark::kMicrosecond);

} // namespace
