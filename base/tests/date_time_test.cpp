#include "base/date_time.h"
#include "base/exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {

using orv::base::CStringUtf8;

// Sets TZ for one test and puts the previous value back.
class DateTimeZoneGuard
{
public:
    explicit DateTimeZoneGuard(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            m_hadOld = true;
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~DateTimeZoneGuard()
    {
        if (m_hadOld) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_hadOld = false;
    std::string m_old;
};

std::string dateTimeParseError(const char* text)
{
    try {
        Poker::parseDateTime(CStringUtf8(text));
    } catch (const orv::base::ELogicError& e) {
        return e.what();
    }
    return "";
}

TEST(DateTime, ParseAcceptsAndRejects)
{
    const char* good[] = {
        "2020-02-29 12:00:00", "2000-02-29 00:00:00", "1901-01-01 00:00:00", "2021-12-31 23:59:59",
        "2021-03-01T10:00:00", "2021-03-01_10-00-00", "9999-12-31 23:59:59",
    };
    for (const char* text : good) {
        EXPECT_EQ(dateTimeParseError(text), "") << text;
    }
    const char* bad[] = {
        "2021-02-29 12:00:00", "2100-02-29 12:00:00",  "1900-01-01 00:00:00", "2021-13-01 00:00:00",
        "2021-00-10 00:00:00", "2021-04-31 00:00:00",  "2021-04-00 00:00:00", "2021-3-01 00:00:00",
        "2021-03-01 1a:00:00", "2021-03-01 10:00:00 ", "2021/03/01 10:00:00", "",
        "0000-00-00_00-00-00", "-021-03-01 10:00:00",
    };
    for (const char* text : bad) {
        EXPECT_EQ(dateTimeParseError(text), std::string("Wrong date time format: ") + text) << text;
    }
}

TEST(DateTime, ParseNormalisesInUtc)
{
    const std::tm t = Poker::parseDateTime(CStringUtf8("2021-03-01 25:61:61"));
    EXPECT_EQ(t.tm_year, 121);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 2);
    EXPECT_EQ(t.tm_hour, 2);
    EXPECT_EQ(t.tm_min, 2);
    EXPECT_EQ(t.tm_sec, 1);
    EXPECT_EQ(t.tm_wday, 2); // a Tuesday
    EXPECT_EQ(t.tm_yday, 60);
    EXPECT_EQ(Poker::formatDateTime(t), "2021-03-02 02:02:01");

    const std::tm zero = Poker::parseDateTime(Poker::nullDateTime());
    EXPECT_EQ(zero.tm_year, 0);
    EXPECT_EQ(zero.tm_mday, 0);
    EXPECT_EQ(Poker::formatDateTime(zero), "0000-00-00 00:00:00");
}

TEST(DateTime, FormatAndTimeT)
{
    EXPECT_EQ(Poker::fromTimeT(0), "1970-01-01 00:00:00");
    EXPECT_EQ(Poker::fromTimeT(-1), "1969-12-31 23:59:59");
    EXPECT_EQ(Poker::fromTimeT(951782400), "2000-02-29 00:00:00");
    EXPECT_EQ(Poker::toTimeT(CStringUtf8("2000-02-29 00:00:00")), 951782400);
    EXPECT_EQ(Poker::toTimeT(Poker::nullDateTime()), -2209075200ll); // 1899-12-31
    EXPECT_EQ(Poker::fromTimeT(std::numeric_limits<std::int64_t>::max()), Poker::nullDateTime());

    std::tm early{};
    early.tm_year = 999 - 1900;
    early.tm_mon = 0;
    early.tm_mday = 5;
    EXPECT_EQ(Poker::formatDateTime(early), "999-01-05 00:00:00");
}

TEST(DateTime, AddSecondsAndHours)
{
    const CStringUtf8 base("2021-03-01 10:00:00");
    EXPECT_EQ(Poker::addSeconds(base, 86400), "2021-03-02 10:00:00");
    EXPECT_EQ(Poker::addSeconds(base, -1), "2021-03-01 09:59:59");
    EXPECT_EQ(Poker::addSeconds(CStringUtf8("2020-02-28 23:59:59"), 1), "2020-02-29 00:00:00");
    EXPECT_EQ(Poker::addSeconds(CStringUtf8("2021-12-31 23:59:59"), 1), "2022-01-01 00:00:00");
    EXPECT_EQ(Poker::addSeconds(CStringUtf8("2021-03-01T10:00:00"), 0), "2021-03-01 10:00:00");
    EXPECT_EQ(Poker::addHours(base, 24 * 365), "2022-03-01 10:00:00");
    EXPECT_EQ(Poker::addHours(base, -10), "2021-03-01 00:00:00");

    for (int delta : {0, 1, -1, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(Poker::addSeconds(Poker::nullDateTime(), delta), Poker::nullDateTime());
    }
    EXPECT_EQ(Poker::addHours(Poker::nullDateTime(), 5), Poker::nullDateTime());
    EXPECT_EQ(Poker::addHours(base, std::numeric_limits<std::int64_t>::max()),
              Poker::nullDateTime());
    EXPECT_EQ(Poker::addSeconds64(base, std::numeric_limits<std::int64_t>::max()),
              Poker::nullDateTime());
    EXPECT_THROW(Poker::addSeconds(CStringUtf8("2021-02-30 00:00:00"), 1), orv::base::ELogicError);
    EXPECT_THROW(Poker::addHours(CStringUtf8("bad"), std::numeric_limits<std::int64_t>::max()),
                 orv::base::ELogicError);
}

TEST(DateTime, TimeDiff)
{
    const CStringUtf8 a("2021-03-01 10:00:05");
    const CStringUtf8 b("2021-03-01 10:00:00");
    EXPECT_EQ(Poker::timeDiff(a, b), 5);
    EXPECT_EQ(Poker::timeDiff(b, a), -5);

    // The first argument's format error comes first.
    try {
        Poker::timeDiff(CStringUtf8("x"), CStringUtf8("y"));
        ADD_FAILURE();
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Wrong date time format: x");
    }
    try {
        Poker::timeDiff(a, CStringUtf8("y"));
        ADD_FAILURE();
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Wrong date time format: y");
    }

    // Beyond 68 years the 32-bit result saturates instead of wrapping to the other sign.
    const CStringUtf8 far("2099-01-01 00:00:00");
    EXPECT_EQ(Poker::timeDiff(far, b), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Poker::timeDiff(b, far), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Poker::timeDiff(Poker::nullDateTime(), b), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Poker::timeDiff64(far, b), 2456316000ll);
}

TEST(DateTime, Beyond2038)
{
    EXPECT_EQ(Poker::addSeconds(CStringUtf8("2038-01-19 03:14:07"), 1), "2038-01-19 03:14:08");
    EXPECT_EQ(
        Poker::timeDiff(CStringUtf8("2040-01-01 00:00:00"), CStringUtf8("2039-12-31 23:59:00")),
        60);
    EXPECT_EQ(Poker::toTimeT(CStringUtf8("2100-01-01 00:00:00")), 4102444800ll);
    EXPECT_EQ(Poker::fromTimeT(4102444800ll), "2100-01-01 00:00:00");
    EXPECT_EQ(Poker::fromTimeT(253402300799ll), "9999-12-31 23:59:59");
    EXPECT_EQ(Poker::addHours(CStringUtf8("2037-12-31 23:00:00"), 1), "2038-01-01 00:00:00");
}

// Daylight saving of the process's time zone must not move a UTC text.
TEST(DateTime, LocalDaylightSavingHasNoEffect)
{
    DateTimeZoneGuard zone("Europe/Berlin");
    // 02:30 does not exist in Berlin on 2021-03-28 and happens twice on 2021-10-31.
    const CStringUtf8 spring("2021-03-28 02:30:00");
    const std::tm t = Poker::parseDateTime(spring);
    EXPECT_EQ(t.tm_hour, 2);
    EXPECT_EQ(t.tm_min, 30);
    EXPECT_EQ(Poker::formatDateTime(t), "2021-03-28 02:30:00");
    EXPECT_EQ(Poker::timeDiff(spring, CStringUtf8("2021-03-28 01:30:00")), 3600);
    EXPECT_EQ(Poker::addSeconds(CStringUtf8("2021-03-28 01:30:00"), 3600), spring);
    EXPECT_EQ(Poker::toTimeT(spring), 1616898600);

    const CStringUtf8 autumn("2021-10-31 02:30:00");
    EXPECT_EQ(Poker::addSeconds(autumn, 3600), "2021-10-31 03:30:00");
    EXPECT_EQ(
        Poker::timeDiff(CStringUtf8("2021-10-31 03:00:00"), CStringUtf8("2021-10-31 02:00:00")),
        3600);
    EXPECT_EQ(Poker::addHours(CStringUtf8("2021-03-27 12:00:00"), 48), "2021-03-29 12:00:00");

    EXPECT_EQ(Poker::timeZoneOffset(), -3600);
    EXPECT_TRUE(Poker::timeZoneHasDaylightSaving());
}

TEST(DateTime, TimeZoneOfUtc)
{
    DateTimeZoneGuard zone("UTC");
    EXPECT_EQ(Poker::timeZoneOffset(), 0);
    EXPECT_FALSE(Poker::timeZoneHasDaylightSaving());
}

TEST(DateTime, SmallHelpers)
{
    EXPECT_EQ(Poker::formatMinutesSeconds(59), "0:59");
    EXPECT_EQ(Poker::formatMinutesSeconds(600), "10:00");
    EXPECT_EQ(Poker::formatMinutesSeconds(125), "2:05");
    EXPECT_EQ(Poker::formatMinutesSeconds(-125), "-2:-05");

    const std::tm t = Poker::secondsToTime(3725);
    EXPECT_EQ(t.tm_hour, 1);
    EXPECT_EQ(t.tm_min, 2);
    EXPECT_EQ(t.tm_sec, 5);
    EXPECT_EQ(t.tm_mday, 0);
    EXPECT_EQ(Poker::timeToSeconds(t), 3725);

    EXPECT_EQ(Poker::parseDigits("2021", 4), 2021u);
    EXPECT_EQ(Poker::parseDigits("20x1", 4), 4294967295u);
    EXPECT_EQ(Poker::parseDigits("09", 2), 9u);

    EXPECT_TRUE(Poker::isLeapYear(2000));
    EXPECT_TRUE(Poker::isLeapYear(2024));
    EXPECT_FALSE(Poker::isLeapYear(1900));
    EXPECT_FALSE(Poker::isLeapYear(2023));
    EXPECT_TRUE(Poker::isValidDate(2024, 2, 29));
    EXPECT_FALSE(Poker::isValidDate(2023, 2, 29));
    EXPECT_FALSE(Poker::isValidDate(1900, 1, 1));
    EXPECT_FALSE(Poker::isValidDate(2023, 6, 31));
}

TEST(DateTime, CurrentTimeAndFakeSource)
{
    ASSERT_EQ(Poker::installedTimeSource(), nullptr);
    const CStringUtf8 before = Poker::utcNowAsString();
    const CStringUtf8 now = Poker::currentDateTime();
    const CStringUtf8 after = Poker::utcNowAsString();
    EXPECT_GE(Poker::timeDiff(now, before), 0);
    EXPECT_LE(Poker::timeDiff(now, after), 0);
    EXPECT_EQ(now.length(), 19u);

    {
        Poker::ScopedTimeSource clock("2020-01-01 00:00:00");
        EXPECT_EQ(Poker::currentDateTime(), "2020-01-01 00:00:00");
        clock.advance(90);
        EXPECT_EQ(Poker::currentDateTime(), "2020-01-01 00:01:30");
        EXPECT_EQ(Poker::installedTimeSource()->auxiliaryFlag(), 0);
        {
            Poker::ScopedTimeSource inner("2030-06-01 12:00:00");
            EXPECT_EQ(Poker::currentDateTime(), "2030-06-01 12:00:00");
        }
        EXPECT_EQ(Poker::currentDateTime(), "2020-01-01 00:01:30");
    }
    EXPECT_EQ(Poker::installedTimeSource(), nullptr);

    // An empty start text starts at the current time.
    Poker::FakeTimeSource fromNow{CStringUtf8()};
    EXPECT_LE(std::abs(Poker::timeDiff(fromNow.now(), Poker::utcNowAsString())), 1);
}

} // namespace
