#include "controls/widgets/qtcustomcalendarproxystyle.h"

#include "controls/core/iwindow.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QToolButton>

namespace Poker::scl {

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle() = default;

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle(QDateTimeEdit* picker) : m_picker(picker) {}

QtCustomCalendarProxyStyle::~QtCustomCalendarProxyStyle() = default;

void QtCustomCalendarProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && option != nullptr && painter != nullptr) {
        if ((option->state & QStyle::State_Selected) != 0) {
            return;
        }
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QColor(127, 127, 127, 15));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QtCustomCalendarProxyStyle::ArrowGlyph QtCustomCalendarProxyStyle::arrowGlyph(bool leftArrow,
                                                                              bool rightToLeft)
{
    const bool nextMonth = leftArrow == rightToLeft;
    if (nextMonth) {
        return {U'\u25BA', "qt_calendar_nextmonth"};
    }
    return {U'\u25C4', "qt_calendar_prevmonth"};
}

QIcon QtCustomCalendarProxyStyle::standardIcon(StandardPixmap standardIcon,
                                               const QStyleOption* option,
                                               const QWidget* widget) const
{
    const bool arrow = standardIcon == SP_ArrowLeft || standardIcon == SP_ArrowRight;
    QCalendarWidget* calendar = nullptr;
    if (arrow && !m_picker.isNull() && m_picker->calendarPopup() && widget != nullptr) {
        calendar = m_picker->findChild<QCalendarWidget*>();
    }
    if (calendar == nullptr || (calendar != widget && !calendar->isAncestorOf(widget))) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const ArrowGlyph choice = arrowGlyph(standardIcon == SP_ArrowLeft, widget->isRightToLeft());
    const char32_t code = choice.glyph;
    const QString glyph = QString::fromUcs4(&code, 1);

    IWindow* wrapper = IWindow::fromQObject(m_picker.data());
    QFont font = wrapper != nullptr ? wrapper->font().qFont() : m_picker->font();
    QColor color = wrapper != nullptr ? qColorOf(wrapper->font().color())
                                      : m_picker->palette().color(QPalette::ButtonText);
    // Transparent around the glyph: the button's and the bar's skin colours show through (the
    // palette's window colour would put a light square behind a light glyph).
    const QColor background(Qt::transparent);
    QSize iconSize;
    if (auto* button = widget->findChild<QToolButton*>(QString::fromLatin1(choice.buttonName))) {
        font = button->font();
        color = button->palette().color(QPalette::Current, QPalette::ButtonText);
        iconSize = button->iconSize();
    }
    const QFontMetrics metrics(font);
    const QSize measured(metrics.horizontalAdvance(glyph), metrics.height());
    const QSize size(iconSize.width() > 0 ? iconSize.width() : measured.width(),
                     iconSize.height() > 0 ? iconSize.height() : measured.height());
    if (size.isEmpty()) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    QPixmap pixmap(size);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, glyph);
    painter.end();
    return QIcon(pixmap);
}

QtCustomCalendarProxyStyle* sharedCalendarStyle()
{
    static QPointer<QtCustomCalendarProxyStyle> shared;
    if (shared.isNull()) {
        shared = new QtCustomCalendarProxyStyle();
        shared->setParent(qApp);
    }
    return shared.data();
}

} // namespace Poker::scl
