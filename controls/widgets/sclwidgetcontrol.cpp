#include "controls/widgets/sclwidgetcontrol.h"

#include "base/qt_text.h"

#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace Poker::scl {

using orv::base::CStringUtf8;

CWidgetControl::CWidgetControl(QObject* object, bool ownsObject)
    : CControlImpl<CWidgetWindow>(object, ownsObject)
{}

CWidgetControl::~CWidgetControl() = default;

CStringUtf8 CWidgetControl::toolTip() const
{
    return orv::base::fromQString(qWidget()->toolTip());
}

void CWidgetControl::setToolTip(const CStringUtf8& tip)
{
    if (tip.isEmpty()) {
        qWidget()->setToolTip(QString());
        return;
    }
    const QColor colour = QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText);
    // The tip's HTML reader knows colour names and "#AARRGGBB", not CSS functions: an
    // "rgba( ... )" colour there is refused with a warning and the tip loses its colour.
    const QString name = colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    // The tip is the program's own text or the skin's; outside texts are escaped by callers.
    qWidget()->setToolTip(
        QStringLiteral("<font color=\"%1\">%2</font>").arg(name, orv::base::toQString(tip)));
}

} // namespace Poker::scl
