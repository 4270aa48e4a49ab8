#include "base/date_time.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/clubs_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

CClubUnionInfo unionRecord(std::uint32_t unionId, std::uint32_t ownerClubId = 0,
                           char maxMemberRole = 'X')
{
    CClubUnionInfo info;
    info.id = unionId;
    info.name = CStringUtf8("Union");
    info.unionOwnerClubId = ownerClubId;
    info.maxRoleForUnionMembers = maxMemberRole;
    return info;
}

CClubInfo unionClub(std::uint32_t clubId, const char* name = "Club")
{
    CClubInfo info;
    info.id = clubId;
    info.name = CStringUtf8(name);
    return info;
}

std::set<std::uint32_t> unionIds(const std::vector<CClubUnionInfo>& unions)
{
    std::set<std::uint32_t> ids;
    for (const CClubUnionInfo& info : unions) {
        ids.insert(info.id);
    }
    return ids;
}

std::set<std::uint32_t> unionMemberClubIds(const std::vector<CClubInfo>& clubs)
{
    std::set<std::uint32_t> ids;
    for (const CClubInfo& info : clubs) {
        ids.insert(info.id);
    }
    return ids;
}

class ClubUnionsStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CClubsStore store{notifications};
};

TEST_F(ClubUnionsStoreTest, UnionRecordsKeepTheirRemovalMarkAcrossUpdates)
{
    store.updateUnion(unionRecord(1));
    store.updateUnion(unionRecord(2));
    store.markUnionRemoved(2);
    store.markUnionRemoved(99);

    EXPECT_EQ(unionIds(store.getUnions()), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(store.getUnionInfo(2).id, 2u);
    // Asking for an unknown union creates nothing.
    EXPECT_EQ(store.getUnionInfo(99).id, 0u);
    EXPECT_EQ(store.getUnionInfo(99).maxRoleForUnionMembers, 'X');

    CClubUnionInfo renamed = unionRecord(2);
    renamed.name = CStringUtf8("Renamed");
    store.updateUnion(renamed);
    EXPECT_EQ(unionIds(store.getUnions()), (std::set<std::uint32_t>{1}));
    EXPECT_EQ(store.getUnionInfo(2).name, "Renamed");

    EXPECT_TRUE(store.restoreUnion(2));
    EXPECT_FALSE(store.restoreUnion(99));
    EXPECT_EQ(unionIds(store.getUnions()), (std::set<std::uint32_t>{1, 2}));
}

TEST_F(ClubUnionsStoreTest, MembersListsReplaceTheClubsAndTheLocalTime)
{
    // A union created by its requests list has the null local time and no clubs.
    store.setUnionMembershipRequests(3, {});
    CStringUtf8 localNow("unchanged");
    EXPECT_TRUE(store.getUnionMembers(3, localNow).empty());
    EXPECT_EQ(localNow, nullDateTime());

    store.setUnionMembers(3, CStringUtf8("2026-01-02 03:04:05"),
                          {unionClub(10, "first"), unionClub(11), unionClub(10, "second")});
    const std::vector<CClubInfo> members = store.getUnionMembers(3, localNow);
    EXPECT_EQ(unionMemberClubIds(members), (std::set<std::uint32_t>{10, 11}));
    EXPECT_EQ(localNow, "2026-01-02 03:04:05");
    for (const CClubInfo& club : members) {
        if (club.id == 10) {
            EXPECT_EQ(club.name, "second");
        }
    }

    store.setUnionMembers(3, CStringUtf8("2026-01-03 00:00:00"), {});
    EXPECT_TRUE(store.getUnionMembers(3, localNow).empty());
    EXPECT_EQ(localNow, "2026-01-03 00:00:00");

    // A members list names the union: it is created, and kept by a later record. Until the
    // record comes, the union list does not show it.
    store.setUnionMembers(4, CStringUtf8("2026-01-04 00:00:00"), {unionClub(12)});
    EXPECT_TRUE(store.getUnions().empty());
    EXPECT_EQ(store.getUnionInfo(4).id, 4u);
    store.updateUnion(unionRecord(4));
    EXPECT_EQ(unionIds(store.getUnions()), (std::set<std::uint32_t>{4}));
    EXPECT_EQ(unionMemberClubIds(store.getUnionMembers(4)), (std::set<std::uint32_t>{12}));

    // An unknown union leaves the out argument alone.
    localNow = CStringUtf8("kept");
    EXPECT_TRUE(store.getUnionMembers(99, localNow).empty());
    EXPECT_EQ(localNow, "kept");
}

TEST_F(ClubUnionsStoreTest, SingleMemberClubsArePutAndTakenOnce)
{
    store.updateUnion(unionRecord(3));
    store.putUnionMember(3, unionClub(10));
    store.putUnionMember(99, unionClub(10)); // unknown union: nothing created
    EXPECT_EQ(store.getUnionInfo(99).id, 0u);

    EXPECT_EQ(store.takeUnionMember(3, 10).id, 10u);
    EXPECT_EQ(store.takeUnionMember(3, 10).id, 0u);
    EXPECT_EQ(store.takeUnionMember(99, 10).id, 0u);
}

TEST_F(ClubUnionsStoreTest, JackpotBalanceNeedsAKnownUnion)
{
    store.setUnionJackpotBalance(5, 'R', 700);
    EXPECT_EQ(store.getUnionJackpotBalance(5), 0);
    EXPECT_TRUE(store.getUnions().empty());

    store.updateUnion(unionRecord(5));
    store.setUnionJackpotBalance(5, 'R', 700);
    EXPECT_EQ(store.getUnionJackpotBalance(5), 700);
    EXPECT_EQ(store.getUnionInfo(5).badBeatMonteCarloBoardJackpot, 700);
    // The money type is not kept: another one overwrites the amount.
    store.setUnionJackpotBalance(5, 'P', 30);
    EXPECT_EQ(store.getUnionJackpotBalance(5), 30);
}

TEST_F(ClubUnionsStoreTest, RolesCombineTheUnionWithItsOwnerClub)
{
    CClubInfo owner;
    owner.id = 1;
    owner.playerRole = 'O';
    owner.unionId = 7;
    store.updateClub(owner);
    CClubInfo member = owner;
    member.id = 2;
    member.playerRole = 'P';
    store.updateClub(member);
    CClubInfo loner = owner;
    loner.id = 3;
    loner.unionId = 0;
    store.updateClub(loner);
    CClubInfo orphan = owner; // its union is unknown
    orphan.id = 4;
    orphan.unionId = 8;
    store.updateClub(orphan);
    store.updateUnion(unionRecord(7, 1, 'M'));
    store.updateUnion(unionRecord(9, 50, 'M')); // owner club not stored

    const struct
    {
        const char* name;
        bool byClub;
        std::uint32_t id;
        char ownerRole;
        char maxMemberRole;
    } cases[] = {
        {"union with its owner club", false, 7, 'O', 'M'},
        {"union without its owner club", false, 9, 'X', 'M'},
        {"unknown union", false, 99, 'X', 'X'},
        {"owner club", true, 1, 'O', 'M'},
        {"member club", true, 2, 'O', 'M'},
        {"club in no union", true, 3, 'X', 'X'},
        {"club of an unknown union", true, 4, 'X', 'X'},
        {"unknown club", true, 99, 'X', 'X'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char ownerRole = '?';
        char maxMemberRole = '?';
        if (c.byClub) {
            store.getClubUnionRoles(c.id, ownerRole, maxMemberRole);
        } else {
            store.getUnionRoles(c.id, ownerRole, maxMemberRole);
        }
        EXPECT_EQ(ownerRole, c.ownerRole);
        EXPECT_EQ(maxMemberRole, c.maxMemberRole);
    }
}

TEST_F(ClubUnionsStoreTest, ClearingUnionsForgetsThemAndReportsTheListOnce)
{
    store.clearUnions();
    EXPECT_EQ(notifications.size(), 0u);

    store.updateUnion(unionRecord(1));
    store.setUnionMembershipRequests(2, {});
    store.clearClubs(); // the clubs reset leaves unions
    EXPECT_EQ(store.getUnions().size(), 1u);
    EXPECT_EQ(store.getUnionInfo(2).id, 2u);
    while (notifications.pop()) {
    }

    store.clearUnions();
    EXPECT_TRUE(store.getUnions().empty());
    EXPECT_EQ(store.getUnionInfo(1).id, 0u);
    const std::unique_ptr<CNotification> posted = notifications.pop();
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->type, ntClubUnionsUpdated);
    EXPECT_EQ(notifications.pop(), nullptr);
}

} // namespace
} // namespace Poker::cdm
