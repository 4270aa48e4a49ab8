#include "controls/core/scltimer.h"

#include "controls/core/qtcustomtimer.h"
#include "controls/core/scleventdelivery.h"

#include <vector>

namespace Poker::scl {

void ITimerEvents::onTimerDestroyed(CTimer* /*timer*/) {}

ITimerEvents::~ITimerEvents() = default;

CTimer::CTimer(ITimerEvents* owner, std::int32_t id) : m_id(id), m_owner(owner) {}

CTimer::~CTimer()
{
    stop();
    m_owner = nullptr;
}

void CTimer::start(std::int32_t intervalMs, bool repeat)
{
    stop();
    m_repeat = repeat;
    auto* timer = new QtCustomTimer(this);
    m_timer = timer;
    timer->setSingleShot(!repeat);
    timer->start(intervalMs);
}

void CTimer::stop()
{
    QtCustomTimer* timer = m_timer.data();
    if (timer == nullptr) {
        return;
    }
    m_timer.clear();
    // May delete this CTimer (through the owner's onTimerDestroyed).
    timer->release();
}

bool CTimer::isStarted() const noexcept
{
    return !m_timer.isNull();
}

void CTimer::pause()
{
    if (QtCustomTimer* timer = m_timer.data(); timer != nullptr && timer->isActive()) {
        timer->stop();
    }
}

void CTimer::resume()
{
    if (QtCustomTimer* timer = m_timer.data(); timer != nullptr && !timer->isActive()) {
        timer->start();
    }
}

QtCustomTimer::QtCustomTimer(CTimer* owner) : m_owner(owner)
{
    connect(this, &QTimer::timeout, this, &QtCustomTimer::onFired);
}

QtCustomTimer::~QtCustomTimer()
{
    if (!m_released) {
        m_released = true;
        stop();
        disconnect(this, nullptr, this, nullptr);
        if (m_owner != nullptr && m_owner->owner() != nullptr) {
            m_owner->owner()->onTimerDestroyed(m_owner);
        }
    }
}

void QtCustomTimer::release()
{
    if (m_released) {
        return;
    }
    m_released = true;
    stop();
    disconnect(this, nullptr, this, nullptr);
    CTimer* owner = m_owner;
    m_owner = nullptr;
    deleteLater();
    if (owner != nullptr && owner->owner() != nullptr) {
        owner->owner()->onTimerDestroyed(owner);
    }
}

void QtCustomTimer::onFired()
{
    if (m_released || m_owner == nullptr || m_owner->owner() == nullptr) {
        return;
    }
    const CEventDeliveryScope delivery;
    m_owner->owner()->onTimerFired(m_owner);
}

CTimersHolder::~CTimersHolder()
{
    destroyAllTimers();
}

void CTimersHolder::destroyAllTimers()
{
    std::vector<CTimer*> timers;
    timers.reserve(m_timers.size());
    for (const auto& entry : m_timers) {
        timers.push_back(entry.second);
    }
    m_timers.clear();
    for (CTimer* timer : timers) {
        delete timer;
    }
}

CTimer* CTimersHolder::setTimer(std::int32_t id, std::int32_t intervalMs, bool repeat)
{
    if (CTimer* existing = findTimer(id)) {
        existing->stop(); // removes and deletes it through onTimerDestroyed
    }
    auto* timer = new CTimer(this, id);
    m_timers[id] = timer;
    timer->start(intervalMs, repeat);
    return timer;
}

void CTimersHolder::killTimer(std::int32_t id)
{
    if (CTimer* timer = findTimer(id)) {
        timer->stop();
    }
}

CTimer* CTimersHolder::findTimer(std::int32_t id) const
{
    const auto found = m_timers.find(id);
    return found == m_timers.end() ? nullptr : found->second;
}

void CTimersHolder::pauseTimers()
{
    const auto timers = m_timers;
    for (const auto& entry : timers) {
        entry.second->pause();
    }
}

void CTimersHolder::resumeTimers()
{
    const auto timers = m_timers;
    for (const auto& entry : timers) {
        entry.second->resume();
    }
}

void CTimersHolder::onTimerFired(CTimer* timer)
{
    if (timer->isRepeating()) {
        return;
    }
    if (findTimer(timer->id()) == timer) {
        timer->stop();
    }
}

void CTimersHolder::onTimerDestroyed(CTimer* timer)
{
    const auto found = m_timers.find(timer->id());
    if (found == m_timers.end()) {
        return;
    }
    CTimer* stored = found->second;
    m_timers.erase(found);
    delete stored;
}

} // namespace Poker::scl
