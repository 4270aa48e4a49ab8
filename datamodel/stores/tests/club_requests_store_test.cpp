#include "datamodel/notification_queue.h"
#include "datamodel/stores/clubs_store.h"

#include <gtest/gtest.h>

#include <set>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

template <typename Request>
Request clubRequest(std::uint32_t id, std::uint32_t clubId, std::uint32_t playerId,
                    bool reviewed = false)
{
    Request info;
    info.id = id;
    info.clubId = clubId;
    info.playerId = playerId;
    info.reviewed = reviewed;
    return info;
}

using MembershipRequest = CClubMembershipRequestInfo;
using ParticipationRequest = CClubTableParticipationRequestInfo;
using RegistrationRequest = CClubTournamentRegistrationRequestInfo;
using UnionRequest = CClubUnionMembershipRequestInfo;

template <typename Request> std::set<std::uint32_t> requestIds(const std::vector<Request>& requests)
{
    std::set<std::uint32_t> ids;
    for (const Request& info : requests) {
        ids.insert(info.id);
    }
    return ids;
}

CReferalInfo referralLink(std::uint32_t referrer, std::uint32_t referred, const char* name = "")
{
    CReferalInfo info;
    info.rrplr = referrer;
    info.rlplr = referred;
    info.rlplnr = CStringUtf8(name);
    return info;
}

class ClubRequestsStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CClubsStore store{notifications};
};

TEST_F(ClubRequestsStoreTest, ClubMembershipRequestsReplacePutTakeAndCount)
{
    // An empty list creates the club.
    store.setClubMembershipRequests(1, {});
    EXPECT_EQ(store.getClubInfo(1).id, 1u);

    store.setClubMembershipRequests(
        1, {clubRequest<MembershipRequest>(100, 1, 10),
            clubRequest<MembershipRequest>(101, 1, 11, true),
            clubRequest<MembershipRequest>(102, 1, 10)}); // the later request of player 10 wins
    EXPECT_EQ(store.countClubMembershipRequests(1, true), 2u);
    EXPECT_EQ(store.countClubMembershipRequests(1, false), 1u);
    EXPECT_EQ(requestIds(store.getClubMembershipRequests(1, true)),
              (std::set<std::uint32_t>{101, 102}));
    EXPECT_EQ(requestIds(store.getClubMembershipRequests(1, false)),
              (std::set<std::uint32_t>{102}));
    EXPECT_EQ(store.countClubMembershipRequests(99, true), 0u);

    store.putClubMembershipRequest(clubRequest<MembershipRequest>(103, 1, 12));
    store.putClubMembershipRequest(clubRequest<MembershipRequest>(104, 99, 12)); // unknown club
    EXPECT_EQ(store.getClubInfo(99).id, 0u);
    EXPECT_EQ(store.countClubMembershipRequests(1, true), 3u);

    EXPECT_EQ(store.takeClubMembershipRequest(1, 12).id, 103u);
    EXPECT_EQ(store.takeClubMembershipRequest(1, 12).id, 0u);
    EXPECT_EQ(store.takeClubMembershipRequest(99, 10).id, 0u);

    store.setClubMembershipRequests(1, {});
    EXPECT_EQ(store.countClubMembershipRequests(1, true), 0u);
}

TEST_F(ClubRequestsStoreTest, UnionMembershipRequestsAreKeyedByTheAskingClub)
{
    store.setUnionMembershipRequests(7, {clubRequest<UnionRequest>(100, 10, 1),
                                         clubRequest<UnionRequest>(101, 11, 1, true),
                                         clubRequest<UnionRequest>(102, 10, 2)});
    EXPECT_EQ(store.getUnionInfo(7).id, 7u);
    EXPECT_EQ(store.countUnionMembershipRequests(7, true), 2u);
    EXPECT_EQ(store.countUnionMembershipRequests(7, false), 1u);
    EXPECT_EQ(requestIds(store.getUnionMembershipRequests(7, false)),
              (std::set<std::uint32_t>{102}));
    EXPECT_EQ(requestIds(store.getUnionMembershipRequests(7, true)),
              (std::set<std::uint32_t>{101, 102}));
    EXPECT_EQ(store.countUnionMembershipRequests(99, true), 0u);
    EXPECT_TRUE(store.getUnionMembershipRequests(99, true).empty());

    store.putUnionMembershipRequest(7, clubRequest<UnionRequest>(103, 12, 3));
    store.putUnionMembershipRequest(99, clubRequest<UnionRequest>(104, 12, 3)); // unknown union
    EXPECT_EQ(store.getUnionInfo(99).id, 0u);

    EXPECT_EQ(store.takeUnionMembershipRequest(7, 12).id, 103u);
    EXPECT_EQ(store.takeUnionMembershipRequest(7, 12).id, 0u);
    EXPECT_EQ(store.takeUnionMembershipRequest(99, 10).id, 0u);
    EXPECT_EQ(store.countUnionMembershipRequests(7, true), 2u);
}

// The table participation and the tournament registration requests follow the same rules, with
// a table or a tournament between the club and the player.
template <typename Request> struct NestedRequests;

template <> struct NestedRequests<ParticipationRequest>
{
    static void set(CClubsStore& store, std::uint32_t clubId, std::uint32_t ownerId,
                    const std::vector<ParticipationRequest>& requests)
    {
        store.setTableParticipationRequests(clubId, ownerId, requests);
    }
    static void put(CClubsStore& store, std::uint32_t ownerId, ParticipationRequest info)
    {
        store.putTableParticipationRequest(ownerId, info);
    }
    static ParticipationRequest take(CClubsStore& store, std::uint32_t clubId,
                                     std::uint32_t ownerId, std::uint32_t playerId)
    {
        return store.takeTableParticipationRequest(clubId, ownerId, playerId);
    }
    static std::vector<ParticipationRequest> get(const CClubsStore& store, std::uint32_t clubId,
                                                 std::uint32_t ownerId, bool includeReviewed)
    {
        return store.getTableParticipationRequests(clubId, ownerId, includeReviewed);
    }
};

template <> struct NestedRequests<RegistrationRequest>
{
    static void set(CClubsStore& store, std::uint32_t clubId, std::uint32_t ownerId,
                    const std::vector<RegistrationRequest>& requests)
    {
        store.setTournamentRegistrationRequests(clubId, ownerId, requests);
    }
    static void put(CClubsStore& store, std::uint32_t ownerId, RegistrationRequest info)
    {
        info.tournamentId = ownerId;
        store.putTournamentRegistrationRequest(info);
    }
    static RegistrationRequest take(CClubsStore& store, std::uint32_t clubId, std::uint32_t ownerId,
                                    std::uint32_t playerId)
    {
        return store.takeTournamentRegistrationRequest(clubId, ownerId, playerId);
    }
    static std::vector<RegistrationRequest> get(const CClubsStore& store, std::uint32_t clubId,
                                                std::uint32_t ownerId, bool includeReviewed)
    {
        return store.getTournamentRegistrationRequests(clubId, ownerId, includeReviewed);
    }
};

template <typename Request> class ClubNestedRequestsTest : public ClubRequestsStoreTest
{};

using NestedRequestTypes = ::testing::Types<ParticipationRequest, RegistrationRequest>;
TYPED_TEST_SUITE(ClubNestedRequestsTest, NestedRequestTypes);

TYPED_TEST(ClubNestedRequestsTest, ListsReplaceAnEmptyListForgetsTheTable)
{
    using Kind = NestedRequests<TypeParam>;
    CClubsStore& clubs = this->store;

    // An empty list for a table without requests changes nothing but creates the club.
    Kind::set(clubs, 1, 5, {});
    EXPECT_EQ(clubs.getClubInfo(1).id, 1u);
    EXPECT_TRUE(Kind::get(clubs, 1, 5, true).empty());

    Kind::set(clubs, 1, 5,
              {clubRequest<TypeParam>(100, 1, 10), clubRequest<TypeParam>(101, 1, 11, true),
               clubRequest<TypeParam>(102, 1, 10)});
    Kind::set(clubs, 1, 6, {clubRequest<TypeParam>(103, 1, 10)});
    EXPECT_EQ(requestIds(Kind::get(clubs, 1, 5, true)), (std::set<std::uint32_t>{101, 102}));
    EXPECT_EQ(requestIds(Kind::get(clubs, 1, 5, false)), (std::set<std::uint32_t>{102}));

    // A non-empty list replaces; an empty one drops the table's requests.
    Kind::set(clubs, 1, 5, {clubRequest<TypeParam>(104, 1, 12)});
    EXPECT_EQ(requestIds(Kind::get(clubs, 1, 5, true)), (std::set<std::uint32_t>{104}));
    Kind::set(clubs, 1, 5, {});
    EXPECT_TRUE(Kind::get(clubs, 1, 5, true).empty());
    EXPECT_EQ(requestIds(Kind::get(clubs, 1, 6, true)), (std::set<std::uint32_t>{103}));
    EXPECT_TRUE(Kind::get(clubs, 99, 6, true).empty());
}

TYPED_TEST(ClubNestedRequestsTest, SinglesArePutIntoKnownClubsAndTakenOnce)
{
    using Kind = NestedRequests<TypeParam>;
    CClubsStore& clubs = this->store;

    Kind::put(clubs, 5, clubRequest<TypeParam>(100, 99, 10)); // unknown club: nothing stored
    EXPECT_EQ(clubs.getClubInfo(99).id, 0u);

    clubs.setClubTables(1, {5}, {});
    Kind::put(clubs, 5, clubRequest<TypeParam>(101, 1, 10)); // a new table
    Kind::put(clubs, 5, clubRequest<TypeParam>(102, 1, 11));
    Kind::put(clubs, 5, clubRequest<TypeParam>(103, 1, 10)); // replaces the player's request
    EXPECT_EQ(requestIds(Kind::get(clubs, 1, 5, true)), (std::set<std::uint32_t>{102, 103}));

    EXPECT_EQ(Kind::take(clubs, 1, 5, 10).id, 103u);
    EXPECT_EQ(Kind::take(clubs, 1, 5, 10).id, 0u);
    EXPECT_EQ(Kind::take(clubs, 1, 5, 11).id, 102u);
    EXPECT_TRUE(Kind::get(clubs, 1, 5, true).empty());
    EXPECT_EQ(Kind::take(clubs, 1, 6, 11).id, 0u);
    EXPECT_EQ(Kind::take(clubs, 99, 5, 11).id, 0u);
}

TEST_F(ClubRequestsStoreTest, UnreviewedParticipationRequestsOfATable)
{
    store.setTableParticipationRequests(1, 5,
                                        {clubRequest<ParticipationRequest>(100, 1, 10, true)});
    store.setTableParticipationRequests(1, 6,
                                        {clubRequest<ParticipationRequest>(101, 1, 10),
                                         clubRequest<ParticipationRequest>(102, 1, 11, true)});
    store.setTableParticipationRequests(1, 7, {clubRequest<ParticipationRequest>(103, 1, 10)});
    store.takeTableParticipationRequest(1, 7, 10); // leaves the table with no request

    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequest(1, 5));
    EXPECT_TRUE(store.hasUnreviewedTableParticipationRequest(1, 6));
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequest(1, 7));
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequest(1, 8));
    EXPECT_FALSE(store.hasUnreviewedTableParticipationRequest(99, 6));
}

TEST_F(ClubRequestsStoreTest, TableAndTournamentClubLookups)
{
    EXPECT_EQ(store.getTableClub(5), 0);
    store.setTableClub(5, 3);
    EXPECT_EQ(store.getTableClub(5), 3);
    store.setTableClub(5, 4);
    EXPECT_EQ(store.getTableClub(5), 4);
    EXPECT_EQ(store.getTableClub(6), 0);

    EXPECT_EQ(store.getTournamentClub(5), 0);
    store.setTournamentClub(5, 8);
    EXPECT_EQ(store.getTournamentClub(5), 8);
    EXPECT_EQ(store.getTableClub(5), 4);
}

TEST_F(ClubRequestsStoreTest, ReferralsAreKeyedByTheReferredAndReferrersByTheReferrer)
{
    // A player's lists as the referral message replaces them.
    store.clearReferrals(1);
    EXPECT_TRUE(store.getReferrals(1).empty());
    store.putReferral(1, referralLink(1, 20, "first"));
    store.putReferral(1, referralLink(1, 21));
    store.putReferral(1, referralLink(1, 20, "later"));
    store.clearReferrers(1);
    store.putReferrer(1, referralLink(30, 1));

    const ReferralMap referrals = store.getReferrals(1);
    ASSERT_EQ(referrals.size(), 2u);
    EXPECT_EQ(referrals.at(20).rlplnr, "later");
    EXPECT_EQ(referrals.count(21), 1u);
    const ReferralMap referrers = store.getReferrers(1);
    ASSERT_EQ(referrers.size(), 1u);
    EXPECT_EQ(referrers.at(30).rrplr, 30u);
    EXPECT_TRUE(store.getReferrers(2).empty());

    store.removeReferrer(1, referralLink(31, 1)); // not stored: nothing changes
    store.removeReferrer(2, referralLink(30, 1)); // another player: nothing changes
    EXPECT_EQ(store.getReferrers(1).size(), 1u);
    store.removeReferrer(1, referralLink(30, 1));
    EXPECT_TRUE(store.getReferrers(1).empty());
    store.removeReferral(1, referralLink(1, 21));
    EXPECT_EQ(store.getReferrals(1).size(), 1u);

    store.clearReferrals(1);
    EXPECT_TRUE(store.getReferrals(1).empty());
}

} // namespace
} // namespace Poker::cdm
