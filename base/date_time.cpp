#include "base/date_time.h"

#include "base/exceptions.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr char kDateTimeNullText[] = "0000-00-00 00:00:00";
constexpr std::size_t kDateTimeTextLength = 19;
constexpr std::int64_t kDateTimeSecondsPerDay = 86400;

std::int64_t dateTimeFloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Days from 1970-01-01 to a proleptic Gregorian date (month 1..12). Exact for every year
// an int can hold.
std::int64_t dateTimeDaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = dateTimeFloorDiv(year, 400);
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct DateTimeCivil
{
    std::int64_t year;
    unsigned month; // 1..12
    unsigned day;   // 1..31
};

DateTimeCivil dateTimeCivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = dateTimeFloorDiv(days, 146097);
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// timegm without its limits: any field values, normalised as the C library would, and no
// error value that collides with a real time.
std::int64_t dateTimeSecondsOf(const std::tm& t)
{
    std::int64_t year = std::int64_t(t.tm_year) + 1900;
    std::int64_t month = t.tm_mon;
    year += dateTimeFloorDiv(month, 12);
    month -= dateTimeFloorDiv(month, 12) * 12;
    const std::int64_t days =
        dateTimeDaysFromCivil(year, static_cast<unsigned>(month + 1), 1) + t.tm_mday - 1;
    return days * kDateTimeSecondsPerDay + std::int64_t(t.tm_hour) * 3600 +
           std::int64_t(t.tm_min) * 60 + t.tm_sec;
}

// gmtime_r without its limits; false when the year does not fit the structure.
bool dateTimeBreakDown(std::int64_t seconds, std::tm& out)
{
    const std::int64_t days = dateTimeFloorDiv(seconds, kDateTimeSecondsPerDay);
    const std::int64_t rest = seconds - days * kDateTimeSecondsPerDay;
    const DateTimeCivil civil = dateTimeCivilFromDays(days);
    const std::int64_t tmYear = civil.year - 1900;
    if (tmYear < INT_MIN || tmYear > INT_MAX) {
        return false;
    }
    out = std::tm{};
    out.tm_year = static_cast<int>(tmYear);
    out.tm_mon = static_cast<int>(civil.month) - 1;
    out.tm_mday = static_cast<int>(civil.day);
    out.tm_hour = static_cast<int>(rest / 3600);
    out.tm_min = static_cast<int>(rest % 3600 / 60);
    out.tm_sec = static_cast<int>(rest % 60);
    // 1970-01-01 was a Thursday.
    out.tm_wday = static_cast<int>(days - dateTimeFloorDiv(days + 4, 7) * 7 + 4);
    out.tm_yday = static_cast<int>(days - dateTimeDaysFromCivil(civil.year, 1, 1));
    out.tm_isdst = 0;
    return true;
}

[[noreturn]] void throwDateTimeFormat(const CStringUtf8& text)
{
    throw orv::base::ELogicError(CStringUtf8("Wrong date time format: ") + text);
}

// Two digits, with a leading zero below 10 (values of a normalised structure).
void appendDateTimeField(CStringUtf8& out, int value)
{
    if (value < 10) {
        out += '0';
    }
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, res.ptr);
}

// Owner of the installed source. The pointer itself is constant-initialised, so it is valid
// before main; the source is released at exit, after which the system clock answers.
std::atomic<FakeTimeSource*> g_dateTimeInstalledSource{nullptr};

struct DateTimeSourceReleaser
{
    ~DateTimeSourceReleaser() { delete g_dateTimeInstalledSource.exchange(nullptr); }
} g_dateTimeSourceReleaser;

} // namespace

// --- Time sources ------------------------------------------------------------------------

FakeTimeSource::FakeTimeSource(const CStringUtf8& now)
    : m_now(now.isEmpty() ? utcNowAsString() : now)
{}

FakeTimeSource::~FakeTimeSource() = default;

CStringUtf8 FakeTimeSource::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void FakeTimeSource::advance(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = addSeconds(m_now, seconds);
}

std::unique_ptr<FakeTimeSource> installTimeSource(std::unique_ptr<FakeTimeSource> source)
{
    return std::unique_ptr<FakeTimeSource>(g_dateTimeInstalledSource.exchange(source.release()));
}

FakeTimeSource* installedTimeSource() noexcept
{
    return g_dateTimeInstalledSource.load();
}

ScopedTimeSource::ScopedTimeSource(const CStringUtf8& start)
{
    auto source = std::make_unique<FakeTimeSource>(start);
    m_source = source.get();
    m_previous = installTimeSource(std::move(source));
}

ScopedTimeSource::~ScopedTimeSource()
{
    installTimeSource(std::move(m_previous));
}

// --- Texts -------------------------------------------------------------------------------

const CStringUtf8& nullDateTime()
{
    static const CStringUtf8 text(kDateTimeNullText);
    return text;
}

CStringUtf8 currentDateTime()
{
    if (FakeTimeSource* source = installedTimeSource()) {
        return source->now();
    }
    return utcNowAsString();
}

CStringUtf8 utcNowAsString()
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    if (gmtime_r(&now, &fields) == nullptr) {
        throw orv::base::ELogicError("The call to gmtime_r in utcNowAsString() has failed.");
    }
    return formatDateTime(fields);
}

std::tm parseDateTime(const CStringUtf8& text)
{
    std::tm fields{};
    if (text == nullDateTime()) {
        return fields;
    }
    const char* p = text.c_str();
    if (text.length() != kDateTimeTextLength || p[4] != '-' || p[7] != '-') {
        throwDateTimeFormat(text);
    }
    constexpr std::uint32_t kBad = 0xFFFFFFFFu;
    const std::uint32_t year = parseDigits(p, 4);
    const std::uint32_t month = parseDigits(p + 5, 2);
    const std::uint32_t day = parseDigits(p + 8, 2);
    const std::uint32_t hour = parseDigits(p + 11, 2);
    const std::uint32_t minute = parseDigits(p + 14, 2);
    const std::uint32_t second = parseDigits(p + 17, 2);
    if (year == kBad || month == kBad || day == kBad || hour == kBad || minute == kBad ||
        second == kBad) {
        throwDateTimeFormat(text);
    }
    if (!isValidDate(int(year), int(month), int(day))) {
        throwDateTimeFormat(text);
    }
    // Normalise in UTC (an hour of 25 carries into the next day); never through the local
    // time zone, whose daylight saving would move the time.
    const std::int64_t seconds = dateTimeDaysFromCivil(year, month, day) * kDateTimeSecondsPerDay +
                                 std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + second;
    dateTimeBreakDown(seconds, fields); // a four-digit year always fits
    return fields;
}

CStringUtf8 formatDateTime(const std::tm& t)
{
    if (t.tm_sec == 0 && t.tm_min == 0 && t.tm_hour == 0 && t.tm_mday == 0 && t.tm_mon == 0 &&
        t.tm_year == 0 && t.tm_wday == 0 && t.tm_yday == 0 && t.tm_isdst == 0) {
        return nullDateTime();
    }
    CStringUtf8 out(static_cast<std::size_t>(32));
    char digits[24];
    const auto res = std::to_chars(digits, digits + sizeof digits, std::int64_t(t.tm_year) + 1900);
    out.append(digits, res.ptr);
    out += '-';
    appendDateTimeField(out, t.tm_mon + 1);
    out += '-';
    appendDateTimeField(out, t.tm_mday);
    out += ' ';
    appendDateTimeField(out, t.tm_hour);
    out += ':';
    appendDateTimeField(out, t.tm_min);
    out += ':';
    appendDateTimeField(out, t.tm_sec);
    return out;
}

CStringUtf8 fromTimeT(std::int64_t seconds)
{
    std::tm fields{};
    if (!dateTimeBreakDown(seconds, fields)) {
        return nullDateTime();
    }
    return formatDateTime(fields);
}

std::int64_t toTimeT(const CStringUtf8& text)
{
    return dateTimeSecondsOf(parseDateTime(text));
}

CStringUtf8 addSeconds(const CStringUtf8& text, std::int32_t seconds)
{
    return addSeconds64(text, seconds);
}

CStringUtf8 addSeconds64(const CStringUtf8& text, std::int64_t seconds)
{
    if (text == nullDateTime()) {
        return nullDateTime();
    }
    std::int64_t sum = 0;
    if (__builtin_add_overflow(toTimeT(text), seconds, &sum)) {
        return nullDateTime();
    }
    return fromTimeT(sum);
}

CStringUtf8 addHours(const CStringUtf8& text, std::int64_t hours)
{
    if (text == nullDateTime()) {
        return nullDateTime();
    }
    std::int64_t seconds = 0;
    if (__builtin_mul_overflow(hours, std::int64_t(3600), &seconds)) {
        parseDateTime(text); // a malformed text still reports its format error
        return nullDateTime();
    }
    return addSeconds64(text, seconds);
}

std::int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::int64_t secondsA = toTimeT(a);
    const std::int64_t secondsB = toTimeT(b);
    return secondsA - secondsB;
}

std::int64_t secondsSince(const CStringUtf8& text)
{
    return timeDiff64(currentDateTime(), text);
}

std::int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::int64_t diff = timeDiff64(a, b);
    if (diff > INT32_MAX) {
        return INT32_MAX;
    }
    if (diff < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(diff);
}

// --- Small helpers -----------------------------------------------------------------------

CStringUtf8 formatMinutesSeconds(int seconds)
{
    // %d takes no grouping or decimal point, so the locale cannot change this text.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%.2d", seconds / 60, seconds % 60);
    return CStringUtf8(buffer);
}

std::tm secondsToTime(int seconds)
{
    std::tm fields{};
    fields.tm_hour = seconds / 3600;
    fields.tm_min = seconds % 3600 / 60;
    fields.tm_sec = seconds % 60;
    return fields;
}

int timeToSeconds(const std::tm& fields)
{
    return fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

long timeZoneOffset()
{
    tzset();
    return timezone;
}

bool timeZoneHasDaylightSaving()
{
    tzset();
    return daylight != 0;
}

std::uint32_t parseDigits(const char* chars, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = chars[i];
        if (c < '0' || c > '9') {
            return 0xFFFFFFFFu;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isValidDate(int year, int month, int day)
{
    static constexpr int kDateTimeMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year <= 1900 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    int length = kDateTimeMonthDays[month - 1];
    if (month == 2 && isLeapYear(year)) {
        length = 29;
    }
    return day <= length;
}

} // namespace Poker
