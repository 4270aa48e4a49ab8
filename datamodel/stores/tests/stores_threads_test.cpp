// The lobby's lists and a tournament's players read on the GUI thread while the worker applies the
// server's lists: every read is a consistent copy. Meant for the ThreadSanitizer configuration,
// where a read or write outside the stores' locks is reported; the checks below hold in every
// configuration.

#include "datamodel/notification_queue.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tables_store.h"
#include "datamodel/stores/tournaments_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

std::vector<CTableInfo> threadsTableList(std::uint32_t firstId, std::uint32_t count)
{
    std::vector<CTableInfo> tables;
    for (std::uint32_t id = firstId; id < firstId + count; ++id) {
        CTableInfo info;
        info.tableId = id;
        info.GT = 'H';
        info.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(id);
        tables.push_back(info);
    }
    return tables;
}

TEST(StoresThreadsTest, TableListsReadWhileTheWorkerAppliesThem)
{
    CNotificationQueue notifications;
    CAccountStore account;
    CTablesStore store(notifications, account);
    // Two lists that overlap: each apply retires the other's first tables and restores its own.
    const std::vector<CTableInfo> lists[2] = {threadsTableList(1, 300), threadsTableList(51, 300)};
    store.applyTables(lists[0], 0, false);
    std::atomic<bool> done{false};

    std::thread worker([&] {
        for (int round = 0; round < 200; ++round) {
            store.applyTables(lists[round % 2], 0, false);
            CTablePlayerInfo seat;
            seat.playerId = static_cast<std::uint32_t>(round);
            store.setTableSeats(100, {seat});
        }
        done.store(true);
    });
    // Counted, not asserted inside the loop: the worker must be joined whatever happens.
    std::size_t mixedLists = 0;
    std::size_t wrongRecords = 0;
    std::size_t extraSeats = 0;
    do {
        const std::vector<CTableInfo> tables = store.getTables(0);
        // Always one whole list: never a half-retired mixture of both.
        mixedLists += tables.size() != 300u ? 1 : 0;
        for (const CTableInfo& info : tables) {
            wrongRecords +=
                info.name != CStringUtf8("Table ") + CStringUtf8::fromUInt(info.tableId) ? 1 : 0;
        }
        extraSeats += store.getTableSeats(100).size() > 1u ? 1 : 0;
    } while (!done.load());
    worker.join();
    EXPECT_EQ(mixedLists, 0u);
    EXPECT_EQ(wrongRecords, 0u);
    EXPECT_EQ(extraSeats, 0u);
}

TEST(StoresThreadsTest, TournamentListsAndPlayersReadWhileTheWorkerAppliesThem)
{
    CNotificationQueue notifications;
    CAccountStore account;
    CTournamentsStore store(notifications, account);
    std::vector<CTournamentInfo> lists[2];
    for (std::uint32_t id = 1; id <= 350; ++id) {
        CTournamentInfo item;
        item.id = id;
        item.name = CStringUtf8("Cup ") + CStringUtf8::fromUInt(id);
        if (id <= 300) {
            lists[0].push_back(item);
        }
        if (id > 50) {
            lists[1].push_back(item);
        }
    }
    std::vector<CPlayerInTournamentInfo> players(500);
    for (std::uint32_t i = 0; i < players.size(); ++i) {
        players[i].id = 1000 + i;
        players[i].tournamentId = 60;
    }
    store.applyList(lists[0], 0);
    std::atomic<bool> done{false};

    std::thread worker([&] {
        for (int round = 0; round < 200; ++round) {
            store.applyList(lists[round % 2], 0);
            store.setPlayers(60, round % 2 == 0 ? players : std::vector<CPlayerInTournamentInfo>{});
        }
        done.store(true);
    });
    std::size_t mixedLists = 0;
    std::size_t partialPlayers = 0;
    do {
        mixedLists += store.getTournamentsList().size() != 300u ? 1 : 0;
        const std::size_t count = store.getPlayers(60).size();
        partialPlayers += count != 0 && count != players.size() ? 1 : 0;
        store.getPlayerTournaments(1000);
    } while (!done.load());
    worker.join();
    EXPECT_EQ(mixedLists, 0u);
    EXPECT_EQ(partialPlayers, 0u);
}

} // namespace
} // namespace Poker::cdm
