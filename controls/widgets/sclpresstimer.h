#pragma once
// The single-shot timer a press-and-hold button starts when it is pressed. Buttons get it from a
// replaceable source so that tests decide when it fires instead of waiting for it.
//
// Threads: GUI thread only.

#include <QObject>

namespace Poker::scl {

class CPressTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~CPressTimer() override;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void timeout();
};

using PressTimerSource = CPressTimer* (*)();

// Null puts back the source of real Qt timers.
void setPressTimerSource(PressTimerSource source);
// A new parentless timer from the current source.
CPressTimer* createPressTimer();

} // namespace Poker::scl
