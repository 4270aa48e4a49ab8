// Requests decided by club and union managers: club membership, union membership, table
// participation and tournament registration.

#include "datamodel/stores/clubs_store.h"

#include <functional>
#include <utility>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

template <typename Request, typename KeyOf>
void replaceRequests(std::unordered_map<std::uint32_t, Request>& stored,
                     const std::vector<Request>& requests, KeyOf keyOf)
{
    stored.clear();
    for (const Request& request : requests) {
        stored[std::invoke(keyOf, request)] = request;
    }
}

// The stored request, removed; the default record when absent.
template <typename Request>
Request takeRequest(std::unordered_map<std::uint32_t, Request>& stored, std::uint32_t key)
{
    const auto it = stored.find(key);
    if (it == stored.end()) {
        return Request();
    }
    Request request = std::move(it->second);
    stored.erase(it);
    return request;
}

// A table's or tournament's requests: a non-empty list replaces them, an empty one forgets
// the table or tournament.
template <typename Request>
void replaceNestedRequests(
    std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, Request>>& byOwner,
    std::uint32_t ownerId, const std::vector<Request>& requests)
{
    if (requests.empty()) {
        byOwner.erase(ownerId);
        return;
    }
    replaceRequests(byOwner[ownerId], requests, &Request::playerId);
}

template <typename Request>
Request takeNestedRequest(
    std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, Request>>& byOwner,
    std::uint32_t ownerId, std::uint32_t playerId)
{
    const auto it = byOwner.find(ownerId);
    return it == byOwner.end() ? Request() : takeRequest(it->second, playerId);
}

} // namespace

// --- Club membership -------------------------------------------------------------------------

void CClubsStore::setClubMembershipRequests(std::uint32_t clubId,
                                            const std::vector<CClubMembershipRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    replaceRequests(getOrCreateClub(clubId).membershipRequests, requests,
                    &CClubMembershipRequestInfo::playerId);
}

void CClubsStore::putClubMembershipRequest(const CClubMembershipRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(request.clubId)) {
        club->membershipRequests[request.playerId] = request;
    }
}

CClubMembershipRequestInfo CClubsStore::takeClubMembershipRequest(std::uint32_t clubId,
                                                                  std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    return club ? takeRequest(club->membershipRequests, playerId) : CClubMembershipRequestInfo();
}

// --- Union membership ------------------------------------------------------------------------

void CClubsStore::setUnionMembershipRequests(
    std::uint32_t unionId, const std::vector<CClubUnionMembershipRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    replaceRequests(getOrCreateUnion(unionId).membershipRequests, requests,
                    &CClubUnionMembershipRequestInfo::clubId);
}

void CClubsStore::putUnionMembershipRequest(std::uint32_t unionId,
                                            const CClubUnionMembershipRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (CClubUnionData* unionData = findUnion(unionId)) {
        unionData->membershipRequests[request.clubId] = request;
    }
}

CClubUnionMembershipRequestInfo CClubsStore::takeUnionMembershipRequest(std::uint32_t unionId,
                                                                        std::uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    CClubUnionData* unionData = findUnion(unionId);
    return unionData ? takeRequest(unionData->membershipRequests, clubId)
                     : CClubUnionMembershipRequestInfo();
}

// --- Table participation ---------------------------------------------------------------------

void CClubsStore::setTableParticipationRequests(
    std::uint32_t clubId, std::uint32_t tableId,
    const std::vector<CClubTableParticipationRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    replaceNestedRequests(getOrCreateClub(clubId).tableParticipationRequests, tableId, requests);
}

void CClubsStore::putTableParticipationRequest(std::uint32_t tableId,
                                               const CClubTableParticipationRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(request.clubId)) {
        club->tableParticipationRequests[tableId][request.playerId] = request;
    }
}

CClubTableParticipationRequestInfo
CClubsStore::takeTableParticipationRequest(std::uint32_t clubId, std::uint32_t tableId,
                                           std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    return club ? takeNestedRequest(club->tableParticipationRequests, tableId, playerId)
                : CClubTableParticipationRequestInfo();
}

// --- Tournament registration -----------------------------------------------------------------

void CClubsStore::setTournamentRegistrationRequests(
    std::uint32_t clubId, std::uint32_t tournamentId,
    const std::vector<CClubTournamentRegistrationRequestInfo>& requests)
{
    CMutexLocker lock(m_mutex);
    replaceNestedRequests(getOrCreateClub(clubId).tournamentRegistrationRequests, tournamentId,
                          requests);
}

void CClubsStore::putTournamentRegistrationRequest(
    const CClubTournamentRegistrationRequestInfo& request)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(request.clubId)) {
        club->tournamentRegistrationRequests[request.tournamentId][request.playerId] = request;
    }
}

CClubTournamentRegistrationRequestInfo
CClubsStore::takeTournamentRegistrationRequest(std::uint32_t clubId, std::uint32_t tournamentId,
                                               std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    return club ? takeNestedRequest(club->tournamentRegistrationRequests, tournamentId, playerId)
                : CClubTournamentRegistrationRequestInfo();
}

} // namespace Poker::cdm
