#include "datamodel/stores/account_store.h"

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

std::uint32_t CAccountStore::getPlayerId() const
{
    CMutexLocker lock(m_mutex);
    return m_playerId;
}

void CAccountStore::setPlayerId(std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    m_playerId = playerId;
}

std::uint32_t CAccountStore::getPlayerLevel() const
{
    CMutexLocker lock(m_mutex);
    return m_playerLevel;
}

void CAccountStore::setPlayerLevel(std::uint32_t levelId)
{
    CMutexLocker lock(m_mutex);
    m_playerLevel = levelId;
}

} // namespace Poker::cdm
