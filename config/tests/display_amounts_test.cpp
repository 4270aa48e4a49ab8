// Display amounts over a fake currency source: conversion into and out of the display money
// type, display values to units, visibility at the shown precision, and the separators of the
// client's language.

#include "config/display_amounts.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

// 'P' precision 2, 'E' precision 4 shown with 2 (using the language's separators), 'T' chips;
// one P is worth 1.5 E.
class CDisplayAmountsCurrencies : public ICurrencyInfoSource
{
public:
    CDisplayAmountsCurrencies()
    {
        add('P', 2, 2, ".", ",", 0);
        add('E', 4, 2, ".", ",", CCurrencyInfo::kUseSystemLocale);
        add('N', 2, 2, "", " ", CCurrencyInfo::kUseSystemLocale);
        add('T', 0, 0, ".", "", CCurrencyInfo::kUseSystemLocale);
        m_rates[{'P', 'E'}] = 150000;
        m_rates[{'E', 'P'}] = 66667;
        registerCurrencySource(this);
    }
    ~CDisplayAmountsCurrencies() override { unregisterCurrencySource(); }
    CDisplayAmountsCurrencies(const CDisplayAmountsCurrencies&) = delete;
    CDisplayAmountsCurrencies& operator=(const CDisplayAmountsCurrencies&) = delete;

    bool getCurrency(CCurrencyInfo& currency, int moneyType) const override
    {
        const auto found = m_currencies.find(moneyType);
        if (found == m_currencies.end()) {
            return false;
        }
        currency = found->second;
        return true;
    }

    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const override
    {
        const auto found = m_rates.find({from, to});
        if (found == m_rates.end()) {
            return false;
        }
        rate.setMoneyTypeFrom(from);
        rate.setMoneyTypeTo(to);
        rate.setRate(found->second);
        rate.setPrecision(5);
        return true;
    }

private:
    void add(int moneyType, int precision, int shown, const char* decimal, const char* group,
             std::uint32_t extraFlags)
    {
        CCurrencyInfo currency;
        currency.setMoneyType(moneyType);
        currency.setPrecision(precision);
        currency.setShownPrecision(shown);
        currency.setDecimalSeparator(decimal);
        currency.setDigitGroupSeparator(group);
        currency.setDigitGroupType('A');
        currency.setFormat("%1");
        currency.setFlags(currency.flags() | extraFlags);
        m_currencies[moneyType] = currency;
    }

    std::map<int, CCurrencyInfo> m_currencies;
    std::map<std::pair<int, int>, std::int64_t> m_rates;
};

CStringUtf8 gDisplayAmountsLanguage;

CStringUtf8 displayAmountsTestLanguage()
{
    return gDisplayAmountsLanguage;
}

class DisplayAmountsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gDisplayAmountsLanguage = "";
        setLanguageCodeSource(&displayAmountsTestLanguage);
    }
    void TearDown() override { setLanguageCodeSource(nullptr); }

    CDisplayAmountsCurrencies currencies;
};

TEST_F(DisplayAmountsTest, IntoAndOutOfTheDisplayMoneyType)
{
    CCurrencyInfo currency;
    // No display money type: unchanged, the record of the amount's own money type.
    EXPECT_EQ(toDisplayAmount(1000, 'P', currency, kNoMoneyType), 1000);
    EXPECT_EQ(currency.moneyType(), 'P');
    EXPECT_EQ(fromDisplayAmount(1000, 'P', kNoMoneyType), 1000);

    // 10.00 P is 15.0000 E.
    EXPECT_EQ(toDisplayAmount(1000, 'P', currency, 'E'), 150000);
    EXPECT_EQ(currency.moneyType(), 'E');
    EXPECT_EQ(fromDisplayAmount(150000, 'P', 'E'), 1000);

    // Tournament chips are never converted.
    EXPECT_EQ(toDisplayAmount(500, 'T', currency, 'E'), 500);
    EXPECT_EQ(currency.moneyType(), 'T');
    EXPECT_EQ(fromDisplayAmount(500, 'T', 'E'), 500);

    // No rate: the amount stays in its own money type.
    EXPECT_EQ(toDisplayAmount(700, 'N', currency, 'E'), 700);
    EXPECT_EQ(currency.moneyType(), 'N');
    EXPECT_EQ(fromDisplayAmount(700, 'N', 'E'), 700);

    // An unknown money type leaves the record as it was.
    CCurrencyInfo untouched;
    EXPECT_EQ(toDisplayAmount(9, 'Q', untouched, kNoMoneyType), 9);
    EXPECT_EQ(untouched.moneyType(), '_');
}

TEST_F(DisplayAmountsTest, DisplayValuesToUnits)
{
    EXPECT_EQ(displayValueToUnits('P', kNoMoneyType, 12.345), 1234);
    EXPECT_EQ(displayValueToUnits('P', kNoMoneyType, -12.345), -1234);
    EXPECT_EQ(displayValueToUnits('T', 'E', 12.9), 12);
    // 15 E typed in the display money type is 10.00 P.
    EXPECT_EQ(displayValueToUnits('P', 'E', 15.0), 1000);
    // A value beyond the 64-bit range is held at its end.
    EXPECT_EQ(displayValueToUnits('P', kNoMoneyType, 1e30), INT64_MAX);
}

TEST_F(DisplayAmountsTest, VisibilityAtTheShownPrecision)
{
    EXPECT_FALSE(isAmountVisible(99, 'E', kNoMoneyType));
    EXPECT_TRUE(isAmountVisible(100, 'E', kNoMoneyType));
    EXPECT_TRUE(isAmountVisible(-100, 'E', kNoMoneyType));
    EXPECT_TRUE(isAmountVisible(1, 'P', kNoMoneyType));
    EXPECT_FALSE(isAmountVisible(0, 'P', kNoMoneyType));
}

TEST_F(DisplayAmountsTest, SeparatorsOfTheLanguage)
{
    // No language yet: those of "en".
    EXPECT_EQ(formatDisplayAmount(123456789, 'E', kNoMoneyType, true, true, false), "12,345.67");
    gDisplayAmountsLanguage = "de";
    EXPECT_EQ(formatDisplayAmount(123456789, 'E', kNoMoneyType, true, true, false), "12.345,67");
    // Without the flag the currency's own separators stay.
    EXPECT_EQ(formatDisplayAmount(1234567, 'P', kNoMoneyType, true, true, false), "12,345.67");
    // An empty decimal separator stays empty: no "," of the language appears.
    const CStringUtf8 text = formatDisplayAmount(1234567, 'N', kNoMoneyType, true, true, false);
    EXPECT_EQ(std::string(text.c_str()).find(','), std::string::npos) << text;
    // Tournament chips keep their own separators.
    EXPECT_EQ(formatDisplayAmount(1234567, 'T', kNoMoneyType, true, true, false), "1234567");
}

} // namespace
} // namespace Poker
