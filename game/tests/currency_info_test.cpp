#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "game/currency_info.h"
#include "game/tests/game_test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::gametest {
namespace {

using orv::base::CStringUtf8;

TEST(CurrencyInfo, FormatAmount)
{
    struct Case
    {
        int precision;
        int shown;
        char groupType;
        std::int64_t amount;
        bool leadingZero;
        bool zeroFraction;
        const char* text;
    };
    const Case cases[] = {
        {2, 2, 'A', 123456789, true, false, "1,234,567.89"},
        {2, 2, 'B', 123456789, true, false, "1234,567.89"},
        {2, 2, 'C', 123456789, true, false, "12,34,567.89"},
        {2, 2, '_', 123456789, true, false, "1234567.89"},
        {2, 2, 'A', 50, true, false, "0.50"},
        {2, 2, 'A', 50, false, false, ".50"},
        {2, 2, 'A', 5, true, false, "0.05"},
        {2, 2, 'A', -150, true, false, "-1.50"},
        {2, 2, 'A', 100, true, false, "1"},
        {2, 2, 'A', 100, true, true, "1.00"},
        {2, 2, 'A', 0, true, false, "0"},
        {2, 2, 'A', 0, true, true, "0.00"},
        {2, 0, 'A', 100, true, true, "1."},
        {2, 0, 'A', 199, true, false, "1"}, // cut, never rounded
        {2, 4, 'A', 123, true, false, "1.2300"},
        {4, 2, 'A', 12399, true, false, "1.23"},
        {4, 2, 'A', 12345, true, false, "1.23"},
        {0, 0, 'A', std::numeric_limits<std::int64_t>::min(), true, false,
         "-9,223,372,036,854,775,808"},
        {19, 2, '_', 1234, true, false, "1234"}, // a precision outside 0..18 counts as 0
    };
    for (const Case& c : cases) {
        const CCurrencyInfo currency = testCurrency('R', c.precision, c.shown, ",", c.groupType);
        EXPECT_EQ(currency.formatAmount(c.amount, true, c.leadingZero, c.zeroFraction), c.text)
            << c.amount << " prec " << c.precision << "/" << c.shown << " " << c.groupType;
    }

    CCurrencyInfo currency = testCurrency('R', 2, 2, ",", 'A');
    currency.setFormat("$%1");
    EXPECT_EQ(currency.formatAmount(-150, true, true, false), "$-1.50");
    EXPECT_EQ(currency.formatAmount(-150, false, true, false), "-1.50");
    currency.setFormat("no number");
    EXPECT_EQ(currency.formatAmount(5, true, true, false), "no number");
}

TEST(CurrencyInfo, PrecisionHelpers)
{
    CCurrencyInfo currency = testCurrency('R', 2, 2);
    EXPECT_EQ(currency.precisionFactor(), 100);
    currency.setPrecision(19);
    EXPECT_EQ(currency.precisionFactor(), 1);
    currency.setPrecision(-1);
    EXPECT_EQ(currency.precisionFactor(), 1);
    EXPECT_EQ(CCurrencyInfo::precisionFromFactor(1000), 3u);
    EXPECT_EQ(CCurrencyInfo::precisionFromFactor(999), 19u);
    EXPECT_EQ(CCurrencyInfo::clampPrecision(19), 0u);
    EXPECT_EQ(CCurrencyInfo::powerOfTen(18), 1000000000000000000);
    EXPECT_EQ(CCurrencyExchangeRateInfo::powerOfTen(-3), 1);
    EXPECT_EQ(testCurrency('R', 2, 2).fractionPadding(5), "0");
    EXPECT_EQ(testCurrency('R', 2, 3).fractionPadding(0), "000");
}

TEST(CurrencyInfo, DefaultRecordsGoldenBytes)
{
    const Bytes currency280 = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5F, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x01, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x25, 0x31, 0x01, 0x00, 0x2E, 0x00, 0x00, 0x5F};
    Bytes currency279 = currency280;
    currency279.erase(currency279.begin() + 25, currency279.begin() + 29);

    const CCurrencyInfo currency;
    EXPECT_EQ(hex(written(currency, 280)), hex(currency280));
    EXPECT_EQ(hex(written(currency, 279)), hex(currency279));
    EXPECT_EQ(currency.size(280), 45u);
    EXPECT_EQ(currency.size(279), 41u);

    const CCurrencyExchangeRateInfo rate;
    const Bytes rateBytes = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,   0,
                             0x5F, 0x5F, 0x40, 0x35, 0x0C, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(hex(written(rate)), hex(rateBytes));
    EXPECT_EQ(rate.size(0), 23u);
}

TEST(CurrencyInfo, RoundTripsAcrossTheExtPrecisionGate)
{
    CCurrencyInfo currency = testCurrency('%', 2, 1, " ", 'C');
    currency.setId(7);
    currency.setAlias("eur");
    currency.setName("Euro");
    currency.setIsoCode("EUR");
    currency.setFlags(0xFFFFFFFFu);
    currency.setActivateDate("2020-01-01 00:00:00");
    currency.setExtPrecision(6);
    currency.setRound(3);
    currency.setFullName("Euro cent");
    currency.setFormat("%1 EUR");
    currency.setDecimalSeparator(",");
    for (const std::uint32_t version : {279u, 280u, kAllVersions}) {
        const Bytes bytes = written(currency, version);
        EXPECT_EQ(bytes.size(), currency.size(version)) << version;
        CCurrencyInfo back;
        ASSERT_TRUE(readBack(back, bytes, version)) << version;
        CCurrencyInfo expected = currency;
        if (version < 280) {
            expected.setExtPrecision(0);
        }
        EXPECT_EQ(back, expected) << version;
    }

    CCurrencyExchangeRateInfo rate;
    rate.setId(1);
    rate.setCurrencyFromId(2);
    rate.setCurrencyToId(3);
    rate.setMoneyTypeFrom('R');
    rate.setMoneyTypeTo(-1);
    rate.setRate(-123456789012);
    rate.setDate("today");
    rate.setPrecision(8);
    const Bytes bytes = written(rate);
    EXPECT_EQ(bytes.size(), rate.size(0));
    CCurrencyExchangeRateInfo back;
    ASSERT_TRUE(readBack(back, bytes));
    EXPECT_EQ(back, rate);
}

TEST(CurrencyInfo, EqualityComparesFlagBitsUpTo20)
{
    CCurrencyInfo a;
    CCurrencyInfo b;
    b.setFlags(a.flags() | (1u << 25));
    EXPECT_EQ(a, b);
    b.setFlags(a.flags() | (1u << 18));
    EXPECT_NE(a, b);
}

TEST(CurrencyInfo, DebugTexts)
{
    const CCurrencyInfo currency;
    const std::string head =
        "CurrencyInfo( id=0, alias=, mt=_, name=, fullName=, iso-code=, format=%1, "
        "active-flag=0, default=0, activate-date=, prec=0, prec-show=0, ";
    const std::string tail =
        "round=0, allw-tbl-crtn=1, allw-trn-crtn=1, allw-deposit=1, allw-p2p=1, use-rake=1, "
        "use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=0, allowed-mt=0, play-mt=0, "
        "custom-mt=0, allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, use-sys-locale=0, "
        "decimal-sep=., digit-group-sep=, digit-group-type=_, only-for-exchange=0, "
        "display-money-type=0 )";
    EXPECT_EQ(currency.toString(280), (head + "ext-prec=0, " + tail).c_str());
    EXPECT_EQ(currency.toString(279), (head + tail).c_str());

    CCurrencyInfo zeroLetter;
    zeroLetter.setDigitGroupType(0);
    EXPECT_NE(zeroLetter.toString(0).view().find("digit-group-type=\\0,"), std::string::npos);
    CCurrencyInfo badLetter;
    badLetter.setMoneyType(-1);
    EXPECT_NE(badLetter.toString(0).view().find("=255,"), std::string::npos)
        << badLetter.toString(0);

    loadMoneyTypeTable();
    CCurrencyExchangeRateInfo rate;
    EXPECT_EQ(rate.toString(0), "CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=mt.unknown, "
                                "mtt=mt.unknown, er=100000, cdt=, prec=5 )");
    CFakeCurrencySource source;
    source.add(testCurrency('R', 2, 2, ",", 'A'));
    rate.setMoneyTypeFrom('R');
    rate.setMoneyTypeTo('f');
    EXPECT_EQ(rate.toString(0), "CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=mt.money-01, "
                                "mtt=mt.money-02, er=1,000, cdt=, prec=5 )");
}

} // namespace
} // namespace Poker::gametest
