// The replay look-ups of the tables store: they copy a table's recent games under the store's
// mutex and ask the game look-up after releasing it.
#include "datamodel/stores/tables_store.h"

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

std::vector<CTablesStore::RecentGame> CTablesStore::copyRecentGames(std::uint32_t tableId,
                                                                    std::uint32_t* flags) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    if (data == nullptr) {
        return {};
    }
    if (flags != nullptr) {
        *flags = data->permanent.flags;
    }
    return data->recentGames;
}

bool CTablesStore::accepts(std::uint32_t gameId, bool finishedOnly, bool fastFold) const
{
    if (!finishedOnly && !fastFold) {
        return true;
    }
    const CReplayGameFacts facts = m_gameLookup ? m_gameLookup(gameId) : CReplayGameFacts();
    if (fastFold && facts.fastFoldRealTableId < 2) {
        return false;
    }
    return !finishedOnly || facts.finished;
}

std::uint32_t CTablesStore::findGameIdForReplay(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                bool finishedOnly) const
{
    const std::vector<RecentGame> games = copyRecentGames(tableId, nullptr);
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        if (it->second == playerEntryIdx && accepts(it->first, finishedOnly, false)) {
            return it->first;
        }
    }
    return 0;
}

std::uint32_t CTablesStore::findFirstGameIdForReplay(std::uint32_t tableId,
                                                     std::uint32_t playerEntryIdx,
                                                     bool finishedOnly) const
{
    for (const RecentGame& game : copyRecentGames(tableId, nullptr)) {
        if (game.second == playerEntryIdx && accepts(game.first, finishedOnly, false)) {
            return game.first;
        }
    }
    return 0;
}

std::uint32_t CTablesStore::findNextGameId(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                           std::uint32_t gameId, bool finishedOnly) const
{
    const std::vector<RecentGame> games = copyRecentGames(tableId, nullptr);
    const RecentGame current(gameId, playerEntryIdx);
    std::size_t at = 0;
    while (at < games.size() && !(games[at] == current && at + 1 < games.size())) {
        ++at;
    }
    for (std::size_t next = at + 1; next < games.size(); ++next) {
        const RecentGame& game = games[next];
        if (game.first != gameId && game.second == playerEntryIdx &&
            accepts(game.first, finishedOnly, false)) {
            return game.first;
        }
    }
    return 0;
}

std::uint32_t CTablesStore::findAdjacentGameId(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::uint32_t gameId, bool finishedOnly) const
{
    std::uint32_t flags = 0;
    const std::vector<RecentGame> games = copyRecentGames(tableId, &flags);
    const bool fastFold = (flags & CTableInfoPermanent::kFlagFastFold) != 0;
    const RecentGame current(gameId, playerEntryIdx);
    std::size_t at = 1;
    while (at < games.size() && games[at] != current) {
        ++at;
    }
    if (at >= games.size()) {
        return 0;
    }
    for (std::size_t previous = at; previous-- > 0;) {
        const RecentGame& game = games[previous];
        if (game.first != gameId && game.second == playerEntryIdx &&
            accepts(game.first, finishedOnly, fastFold)) {
            return game.first;
        }
    }
    return 0;
}

} // namespace Poker::cdm
