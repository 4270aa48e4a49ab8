#include "base/exceptions.h"
#include "base/system/thread.h"
#include "services/load_thread.h"
#include "services/network_client.h"
#include "services/update_progress_notifier.h"
#include "testsupport/loopback_http_server.h"
#include "testsupport/qt_event_wait.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;
using vq_testsupport::CHttpTestRequest;
using vq_testsupport::CHttpTestResponse;
using vq_testsupport::CLoopbackHttpServer;

constexpr std::int64_t kUpdateTestNow = 1700000000;

struct UpdateOutcome
{
    int stage = 0;
    std::string message;
};

// Records what the updater thread tells the window; the hooks run on the updater thread.
class RecordingUpdateNotifier : public IUpdateProgressNotifier
{
public:
    void askNextServer() override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_askCount;
            hook = onAskNextServer;
        }
        if (hook) {
            hook();
        }
    }
    void finished(int stage, const CStringUtf8& message) override
    {
        std::function<void(int)> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished.push_back({stage, message.toStdString()});
            hook = onFinished;
        }
        if (hook) {
            hook(stage);
        }
    }
    void progress(int stage, const CStringUtf8& text, std::size_t index, std::size_t count,
                  int current, int total) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (text.isEmpty()) {
            m_steps.push_back({stage, current});
            EXPECT_EQ(total, kUpdateStepCount);
        } else {
            m_maxListed = std::max(m_maxListed, count);
            EXPECT_LT(index, count);
        }
    }
    void setFileCount(std::size_t total) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fileCounts.push_back(total);
    }
    void fileDone(const CStringUtf8& name, std::size_t done, std::size_t total) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_filesDone.push_back({name.toStdString(), done, total});
    }

    std::vector<UpdateOutcome> finishedCalls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    std::vector<std::pair<int, int>> steps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }
    std::size_t maxListed() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_maxListed;
    }
    std::vector<std::size_t> fileCounts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fileCounts;
    }
    struct FileDone
    {
        std::string name;
        std::size_t done;
        std::size_t total;
    };
    std::vector<FileDone> filesDone() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_filesDone;
    }
    int askCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_askCount;
    }

    // Set before the thread starts.
    std::function<void()> onAskNextServer;
    std::function<void(int stage)> onFinished;

private:
    mutable std::mutex m_mutex;
    std::vector<UpdateOutcome> m_finished;
    std::vector<std::pair<int, int>> m_steps; // stage, step
    std::size_t m_maxListed = 0;
    std::vector<std::size_t> m_fileCounts;
    std::vector<FileDone> m_filesDone;
    int m_askCount = 0;
};

class UpdaterThreadRunner : public orv::base::system::IRunnable
{
public:
    explicit UpdaterThreadRunner(CLoadThread& updater) : m_updater(updater) {}
    void run() override
    {
        m_updater.run();
        done.store(true);
    }
    std::atomic<bool> done{false};

private:
    CLoadThread& m_updater;
};

// A content, cache and application folder under one temporary folder, the loopback server
// with one update tree per base path, the HTTP client, and an updater that polls every few
// milliseconds.
class UpdatePassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_server.listen());
        for (const char* folder : {"cache/content", "app"}) {
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(folder)));
        }
        m_client = std::make_unique<CNetworkClient>();
        m_options.cacheFolder = text(m_root.path() + QStringLiteral("/cache/"));
        m_options.contentFolder = text(m_root.path() + QStringLiteral("/cache/content/"));
        m_options.applicationFolder = text(m_root.path() + QStringLiteral("/app/"));
        m_options.defaultLobbyHost = CStringUtf8("lobby.test");
        m_options.maxParallelDownloads = 5;
        m_options.pollInterval = std::chrono::milliseconds(2);
        m_options.checkFailureDelay = std::chrono::milliseconds(2);
        m_options.clock = [] { return kUpdateTestNow; };
        m_options.openUrl = [this](const CStringUtf8& url) {
            std::lock_guard<std::mutex> lock(m_openedMutex);
            m_opened.push_back(url.toStdString());
        };
    }

    void TearDown() override
    {
        const QStringList warnings = m_warnings.take();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    static CStringUtf8 text(const QString& value)
    {
        return CStringUtf8(value.toUtf8().constData());
    }
    QString contentPath(const char* name) const
    {
        return m_root.path() + QStringLiteral("/cache/content/") + QLatin1String(name);
    }
    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    CStringUtf8 baseUrl(const char* base) const
    {
        return CStringUtf8(m_server.url(QByteArray(base)).constData());
    }
    void serve(const QByteArray& path, const QByteArray& body, int status = 200)
    {
        CHttpTestResponse response;
        response.status = status;
        response.body = body;
        m_server.setResponse(path, response);
    }
    void stall(const QByteArray& path)
    {
        CHttpTestResponse response;
        response.stall = CHttpTestResponse::Stall::NoAnswer;
        m_server.setResponse(path, response);
    }
    std::vector<CHttpTestRequest> requestsFor(const QByteArray& path) const
    {
        std::vector<CHttpTestRequest> chosen;
        for (const CHttpTestRequest& request : m_server.requests()) {
            if (request.path == path) {
                chosen.push_back(request);
            }
        }
        return chosen;
    }
    std::vector<QString> leftTemporaries() const
    {
        std::vector<QString> found;
        QDirIterator files(m_root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(".tmp")) ||
                path.endsWith(QLatin1String(".downloading"))) {
                found.push_back(path);
            }
        }
        return found;
    }
    QByteArray makeZip(const QString& name, const QStringList& entries)
    {
        const QString path = m_root.path() + QLatin1Char('/') + name;
        QStringList arguments{QStringLiteral("-c"),
                              QStringLiteral("import sys, zipfile\n"
                                             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                             "    for n in sys.argv[2:]: z.writestr(n, n)\n"),
                              path};
        arguments += entries;
        QProcess python;
        python.start(QStringLiteral("python3"), arguments);
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0);
        const QByteArray bytes = readBytes(path);
        QFile::remove(path);
        return bytes;
    }

    std::unique_ptr<CLoadThread> makeUpdater()
    {
        return std::make_unique<CLoadThread>(m_client.get(), &m_notifier, m_options);
    }

    // Runs the thread to its end (the test's event loop serves the HTTP client meanwhile).
    bool runUpdater(CLoadThread& updater, const CStringUtf8& updateUrl,
                    const CStringUtf8& checkUrl = CStringUtf8(),
                    const std::function<void()>& whileRunning = nullptr)
    {
        updater.setServer(updateUrl, checkUrl);
        UpdaterThreadRunner runner(updater);
        orv::base::system::CThread thread(&runner);
        thread.start();
        if (whileRunning) {
            whileRunning();
        }
        const bool ended =
            vq_testsupport::waitUntil([&] { return runner.done.load(); }, std::chrono::seconds(20));
        if (!ended) {
            updater.cancel();
            vq_testsupport::waitUntil([&] { return runner.done.load(); });
        }
        thread.join();
        return ended;
    }

    // The server's tree under `base`: its index and files.
    void serveIndex(const QByteArray& base, const QByteArray& index)
    {
        serve(base + "content/Loader.ini", index);
    }

    vq_testsupport::CQtWarningCapture m_warnings;
    QTemporaryDir m_root;
    CLoopbackHttpServer m_server;
    std::unique_ptr<CNetworkClient> m_client;
    CUpdaterOptions m_options;
    RecordingUpdateNotifier m_notifier;
    std::mutex m_openedMutex;
    std::vector<std::string> m_opened;
};

const QByteArray kCurrentIndex = "[Version]\nMajor=3\n[Content]\na.txt=1\n";

TEST_F(UpdatePassTest, PassFetchesChangedFilesMovesUnpacksAndCleansUp)
{
    writeBytes(contentPath("Loader.ini"),
               "[Version]\nMajor=3\n[Content]\na.txt=1\nkeep.txt=1\nold.txt=1\n");
    writeBytes(contentPath("a.txt"), "old a");
    writeBytes(contentPath("keep.txt"), "keep");
    writeBytes(contentPath("old.txt"), "old");
    const QByteArray index = "[Version]\nMajor=3\n[Content]\na.txt=2\nkeep.txt=1\nsub\\b.txt=1\n"
                             "pack.zip=7\n../escape.txt=1\n/etc/absolute.txt=1\n";
    serveIndex("/u/", index);
    serve("/u/content/a.txt", "new a");
    serve("/u/content/sub/b.txt", "b");
    serve("/u/content/pack.zip",
          makeZip(QStringLiteral("pack.zip"),
                  {QStringLiteral("pack/x.txt"), QStringLiteral("pack/deep/y.txt")}));
    serve("/u/escape.txt", "escaped");

    auto updater = makeUpdater();
    ASSERT_TRUE(runUpdater(*updater, baseUrl("/u")));

    ASSERT_EQ(m_notifier.finishedCalls().size(), 1u);
    EXPECT_EQ(m_notifier.finishedCalls()[0].stage, stageDone);
    EXPECT_EQ(m_notifier.finishedCalls()[0].message, "");
    EXPECT_EQ(readBytes(contentPath("a.txt")), "new a");
    EXPECT_EQ(readBytes(contentPath("sub/b.txt")), "b");
    EXPECT_EQ(readBytes(contentPath("pack/x.txt")), "pack/x.txt");
    EXPECT_EQ(readBytes(contentPath("pack/deep/y.txt")), "pack/deep/y.txt");
    EXPECT_FALSE(QFile::exists(contentPath("pack.zip")));
    EXPECT_EQ(readBytes(contentPath("keep.txt")), "keep");
    EXPECT_FALSE(QFile::exists(contentPath("old.txt")));
    EXPECT_EQ(readBytes(contentPath("Loader.ini")), index);
    EXPECT_TRUE(leftTemporaries().empty());
    EXPECT_FALSE(updater->restartNeeded());

    // Only what changed was fetched, with its version, and the index with the time.
    EXPECT_TRUE(requestsFor("/u/content/keep.txt").empty());
    ASSERT_EQ(requestsFor("/u/content/a.txt").size(), 1u);
    EXPECT_EQ(requestsFor("/u/content/a.txt")[0].target, "/u/content/a.txt?version=2");
    ASSERT_EQ(requestsFor("/u/content/Loader.ini").size(), 1u);
    EXPECT_EQ(requestsFor("/u/content/Loader.ini")[0].target,
              "/u/content/Loader.ini?version=1700000000");
    // Keys that leave the content folder are never fetched nor written.
    for (const CHttpTestRequest& request : m_server.requests()) {
        EXPECT_EQ(request.path.indexOf("escape"), -1) << request.target.toStdString();
        EXPECT_EQ(request.path.indexOf("absolute"), -1) << request.target.toStdString();
    }
    EXPECT_FALSE(QFile::exists(m_root.path() + QStringLiteral("/cache/escape.txt")));

    // Without a status page or check address the steps go 2 to 8 and end at 9.
    std::vector<int> steps;
    for (const auto& step : m_notifier.steps()) {
        steps.push_back(step.second);
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m_notifier.fileCounts(), std::vector<std::size_t>{3});
    ASSERT_FALSE(m_notifier.filesDone().empty());
    EXPECT_EQ(m_notifier.filesDone().back().done, 3u);
    EXPECT_EQ(m_notifier.filesDone().back().total, 3u);
}

TEST_F(UpdatePassTest, ParallelDownloadsStayUnderTheLimit)
{
    m_options.maxParallelDownloads = 3;
    QByteArray index = "[Content]\n";
    for (int i = 0; i < 12; ++i) {
        const QByteArray name = "f" + QByteArray::number(i) + ".txt";
        index += name + "=1\n";
        serve("/u/content/" + name, QByteArray(4096, char('a' + i)));
    }
    serveIndex("/u/", index);
    auto updater = makeUpdater();
    ASSERT_TRUE(runUpdater(*updater, baseUrl("/u/")));
    ASSERT_EQ(m_notifier.finishedCalls().size(), 1u);
    EXPECT_EQ(m_notifier.finishedCalls()[0].stage, stageDone);
    EXPECT_LE(m_notifier.maxListed(), 3u);
    EXPECT_GE(m_notifier.maxListed(), 1u);
    const auto done = m_notifier.filesDone();
    ASSERT_EQ(done.size(), 12u);
    for (std::size_t i = 1; i < done.size(); ++i) {
        EXPECT_LE(done[i - 1].done, done[i].done);
    }
    EXPECT_EQ(done.back().done, 12u);
    EXPECT_EQ(readBytes(contentPath("f11.txt")), QByteArray(4096, 'l'));
}

struct StatusPageCase
{
    const char* name;
    int status;
    QByteArray body;
    int outcome;
    std::string message;
    bool opensRedirect;
};

TEST_F(UpdatePassTest, StatusPageDecidesMaintenance)
{
    const StatusPageCase cases[] = {
        {"status 0", 200, "{\"status\":0}", stageDone, "", false},
        {"maintenance", 200, " {\"status\":9,\"message\":\"Back at noon\"}\n", stageMaintenance,
         "Back at noon", false},
        {"redirect as text", 200,
         "{\"status\":\"2\",\"message\":\"Moved\",\"redirect-url\":\"https://www.example.com/\"}",
         stageMaintenance, "Moved", true},
        {"redirect to another scheme", 200,
         "{\"status\":2,\"message\":\"M\",\"redirect-url\":\"file:///etc/passwd\"}",
         stageMaintenance, "M", false},
        {"not json", 200, "maintenance", stageDone, "", false},
        {"no status", 200, "{\"state\":9}", stageDone, "", false},
        {"status not a number", 200, "{\"status\":\"soon\"}", stageDone, "", false},
        {"unreadable", 404, "{\"status\":9}", stageDone, "", false},
    };
    m_options.statusAddressFormat =
        CStringUtf8(m_server.url("/%1/status.json?anticache=%2%").constData());
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a");
    serveIndex("/u/", kCurrentIndex);
    for (const StatusPageCase& test : cases) {
        SCOPED_TRACE(test.name);
        serve("/lobby.test/status.json", test.body, test.status);
        RecordingUpdateNotifier notifier;
        m_notifier.onFinished = nullptr;
        m_opened.clear();
        const std::size_t before = requestsFor("/lobby.test/status.json").size();
        CLoadThread updater(m_client.get(), &notifier, m_options);
        ASSERT_TRUE(runUpdater(updater, baseUrl("/u/")));
        ASSERT_EQ(notifier.finishedCalls().size(), 1u);
        EXPECT_EQ(notifier.finishedCalls()[0].stage, test.outcome);
        EXPECT_EQ(notifier.finishedCalls()[0].message, test.message);
        EXPECT_EQ(m_opened.size(), test.opensRedirect ? 1u : 0u);
        const auto requests = requestsFor("/lobby.test/status.json");
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().target, "/lobby.test/status.json?anticache=1700000000");
        EXPECT_EQ(notifier.steps().front(), std::make_pair(int(stageStatusPage), 0));
    }
}

TEST_F(UpdatePassTest, CheckAddressReplyIsJudged)
{
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a");
    serveIndex("/u/", kCurrentIndex);
    struct CheckCase
    {
        QByteArray body;
        bool passes;
    } const cases[] = {{" OK \n", true},
                       {"ok:0:success", true},
                       {"{\"code\":0,\"text\":\"fine\"}", true},
                       {"{\"code\":1}", false},
                       {"KO", false}};
    for (const CheckCase& test : cases) {
        SCOPED_TRACE(test.body.toStdString());
        serve("/check", test.body);
        RecordingUpdateNotifier notifier;
        CLoadThread updater(m_client.get(), &notifier, m_options);
        // A failed check pauses the thread for the window's next server; here it cancels.
        notifier.onFinished = [&updater](int stage) {
            if (stage == stageFailed) {
                updater.cancel();
            }
        };
        ASSERT_TRUE(runUpdater(updater, baseUrl("/u/"), baseUrl("/check")));
        const auto finished = notifier.finishedCalls();
        if (test.passes) {
            ASSERT_EQ(finished.size(), 2u);
            EXPECT_EQ(finished[0].stage, stageServerCheck);
            EXPECT_EQ(finished[1].stage, stageDone);
        } else {
            ASSERT_EQ(finished.size(), 1u);
            EXPECT_EQ(finished[0].stage, stageFailed);
            EXPECT_EQ(finished[0].message, "error-message.operation-failed");
            EXPECT_EQ(notifier.askCount(), 0);
        }
    }
}

TEST_F(UpdatePassTest, FailedFileMovesToTheNextServerWithoutInstallingTheIndex)
{
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a1");
    const QByteArray index = "[Content]\na.txt=2\nb.txt=1\n";
    serveIndex("/first/", index);
    serve("/first/content/b.txt", "b");
    CHttpTestResponse redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", "https://elsewhere.example/a.txt"}};
    m_server.setResponse("/first/content/a.txt", redirect);
    serveIndex("/second/", index);
    serve("/second/content/a.txt", "a2");
    serve("/second/content/b.txt", "b");

    auto updater = makeUpdater();
    bool oldStateKept = false;
    m_notifier.onAskNextServer = [&] {
        oldStateKept = readBytes(contentPath("Loader.ini")) == kCurrentIndex &&
                       readBytes(contentPath("a.txt")) == "a1" && leftTemporaries().empty();
        updater->setServer(baseUrl("/second/"), CStringUtf8());
        updater->resume();
    };
    ASSERT_TRUE(runUpdater(*updater, baseUrl("/first/")));
    const auto finished = m_notifier.finishedCalls();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].stage, stageFailed);
    EXPECT_NE(finished[0].message.find("302"), std::string::npos) << finished[0].message;
    EXPECT_EQ(finished[0].message.find("127.0.0.1"), std::string::npos) << finished[0].message;
    EXPECT_TRUE(oldStateKept);
    EXPECT_EQ(finished[1].stage, stageDone);
    EXPECT_EQ(readBytes(contentPath("a.txt")), "a2");
    EXPECT_EQ(readBytes(contentPath("Loader.ini")), index);
}

TEST_F(UpdatePassTest, UnencryptedAddressOfAnotherComputerIsRefused)
{
    auto updater = makeUpdater();
    m_notifier.onAskNextServer = [&] { updater->cancel(); };
    ASSERT_TRUE(runUpdater(*updater, CStringUtf8("http://updates.example.com/")));
    const auto finished = m_notifier.finishedCalls();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].stage, stageFailed);
    EXPECT_NE(finished[0].message.find("https is required"), std::string::npos);
    EXPECT_NE(finished[0].message.find("http://updates.example.com/"), std::string::npos);
}

TEST_F(UpdatePassTest, BrokenIndexFailsThePass)
{
    const std::pair<QByteArray, std::string> cases[] = {
        {"[Content]\n", "common-string.incorrect-update-server-response"},
        {"[App]\nx=1\n", "common-string.incorrect-update-server-response"},
        {"[Version]\nMajor=4\n[Content]\na.txt=1\n", "common-string.ask-install-new-version"},
    };
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a");
    for (const auto& [index, message] : cases) {
        SCOPED_TRACE(index.toStdString());
        serveIndex("/u/", index);
        RecordingUpdateNotifier notifier;
        CLoadThread updater(m_client.get(), &notifier, m_options);
        notifier.onAskNextServer = [&] { updater.cancel(); };
        ASSERT_TRUE(runUpdater(updater, baseUrl("/u/")));
        const auto finished = notifier.finishedCalls();
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].message, message);
        EXPECT_EQ(finished[0].stage, index.contains("Major=4") ? stageCancelled : stageFailed);
        EXPECT_EQ(readBytes(contentPath("Loader.ini")), kCurrentIndex);
    }
}

TEST_F(UpdatePassTest, CancelEndsEveryStageAtOnce)
{
    struct CancelCase
    {
        int stage;
        QByteArray stalledPath;
    } const cases[] = {{stageStatusPage, "/lobby.test/status.json"},
                       {stageServerCheck, "/check"},
                       {stageIndex, "/u/content/Loader.ini"},
                       {stageDownload, "/u/content/slow.txt"}};
    m_options.statusAddressFormat = CStringUtf8(m_server.url("/%1/status.json").constData());
    m_options.pollInterval = std::chrono::milliseconds(1);
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a");
    const QByteArray index = "[Content]\na.txt=2\nslow.txt=1\n";
    for (const CancelCase& test : cases) {
        SCOPED_TRACE(test.stage);
        serve("/lobby.test/status.json", "{\"status\":0}");
        serve("/check", "OK");
        serveIndex("/u/", index);
        serve("/u/content/a.txt", "a2");
        serve("/u/content/slow.txt", "slow");
        stall(test.stalledPath);
        const int before = m_server.requestCount(test.stalledPath);
        RecordingUpdateNotifier notifier;
        CLoadThread updater(m_client.get(), &notifier, m_options);
        ASSERT_TRUE(runUpdater(updater, baseUrl("/u/"), baseUrl("/check"), [&] {
            ASSERT_TRUE(vq_testsupport::waitUntil(
                [&] { return m_server.requestCount(test.stalledPath) > before; }));
            updater.cancel();
        }));
        const auto finished = notifier.finishedCalls();
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.back().stage, stageCancelled);
        EXPECT_EQ(finished.back().message, "");
        EXPECT_EQ(notifier.steps().back(), std::make_pair(test.stage, kUpdateStepCount));
        EXPECT_EQ(readBytes(contentPath("Loader.ini")), kCurrentIndex);
        EXPECT_EQ(readBytes(contentPath("a.txt")), "a");
        EXPECT_TRUE(leftTemporaries().empty());
        EXPECT_EQ(m_client->runningCount(), 0u);
    }
}

TEST_F(UpdatePassTest, ApplicationArchiveAloneLeavesTheOldIndex)
{
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt"), "a1");
    const QByteArray index = "[Content]\na.txt=2\n[App-MacOSX]\nVelmarquist.app.zip=5\n";
    serveIndex("/u/", index);
    serve("/u/content/a.txt", "a2");
    serve("/u/Velmarquist.app.zip",
          makeZip(QStringLiteral("app.zip"), {QStringLiteral("Velmarquist.app/run")}));
    serve("/u/Velmarquist.app.zip.sig", "not a signature");
    auto updater = makeUpdater();
    m_notifier.onAskNextServer = [&] { updater->cancel(); };
    ASSERT_TRUE(runUpdater(*updater, baseUrl("/u/")));

    // Without the operator's key the archive is refused; the content entry was not fetched in
    // this pass, so the old index stays and the next pass fetches it.
    const auto finished = m_notifier.finishedCalls();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].stage, stageFailed);
    EXPECT_EQ(requestsFor("/u/Velmarquist.app.zip").size(), 1u);
    EXPECT_EQ(requestsFor("/u/Velmarquist.app.zip.sig").size(), 1u);
    EXPECT_TRUE(requestsFor("/u/content/a.txt").empty());
    EXPECT_EQ(readBytes(contentPath("Loader.ini")), kCurrentIndex);
    EXPECT_EQ(readBytes(contentPath("a.txt")), "a1");
    EXPECT_FALSE(updater->restartNeeded());
}

TEST_F(UpdatePassTest, FailedMoveIsListedAndCompletedAtTheNextStart)
{
    writeBytes(contentPath("Loader.ini"), kCurrentIndex);
    writeBytes(contentPath("a.txt/blocker"), "a folder where the file goes");
    const QByteArray index = "[Content]\na.txt=2\n";
    serveIndex("/u/", index);
    serve("/u/content/a.txt", "a2");
    auto updater = makeUpdater();
    std::vector<QStringList> launched;
    updater->installer().setLauncher([&](const QString&, const QStringList& arguments) {
        launched.push_back(arguments);
        return false;
    });
    m_notifier.onAskNextServer = [&] { updater->cancel(); };
    ASSERT_TRUE(runUpdater(*updater, baseUrl("/u/")));
    ASSERT_EQ(m_notifier.finishedCalls().size(), 1u);
    EXPECT_EQ(m_notifier.finishedCalls()[0].stage, stageFailed);
    EXPECT_EQ(readBytes(contentPath("Loader.ini")), kCurrentIndex);
    EXPECT_EQ(readBytes(contentPath("a.txt.tmp")), "a2");
    const QString listPath = m_root.path() + QStringLiteral("/cache/update.filelist");
    EXPECT_TRUE(readBytes(listPath).contains("\na.txt=2\n")) << readBytes(listPath).toStdString();

    // The next start completes the move once nothing stands in its way.
    ASSERT_TRUE(QDir(contentPath("a.txt")).removeRecursively());
    CUpdateInstaller installer(m_options.contentFolder, m_options.applicationFolder,
                               m_options.cacheFolder);
    installer.setSleeper([](int) {});
    installer.completePendingUpdate();
    EXPECT_EQ(readBytes(contentPath("a.txt")), "a2");
    EXPECT_EQ(readBytes(contentPath("Loader.ini")), index);
    EXPECT_FALSE(QFile::exists(listPath));
}

// The version and download-list rules on their own.
class UpdateIndexRulesTest : public UpdatePassTest
{};

TEST_F(UpdateIndexRulesTest, MajorVersionMustMatchByteForByte)
{
    struct VersionCase
    {
        const char* local;
        const char* server;
        bool passes;
    } const cases[] = {
        {"Major=3", "Major=3", true}, {"Major=3", "Major=03", false}, {"major=3", "Major=3", true},
        {"Major=3", "Minor=9", true}, {"Minor=1", "Major=3", false},  {nullptr, "Major=3", false},
        {"Major=3", nullptr, true},
    };
    auto updater = makeUpdater();
    for (const VersionCase& test : cases) {
        SCOPED_TRACE(std::string(test.local ? test.local : "-") + " / " +
                     (test.server ? test.server : "-"));
        auto sections = [](const char* entry) {
            IniSections versions;
            if (entry) {
                const std::string line(entry);
                const std::size_t equals = line.find('=');
                versions[CStringUtf8("Version")][CStringUtf8(line.substr(0, equals).c_str())] =
                    CStringUtf8(line.substr(equals + 1).c_str());
            }
            return versions;
        };
        bool passed = true;
        try {
            updater->checkMajorVersion(CStringUtf8("Version"), sections(test.local),
                                       sections(test.server));
        } catch (const orv::base::EIncorrectVersionError& e) {
            passed = false;
            EXPECT_EQ(std::string(e.what()), "common-string.ask-install-new-version");
        }
        EXPECT_EQ(passed, test.passes);
    }
}

TEST_F(UpdateIndexRulesTest, DownloadListTakesChangedMissingAndSafeEntriesOnly)
{
    writeBytes(contentPath("same.txt"), "x");
    ASSERT_TRUE(QDir().mkpath(contentPath("pack")));
    IniSections local;
    local["Content"] = {{CStringUtf8("same.txt"), CStringUtf8("1")},
                        {CStringUtf8("gone.txt"), CStringUtf8("1")},
                        {CStringUtf8("changed.txt"), CStringUtf8("1")},
                        {CStringUtf8("pack.zip"), CStringUtf8("1")},
                        {CStringUtf8("other.zip"), CStringUtf8("1")}};
    IniSections fresh;
    fresh["Content"] = {{CStringUtf8("same.txt"), CStringUtf8("1")},
                        {CStringUtf8("gone.txt"), CStringUtf8("1")},
                        {CStringUtf8("changed.txt"), CStringUtf8("2")},
                        {CStringUtf8("pack.zip"), CStringUtf8("1")},
                        {CStringUtf8("other.zip"), CStringUtf8("1")},
                        {CStringUtf8("../up.txt"), CStringUtf8("1")},
                        {CStringUtf8("a/../../up.txt"), CStringUtf8("1")},
                        {CStringUtf8("/abs.txt"), CStringUtf8("1")}};
    fresh["App"] = {{CStringUtf8("tool.bin"), CStringUtf8("1")}};
    auto updater = makeUpdater();
    IniSections list;
    updater->computeDownloadList(local, fresh, list);
    std::vector<std::string> keys;
    for (const auto& entry : list["Content"]) {
        keys.push_back(entry.first.toStdString());
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"changed.txt", "gone.txt", "other.zip"}));
    EXPECT_EQ(list["App"].size(), 1u);
    EXPECT_EQ(list["Content"][CStringUtf8("changed.txt")].toStdString(), "2");

    EXPECT_EQ(updater->displayName(m_options.contentFolder + "skins/a.png.tmp").toStdString(),
              "skins/a.png");
    EXPECT_EQ(updater->displayName(m_options.applicationFolder + "tool.bin.tmp").toStdString(),
              "tool.bin");
}

} // namespace
} // namespace Poker::cc
