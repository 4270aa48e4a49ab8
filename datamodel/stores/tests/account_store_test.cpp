#include "base/date_time.h"
#include "datamodel/stores/account_store.h"
#include "game/game_parameters.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

TEST(AccountStoreTest, FreshAccountRecordHasItsDefaults)
{
    CAccountStore store;
    const CAccountData account = store.getAccountData();
    EXPECT_EQ(store.getPlayerId(), 0u);
    EXPECT_TRUE(account.nickName.isEmpty());
    EXPECT_TRUE(account.attributes.empty());
    EXPECT_EQ(account.gender, ' ');
    EXPECT_TRUE(account.needApprove);
    EXPECT_FALSE(account.affiliate);
    EXPECT_FALSE(account.pro);
    EXPECT_EQ(account.proColor, 0xFF0000);
    EXPECT_FALSE(account.verified);
    EXPECT_TRUE(account.sendSystemNotifications);
    EXPECT_TRUE(account.sendInfoNotifications);
    EXPECT_EQ(account.tfaType, '_');
    EXPECT_EQ(account.playerLevel, 0);
    EXPECT_EQ(store.getPlayerRate(), 0);
    EXPECT_FALSE(store.isLobbyShopActionBlocked());
    EXPECT_FALSE(store.isGroupActivityAssigned());
    EXPECT_TRUE(store.getOAuthToken().accessToken.isEmpty());
    EXPECT_TRUE(store.getOAuthToken().identityProvider.isEmpty());
}

TEST(AccountStoreTest, BuiltInPermissionsAllowEveryKnownGameTypeUntilTheServerSendsItsList)
{
    CAccountStore store;
    ASSERT_FALSE(knownGameTypes().empty());
    const auto firstGame = static_cast<std::uint32_t>(200 + knownGameTypes().front());
    struct Case
    {
        std::uint32_t permission;
        bool held;
    };
    for (const Case c : {Case{firstGame, true}, Case{91, true}, Case{2, true}, Case{0, false},
                         Case{7, false}, Case{600, false}, Case{4000000000u, false}}) {
        SCOPED_TRACE(c.permission);
        EXPECT_EQ(store.hasSecurityPermission(c.permission), c.held);
    }

    store.setSecurityPermissions({91, 91, 5});
    EXPECT_TRUE(store.hasSecurityPermission(91));
    EXPECT_TRUE(store.hasSecurityPermission(5));
    EXPECT_FALSE(store.hasSecurityPermission(firstGame));

    store.setSecurityPermissions({});
    EXPECT_FALSE(store.hasSecurityPermission(91));
    EXPECT_FALSE(store.hasSecurityPermission(firstGame));
}

TEST(AccountStoreTest, BalancesAndTableStacksCreateTheirEntryOnFirstWrite)
{
    ScopedTimeSource clock("2024-06-01 08:00:00");
    CAccountStore store;
    struct Case
    {
        std::int32_t moneyType;
        std::int64_t balance;
        std::int64_t stacks;
        const char* stacksTime;
    };
    store.setBalance('R', 500);
    store.setTableStacks('P', 70);
    clock.advance(60);
    store.setTableStacks('R', 25);
    store.setBalance('P', 3);
    for (const Case c :
         {Case{'R', 500, 25, "2024-06-01 08:01:00"}, Case{'P', 3, 70, "2024-06-01 08:00:00"},
          Case{'Z', 0, 0, "0000-00-00 00:00:00"}}) {
        SCOPED_TRACE(c.moneyType);
        EXPECT_EQ(store.getBalance(c.moneyType), c.balance);
        EXPECT_EQ(store.getTableStacks(c.moneyType), c.stacks);
        EXPECT_EQ(store.getBalanceWithTableStacks(c.moneyType), c.balance + c.stacks);
        EXPECT_EQ(store.getTableStacksTime(c.moneyType), CStringUtf8(c.stacksTime));
    }
    const std::vector<CMoneyTypeBalance> all = store.getBalances();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].moneyType, 'R');
    EXPECT_EQ(all[1].moneyType, 'P');
}

TEST(AccountStoreTest, StatisticsAndFeaturesAreKeyedAndOverwritten)
{
    CAccountStore store;
    CPlayerStatisticInfo statistic;
    statistic.GT = 4;
    statistic.statisticType = 'A';
    statistic.vpip = 220;
    store.setPlayerStatistic(statistic);
    statistic.vpip = 230;
    store.setPlayerStatistic(statistic);

    CPlayerStatisticInfo out;
    out.vpip = 1;
    EXPECT_FALSE(store.getPlayerStatistic(4, 'B', out));
    EXPECT_FALSE(store.getPlayerStatistic(5, 'A', out));
    EXPECT_EQ(out.vpip, 1u);
    ASSERT_TRUE(store.getPlayerStatistic(4, 'A', out));
    EXPECT_EQ(out.vpip, 230u);

    CPlayerFeatureInfo feature;
    feature.FT = 'O';
    feature.on = false;
    store.setPlayerFeature(feature);
    feature.on = true;
    feature.param = 9;
    store.setPlayerFeature(feature);
    CPlayerFeatureInfo found;
    ASSERT_TRUE(store.getPlayerFeature('O', found));
    EXPECT_TRUE(found.on);
    EXPECT_EQ(found.param, 9u);
    EXPECT_FALSE(store.getPlayerFeature('R', found));
}

TEST(AccountStoreTest, PlayerLevelIsTheAccountRecordsLevel)
{
    CAccountStore store;
    store.setPlayerLevel(3);
    EXPECT_EQ(store.getAccountData().playerLevel, 3);
    CAccountData account;
    account.playerLevel = 6;
    store.setAccountData(account);
    EXPECT_EQ(store.getPlayerLevel(), 6u);
}

// A logout must not hand the previous player's money, statistics, features or permissions to
// the next player who logs in on the same client.
TEST(AccountStoreTest, ResetAtTheEndOfALoginLeavesNothingOfThePreviousPlayer)
{
    CAccountStore store;
    store.setPlayerId(41);
    CAccountData account;
    account.nickName = "ann";
    account.eMail = "ann@example.org";
    store.setAccountData(account);
    store.setBalance('R', 900);
    store.setTableStacks('R', 100);
    CPlayerStatisticInfo statistic;
    statistic.GT = 1;
    store.setPlayerStatistic(statistic);
    CPlayerFeatureInfo feature;
    feature.FT = 'O';
    store.setPlayerFeature(feature);
    store.setSecurityPermissions({777});
    store.setPlayerRate(12);
    store.setLobbyShopActionBlocked(true);
    store.setGroupActivityAssigned(true);
    store.setOAuthToken({CStringUtf8("access"), CStringUtf8("google")});
    EXPECT_EQ(store.getOAuthToken().identityProvider, CStringUtf8("google"));

    store.clearAccount();

    const CAccountStore fresh;
    EXPECT_EQ(store.getPlayerId(), 0u);
    EXPECT_TRUE(store.getAccountData().eMail.isEmpty());
    EXPECT_TRUE(store.getBalances().empty());
    EXPECT_EQ(store.getBalanceWithTableStacks('R'), 0);
    EXPECT_FALSE(store.getPlayerStatistic(1, 'A', statistic));
    EXPECT_FALSE(store.getPlayerFeature('O', feature));
    EXPECT_FALSE(store.hasSecurityPermission(777));
    for (const std::uint32_t permission : {2u, 91u, 600u}) {
        EXPECT_EQ(store.hasSecurityPermission(permission), fresh.hasSecurityPermission(permission));
    }
    EXPECT_EQ(store.getPlayerRate(), 0);
    EXPECT_FALSE(store.isLobbyShopActionBlocked());
    EXPECT_FALSE(store.isGroupActivityAssigned());
}

// "intParam" 1 of the account notification marks the first details of the program run,
// also across a logout and a new login.
TEST(AccountStoreTest, OnlyTheFirstDetailsWithANickNameCountAsTheFirst)
{
    CAccountStore store;
    CAccountData account;
    account.nickName = "ann";
    EXPECT_TRUE(store.setAccountData(account));
    EXPECT_FALSE(store.setAccountData(account));
    store.clearAccount();
    account.nickName = "bob";
    EXPECT_FALSE(store.setAccountData(account));
}

} // namespace
} // namespace Poker::cdm
