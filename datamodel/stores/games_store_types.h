#pragma once
// The values of the games store (games_store.h): a game's summary record, its snapshots, the
// reader's cursor and step, the per-game player statistics, and what the store reads of the
// rest of the data model (IGamesStoreContext).
//
// Plain values, used by one thread at a time; the state objects they point to are immutable
// once stored and may be shared across threads.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"
#include "game/states/client_seat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {
class CGameStateStepper;
}

namespace Poker::cdm {

using GameStatePtr = std::shared_ptr<const CClientGameStateBase>;

// What the last "TournamentState" message said of a tournament's blind level; the games store
// keeps it whole and reads only receivedAt (0: no level information yet).
struct CTournamentLevelBlock
{
    std::uint32_t level = 0;
    std::int64_t currentBlind = 0;
    std::int64_t currentBigBlind = 0;
    std::int64_t currentAnte = 0;
    std::int64_t nextBlind = 0;
    std::int64_t nextBigBlind = 0;
    std::int64_t nextAnte = 0;
    std::uint32_t levelTime = 0;
    std::uint32_t breakTime = 0;
    std::uint32_t resumeTime = 0;
    std::uint32_t playTime = 0;
    bool isLevelTimePaused = false;
    // Seconds since the epoch when the client received it.
    std::int64_t receivedAt = 0;

    bool operator==(const CTournamentLevelBlock& other) const noexcept;
};

// The permanent part of a table as the games store needs it; all zero for an unknown table.
struct CGameTableFacts
{
    // Table flag that keeps the players' names unmasked.
    static constexpr std::uint32_t kNoNameMasking = 0x40;

    std::uint32_t tableId = 0;
    std::uint32_t seatCount = 0;
    std::uint32_t flags = 0;
};

// The configuration's animation switches.
struct CGamesAnimationOptions
{
    bool parallel = false;
    bool parallelCardToPlayer = false;
    bool parallelCardToWidow = false;
    bool sequentialPotToPlayer = false;
};

// What the games store reads of the data model. The store calls it only while it holds no
// lock of its own, so the lock order never depends on the implementation.
class IGamesStoreContext
{
public:
    virtual ~IGamesStoreContext() = default;

    virtual CGamesAnimationOptions animationOptions() const = 0;
    // N of anonymizePlayerNameWithNumOfStartingChars; 0 turns masking off.
    virtual unsigned maskedNameChars() const = 0;
    // The name as the logged-in player may see it (the data model's masking).
    virtual orv::base::CStringUtf8 maskPlayerName(std::uint32_t playerId,
                                                  const orv::base::CStringUtf8& name) const = 0;
    // The data model's display-name switch.
    virtual bool preferDisplayNames() const = 0;
    // The account store's player id (0 before a login).
    virtual std::uint32_t loggedInPlayerId() const = 0;
    virtual CGameTableFacts tableFacts(std::uint32_t tableId) const = 0;
    // The game next to `gameId` in the table's recent games of the player entry; 0 for none.
    virtual std::uint32_t findAdjacentGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx,
                                             std::uint32_t gameId) const = 0;
    virtual CTournamentLevelBlock tournamentLevel(std::uint32_t tournamentId) const = 0;
    // The current date-time text.
    virtual orv::base::CStringUtf8 now() const = 0;
};

// The summary of one game.
struct CGameRecord
{
    std::uint32_t gameId = 0;
    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    orv::base::CStringUtf8 beginStamp;
    orv::base::CStringUtf8 endStamp;
    CTournamentLevelBlock tournamentBlock;
    std::int64_t pot = 0;
    std::int64_t tablePot = 0;
    std::int32_t units = 0;
    // Display names or nicks, no duplicates, in the order they won.
    std::vector<orv::base::CStringUtf8> winners;
    bool resultsKnown = false;
    bool played = false;
    bool handHistoryWritten = false;
    orv::base::CStringUtf8 handHistoryFile;
    bool handHistoryRewritten = false;
    CCardsSet tableCards;
    CCardsSet handCards;
    std::uint32_t fastFoldRealTableId = 0;

    // Null stamps, zero numbers, false flags.
    CGameRecord();
};

// One stored push: the events that lead from the previous snapshot's state to this one's.
struct CGameSnapshot
{
    orv::base::CStringUtf8 time;
    std::vector<CAnimationEvent> events;
    GameStatePtr state;
    // The same state with mucked hole cards shown; empty unless built.
    GameStatePtr revealedState;

    CGameSnapshot();
    const GameStatePtr& stateFor(bool useRevealed) const noexcept
    {
        return useRevealed && revealedState ? revealedState : state;
    }
};

// The steps a cursor caches of the snapshot it walks; copying a cursor drops the cache.
class CGameCursorCache
{
public:
    CGameCursorCache();
    CGameCursorCache(const CGameCursorCache&);
    CGameCursorCache& operator=(const CGameCursorCache&);
    ~CGameCursorCache();

private:
    friend class CGamesStore;

    std::uint32_t gameId = 0;
    std::uint64_t snapshotIndex = 0;
    std::size_t offset = 0;
    GameStatePtr previous;
    GameStatePtr target;
    std::unique_ptr<CGameStateStepper> stepper;
};

// A reader's position in a game; owned by the reader.
struct CGameCursor
{
    bool notifyStartPending = true;
    bool notify = true;
    bool isLiveGame = false;
    std::uint32_t gameId = 0;
    std::uint64_t snapshotIndex = 0;
    std::uint64_t eventIndex = 0;
    CGameCursorCache cache;
};

// The states of one animation step.
struct CGameStep
{
    GameStatePtr stateBefore;
    GameStatePtr statePrepared;
    CAnimationEvent event;
    GameStatePtr stateAfter;
};

// The logged-in player's results in a game; summed over games the first twelve count games.
struct CGamePlayerStats
{
    std::int64_t handsAsSmallBlind = 0;
    std::int64_t handsAsBigBlind = 0;
    std::int64_t handsOther = 0;
    std::int64_t boardSeenAsSmallBlind = 0;
    std::int64_t boardSeenAsBigBlind = 0;
    std::int64_t boardSeenOther = 0;
    std::int64_t handsWon = 0;
    std::int64_t handsWonShown = 0;
    std::int64_t reached4Cards = 0;
    std::int64_t reached5Cards = 0;
    std::int64_t reached6Cards = 0;
    std::int64_t reached7Cards = 0;
    std::int64_t balance = 0;

    CGamePlayerStats& operator+=(const CGamePlayerStats& other) noexcept;
    bool operator==(const CGamePlayerStats& other) const noexcept;
};

} // namespace Poker::cdm
