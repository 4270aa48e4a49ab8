#include "controls/widgets/qtswipegesture.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>

#include <cmath>
#include <cstdlib>

namespace Poker::scl {

namespace {

constexpr int kStepPixels = 50;
constexpr int kReversalPixels = 7;
constexpr std::int64_t kStepLimitMs = 500;

QPoint globalPoint(const QMouseEvent* event)
{
    const QPointF p = event->screenPos();
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

} // namespace

QtSwipeGesture::QtSwipeGesture(QObject* parent) : QGesture(parent) {}

QtGestureRecognizer::QtGestureRecognizer(CClock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        m_clock = [] {
            static QElapsedTimer timer = [] {
                QElapsedTimer started;
                started.start();
                return started;
            }();
            return static_cast<std::int64_t>(timer.elapsed());
        };
    }
}

QGesture* QtGestureRecognizer::create(QObject* /*target*/)
{
    return new QtSwipeGesture;
}

void QtGestureRecognizer::start(QtSwipeGesture& swipe, const QPoint& at) const
{
    swipe.m_started = true;
    swipe.m_horizontal = 0;
    swipe.m_vertical = 0;
    swipe.m_angle = 0.0;
    swipe.m_start = at;
    swipe.m_last = at;
    swipe.m_stepAt = m_clock();
}

QGestureRecognizer::Result QtGestureRecognizer::moved(QtSwipeGesture& swipe, const QPoint& at) const
{
    const bool hasState = swipe.state() != Qt::NoGesture;
    if (swipe.m_started && m_clock() - swipe.m_stepAt > kStepLimitMs) {
        return CancelGesture;
    }
    if (!swipe.m_started) {
        start(swipe, at);
    }
    const int dx = at.x() - swipe.m_last.x();
    const int dy = at.y() - swipe.m_last.y();
    if (std::abs(dx) <= kStepPixels && std::abs(dy) <= kStepPixels) {
        return hasState ? TriggerGesture : MayBeGesture;
    }
    Result result = TriggerGesture;
    swipe.m_angle = QLineF(swipe.m_start, at).angle();
    swipe.m_last = at;
    swipe.m_stepAt = m_clock();

    const int vertical = dy > 0 ? 4 : (dy < 0 ? 3 : 0);
    if (swipe.m_vertical == 0) {
        swipe.m_vertical = vertical;
    } else if (std::abs(dy) >= kReversalPixels) {
        if (vertical != 0 && vertical != swipe.m_vertical) {
            result = CancelGesture;
        }
        swipe.m_vertical = vertical;
    }
    const int horizontal = dx > 0 ? 2 : (dx < 0 ? 1 : 0);
    if (swipe.m_horizontal == 0) {
        swipe.m_horizontal = horizontal;
    } else if (std::abs(dx) >= kReversalPixels) {
        if (dx != 0 && horizontal != swipe.m_horizontal) {
            result = CancelGesture;
        }
        swipe.m_horizontal = horizontal;
    }
    return result;
}

QGestureRecognizer::Result QtGestureRecognizer::recognize(QGesture* gesture, QObject* /*watched*/,
                                                          QEvent* event)
{
    auto* swipe = static_cast<QtSwipeGesture*>(gesture);
    const bool hasState = swipe->state() != Qt::NoGesture;
    Result result = Ignore;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton) {
            if (!swipe->m_started || swipe->state() == Qt::GestureFinished ||
                swipe->state() == Qt::GestureCanceled) {
                start(*swipe, globalPoint(mouse));
            }
            result = MayBeGesture;
        } else {
            result = hasState ? CancelGesture : Ignore;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            result = Ignore;
        } else {
            result = hasState ? FinishGesture : CancelGesture;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::LeftButton) {
            result = moved(*swipe, globalPoint(mouse));
        } else {
            result = swipe->m_started ? CancelGesture : Ignore;
        }
        break;
    }
    default:
        result = Ignore;
        break;
    }
    swipe->unsetHotSpot();
    if (swipe->m_started && (result == CancelGesture || result == FinishGesture)) {
        swipe->m_started = false;
        swipe->m_stepAt = -1;
    }
    return result;
}

} // namespace Poker::scl
