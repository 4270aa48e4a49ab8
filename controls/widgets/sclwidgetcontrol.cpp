#include "controls/widgets/sclwidgetcontrol.h"

#include "base/qt_text.h"
#include "controls/core/sclcsscolor.h"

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
    const std::uint32_t packed = static_cast<std::uint32_t>(colour.red()) |
                                 (static_cast<std::uint32_t>(colour.green()) << 8) |
                                 (static_cast<std::uint32_t>(colour.blue()) << 16) |
                                 (static_cast<std::uint32_t>(colour.alpha()) << 24);
    // The tip is the program's own text or the skin's; outside texts are escaped by callers.
    qWidget()->setToolTip(
        QStringLiteral("<font color=\"%1\">%2</font>")
            .arg(orv::base::toQString(cssColor(packed, true)), orv::base::toQString(tip)));
}

} // namespace Poker::scl
