// One update pass of 200 small content files with 5 downloads at a time, against the loopback
// HTTP server in a thread of its own, the HTTP client in the main thread and the updater in
// its thread. The pass waits by polling; its own bound is the number of poll rounds times the
// interval ("poll_bound_ms"), and "time_over_bound" is the pass's real time over that bound.
#include "base/system/thread.h"
#include "bench/bench_qt_application.h"
#include "services/load_thread.h"
#include "services/network_client.h"
#include "services/update_progress_notifier.h"
#include "testsupport/loopback_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

namespace {

using orv::base::CStringUtf8;

constexpr int kUpdateBenchFiles = 200;
constexpr std::chrono::milliseconds kUpdateBenchPoll{20};

class CUpdateBenchNotifier : public Poker::cc::IUpdateProgressNotifier
{
public:
    void askNextServer() override {}
    void finished(int stage, const CStringUtf8&) override { outcome.store(stage); }
    void progress(int, const CStringUtf8&, std::size_t, std::size_t, int, int) override {}
    void setFileCount(std::size_t) override {}
    void fileDone(const CStringUtf8&, std::size_t, std::size_t) override {}

    std::atomic<int> outcome{0};
};

class CUpdateBenchRunner : public orv::base::system::IRunnable
{
public:
    explicit CUpdateBenchRunner(Poker::cc::CLoadThread& updater) : m_updater(updater) {}
    void run() override
    {
        m_updater.run();
        done.store(true);
    }
    std::atomic<bool> done{false};

private:
    Poker::cc::CLoadThread& m_updater;
};

void BM_UpdatePass200Files(benchmark::State& state)
{
    vq_bench::qtApplication();
    QThread serverThread;
    auto* server = new vq_testsupport::CLoopbackHttpServer();
    QByteArray index = "[Content]\n";
    for (int i = 0; i < kUpdateBenchFiles; ++i) {
        const QByteArray name = "skins/file" + QByteArray::number(i) + ".txt";
        index += name + "=1\n";
        vq_testsupport::CHttpTestResponse response;
        response.body = QByteArray(2048, char('a' + i % 26));
        server->setResponse("/u/content/" + name, response);
    }
    vq_testsupport::CHttpTestResponse indexResponse;
    indexResponse.body = index;
    server->setResponse("/u/content/Loader.ini", indexResponse);
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        state.SkipWithError("no loopback server");
    }
    const CStringUtf8 updateUrl(server->url("/u/").constData());

    Poker::cc::CNetworkClient client;
    double totalSeconds = 0;
    double totalBoundSeconds = 0;
    std::size_t totalRounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("cache/content"));
        Poker::cc::CUpdaterOptions options;
        options.cacheFolder =
            CStringUtf8((root.path() + QStringLiteral("/cache/")).toUtf8().constData());
        options.contentFolder = options.cacheFolder + "content/";
        options.maxParallelDownloads = 5;
        options.pollInterval = kUpdateBenchPoll;
        CUpdateBenchNotifier notifier;
        Poker::cc::CLoadThread updater(&client, &notifier, options);
        updater.setServer(updateUrl, CStringUtf8());
        CUpdateBenchRunner runner(updater);
        orv::base::system::CThread thread(&runner);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        thread.start();
        while (!runner.done.load()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        thread.join();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        state.PauseTiming();
        if (notifier.outcome.load() != Poker::cc::stageDone) {
            state.SkipWithError("the pass failed");
            break;
        }
        totalSeconds += elapsed.count();
        totalRounds += updater.pollRounds();
        totalBoundSeconds += static_cast<double>(updater.pollRounds()) *
                             std::chrono::duration<double>(kUpdateBenchPoll).count();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && totalBoundSeconds > 0) {
        state.counters["poll_rounds"] = static_cast<double>(totalRounds) / iterations;
        state.counters["poll_bound_ms"] = totalBoundSeconds * 1000.0 / iterations;
        state.counters["time_over_bound"] = totalSeconds / totalBoundSeconds;
    }

    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
}
BENCHMARK(BM_UpdatePass200Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
