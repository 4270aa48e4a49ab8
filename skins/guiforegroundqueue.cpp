#include "skins/guiforegroundqueue.h"

#include "config/poker_configuration.h"
#include "controls/core/iform.h"
#include "controls/core/iwindow.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace Poker::gui {

using scl::CTimer;

CForegroundQueueBase::CForegroundQueueBase() = default;

CForegroundQueueBase::~CForegroundQueueBase()
{
    // Timers first: each stop notifies this queue, which must still be whole.
    for (SEntry& entry : m_entries) {
        entry.timer.reset();
    }
    m_retiredTimers.clear();
}

std::vector<CForegroundQueueBase::SEntry>::iterator
CForegroundQueueBase::findEntry(const QObject* window)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [window](const SEntry& entry) { return entry.window.data() == window; });
}

std::int32_t CForegroundQueueBase::retryDelayMs() const
{
    const unsigned delay = common::pokerConfiguration().bringTableToFrontAfterMilliseconds;
    return static_cast<std::int32_t>(
        std::min<unsigned>(delay, static_cast<unsigned>(std::numeric_limits<std::int32_t>::max())));
}

void CForegroundQueueBase::activate(QObject* window)
{
    if (window == nullptr) {
        return;
    }
    // Bringing a window forward runs event handlers that may destroy it.
    const QPointer<QObject> guarded(window);
    bringToForeground(window, m_autoOpen);
    if (m_autoOpen && !guarded.isNull() && !isForeground(guarded.data(), false)) {
        requestAttention(guarded.data());
    }
}

void CForegroundQueueBase::push(QObject* window)
{
    if (window == nullptr) {
        return;
    }
    if (findEntry(window) == m_entries.end()) {
        m_entries.push_back(SEntry{QPointer<QObject>(window), nullptr});
    }
    // The subclass's queries may run event handlers that change the queue: walk a snapshot.
    std::vector<QPointer<QObject>> windows;
    windows.reserve(m_entries.size());
    for (const SEntry& entry : m_entries) {
        windows.push_back(entry.window);
    }
    const scl::CLiveRef alive = m_live.liveRef();
    for (const QPointer<QObject>& queued : windows) {
        if (!isForeground(queued.data(), false)) {
            if (!alive) {
                return;
            }
            continue;
        }
        if (!alive) {
            return;
        }
        if (queued.data() == window) {
            return;
        }
        requestAttention(window);
        if (!alive) {
            return;
        }
        const std::int32_t delay = retryDelayMs();
        const auto own = findEntry(window);
        if (delay == 0 || own == m_entries.end() || own->timer != nullptr) {
            return;
        }
        own->timer = std::make_unique<CTimer>(this, -1);
        own->timer->start(delay, false);
        return;
    }
    activate(window);
}

void CForegroundQueueBase::pop(QObject* window)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->window.isNull()) {
            retireTimer(std::move(it->timer));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (window != nullptr && findEntry(window) != m_entries.end()) {
        const QPointer<QObject> guarded(window);
        const scl::CLiveRef alive = m_live.liveRef();
        const bool inFront = isForeground(window, true);
        if (!alive) {
            return;
        }
        // The query may have changed the queue: look the entry up again.
        const auto own = findEntry(guarded.data());
        if (guarded.isNull() || own == m_entries.end()) {
            return;
        }
        QPointer<QObject> successor;
        if (inFront) {
            const auto next = own + 1;
            if (next != m_entries.end()) {
                successor = next->window;
            } else {
                const auto first =
                    std::find_if(m_entries.begin(), m_entries.end(),
                                 [&own](const SEntry& entry) { return &entry != &*own; });
                if (first != m_entries.end()) {
                    successor = first->window;
                }
            }
        }
        retireTimer(std::move(own->timer));
        m_entries.erase(own);
        if (!successor.isNull()) {
            activate(successor.data());
        }
        return;
    }
    if (m_entries.empty()) {
        return;
    }
    std::vector<QPointer<QObject>> windows;
    for (const SEntry& entry : m_entries) {
        windows.push_back(entry.window);
    }
    const scl::CLiveRef alive = m_live.liveRef();
    for (const QPointer<QObject>& queued : windows) {
        const bool inFront = isForeground(queued.data(), false);
        if (!alive || inFront) {
            return;
        }
    }
    if (!m_entries.empty() && !m_entries.front().window.isNull()) {
        activate(m_entries.front().window.data());
    }
}

void CForegroundQueueBase::onTimerFired(CTimer* timer)
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [timer](const SEntry& entry) { return entry.timer.get() == timer; });
    if (found == m_entries.end()) {
        return;
    }
    const QPointer<QObject> window = found->window;
    // This time-out is still being delivered: the record must outlive it.
    retireTimer(std::move(found->timer));
    if (!window.isNull()) {
        activate(window.data());
    }
}

void CForegroundQueueBase::retireTimer(std::unique_ptr<CTimer> timer)
{
    if (timer == nullptr) {
        return;
    }
    timer->stop();
    m_retiredTimers.push_back(std::move(timer));
    if (m_retiredCleanupPending) {
        return;
    }
    m_retiredCleanupPending = true;
    QTimer::singleShot(0, [this, alive = m_live.liveRef()] {
        if (alive) {
            m_retiredCleanupPending = false;
            m_retiredTimers.clear();
        }
    });
}

std::vector<QObject*> CForegroundQueueBase::queuedWindows() const
{
    std::vector<QObject*> windows;
    windows.reserve(m_entries.size());
    for (const SEntry& entry : m_entries) {
        windows.push_back(entry.window.data());
    }
    return windows;
}

CTimer* CForegroundQueueBase::retryTimer(const QObject* window) const
{
    for (const SEntry& entry : m_entries) {
        if (entry.window.data() == window) {
            return entry.timer.get();
        }
    }
    return nullptr;
}

namespace {

scl::IForm* foregroundQueueForm(QObject* window)
{
    return dynamic_cast<scl::IForm*>(scl::IWindow::fromQObject(window));
}

} // namespace

CForegroundQueue& CForegroundQueue::instance()
{
    static CForegroundQueue queue;
    return queue;
}

void CForegroundQueue::push(scl::IForm* form)
{
    if (form != nullptr && form->window().isWindow()) {
        CForegroundQueueBase::push(form->window().qObject());
    }
}

void CForegroundQueue::pop(scl::IForm* form)
{
    if (form != nullptr && form->window().isWindow()) {
        CForegroundQueueBase::pop(form->window().qObject());
    }
}

bool CForegroundQueue::isForeground(QObject* window, bool countMessageBoxes)
{
    scl::IForm* form = foregroundQueueForm(window);
    return form != nullptr && form->window().isWindow() && form->isActiveForm(countMessageBoxes);
}

void CForegroundQueue::bringToForeground(QObject* window, bool /*autoOpen*/)
{
    if (scl::IForm* form = foregroundQueueForm(window)) {
        form->bringToFront();
    }
}

void CForegroundQueue::requestAttention(QObject* window)
{
    if (scl::IForm* form = foregroundQueueForm(window)) {
        form->requestAttention(true);
    }
}

} // namespace Poker::gui
