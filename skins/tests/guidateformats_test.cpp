#include "config/converters/application_texts.h"
#include "skins/guidateformats.h"
#include "skins/guiskintexts.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

class CDateTextSource : public CSkinLS
{
public:
    CSkinStrings& GetSkinStrings() override { return strings; }
    CSkinStrings strings;
};

// The process's locale and time zone fixed for a test and restored afterwards.
class DateFormatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        m_zone = qgetenv("TZ");
        m_locale = QLocale();
        useZone("XST-2"); // two hours east of UTC, no daylight saving, no zone database needed
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        if (m_hadZone) {
            qputenv("TZ", m_zone);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        QLocale::setDefault(m_locale);
        withApplicationTexts([](CStringBundle& bundle) { bundle.clear(); });
    }
    static void useZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    CDateTextSource source;

private:
    bool m_hadZone = false;
    QByteArray m_zone;
    QLocale m_locale;
};

struct SPatternCase
{
    QLocale::Language language;
    QLocale::Country country;
    const char* request;
    const char* expected;
};

TEST_F(DateFormatsTest, DatePatternsFollowTheLocaleInTheRequestedShape)
{
    const SPatternCase cases[] = {
        // weekday and its comma go, the year goes with the comma before it kept, month narrows
        {QLocale::English, QLocale::UnitedStates, "d/MMM", "MMM d,"},
        {QLocale::English, QLocale::UnitedStates, "", "M/d/yy"},
        {QLocale::English, QLocale::UnitedStates, "HH:mm", "HH:mm"},       // no day: the caller's
        {QLocale::English, QLocale::UnitedStates, "MMM yyyy", "MMM yyyy"}, // no day either
        {QLocale::English, QLocale::UnitedStates, "dd.MM.yyyy", "MM/d/yyyy"},
        {QLocale::English, QLocale::UnitedStates, "dddd d MMMM", "dddd, MMMM d,"},
        {QLocale::English, QLocale::UnitedStates, "ddd d MMM yy", "ddd MMM d, yy"},
        {QLocale::German, QLocale::Germany, "d/MMM", "d. MMM"},
        {QLocale::German, QLocale::Germany, "dd.MM.yyyy", "dd.MM.yyyy"},
        {QLocale::German, QLocale::Germany, "dd.MM", "dd.MM"},
        {QLocale::German, QLocale::Germany, "d MMMM yyyy", "d. MMMM yyyy"},
    };
    for (const SPatternCase& c : cases) {
        const QLocale locale(c.language, c.country);
        SCOPED_TRACE(locale.name().toStdString() + " " + c.request);
        EXPECT_EQ(dateformats::localDateFormat(locale, QString::fromUtf8(c.request)).toStdString(),
                  c.expected);
    }
}

TEST_F(DateFormatsTest, TimePatternsChooseLongOrShortAndDropTheZone)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    ASSERT_TRUE(german.timeFormat(QLocale::LongFormat).endsWith(QStringLiteral(" t")));
    EXPECT_EQ(dateformats::localTimeFormat(german, QString()).toStdString(), "HH:mm:ss");
    EXPECT_EQ(dateformats::localTimeFormat(german, QStringLiteral("mm:ss")).toStdString(),
              "HH:mm:ss");
    EXPECT_EQ(dateformats::localTimeFormat(german, QStringLiteral("h:mm ap")).toStdString(),
              german.timeFormat(QLocale::ShortFormat).toStdString());
}

TEST_F(DateFormatsTest, TrailingSeparatorsAreDroppedButNeverTheFirstCharacter)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Mar 5,"), QStringLiteral("Mar 5")},
        {QStringLiteral("5. 3. \t\r\n"), QStringLiteral("5. 3")},
        {QStringLiteral(".,"), QStringLiteral(".")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("a,b"), QStringLiteral("a,b")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateformats::trimmedDateText(c.first).toStdString(), c.second.toStdString());
    }
}

struct SFormatCase
{
    const char* name;
    std::vector<CStringBundle::TKeyText> skin;
    CStringUtf8 (*format)(CSkinLSBase&, const CStringUtf8&);
    const char* input;
    const char* expected;
};

CStringUtf8 formatTimeEmpty(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatTime(v, CStringUtf8());
}
CStringUtf8 formatTimeShort(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatTime(v, CStringUtf8("HH:mm"));
}
CStringUtf8 formatTimeSeconds(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatTime(v, CStringUtf8("HH:mm:ss"));
}
CStringUtf8 formatDayMonth(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatDateTime(v, CStringUtf8("d/MMM"));
}
CStringUtf8 formatLongDate(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatDateTime(v, CStringUtf8("d MMMM yyyy"));
}
CStringUtf8 formatDateAndTime(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatDateAndTime(v, CStringUtf8("d MMMM yyyy"), CStringUtf8("HH:mm"));
}
CStringUtf8 formatSpecial(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatSpecialDateTime(v);
}
CStringUtf8 formatSpecialTime(CSkinLSBase& s, const CStringUtf8& v)
{
    return s.FormatSpecialTime(v);
}

TEST_F(DateFormatsTest, ServerTimesAreShownLocallyInTheLocaleAndSkinShape)
{
    // 13:07:09 UTC is 15:07:09 in the test's zone; 23:30 UTC is already the next day there.
    const SFormatCase cases[] = {
        {"long time", {}, formatTimeEmpty, "2026-03-05 13:07:09", "3:07:09 PM"},
        {"long time by seconds", {}, formatTimeSeconds, "2026-03-05 13:07:09", "3:07:09 PM"},
        {"short time", {}, formatTimeShort, "2026-03-05 13:07:09", "3:07 PM"},
        {"ISO with T", {}, formatTimeShort, "2026-03-05T13:07:09", "3:07 PM"},
        {"day and month, comma dropped", {}, formatDayMonth, "2026-03-05 13:07:09", "Mar 5"},
        {"local date of a late UTC time", {}, formatDayMonth, "2026-03-05 23:30:00", "Mar 6"},
        {"locale month name", {}, formatLongDate, "2026-03-05 13:07:09", "March 5, 2026"},
        {"skin month name sharing letters",
         {{"common-format.month.full.3", "MARCH!"}},
         formatLongDate,
         "2026-03-05 13:07:09",
         "MARCH! 5, 2026"},
        {"skin month name in another script ignored",
         {{"common-format.month.full.3", "\xD0\x9C\xD0\xB0\xD1\x80\xD1\x82"}},
         formatLongDate,
         "2026-03-05 13:07:09",
         "March 5, 2026"},
        {"date and time keep their comma",
         {{"common-format.month.full.3", "Maerz"}},
         formatDateAndTime,
         "2026-03-05 13:07:09",
         "Maerz 5, 2026 3:07 PM"},
        {"special without skin texts", {}, formatSpecial, "2026-03-05 13:07:09", "Mar 5, 3:07 PM"},
        {"special date and time from the skin",
         {{"common-format.date.special", "dd.MM"}, {"common-format.time.special", "HH:mm:ss"}},
         formatSpecial,
         "2026-03-05 13:07:09",
         "03/5 3:07:09 PM"},
        {"special date-time pattern of the skin",
         {{"common-format.date-time.special", "yyyy/MM/dd HH:mm"}},
         formatSpecial,
         "2026-03-05 13:07:09",
         "2026/03/05 15:07"},
        {"special time", {}, formatSpecialTime, "2026-03-05 13:07:09", "3:07 PM"},
        {"special time, long form by the skin",
         {{"common-format.time.special", "h:mm:ss"}},
         formatSpecialTime,
         "2026-03-05 13:07:09",
         "3:07:09 PM"},
        {"special of the null date", {}, formatSpecial, "0000-00-00 00:00:00", ""},
        {"special time of nothing", {}, formatSpecialTime, "", ""},
        {"special time of the null date", {}, formatSpecialTime, "0000-00-00 00:00:00", ""},
        {"no date comes back", {}, formatDayMonth, "tomorrow", "tomorrow"},
        {"no time comes back", {}, formatTimeEmpty, "25:00", "25:00"},
        {"special of no date comes back", {}, formatSpecial, "soon", "soon"},
    };
    for (const SFormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        source.strings.loadFromKeyTexts(c.skin);
        EXPECT_EQ(c.format(source, CStringUtf8(c.input)), CStringUtf8(c.expected));
    }
}

TEST_F(DateFormatsTest, MonthNamesMayComeFromTheApplicationStrings)
{
    withApplicationTexts([](CStringBundle& bundle) {
        bundle.loadFromKeyTexts({{"common-format.month.full.3", "Marchy"}});
    });
    EXPECT_EQ(source.FormatDateTime(CStringUtf8("2026-03-05 13:07:09"), CStringUtf8("d MMMM yyyy")),
              CStringUtf8("Marchy 5, 2026"));
}

} // namespace
} // namespace Poker::gui
