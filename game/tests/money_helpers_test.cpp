#include "game/money_helpers.h"
#include "game/tests/game_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Poker::gametest {
namespace {

using orv::base::CStringUtf8;

// 'R' two decimals grouped by commas, 'f' four decimals, 'g' whole units; rates R->f 1.5 and
// f->R 2.0; no rate from 'g'.
class MoneyHelpers : public ::testing::Test
{
protected:
    MoneyHelpers()
    {
        m_source.add(testCurrency('R', 2, 2, ",", 'A'));
        m_source.add(testCurrency('f', 4, 4));
        m_source.add(testCurrency('g', 0, 0));
        m_source.addRate('R', 'f', 150000);
        m_source.addRate('f', 'R', 200000);
    }

    CFakeCurrencySource m_source;
};

TEST_F(MoneyHelpers, ConvertMoney)
{
    struct Case
    {
        std::int64_t amount;
        int from;
        int to;
        bool reverse;
        bool converts;
        std::int64_t out;
    };
    const Case cases[] = {
        {1000, 'R', 'f', false, true, 150000}, // 1000 * 1.5 * 100
        {1000, 'R', 'f', true, true, 50000},   // divides by the rate f->R
        {-125, 'f', 'R', false, true, -3},     // -2.5 rounds away from zero
        {125, 'f', 'R', false, true, 3},       {1000, 'g', 'R', false, false, 0}, // no rate
        {1000, 'R', 'Z', false, false, 0},                                        // no currency
        {1000, 'R', 'g', true, false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t out = 0;
        EXPECT_EQ(convertMoney(c.amount, c.from, c.to, c.reverse, out), c.converts)
            << c.amount << " " << char(c.from) << "->" << char(c.to);
        EXPECT_EQ(out, c.out) << c.amount << " " << char(c.from) << "->" << char(c.to);
    }
}

TEST_F(MoneyHelpers, AZeroRateConvertsNothing)
{
    m_source.addRate('g', 'R', 0);
    std::int64_t out = 7;
    EXPECT_FALSE(convertMoney(5, 'R', 'g', true, out));
    EXPECT_EQ(out, 7);
}

TEST_F(MoneyHelpers, ConvertToDisplay)
{
    struct Case
    {
        int moneyType;
        int display;
        std::int64_t amount;
        int displayAfter;
    };
    const Case cases[] = {
        {'R', 'f', 150000, 'f'}, {'T', 'f', 1000, 'T'}, {'R', '_', 1000, 'R'},
        {'g', 'R', 1000, 'g'},   {'R', 'R', 1000, 'R'},
    };
    for (const Case& c : cases) {
        int display = c.display;
        EXPECT_EQ(convertToDisplay(1000, c.moneyType, display), c.amount) << char(c.moneyType);
        EXPECT_EQ(display, c.displayAfter) << char(c.moneyType);
    }
}

TEST_F(MoneyHelpers, Formatting)
{
    EXPECT_EQ(formatMoney(123456, 'R', true, true, false), "1,234.56");
    EXPECT_EQ(formatMoney(1000, 'R', true, true, false, 'f'), "15");
    EXPECT_EQ(formatMoney(1000, 'T', true, true, false, 'R'), "1000") << "chips never convert";
    EXPECT_EQ(formatMoney(1000, 'g', true, true, false, 'R'), "1000") << "failed conversion";
    EXPECT_EQ(formatMoney(5, -1, true, true, false), "5");

    EXPECT_EQ(formatMoneyPadded(123, 'g', 7), "    123");
    EXPECT_EQ(formatMoneyPadded(1234567, 'g', 7), "1234567");
    EXPECT_EQ(formatMoneyPadded(12345678, 'g', 3), "12345678");

    EXPECT_EQ(formatMoneyUngrouped(123456789, 'R'), "1234567.89");
    EXPECT_EQ(formatMoneyUngrouped(100, 'R'), "1.00");
    EXPECT_EQ(formatMoneyUngrouped(1, 'R', 'f'), "0.0150");
}

TEST_F(MoneyHelpers, UnitsAndPrecision)
{
    EXPECT_DOUBLE_EQ(moneyToUnits('R', 1.5), 150.0);
    EXPECT_DOUBLE_EQ(unitsToMoney('R', 150.0), 1.5);
    EXPECT_DOUBLE_EQ(moneyToUnits('T', 1.5), 1.5);
    EXPECT_DOUBLE_EQ(moneyToUnits('Z', 1.5), 1.5);

    struct Case
    {
        std::int64_t amount;
        int from;
        int to;
        int extraFrom;
        int extraTo;
        bool converts;
        std::int64_t out;
    };
    const Case cases[] = {
        {1234, 'R', 'f', 0, 0, true, 123400}, {1234, 'f', 'R', 0, 0, true, 12},
        {-1299, 'f', 'R', 0, 0, true, -12},   {1234, 'R', 'f', 0, -2, true, 1234},
        {1234, 'R', 'f', 1, 0, true, 12340},  {1234, 'R', 'Z', 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t out = 0;
        EXPECT_EQ(convertByPrecision(c.amount, c.from, c.to, out, c.extraFrom, c.extraTo),
                  c.converts)
            << c.amount;
        EXPECT_EQ(out, c.out) << c.amount;
    }

    std::int64_t out = 0;
    EXPECT_TRUE(rescaleByPrecision(5, 0, 20, out));
    EXPECT_EQ(out, 5) << "an exponent beyond 18 scales by 1";
    EXPECT_TRUE(rescaleByPrecision(-12345, 3, 0, out));
    EXPECT_EQ(out, -12);
    EXPECT_TRUE(rescaleByPrecision(std::numeric_limits<std::int64_t>::max(), 0, 2, out));
    EXPECT_EQ(out, std::numeric_limits<std::int64_t>::max()) << "saturates";

    EXPECT_TRUE(convertByInverseRate('R', 150, 'f', out));
    EXPECT_EQ(out, 10000); // 150 / 1.5, then two more decimals
    EXPECT_FALSE(convertByInverseRate('g', 150, 'R', out));
}

TEST_F(MoneyHelpers, FirstRegisteredSourceWins)
{
    // The fixture's source is registered; a second one is ignored.
    class CEmptySource : public ICurrencyInfoSource
    {
    public:
        bool getCurrency(CCurrencyInfo&, int) const override { return false; }
        bool getExchangeRate(CCurrencyExchangeRateInfo&, int, int) const override { return false; }
    } empty;
    registerCurrencySource(&empty);
    CCurrencyInfo currency;
    EXPECT_TRUE(getCurrency(currency, 'R'));
    EXPECT_EQ(currency.precision(), 2);
}

TEST(MoneyHelpersWithoutSource, NothingConvertsAndFormattingUsesDefaults)
{
    std::int64_t out = 3;
    EXPECT_FALSE(convertMoney(1000, 'R', 'f', false, out));
    EXPECT_EQ(out, 3);
    EXPECT_FALSE(convertByPrecision(1000, 'R', 'f', out));
    EXPECT_EQ(formatMoney(12345, 'R', true, true, false), "12345");
    CCurrencyExchangeRateInfo rate;
    EXPECT_FALSE(getExchangeRate(rate, 'R', 'f'));
}

TEST(MoneyHelpersRounding, HalvesGoAwayFromZero)
{
    const std::pair<double, std::int64_t> cases[] = {
        {2.5, 3},
        {2.4999, 2},
        {-0.5, -1},
        {-3.0, -3},
        {-2.7, -3},
        {-2.2, -2},
        {-2.5, -3},
        {0.0, 0},
        {std::nan(""), 0},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundToInt64(value), rounded) << value;
    }
}

TEST(MoneyHelpersRounding, TruncationGoesTowardZeroAndSaturates)
{
    const std::pair<double, std::int64_t> cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {std::nan(""), 0},
        {9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [value, truncated] : cases) {
        EXPECT_EQ(truncateToInt64(value), truncated) << value;
    }
}

TEST(MoneyHelpersGrouping, GroupDigits)
{
    struct Case
    {
        const char* text;
        const char* separator;
        int style;
        const char* grouped;
    };
    const Case cases[] = {
        {"-1234567.89", ",", 'A', "-1,234,567.89"},
        {"-1234567.89", ",", 'B', "-1234,567.89"},
        {"-1234567.89", ",", 'C', "-12,34,567.89"},
        {"-1234567.89", ",", '_', "-1234567.89"},
        {"123", ",", 'A', "123"},
        {"1234", ",", 'C', "1,234"},
        {"12345", ",", 'C', "12,345"},
        {"$1234567", "\xC2\xA0", 'A',
         "$1\xC2\xA0"
         "234\xC2\xA0"
         "567"},
        {"1000 and 2000", "..", 'A', "1..000 and 2000"},
        {"no digits", ",", 'A', "no digits"},
        {"", ",", 'A', ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupDigits(c.text, c.separator, c.style), c.grouped) << c.text;
    }
}

} // namespace
} // namespace Poker::gametest
