// Downloading a 100 MB file from the loopback HTTP server through the HTTP client, the way
// the updater fetches content archives. The server runs in a thread of its own and makes
// the body as it sends it; the client streams it to disk in the main thread. The counter
// "peak_rss_growth_MB" shows that the body never sits in memory.
#include "bench/bench_qt_application.h"
#include "services/network_client.h"
#include "services/network_client_events.h"
#include "services/network_request.h"
#include "testsupport/loopback_http_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/resource.h>

namespace {

using orv::base::CStringUtf8;
using Poker::cc::CNetworkClient;
using Poker::cc::CNetworkRequest;

constexpr qint64 kHttpBenchBodySize = 100 * 1024 * 1024;

long httpBenchPeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Quits its loop at the completion.
class CHttpBenchReceiver : public Poker::cc::INetworkClientEvents
{
public:
    void networkRequestComplete(CNetworkClient*, CNetworkRequest*, bool succeeded,
                                const CStringUtf8&) override
    {
        ok = succeeded;
        loop.quit();
    }

    QEventLoop loop;
    bool ok = false;
};

void BM_HttpDownloadToFile(benchmark::State& state)
{
    vq_bench::qtApplication();
    QThread serverThread;
    auto* server = new vq_testsupport::CLoopbackHttpServer();
    vq_testsupport::CHttpTestResponse response;
    response.generatedSize = kHttpBenchBodySize;
    server->setResponse("/content.zip", response);
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
    QTemporaryDir folder;
    if (!listening || !folder.isValid()) {
        state.SkipWithError("no loopback server");
    }
    const CStringUtf8 address(server->url("/content.zip").constData());
    const CStringUtf8 target((folder.path() + QStringLiteral("/content.zip")).toUtf8().constData());

    CNetworkClient client;
    const long rssBefore = httpBenchPeakRssKb();
    for (auto _ : state) {
        CHttpBenchReceiver receiver;
        auto* request = new CNetworkRequest(CNetworkRequest::kGet, address);
        request->targetPath = target;
        client.executeRequest(request, &receiver);
        receiver.loop.exec();
        if (!receiver.ok) {
            state.SkipWithError("download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kHttpBenchBodySize);
    state.counters["peak_rss_growth_MB"] =
        static_cast<double>(httpBenchPeakRssKb() - rssBefore) / 1024.0;
    if (QFile(QString::fromUtf8(target.c_str())).size() != kHttpBenchBodySize) {
        state.SkipWithError("the file is incomplete");
    }

    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
}
BENCHMARK(BM_HttpDownloadToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
