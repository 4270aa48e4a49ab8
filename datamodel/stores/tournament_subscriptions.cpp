#include "datamodel/stores/tournament_subscriptions.h"

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

bool CTournamentSubscriptions::hasSubscribers(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_windowsByTournament.count(tournamentId) != 0;
}

void CTournamentSubscriptions::addSubscriber(std::uint32_t tournamentId, const QObject* window)
{
    CMutexLocker lock(m_mutex);
    m_windowsByTournament[tournamentId].insert(window);
}

void CTournamentSubscriptions::removeSubscriber(std::uint32_t tournamentId, const QObject* window)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_windowsByTournament.find(tournamentId);
    if (found == m_windowsByTournament.end()) {
        return;
    }
    found->second.erase(window);
    if (found->second.empty()) {
        m_windowsByTournament.erase(found);
    }
}

bool CTournamentSubscriptions::beginSubscribe(std::uint32_t tournamentId, const QObject* window,
                                              bool force)
{
    CMutexLocker lock(m_mutex);
    if (hasSubscribers(tournamentId) && !force) {
        addSubscriber(tournamentId, window);
        return false;
    }
    return true;
}

bool CTournamentSubscriptions::endSubscribe(std::uint32_t tournamentId, const QObject* window)
{
    CMutexLocker lock(m_mutex);
    if (!hasSubscribers(tournamentId)) {
        return false;
    }
    removeSubscriber(tournamentId, window);
    return !hasSubscribers(tournamentId);
}

} // namespace Poker::cdm
