// Buy-ins from the preferred currency: the conversion checks, the conversion of amounts
// through exchange rates and the preferred balance in other currencies, on a model without a
// worker.

#include "datamodel/client_data_model.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::cdm {
namespace {

constexpr std::int64_t kMoneyMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMoneyMin = std::numeric_limits<std::int64_t>::min();

// Euro (id 1, 'E') is the preferred currency; dollars (2, 'D') and pounds (3, 'L') are not.
// Rates: euro to dollar 1.5, dollar to euro 0.6; none from euro to pound.
class ModelMoneyQueriesTest : public ::testing::Test
{
protected:
    ModelMoneyQueriesTest()
    {
        addCurrency(1, 'E', 2);
        addCurrency(2, 'D', 2);
        addCurrency(3, 'L', 4);
        addRate(1, 2, 150000);
        addRate(2, 1, 60000);
        addRate(3, 1, 120000);
        preferCurrency(1);
        model.account().setBalance('E', 1000);
        model.account().setBalance('D', 300);
    }

    void addCurrency(std::uint32_t id, int moneyType, int precision)
    {
        CCurrencyInfo currency;
        currency.setId(id);
        currency.setMoneyType(moneyType);
        currency.setPrecision(precision);
        currency.setFlags(CCurrencyInfo::kActive | CCurrencyInfo::kRealMoneyType);
        model.currencies().applyCurrency(currency);
    }

    void addRate(std::uint32_t from, std::uint32_t to, std::int64_t value)
    {
        CCurrencyExchangeRateInfoEx rate;
        rate.setCurrencyFromId(from);
        rate.setCurrencyToId(to);
        rate.setRate(value);
        rate.setPrecision(5);
        model.exchangeRates().setExchangeRate(rate);
    }

    void preferCurrency(std::uint32_t currencyId)
    {
        CAccountData account;
        account.preferedCurrencyId = currencyId;
        model.account().setAccountData(account);
    }

    CClientDataModel model{CConnectionSettings(), CDataModelOptions{false}};
};

CCurrencyInfo currencyWithPrecision(int precision)
{
    CCurrencyInfo currency;
    currency.setPrecision(precision);
    return currency;
}

TEST(ModelConvertAmountTest, RoundsHalvesUpAndScalesBetweenPrecisions)
{
    struct Case
    {
        std::int64_t amount;
        std::int64_t rate;
        std::uint32_t ratePrecision;
        int fromPrecision;
        int toPrecision;
        std::int64_t expected;
    };
    const Case cases[] = {
        {1000, 150000, 5, 2, 2, 1500},
        {1000, 150000, 5, 2, 4, 150000}, // two more digits
        {1000, 150000, 5, 4, 2, 15},     // two fewer
        {1999, 150000, 5, 4, 2, 29},     // 2998.5 -> 2999, then truncated
        {1001, 150000, 5, 2, 2, 1502},   // 1501.5 goes up
        {-1001, 150000, 5, 2, 2, -1501}, // -1501.5 goes up too
        {1, 49999, 5, 2, 2, 0},
        {1, 50000, 5, 2, 2, 1},
        {0, 150000, 5, 2, 2, 0},
        {1000, 150000, 18, 2, 2, 0},
        {1000, 150000, 19, 2, 2, 0}, // a precision beyond 64 bits
        {1000, 150000, 0xFFFFFFFFu, 2, 2, 0},
        // Amounts beyond 64 bits saturate rather than wrap.
        {kMoneyMax, 200000, 5, 2, 2, kMoneyMax},
        {kMoneyMin, 200000, 5, 2, 2, kMoneyMin},
        {kMoneyMax / 10, 100000, 5, 2, 4, kMoneyMax},
        {-5, 100000, 5, 0, 40, kMoneyMin},
        {5, 100000, 5, 40, 0, 0},
        {0, 100000, 5, 0, 40, 0},
    };
    for (const Case& c : cases) {
        CCurrencyExchangeRateInfo rate;
        rate.setRate(c.rate);
        rate.setPrecision(c.ratePrecision);
        EXPECT_EQ(CClientDataModel::convertAmount(c.amount, currencyWithPrecision(c.fromPrecision),
                                                  currencyWithPrecision(c.toPrecision), rate),
                  c.expected)
            << c.amount << " at " << c.rate << "/10^" << c.ratePrecision << ", precisions "
            << c.fromPrecision << " -> " << c.toPrecision;
    }
}

TEST_F(ModelMoneyQueriesTest, ABuyInNeedsConversionOnlyWhenTheBalanceIsShortAndARateIsKnown)
{
    struct Case
    {
        const char* name;
        std::int32_t moneyType;
        std::int64_t amount;
        std::int64_t fee;
        std::uint32_t preferred;
        bool needed;
    };
    const Case cases[] = {
        {"short of dollars", 'D', 250, 100, 1, true},
        {"just enough dollars", 'D', 200, 100, 1, false},
        {"no fee recorded", 'D', 301, -1, 1, true},
        {"the preferred currency itself", 'E', 5000, 0, 1, false},
        {"an unknown money type", 'Q', 5000, 0, 1, false},
        {"no preferred currency", 'D', 5000, 0, 0, false},
        {"no rate from the preferred currency", 'L', 5000, 0, 1, false},
        {"an amount beyond 64 bits", 'D', kMoneyMax, kMoneyMax, 1, true},
    };
    for (const Case& c : cases) {
        preferCurrency(c.preferred);
        CCurrencyExchangeRateInfo rate;
        rate.setRate(7);
        EXPECT_EQ(model.needsCurrencyConversion(c.moneyType, c.amount, c.fee, rate), c.needed)
            << c.name;
        // The rate is filled only when the conversion is needed.
        EXPECT_EQ(rate.rate(), c.needed ? 150000 : 7) << c.name;
        if (c.needed) {
            EXPECT_EQ(rate.currencyFromId(), 1u);
            EXPECT_EQ(rate.currencyToId(), 2u);
        }
    }
}

TEST_F(ModelMoneyQueriesTest, TournamentsAndTablesAskWithTheirOwnAmounts)
{
    CCurrencyExchangeRateInfo rate;
    CTournamentInfoEx tournament;
    tournament.MT = 'D';
    tournament.buyIn = 280;
    tournament.entryFee = 25;
    EXPECT_TRUE(model.needsTournamentCurrencyConversion(tournament, rate));
    tournament.buyIn = 275;
    EXPECT_FALSE(model.needsTournamentCurrencyConversion(tournament, rate));
    // A lobby list item, without an entry fee.
    CTournamentInfo listItem;
    listItem.MT = 'D';
    listItem.buyIn = 300;
    EXPECT_FALSE(model.needsTournamentCurrencyConversion(listItem, rate));
    listItem.buyIn = 301;
    EXPECT_TRUE(model.needsTournamentCurrencyConversion(listItem, rate));

    CTableInfoPermanent table;
    table.MT = 'D';
    EXPECT_FALSE(model.needsTableCurrencyConversion(table, 300, rate));
    EXPECT_TRUE(model.needsTableCurrencyConversion(table, 301, rate));
}

TEST_F(ModelMoneyQueriesTest, ThePreferredBalanceInAnotherCurrency)
{
    EXPECT_EQ(model.getPreferredBalanceIn(0), 1000);
    EXPECT_EQ(model.getPreferredBalanceIn(1), 1000);
    EXPECT_EQ(model.getPreferredBalanceIn(2), 1500);
    EXPECT_EQ(model.getPreferredBalanceIn(3), 0); // no rate from euros to pounds
    addRate(1, 3, 80000);
    EXPECT_EQ(model.getPreferredBalanceIn(3), 80000); // 800.00 at four digits
    preferCurrency(0);
    EXPECT_EQ(model.getPreferredBalanceIn(0), 0);
    EXPECT_EQ(model.getPreferredBalanceIn(2), 0);
}

} // namespace
} // namespace Poker::cdm
