#include "skins/guidateformats.h"

#include "base/date_time.h"
#include "base/qt_text.h"
#include "skins/guiskintexts.h"

#include <QDateTime>
#include <QLocale>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace dateformats {

namespace {

const QString kFullMonthKeyPrefix = QStringLiteral("common-format.month.full.");
const QString kSpecialDateTimeKey = QStringLiteral("common-format.date-time.special");
const QString kSpecialDateKey = QStringLiteral("common-format.date.special");
const QString kSpecialTimeKey = QStringLiteral("common-format.time.special");
const QString kDefaultSpecialDate = QStringLiteral("d/MMM");
const QString kDefaultSpecialTime = QStringLiteral("h:mm");

void dateFormatsAdjustWeekday(const QString& request, QString& pattern, const QString& weekday)
{
    const bool requested = request.contains(weekday);
    const bool present = pattern.contains(weekday);
    if (!requested && present) {
        pattern.remove(weekday);
        pattern = pattern.trimmed();
        pattern.replace(QStringLiteral("  "), QStringLiteral(" "));
        if (pattern.startsWith(QStringLiteral(", "))) {
            pattern.remove(0, 2);
        }
    } else if (requested && !present) {
        pattern = weekday + QLatin1Char(' ') + pattern;
    }
}

} // namespace

QString localTimeFormat(const QLocale& locale, const QString& format)
{
    const bool longForm = format.isEmpty() || format.contains(QStringLiteral("ss"));
    QString pattern = locale.timeFormat(longForm ? QLocale::LongFormat : QLocale::ShortFormat);
    if (pattern.contains(QLatin1Char('t'))) {
        pattern.replace(QLatin1Char('t'), QLatin1Char(' '));
        pattern = pattern.trimmed();
    }
    return pattern;
}

QString localDateFormat(const QLocale& locale, const QString& format)
{
    if (!format.isEmpty() &&
        (!format.contains(QLatin1Char('d')) || !format.contains(QLatin1Char('M')))) {
        return format;
    }
    const int requestMonths = format.count(QLatin1Char('M'));
    QString pattern =
        locale.dateFormat(requestMonths < 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    if (format.isEmpty()) {
        return pattern;
    }

    dateFormatsAdjustWeekday(format, pattern, QStringLiteral("dddd"));
    dateFormatsAdjustWeekday(format, pattern, QStringLiteral("ddd"));

    const int requestYears = format.count(QLatin1Char('y'));
    const int patternYears = pattern.count(QLatin1Char('y'));
    if (requestYears <= 3 && patternYears > 3) {
        pattern.replace(QString(patternYears, QLatin1Char('y')), QStringLiteral("yy"));
    }
    if (requestYears > 3 && patternYears <= 3) {
        pattern.replace(QString(patternYears, QLatin1Char('y')),
                        QString(requestYears, QLatin1Char('y')));
        pattern.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"));
    }

    const int patternMonths = pattern.count(QLatin1Char('M'));
    if (patternMonths != requestMonths) {
        pattern.replace(QString(patternMonths, QLatin1Char('M')),
                        QString(requestMonths, QLatin1Char('M')));
    }

    if (requestYears == 0 && pattern.contains(QLatin1Char('y'))) {
        pattern.remove(QLatin1Char('y'));
        pattern = pattern.trimmed();
        const int firstQuote = pattern.indexOf(QLatin1Char('\''));
        if (firstQuote >= 0) {
            const int lastQuote = pattern.lastIndexOf(QLatin1Char('\''));
            pattern.remove(firstQuote, lastQuote - firstQuote + 1);
            pattern = pattern.trimmed();
        }
        pattern.replace(QStringLiteral("  "), QStringLiteral(" "));
        if (pattern.endsWith(QLatin1Char('.'))) {
            pattern.chop(1);
        } else if (pattern.startsWith(QLatin1Char('.'))) {
            pattern.remove(0, 1);
        } else if (pattern.endsWith(QLatin1Char('/'))) {
            pattern.chop(1);
        }
    }
    return pattern;
}

QString trimmedDateText(const QString& text)
{
    int length = text.size();
    while (length > 1) {
        const QChar last = text.at(length - 1);
        if (last == QLatin1Char('\t') || last == QLatin1Char('\n') || last == QLatin1Char('\v') ||
            last == QLatin1Char('\r') || last == QLatin1Char(' ') || last == QLatin1Char(',') ||
            last == QLatin1Char('.')) {
            --length;
        } else {
            break;
        }
    }
    return text.left(length);
}

QDateTime serverToLocal(const QString& text)
{
    QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    if (!value.isValid()) {
        return value;
    }
    value.setTimeSpec(Qt::UTC);
    return value.toLocalTime();
}

} // namespace dateformats

namespace {

bool dateFormatsIsNoDate(const CStringUtf8& dateTime)
{
    return dateTime.isEmpty() || dateTime == nullDateTime();
}

} // namespace

QString CSkinLSBase::LocaliseMonthName(const QString& pattern, const QDateTime& localValue)
{
    if (!pattern.contains(QStringLiteral("MMMM"))) {
        return pattern;
    }
    const QString key =
        dateformats::kFullMonthKeyPrefix + QString::number(localValue.date().month());
    if (!HasText(orv::base::fromQString(key))) {
        return pattern;
    }
    const QString month = orv::base::toQString(GetText(orv::base::fromQString(key)));
    const QString localeName = QLocale().toString(localValue, QStringLiteral("MMMM"));
    bool shared = false;
    for (const QChar c : month) {
        if (localeName.contains(c)) {
            shared = true;
            break;
        }
    }
    if (!shared) {
        return pattern;
    }
    QString result = pattern;
    result.replace(result.indexOf(QStringLiteral("MMMM")), 4,
                   QLatin1Char('\'') + month + QLatin1Char('\''));
    return result;
}

QString CSkinLSBase::LocalDateAndTimeFormat(const QString& dateFormat,
                                            const QString& timeFormat) const
{
    const QLocale locale;
    return dateformats::localDateFormat(locale, dateFormat) + QLatin1Char(' ') +
           dateformats::localTimeFormat(locale, timeFormat);
}

CStringUtf8 CSkinLSBase::FormatTime(const CStringUtf8& dateTime, const CStringUtf8& format)
{
    const QDateTime value = dateformats::serverToLocal(orv::base::toQString(dateTime));
    if (!value.isValid()) {
        return dateTime;
    }
    const QLocale locale;
    const QString pattern = dateformats::localTimeFormat(locale, orv::base::toQString(format));
    return orv::base::fromQString(dateformats::trimmedDateText(locale.toString(value, pattern)));
}

CStringUtf8 CSkinLSBase::FormatDateTime(const CStringUtf8& dateTime, const CStringUtf8& format)
{
    const QDateTime value = dateformats::serverToLocal(orv::base::toQString(dateTime));
    if (!value.isValid()) {
        return dateTime;
    }
    const QLocale locale;
    const QString pattern = LocaliseMonthName(
        dateformats::localDateFormat(locale, orv::base::toQString(format)), value);
    return orv::base::fromQString(dateformats::trimmedDateText(locale.toString(value, pattern)));
}

CStringUtf8 CSkinLSBase::FormatDateAndTime(const CStringUtf8& dateTime,
                                           const CStringUtf8& dateFormat,
                                           const CStringUtf8& timeFormat)
{
    const QDateTime value = dateformats::serverToLocal(orv::base::toQString(dateTime));
    if (!value.isValid()) {
        return dateTime;
    }
    const QString pattern = LocaliseMonthName(
        LocalDateAndTimeFormat(orv::base::toQString(dateFormat), orv::base::toQString(timeFormat)),
        value);
    return orv::base::fromQString(QLocale().toString(value, pattern));
}

CStringUtf8 CSkinLSBase::FormatSpecialDateTime(const CStringUtf8& dateTime)
{
    if (dateFormatsIsNoDate(dateTime)) {
        return CStringUtf8();
    }
    const QDateTime value = dateformats::serverToLocal(orv::base::toQString(dateTime));
    if (!value.isValid()) {
        return dateTime;
    }
    const QLocale locale;
    const CStringUtf8 dateTimeKey = orv::base::fromQString(dateformats::kSpecialDateTimeKey);
    if (HasText(dateTimeKey)) {
        const QString pattern = orv::base::toQString(GetText(dateTimeKey));
        const QString amPm = value.time().hour() < 12 ? locale.amText() : locale.pmText();
        if (pattern.toLower().contains(QStringLiteral("ap")) && amPm.isEmpty()) {
            return orv::base::fromQString(
                QLocale(QLocale::English, QLocale::UnitedStates).toString(value, pattern));
        }
        return orv::base::fromQString(locale.toString(value, pattern));
    }
    const CStringUtf8 dateKey = orv::base::fromQString(dateformats::kSpecialDateKey);
    const CStringUtf8 timeKey = orv::base::fromQString(dateformats::kSpecialTimeKey);
    const QString datePattern = HasText(dateKey) ? orv::base::toQString(GetText(dateKey))
                                                 : dateformats::kDefaultSpecialDate;
    const QString timePattern = HasText(timeKey) ? orv::base::toQString(GetText(timeKey))
                                                 : dateformats::kDefaultSpecialTime;
    return orv::base::fromQString(
        locale.toString(value, LocalDateAndTimeFormat(datePattern, timePattern)));
}

CStringUtf8 CSkinLSBase::FormatSpecialTime(const CStringUtf8& dateTime)
{
    if (dateFormatsIsNoDate(dateTime)) {
        return CStringUtf8();
    }
    const QDateTime value = dateformats::serverToLocal(orv::base::toQString(dateTime));
    if (!value.isValid()) {
        return dateTime;
    }
    const CStringUtf8 timeKey = orv::base::fromQString(dateformats::kSpecialTimeKey);
    const QString timePattern = HasText(timeKey) ? orv::base::toQString(GetText(timeKey))
                                                 : dateformats::kDefaultSpecialTime;
    const QLocale locale;
    return orv::base::fromQString(
        locale.toString(value.time(), dateformats::localTimeFormat(locale, timePattern)));
}

} // namespace Poker::gui
