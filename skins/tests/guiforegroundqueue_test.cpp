#include "config/poker_configuration.h"
#include "controls/core/scltimer.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetform.h"
#include "skins/guiforegroundqueue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Poker::gui {
namespace {

// A queue over plain objects: one of them is "in front"; bringing a window forward puts it in
// front unless the test refuses it. Every call is logged by the window's object name.
class CRecordingQueue : public CForegroundQueueBase
{
public:
    QObject* front = nullptr;
    bool refuseFront = false;
    std::int32_t delayMs = 5000;
    std::vector<std::string> log;
    std::function<void(QObject*)> onBring;

    using CForegroundQueueBase::activate;

protected:
    bool isForeground(QObject* window, bool /*countMessageBoxes*/) override
    {
        return window != nullptr && window == front;
    }
    void bringToForeground(QObject* window, bool /*autoOpen*/) override
    {
        log.push_back("bring " + name(window));
        if (!refuseFront) {
            front = window;
        }
        if (onBring) {
            onBring(window);
        }
    }
    void requestAttention(QObject* window) override { log.push_back("attention " + name(window)); }
    std::int32_t retryDelayMs() const override { return delayMs; }

private:
    static std::string name(QObject* window)
    {
        return window == nullptr ? "null" : window->objectName().toStdString();
    }
};

class ForegroundQueueTest : public ::testing::Test
{
protected:
    ForegroundQueueTest()
    {
        for (const char* name : {"A", "B", "C"}) {
            auto window = std::make_unique<QObject>();
            window->setObjectName(QString::fromLatin1(name));
            windows.push_back(std::move(window));
        }
    }
    QObject* a() const { return windows[0].get(); }
    QObject* b() const { return windows[1].get(); }
    QObject* c() const { return windows[2].get(); }
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> log;
        log.swap(queue.log);
        return log;
    }
    using Log = std::vector<std::string>;

    std::vector<std::unique_ptr<QObject>> windows;
    CRecordingQueue queue;
};

TEST_F(ForegroundQueueTest, SecondWindowWaitsThenComesForwardOnItsTimer)
{
    queue.push(a());
    EXPECT_EQ(takeLog(), Log{"bring A"});
    queue.push(b());
    EXPECT_EQ(takeLog(), Log{"attention B"});
    scl::CTimer* timer = queue.retryTimer(b());
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isStarted());
    queue.push(b());
    EXPECT_EQ(takeLog(), Log{"attention B"});
    EXPECT_EQ(queue.retryTimer(b()), timer); // no second timer

    queue.onTimerFired(timer);
    EXPECT_EQ(takeLog(), Log{"bring B"});
    EXPECT_EQ(queue.retryTimer(b()), nullptr);
    EXPECT_EQ(queue.front, b());
    EXPECT_EQ(queue.queuedWindows(), (std::vector<QObject*>{a(), b()}));
}

TEST_F(ForegroundQueueTest, WithoutADelayAWaitingWindowOnlyAsksForAttention)
{
    queue.delayMs = 0;
    queue.push(a());
    queue.push(b());
    EXPECT_EQ(takeLog(), (Log{"bring A", "attention B"}));
    EXPECT_EQ(queue.retryTimer(b()), nullptr);
}

TEST_F(ForegroundQueueTest, PushingTheWindowInFrontChangesNothing)
{
    queue.push(a());
    takeLog();
    queue.push(a());
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(queue.queuedWindows().size(), 1u);
}

TEST_F(ForegroundQueueTest, PoppingTheFrontBringsTheNextForward)
{
    struct SCase
    {
        const char* name;
        int popped; // index of the window popped while in front
        Log expected;
    };
    const SCase cases[] = {
        {"the next one", 0, Log{"bring B"}},
        {"the last one wraps to the first", 2, Log{"bring A"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingQueue fresh;
        fresh.delayMs = 0;
        for (const auto& window : windows) {
            fresh.push(window.get());
        }
        fresh.front = windows[static_cast<std::size_t>(c.popped)].get();
        fresh.log.clear();
        fresh.pop(fresh.front);
        EXPECT_EQ(fresh.log, c.expected);
        EXPECT_EQ(fresh.queuedWindows().size(), 2u);
    }
}

TEST_F(ForegroundQueueTest, PoppingWhatIsNotQueued)
{
    queue.push(a());
    queue.push(b());
    queue.front = nullptr; // the player activated some other window
    takeLog();
    queue.pop(c());
    EXPECT_EQ(takeLog(), Log{"bring A"});

    queue.pop(c()); // A is in front now: nothing
    EXPECT_TRUE(takeLog().empty());

    CRecordingQueue empty;
    empty.pop(a());
    EXPECT_TRUE(empty.log.empty());
    queue.pop(nullptr);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ForegroundQueueTest, PoppingAWindowNotInFrontActivatesNobody)
{
    queue.push(a());
    queue.push(b());
    takeLog();
    queue.pop(b());
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(queue.queuedWindows(), std::vector<QObject*>{a()});
}

TEST_F(ForegroundQueueTest, AutoOpenDecidesTheAttentionRequestOfActivation)
{
    struct SCase
    {
        bool autoOpen;
        Log expected;
    };
    const SCase cases[] = {
        {true, Log{"bring A", "attention A", "attention B"}},
        {false, Log{"bring A", "attention B"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.autoOpen);
        CRecordingQueue fresh;
        fresh.setAutoOpen(c.autoOpen);
        fresh.refuseFront = true; // the window manager keeps the front elsewhere
        fresh.push(a());
        fresh.front = a();
        fresh.push(b()); // step 3 of push asks for attention whatever the flag
        EXPECT_EQ(fresh.log, c.expected);
    }
}

TEST_F(ForegroundQueueTest, DestroyedWindowsAreSkippedAndLeaveAtTheNextPop)
{
    queue.push(a());
    queue.push(b());
    scl::CTimer* timer = queue.retryTimer(b());
    ASSERT_NE(timer, nullptr);
    windows[1].reset();
    takeLog();
    queue.onTimerFired(timer);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(queue.queuedWindows(), (std::vector<QObject*>{a(), nullptr}));
    queue.pop(a());
    EXPECT_TRUE(queue.queuedWindows().empty());
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ForegroundQueueTest, TimerFiringIntoAWindowThatIsPoppedAndDestroyed)
{
    // A real time-out: activating B makes the table pop and close B from inside the time-out
    // of B's own retry timer.
    queue.delayMs = 1;
    queue.push(a());
    queue.push(b());
    ASSERT_NE(queue.retryTimer(b()), nullptr);
    queue.onBring = [this](QObject* window) {
        if (window == b()) {
            queue.pop(window);
            windows[1].reset();
        }
    };
    QElapsedTimer clock;
    clock.start();
    while (windows[1] != nullptr && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ASSERT_EQ(windows[1], nullptr);
    EXPECT_EQ(queue.queuedWindows(), std::vector<QObject*>{a()});
    QCoreApplication::processEvents(); // the retired timer record goes now
    queue.push(c());
    EXPECT_NE(queue.retryTimer(c()), nullptr);
}

TEST_F(ForegroundQueueTest, QueueDestroyedWithPendingAndRetiredTimers)
{
    auto owned = std::make_unique<CRecordingQueue>();
    owned->push(a());
    owned->push(b());
    owned->push(c());
    ASSERT_NE(owned->retryTimer(c()), nullptr);
    owned->onTimerFired(owned->retryTimer(b())); // B's record waits for the event loop
    owned.reset();
    QCoreApplication::processEvents(); // the deferred clean-up finds the queue gone
}

TEST_F(ForegroundQueueTest, DelayComesFromTheConfiguration)
{
    class CConfiguredQueue : public CForegroundQueueBase
    {
    public:
        std::int32_t delay() const { return retryDelayMs(); }

    protected:
        bool isForeground(QObject*, bool) override { return false; }
        void bringToForeground(QObject*, bool) override {}
        void requestAttention(QObject*) override {}
    };
    auto& configuration = common::pokerConfiguration();
    const unsigned previous = configuration.bringTableToFrontAfterMilliseconds;
    for (const unsigned value : {0u, 1500u, 0xFFFFFFFFu}) {
        configuration.bringTableToFrontAfterMilliseconds = value;
        EXPECT_EQ(CConfiguredQueue().delay(),
                  value > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<std::int32_t>(value));
    }
    configuration.bringTableToFrontAfterMilliseconds = previous;
}

// The offscreen platform notes that it cannot raise windows or pass size hints on; those notes
// are the platform's, every other message goes to the test program's handler.
class CForegroundPlatformNotes
{
public:
    CForegroundPlatformNotes() { s_previous = qInstallMessageHandler(&handle); }
    ~CForegroundPlatformNotes() { qInstallMessageHandler(s_previous); }
    CForegroundPlatformNotes(const CForegroundPlatformNotes&) = delete;
    CForegroundPlatformNotes& operator=(const CForegroundPlatformNotes&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (!text.startsWith(QLatin1String("This plugin does not support")) &&
            s_previous != nullptr) {
            s_previous(type, context, text);
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
};

TEST(ForegroundQueueFormsTest, FormsComeForwardInTurn)
{
    scl::initWidgetBackend();
    const CForegroundPlatformNotes platformNotes;
    scl::IForm::setApplicationStateSource([] { return static_cast<int>(Qt::ApplicationActive); });
    scl::CWidgetForm first;
    scl::CWidgetForm second;
    scl::CWidgetForm never; // its window is never created
    ASSERT_TRUE(first.createTopLevelForm(nullptr));
    ASSERT_TRUE(second.createTopLevelForm(nullptr));
    second.setVisible(false);
    CForegroundQueue queue;

    queue.push(static_cast<scl::IForm*>(nullptr));
    queue.push(&never);
    EXPECT_TRUE(queue.queuedWindows().empty());

    queue.push(&first);
    EXPECT_FALSE(first.isHidden());
    QApplication::setActiveWindow(static_cast<QWidget*>(first.qObject()));
    queue.push(&second); // the first one is in front: the second only asks for attention
    EXPECT_TRUE(second.isHidden());
    EXPECT_EQ(queue.queuedWindows(), (std::vector<QObject*>{first.qObject(), second.qObject()}));

    queue.pop(&first);
    EXPECT_FALSE(second.isHidden());
    EXPECT_EQ(queue.queuedWindows(), std::vector<QObject*>{second.qObject()});
    queue.pop(&never);
    queue.pop(&second);
    EXPECT_TRUE(queue.queuedWindows().empty());

    QApplication::setActiveWindow(nullptr);
    scl::IForm::setApplicationStateSource(nullptr);
}

} // namespace
} // namespace Poker::gui
