#pragma once
// The event watcher of a widget form: filters the events of the form's Qt object and turns them
// into calls of the form's hooks (mouse, wheel, keys, context menu, move, resize, activation,
// close), maps the dialog keys of modal main windows onto their buttons, drags borderless
// windows, and keeps the window's size rule: a form without manual resize has a fixed size; a
// form with it is fitted to its design aspect once a resize has settled (50 ms), bracketed by
// beginResize / endResize. It also reports every change of the application's focus object to
// the form (onFocusChanged), and hands tool-tip requests over a mouse-transparent graphics view
// to its scene.
//
// The watcher keeps a plain pointer to its form: the form deletes (or lets go of) the watcher
// before it goes (releaseForm), and every entry checks that the form is still there.
// onDestroyed only detaches: the close steps ran before the object's deletion began.
//
// Threads: GUI thread only.

#include "controls/core/iform.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <climits>

class QGestureEvent;
class QHelpEvent;
class QWidget;
class QKeyEvent;
class QTimer;

namespace Poker::scl {

class QtFormEventWatcher : public QObject, public IFormEventWatcher
{
    Q_OBJECT
public:
    explicit QtFormEventWatcher(IForm* form);
    ~QtFormEventWatcher() override;

    void suspendWatching() override { ++m_suspendCount; }
    void resumeWatching() override
    {
        if (m_suspendCount > 0) {
            --m_suspendCount;
        }
    }
    bool isWatchingSuspended() const override { return m_suspendCount > 0; }
    void gestureFlagsChanged() override;
    void releaseForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onResizeTimerFired();
    void onDestroyed(QObject* obj);
    void onFocusObjectChanged(QObject* obj);

private:
    bool handleClose(QEvent* event);
    bool handleKey(QKeyEvent* event);
    void handleResize(const QSize& oldSize, const QSize& newSize);
    void applySizeRule();
    void dragBorderless(QEvent* event);
    void grabGestures(bool grab);
    bool handleGesture(QGestureEvent* event);
    // Hands a tool-tip request over a mouse-transparent graphics view to its scene.
    bool forwardToolTip(QWidget* widget, QHelpEvent* event);

    IForm* m_sclForm;
    CLiveRef m_formAlive;
    QPointer<QObject> m_object;
    int m_suspendCount = 0;
    QPoint m_dragAnchor{INT_MIN, INT_MIN};
    QTimer* m_pendingTimer = nullptr;
    bool m_sizeRuleApplied = false;
    Qt::GestureType m_swipeType = Qt::CustomGesture; // none registered yet
    // The application focus object last seen.
    QPointer<QObject> m_focusObject;
};

} // namespace Poker::scl
