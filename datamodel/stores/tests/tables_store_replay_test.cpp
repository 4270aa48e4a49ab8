#include "datamodel/notification_queue.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tables_store.h"

#include <gtest/gtest.h>

#include <map>

namespace Poker::cdm {
namespace {

// Games 10..50 of entry 0 on table 1, game 30 also for entry 1; finished games and fast-fold
// real tables come from the fixture's own game facts.
class TablesStoreReplayTest : public ::testing::Test
{
protected:
    TablesStoreReplayTest()
    {
        for (std::uint32_t gameId : {10u, 20u, 30u, 40u, 50u}) {
            store.addRecentGame(1, 0, gameId);
        }
        store.addRecentGame(1, 1, 30);
    }

    void markFastFold()
    {
        CTableInfoPermanent permanent;
        permanent.tableId = 1;
        permanent.flags |= 0x100;
        store.setTablePermanent(permanent);
    }

    std::map<std::uint32_t, CReplayGameFacts> games;
    CNotificationQueue notifications;
    CAccountStore account;
    CTablesStore store{notifications, account, [this](std::uint32_t gameId) {
                           const auto it = games.find(gameId);
                           return it == games.end() ? CReplayGameFacts() : it->second;
                       }};
};

TEST_F(TablesStoreReplayTest, LookUpsWalkTheEntryGamesInOrder)
{
    games[20] = {true, 0};
    games[40] = {true, 0};
    struct Case
    {
        const char* what;
        std::uint32_t found;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"newest", store.findGameIdForReplay(1, 0, false), 50},
        {"newest finished", store.findGameIdForReplay(1, 0, true), 40},
        {"oldest", store.findFirstGameIdForReplay(1, 0, false), 10},
        {"oldest finished", store.findFirstGameIdForReplay(1, 0, true), 20},
        {"other entry", store.findGameIdForReplay(1, 1, false), 30},
        {"next", store.findNextGameId(1, 0, 30, false), 40},
        {"next finished", store.findNextGameId(1, 0, 20, true), 40},
        {"next after last", store.findNextGameId(1, 0, 50, false), 0},
        {"previous", store.findAdjacentGameId(1, 0, 30, false), 20},
        {"previous finished", store.findAdjacentGameId(1, 0, 40, true), 20},
        {"previous of first", store.findAdjacentGameId(1, 0, 10, false), 0},
        {"previous of unknown game", store.findAdjacentGameId(1, 0, 35, false), 0},
        {"unknown table", store.findGameIdForReplay(2, 0, false), 0},
        {"previous across entries", store.findAdjacentGameId(1, 1, 30, false), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.what;
    }
}

TEST_F(TablesStoreReplayTest, FastFoldPreviousGameSkipsGamesWithoutRealTable)
{
    markFastFold();
    games[20] = {false, 1};
    games[10] = {false, 7};
    EXPECT_EQ(store.findAdjacentGameId(1, 0, 30, false), 10u);
    // Only the previous-game look-up knows about fast-fold tables.
    EXPECT_EQ(store.findNextGameId(1, 0, 10, false), 20u);
}

} // namespace
} // namespace Poker::cdm
