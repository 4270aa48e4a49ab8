#include "controls/core/idatetimepicker.h"

#include "base/exceptions.h"
#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclfont.h"

#include <QLocale>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

constexpr const char* kIsoDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

QDateTime pickerLocalValue(int mode, const IDateTimePicker& picker)
{
    if (mode == IDateTimePicker::modeDate) {
        return QDateTime(QDate::fromString(toQString(picker.dateString()), Qt::ISODate),
                         QTime(0, 0));
    }
    if (mode == IDateTimePicker::modeTime) {
        return QDateTime(QDate(2000, 1, 1),
                         QTime::fromString(toQString(picker.timeString()), Qt::ISODate));
    }
    return QDateTime::fromString(toQString(picker.dateTimeString()),
                                 QString::fromLatin1(kIsoDateTimeFormat));
}

} // namespace

IDateTimePicker::IDateTimePicker(IDateTimePickerEvents* events, int mode)
    : m_mode(mode), m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != NULL", "idatetimepicker",
               "IDateTimePicker");
    const QLocale locale;
    m_dateFormat = fromQString(locale.dateFormat(QLocale::ShortFormat));
    m_timeFormat = fromQString(locale.timeFormat(QLocale::LongFormat));
    rebuildDateTimeFormat();
}

IDateTimePicker::~IDateTimePicker() = default;

IControl& IDateTimePicker::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "idatetimepicker", "control");
    return *ptr;
}

void IDateTimePicker::create(IWindow* /*parent*/, const CPosition& position, const CFontDesc& font,
                             unsigned /*style*/, int /*id*/)
{
    IControl& own = control();
    IWindow& window = own.window();
    if (!window.isWindow()) {
        return;
    }
    applyFormat();
    window.setFont(font);
    own.setPosition(position);
}

void IDateTimePicker::rebuildDateTimeFormat()
{
    m_dateTimeFormat = m_dateFormat;
    m_dateTimeFormat += " ";
    m_dateTimeFormat += m_timeFormat;
}

void IDateTimePicker::setMode(int mode)
{
    m_mode = mode;
    applyFormat();
}

void IDateTimePicker::applyFormat()
{
    if (!control().window().isWindow()) {
        return;
    }
    switch (m_mode) {
    case modeDateTime:
        setDisplayFormat(true, m_dateTimeFormat);
        break;
    case modeDate:
        setDisplayFormat(true, m_dateFormat);
        break;
    case modeTime:
        setDisplayFormat(false, m_timeFormat);
        break;
    default:
        setDisplayFormat(true, CStringUtf8());
        break;
    }
}

CStringUtf8 IDateTimePicker::dateFormatFromHint(const CStringUtf8& hint)
{
    const QString wanted = toQString(hint);
    const int m = wanted.count(QLatin1Char('M'));
    const int y = wanted.count(QLatin1Char('y'));
    const QLocale locale;
    QString format = locale.dateFormat(m < 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    if (!wanted.isEmpty()) {
        const int localeY = format.count(QLatin1Char('y'));
        if (y >= 4 && localeY <= 3) {
            format.replace(QString(localeY, QLatin1Char('y')), QString(y, QLatin1Char('y')),
                           Qt::CaseSensitive);
            format.replace(QStringLiteral("yyyyy"), QStringLiteral("yyyy"), Qt::CaseSensitive);
        }
        const int localeM = format.count(QLatin1Char('M'));
        if (localeM != m) {
            format.replace(QString(localeM, QLatin1Char('M')), QString(m, QLatin1Char('M')),
                           Qt::CaseSensitive);
        }
    }
    return fromQString(format);
}

CStringUtf8 IDateTimePicker::timeFormatFromHint(const CStringUtf8& hint)
{
    const QString wanted = toQString(hint);
    const bool shortForm = !wanted.isEmpty() && !wanted.contains(QStringLiteral("ss"));
    return fromQString(
        QLocale().timeFormat(shortForm ? QLocale::ShortFormat : QLocale::LongFormat));
}

void IDateTimePicker::setDateFormat(const CStringUtf8& hint)
{
    m_dateFormat = dateFormatFromHint(hint);
    rebuildDateTimeFormat();
    applyFormat();
}

void IDateTimePicker::setTimeFormat(const CStringUtf8& hint)
{
    m_timeFormat = timeFormatFromHint(hint);
    rebuildDateTimeFormat();
    applyFormat();
}

QDateTime IDateTimePicker::parseUtc(const CStringUtf8& text)
{
    QString iso = toQString(text).trimmed();
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' ')) {
        iso[10] = QLatin1Char('T');
    }
    QDateTime value = QDateTime::fromString(iso, Qt::ISODate);
    if (!value.isValid()) {
        return QDateTime();
    }
    value.setTimeSpec(Qt::UTC);
    return value;
}

CStringUtf8 IDateTimePicker::dateTimeTextOf(const QDateTime& value)
{
    return fromQString(value.toString(QString::fromLatin1(kIsoDateTimeFormat)));
}

bool IDateTimePicker::setUtcValue(const CStringUtf8& text)
{
    const QDateTime utc = parseUtc(text);
    if (!utc.isValid()) {
        return false;
    }
    const QDateTime local = utc.toLocalTime();
    if (m_mode == modeTime) {
        setTime(local.time());
    } else if (m_mode == modeDate) {
        setDate(local.date());
    } else {
        setDateTime(local);
    }
    return true;
}

bool IDateTimePicker::setUtcDate(const CStringUtf8& text)
{
    const QDateTime utc = parseUtc(text);
    if (!utc.isValid()) {
        return false;
    }
    setDate(utc.toLocalTime().date());
    return true;
}

bool IDateTimePicker::setUtcTime(const CStringUtf8& text)
{
    const QDateTime utc = parseUtc(text);
    if (!utc.isValid()) {
        return false;
    }
    setTime(utc.toLocalTime().time());
    return true;
}

bool IDateTimePicker::setField(Field field, int value)
{
    const bool dateField = field == Field::year || field == Field::month || field == Field::day;
    if (dateField ? m_mode == modeTime : m_mode == modeDate) {
        return false;
    }
    const QDateTime current = pickerLocalValue(m_mode, *this);
    const QDate date = current.date();
    const QTime time = current.time();
    int year = date.year();
    int month = date.month();
    int day = date.day();
    int hour = time.hour();
    int minute = time.minute();
    int second = time.second();
    switch (field) {
    case Field::year:
        year = value;
        break;
    case Field::month:
        month = value;
        break;
    case Field::day:
        day = value;
        break;
    case Field::hour:
        hour = value;
        break;
    case Field::minute:
        minute = value;
        break;
    case Field::second:
        second = value;
        break;
    }
    if (dateField) {
        if (!QDate::isValid(year, month, day)) {
            return false;
        }
    } else if (!QTime::isValid(hour, minute, second, 0)) {
        return false;
    }
    const QDate newDate(year, month, day);
    const QTime newTime(hour, minute, second, 0);
    if (m_mode == modeDateTime) {
        if (!newDate.isValid() || !newTime.isValid()) {
            return false;
        }
        setDateTime(QDateTime(newDate, newTime));
    } else if (m_mode == modeDate) {
        setDate(newDate);
    } else {
        setTime(newTime);
    }
    return true;
}

bool IDateTimePicker::setFieldText(Field field, const CStringUtf8& decimalText)
{
    int value = 0;
    try {
        value = decimalText.toInt32(10);
    } catch (const orv::base::EConversionException&) {
        return false;
    }
    return setField(field, value);
}

bool IDateTimePicker::setYear(int year)
{
    return setField(Field::year, year);
}

bool IDateTimePicker::setMonth(int month)
{
    return setField(Field::month, month);
}

bool IDateTimePicker::setDay(int day)
{
    return setField(Field::day, day);
}

bool IDateTimePicker::setHour(int hour)
{
    return setField(Field::hour, hour);
}

bool IDateTimePicker::setMinute(int minute)
{
    return setField(Field::minute, minute);
}

bool IDateTimePicker::setSecond(int second)
{
    return setField(Field::second, second);
}

bool IDateTimePicker::setYear(const CStringUtf8& decimalText)
{
    return setFieldText(Field::year, decimalText);
}

bool IDateTimePicker::setMonth(const CStringUtf8& decimalText)
{
    return setFieldText(Field::month, decimalText);
}

bool IDateTimePicker::setDay(const CStringUtf8& decimalText)
{
    return setFieldText(Field::day, decimalText);
}

bool IDateTimePicker::setHour(const CStringUtf8& decimalText)
{
    return setFieldText(Field::hour, decimalText);
}

bool IDateTimePicker::setMinute(const CStringUtf8& decimalText)
{
    return setFieldText(Field::minute, decimalText);
}

bool IDateTimePicker::setSecond(const CStringUtf8& decimalText)
{
    return setFieldText(Field::second, decimalText);
}

bool IDateTimePicker::setDayMonthYear(int day, int month, int year)
{
    if (m_mode == modeTime || !QDate::isValid(year, month, 1)) {
        return false;
    }
    const int lastDay = QDate(year, month, 1).daysInMonth();
    if (day > lastDay) {
        day = lastDay;
    }
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return false;
    }
    if (m_mode == modeDate) {
        setDate(date);
    } else {
        setDateTime(QDateTime(date, pickerLocalValue(m_mode, *this).time()));
    }
    return true;
}

} // namespace Poker::scl
