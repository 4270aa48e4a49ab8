#include "datamodel/stores/games_store.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "game/states/game_state_stepper.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"

#include <algorithm>
#include <utility>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

// --- Values --------------------------------------------------------------------------------

bool CTournamentLevelBlock::operator==(const CTournamentLevelBlock& other) const noexcept
{
    return level == other.level && currentBlind == other.currentBlind &&
           currentBigBlind == other.currentBigBlind && currentAnte == other.currentAnte &&
           nextBlind == other.nextBlind && nextBigBlind == other.nextBigBlind &&
           nextAnte == other.nextAnte && levelTime == other.levelTime &&
           breakTime == other.breakTime && resumeTime == other.resumeTime &&
           playTime == other.playTime && isLevelTimePaused == other.isLevelTimePaused &&
           receivedAt == other.receivedAt;
}

CGameRecord::CGameRecord() : beginStamp(nullDateTime()), endStamp(nullDateTime()) {}

CGameSnapshot::CGameSnapshot() : time(nullDateTime()) {}

CGameCursorCache::CGameCursorCache() = default;
CGameCursorCache::CGameCursorCache(const CGameCursorCache&) {}
CGameCursorCache& CGameCursorCache::operator=(const CGameCursorCache& other)
{
    if (this != &other) {
        stepper.reset();
        previous.reset();
        target.reset();
    }
    return *this;
}
CGameCursorCache::~CGameCursorCache() = default;

CGamePlayerStats& CGamePlayerStats::operator+=(const CGamePlayerStats& other) noexcept
{
    handsAsSmallBlind += other.handsAsSmallBlind;
    handsAsBigBlind += other.handsAsBigBlind;
    handsOther += other.handsOther;
    boardSeenAsSmallBlind += other.boardSeenAsSmallBlind;
    boardSeenAsBigBlind += other.boardSeenAsBigBlind;
    boardSeenOther += other.boardSeenOther;
    handsWon += other.handsWon;
    handsWonShown += other.handsWonShown;
    reached4Cards += other.reached4Cards;
    reached5Cards += other.reached5Cards;
    reached6Cards += other.reached6Cards;
    reached7Cards += other.reached7Cards;
    balance += other.balance;
    return *this;
}

bool CGamePlayerStats::operator==(const CGamePlayerStats& other) const noexcept
{
    return handsAsSmallBlind == other.handsAsSmallBlind &&
           handsAsBigBlind == other.handsAsBigBlind && handsOther == other.handsOther &&
           boardSeenAsSmallBlind == other.boardSeenAsSmallBlind &&
           boardSeenAsBigBlind == other.boardSeenAsBigBlind &&
           boardSeenOther == other.boardSeenOther && handsWon == other.handsWon &&
           handsWonShown == other.handsWonShown && reached4Cards == other.reached4Cards &&
           reached5Cards == other.reached5Cards && reached6Cards == other.reached6Cards &&
           reached7Cards == other.reached7Cards && balance == other.balance;
}

// --- Entries -------------------------------------------------------------------------------

const GameStatePtr& CGamesStore::SEntry::latestState(bool useRevealed) const
{
    return snapshots.empty() ? baseState : snapshots.back()->stateFor(useRevealed);
}

bool CGamesStore::SEntry::hasProgress() const
{
    return std::any_of(snapshots.begin(), snapshots.end(),
                       [](const std::unique_ptr<CGameSnapshot>& snapshot) {
                           return snapshot->state->tableState != 0;
                       });
}

CGamesStore::CGamesStore(CNotificationQueue& notifications, const IGamesStoreContext& context,
                         std::size_t maxGamesPerTable, std::size_t maxGames)
    : m_notifications(notifications), m_context(context),
      m_maxGamesPerTable(std::max<std::size_t>(maxGamesPerTable, 2)),
      m_maxGames(std::max<std::size_t>(maxGames, 2))
{}

CGamesStore::~CGamesStore()
{
    CMutexLocker lock(m_mutex);
    m_entries.clear();
    m_seatsForReplay.clear();
}

void CGamesStore::throwCastFailed()
{
    throw orv::base::ELogicError("GameState casting failed");
}

std::shared_ptr<CClientGameStateBase>
CGamesStore::makeDefaultLike(const CClientGameStateBase* state)
{
    if (state == nullptr) {
        return std::make_shared<CClientGameStateBase>();
    }
    const std::size_t seats = state->seats.size();
    if (dynamic_cast<const CClientGameState*>(state) != nullptr) {
        return std::make_shared<CClientGameState>(seats);
    }
    if (dynamic_cast<const CRummyClientGameState*>(state) != nullptr) {
        return std::make_shared<CRummyClientGameState>(seats);
    }
    return std::make_shared<CClientGameStateBase>(seats);
}

CGamesStore::SEntry* CGamesStore::find(std::uint32_t gameId) const
{
    const auto found = m_entries.find(gameId);
    return found == m_entries.end() ? nullptr : found->second.get();
}

CGamesStore::SEntry& CGamesStore::findOrCreate(std::uint32_t gameId,
                                               const CClientGameStateBase* state,
                                               std::uint32_t tableId)
{
    if (SEntry* entry = find(gameId)) {
        return *entry;
    }
    auto entry = std::make_unique<SEntry>();
    entry->record.gameId = gameId;
    entry->record.fastFoldRealTableId = state != nullptr ? state->fastFoldRealTableId : 0;
    entry->record.beginStamp = m_context.now();
    entry->baseState = makeDefaultLike(state);
    entry->tableId = tableId;
    entry->sequence = m_nextSequence++;
    m_creationOrder.emplace_back(entry->sequence, gameId);
    m_tableGames[tableId].push_back(gameId);
    SEntry& created = *entry;
    m_entries.emplace(gameId, std::move(entry));
    return created;
}

void CGamesStore::eraseEntry(std::uint32_t gameId)
{
    const auto found = m_entries.find(gameId);
    if (found == m_entries.end()) {
        return;
    }
    const auto table = m_tableGames.find(found->second->tableId);
    if (table != m_tableGames.end()) {
        std::deque<std::uint32_t>& games = table->second;
        games.erase(std::remove(games.begin(), games.end(), gameId), games.end());
        if (games.empty()) {
            m_tableGames.erase(table);
        }
    }
    m_seatsForReplay.erase(gameId);
    m_entries.erase(found);
}

void CGamesStore::enforceBounds(std::uint32_t keepA, std::uint32_t keepB)
{
    const auto kept = [keepA, keepB](std::uint32_t gameId) {
        return gameId == keepA || gameId == keepB;
    };
    for (const std::uint32_t gameId : {keepA, keepB}) {
        const SEntry* entry = find(gameId);
        if (entry == nullptr) {
            continue;
        }
        const auto table = m_tableGames.find(entry->tableId);
        if (table == m_tableGames.end()) {
            continue;
        }
        std::deque<std::uint32_t>& games = table->second;
        std::size_t index = 0;
        while (games.size() > m_maxGamesPerTable && index < games.size()) {
            const std::uint32_t oldest = games[index];
            if (kept(oldest)) {
                ++index;
                continue;
            }
            eraseEntry(oldest); // removes it from `games`
        }
    }
    std::size_t skipped = 0;
    while (m_entries.size() > m_maxGames && skipped < m_creationOrder.size()) {
        const auto [sequence, gameId] = m_creationOrder[skipped];
        const SEntry* entry = find(gameId);
        if (entry == nullptr || entry->sequence != sequence) {
            m_creationOrder.erase(m_creationOrder.begin() + static_cast<std::ptrdiff_t>(skipped));
            continue;
        }
        if (kept(gameId)) {
            ++skipped;
            continue;
        }
        eraseEntry(gameId);
        m_creationOrder.erase(m_creationOrder.begin() + static_cast<std::ptrdiff_t>(skipped));
    }
    // Ids of games dropped by table are skipped lazily; keep the list near the entry count.
    if (m_creationOrder.size() > 2 * m_entries.size() + 64) {
        std::deque<std::pair<std::uint64_t, std::uint32_t>> live;
        for (const auto& item : m_creationOrder) {
            const SEntry* entry = find(item.second);
            if (entry != nullptr && entry->sequence == item.first) {
                live.push_back(item);
            }
        }
        m_creationOrder.swap(live);
    }
}

void CGamesStore::dropGamesOfTable(std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    const auto table = m_tableGames.find(tableId);
    if (table == m_tableGames.end()) {
        return;
    }
    const std::deque<std::uint32_t> games = table->second;
    for (const std::uint32_t gameId : games) {
        eraseEntry(gameId);
    }
}

// --- Lookups -------------------------------------------------------------------------------

bool CGamesStore::contains(std::uint32_t gameId) const
{
    CMutexLocker lock(m_mutex);
    return find(gameId) != nullptr;
}

std::size_t CGamesStore::gameCount() const
{
    CMutexLocker lock(m_mutex);
    return m_entries.size();
}

CGameRecord CGamesStore::getGameRecord(std::uint32_t gameId) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    return entry != nullptr ? entry->record : CGameRecord();
}

GameStatePtr CGamesStore::latestState(std::uint32_t gameId, bool useRevealed) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->snapshots.empty()) {
        // A fresh default each time: the base state stands for the kind and seat count only,
        // and the lead-in of a new hand may replace it.
        std::shared_ptr<CClientGameStateBase> state = makeDefaultLike(entry->baseState.get());
        return state;
    }
    return entry->snapshots.back()->stateFor(useRevealed);
}

std::size_t CGamesStore::getSnapshotCount(std::uint32_t gameId) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    return entry != nullptr ? entry->snapshots.size() : 0;
}

bool CGamesStore::getSnapshot(std::uint32_t gameId, std::size_t index, CGameSnapshot& out) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    if (entry == nullptr || index >= entry->snapshots.size()) {
        return false;
    }
    out = *entry->snapshots[index];
    return true;
}

bool CGamesStore::hasResults(std::uint32_t gameId) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    return entry != nullptr && entry->record.resultsKnown;
}

bool CGamesStore::isGameUnplayed(std::uint32_t gameId) const
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    return entry == nullptr || !entry->hasProgress();
}

void CGamesStore::setHandHistoryFile(std::uint32_t gameId, const CStringUtf8& path)
{
    CMutexLocker lock(m_mutex);
    if (SEntry* entry = find(gameId)) {
        entry->record.handHistoryWritten = true;
        entry->record.handHistoryFile = path;
    }
}

void CGamesStore::markHandHistoryRewritten(std::uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    if (SEntry* entry = find(gameId)) {
        entry->record.handHistoryRewritten = true;
    }
}

} // namespace Poker::cdm
