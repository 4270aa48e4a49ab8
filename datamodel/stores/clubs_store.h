#pragma once
// The player's clubs and club unions as the lobby server last described them: each club's
// record with its balances, its members, its membership, table-participation and
// tournament-registration requests and the ids of its own and union-shared tables and
// tournaments; each union's record, member clubs, jackpot balance and the clubs asking to join
// it; which club a table or tournament belongs to; and per player the players he referred and
// those who referred him.
//
// Threads: the message handlers write on the worker thread; windows read on the GUI thread
// (and write the table and tournament club look-ups and new club tables). Every operation
// holds the store's recursive mutex for its whole run; getters copy out and nothing hands out
// a reference into the store. Lock order: this store, then the notification queue
// (clearClubs and clearUnions post while they hold the store's mutex). No other store's mutex
// is taken.
//
// Clubs and unions that a list no longer names keep a removal mark instead of being erased:
// the getters that gather several clubs or unions skip them, single look-ups still find them.
// A club or union known only from a members, tables or requests list (its record never came)
// stays out of the club and union lists, so they never show a nameless row.
// Reads never fail: an id the store does not hold gives a default record (id 0), 0, false, an
// empty list or the role 'X'. Getters never add an entry; hash-map orders are unspecified.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_membership.h"
#include "protocol/records/club_union.h"
#include "protocol/records/referral_records.h"
#include "protocol/records/table_player_info.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {

class CNotificationQueue;

// One club. The key of every inner map is the record's own id field named beside it.
struct CClubData
{
    using IdList = std::vector<std::uint32_t>;
    template <typename Request> using RequestsByPlayer = std::unordered_map<std::uint32_t, Request>;

    CClubInfo info;
    bool removed = false;
    // Whether the server has sent the club's record (an entry may start from a members,
    // tables or requests list); the club lists show only such clubs.
    bool hasRecord = false;
    std::unordered_map<std::uint32_t, CClubTablePlayerInfoEx> members; // playerId
    RequestsByPlayer<CClubMembershipRequestInfo> membershipRequests;   // playerId
    IdList clubTableIds;
    IdList unionTableIds;
    IdList clubTournamentIds;
    IdList unionTournamentIds;
    // table id -> playerId -> request
    std::unordered_map<std::uint32_t, RequestsByPlayer<CClubTableParticipationRequestInfo>>
        tableParticipationRequests;
    // tournament id -> playerId -> request
    std::unordered_map<std::uint32_t, RequestsByPlayer<CClubTournamentRegistrationRequestInfo>>
        tournamentRegistrationRequests;
};

// One union.
struct CClubUnionData
{
    CClubUnionInfo info;
    bool removed = false;
    // Whether the server has sent the union's record; the union list shows only such unions.
    bool hasRecord = false;
    // The "localNow" text of the last members list; the null date-time text before one.
    orv::base::CStringUtf8 localNow;
    std::unordered_map<std::uint32_t, CClubUnionMembershipRequestInfo> membershipRequests; // clubId
    std::unordered_map<std::uint32_t, CClubInfo> memberClubs;                              // id
};

// Referral records of one player, by the other player's id.
using ReferralMap = std::unordered_map<std::uint32_t, CReferalInfo>;

class CClubsStore : private orv::base::NoCopy
{
public:
    explicit CClubsStore(CNotificationQueue& notifications);
    ~CClubsStore();

    // --- Clubs (any thread) -----------------------------------------------------------
    // Clubs whose record arrived, without the removal mark; those where the player's role is
    // 'U' only when asked.
    std::vector<CClubInfo> getClubs(bool includeRoleU) const;
    // Removed clubs included.
    CClubInfo getClubInfo(std::uint32_t clubId) const;
    std::vector<CClubTablePlayerInfoEx> getClubMembers(std::uint32_t clubId) const;

    // Requests of a club: the reviewed ones only when includeReviewed.
    std::uint64_t countClubMembershipRequests(std::uint32_t clubId, bool includeReviewed) const;
    std::vector<CClubMembershipRequestInfo> getClubMembershipRequests(std::uint32_t clubId,
                                                                      bool includeReviewed) const;
    std::vector<CClubTableParticipationRequestInfo>
    getTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                  bool includeReviewed) const;
    bool hasUnreviewedTableParticipationRequest(std::uint32_t clubId, std::uint32_t tableId) const;
    std::vector<CClubTournamentRegistrationRequestInfo>
    getTournamentRegistrationRequests(std::uint32_t clubId, std::uint32_t tournamentId,
                                      bool includeReviewed) const;

    // The club's own ids, then its union-shared ids; with withUnion, then the union-shared ids
    // of the other clubs (not removed) of its union. Club id 0: every club not removed, each
    // club's own ids before its union-shared ones. Each id comes once, where it first appears.
    std::vector<std::uint32_t> getClubTableIds(std::uint32_t clubId, bool withUnion) const;
    std::vector<std::uint32_t> getClubTournamentIds(std::uint32_t clubId, bool withUnion) const;

    // Balances by money type. A getter answers 0 for an unknown club, union, member or money
    // type; a setter changes only an amount already listed and never adds an entry.
    std::int64_t getClubBalance(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubBalance(std::uint32_t clubId, std::int32_t moneyType, std::int64_t amount);
    std::int64_t getClubUnionBalance(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubUnionBalance(std::uint32_t clubId, std::int32_t moneyType, std::int64_t amount);
    // The logged-in player's balance in the club.
    std::int64_t getClubPlayerBalance(std::uint32_t clubId, std::int32_t moneyType) const;
    void setClubPlayerBalance(std::uint32_t clubId, std::int32_t moneyType, std::int64_t amount);
    std::int64_t getClubMemberBalance(std::uint32_t clubId, std::uint32_t playerId,
                                      std::int32_t moneyType) const;
    void setClubMemberBalance(std::uint32_t clubId, std::uint32_t playerId, std::int32_t moneyType,
                              std::int64_t amount);
    std::int64_t getUnionBalance(std::uint32_t unionId, std::int32_t moneyType) const;
    void setUnionBalance(std::uint32_t unionId, std::int32_t moneyType, std::int64_t amount);

    // Unions whose record arrived, without the removal mark.
    std::vector<CClubUnionInfo> getUnions() const;

    // --- Club records, members, tables and tournaments (worker thread unless noted) ----
    // Creates the club when new and clears its removal mark.
    void updateClub(const CClubInfo& info);
    void markClubRemoved(std::uint32_t clubId);
    // False when the club is unknown.
    bool restoreClub(std::uint32_t clubId);

    // Replaces the members (a later record of the same player wins); creates the club.
    void setClubMembers(std::uint32_t clubId, const std::vector<CClubTablePlayerInfoEx>& members);
    // Ignored for an unknown club.
    void putClubMember(std::uint32_t clubId, const CClubTablePlayerInfoEx& member);
    // The member record, removed from the club; a default record when not stored.
    CClubTablePlayerInfoEx takeClubMember(std::uint32_t clubId, std::uint32_t playerId);

    // One field of a member (any thread). A getter answers the default record's value for an
    // unknown club or member and stores nothing. A setter does nothing for an unknown club;
    // for a player the club does not list yet it first stores a default record with that
    // playerId.
    // A member who stops being an agent ('A') leaves no member attached to him.
    void setMemberRole(std::uint32_t clubId, std::uint32_t playerId, char role, char agentType);
    char getMemberRole(std::uint32_t clubId, std::uint32_t playerId) const;
    char getMemberAgentType(std::uint32_t clubId, std::uint32_t playerId) const;
    // Sum on tables plus sum in tournaments.
    std::int64_t getMemberSumInPlay(std::uint32_t clubId, std::uint32_t playerId) const;
    void setMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId, bool value);
    bool getMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId) const;
    void setMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId, bool value);
    bool getMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId) const;
    void setMemberAgent(std::uint32_t clubId, std::uint32_t playerId, std::uint32_t agentPlayerId,
                        const orv::base::CStringUtf8& agentNick);
    std::uint32_t getMemberAgentId(std::uint32_t clubId, std::uint32_t playerId) const;

    // Replace the two lists; create the club.
    void setClubTables(std::uint32_t clubId, const std::vector<std::uint32_t>& clubTableIds,
                       const std::vector<std::uint32_t>& unionTableIds);
    void setClubTournaments(std::uint32_t clubId,
                            const std::vector<std::uint32_t>& clubTournamentIds,
                            const std::vector<std::uint32_t>& unionTournamentIds);
    // Any thread. Appends to the union-shared or the own list unless that list holds the id;
    // ignored for an unknown club.
    void addClubTable(std::uint32_t clubId, std::uint32_t tableId, bool shared);
    void addClubTournament(std::uint32_t clubId, std::uint32_t tournamentId, bool shared);
    // Removes the first listing of the id found (own list before union-shared list, removed
    // clubs included), from one club only; returns that club's id, 0 when none lists it.
    std::uint32_t removeClubTable(std::uint32_t tableId);
    std::uint32_t removeClubTournament(std::uint32_t tournamentId);

    // The logout reset (either thread): forgets every club. Each club that held members,
    // requests or ids posts ntClubUpdated, then ntClubMembersUpdated to
    // ntClubTournamentRegistrationRequestsUpdated (88 to 93) with its id; then
    // ntClubsListUpdated once. Unions, club look-ups and referrals stay.
    void clearClubs();

    // --- Unions (worker thread; getters any thread) ------------------------------------
    // Creates the union when new; keeps its removal mark, members, requests and localNow.
    void updateUnion(const CClubUnionInfo& info);
    // Replaces the member clubs (a later record of the same club wins) and localNow; creates
    // the union.
    void setUnionMembers(std::uint32_t unionId, const orv::base::CStringUtf8& localNow,
                         const std::vector<CClubInfo>& clubs);
    // Ignored for an unknown union; the money type is not kept.
    void setUnionJackpotBalance(std::uint32_t unionId, std::int32_t moneyType, std::int64_t amount);
    // Ignored for an unknown union.
    void putUnionMember(std::uint32_t unionId, const CClubInfo& club);
    void markUnionRemoved(std::uint32_t unionId);
    // False when the union is unknown.
    bool restoreUnion(std::uint32_t unionId);
    // The logout reset of the unions: forgets every union and posts ntClubUnionsUpdated once
    // when it held any, so a later login of another player does not list them.
    void clearUnions();

    // Removed unions included; id 0 when unknown.
    CClubUnionInfo getUnionInfo(std::uint32_t unionId) const;
    // localNow is left unchanged for an unknown union.
    std::vector<CClubInfo> getUnionMembers(std::uint32_t unionId,
                                           orv::base::CStringUtf8& localNow) const;
    std::vector<CClubInfo> getUnionMembers(std::uint32_t unionId) const;
    std::int64_t getUnionJackpotBalance(std::uint32_t unionId) const;
    // The member club, removed from the union; id 0 when not stored.
    CClubInfo takeUnionMember(std::uint32_t unionId, std::uint32_t clubId);
    // The logged-in player's role in the union's owner club ('X' when that club is unknown)
    // and the highest role the union grants members of its other clubs ('X' for an unknown
    // union).
    void getUnionRoles(std::uint32_t unionId, char& ownerClubRole, char& maxMemberRole) const;
    // The same for the union of a club; ('X', 'X') when the club is unknown or in no union.
    void getClubUnionRoles(std::uint32_t clubId, char& ownerClubRole, char& maxMemberRole) const;

    // --- Requests (worker thread; takes any thread) ------------------------------------
    // Replace a club's membership requests (a later request of the same player wins); create
    // the club.
    void setClubMembershipRequests(std::uint32_t clubId,
                                   const std::vector<CClubMembershipRequestInfo>& requests);
    // Stored in the club of the request's clubId; ignored for an unknown club.
    void putClubMembershipRequest(const CClubMembershipRequestInfo& request);
    // The stored request, removed; id 0 when not stored.
    CClubMembershipRequestInfo takeClubMembershipRequest(std::uint32_t clubId,
                                                         std::uint32_t playerId);

    // By the asking club's id; the set operation creates the union.
    void setUnionMembershipRequests(std::uint32_t unionId,
                                    const std::vector<CClubUnionMembershipRequestInfo>& requests);
    // Ignored for an unknown union (the record does not carry its union).
    void putUnionMembershipRequest(std::uint32_t unionId,
                                   const CClubUnionMembershipRequestInfo& request);
    CClubUnionMembershipRequestInfo takeUnionMembershipRequest(std::uint32_t unionId,
                                                               std::uint32_t clubId);
    // The reviewed ones only when includeReviewed.
    std::uint64_t countUnionMembershipRequests(std::uint32_t unionId, bool includeReviewed) const;
    std::vector<CClubUnionMembershipRequestInfo>
    getUnionMembershipRequests(std::uint32_t unionId, bool includeReviewed) const;

    // Creates the club. A non-empty list replaces the table's requests; an empty one forgets
    // the table's requests altogether.
    void
    setTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                  const std::vector<CClubTableParticipationRequestInfo>& requests);
    // Stored in the club of the request's clubId under the table (the record does not carry
    // its table); ignored for an unknown club.
    void putTableParticipationRequest(std::uint32_t tableId,
                                      const CClubTableParticipationRequestInfo& request);
    // The stored request, removed (the table keeps its possibly empty map); id 0 when not
    // stored.
    CClubTableParticipationRequestInfo takeTableParticipationRequest(std::uint32_t clubId,
                                                                     std::uint32_t tableId,
                                                                     std::uint32_t playerId);

    void setTournamentRegistrationRequests(
        std::uint32_t clubId, std::uint32_t tournamentId,
        const std::vector<CClubTournamentRegistrationRequestInfo>& requests);
    // Stored under the request's clubId and tournamentId; ignored for an unknown club.
    void putTournamentRegistrationRequest(const CClubTournamentRegistrationRequestInfo& request);
    CClubTournamentRegistrationRequestInfo
    takeTournamentRegistrationRequest(std::uint32_t clubId, std::uint32_t tournamentId,
                                      std::uint32_t playerId);

    // --- Club look-ups (GUI thread) and referrals (worker writes, GUI reads) -----------
    // Club ids are signed here, as the windows keep them; 0 when none was set.
    void setTableClub(std::uint32_t tableId, std::int32_t clubId);
    std::int32_t getTableClub(std::uint32_t tableId) const;
    void setTournamentClub(std::uint32_t tournamentId, std::int32_t clubId);
    std::int32_t getTournamentClub(std::uint32_t tournamentId) const;

    // The players a player referred, by the referred player's id (rlplr).
    void putReferral(std::uint32_t playerId, const CReferalInfo& referral);
    void removeReferral(std::uint32_t playerId, const CReferalInfo& referral);
    void clearReferrals(std::uint32_t playerId);
    ReferralMap getReferrals(std::uint32_t playerId) const;
    // The players who referred a player, by the referring player's id (rrplr).
    void putReferrer(std::uint32_t playerId, const CReferalInfo& referrer);
    void removeReferrer(std::uint32_t playerId, const CReferalInfo& referrer);
    void clearReferrers(std::uint32_t playerId);
    ReferralMap getReferrers(std::uint32_t playerId) const;

private:
    using IdList = CClubData::IdList;

    const CClubData* findClub(std::uint32_t clubId) const;
    CClubData* findClub(std::uint32_t clubId);
    CClubData& getOrCreateClub(std::uint32_t clubId);
    const CClubUnionData* findUnion(std::uint32_t unionId) const;
    CClubUnionData* findUnion(std::uint32_t unionId);
    CClubUnionData& getOrCreateUnion(std::uint32_t unionId);
    // The member record of a known club, a default record with that playerId stored first
    // when the club does not list the player.
    CClubTablePlayerInfoEx* findOrAddMember(std::uint32_t clubId, std::uint32_t playerId);
    // A copy of the member record; the default record when not stored.
    CClubTablePlayerInfoEx copyMember(std::uint32_t clubId, std::uint32_t playerId) const;

    std::vector<std::uint32_t> gatherIds(std::uint32_t clubId, bool withUnion,
                                         IdList CClubData::*own, IdList CClubData::*shared) const;
    static void addId(CClubData& club, std::uint32_t id, bool shared, IdList CClubData::*own,
                      IdList CClubData::*sharedList);
    std::uint32_t removeFirstListing(std::uint32_t id, IdList CClubData::*own,
                                     IdList CClubData::*shared);
    // Whether the club holds members, requests or ids (the reset reports those clubs).
    static bool holdsCollections(const CClubData& club);

    mutable orv::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    std::unordered_map<std::uint32_t, CClubData> m_clubs;
    std::unordered_map<std::uint32_t, CClubUnionData> m_unions;
    std::unordered_map<std::uint32_t, std::int32_t> m_tableClubIds;
    std::unordered_map<std::uint32_t, std::int32_t> m_tournamentClubIds;
    std::unordered_map<std::uint32_t, ReferralMap> m_referrals;
    std::unordered_map<std::uint32_t, ReferralMap> m_referrers;
};

} // namespace Poker::cdm
