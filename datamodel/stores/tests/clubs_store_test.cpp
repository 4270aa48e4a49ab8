#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/clubs_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <utility>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using Ids = std::vector<std::uint32_t>;

constexpr std::int32_t kRealMoney = 'R';
constexpr std::int32_t kPlayMoney = 'P';

CClubInfo clubRecord(std::uint32_t clubId, char role = 'O', std::uint32_t unionId = 0)
{
    CClubInfo info;
    info.id = clubId;
    info.playerRole = role;
    info.unionId = unionId;
    info.name = CStringUtf8("Club");
    return info;
}

CClubTablePlayerInfoEx memberRecord(std::uint32_t playerId, char role = 'P',
                                    std::uint32_t agentId = 0)
{
    CClubTablePlayerInfoEx member;
    member.playerId = playerId;
    member.clubPlayerRole = static_cast<std::uint8_t>(role);
    member.clubAgentPlayerId = agentId;
    if (agentId != 0) {
        member.clubAgentPlayerNick = CStringUtf8("agent");
    }
    return member;
}

template <typename Record, typename Key>
std::set<std::uint32_t> keysOf(const std::vector<Record>& records, Key key)
{
    std::set<std::uint32_t> keys;
    for (const Record& record : records) {
        keys.insert(std::invoke(key, record));
    }
    return keys;
}

// (type, object id) of every queued notification, oldest first.
std::vector<std::pair<int, std::uint32_t>> drainClubNotifications(CNotificationQueue& queue)
{
    std::vector<std::pair<int, std::uint32_t>> posted;
    while (std::unique_ptr<CNotification> notification = queue.pop()) {
        posted.emplace_back(notification->type, notification->getObjectId());
    }
    return posted;
}

class ClubsStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CClubsStore store{notifications};
};

TEST_F(ClubsStoreTest, ClubListsLeaveOutRemovedClubsAndRoleUOnRequest)
{
    store.updateClub(clubRecord(1, 'O'));
    store.updateClub(clubRecord(2, 'U'));
    store.updateClub(clubRecord(3, 'M'));
    store.markClubRemoved(3);
    store.markClubRemoved(99); // unknown: nothing created

    EXPECT_EQ(keysOf(store.getClubs(false), &CClubInfo::id), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(keysOf(store.getClubs(true), &CClubInfo::id), (std::set<std::uint32_t>{1, 2}));
    // Single look-ups still find a removed club; an unknown one is a default record.
    EXPECT_EQ(store.getClubInfo(3).id, 3u);
    EXPECT_EQ(store.getClubInfo(3).playerRole, 'M');
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
    EXPECT_FALSE(store.restoreClub(99));

    // The next record of the club clears the mark, and so does restoring it.
    store.updateClub(clubRecord(3, 'M'));
    EXPECT_EQ(keysOf(store.getClubs(false), &CClubInfo::id), (std::set<std::uint32_t>{1, 3}));
    store.markClubRemoved(1);
    EXPECT_TRUE(store.restoreClub(1));
    EXPECT_EQ(keysOf(store.getClubs(true), &CClubInfo::id), (std::set<std::uint32_t>{1, 2, 3}));
}

TEST_F(ClubsStoreTest, AClubKnownOnlyFromItsListsStaysOutOfTheClubListUntilItsRecordComes)
{
    store.setClubMembers(4, {memberRecord(10)});
    store.setClubTables(5, {7}, {});
    store.setClubMembershipRequests(6, {});
    store.updateClub(clubRecord(1));

    EXPECT_EQ(keysOf(store.getClubs(true), &CClubInfo::id), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(store.getClubInfo(4).id, 4u);
    EXPECT_EQ(store.getClubMembers(4).size(), 1u);
    EXPECT_EQ(store.getClubTableIds(0, false), (Ids{7}));

    store.updateClub(clubRecord(4));
    EXPECT_EQ(keysOf(store.getClubs(true), &CClubInfo::id), (std::set<std::uint32_t>{1, 4}));
    // The record keeps what the lists brought.
    EXPECT_EQ(store.getClubMembers(4).size(), 1u);
}

class ClubIdsOverUnionTest : public ClubsStoreTest
{
protected:
    // A and B in union 7, C in none.
    static constexpr std::uint32_t kA = 1, kB = 2, kC = 3, kUnion = 7;

    void SetUp() override
    {
        store.updateClub(clubRecord(kA, 'O', kUnion));
        store.updateClub(clubRecord(kB, 'M', kUnion));
        store.updateClub(clubRecord(kC, 'O'));
        store.setClubTables(kA, {1, 2}, {3});
        store.setClubTables(kB, {}, {4});
        store.setClubTables(kC, {5}, {});
        store.setClubTournaments(kA, {11, 12}, {13});
        store.setClubTournaments(kB, {}, {14});
        store.setClubTournaments(kC, {15}, {});
    }
};

TEST_F(ClubIdsOverUnionTest, OwnThenSharedIdsThenTheOtherUnionClubsSharedIds)
{
    using Getter = Ids (CClubsStore::*)(std::uint32_t, bool) const;
    const struct
    {
        Getter getter;
        std::uint32_t offset; // tournament ids are the table ids + 10
    } kinds[] = {{&CClubsStore::getClubTableIds, 0}, {&CClubsStore::getClubTournamentIds, 10}};

    for (const auto& kind : kinds) {
        const auto shifted = [&kind](Ids ids) {
            for (std::uint32_t& id : ids) {
                id += kind.offset;
            }
            return ids;
        };
        const auto get = [&](std::uint32_t clubId, bool withUnion) {
            return (store.*kind.getter)(clubId, withUnion);
        };
        EXPECT_EQ(get(kA, false), shifted({1, 2, 3}));
        EXPECT_EQ(get(kA, true), shifted({1, 2, 3, 4}));
        EXPECT_EQ(get(kC, true), shifted({5}));
        EXPECT_EQ(get(99, true), Ids());

        // Over all clubs: club order is unspecified, but each club's own ids come before its
        // shared ones.
        for (const bool withUnion : {false, true}) {
            const Ids all = get(0, withUnion);
            EXPECT_EQ(std::set<std::uint32_t>(all.begin(), all.end()),
                      (std::set<std::uint32_t>{1 + kind.offset, 2 + kind.offset, 3 + kind.offset,
                                               4 + kind.offset, 5 + kind.offset}));
            EXPECT_EQ(all.size(), 5u);
            const auto pos = [&all](std::uint32_t id) {
                return std::find(all.begin(), all.end(), id) - all.begin();
            };
            EXPECT_LT(pos(2 + kind.offset), pos(3 + kind.offset));
        }
    }

    // A removed club's shared ids leave the union's and the overall lists; asked for itself,
    // it still answers.
    store.markClubRemoved(kB);
    EXPECT_EQ(store.getClubTableIds(kA, true), (Ids{1, 2, 3}));
    EXPECT_EQ(store.getClubTournamentIds(kA, true), (Ids{11, 12, 13}));
    const Ids all = store.getClubTableIds(0, false);
    EXPECT_EQ(std::set<std::uint32_t>(all.begin(), all.end()),
              (std::set<std::uint32_t>{1, 2, 3, 5}));
    EXPECT_EQ(store.getClubTableIds(kB, false), (Ids{4}));
}

TEST_F(ClubIdsOverUnionTest, ATableSharedByTwoUnionClubsIsListedOnce)
{
    store.setClubTables(kB, {}, {3, 4});
    store.setClubTables(kC, {5, 5}, {});

    EXPECT_EQ(store.getClubTableIds(kA, true), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(store.getClubTableIds(kC, false), (Ids{5}));
    const Ids all = store.getClubTableIds(0, true);
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(std::set<std::uint32_t>(all.begin(), all.end()),
              (std::set<std::uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ClubsStoreTest, BalanceSettersChangeOnlyListedMoneyTypes)
{
    CClubInfo club = clubRecord(1);
    club.setBalance(kRealMoney, 100);
    club.setUnionBalance(kRealMoney, 200);
    club.setPlayerBalance(kRealMoney, 300);
    store.updateClub(club);
    CClubTablePlayerInfoEx member = memberRecord(5);
    member.setBalance(kRealMoney, 400);
    store.setClubMembers(1, {member});
    CClubUnionInfo unionInfo;
    unionInfo.id = 7;
    unionInfo.setBalance(kRealMoney, 500);
    store.updateUnion(unionInfo);

    using Set = std::function<void(std::uint32_t, std::int32_t, std::int64_t)>;
    using Get = std::function<std::int64_t(std::uint32_t, std::int32_t)>;
    const struct
    {
        const char* name;
        std::uint32_t id; // club or union
        std::int64_t listed;
        Set set;
        Get get;
    } cases[] = {
        {"club", 1, 100,
         [&](std::uint32_t id, std::int32_t mt, std::int64_t v) {
             store.setClubBalance(id, mt, v);
         },
         [&](std::uint32_t id, std::int32_t mt) { return store.getClubBalance(id, mt); }},
        {"club union", 1, 200,
         [&](std::uint32_t id, std::int32_t mt, std::int64_t v) {
             store.setClubUnionBalance(id, mt, v);
         },
         [&](std::uint32_t id, std::int32_t mt) { return store.getClubUnionBalance(id, mt); }},
        {"club player", 1, 300,
         [&](std::uint32_t id, std::int32_t mt, std::int64_t v) {
             store.setClubPlayerBalance(id, mt, v);
         },
         [&](std::uint32_t id, std::int32_t mt) { return store.getClubPlayerBalance(id, mt); }},
        {"club member", 1, 400,
         [&](std::uint32_t id, std::int32_t mt, std::int64_t v) {
             store.setClubMemberBalance(id, 5, mt, v);
         },
         [&](std::uint32_t id, std::int32_t mt) { return store.getClubMemberBalance(id, 5, mt); }},
        {"union", 7, 500,
         [&](std::uint32_t id, std::int32_t mt, std::int64_t v) {
             store.setUnionBalance(id, mt, v);
         },
         [&](std::uint32_t id, std::int32_t mt) { return store.getUnionBalance(id, mt); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(c.id, kRealMoney), c.listed);
        c.set(c.id, kRealMoney, -c.listed);
        EXPECT_EQ(c.get(c.id, kRealMoney), -c.listed);
        c.set(c.id, kPlayMoney, 9);
        EXPECT_EQ(c.get(c.id, kPlayMoney), 0);
        c.set(99, kRealMoney, 9);
        EXPECT_EQ(c.get(99, kRealMoney), 0);
    }

    // Nothing was added anywhere: no money type, no member, no club, no union.
    const CClubInfo stored = store.getClubInfo(1);
    EXPECT_EQ(stored.balanceList.size(), 1u);
    EXPECT_EQ(stored.unionBalanceList.size(), 1u);
    EXPECT_EQ(stored.playerBalanceList.size(), 1u);
    EXPECT_EQ(store.getUnionInfo(7).balanceList.size(), 1u);
    store.setClubMemberBalance(1, 6, kRealMoney, 9);
    EXPECT_EQ(store.getClubMembers(1).size(), 1u);
    EXPECT_EQ(store.getClubMembers(1).front().balances.size(), 1u);
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
    EXPECT_EQ(store.getUnionInfo(99).id, 0u);
}

TEST_F(ClubsStoreTest, MembersListsReplaceAndSinglesPutAndTake)
{
    // An empty list still creates the club.
    store.setClubMembers(4, {});
    EXPECT_EQ(store.getClubInfo(4).id, 4u);
    EXPECT_TRUE(store.getClubMembers(4).empty());

    CClubTablePlayerInfoEx later = memberRecord(10, 'M');
    store.setClubMembers(4, {memberRecord(10, 'P'), memberRecord(11), later});
    EXPECT_EQ(keysOf(store.getClubMembers(4), &CClubTablePlayerInfoEx::playerId),
              (std::set<std::uint32_t>{10, 11}));
    EXPECT_EQ(store.getMemberRole(4, 10), 'M');

    store.putClubMember(4, memberRecord(12));
    store.putClubMember(99, memberRecord(12)); // unknown club: ignored
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
    EXPECT_EQ(store.getClubMembers(4).size(), 3u);

    EXPECT_EQ(store.takeClubMember(4, 12).playerId, 12u);
    EXPECT_EQ(store.takeClubMember(4, 12).playerId, 0u);
    EXPECT_EQ(store.takeClubMember(99, 10).playerId, 0u);

    store.setClubMembers(4, {memberRecord(20)});
    EXPECT_EQ(keysOf(store.getClubMembers(4), &CClubTablePlayerInfoEx::playerId),
              (std::set<std::uint32_t>{20}));
}

TEST_F(ClubsStoreTest, MemberFieldGettersAnswerDefaultsWithoutAddingMembers)
{
    store.setClubMembers(1, {memberRecord(10)});

    for (const std::uint32_t clubId : {1u, 99u}) {
        SCOPED_TRACE(clubId);
        EXPECT_EQ(store.getMemberRole(clubId, 50), 'X');
        EXPECT_EQ(store.getMemberAgentType(clubId, 50), 'X');
        EXPECT_EQ(store.getMemberSumInPlay(clubId, 50), 0);
        EXPECT_FALSE(store.getMemberCanApproveRequests(clubId, 50));
        EXPECT_FALSE(store.getMemberAccessToAllGames(clubId, 50));
        EXPECT_EQ(store.getMemberAgentId(clubId, 50), 0u);
    }
    // A window reading an unlisted player must not make him appear in the members list.
    EXPECT_EQ(keysOf(store.getClubMembers(1), &CClubTablePlayerInfoEx::playerId),
              (std::set<std::uint32_t>{10}));
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
}

TEST_F(ClubsStoreTest, MemberFieldSettersWriteAndAddAKeyedRecordForAnUnlistedPlayer)
{
    CClubTablePlayerInfoEx member = memberRecord(10);
    member.clubSumOnTable = 150;
    member.clubSumInTournament = 50;
    store.setClubMembers(1, {member});

    store.setMemberRole(1, 10, 'M', 'T');
    store.setMemberCanApproveRequests(1, 10, true);
    store.setMemberAccessToAllGames(1, 10, true);
    store.setMemberAgent(1, 10, 77, CStringUtf8("boss"));
    EXPECT_EQ(store.getMemberRole(1, 10), 'M');
    EXPECT_EQ(store.getMemberAgentType(1, 10), 'T');
    EXPECT_TRUE(store.getMemberCanApproveRequests(1, 10));
    EXPECT_TRUE(store.getMemberAccessToAllGames(1, 10));
    EXPECT_EQ(store.getMemberAgentId(1, 10), 77u);
    EXPECT_EQ(store.getMemberSumInPlay(1, 10), 200);

    store.setMemberAccessToAllGames(1, 11, true);
    const std::vector<CClubTablePlayerInfoEx> members = store.getClubMembers(1);
    EXPECT_EQ(keysOf(members, &CClubTablePlayerInfoEx::playerId),
              (std::set<std::uint32_t>{10, 11}));
    EXPECT_TRUE(store.getMemberAccessToAllGames(1, 11));
    EXPECT_EQ(store.getMemberRole(1, 11), 'X');

    // An unknown club stays unknown.
    store.setMemberRole(99, 10, 'M', 'T');
    store.setMemberAgent(99, 10, 1, CStringUtf8("x"));
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
}

TEST_F(ClubsStoreTest, AnAgentWhoLosesTheAgentRoleLeavesNoMemberAttachedToHim)
{
    const struct
    {
        char newRole;
        bool agentsKept;
    } cases[] = {{'A', true}, {'M', false}, {'P', false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.newRole);
        CClubTablePlayerInfoEx agent = memberRecord(10, 'A', 10); // his own agent
        store.setClubMembers(1, {agent, memberRecord(11, 'P', 10), memberRecord(12, 'P', 10),
                                 memberRecord(13, 'P', 20), memberRecord(20, 'A')});

        store.setMemberRole(1, 10, c.newRole, 'Y');

        EXPECT_EQ(store.getMemberRole(1, 10), c.newRole);
        EXPECT_EQ(store.getMemberAgentType(1, 10), 'Y');
        for (const CClubTablePlayerInfoEx& member : store.getClubMembers(1)) {
            const bool wasAttached = member.playerId >= 10 && member.playerId <= 12;
            const std::uint32_t expected =
                member.playerId == 13 ? 20u : (wasAttached && c.agentsKept ? 10u : 0u);
            EXPECT_EQ(member.clubAgentPlayerId, expected) << member.playerId;
            EXPECT_EQ(member.clubAgentPlayerNick.isEmpty(), expected == 0) << member.playerId;
        }
    }
}

TEST_F(ClubsStoreTest, AddingATableOrTournamentSkipsAnIdTheChosenListHolds)
{
    store.setClubTables(1, {5}, {});
    store.setClubTournaments(1, {}, {8});

    store.addClubTable(1, 5, false);
    store.addClubTable(1, 5, true);
    store.addClubTable(1, 6, false);
    store.addClubTable(99, 7, false); // unknown club: ignored
    store.addClubTournament(1, 8, true);
    store.addClubTournament(1, 8, false);

    EXPECT_EQ(store.getClubTableIds(1, false), (Ids{5, 6}));
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
    EXPECT_EQ(store.getClubTournamentIds(1, false), (Ids{8}));
    // Each id stands once in each list: two removals empty both.
    for (const auto remove : {&CClubsStore::removeClubTable, &CClubsStore::removeClubTournament}) {
        const std::uint32_t id = remove == &CClubsStore::removeClubTable ? 5 : 8;
        EXPECT_EQ((store.*remove)(id), 1u);
        EXPECT_EQ((store.*remove)(id), 1u);
        EXPECT_EQ((store.*remove)(id), 0u);
    }
    EXPECT_EQ(store.getClubTableIds(1, false), (Ids{6}));
    EXPECT_TRUE(store.getClubTournamentIds(1, false).empty());
}

TEST_F(ClubsStoreTest, RemovingATableTakesItFromOneClubPerCall)
{
    store.setClubTables(1, {5, 6}, {});
    store.setClubTables(2, {}, {5});
    store.markClubRemoved(2); // removed clubs still lose their tables

    const std::uint32_t first = store.removeClubTable(5);
    const std::uint32_t second = store.removeClubTable(5);
    EXPECT_EQ((std::set<std::uint32_t>{first, second}), (std::set<std::uint32_t>{1, 2}));
    EXPECT_EQ(store.removeClubTable(5), 0u);
    EXPECT_EQ(store.getClubTableIds(1, false), (Ids{6}));
    EXPECT_EQ(store.getClubTableIds(2, false), Ids());
    EXPECT_EQ(store.removeClubTable(99), 0u);
}

TEST_F(ClubsStoreTest, ClearingClubsWithNoneReportsOnlyTheClubList)
{
    store.clearClubs();
    EXPECT_EQ(drainClubNotifications(notifications),
              (std::vector<std::pair<int, std::uint32_t>>{{ntClubsListUpdated, 0}}));
}

TEST_F(ClubsStoreTest, ClearingClubsReportsEachClubThatHeldCollectionsThenTheList)
{
    store.updateClub(clubRecord(1));                   // a record only: not reported
    store.setClubTables(2, {5}, {});                   // a table list only
    store.setClubMembers(3, {memberRecord(10)});       // members only
    store.setTournamentRegistrationRequests(4, 6, {}); // an empty set: nothing held
    CClubUnionInfo unionInfo;
    unionInfo.id = 7;
    store.updateUnion(unionInfo);
    CReferalInfo referral;
    referral.rlplr = 30;
    store.putReferral(20, referral);
    store.setTableClub(5, 2);

    store.clearClubs();

    const std::vector<std::pair<int, std::uint32_t>> posted = drainClubNotifications(notifications);
    ASSERT_EQ(posted.size(), 15u);
    EXPECT_EQ(posted.back(), (std::pair<int, std::uint32_t>{ntClubsListUpdated, 0}));
    std::set<std::uint32_t> reported;
    for (std::size_t club = 0; club < 2; ++club) {
        const std::uint32_t clubId = posted[club * 7].second;
        reported.insert(clubId);
        const int expected[] = {86, 88, 89, 90, 91, 92, 93};
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(posted[club * 7 + i], (std::pair<int, std::uint32_t>{expected[i], clubId}));
        }
    }
    EXPECT_EQ(reported, (std::set<std::uint32_t>{2, 3}));

    // Every club is gone; unions, club look-ups and referrals stay.
    EXPECT_TRUE(store.getClubs(true).empty());
    EXPECT_EQ(store.getClubInfo(1).id, 0u);
    EXPECT_TRUE(store.getClubTableIds(0, true).empty());
    EXPECT_TRUE(store.getClubMembers(3).empty());
    EXPECT_EQ(store.getUnions().size(), 1u);
    EXPECT_EQ(store.getReferrals(20).size(), 1u);
    EXPECT_EQ(store.getTableClub(5), 2);
}

// Windows read on the GUI thread while the worker replaces the lists: each read is one whole
// list. Under ThreadSanitizer an access outside the store's lock is reported.
TEST_F(ClubsStoreTest, ReadsDuringUpdatesSeeWholeLists)
{
    std::vector<CClubTablePlayerInfoEx> members[2];
    for (std::uint32_t id = 1; id <= 40; ++id) {
        members[0].push_back(memberRecord(id));
        members[1].push_back(memberRecord(id + 100));
    }
    store.setClubMembers(1, members[0]);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int round = 0; round < 200; ++round) {
            store.setClubMembers(1, members[round % 2]);
            store.updateClub(clubRecord(static_cast<std::uint32_t>(2 + round % 5)));
            store.setClubTables(1, {static_cast<std::uint32_t>(round)}, {});
        }
        done.store(true);
    });
    std::size_t mixed = 0;
    do {
        const std::vector<CClubTablePlayerInfoEx> read = store.getClubMembers(1);
        const auto small = std::count_if(read.begin(), read.end(),
                                         [](const auto& member) { return member.playerId <= 40; });
        mixed += read.size() != 40u || (small != 0 && small != 40) ? 1 : 0;
        store.getClubs(true);
        store.getClubTableIds(0, true);
    } while (!done.load());
    worker.join();
    EXPECT_EQ(mixed, 0u);
}

} // namespace
} // namespace Poker::cdm
