// The player side of the tournaments store: entry statuses and their countdowns, players
// lists with their index by player, the tournaments each player is in, and the rebuy decision
// windows.

#include "base/date_time.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tournaments_store.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

// a - b as 32-bit two's complement: the countdowns wrap like the server's 32-bit clock fields
// instead of overflowing.
std::int32_t wrappingDifference32(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t notNegative(std::int32_t seconds)
{
    return std::max<std::int32_t>(0, seconds);
}

// An entry of a players list: (player id, entry index).
struct SPlayerEntryKey
{
    std::uint32_t playerId;
    std::uint64_t entryIdx;

    bool operator==(const SPlayerEntryKey& other) const
    {
        return playerId == other.playerId && entryIdx == other.entryIdx;
    }
};

struct SPlayerEntryKeyHash
{
    std::size_t operator()(const SPlayerEntryKey& key) const noexcept
    {
        return std::hash<std::uint64_t>()(key.entryIdx * 0x9E3779B97F4A7C15ull ^ key.playerId);
    }
};

SPlayerEntryKey entryKeyOf(const CPlayerInTournamentInfo& record)
{
    return SPlayerEntryKey{record.id, record.plEntryIdx};
}

bool holdsTournament(const std::vector<std::uint32_t>& ids, std::uint32_t tournamentId)
{
    return std::find(ids.begin(), ids.end(), tournamentId) != ids.end();
}

} // namespace

// --- Countdowns ---------------------------------------------------------------------------

std::int32_t CPlayerInTournamentStatus::secondsSinceReceived(std::int64_t now) const
{
    return receivedAt > 0 ? wrappingDifference32(now, receivedAt) : 0;
}

std::int32_t CPlayerInTournamentStatus::rebuySecondsLeft(std::int64_t now) const
{
    return notNegative(wrappingDifference32(secondsToRebuyPeriodEnd, secondsSinceReceived(now)));
}

std::int32_t CPlayerInTournamentStatus::addonSecondsLeft(std::int64_t now) const
{
    return notNegative(wrappingDifference32(secondsToAddonPeriodEnd, secondsSinceReceived(now)));
}

std::int32_t CPlayerInTournamentStatus::reEntrySecondsLeft(std::int64_t now) const
{
    return notNegative(wrappingDifference32(secondsToReEntryPeriodEnd, secondsSinceReceived(now)));
}

std::int32_t CPlayerInTournamentStatus::lateRegistrationSecondsLeft(std::int64_t now) const
{
    const std::int32_t elapsed = enableCountDownSecondsToLRE ? secondsSinceReceived(now) : 0;
    return notNegative(wrappingDifference32(secondsToLateRegistrationPeriodEnd, elapsed));
}

bool CPlayerInTournamentStatus::isLateRegistrationOpen(std::int64_t now) const
{
    return lateRegistrationSecondsLeft(now) > 0;
}

std::int32_t CPlayersAwaitingRebuy::secondsLeftAt(const CStringUtf8& now) const
{
    if (startedAt.isEmpty()) {
        return -1;
    }
    return wrappingDifference32(secondsLeft, Poker::timeDiff(now, startedAt));
}

std::int32_t CPlayersAwaitingRebuy::secondsLeftNow() const
{
    return secondsLeftAt(Poker::currentDateTime());
}

// --- Entries of the logged-in player -------------------------------------------------------

void CTournamentsStore::setPlayerEntry(std::uint32_t tournamentId, std::int32_t entryIdx,
                                       const CPlayerInTournamentStatus& status)
{
    CMutexLocker lock(m_mutex);
    findOrCreate(tournamentId).playerEntries[entryIdx].status = status;
}

CPlayerInTournamentStatus CTournamentsStore::getPlayerEntry(std::uint32_t tournamentId,
                                                            std::int32_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return CPlayerInTournamentStatus();
    }
    const auto it = stored->playerEntries.find(entryIdx);
    return it == stored->playerEntries.end() ? CPlayerInTournamentStatus() : it->second.status;
}

void CTournamentsStore::setEntrySeated(std::uint32_t tournamentId, std::int32_t entryIdx,
                                       bool seated)
{
    CMutexLocker lock(m_mutex);
    findOrCreate(tournamentId).playerEntries[entryIdx].seated = seated;
}

// --- Players lists -------------------------------------------------------------------------

void CTournamentsStore::setPlayers(std::uint32_t tournamentId,
                                   const std::vector<CPlayerInTournamentInfo>& list)
{
    // The replaced list and index are destroyed after the lock is released.
    std::vector<CPlayerInTournamentInfo> retiredPlayers;
    PlayerEntriesIndex retiredIndex;
    CMutexLocker lock(m_mutex);
    CStoredTournament& stored = findOrCreate(tournamentId);
    const bool hasUnchanged =
        std::any_of(list.begin(), list.end(), [](const CPlayerInTournamentInfo& record) {
            return record.entryState == CPlayerInTournamentInfo::kEntryUnchanged;
        });
    // The first stored record of each entry, for the unchanged items to take.
    std::unordered_map<SPlayerEntryKey, std::size_t, SPlayerEntryKeyHash> storedIndex;
    if (hasUnchanged) {
        storedIndex.reserve(stored.players.size());
        for (std::size_t i = 0; i < stored.players.size(); ++i) {
            storedIndex.emplace(entryKeyOf(stored.players[i]), i);
        }
    }
    // Where each record of the new list comes from; null for an unchanged item that has no
    // stored record (it is dropped).
    std::vector<const CPlayerInTournamentInfo*> sources(list.size(), nullptr);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].entryState != CPlayerInTournamentInfo::kEntryUnchanged) {
            sources[i] = &list[i];
        } else if (const auto it = storedIndex.find(entryKeyOf(list[i])); it != storedIndex.end()) {
            sources[i] = &stored.players[it->second];
        }
        kept += sources[i] != nullptr ? 1 : 0;
    }
    std::vector<CPlayerInTournamentInfo> players;
    players.reserve(kept);
    for (const CPlayerInTournamentInfo* source : sources) {
        if (source != nullptr) {
            players.push_back(*source);
        }
    }
    PlayerEntriesIndex byPlayer;
    byPlayer.max_load_factor(1.0f);
    byPlayer.reserve(players.size());
    // Walking backwards puts each player's records in reverse list order.
    for (std::size_t i = players.size(); i-- > 0;) {
        byPlayer[players[i].id].push_back(players[i]);
    }
    retiredPlayers.swap(stored.players);
    retiredIndex.swap(stored.entriesByPlayer);
    stored.players = std::move(players);
    stored.entriesByPlayer = std::move(byPlayer);
    syncPlayerTournaments(tournamentId, list);
}

void CTournamentsStore::syncPlayerTournaments(std::uint32_t tournamentId,
                                              const std::vector<CPlayerInTournamentInfo>& list)
{
    // Unchanged items count: the player is still in the tournament.
    std::unordered_set<std::uint32_t> listed;
    listed.reserve(list.size());
    for (const CPlayerInTournamentInfo& record : list) {
        listed.insert(record.id);
    }
    for (auto& [playerId, tournamentIds] : m_playerTournaments) {
        const bool holds = holdsTournament(tournamentIds, tournamentId);
        const bool isListed = listed.count(playerId) != 0;
        if (holds && !isListed) {
            tournamentIds.erase(
                std::remove(tournamentIds.begin(), tournamentIds.end(), tournamentId),
                tournamentIds.end());
        } else if (!holds && isListed) {
            tournamentIds.push_back(tournamentId);
        }
    }
    for (const CPlayerInTournamentInfo& record : list) {
        m_playerTournaments.try_emplace(record.id, std::vector<std::uint32_t>{tournamentId});
    }
}

std::vector<CPlayerInTournamentInfo> CTournamentsStore::getPlayers(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? std::vector<CPlayerInTournamentInfo>() : stored->players;
}

CPlayerInTournamentInfo CTournamentsStore::getPlayer(std::uint32_t tournamentId,
                                                     std::uint32_t playerId,
                                                     std::uint64_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored != nullptr) {
        for (const CPlayerInTournamentInfo& record : stored->players) {
            if (record.id == playerId && record.plEntryIdx == entryIdx) {
                return record;
            }
        }
    }
    return CPlayerInTournamentInfo();
}

void CTournamentsStore::updatePlayer(std::uint32_t tournamentId,
                                     const CPlayerInTournamentInfo& record)
{
    CMutexLocker lock(m_mutex);
    CStoredTournament& stored = findOrCreate(tournamentId);
    for (CPlayerInTournamentInfo& player : stored.players) {
        if (player.id == record.id && player.plEntryIdx == record.plEntryIdx) {
            player = record;
            player.tournamentId = tournamentId;
            return;
        }
    }
}

void CTournamentsStore::getEntriesOfPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                                           std::vector<CPlayerInTournamentInfo>& out) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return;
    }
    const auto it = stored->entriesByPlayer.find(playerId);
    if (it != stored->entriesByPlayer.end()) {
        out = it->second;
    }
}

// --- The tournaments of each player --------------------------------------------------------

void CTournamentsStore::setPlayerTournamentIds(std::uint32_t playerId,
                                               const std::vector<std::uint32_t>& tournamentIds)
{
    CMutexLocker lock(m_mutex);
    m_playerTournaments[playerId] = tournamentIds;
}

void CTournamentsStore::addPlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0) {
        return;
    }
    CMutexLocker lock(m_mutex);
    std::vector<std::uint32_t>& ids = m_playerTournaments[playerId];
    if (!holdsTournament(ids, tournamentId)) {
        ids.push_back(tournamentId);
    }
}

void CTournamentsStore::removePlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0) {
        return;
    }
    CMutexLocker lock(m_mutex);
    const auto it = m_playerTournaments.find(playerId);
    if (it == m_playerTournaments.end()) {
        return;
    }
    std::vector<std::uint32_t>& ids = it->second;
    const auto position = std::find(ids.begin(), ids.end(), tournamentId);
    if (position == ids.end()) {
        return;
    }
    ids.erase(position);
    if (ids.empty()) {
        m_playerTournaments.erase(it);
    }
}

std::vector<std::uint32_t> CTournamentsStore::getPlayerTournamentIds(std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const auto it = m_playerTournaments.find(playerId);
    return it == m_playerTournaments.end() ? std::vector<std::uint32_t>() : it->second;
}

std::vector<CTournamentInfo> CTournamentsStore::getPlayerTournaments(std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const auto known = m_playerTournaments.find(playerId);
    const std::vector<std::uint32_t> none;
    const std::vector<std::uint32_t>& ids =
        known == m_playerTournaments.end() ? none : known->second;
    // entriesByPlayer holds exactly the player ids of `players`.
    std::vector<CTournamentInfo> result;
    for (const auto& [tournamentId, stored] : m_tournaments) {
        if (!stored->hidden &&
            (holdsTournament(ids, tournamentId) || stored->entriesByPlayer.count(playerId) != 0)) {
            result.push_back(stored->info);
        }
    }
    return result;
}

bool CTournamentsStore::isPlayerRegistered(std::uint32_t tournamentId, std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const auto known = m_playerTournaments.find(playerId);
    if (known != m_playerTournaments.end() && holdsTournament(known->second, tournamentId)) {
        return true;
    }
    const CStoredTournament* stored = find(tournamentId);
    return stored != nullptr &&
           (stored->info.playerRegistered || stored->entriesByPlayer.count(playerId) != 0);
}

std::uint32_t CTournamentsStore::getPlayerEntryCount(std::uint32_t tournamentId,
                                                     std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return 0;
    }
    const auto entries = stored->entriesByPlayer.find(playerId);
    if (entries != stored->entriesByPlayer.end()) {
        return static_cast<std::uint32_t>(entries->second.size());
    }
    // Without a record in the players list, the tournament is among the player's tournaments
    // only through playerTournaments, and only while it is visible.
    const auto known = m_playerTournaments.find(playerId);
    return !stored->hidden && known != m_playerTournaments.end() &&
                   holdsTournament(known->second, tournamentId)
               ? 1
               : 0;
}

bool CTournamentsStore::playerHasFinished(const CStoredTournament& stored,
                                          const std::int32_t* entryIdx) const
{
    if (stored.info.playerPlace >= 0) {
        return true;
    }
    const auto entries = stored.entriesByPlayer.find(m_account.getPlayerId());
    if (entries == stored.entriesByPlayer.end()) {
        return false;
    }
    return std::any_of(entries->second.begin(), entries->second.end(),
                       [entryIdx](const CPlayerInTournamentInfo& record) {
                           return record.outLevel != -1 &&
                                  (entryIdx == nullptr ||
                                   static_cast<std::int64_t>(record.plEntryIdx) == *entryIdx);
                       });
}

bool CTournamentsStore::hasPlayerPlayed(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return false;
    }
    const bool seated = std::any_of(stored->playerEntries.begin(), stored->playerEntries.end(),
                                    [](const auto& entry) { return entry.second.seated; });
    return seated || playerHasFinished(*stored, nullptr);
}

bool CTournamentsStore::hasEntryPlayed(std::uint32_t tournamentId, std::int32_t entryIdx) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return false;
    }
    const auto entry = stored->playerEntries.find(entryIdx);
    if (entry == stored->playerEntries.end()) {
        return false;
    }
    return entry->second.seated || playerHasFinished(*stored, &entryIdx);
}

// --- Rebuy decision windows ----------------------------------------------------------------

void CTournamentsStore::setPlayersAwaitingRebuy(std::uint32_t tournamentId,
                                                const CPlayersAwaitingRebuy& record)
{
    CMutexLocker lock(m_mutex);
    std::vector<CPlayersAwaitingRebuy>& windows = findOrCreate(tournamentId).awaitingRebuy;
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [&record](const CPlayersAwaitingRebuy& window) {
                                     return window.tableId == record.tableId;
                                 });
    if (it == windows.end()) {
        windows.push_back(record);
        windows.back().startedAt = Poker::currentDateTime();
    } else if (it->players.empty()) {
        it->tableId = record.tableId;
        it->secondsLeft = record.secondsLeft;
        it->players = record.players;
        it->startedAt = Poker::currentDateTime();
    } else {
        // A window is running: its countdown goes on.
        it->players = record.players;
    }
}

CPlayersAwaitingRebuy CTournamentsStore::getPlayersAwaitingRebuy(std::uint32_t tournamentId,
                                                                 std::int32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    if (stored != nullptr) {
        for (const CPlayersAwaitingRebuy& window : stored->awaitingRebuy) {
            if (window.tableId == tableId) {
                return window;
            }
        }
    }
    return CPlayersAwaitingRebuy();
}

} // namespace Poker::cdm
