// The clubs of tables and tournaments, and the referral links of each player.

#include "datamodel/stores/clubs_store.h"

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

std::int32_t clubOfId(const std::unordered_map<std::uint32_t, std::int32_t>& clubIds,
                      std::uint32_t id)
{
    const auto it = clubIds.find(id);
    return it == clubIds.end() ? 0 : it->second;
}

ReferralMap copyReferralMap(const std::unordered_map<std::uint32_t, ReferralMap>& byPlayer,
                            std::uint32_t playerId)
{
    const auto it = byPlayer.find(playerId);
    return it == byPlayer.end() ? ReferralMap() : it->second;
}

void removeReferralEntry(std::unordered_map<std::uint32_t, ReferralMap>& byPlayer,
                         std::uint32_t playerId, std::uint32_t otherPlayerId)
{
    const auto it = byPlayer.find(playerId);
    if (it != byPlayer.end()) {
        it->second.erase(otherPlayerId);
    }
}

} // namespace

// --- Club look-ups ---------------------------------------------------------------------------
// Written and read by windows only; locked all the same, so a stray caller on another thread
// cannot corrupt the maps.

void CClubsStore::setTableClub(std::uint32_t tableId, std::int32_t clubId)
{
    CMutexLocker lock(m_mutex);
    m_tableClubIds[tableId] = clubId;
}

std::int32_t CClubsStore::getTableClub(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    return clubOfId(m_tableClubIds, tableId);
}

void CClubsStore::setTournamentClub(std::uint32_t tournamentId, std::int32_t clubId)
{
    CMutexLocker lock(m_mutex);
    m_tournamentClubIds[tournamentId] = clubId;
}

std::int32_t CClubsStore::getTournamentClub(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return clubOfId(m_tournamentClubIds, tournamentId);
}

// --- Referrals -------------------------------------------------------------------------------

void CClubsStore::putReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLocker lock(m_mutex);
    m_referrals[playerId][referral.rlplr] = referral;
}

void CClubsStore::removeReferral(std::uint32_t playerId, const CReferalInfo& referral)
{
    CMutexLocker lock(m_mutex);
    removeReferralEntry(m_referrals, playerId, referral.rlplr);
}

void CClubsStore::clearReferrals(std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    m_referrals[playerId].clear();
}

ReferralMap CClubsStore::getReferrals(std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    return copyReferralMap(m_referrals, playerId);
}

void CClubsStore::putReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLocker lock(m_mutex);
    m_referrers[playerId][referrer.rrplr] = referrer;
}

void CClubsStore::removeReferrer(std::uint32_t playerId, const CReferalInfo& referrer)
{
    CMutexLocker lock(m_mutex);
    removeReferralEntry(m_referrers, playerId, referrer.rrplr);
}

void CClubsStore::clearReferrers(std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    m_referrers[playerId].clear();
}

ReferralMap CClubsStore::getReferrers(std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    return copyReferralMap(m_referrers, playerId);
}

} // namespace Poker::cdm
