// Club unions: their records, member clubs, jackpot balance, removal mark and role look-ups.

#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/clubs_store.h"

#include <memory>
#include <utility>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

// --- Updates ---------------------------------------------------------------------------------

void CClubsStore::updateUnion(const CClubUnionInfo& info)
{
    CMutexLocker lock(m_mutex);
    CClubUnionData& unionData = getOrCreateUnion(info.id);
    unionData.info = info;
    unionData.hasRecord = true;
}

void CClubsStore::setUnionMembers(std::uint32_t unionId, const orv::base::CStringUtf8& localNow,
                                  const std::vector<CClubInfo>& clubs)
{
    CMutexLocker lock(m_mutex);
    CClubUnionData& unionData = getOrCreateUnion(unionId);
    unionData.localNow = localNow;
    unionData.memberClubs.clear();
    for (const CClubInfo& club : clubs) {
        unionData.memberClubs[club.id] = club;
    }
}

void CClubsStore::setUnionJackpotBalance(std::uint32_t unionId, std::int32_t /*moneyType*/,
                                         std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    if (CClubUnionData* unionData = findUnion(unionId)) {
        unionData->info.badBeatMonteCarloBoardJackpot = amount;
    }
}

void CClubsStore::putUnionMember(std::uint32_t unionId, const CClubInfo& club)
{
    CMutexLocker lock(m_mutex);
    if (CClubUnionData* unionData = findUnion(unionId)) {
        unionData->memberClubs[club.id] = club;
    }
}

void CClubsStore::markUnionRemoved(std::uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    if (CClubUnionData* unionData = findUnion(unionId)) {
        unionData->removed = true;
    }
}

bool CClubsStore::restoreUnion(std::uint32_t unionId)
{
    CMutexLocker lock(m_mutex);
    CClubUnionData* unionData = findUnion(unionId);
    if (!unionData) {
        return false;
    }
    unionData->removed = false;
    return true;
}

void CClubsStore::clearUnions()
{
    CMutexLocker lock(m_mutex);
    if (m_unions.empty()) {
        return;
    }
    m_unions.clear();
    m_notifications.push(std::make_unique<CNotification>(ntClubUnionsUpdated));
}

// --- Getters ---------------------------------------------------------------------------------

CClubUnionInfo CClubsStore::getUnionInfo(std::uint32_t unionId) const
{
    CMutexLocker lock(m_mutex);
    const CClubUnionData* unionData = findUnion(unionId);
    return unionData ? unionData->info : CClubUnionInfo();
}

std::vector<CClubInfo> CClubsStore::getUnionMembers(std::uint32_t unionId,
                                                    orv::base::CStringUtf8& localNow) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CClubInfo> result;
    const CClubUnionData* unionData = findUnion(unionId);
    if (!unionData) {
        return result;
    }
    localNow = unionData->localNow;
    result.reserve(unionData->memberClubs.size());
    for (const auto& entry : unionData->memberClubs) {
        result.push_back(entry.second);
    }
    return result;
}

std::vector<CClubInfo> CClubsStore::getUnionMembers(std::uint32_t unionId) const
{
    orv::base::CStringUtf8 localNow;
    return getUnionMembers(unionId, localNow);
}

std::int64_t CClubsStore::getUnionJackpotBalance(std::uint32_t unionId) const
{
    CMutexLocker lock(m_mutex);
    const CClubUnionData* unionData = findUnion(unionId);
    return unionData ? unionData->info.badBeatMonteCarloBoardJackpot : 0;
}

CClubInfo CClubsStore::takeUnionMember(std::uint32_t unionId, std::uint32_t clubId)
{
    CMutexLocker lock(m_mutex);
    CClubUnionData* unionData = findUnion(unionId);
    if (!unionData) {
        return CClubInfo();
    }
    const auto it = unionData->memberClubs.find(clubId);
    if (it == unionData->memberClubs.end()) {
        return CClubInfo();
    }
    CClubInfo club = std::move(it->second);
    unionData->memberClubs.erase(it);
    return club;
}

void CClubsStore::getUnionRoles(std::uint32_t unionId, char& ownerClubRole,
                                char& maxMemberRole) const
{
    // One lock over both look-ups: the union and its owner club are read as one state.
    CMutexLocker lock(m_mutex);
    const CClubUnionInfo info = getUnionInfo(unionId);
    maxMemberRole = info.maxRoleForUnionMembers;
    ownerClubRole = 'X';
    if (info.id != 0) {
        const CClubInfo ownerClub = getClubInfo(info.unionOwnerClubId);
        if (ownerClub.id != 0) {
            ownerClubRole = ownerClub.playerRole;
        }
    }
}

void CClubsStore::getClubUnionRoles(std::uint32_t clubId, char& ownerClubRole,
                                    char& maxMemberRole) const
{
    CMutexLocker lock(m_mutex);
    ownerClubRole = 'X';
    maxMemberRole = 'X';
    const CClubData* club = findClub(clubId);
    if (club && club->info.unionId != 0) {
        getUnionRoles(club->info.unionId, ownerClubRole, maxMemberRole);
    }
}

} // namespace Poker::cdm
