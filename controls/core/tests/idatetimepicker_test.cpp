#include "base/qt_text.h"
#include "controls/core/idatetimepicker.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

class DateFormatHints : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = QLocale(); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(DateFormatHints, OrderAndSeparatorsStayTheLocales)
{
    const struct
    {
        QLocale::Language language;
        QLocale::Country country;
        const char* hint;
        const char* expected;
    } cases[] = {
        {QLocale::German, QLocale::Germany, "dd.MM.yyyy", "dd.MM.yyyy"},
        {QLocale::German, QLocale::Germany, "", "dd.MM.yy"},
        {QLocale::German, QLocale::Germany, "d.M.yy", "dd.M.yy"},
        {QLocale::English, QLocale::UnitedStates, "MM/dd/yyyy", "MM/d/yyyy"},
        {QLocale::English, QLocale::UnitedStates, "dd.MM.yyyy", "MM/d/yyyy"},
        {QLocale::English, QLocale::UnitedStates, "", "M/d/yy"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.country));
        SCOPED_TRACE(std::string(c.hint) + " in " + QLocale().name().toStdString());
        EXPECT_EQ(std::string(IDateTimePicker::dateFormatFromHint(CStringUtf8(c.hint)).c_str()),
                  c.expected);
    }
}

TEST_F(DateFormatHints, ThreeMonthLettersChooseTheLongFormat)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString longFormat = QLocale().dateFormat(QLocale::LongFormat);
    const CStringUtf8 result = IDateTimePicker::dateFormatFromHint(CStringUtf8("d. MMMM"));
    // The long format's month run becomes four letters, everything else stays.
    QString expected = longFormat;
    const int m = longFormat.count(QLatin1Char('M'));
    if (m != 4) {
        expected.replace(QString(m, QLatin1Char('M')), QStringLiteral("MMMM"));
    }
    EXPECT_EQ(orv::base::toQString(result), expected);
}

TEST_F(DateFormatHints, UtcTextsParseWithBlankOrT)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"2024-05-01 10:00:00", true},
        {"2024-05-01T10:00:00", true},
        {"2024-13-01 10:00:00", false},
        {"", false},
        {"10:00:00", false},
    };
    for (const auto& c : cases) {
        const QDateTime parsed = IDateTimePicker::parseUtc(CStringUtf8(c.text));
        EXPECT_EQ(parsed.isValid(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(parsed.timeSpec(), Qt::UTC);
            EXPECT_EQ(std::string(IDateTimePicker::dateTimeTextOf(parsed).c_str()),
                      "2024-05-01 10:00:00");
        }
    }
}

} // namespace
} // namespace Poker::scl
