#include "datamodel/stores/exchange_rates_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

CCurrencyExchangeRateInfoEx exchangeRate(std::uint32_t from, std::uint32_t to, std::int64_t value,
                                         std::uint32_t precision = 5)
{
    CCurrencyExchangeRateInfoEx info;
    info.setId(from * 100 + to);
    info.setCurrencyFromId(from);
    info.setCurrencyToId(to);
    info.setRate(value);
    info.setPrecision(precision);
    return info;
}

// Only a stored pair answers: no reverse, no chain, no identity.
TEST(ExchangeRatesStoreTest, OnlyAStoredPairAnswersAndTheLaterRateOfAPairStays)
{
    CCurrencyExchangeRatesStore store;
    store.setExchangeRate(exchangeRate(1, 2, 150000));
    store.setExchangeRate(exchangeRate(2, 3, 200000));
    store.setExchangeRate(exchangeRate(1, 2, 160000));
    struct Case
    {
        std::uint32_t from;
        std::uint32_t to;
        bool found;
        std::int64_t value;
    };
    for (const Case c : {Case{1, 2, true, 160000}, Case{2, 3, true, 200000}, Case{2, 1, false, 0},
                         Case{1, 3, false, 0}, Case{1, 1, false, 0}, Case{9, 2, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.from << "->" << c.to);
        CCurrencyExchangeRateInfoEx out = exchangeRate(77, 77, 42);
        EXPECT_EQ(store.getExchangeRate(c.from, c.to, out), c.found);
        if (c.found) {
            EXPECT_EQ(out, exchangeRate(c.from, c.to, c.value));
        } else {
            EXPECT_EQ(out, exchangeRate(77, 77, 42));
        }
    }
}

TEST(ExchangeRatesStoreTest, FormattedRates)
{
    struct Case
    {
        std::int64_t value;
        std::uint32_t precision;
        const char* text;
    };
    for (const Case c : {Case{150000, 5, "1.50000"}, Case{100000, 5, "1"}, Case{5, 2, "0.05"},
                         Case{12345, 19, "12345"}, Case{7, 0, "7"}, Case{-250, 2, "-2.50"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatExchangeRate(exchangeRate(1, 2, c.value, c.precision)),
                  CStringUtf8(c.text));
    }
}

} // namespace
} // namespace Poker::cdm
