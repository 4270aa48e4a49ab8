// The date-time picker's popup calendar on a real X server: a press on the arrow opens it with
// the skin's calendar style sheet and the glyph month arrows (datetimepicker_popup.png, for a
// person to look at).

#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetdatetimepicker.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

class CQuietPickerEvents : public IDateTimePickerEvents
{
public:
    void dateTimeChanged(IDateTimePicker* /*picker*/) override {}
    void dateChanged(IDateTimePicker* /*picker*/) override {}
    void timeChanged(IDateTimePicker* /*picker*/) override {}
};

TEST(DateTimePickerPopup, ThePressedArrowOpensTheStyledCalendar)
{
    CTestTopLevel top(320, 300);
    CQuietPickerEvents events;
    CWidgetDateTimePicker picker(&events, IDateTimePicker::modeDate);
    CPosition at(20, 20, 200, 26);
    at.hasWidth = true;
    at.hasHeight = true;
    picker.create(&top, at, CFontDesc(), 0, 3);
    picker.setDate(QDate(2024, 3, 14));
    picker.setCalendarStyleSheet(CStringUtf8(
        "QTableView { gridline-color: rgb( 160, 160, 160 ); selection-background-color: "
        "rgb( 200, 0, 0 ); } QWidget#qt_calendar_navigationbar { background-color: rgb( 30, "
        "60, 120 ); } QToolButton { color: white; }"));

    top.move(40, 40);
    top.setVisible(true);
    QWidget* widget = top.widget();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    }));
    QDateTimeEdit* edit = picker.dateTimeEdit();
    const QPointF arrow(edit->width() - 6, edit->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QCalendarWidget* calendar = picker.popupCalendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(vq_testsupport::waitUntil([calendar] { return calendar->isVisible(); }));
    QWidget* popup = calendar->window();
    QWidget* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    const QPoint barProbe = bar->mapTo(popup, QPoint(2, 2));
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = popup->screen()->grabWindow(popup->winId()).toImage();
        return !shot.isNull() && shot.rect().contains(barProbe) &&
               QColor(shot.pixel(barProbe)) == QColor(30, 60, 120);
    }));
    shot.save(QStringLiteral("datetimepicker_popup.png"));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 14));
    popup->close();
}

} // namespace
} // namespace Poker::scl
