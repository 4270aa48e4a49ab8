#pragma once
// The swipe of the form event watcher: a movement made with the left mouse button held, in
// steps of more than 50 pixels on either axis, each within 500 ms of the previous one. A
// reversal of 7 pixels or more against a direction already taken cancels it, so does a pause.
//
// The clock is injectable (milliseconds, monotonic) so that the timing can be tested.
//
// Threads: GUI thread only.

#include <QGesture>
#include <QGestureRecognizer>
#include <QPoint>

#include <cstdint>
#include <functional>

namespace Poker::scl {

class QtSwipeGesture : public QGesture
{
    Q_OBJECT
    Q_PROPERTY(Qt::GestureType gestureType READ gestureType)
    Q_PROPERTY(int horizontalDirection READ horizontalDirection)
    Q_PROPERTY(int verticalDirection READ verticalDirection)
    Q_PROPERTY(double swipeAngle READ swipeAngle)
public:
    explicit QtSwipeGesture(QObject* parent = nullptr);

    // 0 none, 1 left, 2 right (QSwipeGesture::SwipeDirection).
    int horizontalDirection() const { return m_horizontal; }
    // 0 none, 3 up, 4 down.
    int verticalDirection() const { return m_vertical; }
    double swipeAngle() const { return m_angle; }
    QPoint startPoint() const { return m_start; }
    QPoint lastPoint() const { return m_last; }
    bool isStarted() const { return m_started; }

private:
    friend class QtGestureRecognizer;
    bool m_started = false;
    int m_horizontal = 0;
    int m_vertical = 0;
    double m_angle = 0.0;
    QPoint m_start;
    QPoint m_last;
    std::int64_t m_stepAt = -1; // clock time of the start or last step; -1 before any
};

class QtGestureRecognizer : public QGestureRecognizer
{
public:
    using CClock = std::function<std::int64_t()>;
    // Without a clock a monotonic one is used.
    explicit QtGestureRecognizer(CClock clock = nullptr);

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;

private:
    void start(QtSwipeGesture& swipe, const QPoint& at) const;
    Result moved(QtSwipeGesture& swipe, const QPoint& at) const;

    CClock m_clock;
};

} // namespace Poker::scl
