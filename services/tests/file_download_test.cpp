#include "services/file_download.h"
#include "services/network_client.h"
#include "testsupport/loopback_http_server.h"
#include "testsupport/qt_event_wait.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;
using vq_testsupport::CHttpTestResponse;
using vq_testsupport::CLoopbackHttpServer;

struct DownloadEvent
{
    bool finished = false;
    std::string text;
    int done = 0;
    int total = 0;
};

class RecordingDownloadNotifier : public IDownloadNotifier
{
public:
    void onDownloadProgress(CFileDownload*, const CStringUtf8&, int done, int total) override
    {
        events.push_back({false, std::string(), done, total});
    }
    void onDownloadFinished(CFileDownload* download, const CStringUtf8& result) override
    {
        events.push_back({true, result.toStdString(), 0, 0});
        if (!errorToSet.empty()) {
            download->setError(CStringUtf8(errorToSet.c_str()));
        }
    }
    std::size_t finishedCount() const
    {
        std::size_t count = 0;
        for (const DownloadEvent& event : events) {
            count += event.finished ? 1 : 0;
        }
        return count;
    }

    std::vector<DownloadEvent> events;
    std::string errorToSet;
};

class FileDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.listen());
        m_client = std::make_unique<CNetworkClient>();
    }
    CStringUtf8 url(const char* path) const
    {
        return CStringUtf8(m_server.url(QByteArray(path)).constData());
    }
    CStringUtf8 path(const char* name) const
    {
        return CStringUtf8(
            (m_folder.path() + QLatin1Char('/') + QLatin1String(name)).toUtf8().constData());
    }

    vq_testsupport::CQtWarningCapture m_warnings;
    QTemporaryDir m_folder;
    CLoopbackHttpServer m_server;
    std::unique_ptr<CNetworkClient> m_client;
    RecordingDownloadNotifier m_notifier;
};

TEST_F(FileDownloadTest, InMemoryReplyReachesTheNotifierWhichMayTurnItIntoAFailure)
{
    CHttpTestResponse response;
    response.body = "{\"status\":0}";
    m_server.setResponse("/status.json", response);

    for (const std::string& errorToSet : {std::string(), std::string("judged bad")}) {
        m_notifier.events.clear();
        m_notifier.errorToSet = errorToSet;
        CFileDownload download(m_client.get(), url("/status.json"), CStringUtf8(), &m_notifier);
        download.start(false);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return download.isFinished(); }));
        ASSERT_FALSE(m_notifier.events.empty());
        EXPECT_FALSE(m_notifier.events.front().finished);
        EXPECT_EQ(m_notifier.events.front().done, 0);
        EXPECT_EQ(m_notifier.events.front().total, CFileDownload::kUnknownTotal);
        EXPECT_TRUE(m_notifier.events.back().finished);
        EXPECT_EQ(m_notifier.events.back().text, "{\"status\":0}");
        EXPECT_EQ(download.error().toStdString(), errorToSet);
    }
}

TEST_F(FileDownloadTest, FailedFileDownloadReportsTheTargetAndKeepsTheErrorText)
{
    CFileDownload download(m_client.get(), url("/missing"), path("file.tmp"), &m_notifier);
    download.start(false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return download.isFinished(); }));
    EXPECT_EQ(m_notifier.events.back().text, path("file.tmp").toStdString());
    EXPECT_NE(download.error().toStdString().find("Not Found"), std::string::npos)
        << download.error().toStdString();
    EXPECT_FALSE(QFile::exists(m_folder.path() + QStringLiteral("/file.tmp")));

    // A second completion of a finished download changes nothing.
    download.networkRequestComplete(m_client.get(), nullptr, true, CStringUtf8("late"));
    EXPECT_EQ(m_notifier.finishedCount(), 1u);
    EXPECT_TRUE(download.hasError());
}

TEST_F(FileDownloadTest, DeletingAnUnfinishedDownloadAbortsItsRequestAsAFailure)
{
    CHttpTestResponse stall;
    stall.stall = CHttpTestResponse::Stall::NoAnswer;
    m_server.setResponse("/stall", stall);
    {
        CFileDownload download(m_client.get(), url("/stall"), path("stall.tmp"), &m_notifier);
        download.start(false);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return m_server.requestCount("/stall") > 0; }));
        EXPECT_FALSE(download.isFinished());
    }
    EXPECT_EQ(m_notifier.finishedCount(), 1u);
    EXPECT_EQ(m_client->runningCount(), 0u);
}

TEST_F(FileDownloadTest, CancelIfRunningEndsAStalledDownloadAtOnce)
{
    CHttpTestResponse stall;
    stall.stall = CHttpTestResponse::Stall::MidBody;
    stall.body = QByteArray(1 << 16, 'x');
    m_server.setResponse("/half", stall);
    CFileDownload download(m_client.get(), url("/half"), path("half.tmp"), &m_notifier);
    download.start(false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return m_server.requestCount("/half") > 0; }));
    download.markCancelled();
    download.cancelIfRunning();
    EXPECT_TRUE(download.isFinished());
    EXPECT_TRUE(download.hasError());
    EXPECT_FALSE(QFile::exists(m_folder.path() + QStringLiteral("/half.tmp")));
    EXPECT_TRUE(m_warnings.take().isEmpty());
}

} // namespace
} // namespace Poker::cc
