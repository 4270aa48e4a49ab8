#include "base/config/libraries_initializer.h"
#include "base/config/system_event_handler.h"
#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orv::base::config {
namespace {

using logcapture::CapturedLogRecord;
using logcapture::CConfigLogCapture;

std::atomic<int> gSignalTestForeignCalls{0};

void signalTestForeignHandler(int)
{
    ++gSignalTestForeignCalls;
}

// Installs a handler of the test's own for the four signals before each test, so that a
// signal that reaches the process while the handler under test is not installed is harmless,
// and checks that the handler under test gives it back. Restores the original dispositions.
class SystemEventHandlerTest : public ::testing::Test
{
protected:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP};

    void SetUp() override
    {
        struct sigaction action = {};
        action.sa_handler = &signalTestForeignHandler;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ::sigaction(kSignals[i], &action, &m_original[i]));
        gSignalTestForeignCalls = 0;
    }

    void TearDown() override
    {
        CSystemEventHandler::instance().shutdown();
        CSystemEventHandler::instance().setListener(nullptr);
        for (std::size_t i = 0; i < 4; ++i) {
            struct sigaction current = {};
            ::sigaction(kSignals[i], &m_original[i], &current);
            EXPECT_EQ(&signalTestForeignHandler, current.sa_handler)
                << "disposition of signal " << kSignals[i] << " not given back";
        }
    }

    // Raises the signal and waits (bounded) until the handler has dealt with it.
    static bool raiseAndWait(int signalNumber)
    {
        CSystemEventHandler& handler = CSystemEventHandler::instance();
        const std::uint64_t before = handler.handledSignalCount();
        if (::raise(signalNumber) != 0)
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (handler.handledSignalCount() == before) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    struct sigaction m_original[4] = {};
};

class CRecordingSignalListener : public ISystemEventListener
{
public:
    explicit CRecordingSignalListener(bool failing = false) : m_failing(failing) {}

    void onTerminateSignal(const CStringUtf8& text) override
    {
        note(std::string("terminate: ") + text.c_str());
    }
    void onHangUpSignal(const CStringUtf8& text) override
    {
        note(std::string("hang up: ") + text.c_str());
    }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Records of "Orv.Config.Init" that existed when the listener was called.
    std::vector<std::size_t> recordsSeen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_recordsSeen;
    }

private:
    void note(std::string call)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
            m_recordsSeen.push_back(CConfigLogCapture::recordsOf("Orv.Config.Init").size());
        }
        if (m_failing)
            throw std::runtime_error("listener broke");
    }

    bool m_failing;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<std::size_t> m_recordsSeen;
};

TEST(SystemEventHandlerTextTest, TextsOfTheServedSignals)
{
    EXPECT_STREQ("SIGHUP received", CSystemEventHandler::signalText(SIGHUP));
    EXPECT_STREQ("SIGINT received", CSystemEventHandler::signalText(SIGINT));
    EXPECT_STREQ("SIGQUIT received", CSystemEventHandler::signalText(SIGQUIT));
    EXPECT_STREQ("SIGTERM received", CSystemEventHandler::signalText(SIGTERM));
    EXPECT_EQ(nullptr, CSystemEventHandler::signalText(SIGUSR1));
    EXPECT_EQ(nullptr, CSystemEventHandler::signalText(0));
    EXPECT_EQ(CStringUtf8("SystemEventHandler"), CSystemEventHandler::instance().getName());
}

TEST_F(SystemEventHandlerTest, HangUpWithoutListenerPrintsAndLogsAndTheProcessGoesOn)
{
    CConfigLogCapture capture;
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    ASSERT_EQ(nullptr, handler.listener());
    handler.initialize();

    ::testing::internal::CaptureStdout();
    const bool handled = raiseAndWait(SIGHUP);
    const std::string output = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(handled);
    EXPECT_EQ("SIGHUP received\n", output);
    EXPECT_EQ((std::vector<CapturedLogRecord>{
                  CConfigLogCapture::record("INFO", "Orv.Config.Init", "SIGHUP received")}),
              CConfigLogCapture::recordsOf("Orv.Config.Init"));
    EXPECT_EQ(0, gSignalTestForeignCalls.load());
}

TEST_F(SystemEventHandlerTest, ListenerHearsEachSignalBeforeItIsLogged)
{
    struct Case
    {
        int signalNumber;
        const char* call;
        const char* text;
    };
    const Case cases[] = {
        {SIGHUP, "hang up: SIGHUP received", "SIGHUP received"},
        {SIGTERM, "terminate: SIGTERM received", "SIGTERM received"},
        {SIGINT, "terminate: SIGINT received", "SIGINT received"},
        {SIGQUIT, "terminate: SIGQUIT received", "SIGQUIT received"},
    };
    CConfigLogCapture capture;
    CRecordingSignalListener listener;
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.setListener(&listener);
    handler.initialize();

    ::testing::internal::CaptureStdout();
    std::vector<std::string> expectedCalls;
    std::vector<std::size_t> expectedSeen;
    std::vector<CapturedLogRecord> expectedRecords;
    std::string expectedOutput;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        expectedSeen.push_back(expectedRecords.size());
        EXPECT_TRUE(raiseAndWait(c.signalNumber));
        expectedCalls.push_back(c.call);
        expectedRecords.push_back(CConfigLogCapture::record("INFO", "Orv.Config.Init", c.text));
        expectedOutput += std::string(c.text) + "\n";
    }
    EXPECT_EQ(expectedOutput, ::testing::internal::GetCapturedStdout());
    EXPECT_EQ(expectedCalls, listener.calls());
    EXPECT_EQ(expectedSeen, listener.recordsSeen());
    EXPECT_EQ(expectedRecords, CConfigLogCapture::recordsOf("Orv.Config.Init"));
    EXPECT_EQ(0, gSignalTestForeignCalls.load());
}

TEST_F(SystemEventHandlerTest, FailingListenerIsLoggedAndLaterSignalsAreStillServed)
{
    CConfigLogCapture capture;
    CRecordingSignalListener listener(true);
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.setListener(&listener);
    handler.initialize();

    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(raiseAndWait(SIGTERM));
    EXPECT_TRUE(raiseAndWait(SIGHUP));
    EXPECT_EQ("SIGTERM received\nSIGHUP received\n", ::testing::internal::GetCapturedStdout());

    const auto records = CConfigLogCapture::recordsOf("Orv.Config.Init");
    ASSERT_EQ(4u, records.size());
    EXPECT_EQ(CConfigLogCapture::record("ERROR", "Orv.Config.Init",
                                        "Signal listener failed for SIGTERM received Exception "
                                        "std::runtime_error caught. Message: listener broke"),
              records[0]);
    EXPECT_EQ(CConfigLogCapture::record("INFO", "Orv.Config.Init", "SIGTERM received"), records[1]);
    EXPECT_EQ(CConfigLogCapture::record("INFO", "Orv.Config.Init", "SIGHUP received"), records[3]);
}

TEST_F(SystemEventHandlerTest, RunsAsALibraryInitialiserAndGivesTheSignalsBack)
{
    CConfigLogCapture capture;
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    {
        CLibrariesInitializer registry;
        registry.add(&handler, false);
        registry.initialize();
        // A second initialisation of the handler itself changes nothing.
        handler.initialize();
        struct sigaction current = {};
        ASSERT_EQ(0, ::sigaction(SIGTERM, nullptr, &current));
        EXPECT_NE(&signalTestForeignHandler, current.sa_handler);
        registry.shutdown();
    }
    // Given back: the test's own handler receives the signal again.
    ASSERT_EQ(0, ::raise(SIGHUP));
    EXPECT_EQ(1, gSignalTestForeignCalls.load());

    const auto records = CConfigLogCapture::recordsOf("Orv.Config");
    std::vector<std::string> messages;
    for (const auto& record : records)
        messages.push_back(record.message);
    EXPECT_EQ((std::vector<std::string>{
                  "Initialization of libraries started", "Initializing: SystemEventHandler",
                  "Initialized: SystemEventHandler", "All libraries have been initialized",
                  "Shuting down of libraries started", "Shuting down: SystemEventHandler",
                  "Shut down: SystemEventHandler", "All libraries have been shut down"}),
              messages);

    // It can be installed again after a shutdown.
    handler.initialize();
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(raiseAndWait(SIGHUP));
    EXPECT_EQ("SIGHUP received\n", ::testing::internal::GetCapturedStdout());
}

} // namespace
} // namespace orv::base::config
