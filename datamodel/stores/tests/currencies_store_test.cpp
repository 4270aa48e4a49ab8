#include "datamodel/stores/currencies_store.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kCurrencyActive = CCurrencyInfo::kActive;

CCurrencyInfo currencyRecord(std::uint32_t id, int moneyType, const char* isoCode,
                             std::uint32_t flags = kCurrencyActive)
{
    CCurrencyInfo info;
    info.setId(id);
    info.setMoneyType(moneyType);
    info.setIsoCode(CStringUtf8(isoCode));
    info.setFlags(flags);
    return info;
}

TEST(CurrenciesStoreTest, EmptyStoreAnswersEveryLookupWithItsDefault)
{
    const CCurrenciesStore store;
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.getListVersion(), 0u);
    EXPECT_EQ(store.getMoneyType(7), '_');
    EXPECT_EQ(store.getCurrencyIdByMoneyType('R'), 0u);
    EXPECT_EQ(store.getCurrencyInfo(7).id(), 0u);
    EXPECT_EQ(store.getCurrencyInfoByMoneyType('R').moneyType(), '_');
    EXPECT_TRUE(store.getIsoCode(7).isEmpty());
    EXPECT_TRUE(store.getIsoCodeByMoneyType('R').isEmpty());
    EXPECT_EQ(store.getCurrencyIdByIsoCode(CStringUtf8("usd")), 0u);
    EXPECT_EQ(store.getMoneyTypeByIsoCode(CStringUtf8("usd")), '_');
    EXPECT_EQ(store.getPrecision('R'), 0);
    EXPECT_EQ(store.getShownPrecision('R'), 0);
    EXPECT_FALSE(store.isMoneyTypeActive('R'));
    EXPECT_FALSE(store.isRealMoneyType('R'));
    EXPECT_TRUE(store.getActiveMoneyTypes().empty());
    EXPECT_EQ(store.getDefaultMoneyType(), '_');
    EXPECT_EQ(store.getDefaultMoneyTypeFor(true), '_');
}

TEST(CurrenciesStoreTest, ListVersionIsKeptAsGiven)
{
    CCurrenciesStore store;
    for (const std::uint64_t version : {5ull, 0ull, 18446744073709551615ull}) {
        store.setListVersion(version);
        EXPECT_EQ(store.getListVersion(), version);
    }
}

// The dollar arrives as money type 'R' with iso code "R"; it is found as "USD" only.
TEST(CurrenciesStoreTest, DollarAnnouncedWithIsoCodeRIsFoundAsUsd)
{
    CCurrenciesStore store;
    store.applyCurrency(currencyRecord(1, 'R', "R"));
    store.applyCurrency(currencyRecord(2, 'E', "R")); // only money type 'R' is renamed
    struct Case
    {
        const char* isoCode;
        int moneyType;
    };
    for (const Case c :
         {Case{"USD", 'R'}, Case{"usd", 'R'}, Case{"uSd", 'R'}, Case{"r", 'E'}, Case{"R", 'E'}}) {
        SCOPED_TRACE(c.isoCode);
        EXPECT_EQ(store.getMoneyTypeByIsoCode(CStringUtf8(c.isoCode)), c.moneyType);
    }
    EXPECT_EQ(store.getIsoCode(1), CStringUtf8("USD"));
    EXPECT_EQ(store.getIsoCodeByMoneyType('R'), CStringUtf8("USD"));
}

TEST(CurrenciesStoreTest, UpdateKeepsThePlaceAndInactiveRecordRemoves)
{
    CCurrenciesStore store;
    store.applyCurrency(currencyRecord(1, 'R', "USD"));
    store.applyCurrency(currencyRecord(2, 'P', "PLY"));
    store.applyCurrency(currencyRecord(3, 'E', "EUR"));
    CCurrencyInfo renamed = currencyRecord(2, 'Q', "PLY");
    renamed.setPrecision(2);
    store.applyCurrency(renamed);
    EXPECT_EQ(store.getMoneyTypes(), (std::vector<int>{'R', 'Q', 'E'}));
    EXPECT_EQ(store.getCurrencyIdByMoneyType('Q'), 2u);
    EXPECT_EQ(store.getCurrencyIdByMoneyType('P'), 0u);
    EXPECT_EQ(store.getPrecision('Q'), 2);
    // A changed money type leaves the active set with its currency.
    EXPECT_EQ(store.getActiveMoneyTypes(), (std::set<int>{'E', 'Q', 'R'}));

    store.applyCurrency(currencyRecord(1, 'R', "USD", 0));
    EXPECT_EQ(store.getMoneyTypes(), (std::vector<int>{'Q', 'E'}));
    EXPECT_EQ(store.getMoneyType(1), '_');
    EXPECT_EQ(store.getCurrencyIdByIsoCode(CStringUtf8("usd")), 0u);
    EXPECT_EQ(store.getActiveMoneyTypes(), (std::set<int>{'E', 'Q'}));

    store.applyCurrency(currencyRecord(9, 'Z', "ZZZ", 0)); // unknown and inactive: not stored
    EXPECT_EQ(store.getCurrencyInfo(9).id(), 0u);
    EXPECT_EQ(store.getMoneyTypes().size(), 2u);
}

// Two currencies that share a money type and an iso code: removing or updating one must not
// take the other's index entries, nor drop the shared money type from the active set.
TEST(CurrenciesStoreTest, SharedKeysStayWithTheCurrencyThatStillHoldsThem)
{
    struct Case
    {
        const char* name;
        CCurrencyInfo change;
    };
    const std::vector<Case> cases = {
        {"the later one removed", currencyRecord(2, 'R', "USD", 0)},
        {"the later one updated", currencyRecord(2, 'R', "USD")},
        {"the later one moved away", currencyRecord(2, 'X', "XXX")},
        {"an unknown inactive one of the same type", currencyRecord(7, 'R', "USD", 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCurrenciesStore store;
        store.applyCurrency(currencyRecord(1, 'R', "USD"));
        store.applyCurrency(currencyRecord(2, 'R', "USD"));
        store.applyCurrency(c.change);
        EXPECT_EQ(store.getCurrencyIdByMoneyType('R'), 1u);
        EXPECT_EQ(store.getCurrencyIdByIsoCode(CStringUtf8("USD")), 1u);
        EXPECT_EQ(store.getMoneyType(1), 'R');
        EXPECT_TRUE(store.getActiveMoneyTypes().count('R'));
    }
}

TEST(CurrenciesStoreTest, KeysFreedByARemovedCurrencyPassToAnotherHolder)
{
    struct Case
    {
        const char* name;
        CCurrencyInfo change;
    };
    for (const Case& c : {Case{"removed", currencyRecord(1, 'R', "USD", 0)},
                          Case{"moved away", currencyRecord(1, 'D', "DDD")}}) {
        SCOPED_TRACE(c.name);
        CCurrenciesStore store;
        store.applyCurrency(currencyRecord(1, 'R', "USD"));
        store.applyCurrency(currencyRecord(2, 'R', "USD"));
        store.applyCurrency(c.change);
        EXPECT_EQ(store.getCurrencyIdByMoneyType('R'), 2u);
        EXPECT_EQ(store.getCurrencyIdByIsoCode(CStringUtf8("usd")), 2u);
        EXPECT_TRUE(store.isMoneyTypeActive('R'));
    }
}

TEST(CurrenciesStoreTest, FlagsDecideTheChoices)
{
    using F = CCurrencyInfo::EFlag;
    CCurrenciesStore store;
    store.applyCurrency(
        currencyRecord(1, 'P', "PLY", kCurrencyActive | F::kPlayMoneyType | F::kDefault));
    store.applyCurrency(currencyRecord(2, 'R', "USD",
                                       kCurrencyActive | F::kRealMoneyType | F::kDefault |
                                           F::kAllowTableCreation | F::kDisplayMoneyType));
    store.applyCurrency(currencyRecord(3, 'C', "CST",
                                       kCurrencyActive | F::kCustomMoneyType | F::kDefault |
                                           F::kAllowTournamentCreation | F::kDisplayMoneyType));
    EXPECT_EQ(store.getDefaultMoneyType(), 'P');
    EXPECT_EQ(store.getDefaultMoneyTypeFor(true), 'R');  // skips the default without 0x2
    EXPECT_EQ(store.getDefaultMoneyTypeFor(false), 'C'); // skips the ones without 0x4
    EXPECT_EQ(store.getDisplayMoneyTypes(), (std::vector<int>{'R', 'C'}));
    std::set<int> play{'T'};
    store.collectPlayMoneyTypes(play);
    EXPECT_EQ(play, (std::set<int>{'P', 'T'}));
    std::set<int> real;
    store.collectRealMoneyTypes(real);
    EXPECT_EQ(real, (std::set<int>{'R'}));
    EXPECT_TRUE(store.isPlayMoneyType('P'));
    EXPECT_TRUE(store.isRealMoneyType('R'));
    EXPECT_TRUE(store.isCustomMoneyType('C'));
    EXPECT_FALSE(store.isCustomMoneyType('R'));
}

TEST(CurrenciesStoreTest, NoFundsThresholdFollowsTheHiddenDigits)
{
    CCurrenciesStore store;
    CCurrencyInfo cents = currencyRecord(1, 'R', "USD");
    cents.setPrecision(2);
    cents.setShownPrecision(0);
    store.applyCurrency(cents);
    EXPECT_EQ(store.getNoFundsThreshold('R', true), 100);
    EXPECT_EQ(store.getNoFundsThreshold('R', false), 1);
    EXPECT_EQ(store.getNoFundsThreshold('X', true), 1);
}

TEST(CurrenciesStoreTest, VisitorMayReadTheStoreAgain)
{
    CCurrenciesStore store;
    store.applyCurrency(currencyRecord(1, 'R', "USD"));
    store.applyCurrency(currencyRecord(2, 'E', "EUR"));
    std::set<int> seen;
    store.forEachCurrency(
        [&](const CCurrencyInfo& info) { seen.insert(store.getMoneyType(info.id())); });
    EXPECT_EQ(seen, (std::set<int>{'E', 'R'}));

    struct Collector : ICurrencyVisitor
    {
        std::set<std::uint32_t> ids;
        void visit(const CCurrencyInfo& info) override { ids.insert(info.id()); }
    } collector;
    store.visitCurrencies(collector);
    EXPECT_EQ(collector.ids, (std::set<std::uint32_t>{1, 2}));
}

} // namespace
} // namespace Poker::cdm
