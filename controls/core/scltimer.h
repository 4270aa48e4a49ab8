#pragma once
// Timers of windows and services, identified by small integer ids.
//
// CTimer is one timer: an id, an owner that receives the time-outs, and the Qt timer object
// (QtCustomTimer) that exists only while the timer is started. CTimersHolder keeps timers by
// id and is the second base of every window, so a form schedules with setTimer(id, ms, repeat)
// and reacts in its onTimerFired override, which handles its own ids and passes every time-out
// on to CTimersHolder::onTimerFired: that is where a fired single-shot timer removes itself
// (a form that swallows time-outs keeps its fired one-shot timers as "started").
//
// A stopped timer's Qt object is released at once (disconnected, so no queued time-out reaches
// the owner any more) and deleted later from the event loop, so a timer may be stopped,
// replaced or killed from inside its own time-out.
//
// Threads: one thread per holder, the one whose event loop runs its timers (the GUI thread for
// windows). Nothing is locked.

#include "base/string_utf8.h"

#include <QPointer>

#include <cstdint>
#include <unordered_map>

namespace Poker::scl {

class CTimer;
class QtCustomTimer;

class ITimerEvents
{
public:
    virtual void onTimerFired(CTimer* timer) = 0;
    // The Qt timer behind `timer` is being released (stopped, replaced or destroyed).
    virtual void onTimerDestroyed(CTimer* timer);
    virtual ~ITimerEvents();
};

class CTimer
{
public:
    CTimer(ITimerEvents* owner, std::int32_t id);
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    std::int32_t id() const noexcept { return m_id; }
    const orv::base::CStringUtf8& name() const noexcept { return m_name; }
    void setName(const orv::base::CStringUtf8& name) { m_name = name; }
    ITimerEvents* owner() const noexcept { return m_owner; }
    bool isRepeating() const noexcept { return m_repeat; }

    // Stops a timer still attached (with its release notice), then starts a new Qt timer.
    void start(std::int32_t intervalMs, bool repeat);
    // Releases the Qt timer: the owner hears onTimerDestroyed, which may delete this CTimer
    // (a holder does); nothing of this object is touched after that call.
    void stop();
    // While a Qt timer is attached; a fired single-shot timer counts until it is stopped.
    bool isStarted() const noexcept;
    void pause();
    void resume();

private:
    std::int32_t m_id;
    orv::base::CStringUtf8 m_name;
    QPointer<QtCustomTimer> m_timer;
    bool m_repeat = false;
    ITimerEvents* m_owner;
};

class CTimersHolder : public ITimerEvents
{
public:
    CTimersHolder() = default;
    ~CTimersHolder() override;
    CTimersHolder(const CTimersHolder&) = delete;
    CTimersHolder& operator=(const CTimersHolder&) = delete;

    // Replaces a timer of the same id (its pending time-out is dropped) and starts the new one.
    CTimer* setTimer(std::int32_t id, std::int32_t intervalMs, bool repeat);
    void killTimer(std::int32_t id);
    CTimer* findTimer(std::int32_t id) const;
    void pauseTimers();
    void resumeTimers();

    // Removes a fired single-shot timer; repeating ones stay.
    void onTimerFired(CTimer* timer) override;
    // Forgets and deletes the timer stored under the timer's id.
    void onTimerDestroyed(CTimer* timer) override;

protected:
    // Stops and frees every timer; their release notices find an empty map. Windows call it
    // when they let their Qt object go.
    void destroyAllTimers();

private:
    std::unordered_map<std::int32_t, CTimer*> m_timers;
};

} // namespace Poker::scl
