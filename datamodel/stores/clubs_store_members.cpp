// Club records, members, the club's table and tournament lists and the logout reset.

#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/clubs_store.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

// The notifications of a club whose collections the logout reset empties, in posting order.
constexpr int kClubResetNotifications[] = {
    ntClubUpdated,
    ntClubMembersUpdated,
    ntClubMembershipRequestsUpdated,
    ntClubTablesUpdated,
    ntClubTableParticipationRequestsUpdated,
    ntClubTournamentsUpdated,
    ntClubTournamentRegistrationRequestsUpdated,
};

// Erases the first element equal to `id`; whether there was one.
bool eraseFirstId(std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) {
        return false;
    }
    ids.erase(it);
    return true;
}

} // namespace

// --- Club record and removal mark ------------------------------------------------------------

void CClubsStore::updateClub(const CClubInfo& info)
{
    CMutexLocker lock(m_mutex);
    CClubData& club = getOrCreateClub(info.id);
    club.info = info;
    club.removed = false;
    club.hasRecord = true;
}

void CClubsStore::markClubRemoved(std::uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        club->removed = true;
    }
}

bool CClubsStore::restoreClub(std::uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    if (!club) {
        return false;
    }
    club->removed = false;
    return true;
}

// --- Members ---------------------------------------------------------------------------------

void CClubsStore::setClubMembers(std::uint32_t clubId,
                                 const std::vector<CClubTablePlayerInfoEx>& members)
{
    CMutexLocker lock(m_mutex);
    CClubData& club = getOrCreateClub(clubId);
    club.members.clear();
    for (const CClubTablePlayerInfoEx& member : members) {
        club.members[member.playerId] = member;
    }
}

void CClubsStore::putClubMember(std::uint32_t clubId, const CClubTablePlayerInfoEx& member)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        club->members[member.playerId] = member;
    }
}

CClubTablePlayerInfoEx CClubsStore::takeClubMember(std::uint32_t clubId, std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    if (!club) {
        return CClubTablePlayerInfoEx();
    }
    const auto it = club->members.find(playerId);
    if (it == club->members.end()) {
        return CClubTablePlayerInfoEx();
    }
    CClubTablePlayerInfoEx member = std::move(it->second);
    club->members.erase(it);
    return member;
}

CClubTablePlayerInfoEx* CClubsStore::findOrAddMember(std::uint32_t clubId, std::uint32_t playerId)
{
    CClubData* club = findClub(clubId);
    if (!club) {
        return nullptr;
    }
    const auto [it, inserted] = club->members.try_emplace(playerId);
    if (inserted) {
        // Keyed records always carry their key, so the members list never shows a player 0.
        it->second.playerId = playerId;
    }
    return &it->second;
}

CClubTablePlayerInfoEx CClubsStore::copyMember(std::uint32_t clubId, std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    if (!club) {
        return CClubTablePlayerInfoEx();
    }
    const auto it = club->members.find(playerId);
    return it == club->members.end() ? CClubTablePlayerInfoEx() : it->second;
}

void CClubsStore::setMemberRole(std::uint32_t clubId, std::uint32_t playerId, char role,
                                char agentType)
{
    CMutexLocker lock(m_mutex);
    CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId);
    if (!member) {
        return;
    }
    if (member->clubPlayerRole == 'A' && role != 'A') {
        // An agent demoted: nobody belongs to him any more.
        for (auto& entry : findClub(clubId)->members) {
            if (entry.second.clubAgentPlayerId == playerId) {
                entry.second.clubAgentPlayerId = 0;
                entry.second.clubAgentPlayerNick.clear();
            }
        }
    }
    member->clubPlayerRole = static_cast<std::uint8_t>(role);
    member->clubPlayerAgentType = static_cast<std::uint8_t>(agentType);
}

char CClubsStore::getMemberRole(std::uint32_t clubId, std::uint32_t playerId) const
{
    return static_cast<char>(copyMember(clubId, playerId).clubPlayerRole);
}

char CClubsStore::getMemberAgentType(std::uint32_t clubId, std::uint32_t playerId) const
{
    return static_cast<char>(copyMember(clubId, playerId).clubPlayerAgentType);
}

std::int64_t CClubsStore::getMemberSumInPlay(std::uint32_t clubId, std::uint32_t playerId) const
{
    const CClubTablePlayerInfoEx member = copyMember(clubId, playerId);
    return member.clubSumOnTable + member.clubSumInTournament;
}

void CClubsStore::setMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId,
                                              bool value)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId)) {
        member->clubCanApproveMemberRequests = value;
    }
}

bool CClubsStore::getMemberCanApproveRequests(std::uint32_t clubId, std::uint32_t playerId) const
{
    return copyMember(clubId, playerId).clubCanApproveMemberRequests;
}

void CClubsStore::setMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId,
                                            bool value)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId)) {
        member->clubAccessToAllGames = value;
    }
}

bool CClubsStore::getMemberAccessToAllGames(std::uint32_t clubId, std::uint32_t playerId) const
{
    return copyMember(clubId, playerId).clubAccessToAllGames;
}

void CClubsStore::setMemberAgent(std::uint32_t clubId, std::uint32_t playerId,
                                 std::uint32_t agentPlayerId,
                                 const orv::base::CStringUtf8& agentNick)
{
    CMutexLocker lock(m_mutex);
    if (CClubTablePlayerInfoEx* member = findOrAddMember(clubId, playerId)) {
        member->clubAgentPlayerId = agentPlayerId;
        member->clubAgentPlayerNick = agentNick;
    }
}

std::uint32_t CClubsStore::getMemberAgentId(std::uint32_t clubId, std::uint32_t playerId) const
{
    return copyMember(clubId, playerId).clubAgentPlayerId;
}

// --- Tables and tournaments ------------------------------------------------------------------

void CClubsStore::setClubTables(std::uint32_t clubId,
                                const std::vector<std::uint32_t>& clubTableIds,
                                const std::vector<std::uint32_t>& unionTableIds)
{
    CMutexLocker lock(m_mutex);
    CClubData& club = getOrCreateClub(clubId);
    club.clubTableIds = clubTableIds;
    club.unionTableIds = unionTableIds;
}

void CClubsStore::setClubTournaments(std::uint32_t clubId,
                                     const std::vector<std::uint32_t>& clubTournamentIds,
                                     const std::vector<std::uint32_t>& unionTournamentIds)
{
    CMutexLocker lock(m_mutex);
    CClubData& club = getOrCreateClub(clubId);
    club.clubTournamentIds = clubTournamentIds;
    club.unionTournamentIds = unionTournamentIds;
}

void CClubsStore::addId(CClubData& club, std::uint32_t id, bool shared, IdList CClubData::*own,
                        IdList CClubData::*sharedList)
{
    IdList& ids = shared ? club.*sharedList : club.*own;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

void CClubsStore::addClubTable(std::uint32_t clubId, std::uint32_t tableId, bool shared)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        addId(*club, tableId, shared, &CClubData::clubTableIds, &CClubData::unionTableIds);
    }
}

void CClubsStore::addClubTournament(std::uint32_t clubId, std::uint32_t tournamentId, bool shared)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        addId(*club, tournamentId, shared, &CClubData::clubTournamentIds,
              &CClubData::unionTournamentIds);
    }
}

std::uint32_t CClubsStore::removeFirstListing(std::uint32_t id, IdList CClubData::*own,
                                              IdList CClubData::*shared)
{
    CMutexLocker lock(m_mutex);
    for (auto& entry : m_clubs) {
        CClubData& club = entry.second;
        if (eraseFirstId(club.*own, id) || eraseFirstId(club.*shared, id)) {
            return club.info.id;
        }
    }
    return 0;
}

std::uint32_t CClubsStore::removeClubTable(std::uint32_t tableId)
{
    return removeFirstListing(tableId, &CClubData::clubTableIds, &CClubData::unionTableIds);
}

std::uint32_t CClubsStore::removeClubTournament(std::uint32_t tournamentId)
{
    return removeFirstListing(tournamentId, &CClubData::clubTournamentIds,
                              &CClubData::unionTournamentIds);
}

// --- Reset -----------------------------------------------------------------------------------

bool CClubsStore::holdsCollections(const CClubData& club)
{
    return !club.members.empty() || !club.membershipRequests.empty() ||
           !club.tableParticipationRequests.empty() ||
           !club.tournamentRegistrationRequests.empty() || !club.clubTableIds.empty() ||
           !club.unionTableIds.empty() || !club.clubTournamentIds.empty() ||
           !club.unionTournamentIds.empty();
}

void CClubsStore::clearClubs()
{
    CMutexLocker lock(m_mutex);
    for (const auto& [clubId, club] : m_clubs) {
        if (!holdsCollections(club)) {
            continue;
        }
        for (const int type : kClubResetNotifications) {
            m_notifications.push(std::make_unique<CNotification>(type, clubId));
        }
    }
    m_clubs.clear();
    m_notifications.push(std::make_unique<CNotification>(ntClubsListUpdated));
}

} // namespace Poker::cdm
