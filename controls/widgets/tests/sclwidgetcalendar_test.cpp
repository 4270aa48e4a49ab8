#include "base/qt_text.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/qtcustomcalendarproxystyle.h"
#include "controls/widgets/sclwidgetcalendar.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QCalendarWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

std::string calendarText(const CStringUtf8& text)
{
    return std::string(text.c_str());
}

class CCalendarRecorder : public ICalendarEvents
{
public:
    void calendarPageChanged(CCalendar* /*calendar*/, int year, int month) override
    {
        events.push_back("page " + std::to_string(year) + "-" + std::to_string(month));
    }
    void calendarSelectionChanged(CCalendar* /*calendar*/, const CStringUtf8& text) override
    {
        events.push_back("selection " + calendarText(text));
    }
    void calendarClicked(CCalendar* /*calendar*/) override { events.push_back("click"); }
    std::vector<std::string> events;
};

class CalendarFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CCalendar> makeCalendar(bool keepNavigationBar = true)
    {
        auto calendar = std::make_unique<CCalendar>(&recorder, keepNavigationBar);
        calendar->create(&top, CPosition(10, 10, 280, 200), CFontDesc(), 0, 4);
        return calendar;
    }
    static QWidget* navigationBar(const CCalendar& calendar)
    {
        return calendar.calendarWidget()->findChild<QWidget*>(
            QStringLiteral("qt_calendar_navigationbar"));
    }

    CTestTopLevel top{400, 300};
    CCalendarRecorder recorder;
};

TEST_F(CalendarFixture, SelectedDateTextsDropTheTime)
{
    auto calendar = makeCalendar();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const struct
    {
        const char* text;
        std::string expected;
    } cases[] = {
        {"2023-12-31 18:30:00", "2023-12-31 00:00:00"},
        {"2024-02-29", "2024-02-29 00:00:00"},
        {"2024-02-30 10:00:00", today.toStdString() + " 00:00:00"},
        {"next week", today.toStdString() + " 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        calendar->setSelectedDateText(CStringUtf8(c.text));
        EXPECT_EQ(calendarText(calendar->selectedDateText()), c.expected);
        CStringUtf8 text;
        calendar->getText(text);
        EXPECT_EQ(calendarText(text), c.expected);
    }
    calendar->setText(CStringUtf8("2022-07-04 00:00:00"));
    EXPECT_EQ(calendar->calendarWidget()->selectedDate(), QDate(2022, 7, 4));
    EXPECT_EQ(calendar->yearShown(), 2022);
    EXPECT_EQ(calendar->monthShown(), 7);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(CalendarFixture, PageStepsNotifyOnlyWhenAsked)
{
    auto calendar = makeCalendar();
    calendar->setSelectedDateText(CStringUtf8("2024-01-15"));
    calendar->setMonthShown(3);
    calendar->setYearShown(2025);
    EXPECT_EQ(calendar->monthShown(), 3);
    EXPECT_EQ(calendar->yearShown(), 2025);
    calendar->showNextMonth(false);
    calendar->showPreviousYear(false);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(calendar->monthShown(), 4);
    EXPECT_EQ(calendar->yearShown(), 2024);
    calendar->showNextMonth(true);
    calendar->showPreviousMonth(true);
    calendar->showNextYear(true);
    calendar->showSelectedDate(true);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"page 2024-5", "page 2024-4",
                                                         "page 2025-4", "page 2024-1"}));
}

TEST_F(CalendarFixture, UserSelectionIsReported)
{
    auto calendar = makeCalendar();
    calendar->setSelectedDateText(CStringUtf8("2024-01-15"));
    calendar->calendarWidget()->setSelectedDate(QDate(2024, 1, 20));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"selection 2024-01-20 00:00:00"}));
}

TEST_F(CalendarFixture, NavigationBarHeightAndColour)
{
    auto calendar = std::make_unique<CCalendar>(&recorder, true);
    calendar->setNavigationBarHeight(40); // no Qt object yet: only stored
    EXPECT_EQ(calendar->navigationBarHeight(), 40);
    calendar->create(&top, CPosition(10, 10, 280, 200), CFontDesc(), 0, 4);
    QWidget* bar = navigationBar(*calendar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimumHeight(), 40);
    EXPECT_TRUE(calendar->calendarWidget()->isNavigationBarVisible());

    calendar->setNavigationBarHeight(0);
    EXPECT_FALSE(calendar->calendarWidget()->isNavigationBarVisible());
    calendar->setNavigationBarHeight(-1);
    EXPECT_TRUE(calendar->calendarWidget()->isNavigationBarVisible());

    calendar->setNavigationBarColor(0xFF302010U);
    const QString rule =
        QStringLiteral("} QWidget#qt_calendar_navigationbar { background-color: %1; }")
            .arg(orv::base::toQString(cssColor(0xFF302010U, true)));
    EXPECT_TRUE(calendar->calendarWidget()->styleSheet().endsWith(rule))
        << calendar->calendarWidget()->styleSheet().toStdString();
    calendar->setNavigationBarColor(0);
    EXPECT_FALSE(
        calendar->calendarWidget()->styleSheet().contains(QStringLiteral("navigationbar")));
}

TEST_F(CalendarFixture, WithoutItsOwnBarTheButtonsAreHidden)
{
    auto calendar = makeCalendar(false);
    QWidget* bar = navigationBar(*calendar);
    ASSERT_NE(bar, nullptr);
    const auto buttons = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(buttons.isEmpty());
    for (QWidget* child : buttons) {
        EXPECT_TRUE(child->isHidden()) << child->objectName().toStdString();
    }
    // The calendar's own style (under the style sheet's wrapper) is the shared one.
    EXPECT_TRUE(calendar->calendarWidget()->testAttribute(Qt::WA_SetStyle));
    auto kept = makeCalendar(true);
    EXPECT_FALSE(kept->calendarWidget()->testAttribute(Qt::WA_SetStyle));
}

TEST_F(CalendarFixture, RecreationKeepsTheSelectedDate)
{
    auto calendar = makeCalendar();
    calendar->setSelectedDateText(CStringUtf8("2021-09-09"));
    calendar->create(&top, CPosition(10, 10, 280, 200), CFontDesc(), 0, 4);
    EXPECT_EQ(calendarText(calendar->selectedDateText()), "2021-09-09 00:00:00");
    EXPECT_TRUE(recorder.events.empty());
}

} // namespace
} // namespace Poker::scl
