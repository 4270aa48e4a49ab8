#include "controls/widgets/sclwidgetbackend.h"

#include "controls/core/sclgradient.h"
#include "controls/core/scltextpainter.h"
#include "controls/widgets/sclwidgettextpainter.h"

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
}

} // namespace Poker::scl
