// Running requests of the HTTP client: duplicates, cancelling, the transfer time-out, a
// request object passed twice, calls from another thread and the client's destruction.

#include "services/tests/network_client_test_support.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Poker::cc::nettest {
namespace {

using namespace std::chrono_literals;

class NetworkClientControlTest : public NetworkClientTest
{
protected:
    void SetUp() override
    {
        NetworkClientTest::SetUp();
        CHttpTestResponse stall;
        stall.stall = CHttpTestResponse::Stall::NoAnswer;
        m_server.setResponse("/stall", stall);
        m_server.setResponse("/stall2", stall);
        m_server.setResponse("/stall3", stall);
        CHttpTestResponse midBody;
        midBody.generatedSize = 512 * 1024;
        midBody.stall = CHttpTestResponse::Stall::MidBody;
        m_server.setResponse("/half", midBody);
        CHttpTestResponse ok;
        ok.body = "done";
        m_server.setResponse("/ok", ok);
    }

    // Runs the event loop until the server has seen `count` requests.
    bool waitForServerRequests(std::size_t count)
    {
        return vq_testsupport::waitUntil([&] { return m_server.requests().size() >= count; });
    }
};

TEST_F(NetworkClientControlTest, ARepeatedGetOfTheSameReceiverFailsAndTheFirstGoesOn)
{
    CNetworkRequest* first = get("/ok");
    CNetworkRequest* second = get("/ok");
    CRecordingReceiver other;
    m_client->executeRequest(first, &m_receiver);
    m_client->executeRequest(second, &m_receiver);
    m_client->executeRequest(get("/ok"), &other); // another receiver: not a duplicate
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    ASSERT_TRUE(other.waitForCompletions(1));
    const auto done = m_receiver.completions();
    EXPECT_EQ(done.at(0).request, second);
    EXPECT_FALSE(done.at(0).succeeded);
    EXPECT_EQ(done.at(0).text, std::string("Duplicate request for ") + url("/ok").c_str() +
                                   ": the same request is running");
    EXPECT_EQ(done.at(1).request, first);
    EXPECT_TRUE(done.at(1).succeeded);
    EXPECT_TRUE(other.completions().at(0).succeeded);
    EXPECT_EQ(m_server.requestCount("/ok"), 2);

    // Downloads are duplicates by their target file, whatever their address.
    CRecordingReceiver files;
    m_client->executeRequest(get("/ok", filePath("a")), &files);
    m_client->executeRequest(get("/ok?other", filePath("a")), &files);
    m_client->executeRequest(get("/ok", filePath("b")), &files);
    ASSERT_TRUE(files.waitForCompletions(3));
    int failed = 0;
    for (const CRecordedCall& call : files.completions()) {
        failed += call.succeeded ? 0 : 1;
    }
    EXPECT_EQ(failed, 1);
}

TEST_F(NetworkClientControlTest, CancelEndsStalledRequestsAtOnceOldestFirst)
{
    const CStringUtf8 target = filePath("content.bin");
    ASSERT_TRUE(writeFile(target, "old content"));
    CNetworkRequest* first = get("/stall");
    CNetworkRequest* second = get("/half", target);
    auto* third = new CNetworkRequest(CNetworkRequest::kPost, url("/stall3"));
    third->addFormField("a", "b");
    CRecordingReceiver bystander;
    m_client->executeRequest(first, &m_receiver);
    m_client->executeRequest(second, &m_receiver);
    m_client->executeRequest(third, &m_receiver);
    m_client->executeRequest(get("/stall2"), &bystander);
    ASSERT_TRUE(waitForServerRequests(4));
    // The half body has arrived in the temporary file.
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return fileExists(target + ".downloading"); }));

    m_client->cancelRequests(&m_receiver);
    const auto done = m_receiver.completions();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].request, first);
    EXPECT_EQ(done[1].request, second);
    EXPECT_EQ(done[2].request, third);
    for (const CRecordedCall& call : done) {
        EXPECT_FALSE(call.succeeded);
        EXPECT_EQ(call.text, "Operation canceled");
    }
    EXPECT_EQ(fileBytes(target), "old content");
    EXPECT_FALSE(fileExists(target + ".downloading"));
    EXPECT_EQ(bystander.completionCount(), 0u);
    EXPECT_EQ(m_client->runningCount(), 1u);

    CRecordingReceiver idle;
    m_client->cancelRequests(&idle);
    EXPECT_EQ(idle.completionCount(), 0u);
    m_client->cancelRequests(&bystander);
    EXPECT_EQ(bystander.completionCount(), 1u);
}

TEST_F(NetworkClientControlTest, ATransferThatStallsTimesOutAndKeepsTheOldFile)
{
    m_client->setTransferTimeout(300ms);
    const CStringUtf8 target = filePath("content.bin");
    ASSERT_TRUE(writeFile(target, "old content"));
    m_client->executeRequest(get("/stall"), &m_receiver);
    m_client->executeRequest(get("/half", target), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    for (const CRecordedCall& call : m_receiver.completions()) {
        EXPECT_FALSE(call.succeeded);
        EXPECT_EQ(call.text, "Transfer timed out: no data for 300 ms");
    }
    EXPECT_EQ(fileBytes(target), "old content");
    EXPECT_FALSE(fileExists(target + ".downloading"));
    EXPECT_EQ(m_client->runningCount(), 0u);
}

TEST_F(NetworkClientControlTest, ARequestObjectPassedTwiceFailsOnceInReleaseBuilds)
{
    m_client->setStopOnMisuse(false);
    CNetworkRequest* request = get("/stall");
    m_client->executeRequest(request, &m_receiver);
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    const auto done = m_receiver.completions();
    EXPECT_EQ(done.at(0).request, request);
    EXPECT_FALSE(done.at(0).succeeded);
    EXPECT_EQ(done.at(0).text,
              std::string("Duplicate request instance for ") + url("/stall").c_str());
    EXPECT_EQ(m_client->runningCount(), 0u);
    // Nothing more arrives for it.
    m_client->executeRequest(get("/ok"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    EXPECT_EQ(m_receiver.completionCount(), 2u);
}

TEST_F(NetworkClientControlTest, CallsFromAnotherThreadRunAndReportInTheGuiThread)
{
    QThread* const guiThread = QThread::currentThread();
    const CStringUtf8 target = filePath("from-worker.bin");
    std::atomic<bool> workerDone{false};
    CRecordingReceiver cancelled;
    std::thread worker([&] {
        m_client->executeRequest(get("/ok", target), &m_receiver);
        m_client->executeRequest(get("/ok"), &m_receiver);
        m_client->executeRequest(get("/stall"), &cancelled);
        m_client->cancelRequests(&cancelled);
        workerDone = true;
    });
    const bool finished = vq_testsupport::waitUntil([&] { return workerDone.load(); });
    worker.join();
    ASSERT_TRUE(finished);
    // The cancel ran in the GUI thread before the worker's call returned.
    ASSERT_EQ(cancelled.completionCount(), 1u);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    for (const CRecordingReceiver* receiver : {&m_receiver, &cancelled}) {
        for (const CRecordedCall& call : receiver->all()) {
            EXPECT_EQ(call.thread, guiThread) << call.kind;
        }
    }
    EXPECT_EQ(fileBytes(target), "done");
}

TEST_F(NetworkClientControlTest, AReceiverMayStartTheNextRequestFromItsCompletion)
{
    int started = 0;
    m_receiver.onComplete = [&](CNetworkRequest*) {
        if (started++ == 0) {
            m_client->executeRequest(get("/ok"), &m_receiver); // same address: not a duplicate
        }
    };
    m_client->executeRequest(get("/ok"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    EXPECT_TRUE(m_receiver.completions().at(1).succeeded);
}

TEST_F(NetworkClientControlTest, DestroyingTheClientDropsRunningRequestsSilently)
{
    const CStringUtf8 target = filePath("content.bin");
    ASSERT_TRUE(writeFile(target, "old content"));
    m_client->executeRequest(get("/stall"), &m_receiver);
    m_client->executeRequest(get("/half", target), &m_receiver);
    ASSERT_TRUE(waitForServerRequests(2));
    m_client.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_receiver.completionCount(), 0u);
    EXPECT_EQ(fileBytes(target), "old content");
    EXPECT_FALSE(fileExists(target + ".downloading"));
}

} // namespace
} // namespace Poker::cc::nettest
