// The lobby server's mini configuration: a load of a full document (about a hundred properties
// and the thirteen sections; goal below 5 ms), and a GUI-side query alone and while the worker
// loads documents back to back (the query waits at most for one take-over, not for a load).

#include "base/logging/logging_manager.h"
#include "base/string_utf8.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_limits.h"
#include "config/converters/converter_registry.h"
#include "config/mini_config.h"
#include "config/poker_configuration.h"
#include "config/tests/mini_config_sample.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlLimits;

// The warnings of properties the document omits go where a running client's would.
void miniConfigBenchLogging()
{
    static const bool configured = [] {
        CXmlDocument document;
        orv::base::logging::CLoggingManager::instance().configure(
            document.parse("<logging appenders='main' level='warn'>"
                           "<appender name='main' type='file' file-name='/dev/null'/>"
                           "</logging>"));
        return true;
    }();
    static_cast<void>(configured);
}

struct SMiniConfigBenchSetup
{
    SMiniConfigBenchSetup()
    {
        miniConfigBenchLogging();
        Poker::initConverterTables();
        root = document.parse(CStringUtf8(Poker::testing::miniConfigSampleXml()),
                              CXmlLimits::server());
    }

    Poker::common::CPokerConfiguration brand;
    CXmlDocument document;
    CXmlElem root;
};

SMiniConfigBenchSetup& miniConfigBenchSetup()
{
    static SMiniConfigBenchSetup setup;
    return setup;
}

void BM_MiniConfigLoad(benchmark::State& state)
{
    SMiniConfigBenchSetup& setup = miniConfigBenchSetup();
    Poker::CMiniConfig config(setup.brand);
    std::int64_t version = 0;
    for (auto _ : state) {
        config.load(setup.root, ++version);
    }
    state.SetLabel("parsed document");
}
BENCHMARK(BM_MiniConfigLoad)->Unit(benchmark::kMicrosecond);

void BM_MiniConfigParseAndLoad(benchmark::State& state)
{
    SMiniConfigBenchSetup& setup = miniConfigBenchSetup();
    Poker::CMiniConfig config(setup.brand);
    const CStringUtf8 text(Poker::testing::miniConfigSampleXml());
    std::int64_t version = 0;
    for (auto _ : state) {
        CXmlDocument document;
        config.load(document.parse(text, CXmlLimits::server()), ++version);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.length()));
}
BENCHMARK(BM_MiniConfigParseAndLoad)->Unit(benchmark::kMicrosecond);

// A URL query (custom option, endpoint group, URL assembly) with `state.range(0)` set when a
// second thread loads the document over and over meanwhile.
void BM_MiniConfigUrlQuery(benchmark::State& state)
{
    SMiniConfigBenchSetup& setup = miniConfigBenchSetup();
    Poker::CMiniConfig config(setup.brand);
    config.load(setup.root, 1);
    const CStringUtf8 name("BalanceURL");

    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> loads{0};
    std::thread loader;
    if (state.range(0) != 0) {
        loader = std::thread([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                config.load(setup.root, loads.fetch_add(1) + 2);
            }
        });
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.getUrlValue(name, false));
    }
    stop = true;
    if (loader.joinable()) {
        loader.join();
    }
    state.counters["loads"] = static_cast<double>(loads.load());
}
BENCHMARK(BM_MiniConfigUrlQuery)->Arg(0)->Arg(1)->UseRealTime();

} // namespace
