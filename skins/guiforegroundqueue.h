#pragma once
// The windows that need the player (a table whose turn it is), in the order they asked, and
// which of them is in front. A queued window never takes the front from another queued window
// that holds it: it asks for the user's attention instead and, after the configured delay
// ("bringTableToFrontAfterMilliseconds"; 0 never), is brought forward anyway. When the queued
// window in front is released, the next one comes forward.
//
// CForegroundQueueBase knows windows only as Qt objects (guarded: a destroyed window reads as
// null, is skipped and leaves at the next pop); its subclass says what "in front", "bring
// forward" and "ask for attention" mean. CForegroundQueue, the process's queue of table
// windows, does it with the forms of the control library.
//
// Retry timers are owned by their entry. One that fires is stopped and its record deleted
// later from the event loop, never inside its own time-out; the activation it starts may push,
// pop or destroy windows.
//
// Threads: GUI thread only; timers fire there.

#include "controls/core/scllifetime.h"
#include "controls/core/scltimer.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace Poker::scl {
class IForm;
} // namespace Poker::scl

namespace Poker::gui {

class CForegroundQueueBase : public scl::ITimerEvents
{
public:
    CForegroundQueueBase();
    ~CForegroundQueueBase() override;
    CForegroundQueueBase(const CForegroundQueueBase&) = delete;
    CForegroundQueueBase& operator=(const CForegroundQueueBase&) = delete;

    // The window needs the player.
    void push(QObject* window);
    // The window no longer needs the player.
    void pop(QObject* window);
    // Whether an activation that did not bring its window forward asks for attention; queued
    // windows are not touched.
    void setAutoOpen(bool autoOpen) { m_autoOpen = autoOpen; }
    bool autoOpen() const { return m_autoOpen; }

    void onTimerFired(scl::CTimer* timer) override;

    // --- for tests and diagnostics --------------------------------------------------------
    // The queued windows, oldest first (null for destroyed ones).
    std::vector<QObject*> queuedWindows() const;
    // The pending retry timer of the window's entry, or null.
    scl::CTimer* retryTimer(const QObject* window) const;

protected:
    // The window is the active one (with countMessageBoxes, also when an active modal message
    // box of the window is).
    virtual bool isForeground(QObject* window, bool countMessageBoxes) = 0;
    // Shows, restores, raises and activates the window.
    virtual void bringToForeground(QObject* window, bool autoOpen) = 0;
    // Asks the user to look at the window.
    virtual void requestAttention(QObject* window) = 0;
    // The delay before a window that could not come forward is brought forward anyway; 0 never.
    virtual std::int32_t retryDelayMs() const;

    // Brings the window forward and, when that did not work and auto-open is on, asks for
    // attention. Nothing for a null window.
    void activate(QObject* window);

private:
    struct SEntry
    {
        QPointer<QObject> window;
        std::unique_ptr<scl::CTimer> timer;
    };

    std::vector<SEntry>::iterator findEntry(const QObject* window);
    // Stops the timer at once and deletes its record from the event loop.
    void retireTimer(std::unique_ptr<scl::CTimer> timer);

    std::vector<SEntry> m_entries;
    std::vector<std::unique_ptr<scl::CTimer>> m_retiredTimers;
    bool m_retiredCleanupPending = false;
    bool m_autoOpen = true;
    scl::CLiveObject m_live;
};

// The queue of table windows, over forms.
class CForegroundQueue : public CForegroundQueueBase
{
public:
    // Made on first use, destroyed at exit with its entries.
    static CForegroundQueue& instance();

    // Nothing for a null form or one without its Qt object.
    void push(scl::IForm* form);
    void pop(scl::IForm* form);
    using CForegroundQueueBase::pop;
    using CForegroundQueueBase::push;

protected:
    bool isForeground(QObject* window, bool countMessageBoxes) override;
    void bringToForeground(QObject* window, bool autoOpen) override;
    void requestAttention(QObject* window) override;
};

} // namespace Poker::gui
