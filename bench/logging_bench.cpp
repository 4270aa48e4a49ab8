// Logging call sites. Goals: a suppressed record costs one compare (about 1 ns, no text
// built); a written record, formatting included, under 1.5 us; four threads logging at once
// stay correct and show the cost of the manager's one mutex.

#include "base/logging/logger.h"
#include "base/logging/logging_manager.h"
#include "base/xml/xml_document.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using orv::base::CStringUtf8;
using orv::base::logging::CLogger;
using orv::base::logging::CLoggingManager;
namespace logging = orv::base::logging;

// A private manager configured from `xml`, and one logger of it.
struct LoggingBenchSetup
{
    explicit LoggingBenchSetup(const char* xml) : logger(CStringUtf8("Bench.Category"), manager)
    {
        if (xml != nullptr) {
            orv::base::xml::CXmlDocument document;
            manager.configure(document.parse(xml));
        }
    }

    CLoggingManager manager;
    CLogger logger;
};

// Records go to the file appender; /dev/null keeps the disk out of the figure while the
// whole path (format, manager, file appender, stdio buffer) runs.
LoggingBenchSetup& loggingBenchFileSetup()
{
    static LoggingBenchSetup setup("<logging appenders='main' level='info'>"
                                   "<appender name='main' type='file' file-name='/dev/null'/>"
                                   "</logging>");
    return setup;
}

void BM_LoggingSuppressedCallSite(benchmark::State& state)
{
    static LoggingBenchSetup setup("<logging appenders='main' level='warn'>"
                                   "<appender name='main' type='file' file-name='/dev/null'/>"
                                   "</logging>");
    std::int32_t n = 0;
    for (auto _ : state) {
        ORV_LOG(setup.logger, logging::INFO, "Request ", CStringUtf8::fromInt(n), " sent");
        ++n;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoggingSuppressedCallSite);

// Formatting alone: the item with its record line.
void BM_LoggingFormatRecord(benchmark::State& state)
{
    LoggingBenchSetup setup(nullptr);
    const char* message = "Table 1842 joined, seat 4, stack 1500";
    for (auto _ : state) {
        auto item = setup.logger.makeItem(logging::INFO, message);
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BM_LoggingFormatRecord);

// An unconfigured manager: every record lands in the start-up buffer appender (which trims
// itself at 1 MiB, included in the figure).
void BM_LoggingIntoBufferAppender(benchmark::State& state)
{
    LoggingBenchSetup setup(nullptr);
    const char* message = "Table 1842 joined, seat 4, stack 1500";
    for (auto _ : state)
        setup.logger.log(logging::INFO, message);
}
BENCHMARK(BM_LoggingIntoBufferAppender);

// A call site as the program writes it, into the file appender.
void BM_LoggingToFileAppender(benchmark::State& state)
{
    LoggingBenchSetup& setup = loggingBenchFileSetup();
    std::int32_t n = 0;
    for (auto _ : state) {
        ORV_LOG(setup.logger, logging::INFO, "Request ", CStringUtf8::fromInt(n), " sent");
        ++n;
    }
}
BENCHMARK(BM_LoggingToFileAppender);
BENCHMARK(BM_LoggingToFileAppender)->Threads(4)->UseRealTime();

} // namespace
