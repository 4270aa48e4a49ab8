#include "datamodel/tournament_players_paging.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

void CTournamentPlayersDownloads::start(std::uint32_t tournamentId, std::int32_t offset,
                                        std::int32_t pageSize, const orv::base::CStringUtf8& sortBy,
                                        const void* owner, std::uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    if (found != m_downloads.end() && !found->second.handedOver && offset != 0) {
        return;
    }
    CTournamentPlayersPaging& download = m_downloads[tournamentId];
    download = CTournamentPlayersPaging();
    download.pageSize = pageSize;
    download.sortBy = sortBy;
    download.owner = owner;
    download.awaitedRequestId = requestId;
}

CTournamentPlayersDownloads::CStep
CTournamentPlayersDownloads::addPage(std::uint32_t tournamentId, std::uint32_t requestId,
                                     const std::vector<CPlayerInTournamentInfo>& page,
                                     std::int32_t offset, std::int32_t totalAmount)
{
    CMutexLocker lock(m_mutex);
    CStep step;
    const auto found = m_downloads.find(tournamentId);
    if (found == m_downloads.end() || found->second.awaitedRequestId != requestId ||
        found->second.handedOver) {
        return step;
    }
    CTournamentPlayersPaging& download = found->second;
    download.players.insert(download.players.end(), page.begin(), page.end());
    // In 64 bits: offsets and totals come from the server.
    const std::int64_t collected = static_cast<std::int64_t>(download.players.size());
    const std::int64_t nextOffset = std::int64_t{offset} + download.pageSize;
    if (collected >= totalAmount || page.empty() || download.pageSize <= 0 ||
        nextOffset >= totalAmount) {
        step.kind = CStep::Kind::Complete;
        step.players = std::move(download.players);
        download.players.clear();
        download.handedOver = true;
        return step;
    }
    step.kind = CStep::Kind::NextPage;
    step.offset = static_cast<std::int32_t>(nextOffset);
    step.amount = static_cast<std::int32_t>(
        std::min<std::int64_t>(download.pageSize, std::int64_t{totalAmount} - nextOffset));
    step.sortBy = download.sortBy;
    step.owner = download.owner;
    return step;
}

bool CTournamentPlayersDownloads::awaitPage(std::uint32_t tournamentId,
                                            std::uint32_t previousRequestId,
                                            std::uint32_t nextRequestId)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    if (found == m_downloads.end() || found->second.awaitedRequestId != previousRequestId ||
        found->second.handedOver) {
        return false;
    }
    found->second.awaitedRequestId = nextRequestId;
    return true;
}

void CTournamentPlayersDownloads::abandon(std::uint32_t tournamentId, std::uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    if (found != m_downloads.end() && found->second.awaitedRequestId == requestId &&
        !found->second.handedOver) {
        m_downloads.erase(found);
    }
}

void CTournamentPlayersDownloads::finish(std::uint32_t tournamentId, std::uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    if (found != m_downloads.end() && found->second.awaitedRequestId == requestId &&
        found->second.handedOver) {
        m_downloads.erase(found);
    }
}

bool CTournamentPlayersDownloads::isRunning(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_downloads.count(tournamentId) != 0;
}

bool CTournamentPlayersDownloads::awaitsPage(std::uint32_t tournamentId,
                                             std::uint32_t requestId) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    return found != m_downloads.end() && found->second.awaitedRequestId == requestId &&
           !found->second.handedOver;
}

std::vector<CPlayerInTournamentInfo>
CTournamentPlayersDownloads::collected(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_downloads.find(tournamentId);
    return found == m_downloads.end() ? std::vector<CPlayerInTournamentInfo>()
                                      : found->second.players;
}

} // namespace Poker::cdm
