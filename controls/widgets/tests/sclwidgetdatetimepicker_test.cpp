#include "base/date_time.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/qtcustomcalendarproxystyle.h"
#include "controls/widgets/sclwidgetdatetimepicker.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QCalendarWidget>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

std::string pickerText(const CStringUtf8& text)
{
    return std::string(text.c_str());
}

// What a picker of the mode shows: a time-only edit keeps the date it was given its format on,
// a date-only edit drops the time.
std::string shownBy(const IDateTimePicker& picker)
{
    switch (picker.mode()) {
    case IDateTimePicker::modeTime:
        return pickerText(picker.timeString());
    case IDateTimePicker::modeDate:
        return pickerText(picker.dateString());
    default:
        return pickerText(picker.dateTimeString());
    }
}

class CPickerRecorder : public IDateTimePickerEvents
{
public:
    void dateTimeChanged(IDateTimePicker* /*picker*/) override { events.push_back("dateTime"); }
    void dateChanged(IDateTimePicker* /*picker*/) override { events.push_back("date"); }
    void timeChanged(IDateTimePicker* /*picker*/) override { events.push_back("time"); }
    std::vector<std::string> events;
};

// Local time two hours ahead of UTC (no daylight saving) and a German locale, restored after.
class PickerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ")) {
            m_savedTz = tz;
        }
        setenv("TZ", "TST-2", 1);
        tzset();
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_savedLocale);
        if (m_savedTz) {
            setenv("TZ", m_savedTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::unique_ptr<CWidgetDateTimePicker> makePicker(int mode)
    {
        auto picker = std::make_unique<CWidgetDateTimePicker>(&recorder, mode);
        picker->create(&top, CPosition(10, 10, 180, 24), CFontDesc(), 0, 3);
        return picker;
    }

    CTestTopLevel top{400, 300};
    CPickerRecorder recorder;

private:
    std::optional<std::string> m_savedTz;
    QLocale m_savedLocale;
};

TEST_F(PickerFixture, FactoryBuildsOnlyTheWidgetPicker)
{
    EXPECT_EQ(IDateTimePicker::createInstance(uiKindQuick, &recorder, 2), nullptr);
    EXPECT_EQ(IDateTimePicker::createInstance(-1, &recorder, 2), nullptr);
    std::unique_ptr<IDateTimePicker> picker(
        IDateTimePicker::createInstance(uiKindWidgets, &recorder, 1));
    ASSERT_NE(dynamic_cast<CWidgetDateTimePicker*>(picker.get()), nullptr);
    EXPECT_EQ(picker->mode(), 1);
}

TEST_F(PickerFixture, ModesChooseFormatAndPopup)
{
    const QLocale locale;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    const struct
    {
        int mode;
        QString format;
        bool popup;
    } cases[] = {
        {0, longTime, false},
        {1, shortDate, true},
        {2, shortDate + QLatin1Char(' ') + longTime, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto picker = makePicker(c.mode);
        EXPECT_EQ(picker->dateTimeEdit()->displayFormat(), c.format);
        EXPECT_EQ(picker->dateTimeEdit()->calendarPopup(), c.popup);
    }
    auto picker = makePicker(0);
    picker->setMode(2);
    EXPECT_EQ(picker->dateTimeEdit()->displayFormat(), shortDate + QLatin1Char(' ') + longTime);
}

TEST_F(PickerFixture, IsoTextsAndUtcConversion)
{
    auto picker = makePicker(2);
    picker->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    EXPECT_EQ(pickerText(picker->dateTimeString()), "2024-03-01 09:05:07");
    EXPECT_EQ(pickerText(picker->utcDateTimeString()), "2024-03-01 07:05:07");
    EXPECT_EQ(pickerText(picker->dateString()), "2024-03-01");
    EXPECT_EQ(pickerText(picker->timeString()), "09:05:07");
    EXPECT_EQ(pickerText(picker->dateText()), "01.03.24");
    // A date-time just after midnight local time is the day before in UTC.
    picker->setDateTime(QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0)));
    EXPECT_EQ(pickerText(picker->utcDateTimeString()), "2023-12-31 23:00:00");
}

TEST_F(PickerFixture, UtcTextsAreShownInLocalTime)
{
    const struct
    {
        int mode;
        bool (*set)(IDateTimePicker&, const CStringUtf8&);
        const char* text;
        bool accepted;
        const char* shown; // shownBy afterwards
    } cases[] = {
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); },
         "2024-05-01 10:00:00", true, "2024-05-01 12:00:00"},
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); },
         "2024-05-01T23:30:00", true, "2024-05-02 01:30:00"},
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); },
         "2024-02-30 10:00:00", false, "2020-06-15 08:00:00"},
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); }, "soon",
         false, "2020-06-15 08:00:00"},
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcDate(t); },
         "2024-05-01 23:00:00", true, "2024-05-02 08:00:00"},
        {2, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcTime(t); },
         "2024-05-01 10:15:00", true, "2020-06-15 12:15:00"},
        {0, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); },
         "2024-05-01 10:00:00", true, "12:00:00"},
        {1, [](IDateTimePicker& p, const CStringUtf8& t) { return p.setUtcValue(t); },
         "2024-05-01 23:00:00", true, "2024-05-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto picker = makePicker(c.mode);
        picker->setDateTime(QDateTime(QDate(2020, 6, 15), QTime(8, 0, 0)));
        EXPECT_EQ(c.set(*picker, CStringUtf8(c.text)), c.accepted);
        EXPECT_EQ(shownBy(*picker), c.shown);
    }
}

TEST_F(PickerFixture, FieldSettersRefuseImpossibleValuesAndOtherModes)
{
    using Setter = bool (*)(IDateTimePicker&);
    const struct
    {
        const char* what;
        int mode;
        Setter set;
        bool accepted;
        const char* shown;
    } cases[] = {
        {"day 31 in April", 2, [](IDateTimePicker& p) { return p.setDay(31); }, false,
         "2024-04-10 08:30:15"},
        {"day 30 in April", 2, [](IDateTimePicker& p) { return p.setDay(30); }, true,
         "2024-04-30 08:30:15"},
        {"month 13", 2, [](IDateTimePicker& p) { return p.setMonth(13); }, false,
         "2024-04-10 08:30:15"},
        {"year", 1, [](IDateTimePicker& p) { return p.setYear(2031); }, true, "2031-04-10"},
        {"hour 24", 2, [](IDateTimePicker& p) { return p.setHour(24); }, false,
         "2024-04-10 08:30:15"},
        {"hour 23", 2, [](IDateTimePicker& p) { return p.setHour(23); }, true,
         "2024-04-10 23:30:15"},
        {"minute in time mode", 0, [](IDateTimePicker& p) { return p.setMinute(5); }, true,
         "08:05:15"},
        {"second 60", 0, [](IDateTimePicker& p) { return p.setSecond(60); }, false, "08:30:15"},
        {"hour on a date picker", 1, [](IDateTimePicker& p) { return p.setHour(3); }, false,
         "2024-04-10"},
        {"day on a time picker", 0, [](IDateTimePicker& p) { return p.setDay(3); }, false,
         "08:30:15"},
        {"text day", 2, [](IDateTimePicker& p) { return p.setDay(CStringUtf8("12")); }, true,
         "2024-04-12 08:30:15"},
        {"text x", 2, [](IDateTimePicker& p) { return p.setDay(CStringUtf8("x")); }, false,
         "2024-04-10 08:30:15"},
        {"text minute x", 2, [](IDateTimePicker& p) { return p.setMinute(CStringUtf8("x")); },
         false, "2024-04-10 08:30:15"},
        {"day month year clamps the day", 2,
         [](IDateTimePicker& p) { return p.setDayMonthYear(31, 4, 2024); }, true,
         "2024-04-30 08:30:15"},
        {"day month year, February of a leap year", 1,
         [](IDateTimePicker& p) { return p.setDayMonthYear(31, 2, 2024); }, true, "2024-02-29"},
        {"day month year, month 0", 2,
         [](IDateTimePicker& p) { return p.setDayMonthYear(1, 0, 2024); }, false,
         "2024-04-10 08:30:15"},
        {"day month year on a time picker", 0,
         [](IDateTimePicker& p) { return p.setDayMonthYear(1, 2, 2024); }, false, "08:30:15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto picker = makePicker(c.mode);
        picker->setDateTime(QDateTime(QDate(2024, 4, 10), QTime(8, 30, 15)));
        EXPECT_EQ(c.set(*picker), c.accepted);
        EXPECT_EQ(shownBy(*picker), c.shown);
    }
}

TEST_F(PickerFixture, ProgramChangesReachTheReceiver)
{
    auto picker = makePicker(2);
    picker->setDateTime(QDateTime(QDate(2024, 4, 10), QTime(8, 30, 15)));
    recorder.events.clear();
    picker->setDate(QDate(2024, 4, 11));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"dateTime", "date"}));
    recorder.events.clear();
    picker->setTime(QTime(9, 0, 0));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"dateTime", "time"}));
}

TEST_F(PickerFixture, FirstCreationShowsTheCurrentTimeAndRecreationKeepsTheValue)
{
    const Poker::ScopedTimeSource clock(CStringUtf8("2024-06-01 08:00:00"));
    auto picker = makePicker(2);
    EXPECT_EQ(pickerText(picker->dateTimeString()), "2024-06-01 10:00:00");

    picker->setDateTime(QDateTime(QDate(2023, 11, 5), QTime(17, 45, 30)));
    picker->create(&top, CPosition(10, 10, 180, 24), CFontDesc(), 0, 3);
    EXPECT_EQ(pickerText(picker->dateTimeString()), "2023-11-05 17:45:30");
    EXPECT_TRUE(picker->dateTimeEdit()->calendarPopup());
}

TEST_F(PickerFixture, TimeFormatHints)
{
    const QLocale locale;
    const struct
    {
        const char* hint;
        QLocale::FormatType type;
    } cases[] = {
        {"hh:mm", QLocale::ShortFormat},
        {"h:mm AP", QLocale::ShortFormat},
        {"hh:mm:ss", QLocale::LongFormat},
        {"", QLocale::LongFormat},
    };
    auto picker = makePicker(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        picker->setTimeFormat(CStringUtf8(c.hint));
        EXPECT_EQ(orv::base::toQString(picker->timeFormat()), locale.timeFormat(c.type));
        EXPECT_EQ(picker->dateTimeEdit()->displayFormat(), locale.timeFormat(c.type));
    }
}

TEST_F(PickerFixture, CalendarStyleSheetSwitchesTheGrid)
{
    auto picker = makePicker(1);
    QCalendarWidget* calendar = picker->popupCalendar();
    ASSERT_NE(calendar, nullptr);
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    picker->setCalendarStyleSheet(CStringUtf8("QTableView { gridline-color: rgb(128,128,128); }"));
    EXPECT_TRUE(view->showGrid());
    EXPECT_EQ(calendar->style(), picker->dateTimeEdit()->findChild<QCalendarWidget*>()->style());
    picker->setCalendarStyleSheet(CStringUtf8("QTableView { color: black; }"));
    EXPECT_FALSE(view->showGrid());
    picker->setCalendarStyleSheet(CStringUtf8());
    EXPECT_TRUE(calendar->styleSheet().isEmpty());
    // Switching formats keeps the calendar style once a sheet is set.
    picker->setCalendarStyleSheet(CStringUtf8("QTableView { color: black; }"));
    picker->setDisplayFormat(true, CStringUtf8("dd.MM.yyyy"));
    EXPECT_EQ(picker->dateTimeEdit()->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    auto* custom = static_cast<QtCustomDateTimePicker*>(picker->dateTimeEdit());
    ASSERT_NE(custom->calendarStyle(), nullptr);
}

// A strip of one colour per row, 20 x 20 each.
CImage pickerStrip(const std::vector<QColor>& rows)
{
    QImage strip(20, 20 * static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                strip.setPixelColor(x, static_cast<int>(i) * 20 + y, rows[i]);
            }
        }
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(strip));
    return image;
}

TEST_F(PickerFixture, PicturesFollowTheVisualState)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    const QColor yellow(255, 255, 0);
    const struct
    {
        const char* what;
        std::uint32_t style;
        std::vector<QColor> rows;
        bool enabled;
        QColor expected; // invalid: the first row dimmed
    } cases[] = {
        {"enabled", 0, {red, blue}, true, red},
        {"disabled, own row", styleHasDisabledImage, {red, blue, green}, false, green},
        {"disabled, own row after the hover row",
         styleHasDisabledImage | styleHasHotImage,
         {red, blue, green, yellow},
         false,
         yellow},
        {"disabled without its row", 0, {red, blue}, false, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto picker = std::make_unique<CWidgetDateTimePicker>(&recorder, 1);
        picker->images().loadImage(pickerStrip(c.rows), 1, static_cast<unsigned>(c.rows.size()));
        CPosition fixedSize(10, 10, 180, 24);
        fixedSize.hasWidth = true;
        fixedSize.hasHeight = true;
        picker->create(&top, fixedSize, CFontDesc(), c.style, 3);
        ASSERT_EQ(picker->dateTimeEdit()->width(), 180);
        picker->setEnabled(c.enabled);
        QImage shot(180, 24, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        picker->dateTimeEdit()->render(&shot);
        // The right end, where Qt would draw the spin buttons: only the picture is there.
        const QColor probe = shot.pixelColor(177, 12);
        if (c.expected.isValid()) {
            EXPECT_EQ(probe, c.expected);
        } else {
            EXPECT_NEAR(probe.alpha(), 144, 2);
            EXPECT_EQ(probe.green(), 0);
            EXPECT_EQ(probe.blue(), 0);
        }
    }
}

TEST_F(PickerFixture, PopupMonthArrowsAreGlyphsInTheButtonsColours)
{
    auto picker = makePicker(1);
    picker->setCalendarStyleSheet(CStringUtf8("QTableView { color: black; }"));
    QCalendarWidget* calendar = picker->popupCalendar();
    ASSERT_NE(calendar, nullptr);
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
        SCOPED_TRACE(name);
        auto* button = calendar->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        const QColor text = button->palette().color(QPalette::Current, QPalette::ButtonText);
        const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), button->iconSize());
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
        int glyphPixels = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                glyphPixels += icon.pixelColor(x, y) == text ? 1 : 0;
            }
        }
        EXPECT_GT(glyphPixels, 0);
    }
}

TEST(CalendarArrows, GlyphsFollowTheReadingDirection)
{
    const struct
    {
        bool leftArrow;
        bool rightToLeft;
        char32_t glyph;
        const char* button;
    } cases[] = {
        {true, false, U'\u25C4', "qt_calendar_prevmonth"},
        {false, false, U'\u25BA', "qt_calendar_nextmonth"},
        {true, true, U'\u25BA', "qt_calendar_nextmonth"},
        {false, true, U'\u25C4', "qt_calendar_prevmonth"},
    };
    for (const auto& c : cases) {
        const auto choice = QtCustomCalendarProxyStyle::arrowGlyph(c.leftArrow, c.rightToLeft);
        EXPECT_EQ(choice.glyph, c.glyph);
        EXPECT_STREQ(choice.buttonName, c.button);
    }
}

} // namespace
} // namespace Poker::scl
