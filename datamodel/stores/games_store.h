#pragma once
// Every game the client has seen, keyed by game id: the states the server pushed as snapshots,
// the animation events between them and a summary record. Table windows step through a game
// (nextStep / prevStep), the replay window replays past games, the statistics panel counts the
// player's results.
//
// Threads: the message handlers write on the worker thread (applyGameState, history records,
// replays, seats for replay); windows read and step on the GUI thread, the hand-history writer
// steps on the worker thread. Every operation holds the store's recursive mutex for its work;
// readers get copies of records and shared pointers to state objects that are never changed
// once stored. The store reads the rest of the data model (IGamesStoreContext) only while it
// holds no lock, and posts onto the notification queue (the innermost lock) from stepping
// while it holds its own.
//
// Files: games_store.cpp (entries, lookups, the bound), games_store_push.cpp and
// games_store_events.cpp (applying pushes), games_store_stepping.cpp, games_store_history.cpp
// (history records, replays, revealed cards), games_store_stats.cpp.
//
// Bound: a table keeps at most maxGamesPerTable games and the store at most maxGames; beyond
// that the oldest created game goes. The game being written and its previous game are never
// dropped by the bound. dropGamesOfTable lets the data model forget a closed table's games.

#include "base/no_copy.h"
#include "base/system/mutex.h"
#include "datamodel/stores/games_store_types.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/hand_history.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {

class CNotificationQueue;

// ntGameSnapshotsReplaced: a replay replaced the snapshots a window may be stepping.
inline constexpr int kGameSnapshotsReplacedNotification = 85;

class CGamesStore : private orv::base::NoCopy
{
public:
    static constexpr std::size_t kDefaultMaxGamesPerTable = 200;
    static constexpr std::size_t kDefaultMaxGames = 4000;

    CGamesStore(CNotificationQueue& notifications, const IGamesStoreContext& context,
                std::size_t maxGamesPerTable = kDefaultMaxGamesPerTable,
                std::size_t maxGames = kDefaultMaxGames);
    ~CGamesStore();

    // --- Lookups (any thread) -------------------------------------------------------------
    bool contains(std::uint32_t gameId) const;
    std::size_t gameCount() const;
    // A default record (game id 0) for an unknown game.
    CGameRecord getGameRecord(std::uint32_t gameId) const;
    // The last snapshot's state (its revealed state when asked for and built); without a
    // snapshot a new default state of the game's kind and seat count. Null when unknown.
    GameStatePtr latestState(std::uint32_t gameId, bool useRevealed) const;
    // Copies latestState into `out`; false when the game is unknown. ELogicError "GameState
    // casting failed" when the stored state is not of out's class.
    template <class State>
    bool getLatestState(std::uint32_t gameId, State& out, bool useRevealed) const
    {
        const GameStatePtr state = latestState(gameId, useRevealed);
        if (!state) {
            return false;
        }
        out = castState<State>(*state);
        return true;
    }
    std::size_t getSnapshotCount(std::uint32_t gameId) const;
    // A copy of snapshot `index`; false when there is none.
    bool getSnapshot(std::uint32_t gameId, std::size_t index, CGameSnapshot& out) const;
    bool hasResults(std::uint32_t gameId) const;
    // Unknown, or no snapshot left the waiting state: the window must ask for a replay.
    bool isGameUnplayed(std::uint32_t gameId) const;
    void setHandHistoryFile(std::uint32_t gameId, const orv::base::CStringUtf8& path);
    void markHandHistoryRewritten(std::uint32_t gameId);

    // A new default state of the same kind with as many seats (poker, rummy, else the base).
    static std::shared_ptr<CClientGameStateBase> makeDefaultLike(const CClientGameStateBase* state);

    // --- Pushes (worker thread) -----------------------------------------------------------
    // One "GameState" push. `state` is completed in place (masked names, unchanged seats) and
    // stored as a copy; a game id of 0 is ignored.
    void applyGameState(const std::vector<CAnimationEvent>& events, CClientGameStateBase& state);

    // --- Past games (worker thread) -------------------------------------------------------
    void applyHistoryRecord(const CHandHistoryRec& record);
    // Replaces the game's snapshots by the replay's; the states are completed in place.
    void applyReplay(std::uint32_t gameId, std::vector<CGameReplayInfo::Snapshot>& items);
    void storeSeatsForReplay(std::uint32_t gameId, const std::vector<CClientSeat>& seats);
    void applySeatsForReplay(std::uint32_t gameId);

    // --- Stepping (the reader's thread) ---------------------------------------------------
    static CGameCursor cursorAtStart(std::uint32_t gameId, bool isLiveGame);
    CGameCursor cursorAtEnd(std::uint32_t gameId, bool isLiveGame) const;
    // False (nothing changed) for an unknown game or one without snapshots.
    bool nextStep(CGameCursor& cursor, CGameStep& step, bool useRevealed);
    bool prevStep(CGameCursor& cursor, CGameStep& step, bool useRevealed) const;
    bool isAtResults(const CGameCursor& cursor) const;
    bool hasSeatAction(std::uint32_t gameId, std::size_t seat, int action) const;

    // --- Statistics (any thread) ----------------------------------------------------------
    CGamePlayerStats getPlayerStats(std::uint32_t gameId) const;
    CGamePlayerStats getTotalPlayerStats() const;

    // --- Bound ----------------------------------------------------------------------------
    // Forgets every game of the table (its window closed and the player left it).
    void dropGamesOfTable(std::uint32_t tableId);

private:
    struct SEntry
    {
        CGameRecord record;
        std::vector<std::unique_ptr<CGameSnapshot>> snapshots;
        GameStatePtr baseState;
        std::uint32_t tableId = 0;
        std::uint64_t sequence = 0;

        const GameStatePtr& latestState(bool useRevealed) const;
        bool hasProgress() const;
    };
    using EntryMap = std::unordered_map<std::uint32_t, std::unique_ptr<SEntry>>;

    // What a push needs of the data model, read before the store's lock is taken.
    struct SPushInputs
    {
        CGamesAnimationOptions animation;
        bool preferDisplayNames = false;
        std::uint32_t adjacentGameId = 0;
        bool hasTournamentBlock = false;
        CTournamentLevelBlock tournamentBlock;
        orv::base::CStringUtf8 now;
    };

    template <class State> static const State& castState(const CClientGameStateBase& state)
    {
        const State* cast = dynamic_cast<const State*>(&state);
        if (cast == nullptr) {
            throwCastFailed();
        }
        return *cast;
    }
    [[noreturn]] static void throwCastFailed();

    SEntry* find(std::uint32_t gameId) const;
    SEntry& findOrCreate(std::uint32_t gameId, const CClientGameStateBase* state,
                         std::uint32_t tableId);
    void enforceBounds(std::uint32_t keepA, std::uint32_t keepB);
    void eraseEntry(std::uint32_t gameId);

    // Pushes.
    SPushInputs preparePush(CClientGameStateBase& state) const;
    void applyPushLocked(const SPushInputs& inputs, const std::vector<CAnimationEvent>& events,
                         CClientGameStateBase& state);
    void addNewHandLeadIn(SEntry& entry, CGameSnapshot& snapshot,
                          const CClientGameStateBase& newState, GameStatePtr& previousHolder,
                          bool rummy);
    void updateResults(SEntry& entry, const std::vector<CAnimationEvent>& events,
                       const CClientGameStateBase& state, bool preferDisplayNames) const;

    // Stepping.
    void postGameStart(const CGameCursor& cursor, const CClientGameStateBase& state);
    void postSnapshotChange(const CGameCursor& cursor, const CClientGameStateBase& previous,
                            const CClientGameStateBase& state);
    void postTableState(const CGameCursor& cursor, const CClientGameStateBase& state);
    void postActionsChanged(const CGameCursor& cursor, const CClientGameStateBase& state);
    void postAvatarChanged(const CGameCursor& cursor, const CClientGameStateBase& state,
                           std::size_t seat);

    CGamePlayerStats statsOf(const SEntry& entry, std::uint32_t playerId) const;

    mutable orv::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    const IGamesStoreContext& m_context;
    EntryMap m_entries;
    std::unordered_map<std::uint32_t, std::vector<CClientSeat>> m_seatsForReplay;
    // Game ids in order of creation, per table and overall (overall may hold ids of games
    // dropped since, recognised by their sequence).
    std::unordered_map<std::uint32_t, std::deque<std::uint32_t>> m_tableGames;
    std::deque<std::pair<std::uint64_t, std::uint32_t>> m_creationOrder;
    std::uint64_t m_nextSequence = 1;
    std::size_t m_maxGamesPerTable;
    std::size_t m_maxGames;
};

} // namespace Poker::cdm
