#pragma once
// Date-time texts: "YYYY-MM-DD hh:mm:ss", always UTC, with "0000-00-00 00:00:00" standing
// for no time. Parsing, formatting, arithmetic and the current time through a replaceable
// clock.
//
// All arithmetic is done in UTC on 64-bit seconds with the proleptic Gregorian calendar, so
// neither the process's time zone (TZ, daylight saving) nor the year 2038 changes a result.
//
// Any thread, except installing a time source (see installTimeSource).

#include "base/string_utf8.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>

namespace Poker {

// A clock that answers a held date-time text instead of the system time. The client never
// installs one; tests do, to control log stamps, rollover boundaries and time-outs without
// sleeping. Its methods may be called from any thread.
class FakeTimeSource
{
public:
    // Holds `now`; an empty text is replaced by the current UTC time.
    explicit FakeTimeSource(const orv::base::CStringUtf8& now);
    virtual ~FakeTimeSource();

    FakeTimeSource(const FakeTimeSource&) = delete;
    FakeTimeSource& operator=(const FakeTimeSource&) = delete;

    virtual orv::base::CStringUtf8 now() const;
    // No operation of the client asks for it.
    virtual int auxiliaryFlag() const { return 0; }
    // Moves the held text by `seconds` (may be negative).
    virtual void advance(int seconds);

private:
    mutable std::mutex m_mutex;
    orv::base::CStringUtf8 m_now;
};

// Installs `source` as the process's clock (null: back to the system clock) and returns the
// one it replaces. The installed source is read without a lock: install it before other
// threads use the clock, and replace it only after they stopped.
std::unique_ptr<FakeTimeSource> installTimeSource(std::unique_ptr<FakeTimeSource> source);
// The installed source, or null.
FakeTimeSource* installedTimeSource() noexcept;

// Tests only: installs a fake clock starting at `start` for its lifetime and puts the
// previous source back when destroyed.
//     Poker::ScopedTimeSource clock("2020-01-01 00:00:00");
//     clock.advance(90);   // currentDateTime() == "2020-01-01 00:01:30"
class ScopedTimeSource
{
public:
    explicit ScopedTimeSource(const orv::base::CStringUtf8& start);
    ~ScopedTimeSource();

    ScopedTimeSource(const ScopedTimeSource&) = delete;
    ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;

    void advance(int seconds) { m_source->advance(seconds); }
    orv::base::CStringUtf8 now() const { return m_source->now(); }

private:
    FakeTimeSource* m_source;
    std::unique_ptr<FakeTimeSource> m_previous;
};

// The shared null text "0000-00-00 00:00:00" (created on first use, usable before main).
const orv::base::CStringUtf8& nullDateTime();

// The installed source's time when one is installed, else utcNowAsString().
orv::base::CStringUtf8 currentDateTime();
// The system's current time in UTC. A failing breakdown raises ELogicError.
orv::base::CStringUtf8 utcNowAsString();

// Calendar fields of a date-time text, normalised in UTC (hours, minutes and seconds are not
// range-checked and carry over). The null text gives an all-zero structure. The bytes at
// offsets 10, 13 and 16 are not examined, so "YYYY-MM-DD_hh-mm-ss" parses too. A malformed
// text or an invalid date raises ELogicError "Wrong date time format: " + text.
std::tm parseDateTime(const orv::base::CStringUtf8& text);
// The null text when every field is 0; otherwise year (plain decimal), month, day, hour,
// minute and second, the last five with a leading zero below 10.
orv::base::CStringUtf8 formatDateTime(const std::tm& fields);

// The text of a time in seconds since 1970 UTC; the null text when the year does not fit.
orv::base::CStringUtf8 fromTimeT(std::int64_t seconds);
// Seconds since 1970 UTC of a text (the null text counts as 1899-12-31 00:00:00, the time of
// an all-zero structure). A malformed text raises ELogicError.
std::int64_t toTimeT(const orv::base::CStringUtf8& text);

// The text moved by a number of seconds or hours. The null text stays null, as does a
// result whose year does not fit; a malformed text raises ELogicError.
orv::base::CStringUtf8 addSeconds(const orv::base::CStringUtf8& text, std::int32_t seconds);
orv::base::CStringUtf8 addSeconds64(const orv::base::CStringUtf8& text, std::int64_t seconds);
orv::base::CStringUtf8 addHours(const orv::base::CStringUtf8& text, std::int64_t hours);

// a minus b in seconds; a malformed text raises ELogicError (a checked first). The 32-bit
// form saturates at the int32 limits instead of wrapping (differences beyond 68 years).
std::int32_t timeDiff(const orv::base::CStringUtf8& a, const orv::base::CStringUtf8& b);
std::int64_t timeDiff64(const orv::base::CStringUtf8& a, const orv::base::CStringUtf8& b);
// Whole seconds from `text` to the current time (currentDateTime).
std::int64_t secondsSince(const orv::base::CStringUtf8& text);

// "%d:%.2d" of the minutes and the remaining seconds (125 gives "2:05", -125 "-2:-05").
orv::base::CStringUtf8 formatMinutesSeconds(int seconds);
// A structure with only hour, minute and second set from a number of seconds, and back.
std::tm secondsToTime(int seconds);
int timeToSeconds(const std::tm& fields);

// The C library's offset of the local time zone in seconds west of UTC, and whether that
// zone has daylight saving (for display only; no date-time text depends on them).
long timeZoneOffset();
bool timeZoneHasDaylightSaving();

// The decimal value of exactly `count` digits, or 4294967295 when one is not a digit.
std::uint32_t parseDigits(const char* chars, int count);
bool isLeapYear(int year);
// Year above 1900, month 1..12, day 1..length of the month.
bool isValidDate(int year, int month, int day);

} // namespace Poker
