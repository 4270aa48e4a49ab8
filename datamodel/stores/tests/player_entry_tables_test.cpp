#include "datamodel/stores/player_entry_tables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Poker::cdm {
namespace {

using EntrySeats = std::vector<std::pair<std::uint32_t, std::vector<std::uint64_t>>>;

// Tables with their entry indexes, in store order.
EntrySeats entrySeatsOf(const CPlayerFoundTables& found)
{
    EntrySeats seats;
    for (const CPlayerFoundTable& table : found.tables) {
        std::vector<std::uint64_t> indexes;
        for (const CPlayerTableEntry& entry : table.entries) {
            indexes.push_back(entry.playerEntryIdx);
        }
        seats.emplace_back(table.tableId, indexes);
    }
    return seats;
}

TEST(PlayerEntryTablesTest, AnswersFillTheirRequest)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> tableIds;
        std::vector<std::uint64_t> entryIndexes;
        std::vector<std::uint32_t> clubIds;
        bool filled;
        EntrySeats seats;
    };
    const std::vector<Case> cases = {
        {"one table twice with two entries",
         {4, 9, 4},
         {0, 1, 2},
         {},
         true,
         {{4, {0, 2}}, {9, {1}}}},
        {"the same entry twice", {4, 4}, {3, 3}, {7, 8}, true, {{4, {3}}}},
        {"entry count differs", {4, 9}, {0}, {}, false, {}},
        {"club count differs", {4, 9}, {0, 1}, {5}, false, {}},
        {"an empty answer", {}, {}, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerEntryTables store;
        store.addRequest(11);
        EXPECT_EQ(store.fill(11, 500, c.tableIds, c.entryIndexes, c.clubIds), c.filled);
        const CPlayerFoundTables found = store.get(11);
        EXPECT_EQ(found.requestId, 11u);
        EXPECT_EQ(found.playerId, c.filled ? 500u : 0u);
        EXPECT_EQ(entrySeatsOf(found), c.seats);
    }
}

TEST(PlayerEntryTablesTest, ClubIdsFollowTheirEntryAndTheFirstEntryKeepsItsClub)
{
    CPlayerEntryTables store;
    store.addRequest(1);
    store.fill(1, 7, {4, 4}, {3, 3}, {70, 80});
    const CPlayerFoundTables found = store.get(1);
    ASSERT_EQ(found.tables.size(), 1u);
    EXPECT_EQ(found.tables[0].entries[0].paymentClubId, 70u);

    store.addRequest(2);
    store.fill(2, 7, {5}, {1}, {});
    EXPECT_EQ(store.get(2).tables[0].entries[0].paymentClubId, 0u);
}

TEST(PlayerEntryTablesTest, UnknownAndPendingRequestsAnswerNoTables)
{
    CPlayerEntryTables store;
    store.addRequest(3);
    EXPECT_FALSE(store.fill(99, 7, {4}, {0}, {}));
    for (const std::uint32_t id : {3u, 99u, 0u}) {
        const CPlayerFoundTables found = store.get(id);
        EXPECT_EQ(found.requestId, id);
        EXPECT_EQ(found.playerId, 0u);
        EXPECT_TRUE(found.tables.empty());
    }
}

TEST(PlayerEntryTablesTest, AllTablesOfAPlayerMergeHisAnswers)
{
    CPlayerEntryTables store;
    store.addRequest(1);
    store.addRequest(2);
    store.addRequest(3);
    store.fill(1, 7, {4, 9}, {0, 1}, {});
    store.fill(2, 8, {4}, {5}, {});
    store.fill(3, 7, {4, 6}, {0, 2}, {});
    const CPlayerFoundTables merged = store.getAllTablesOfPlayer(7);
    EXPECT_EQ(merged.requestId, 0u);
    EXPECT_EQ(merged.playerId, 7u);
    EXPECT_EQ(entrySeatsOf(merged), (EntrySeats{{4, {0}}, {9, {1}}, {6, {2}}}));

    store.removeAnswered();
    EXPECT_EQ(store.size(), 0u);
}

// The store keeps its capacity: the oldest answered element goes first, then the oldest
// request; the newest requests and their answers stay readable.
TEST(PlayerEntryTablesTest, BeyondTheCapacityTheOldestAnsweredElementGoesFirst)
{
    CPlayerEntryTables store(3);
    store.addRequest(1);
    store.addRequest(2);
    store.addRequest(3);
    store.fill(2, 7, {4}, {0}, {});
    store.addRequest(4); // pushes out the answered request 2
    EXPECT_EQ(store.size(), 3u);
    EXPECT_EQ(store.get(2).playerId, 0u);
    EXPECT_TRUE(store.fill(1, 8, {5}, {0}, {}));
    EXPECT_TRUE(store.fill(3, 9, {6}, {0}, {}));
    store.addRequest(5); // pushes out 1, the oldest answered
    EXPECT_FALSE(store.fill(1, 8, {5}, {0}, {}));
    EXPECT_EQ(store.get(3).playerId, 9u);

    CPlayerEntryTables pending(2);
    pending.addRequest(1);
    pending.addRequest(2);
    pending.addRequest(3); // none answered: the oldest request goes
    EXPECT_FALSE(pending.fill(1, 8, {5}, {0}, {}));
    EXPECT_TRUE(pending.fill(3, 8, {5}, {0}, {}));
}

} // namespace
} // namespace Poker::cdm
