#include "base/exceptions.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/tests/money_test_support.h"
#include "protocol/records/currency_rate_ex.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kPlayNowDollarId = 1;
constexpr std::uint32_t kPlayNowFunId = 2;
constexpr std::uint32_t kPlayNowChipsId = 3;
constexpr std::uint32_t kPlayNowEuroId = 4;

CCurrencyInfo playNowCurrency(std::uint32_t id, int moneyType, bool usableAtTables, bool active)
{
    CCurrencyInfo currency;
    currency.setId(id);
    currency.setMoneyType(moneyType);
    currency.setPrecision(2);
    currency.setShownPrecision(2);
    currency.setFlags((active ? CCurrencyInfo::kActive : 0u) |
                      (usableAtTables ? CCurrencyInfo::kAllowTableCreation : 0u));
    return currency;
}

// Dollars 'R', fun money 'f' and play chips 'P' are usable at tables, euros 'E' are not. The
// player holds 5000 'R', 300 'f', 7000 'P' and 900 'E'.
class PlayNowAccount
{
public:
    PlayNowAccount()
    {
        model.currencies().applyCurrency(playNowCurrency(kPlayNowDollarId, 'R', true, true));
        model.currencies().applyCurrency(playNowCurrency(kPlayNowFunId, 'f', true, true));
        model.currencies().applyCurrency(playNowCurrency(kPlayNowEuroId, 'E', false, true));
        model.account().setBalance('R', 5000);
        model.account().setBalance('f', 300);
        model.account().setBalance('P', 7000);
        model.account().setBalance('E', 900);
    }

    void setPlayChipsKnown(bool known)
    {
        model.currencies().applyCurrency(playNowCurrency(kPlayNowChipsId, 'P', true, known));
    }

    void setPreferredCurrency(std::uint32_t currencyId)
    {
        CAccountData account = model.account().getAccountData();
        account.preferedCurrencyId = currencyId;
        model.account().setAccountData(account);
    }

    // 1 'R' is worth 1.5 'f'.
    void addDollarToFunRate()
    {
        CCurrencyExchangeRateInfoEx rate;
        rate.setCurrencyFromId(kPlayNowDollarId);
        rate.setCurrencyToId(kPlayNowFunId);
        rate.setMoneyTypeFrom('R');
        rate.setMoneyTypeTo('f');
        rate.setRate(150000);
        rate.setPrecision(5);
        model.exchangeRates().setExchangeRate(rate);
    }

    CClientDataModel model{CConnectionSettings{}, CDataModelOptions{false}};
    CModelCurrencySource source{model};
};

class PlayNowTextsTest : public ::testing::Test, public PlayNowAccount
{};

// The criteria of one search, with no filter in use unless a case sets one.
struct PlayNowCriteria
{
    std::int32_t moneyType = 'R';
    std::int64_t baseStake = 0;
    std::int64_t fixedBuyIn = 1000;
    std::set<std::int32_t> potTypes;
    std::set<std::uint64_t> tableAllowedSeats;
    std::int32_t minPlayers = -1;
    std::int32_t numberOfTables = -1;
    std::uint32_t buyInBBMultiplier = 0;
    std::vector<std::int32_t> gameTypes;
    const char* sortBy = "";
};

TEST(PlayNowTexts, CriteriaText)
{
    struct Case
    {
        const char* what;
        bool separateBalances;
        bool playChipsKnown;
        std::uint32_t preferredId;
        bool rateKnown;
        PlayNowCriteria criteria;
        const char* expected;
    };
    PlayNowCriteria dollars;
    PlayNowCriteria potAndPlayers = dollars;
    potAndPlayers.potTypes = {'N'};
    potAndPlayers.minPlayers = 2;
    PlayNowCriteria everyFilter;
    everyFilter.baseStake = 50;
    everyFilter.potTypes = {'N', 'F'};
    everyFilter.tableAllowedSeats = {9, 6};
    everyFilter.minPlayers = 0;
    everyFilter.numberOfTables = 3;
    everyFilter.buyInBBMultiplier = 100;
    everyFilter.gameTypes = {'O', 'H'};
    everyFilter.sortBy = "players-desc";
    PlayNowCriteria negativeStake = dollars;
    negativeStake.baseStake = -5;
    PlayNowCriteria anyMoney;
    anyMoney.moneyType = '_';
    PlayNowCriteria anyMoneyWithStake = anyMoney;
    anyMoneyWithStake.baseStake = 50;
    PlayNowCriteria fun;
    fun.moneyType = 'f';
    PlayNowCriteria playChips;
    playChips.moneyType = 'P';

    const Case cases[] = {
        {"one money type, no filter", false, true, 0, false, dollars,
         "PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=5000;"},
        {"pot types and a minimum of players", false, true, 0, false, potAndPlayers,
         "PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=5000;"
         "PotTypes=78;MinPlayers=2;"},
        {"every filter, sets ascending, game types as given", false, true, 0, false, everyFilter,
         "PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;BaseStakes=50;"
         "BaseStakesMoneyTypes=82;PlayerCash=5000;PotTypes=70,78;TableAllowedSeats=6,9;"
         "MinPlayers=0;BuyInBBMultiplier=100;GameTypes=79,72;NumberOfTables=3;"
         "SortBy=players-desc;"},
        {"a base stake below 1 is no filter", false, true, 0, false, negativeStake,
         "PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=5000;"},
        {"any money type is play chips when they are known", false, true, 0, false, anyMoney,
         "PossibleMoneyTypes=80;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=7000;"},
        {"any money type without play chips", false, false, 0, false, anyMoney,
         "PossibleMoneyTypes=95;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;"},
        {"the preferred currency's balance converted and added", false, true, kPlayNowDollarId,
         true, fun,
         "PossibleMoneyTypes=102;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=7800;"},
        {"no rate: the searched balance alone", false, true, kPlayNowDollarId, false, fun,
         "PossibleMoneyTypes=102;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=300;"},
        {"the preferred currency itself", false, true, kPlayNowDollarId, true, dollars,
         "PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=5000;"},
        {"play chips are never converted", false, true, kPlayNowDollarId, true, playChips,
         "PossibleMoneyTypes=80;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=7000;"},
        {"separate balances: every table currency, ascending", true, true, kPlayNowDollarId, true,
         anyMoney,
         "PossibleMoneyTypes=80,82,102;FixedBuyIns=1000,1000,1000;MinBuyIns=0,0,0;"
         "MaxBuyIns=0,0,0;PlayerCash=7000,5000,300;"},
        {"separate balances: the base stake's money type stays any", true, false, 0, false,
         anyMoneyWithStake,
         "PossibleMoneyTypes=82,102;FixedBuyIns=1000,1000;MinBuyIns=0,0;MaxBuyIns=0,0;"
         "BaseStakes=50;BaseStakesMoneyTypes=95;PlayerCash=5000,300;"},
        {"separate balances still convert for one money type", true, true, kPlayNowDollarId, true,
         fun, "PossibleMoneyTypes=102;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;PlayerCash=7800;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedConfigurationFlag separate(
            &common::CPokerConfiguration::useSeparateBalancesForPlayNow, c.separateBalances);
        PlayNowAccount account;
        account.setPlayChipsKnown(c.playChipsKnown);
        account.setPreferredCurrency(c.preferredId);
        if (c.rateKnown) {
            account.addDollarToFunRate();
        }
        const PlayNowCriteria& x = c.criteria;
        EXPECT_EQ(account.model.buildPlayNowStrategy(x.moneyType, x.baseStake, x.fixedBuyIn,
                                                     x.potTypes, x.tableAllowedSeats, x.minPlayers,
                                                     x.numberOfTables, x.buyInBBMultiplier,
                                                     x.gameTypes, CStringUtf8(x.sortBy)),
                  CStringUtf8(c.expected));
    }
}

TEST_F(PlayNowTextsTest, SeparateBalancesWithoutTableCurrenciesLeaveTheMoneyValuesEmpty)
{
    CScopedConfigurationFlag separate(&common::CPokerConfiguration::useSeparateBalancesForPlayNow,
                                      true);
    CClientDataModel empty{CConnectionSettings{}, CDataModelOptions{false}};
    EXPECT_EQ(empty.buildPlayNowStrategy('_', 0, 1000, std::set<std::int32_t>{},
                                         std::set<std::uint64_t>{}, -1, -1, 0, {}, CStringUtf8()),
              CStringUtf8("PossibleMoneyTypes=;FixedBuyIns=;MinBuyIns=;MaxBuyIns=;PlayerCash=;"));
}

TEST_F(PlayNowTextsTest, SingleValueFormUsesOneElementSets)
{
    EXPECT_EQ(model.buildPlayNowStrategy('R', 0, 1000, 'N', 6, -1, -1, 0, {'H'}, CStringUtf8()),
              CStringUtf8("PossibleMoneyTypes=82;FixedBuyIns=1000;MinBuyIns=0;MaxBuyIns=0;"
                          "PlayerCash=5000;PotTypes=78;TableAllowedSeats=6;GameTypes=72;"));
}

TEST_F(PlayNowTextsTest, TemplateText)
{
    struct Case
    {
        std::uint32_t templateTableId;
        std::int32_t moneyType;
        const char* password;
        const char* expected;
    };
    const Case cases[] = {
        {100, 'R', "",
         "TemplateTableId=100;PossibleMoneyTypes=82;PlayerCash=5000;SortBy=seated4-bankroll"},
        {100, 'R', "pa ss!%1",
         "TemplateTableId=100;PossibleMoneyTypes=82;PlayerCash=5000;SortBy=seated4-bankroll;"
         "Password=pa ss!%1"},
        // No conversion in the template form, whatever the preferred currency.
        {4000000000u, 'f', "",
         "TemplateTableId=4000000000;PossibleMoneyTypes=102;PlayerCash=300;"
         "SortBy=seated4-bankroll"},
    };
    setPreferredCurrency(kPlayNowDollarId);
    addDollarToFunRate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(model.buildTemplatePlayNowStrategy(c.templateTableId, c.moneyType,
                                                     CStringUtf8("seated4-bankroll"),
                                                     CStringUtf8(c.password)),
                  CStringUtf8(c.expected));
    }
}

TEST_F(PlayNowTextsTest, ATemplatePasswordThatWouldAddItemsIsRefused)
{
    for (const char* password : {"x;PlayerCash=99999999", "a=b", ";", "=", "trailing;"}) {
        SCOPED_TRACE(password);
        EXPECT_THROW(model.buildTemplatePlayNowStrategy(100, 'R', CStringUtf8("seated4-bankroll"),
                                                        CStringUtf8(password)),
                     orv::base::EInvalidArgument);
    }
}

} // namespace
} // namespace Poker::cdm
