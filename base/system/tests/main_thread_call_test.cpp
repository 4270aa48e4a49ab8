#include "base/system/main_thread_call.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orv::base::system {
namespace {

// Runs the main thread's event loop until `done` holds or ten seconds have passed.
template <class Done> bool runMainLoopUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(10000)) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The base tests run without an application object; these make one of their own.
class MainThreadCallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }

    int m_argc = 1;
    char m_name[16] = "main_thread";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

TEST(MainThreadCallWithoutApplication, NothingRunsAndTheCallerHearsSo)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    bool ran = false;
    EXPECT_FALSE(isMainThread());
    EXPECT_FALSE(postToMainThread([&] { ran = true; }));
    EXPECT_FALSE(runOnMainThread([&] { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadCallTest, OnTheMainThreadTheBlockingCallRunsAtOnce)
{
    EXPECT_TRUE(isMainThread());
    int value = 0;
    EXPECT_TRUE(runOnMainThread([&] { value = 7; }));
    EXPECT_EQ(value, 7);
    EXPECT_THROW(runOnMainThread([] { throw std::runtime_error("work failed"); }),
                 std::runtime_error);
}

TEST_F(MainThreadCallTest, PostedWorkRunsOnALaterPassInOrder)
{
    std::vector<int> order;
    ASSERT_TRUE(postToMainThread([&] { order.push_back(1); }));
    ASSERT_TRUE(postToMainThread([] { throw std::runtime_error("logged, not raised"); }));
    ASSERT_TRUE(postToMainThread([&] { order.push_back(2); }));
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(runMainLoopUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadCallTest, WorkFromAnotherThreadRunsOnTheMainThread)
{
    QThread* const mainThread = QThread::currentThread();
    std::vector<int> order;        // touched on the main thread only
    std::vector<QThread*> threads; // likewise
    std::atomic<bool> workerDone{false};
    int blockingResult = 0; // written on the main thread, read by the worker after the call
    bool workerSawResult = false;
    bool workerSawException = false;
    bool workerOnMain = true;

    std::thread worker([&] {
        workerOnMain = isMainThread();
        postToMainThread([&] {
            order.push_back(1);
            threads.push_back(QThread::currentThread());
        });
        postToMainThread([&] {
            order.push_back(2);
            threads.push_back(QThread::currentThread());
        });
        // Queued behind the two posts: when it returns, they have run too.
        const bool ran = runOnMainThread([&] {
            order.push_back(3);
            threads.push_back(QThread::currentThread());
            blockingResult = 42;
        });
        workerSawResult = ran && blockingResult == 42;
        try {
            runOnMainThread([] { throw std::runtime_error("raised in the caller"); });
        } catch (const std::runtime_error&) {
            workerSawException = true;
        }
        workerDone = true;
    });
    const bool finished = runMainLoopUntil([&] { return workerDone.load(); });
    worker.join();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(workerOnMain);
    EXPECT_TRUE(workerSawResult);
    EXPECT_TRUE(workerSawException);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    for (QThread* thread : threads) {
        EXPECT_EQ(thread, mainThread);
    }
}

} // namespace
} // namespace orv::base::system
