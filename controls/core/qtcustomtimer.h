#pragma once
// The QTimer behind a CTimer. It reports its time-outs to the CTimer's owner until it is
// released; the release disconnects it first, so a time-out already queued when the owner
// stopped the timer is not reported. It has no Qt parent: the CTimer starts and releases it,
// and it deletes itself later from the event loop.
//
// Thread of the CTimer that made it.

#include <QTimer>

namespace Poker::scl {

class CTimer;

class QtCustomTimer : public QTimer
{
    Q_OBJECT

public:
    explicit QtCustomTimer(CTimer* owner);
    ~QtCustomTimer() override;

    // Stops, disconnects, tells the owner's holder (onTimerDestroyed) and deletes itself later.
    void release();

public Q_SLOTS:
    void onFired();

private:
    CTimer* m_owner;
    bool m_released = false;
};

} // namespace Poker::scl
