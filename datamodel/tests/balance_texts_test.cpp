#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/money_test_support.h"
#include "game/game_parameters.h"
#include "protocol/records/table_info_permanent.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kDollarId = 1;
constexpr std::uint32_t kEuroId = 2;
constexpr std::uint32_t kPlayChipsId = 3;
constexpr std::uint32_t kCoinId = 4;

CCurrencyInfo balanceCurrency(std::uint32_t id, int moneyType, const char* name,
                              const char* fullName, const char* isoCode, const char* format,
                              const char* decimalSeparator, std::uint32_t extraFlags)
{
    CCurrencyInfo currency;
    currency.setId(id);
    currency.setMoneyType(moneyType);
    currency.setName(CStringUtf8(name));
    currency.setFullName(CStringUtf8(fullName));
    currency.setIsoCode(CStringUtf8(isoCode));
    currency.setFormat(CStringUtf8(format));
    currency.setDecimalSeparator(CStringUtf8(decimalSeparator));
    currency.setDigitGroupSeparator(CStringUtf8(","));
    currency.setDigitGroupType('A');
    currency.setPrecision(2);
    currency.setShownPrecision(2);
    currency.setFlags(CCurrencyInfo::kActive | extraFlags);
    return currency;
}

class BalanceTextsTest : public ::testing::Test
{
protected:
    BalanceTextsTest()
    {
        model.currencies().applyCurrency(balanceCurrency(kDollarId, 'R', "Dollar", "US Dollar",
                                                         "USD", "$%1", ".",
                                                         CCurrencyInfo::kRealMoneyType));
        model.currencies().applyCurrency(balanceCurrency(kEuroId, 'E', "Euro", "", "EUR", "%1 EUR",
                                                         ",", CCurrencyInfo::kRealMoneyType));
        model.currencies().applyCurrency(balanceCurrency(kPlayChipsId, 'P', "Chips", "Play chips",
                                                         "PLY", "%1 chips", ".",
                                                         CCurrencyInfo::kPlayMoneyType));
        CCurrencyInfo coin = balanceCurrency(kCoinId, 'C', "Coin", "Coin", "CON", "%1 C", ".",
                                             CCurrencyInfo::kRealMoneyType);
        coin.setPrecision(8);
        coin.setShownPrecision(4);
        model.currencies().applyCurrency(coin);
    }

    void setPreferredCurrency(std::uint32_t currencyId)
    {
        CAccountData account = model.account().getAccountData();
        account.preferedCurrencyId = currencyId;
        model.account().setAccountData(account);
    }

    void setBalances(const std::map<int, std::int64_t>& balances)
    {
        for (const auto& [moneyType, amount] : balances) {
            model.account().setBalance(moneyType, amount);
        }
    }

    // The money types of the real-money currencies in the store's own order.
    std::vector<int> realMoneyTypesInStoreOrder()
    {
        std::vector<int> moneyTypes;
        model.currencies().forEachCurrency([&moneyTypes](const CCurrencyInfo& currency) {
            if (currency.hasFlag(CCurrencyInfo::kRealMoneyType)) {
                moneyTypes.push_back(currency.moneyType());
            }
        });
        return moneyTypes;
    }

    CClientDataModel model{CConnectionSettings{}, CDataModelOptions{false}};
    CModelCurrencySource source{model};
};

TEST_F(BalanceTextsTest, RealMoneyBalanceText)
{
    struct Case
    {
        const char* what;
        bool showPreferredOnly;
        std::map<int, std::int64_t> balances;
        std::uint32_t preferredId;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing to show: zero dollars", false, {}, 0, "$0"},
        {"one positive balance", false, {{'R', 123456}}, kEuroId, "$1,234.56"},
        {"play money is not real money", false, {{'P', 5000}}, 0, "$0"},
        {"zero and negative balances are left out", false, {{'R', 0}, {'E', -5}}, 0, "$0"},
        {"the preferred currency's own balance when none is positive",
         false,
         {{'R', 0}, {'E', -150}},
         kEuroId,
         "-1,50 EUR"},
        {"a zero fraction is not written", false, {{'E', 5000}}, 0, "50 EUR"},
        {"only the preferred currency when configured",
         true,
         {{'R', 123456}, {'E', 5050}},
         kEuroId,
         "50,50 EUR"},
        {"configured without a preferred currency", true, {{'R', 123456}}, 0, "$0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedConfigurationFlag show(&common::CPokerConfiguration::showBalanceInPreferredCurrency,
                                      c.showPreferredOnly);
        model.account().clearAccount();
        setBalances(c.balances);
        setPreferredCurrency(c.preferredId);
        EXPECT_EQ(model.getRealMoneyBalanceAsStr(), CStringUtf8(c.expected));
    }
}

TEST_F(BalanceTextsTest, SeveralRealMoneyBalancesAreJoinedInTheStoresOrder)
{
    setBalances({{'R', 123456}, {'E', 5050}, {'C', 150000000}, {'P', 7}});
    setPreferredCurrency(kDollarId);
    const std::map<int, const char*> texts{
        {'R', "$1,234.56"}, {'E', "50,50 EUR"}, {'C', "1.5000 C"}};
    CStringUtf8 expected;
    for (const int moneyType : realMoneyTypesInStoreOrder()) {
        if (!expected.isEmpty()) {
            expected += ", ";
        }
        expected += texts.at(moneyType);
    }
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), expected);
}

TEST_F(BalanceTextsTest, PreferredCurrencyNeedsALoginAndAnActiveCurrency)
{
    struct Case
    {
        const char* what;
        bool loggedIn;
        std::uint32_t preferredId;
        std::uint32_t expectedId;
        const char* expectedIso;
    };
    const Case cases[] = {
        {"logged in", true, kEuroId, kEuroId, "EUR"},
        {"not logged in", false, kEuroId, 0, ""},
        {"no preferred currency", true, 0, 0, ""},
        {"a currency the store does not hold", true, 77, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.sessionState().setLoggedIn(c.loggedIn);
        setPreferredCurrency(c.preferredId);
        EXPECT_EQ(model.getPreferredCurrencyId(), c.expectedId);
        EXPECT_EQ(model.getPreferredCurrencyIsoCode(), CStringUtf8(c.expectedIso));
    }
}

TEST_F(BalanceTextsTest, APreferredCurrencyThatIsNoLongerActiveCountsAsNone)
{
    model.sessionState().setLoggedIn(true);
    setPreferredCurrency(kEuroId);
    CCurrencyInfo inactive = model.currencies().getCurrencyInfo(kEuroId);
    inactive.setFlags(inactive.flags() & ~static_cast<std::uint32_t>(CCurrencyInfo::kActive));
    model.currencies().applyCurrency(inactive);
    EXPECT_EQ(model.getPreferredCurrencyId(), 0u);
    EXPECT_EQ(model.getPreferredCurrencyIsoCode(), CStringUtf8());
}

TEST_F(BalanceTextsTest, RealMoneyTypeGroupName)
{
    struct Case
    {
        const char* what;
        bool useFullName;
        bool usePreferred;
        std::map<int, std::int64_t> balances;
        bool loggedIn;
        const char* expected;
    };
    // The account prefers dollars throughout.
    const Case cases[] = {
        {"the preferred currency's name", false, true, {}, true, "Dollar:"},
        {"the preferred currency's full name", true, true, {}, true, "US Dollar:"},
        {"no preferred currency without a login", false, true, {{'R', 5}}, false, "Real money"},
        {"the one positive real-money balance", false, false, {{'E', 5}}, false, "Euro:"},
        {"an empty full name gives the fallback without suffix",
         true,
         false,
         {{'E', 5}},
         true,
         "Real money"},
        {"two positive balances", false, false, {{'R', 5}, {'E', 5}}, true, "Real money"},
        {"no positive balance", false, false, {{'R', 0}, {'P', 5}}, true, "Real money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.account().clearAccount();
        setBalances(c.balances);
        setPreferredCurrency(kDollarId);
        model.sessionState().setLoggedIn(c.loggedIn);
        EXPECT_EQ(model.getRealMoneyTypeGroupName(c.useFullName, c.usePreferred, CStringUtf8(":"),
                                                  CStringUtf8("Real money")),
                  CStringUtf8(c.expected));
    }
}

TEST_F(BalanceTextsTest, NoFundsThreshold)
{
    struct Case
    {
        const char* what;
        std::uint32_t tournamentId;
        std::uint32_t flags;
        int moneyType;
        int gameType;
        bool usePrecisions;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"one unit of the last shown digit", 0, 0, 'C', 'H', true, 10000},
        {"precisions not used", 0, 0, 'C', 'H', false, 1},
        {"every digit shown", 0, 0, 'R', 'H', true, 1},
        {"an unknown currency", 0, 0, 'Q', 'H', true, 1},
        {"a tournament table", 12, 0, 'C', 'H', true, 1},
        {"a fast-fold table", 0, 0x100, 'C', 'H', true, 1},
        {"Chinese poker", 0, 0, 'C', 'F', true, 1},
        {"Chinese poker, turbo", 0, 0, 'C', 'U', true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedConfigurationFlag precisions(
            &common::CPokerConfiguration::useCurrencyPrecisionsForNoFundsThreshold,
            c.usePrecisions);
        CTableInfoPermanent table;
        table.tour = c.tournamentId;
        table.flags = c.flags;
        table.MT = c.moneyType;
        EXPECT_EQ(model.getNoFundsThreshold(table, CGameParameters(c.gameType)), c.expected);
    }
}

TEST_F(BalanceTextsTest, DisplayCurrencyFollowsThePreferredMoneyType)
{
    CCurrencyInfo fallback;
    fallback.setName(CStringUtf8("fallback"));
    EXPECT_EQ(model.getPreferredMoneyType(), '_');
    EXPECT_EQ(model.getDisplayCurrencyInfo(fallback).name(), CStringUtf8("fallback"));

    // Not connected: the type is stored and nothing waits to be sent.
    model.setPreferredMoneyType('E');
    EXPECT_EQ(model.getPreferredMoneyType(), 'E');
    EXPECT_FALSE(model.lobbyServer().hasUnsentMessages());
    EXPECT_EQ(model.getDisplayCurrencyInfo(fallback).id(), kEuroId);

    model.setPreferredMoneyType('Q');
    EXPECT_EQ(model.getDisplayCurrencyInfo(fallback).name(), CStringUtf8("fallback"));
}

} // namespace
} // namespace Poker::cdm
