#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"
#include "base/system/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace orv::base::system {
namespace {

using logcapture::CConfigLogCapture;

// Runs a function; records the POSIX handle of the thread that ran it.
class CFunctionRunnable : public IRunnable
{
public:
    explicit CFunctionRunnable(std::function<void()> body) : m_body(std::move(body)) {}

    void run() override
    {
        m_handle = static_cast<std::uint64_t>(pthread_self());
        m_ran = true;
        m_body();
    }

    bool ran() const { return m_ran.load(); }
    std::uint64_t handle() const { return m_handle.load(); }

private:
    std::function<void()> m_body;
    std::atomic<bool> m_ran{false};
    std::atomic<std::uint64_t> m_handle{0};
};

bool waitForThreadTestFlag(const std::atomic<bool>& flag)
{
    // Bounded: a broken thread fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(ThreadTest, RunsTheBodyAndJoins)
{
    std::atomic<int> calls{0};
    CFunctionRunnable body([&] { ++calls; });
    CThread thread(&body);
    EXPECT_FALSE(thread.isJoinable());
    thread.start();
    EXPECT_TRUE(thread.isJoinable());
    thread.join();
    EXPECT_FALSE(thread.isJoinable());
    EXPECT_EQ(1, calls.load());
    EXPECT_NE(static_cast<std::uint64_t>(pthread_self()), body.handle());
    // A second join does nothing.
    thread.join();
}

TEST(ThreadTest, NeverStartedThreadJoinsAndDropsQuietly)
{
    CFunctionRunnable body([] {});
    {
        CThread thread(&body);
        thread.join();
        EXPECT_FALSE(thread.isJoinable());
    }
    EXPECT_FALSE(body.ran());
    EXPECT_EQ(nullptr, threadEntry(nullptr));
}

// Lives to the end of the process, so the detached thread may use it until it ends.
class CDetachedRunnable : public IRunnable
{
public:
    void run() override
    {
        waitForThreadTestFlag(release);
        finished = true;
    }

    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
};

TEST(ThreadTest, DroppedRunningThreadIsDetachedAndRunsToItsEnd)
{
    static CDetachedRunnable body;
    {
        CThread thread(&body);
        thread.start();
        EXPECT_TRUE(thread.isJoinable());
    }
    body.release = true;
    EXPECT_TRUE(waitForThreadTestFlag(body.finished));
}

struct ThreadFailureCase
{
    const char* label;
    std::function<void()> body;
    // What follows "Thread <handle> stopped by Exception".
    std::string report;
};

TEST(ThreadTest, FailingBodyEndsItsThreadAloneWithOneErrorLine)
{
    const ThreadFailureCase cases[] = {
        {"conversion", [] { throw EConversionException("bad number 'x'"); },
         " Exception orv::base::EConversionException caught. Message: bad number 'x'"},
        {"standard", [] { throw std::runtime_error("disk gone"); },
         " Exception std::runtime_error caught. Message: disk gone"},
        {"integer", [] { throw 42; }, " Unknown exception caught."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CConfigLogCapture capture;
        CFunctionRunnable failing(c.body);
        CThread thread(&failing);
        thread.start();
        thread.join();

        const auto records = CConfigLogCapture::recordsOf("System");
        ASSERT_EQ(1u, records.size());
        EXPECT_EQ("ERROR", records[0].level);
        EXPECT_EQ("Thread " + std::to_string(failing.handle()) + " stopped by Exception" + c.report,
                  records[0].message);

        // The process goes on: the next thread runs normally.
        CFunctionRunnable next([] {});
        CThread nextThread(&next);
        nextThread.start();
        nextThread.join();
        EXPECT_TRUE(next.ran());
        EXPECT_EQ(1u, CConfigLogCapture::recordsOf("System").size());
    }
}

TEST(ThreadTest, FailingBodyLogsNothingWhenSystemLoggerIsAboveError)
{
    CConfigLogCapture capture("<logger prefix=\"System\" appenders=\"capture\" level=\"fatal\"/>");
    CFunctionRunnable failing([] { throw std::runtime_error("quiet"); });
    CThread thread(&failing);
    thread.start();
    thread.join();
    EXPECT_TRUE(failing.ran());
    EXPECT_TRUE(CConfigLogCapture::recordsOf("System").empty());
}

} // namespace
} // namespace orv::base::system
