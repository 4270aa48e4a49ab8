#include "controls/core/scleventdelivery.h"
#include "controls/core/scltimer.h"
#include "testsupport/qt_event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace Poker::scl {
namespace {

using namespace std::chrono_literals;

// A holder that records its time-outs and may act on them, passing each on as forms do.
class CRecordingHolder : public CTimersHolder
{
public:
    std::vector<std::int32_t> fired;
    std::function<void(CTimer*)> onFired;
    bool passOn = true;

    void onTimerFired(CTimer* timer) override
    {
        fired.push_back(timer->id());
        const std::int32_t id = timer->id();
        if (onFired) {
            onFired(timer);
        }
        // An override that removed the firing timer must not pass it on.
        if (passOn && findTimer(id) == timer) {
            CTimersHolder::onTimerFired(timer);
        }
    }
};

// Runs the event loop for a while (the timers under test fire within a few milliseconds).
void runEventsFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(span.count()), &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(WindowTimersTest, ASingleShotTimerFiresOnceAndRemovesItself)
{
    CRecordingHolder holder;
    CTimer* timer = holder.setTimer(7, 1, false);
    EXPECT_TRUE(timer->isStarted());
    EXPECT_EQ(holder.findTimer(7), timer);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !holder.fired.empty(); }));
    EXPECT_EQ(holder.findTimer(7), nullptr);
    runEventsFor(10ms);
    EXPECT_EQ(holder.fired, std::vector<std::int32_t>{7});
}

TEST(WindowTimersTest, AFiredSingleShotTimerThatIsNotPassedOnStaysStarted)
{
    CRecordingHolder holder;
    holder.passOn = false;
    holder.setTimer(3, 1, false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !holder.fired.empty(); }));
    ASSERT_NE(holder.findTimer(3), nullptr);
    EXPECT_TRUE(holder.findTimer(3)->isStarted());
    holder.killTimer(3);
    EXPECT_EQ(holder.findTimer(3), nullptr);
}

TEST(WindowTimersTest, ARepeatingTimerFiresUntilKilled)
{
    CRecordingHolder holder;
    holder.setTimer(7, 1, true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return holder.fired.size() >= 3; }));
    EXPECT_NE(holder.findTimer(7), nullptr);
    holder.killTimer(7);
    const std::size_t count = holder.fired.size();
    runEventsFor(10ms);
    EXPECT_EQ(holder.fired.size(), count);
    EXPECT_EQ(holder.findTimer(7), nullptr);
}

TEST(WindowTimersTest, SettingAnIdAgainReplacesThePendingTimer)
{
    CRecordingHolder holder;
    holder.setTimer(7, 60000, false);
    CTimer* replacement = holder.setTimer(7, 1, false);
    EXPECT_EQ(holder.findTimer(7), replacement);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !holder.fired.empty(); }));
    runEventsFor(10ms);
    EXPECT_EQ(holder.fired, std::vector<std::int32_t>{7});
}

TEST(WindowTimersTest, KillingUnknownOrKilledIdsChangesNothing)
{
    CRecordingHolder holder;
    holder.killTimer(1);
    holder.setTimer(2, 60000, false);
    holder.killTimer(2);
    holder.killTimer(2);
    EXPECT_EQ(holder.findTimer(2), nullptr);
    runEventsFor(5ms);
    EXPECT_TRUE(holder.fired.empty());
}

TEST(WindowTimersTest, TimersMayBeKilledOrReplacedFromTheirOwnTimeOut)
{
    CRecordingHolder holder;
    int rounds = 0;
    holder.onFired = [&](CTimer* timer) {
        if (timer->id() == 1 && ++rounds < 3) {
            holder.setTimer(1, 1, true); // replaces the firing timer
        } else if (timer->id() == 1) {
            holder.killTimer(1);
        }
    };
    holder.setTimer(1, 1, true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return holder.findTimer(1) == nullptr; }));
    runEventsFor(10ms);
    EXPECT_EQ(holder.fired.size(), 3u);
}

TEST(WindowTimersTest, ADestroyedHolderHearsNoQueuedTimeOut)
{
    std::vector<std::int32_t> fired;
    {
        CRecordingHolder holder;
        holder.setTimer(1, 1, true);
        holder.setTimer(2, 1, false);
        runEventsFor(0ms);
        // Both time-outs may already be queued; the holder goes before they are delivered.
    }
    runEventsFor(10ms);
    SUCCEED(); // ASan reports any use of the destroyed holder or its timers
}

TEST(WindowTimersTest, PausedTimersDoNotFireUntilResumed)
{
    CRecordingHolder holder;
    holder.setTimer(4, 1, true);
    holder.pauseTimers();
    runEventsFor(10ms);
    EXPECT_TRUE(holder.fired.empty());
    holder.resumeTimers();
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !holder.fired.empty(); }));
}

// A service with a single timer of its own, as the non-visual services keep.
class CSingleTimerService : public ITimerEvents
{
public:
    CTimer timer{this, 5};
    int fired = 0;
    int released = 0;
    void onTimerFired(CTimer* /*timer*/) override { ++fired; }
    void onTimerDestroyed(CTimer* /*timer*/) override { ++released; }
};

TEST(WindowTimersTest, AStandaloneTimerReportsItsReleaseAndRestartsFromZero)
{
    CSingleTimerService service;
    service.timer.start(60000, false);
    service.timer.start(1, false); // the first Qt timer is released
    EXPECT_EQ(service.released, 1);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return service.fired == 1; }));
    EXPECT_TRUE(service.timer.isStarted());
    service.timer.stop();
    EXPECT_FALSE(service.timer.isStarted());
    EXPECT_EQ(service.released, 2);
    service.timer.stop();
    EXPECT_EQ(service.released, 2);
}

TEST(EventDeliveryTest, QtObjectsAreDeletedLaterOnlyInsideADelivery)
{
    QPointer<QObject> now = new QObject;
    deleteQObjectSafely(now.data());
    EXPECT_TRUE(now.isNull());

    QPointer<QObject> later = new QObject;
    {
        const CEventDeliveryScope delivery;
        EXPECT_TRUE(CEventDeliveryScope::isActive());
        deleteQObjectSafely(later.data());
        EXPECT_FALSE(later.isNull());
    }
    EXPECT_FALSE(CEventDeliveryScope::isActive());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return later.isNull(); }));
    deleteQObjectSafely(nullptr);
}

} // namespace
} // namespace Poker::scl
