// The windows' pending-request queries: isRequestPending with a field compare among 100
// pending requests of the same type, as a table window asks while the player sits at many
// tables. Goal: well under 20 us per call (the windows ask on every repaint).

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"

#include <benchmark/benchmark.h>

namespace {

namespace cdm = Poker::cdm;

constexpr int kBenchSitDownType = 11;
constexpr std::uint32_t kBenchPendingRequests = 100;

// A model without a worker holding 100 pending "SitDown" requests, tables 1 to 100.
class CPendingModel
{
public:
    CPendingModel()
    {
        for (std::uint32_t table = 1; table <= kBenchPendingRequests; ++table) {
            auto request = Poker::CMessageFactory::instance().createInstance(kBenchSitDownType);
            request->setValue<unsigned int>("tableId", table);
            request->setValue<unsigned int>("playerEntryIdx", 0);
            model.dispatcher().registerRequest(model.lobbyServer(), request, this);
        }
        while (model.notifications().pop()) {
        }
    }

    cdm::CClientDataModel model{cdm::CConnectionSettings(), cdm::CDataModelOptions{false}};
};

// state.range(0): the table asked about; 0 is no pending table, so every request is compared.
void BM_IsRequestPendingWithAField(benchmark::State& state)
{
    CPendingModel pending;
    const auto table = static_cast<std::uint32_t>(state.range(0));
    bool found = false;
    for (auto _ : state) {
        found = pending.model.isRequestPending(kBenchSitDownType, table, "tableId");
        benchmark::DoNotOptimize(found);
    }
    if (found != (table != 0)) {
        state.SkipWithError("wrong answer");
    }
}
BENCHMARK(BM_IsRequestPendingWithAField)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_IsTableEntryRequestPending(benchmark::State& state)
{
    CPendingModel pending;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pending.model.isTableEntryRequestPending(kBenchSitDownType, 0, 0));
    }
}
BENCHMARK(BM_IsTableEntryRequestPending)->Unit(benchmark::kMicrosecond);

} // namespace
