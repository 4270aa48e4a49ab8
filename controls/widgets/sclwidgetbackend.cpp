#include "controls/widgets/sclwidgetbackend.h"

#include "controls/core/iwindow.h"
#include "controls/core/sclgradient.h"
#include "controls/core/scltextpainter.h"
#include "controls/core/sclviewstackcontroller.h"
#include "controls/widgets/sclwidgettextpainter.h"
#include "controls/widgets/sclwidgetviewstackanimator.h"

#include <QBrush>
#include <QGradient>
#include <QPalette>
#include <QWidget>

namespace Poker::scl {

namespace {

void applyGradientPalette(QObject* target, const QGradient& gradient)
{
    if (target == nullptr || !target->isWidgetType()) {
        return;
    }
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(gradient));
    static_cast<QWidget*>(target)->setPalette(palette);
}

} // namespace

void initWidgetBackend()
{
    setGradientPaletteApplier(&applyGradientPalette);
    setControlTextPainter(&drawControlText);
    CViewStackController::setAnimatorFactory(
        uiKindWidgets, [](CViewStackController* controller) -> QtViewStackAnimatorBase* {
            return new QtViewStackAnimator(controller);
        });
}

} // namespace Poker::scl
