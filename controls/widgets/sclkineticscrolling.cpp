#include "controls/widgets/sclkineticscrolling.h"

#include <QEasingCurve>
#include <QMetaType>
#include <QScroller>
#include <QScrollerProperties>
#include <QVariant>

namespace Poker::scl {

namespace {

void registerOvershootPolicyOnce()
{
    static const int registered = qRegisterMetaType<QScrollerProperties::OvershootPolicy>(
        "QScrollerProperties::OvershootPolicy");
    (void)registered;
}

} // namespace

void enableKineticScrolling(QObject* target, bool touchOnly, int overshootMode)
{
    QScroller::grabGesture(target,
                           touchOnly ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(target);
    if (scroller == nullptr) {
        return;
    }
    registerOvershootPolicyOnce();
    const double overshoot = overshootMode == 2 ? 0.33 : 0.0;
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.66);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve,
                               QEasingCurve(QEasingCurve::OutExpo));
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.635);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, overshoot);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, overshoot);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.93);
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, 0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    scroller->setScrollerProperties(properties);
}

void disableKineticScrolling(QObject* target)
{
    QScroller::ungrabGesture(target);
}

} // namespace Poker::scl
