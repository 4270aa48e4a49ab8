// The list handlers on the worker's path, through the dispatcher: a 5,000-table "TablesList"
// answering a pending "GetTablesList", and a 5,000-player "TournamentPlayers" push of a
// tournament at 556 tables (goal: under 20 ms each). Then, with one of them handled over and
// over on a worker thread, how long the GUI thread's registerRequest waits for the dispatcher
// (goal: under 25 ms at worst; the "max_wait_ms" counter).

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/vector_field.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace cdm = Poker::cdm;
using orv::base::CStringUtf8;

constexpr int kListsGetTablesList = 15;
constexpr int kListsBenchGameType = 'H';
constexpr std::uint32_t kListsTableCount = 5000;
constexpr std::uint32_t kListsPlayerCount = 5000;
constexpr std::uint32_t kListsTournament = 77;
constexpr std::uint32_t kListsPlayersPerTable = 9;

cdm::CConnectionSettings listsBenchSettings()
{
    cdm::CConnectionSettings settings;
    settings.simpleSocket = true;
    return settings;
}

void drainListsNotifications(cdm::CClientDataModel& model)
{
    while (model.notifications().pop()) {
    }
}

// Every table full and changed from one variant to the other, so that each list refreshes
// every record.
std::shared_ptr<Poker::CMessage> tablesListAnswer(int variant)
{
    std::vector<Poker::CTableInfo> tables;
    tables.reserve(kListsTableCount);
    for (std::uint32_t i = 0; i < kListsTableCount; ++i) {
        Poker::CTableInfo table;
        table.tableId = 1000 + i;
        table.GT = kListsBenchGameType;
        table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(table.tableId);
        table.smallBlind = 5 + i % 7;
        table.bigBlind = 2 * table.smallBlind;
        table.seats = 9;
        table.plrs = (i + static_cast<std::uint32_t>(variant)) % 10;
        table.minCash = 100 + variant;
        table.maxCash = 5000 + variant;
        table.avgCash = 1500 + variant;
        tables.push_back(table);
    }
    auto answer = Poker::CMessageFactory::instance().createInstance(CStringUtf8("TablesList"));
    answer->field<Poker::CRecordVecHolder<Poker::CTableInfo>>("tables").assign(tables);
    return answer;
}

std::shared_ptr<Poker::CMessage> tablesListRequest()
{
    auto request = Poker::CMessageFactory::instance().createInstance(kListsGetTablesList);
    request->setValue<int>("gameType", kListsBenchGameType);
    return request;
}

std::shared_ptr<Poker::CMessage> tournamentPlayersPush(int variant)
{
    std::vector<Poker::CPlayerInTournamentInfo> players;
    players.reserve(kListsPlayerCount);
    for (std::uint32_t i = 0; i < kListsPlayerCount; ++i) {
        Poker::CPlayerInTournamentInfo player;
        player.id = 10000 + i;
        player.nick = CStringUtf8("player_") + CStringUtf8::fromUInt(player.id);
        player.tableId = 1000 + i / kListsPlayersPerTable;
        player.cash = 1000 + (i * 37 + static_cast<std::uint32_t>(variant)) % 20000;
        players.push_back(player);
    }
    auto push = Poker::CMessageFactory::instance().createInstance(CStringUtf8("TournamentPlayers"));
    push->setValue<unsigned int>("tournamentId", kListsTournament);
    push->field<Poker::CRecordVecHolder<Poker::CPlayerInTournamentInfo>>("players").assign(players);
    push->setValue<int>("offset", 0);
    push->setValue<int>("totalAmount", static_cast<int>(kListsPlayerCount));
    return push;
}

// A data model without a worker that knows the tournament and its tables.
class CListsBenchModel
{
public:
    CListsBenchModel() : model(listsBenchSettings(), cdm::CDataModelOptions{false})
    {
        Poker::CTournamentInfo tournament;
        tournament.id = kListsTournament;
        model.tournaments().applyListItem(tournament);
    }

    // One list answering its own pending request, as the worker would handle it.
    void handleTablesList(const std::shared_ptr<Poker::CMessage>& answer)
    {
        const auto request = tablesListRequest();
        model.dispatcher().registerRequest(model.lobbyServer(), request, this);
        answer->setValue<unsigned int>("srcMsgId", request->id());
        model.dispatcher().dispatch(model.lobbyServer(), answer);
    }
    void handlePlayers(const std::shared_ptr<Poker::CMessage>& push)
    {
        model.dispatcher().dispatch(model.lobbyServer(), push);
    }

    cdm::CClientDataModel model;
};

// One list through its handler per iteration, alternating two versions so that every record
// changes. `first`: each list goes into a new, empty model instead.
void runListHandlerBench(benchmark::State& state,
                         const std::shared_ptr<Poker::CMessage> (&lists)[2],
                         void (CListsBenchModel::*handle)(const std::shared_ptr<Poker::CMessage>&),
                         std::int64_t itemsPerList)
{
    const bool first = state.range(0) == 1;
    auto bench = std::make_unique<CListsBenchModel>();
    ((*bench).*handle)(lists[1]);
    drainListsNotifications(bench->model);
    int variant = 0;
    for (auto _ : state) {
        ((*bench).*handle)(lists[variant]);
        variant ^= 1;
        state.PauseTiming();
        drainListsNotifications(bench->model);
        if (first) {
            bench = std::make_unique<CListsBenchModel>();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * itemsPerList);
}

// Argument 0: the list refreshes a store that holds every table (each record changed);
// 1: the first list, into an empty store.
void BM_HandlerTablesList5000(benchmark::State& state)
{
    const std::shared_ptr<Poker::CMessage> answers[2] = {tablesListAnswer(0), tablesListAnswer(1)};
    runListHandlerBench(state, answers, &CListsBenchModel::handleTablesList, kListsTableCount);
}
BENCHMARK(BM_HandlerTablesList5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument 0: the push replaces a list of the same players (each record changed); 1: the
// first list of the tournament.
void BM_HandlerTournamentPlayers5000(benchmark::State& state)
{
    const std::shared_ptr<Poker::CMessage> pushes[2] = {tournamentPlayersPush(0),
                                                        tournamentPlayersPush(1)};
    runListHandlerBench(state, pushes, &CListsBenchModel::handlePlayers, kListsPlayerCount);
}
BENCHMARK(BM_HandlerTournamentPlayers5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worker handles the list (argument 0: tables, 1: players) once per pass, a pass every
// 2 ms (the real worker's passes are 20 ms apart), while this thread, standing in for the GUI,
// registers a request as soon as the worker has begun a list and times how long the call
// waits for the dispatcher. The iteration time is the mean wait; "max_wait_ms" the worst,
// "max_list_ms" the longest the worker took over one list.
void BM_GuiRegisterRequestWaitDuringList(benchmark::State& state)
{
    const bool players = state.range(0) == 1;
    CListsBenchModel bench;
    const std::shared_ptr<Poker::CMessage> lists[2] = {
        players ? tournamentPlayersPush(0) : tablesListAnswer(0),
        players ? tournamentPlayersPush(1) : tablesListAnswer(1)};
    std::atomic<bool> stop{false};
    std::atomic<long> started{0};
    double maxHandling = 0;
    std::thread worker([&] {
        int variant = 0;
        while (!stop.load()) {
            started.fetch_add(1);
            const auto begin = std::chrono::steady_clock::now();
            if (players) {
                bench.handlePlayers(lists[variant]);
            } else {
                bench.handleTablesList(lists[variant]);
            }
            const std::chrono::duration<double> handling = std::chrono::steady_clock::now() - begin;
            maxHandling = std::max(maxHandling, handling.count());
            variant ^= 1;
            // The GUI's requests are never answered here.
            bench.model.dispatcher().clear();
            drainListsNotifications(bench.model);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    const int gui = 0;
    double maxWait = 0;
    for (auto _ : state) {
        auto request =
            Poker::CMessageFactory::instance().createInstance(CStringUtf8("GetTableState"));
        request->setValue<unsigned int>("tableId", 1000);
        // Right after the worker has begun its next list.
        const long seen = started.load();
        while (started.load() == seen) {
            std::this_thread::yield();
        }
        const auto start = std::chrono::steady_clock::now();
        bench.model.dispatcher().registerRequest(bench.model.lobbyServer(), request, &gui);
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        maxWait = std::max(maxWait, waited.count());
        state.SetIterationTime(waited.count());
    }
    stop.store(true);
    worker.join();
    state.counters["max_wait_ms"] = maxWait * 1000.0;
    // The longest the worker held the dispatcher for one list.
    state.counters["max_list_ms"] = maxHandling * 1000.0;
}
BENCHMARK(BM_GuiRegisterRequestWaitDuringList)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace
