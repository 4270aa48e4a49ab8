#pragma once
// The opacity effect of the widget view-stack fades: a QGraphicsOpacityEffect of its own type
// (so the animator can find its own effects), drawing exactly as its base.
//
// Threads: GUI thread only.

#include <QGraphicsOpacityEffect>

class QAnimationGroup;

namespace Poker::scl {

class QtCustomGraphicsOpacityEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    QtCustomGraphicsOpacityEffect();
    ~QtCustomGraphicsOpacityEffect() override;
};

// A new effect at the start opacity with a 150 ms InSine animation of "opacity" to the end
// opacity: added to the group (which owns it) or, without one, started at once and deleted when
// it stops. The caller sets the effect on a widget, which takes it.
QtCustomGraphicsOpacityEffect* createFadeEffect(QAnimationGroup* group, double endOpacity,
                                                double startOpacity);

} // namespace Poker::scl
