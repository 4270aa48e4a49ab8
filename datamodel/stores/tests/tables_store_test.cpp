#include "base/config/tests/config_log_capture.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tables_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr int kHoldem = 'H';
constexpr int kOmaha = 'O';

CTableInfo cashTable(std::uint32_t tableId, int gameType = kHoldem)
{
    CTableInfo info;
    info.tableId = tableId;
    info.GT = gameType;
    info.name = CStringUtf8("Table");
    return info;
}

CTableInfo clubTable(std::uint32_t tableId, std::uint32_t clubId)
{
    CTableInfo info = cashTable(tableId);
    info.isClubTable = true;
    info.club = clubId;
    return info;
}

CTableInfo tournamentTable(std::uint32_t tableId, std::uint32_t tournamentId)
{
    CTableInfo info = cashTable(tableId);
    info.tour = tournamentId;
    return info;
}

CTablePlayerInfo player(std::uint32_t playerId)
{
    CTablePlayerInfo entry;
    entry.playerId = playerId;
    return entry;
}

std::set<std::uint32_t> idsOf(const std::vector<CTableInfo>& tables)
{
    std::set<std::uint32_t> ids;
    for (const CTableInfo& info : tables) {
        ids.insert(info.tableId);
    }
    return ids;
}

class TablesStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CAccountStore account;
    CTablesStore store{notifications, account};
};

TEST_F(TablesStoreTest, CashListRetiresOnlyMissingPlainCashTablesOfItsGameType)
{
    store.applyTables({cashTable(1), cashTable(2), cashTable(3, kOmaha)}, 0, false);
    store.applyTables({tournamentTable(4, 50)}, 0, true);
    store.applyClubTables({clubTable(5, 9)}, 0, 9, false);

    store.applyTables({cashTable(1)}, kHoldem, false);

    // Table 2 is gone from the lists but still found on its own, with its data.
    EXPECT_EQ(idsOf(store.getTables(0)), (std::set<std::uint32_t>{1, 3, 5}));
    EXPECT_EQ(store.getTableInfo(2).tableId, 2u);
    EXPECT_EQ(store.getTablePermanent(4).tour, 50u);
    EXPECT_EQ(idsOf(store.getClubTables(9, 0)), (std::set<std::uint32_t>{5}));

    // A tournament list removes nothing; a later list naming the table brings it back.
    store.applyTables({}, 0, true);
    EXPECT_EQ(idsOf(store.getTables(0)), (std::set<std::uint32_t>{1, 3, 5}));
    store.applyTables({cashTable(1), cashTable(2)}, kHoldem, false);
    EXPECT_EQ(idsOf(store.getTables(kHoldem)), (std::set<std::uint32_t>{1, 2, 5}));
}

TEST_F(TablesStoreTest, EachRetiredCashTableIsWarnedAboutOnce)
{
    using orv::base::logcapture::CConfigLogCapture;
    CConfigLogCapture log;
    store.applyTables({cashTable(1), cashTable(2), cashTable(3, kOmaha)}, 0, false);
    CConfigLogCapture::clear();

    store.applyTables({cashTable(1)}, kHoldem, false);
    store.applyTables({cashTable(1)}, kHoldem, false);

    std::vector<orv::base::logcapture::CapturedLogRecord> warnings;
    for (const auto& record : CConfigLogCapture::recordsOf("CDM.Tables")) {
        if (record.level == "WARN") {
            warnings.push_back(record);
        }
    }
    EXPECT_EQ(warnings,
              (std::vector<orv::base::logcapture::CapturedLogRecord>{CConfigLogCapture::record(
                  "WARN", "CDM.Tables", "Cash table with ID = 2 removed")}));
}

TEST_F(TablesStoreTest, RemovalMarksComeWithTheRecordAndErasingForgetsEverything)
{
    store.applyTableWithRemovedFlag(cashTable(7), true);
    EXPECT_TRUE(store.getTables(0).empty());
    EXPECT_EQ(store.getTablePermanent(7).tableId, 7u);
    store.applyTableWithRemovedFlag(cashTable(7), false);
    EXPECT_EQ(idsOf(store.getTables(0)), (std::set<std::uint32_t>{7}));

    store.setSitDownConversion(7, true, 3, 123456, 5);
    store.eraseTable(7);
    EXPECT_TRUE(store.getTables(0).empty());
    EXPECT_EQ(store.getTablePermanent(7).tableId, 0u);
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::int64_t rate = 100000;
    std::uint32_t precision = 5;
    store.getSitDownConversion(7, useConversion, currency, rate, precision);
    EXPECT_FALSE(useConversion);
    EXPECT_EQ(rate, 100000);
}

TEST_F(TablesStoreTest, UnchangedListItemRevealsARemovedTableWithoutChangingIt)
{
    store.applyTables({cashTable(1)}, 0, false);
    store.markTableRemoved(1);
    CTableInfo unchanged;
    unchanged.tableId = 1;
    unchanged.contentKind = CTableInfo::kContentUnchanged;
    unchanged.GT = kOmaha;

    store.applyTables({unchanged}, kHoldem, false);

    EXPECT_EQ(idsOf(store.getTables(0)), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(store.getTablePermanent(1).GT, kHoldem);
}

TEST_F(TablesStoreTest, ClubListErasesTheClubTablesItNoLongerNames)
{
    store.applyClubTables({clubTable(5, 9), clubTable(6, 9)}, 0, 9, false);
    store.setTablePassword(6, CStringUtf8("secret"));
    store.setSitDownConversion(6, true, 3, 200, 4);

    store.applyClubTables({clubTable(5, 9)}, 0, 9, false);

    EXPECT_EQ(store.getTableInfo(6).tableId, 0u);
    EXPECT_TRUE(store.getTablePassword(6).isEmpty());
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::int64_t rate = 100000;
    std::uint32_t precision = 5;
    store.getSitDownConversion(6, useConversion, currency, rate, precision);
    EXPECT_FALSE(useConversion);
    EXPECT_EQ(rate, 100000);

    // Keeping missing tables erases nothing.
    store.applyClubTables({}, 0, 9, true);
    EXPECT_EQ(idsOf(store.getClubTables(9, 0)), (std::set<std::uint32_t>{5}));
}

TEST_F(TablesStoreTest, MixedGameTableKeepsItsRunningStakesAgainstTheList)
{
    CTableInfo mixed = cashTable(7, kMixedGameType);
    mixed.smallBlind = 1;
    mixed.bigBlind = 2;
    store.applyTable(mixed);
    store.setMixedGameStakes(7, 5, 10, 40);

    CTableInfo listed = mixed;
    listed.name = CStringUtf8("Renamed");
    listed.maxBetThreshold = 3;
    store.applyTables({listed}, 0, false);

    const CTableInfoPermanent stored = store.getTablePermanent(7);
    EXPECT_EQ(stored.smallBlind, 5);
    EXPECT_EQ(stored.bigBlind, 10);
    EXPECT_EQ(stored.maxBetThreshold, 40);
    EXPECT_EQ(stored.name, CStringUtf8("Renamed"));
    EXPECT_EQ(stored.GT, kMixedGameType);

    // Stakes of an unknown table create nothing.
    store.setMixedGameStakes(8, 5, 10, 40);
    EXPECT_TRUE(store.getTableIds().size() == 1u);
}

TEST_F(TablesStoreTest, BuyInRangeComesFromTheListForCashAndFromThePermanentPartForClubs)
{
    CTableInfo cash = cashTable(1);
    cash.minCash = 100;
    cash.maxCash = 500;
    CTableInfo club = clubTable(2, 9);
    club.minBuyinAmount = 40;
    club.maxBuyinAmount = 80;
    club.minCash = 1;
    club.maxCash = 2;
    store.applyTables({cash}, 0, false);
    store.applyClubTables({club}, 0, 9, false);

    // Later stack updates do not move the list's range.
    store.setTableCash(1, 7, 9, 8);

    struct Case
    {
        std::uint32_t tableId;
        std::pair<std::int64_t, std::int64_t> range;
    };
    const Case cases[] = {{1, {100, 500}}, {2, {40, 80}}, {3, {0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(store.getTableBuyInRange(c.tableId), c.range) << c.tableId;
    }
    EXPECT_EQ(store.getTableState(1).minCash, 7);
}

TEST_F(TablesStoreTest, StateUpdateKeepsTheStackAmounts)
{
    store.applyTable(cashTable(1));
    store.setTableCash(1, 10, 20, 15);
    CTableInfoState state;
    state.tableId = 1;
    state.plrs = 4;
    state.minCash = 99;
    store.setTableState(state);
    const CTableInfoState stored = store.getTableState(1);
    EXPECT_EQ(stored.plrs, 4u);
    EXPECT_EQ(stored.minCash, 10);
    EXPECT_EQ(stored.avgCash, 15);
}

TEST_F(TablesStoreTest, OwnWaitListEntryCarriesTheAccountAndIsAddedOnce)
{
    account.setPlayerId(42);
    CAccountData data;
    data.nickName = CStringUtf8("me");
    data.displayName = CStringUtf8("Me");
    data.countryId = 33;
    account.setAccountData(data);
    account.setPlayerRate(7);
    store.setTableWaitList(1, {player(10), player(11)});

    store.addSelfToWaitList(1);
    store.addSelfToWaitList(1);

    const std::vector<CTablePlayerInfo> waitList = store.getTableWaitList(1);
    ASSERT_EQ(waitList.size(), 3u);
    EXPECT_EQ(waitList[2].playerNick, CStringUtf8("me"));
    EXPECT_EQ(waitList[2].displayName, CStringUtf8("Me"));
    EXPECT_EQ(waitList[2].playerCountryId, 33u);
    EXPECT_EQ(waitList[2].playerRate, 7u);
    std::uint64_t position = 0;
    EXPECT_TRUE(store.getWaitListPosition(1, 42, position));
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(store.getWaitListPosition(1, 99, position));
    EXPECT_EQ(position, 3u);

    store.removeSelfFromWaitList(1);
    EXPECT_FALSE(store.isPlayerInWaitList(1, 42));
    EXPECT_EQ(store.getTableWaitList(1).size(), 2u);
    EXPECT_EQ(store.getTableWaitList(1)[1].playerId, 11u);
}

TEST_F(TablesStoreTest, TablesKnownWithoutPermanentPartStayOutOfTheLists)
{
    store.setTableSeats(3, {player(1)});
    store.addRecentGame(4, 0, 9);

    EXPECT_TRUE(store.getTables(0).empty());
    EXPECT_EQ(store.getTableInfo(3).tableId, 0u);
    EXPECT_TRUE(store.isPlayerSeated(3, 1));
    EXPECT_EQ(store.getTableIds().size(), 2u);
}

TEST_F(TablesStoreTest, HistoryTablesAreFoundButHidden)
{
    CTableInfo history;
    history.tableId = 12;
    history.GT = 0;
    history.name = CStringUtf8("Old");
    store.addHistoryTable(300, history);
    store.addHistoryTable(200, history);

    EXPECT_TRUE(store.getTables(0).empty());
    EXPECT_EQ(store.getTableInfo(12).tableId, 12u);
    EXPECT_EQ(store.getRecentGameIds(12, 0), (std::vector<std::uint32_t>{200, 300}));

    // A known table seen again in a history keeps showing.
    store.applyTables({cashTable(13)}, 0, false);
    history.tableId = 13;
    store.addHistoryTable(400, history);
    EXPECT_EQ(idsOf(store.getTables(0)), (std::set<std::uint32_t>{13}));
    EXPECT_EQ(store.getTablePermanent(13).GT, kHoldem);
}

TEST_F(TablesStoreTest, RecentGamesStayOrderedAndUnique)
{
    store.addRecentGame(1, 0, 9);
    store.addRecentGame(1, 0, 5);
    store.addRecentGame(1, 0, 7);
    store.addRecentGame(1, 0, 5);
    store.addRecentGame(1, 1, 5);
    store.addRecentGame(1, 0, 0);
    store.addRecentGame(0, 0, 3);

    using Games = std::vector<CTablesStore::RecentGame>;
    EXPECT_EQ(store.getRecentGames(1), (Games{{5, 0}, {5, 1}, {7, 0}, {9, 0}}));
    EXPECT_EQ(store.getRecentGameIds(1, 1), (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(store.getTableIds().size(), 1u);
}

TEST_F(TablesStoreTest, ResetClearsDynamicPartsAndPostsOnce)
{
    store.resetTableStates();
    EXPECT_EQ(notifications.size(), 0u);

    CTableInfo table = cashTable(1);
    table.gameServerId = 8;
    table.plrs = 3;
    table.minCash = 10;
    table.maxCash = 30;
    store.applyTable(table);
    store.setTablePassword(1, CStringUtf8("pw"));
    store.setTableSeats(1, {player(1)});
    store.setTableWaitList(1, {player(2)});
    store.setTableSeats(2, {player(3)});

    store.resetTableStates();

    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.pop()->type, ntTablesListUpdated);
    EXPECT_TRUE(store.getTableSeats(1).empty());
    EXPECT_TRUE(store.getTableWaitList(1).empty());
    const CTableInfoState state = store.getTableState(1);
    EXPECT_EQ(state.gameServerId, 8u);
    EXPECT_EQ(state.plrs, 0u);
    EXPECT_EQ(state.tableId, 1u);
    EXPECT_EQ(store.getTablePassword(1), CStringUtf8("pw"));
    EXPECT_EQ(store.getTableBuyInRange(1), (std::pair<std::int64_t, std::int64_t>{10, 30}));
}

TEST_F(TablesStoreTest, FastFoldSeatsMergeIdentityButKeepStacks)
{
    CTablePlayerInfo seated = player(1);
    seated.cash = 500;
    seated.playerNick = CStringUtf8("old");
    store.mergeTableSeats(1, {seated});

    CTablePlayerInfo update = player(1);
    update.cash = 1;
    update.playerNick = CStringUtf8("new");
    store.mergeTableSeats(1, {update, player(2)});

    const std::vector<CTablePlayerInfo> seats = store.getTableSeats(1);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].cash, 500);
    EXPECT_EQ(seats[0].playerNick, CStringUtf8("new"));
    EXPECT_EQ(seats[1].playerId, 2u);
}

TEST_F(TablesStoreTest, TournamentSeatTableIsHandedOutOnceAndStored)
{
    store.putTournamentSeatTable(tournamentTable(20, 3));
    EXPECT_EQ(store.takeTournamentSeatTable(20).tableId, 20u);
    EXPECT_EQ(store.getTablePermanent(20).tour, 3u);
    EXPECT_EQ(store.takeTournamentSeatTable(20).tableId, 0u);
}

TEST_F(TablesStoreTest, AnonymisedNamesAreEmpty)
{
    store.setAnonymizeNames(true);
    store.applyTable(cashTable(1));
    EXPECT_TRUE(store.getTablePermanent(1).name.isEmpty());
}

} // namespace
} // namespace Poker::cdm
