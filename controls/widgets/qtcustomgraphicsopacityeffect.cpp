#include "controls/widgets/qtcustomgraphicsopacityeffect.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>

namespace Poker::scl {

QtCustomGraphicsOpacityEffect::QtCustomGraphicsOpacityEffect() : QGraphicsOpacityEffect(nullptr) {}

QtCustomGraphicsOpacityEffect::~QtCustomGraphicsOpacityEffect() = default;

QtCustomGraphicsOpacityEffect* createFadeEffect(QAnimationGroup* group, double endOpacity,
                                                double startOpacity)
{
    auto* effect = new QtCustomGraphicsOpacityEffect;
    effect->setOpacity(startOpacity);
    auto* animation = new QPropertyAnimation(effect, QByteArrayLiteral("opacity"));
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::InSine);
    animation->setStartValue(startOpacity);
    animation->setEndValue(endOpacity);
    if (group != nullptr) {
        group->addAnimation(animation);
    } else {
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return effect;
}

} // namespace Poker::scl
