// Speed of the tournament records and the prize computation: reading a tournament list at the
// newest protocol version, the prize-table queries of the lobby's prize texts, and the whole
// prize list of a large tournament.

#include "protocol/records/levels_config.h"
#include "protocol/records/prize_amounts.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/prize_list_builder.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/serialize_stream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Poker {
namespace {

// The newest protocol version: every gate of the tournament records is open.
constexpr std::uint32_t kTournamentBenchVersion = 349;

CTournamentInfoEx benchTournament(std::uint32_t id)
{
    CTournamentInfoEx t;
    t.id = id;
    t.name = "Sunday Million Deep Stack";
    t.state = 'G';
    t.start = "2024-05-05 18:00:00";
    t.regDate = "2024-05-01 10:00:00";
    t.buyIn = 10000;
    t.entryFee = 900;
    t.numEntries = 1000;
    t.maxPl = 5000;
    t.guaranteedPrizePool = 1000000;
    t.groupActivities = {7, 300};
    t.prizeTableName = "Default";
    t.setAttribute("pinToTop", "1");
    t.le = "2024-05-05 19:10:00";
    t.tag = "vip";
    t.levelTableName = "Turbo";
    return t;
}

void BM_ReadThousandTournaments(benchmark::State& state)
{
    std::vector<CTournamentInfoEx> sent;
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        sent.push_back(benchTournament(i));
        total += sent.back().size(kTournamentBenchVersion);
    }
    std::vector<unsigned char> buffer(total);
    CSerializeOutStream out(buffer.data(), buffer.size(), kTournamentBenchVersion);
    for (const CTournamentInfoEx& t : sent) {
        t.write(out);
    }
    for (auto _ : state) {
        // Into freshly constructed records, as a message's list field reads them.
        std::vector<CTournamentInfoEx> received;
        received.reserve(1000);
        CSerializeInStream in(buffer.data(), buffer.size(), kTournamentBenchVersion);
        for (std::uint32_t i = 0; i < 1000; ++i) {
            received.emplace_back().read(in);
        }
        benchmark::DoNotOptimize(received.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadThousandTournaments)->Unit(benchmark::kMicrosecond);

void BM_PrizePlacesOnTheDefaultTable(benchmark::State& state)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = benchTournament(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.numPrizePlaces(t, 1000));
    }
}
BENCHMARK(BM_PrizePlacesOnTheDefaultTable);

void BM_PrizeAveragePercentOnTheDefaultTable(benchmark::State& state)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = benchTournament(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.averagePlacePercent(t, 10, 14, 1000));
    }
}
BENCHMARK(BM_PrizeAveragePercentOnTheDefaultTable);

// What the lobby's prize text asks for one range of places: ticket, money and second prize.
void BM_PrizeTextOfOneRange(benchmark::State& state)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = benchTournament(1);
    t.prize2 = 5000;
    CSecondPrizeContext context;
    context.paidBefore = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(placesWinTicket(t, 10, 14, kNoTicketCap));
        benchmark::DoNotOptimize(mainPrizeForPlacesOfPool(config, t, CPrizeOptions(), 10, 14));
        benchmark::DoNotOptimize(secondPrizeForPlaces(config, t, context, 14, 0));
    }
}
BENCHMARK(BM_PrizeTextOfOneRange);

void BM_PrizeListOfAThousandEntries(benchmark::State& state)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = benchTournament(1);
    t.state = 'R';
    t.guaranteedPrizePool = 0;
    PrizeDistributions list;
    for (auto _ : state) {
        buildPrizeDistributions(config, t, CPrizeOptions(), list, 0xFFFFFFFFu, 0);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_PrizeListOfAThousandEntries)->Unit(benchmark::kMicrosecond);

// The tournament lobby's level list: the count, then the stakes of every level, from the
// named table and from a growth.
void BM_LevelsListOfATournament(benchmark::State& state)
{
    const CLevelsConfig config;
    CTournamentInfoEx named = benchTournament(1);
    named.levelTableName = "Default";
    CTournamentInfoEx growth = benchTournament(2);
    growth.levelChangeAmount = 20;
    growth.levelChangeCount = 2;
    for (auto _ : state) {
        for (const CTournamentInfoEx* t : {&named, &growth}) {
            const std::uint32_t levels = config.numberOfLevels(*t);
            for (std::uint32_t level = 0; level < levels; ++level) {
                benchmark::DoNotOptimize(config.stakesForLevel(level, *t));
            }
        }
    }
}
BENCHMARK(BM_LevelsListOfATournament)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Poker
