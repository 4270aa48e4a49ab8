#include "datamodel/stores/clubs_store.h"

#include "base/date_time.h"

#include <unordered_set>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

template <typename Request>
std::uint64_t countRequests(const std::unordered_map<std::uint32_t, Request>& requests,
                            bool includeReviewed)
{
    if (includeReviewed) {
        return requests.size();
    }
    std::uint64_t count = 0;
    for (const auto& entry : requests) {
        count += entry.second.reviewed ? 0 : 1;
    }
    return count;
}

template <typename Request>
std::vector<Request> copyRequests(const std::unordered_map<std::uint32_t, Request>& requests,
                                  bool includeReviewed)
{
    std::vector<Request> result;
    result.reserve(requests.size());
    for (const auto& entry : requests) {
        if (includeReviewed || !entry.second.reviewed) {
            result.push_back(entry.second);
        }
    }
    return result;
}

// The requests of one table or tournament of a club.
template <typename Request>
std::vector<Request> copyNestedRequests(
    const std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, Request>>& byOwner,
    std::uint32_t ownerId, bool includeReviewed)
{
    const auto it = byOwner.find(ownerId);
    return it == byOwner.end() ? std::vector<Request>() : copyRequests(it->second, includeReviewed);
}

template <typename Map> std::int64_t amountOf(const Map& balances, std::int32_t moneyType)
{
    const auto it = balances.find(moneyType);
    return it == balances.end() ? 0 : it->second;
}

// Balance messages only ever update a money type the record already lists.
template <typename Map>
void replaceListedAmount(Map& balances, std::int32_t moneyType, std::int64_t amount)
{
    const auto it = balances.find(moneyType);
    if (it != balances.end()) {
        it->second = amount;
    }
}

} // namespace

CClubsStore::CClubsStore(CNotificationQueue& notifications) : m_notifications(notifications) {}

CClubsStore::~CClubsStore()
{
    CMutexLocker lock(m_mutex);
    m_clubs.clear();
    m_unions.clear();
}

const CClubData* CClubsStore::findClub(std::uint32_t clubId) const
{
    const auto it = m_clubs.find(clubId);
    return it == m_clubs.end() ? nullptr : &it->second;
}

CClubData* CClubsStore::findClub(std::uint32_t clubId)
{
    const auto it = m_clubs.find(clubId);
    return it == m_clubs.end() ? nullptr : &it->second;
}

CClubData& CClubsStore::getOrCreateClub(std::uint32_t clubId)
{
    const auto [it, inserted] = m_clubs.try_emplace(clubId);
    if (inserted) {
        it->second.info.id = clubId;
    }
    return it->second;
}

const CClubUnionData* CClubsStore::findUnion(std::uint32_t unionId) const
{
    const auto it = m_unions.find(unionId);
    return it == m_unions.end() ? nullptr : &it->second;
}

CClubUnionData* CClubsStore::findUnion(std::uint32_t unionId)
{
    const auto it = m_unions.find(unionId);
    return it == m_unions.end() ? nullptr : &it->second;
}

CClubUnionData& CClubsStore::getOrCreateUnion(std::uint32_t unionId)
{
    const auto [it, inserted] = m_unions.try_emplace(unionId);
    if (inserted) {
        it->second.info.id = unionId;
        it->second.localNow = nullDateTime();
    }
    return it->second;
}

// --- Clubs ---------------------------------------------------------------------------------

std::vector<CClubInfo> CClubsStore::getClubs(bool includeRoleU) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubInfo> result;
    result.reserve(m_clubs.size());
    for (const auto& [clubId, club] : m_clubs) {
        if (club.hasRecord && !club.removed && (includeRoleU || club.info.playerRole != 'U')) {
            result.push_back(club.info);
        }
    }
    return result;
}

CClubInfo CClubsStore::getClubInfo(std::uint32_t clubId) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? club->info : CClubInfo();
}

std::vector<CClubTablePlayerInfoEx> CClubsStore::getClubMembers(std::uint32_t clubId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubTablePlayerInfoEx> result;
    if (const CClubData* club = findClub(clubId)) {
        result.reserve(club->members.size());
        for (const auto& entry : club->members) {
            result.push_back(entry.second);
        }
    }
    return result;
}

std::uint64_t CClubsStore::countClubMembershipRequests(std::uint32_t clubId,
                                                       bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? countRequests(club->membershipRequests, includeReviewed) : 0;
}

std::vector<CClubMembershipRequestInfo>
CClubsStore::getClubMembershipRequests(std::uint32_t clubId, bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? copyRequests(club->membershipRequests, includeReviewed)
                : std::vector<CClubMembershipRequestInfo>();
}

std::vector<CClubTableParticipationRequestInfo>
CClubsStore::getTableParticipationRequests(std::uint32_t clubId, std::uint32_t tableId,
                                           bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? copyNestedRequests(club->tableParticipationRequests, tableId, includeReviewed)
                : std::vector<CClubTableParticipationRequestInfo>();
}

bool CClubsStore::hasUnreviewedTableParticipationRequest(std::uint32_t clubId,
                                                         std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    if (!club) {
        return false;
    }
    const auto it = club->tableParticipationRequests.find(tableId);
    return it != club->tableParticipationRequests.end() && countRequests(it->second, false) > 0;
}

std::vector<CClubTournamentRegistrationRequestInfo>
CClubsStore::getTournamentRegistrationRequests(std::uint32_t clubId, std::uint32_t tournamentId,
                                               bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? copyNestedRequests(club->tournamentRegistrationRequests, tournamentId,
                                     includeReviewed)
                : std::vector<CClubTournamentRegistrationRequestInfo>();
}

std::uint64_t CClubsStore::countUnionMembershipRequests(std::uint32_t unionId,
                                                        bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubUnionData* unionData = findUnion(unionId);
    return unionData ? countRequests(unionData->membershipRequests, includeReviewed) : 0;
}

std::vector<CClubUnionMembershipRequestInfo>
CClubsStore::getUnionMembershipRequests(std::uint32_t unionId, bool includeReviewed) const
{
    CMutexLocker lock(m_mutex);
    const CClubUnionData* unionData = findUnion(unionId);
    return unionData ? copyRequests(unionData->membershipRequests, includeReviewed)
                     : std::vector<CClubUnionMembershipRequestInfo>();
}

// --- Table and tournament ids ----------------------------------------------------------------

std::vector<std::uint32_t> CClubsStore::getClubTableIds(std::uint32_t clubId, bool withUnion) const
{
    return gatherIds(clubId, withUnion, &CClubData::clubTableIds, &CClubData::unionTableIds);
}

std::vector<std::uint32_t> CClubsStore::getClubTournamentIds(std::uint32_t clubId,
                                                             bool withUnion) const
{
    return gatherIds(clubId, withUnion, &CClubData::clubTournamentIds,
                     &CClubData::unionTournamentIds);
}

std::vector<std::uint32_t> CClubsStore::gatherIds(std::uint32_t clubId, bool withUnion,
                                                  IdList CClubData::*own,
                                                  IdList CClubData::*shared) const
{
    CMutexLocker lock(m_mutex);
    // A shared table may be listed by several clubs of a union; the lobby shows it once.
    std::vector<std::uint32_t> result;
    std::unordered_set<std::uint32_t> seen;
    const auto append = [&result, &seen](const IdList& ids) {
        for (const std::uint32_t id : ids) {
            if (seen.insert(id).second) {
                result.push_back(id);
            }
        }
    };

    if (clubId == 0) {
        for (const auto& entry : m_clubs) {
            if (!entry.second.removed) {
                append(entry.second.*own);
                append(entry.second.*shared);
            }
        }
        return result;
    }
    const CClubData* club = findClub(clubId);
    if (!club) {
        return result;
    }
    append(club->*own);
    append(club->*shared);
    const std::uint32_t unionId = club->info.unionId;
    if (withUnion && unionId != 0) {
        for (const auto& [otherId, other] : m_clubs) {
            if (otherId != clubId && !other.removed && other.info.unionId == unionId) {
                append(other.*shared);
            }
        }
    }
    return result;
}

// --- Balances --------------------------------------------------------------------------------

std::int64_t CClubsStore::getClubBalance(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? amountOf(club->info.balanceList, moneyType) : 0;
}

void CClubsStore::setClubBalance(std::uint32_t clubId, std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        replaceListedAmount(club->info.balanceList, moneyType, amount);
    }
}

std::int64_t CClubsStore::getClubUnionBalance(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? amountOf(club->info.unionBalanceList, moneyType) : 0;
}

void CClubsStore::setClubUnionBalance(std::uint32_t clubId, std::int32_t moneyType,
                                      std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        replaceListedAmount(club->info.unionBalanceList, moneyType, amount);
    }
}

std::int64_t CClubsStore::getClubPlayerBalance(std::uint32_t clubId, std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    return club ? amountOf(club->info.playerBalanceList, moneyType) : 0;
}

void CClubsStore::setClubPlayerBalance(std::uint32_t clubId, std::int32_t moneyType,
                                       std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubData* club = findClub(clubId)) {
        replaceListedAmount(club->info.playerBalanceList, moneyType, amount);
    }
}

std::int64_t CClubsStore::getClubMemberBalance(std::uint32_t clubId, std::uint32_t playerId,
                                               std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClubData* club = findClub(clubId);
    if (!club) {
        return 0;
    }
    const auto it = club->members.find(playerId);
    return it == club->members.end() ? 0 : amountOf(it->second.balances, moneyType);
}

void CClubsStore::setClubMemberBalance(std::uint32_t clubId, std::uint32_t playerId,
                                       std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    CClubData* club = findClub(clubId);
    if (!club) {
        return;
    }
    const auto it = club->members.find(playerId);
    if (it != club->members.end()) {
        replaceListedAmount(it->second.balances, moneyType, amount);
    }
}

std::int64_t CClubsStore::getUnionBalance(std::uint32_t unionId, std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CClubUnionData* unionData = findUnion(unionId);
    return unionData ? amountOf(unionData->info.balanceList, moneyType) : 0;
}

void CClubsStore::setUnionBalance(std::uint32_t unionId, std::int32_t moneyType,
                                  std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubUnionData* unionData = findUnion(unionId)) {
        replaceListedAmount(unionData->info.balanceList, moneyType, amount);
    }
}

// --- Unions ----------------------------------------------------------------------------------

std::vector<CClubUnionInfo> CClubsStore::getUnions() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubUnionInfo> result;
    result.reserve(m_unions.size());
    for (const auto& entry : m_unions) {
        if (entry.second.hasRecord && !entry.second.removed) {
            result.push_back(entry.second.info);
        }
    }
    return result;
}

} // namespace Poker::cdm
