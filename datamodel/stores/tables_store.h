#pragma once
// Every cash, club and tournament table the server has told the client about: the table record
// in its parts, the players seated and waiting, the games played there that the client knows,
// the password last used, the buy-in range of the lobby list and a removal mark. Beside them
// the tables handed over by a tournament seating and the currency conversion of the last
// multi-entry sit-down per table.
//
// Threads: the message handlers write on the worker thread; windows and the data model's
// queries read on the GUI thread. Every operation holds the store's recursive mutex; getters
// copy out and nothing hands out a reference into the store. Lock order: this store, then the
// account store (addSelfToWaitList), then the notification queue (resetTableStates). The
// replay look-ups release this store's mutex before they ask the game look-up.
//
// Tables a lobby list no longer names keep a removal mark instead of being erased: the lists
// skip them, single look-ups still find them. Club tables that leave their club's list are
// erased. List getters also skip tables whose permanent part was never stored (a table known
// only from seats, a state or a game), so the lobby never shows a nameless row.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker::cdm {

class CAccountStore;
class CNotificationQueue;

// The game type letter of a mixed-game table: its stakes follow the game changes, not lists.
inline constexpr int kMixedGameType = 35;

struct CTableData
{
    std::uint32_t tableId = 0;
    bool removed = false;
    CTableInfoPermanent permanent;
    CTableInfoState state;
    CTableInfoGroupActivity groupActivity;
    CAttributesMixin attributes;
    std::vector<CTablePlayerInfo> seats;
    std::vector<CTablePlayerInfo> waitList;
    // (game id, entry index), ascending, no duplicates, no game id 0.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> recentGames;
    orv::base::CStringUtf8 password;
    std::int64_t minBuyIn = 0;
    std::int64_t maxBuyIn = 0;
};

struct CSitDownConversion
{
    bool useCurrencyConversion = false;
    std::uint32_t srcCurrencyId = 0;
    std::int64_t acceptedExchangeRate = 100000;
    std::uint32_t acceptedPrecision = 5;
};

// What the replay look-ups need to know of a game; an unknown game is unfinished, with no real
// table.
struct CReplayGameFacts
{
    bool finished = false;
    std::uint32_t fastFoldRealTableId = 0;
};
using ReplayGameLookup = std::function<CReplayGameFacts(std::uint32_t gameId)>;

class CTablesStore : private orv::base::NoCopy
{
public:
    using RecentGame = std::pair<std::uint32_t, std::uint32_t>;

    // The game look-up may be empty (every game then counts as unknown).
    CTablesStore(CNotificationQueue& notifications, const CAccountStore& account,
                 ReplayGameLookup gameLookup = {});
    ~CTablesStore();

    // The configuration's anonymizeTablesAndTournamentsName: stored names are emptied.
    void setAnonymizeNames(bool anonymize);

    // --- Updates (worker thread, from the message handlers) -----------------------------
    // A lobby or tournament list. A cash list (not tournament) marks removed the stored plain
    // cash tables of its game type (every type for 0) that it no longer names.
    void applyTables(const std::vector<CTableInfo>& tables, int gameType, bool tournament);
    // A club's list; unless keepMissing, the club's tables it no longer names are erased.
    void applyClubTables(const std::vector<CTableInfo>& tables, int gameType, std::uint32_t clubId,
                         bool keepMissing);
    // Stores one record; an unchanged list item (contentKind 2) changes nothing.
    void applyTable(const CTableInfo& info);
    void applyTableWithRemovedFlag(const CTableInfo& info, bool removed);
    // A table known only from a hand history or replay stays out of the lists.
    void addHistoryTable(std::uint32_t gameId, const CTableInfo& info);
    void setTablePermanent(const CTableInfoPermanent& permanent);
    // Keeps the stored stack amounts (minCash, maxCash, avgCash).
    void setTableState(const CTableInfoState& state);
    void setTableAttributes(const CTableInfo& info);
    void setTableGroupActivity(const CTableInfoGroupActivity& activity, std::uint32_t tableId);
    // An unknown table is ignored.
    void setTableCash(std::uint32_t tableId, std::int64_t minCash, std::int64_t maxCash,
                      std::int64_t avgCash);
    void setTableBuyInRange(std::uint32_t tableId, std::int64_t minBuyIn, std::int64_t maxBuyIn);
    // An unknown table is ignored.
    void setMixedGameStakes(std::uint32_t tableId, std::int64_t smallBlind, std::int64_t bigBlind,
                            std::int64_t maxBetThreshold);
    void setTableSeats(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& seats);
    // Fast-fold tables: the server sends one player's view of the seats.
    void mergeTableSeats(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& seats);
    void setTableWaitList(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& waitList);
    void setTablePassword(std::uint32_t tableId, const orv::base::CStringUtf8& password);
    void addSelfToWaitList(std::uint32_t tableId);
    void removeSelfFromWaitList(std::uint32_t tableId);
    void addRecentGame(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::uint32_t gameId);
    void markTableRemoved(std::uint32_t tableId);
    void eraseTable(std::uint32_t tableId);
    void putTournamentSeatTable(const CTableInfo& info);
    // After the connection closed: seats, wait lists and states go; posts ntTablesListUpdated
    // once unless the store is empty.
    void resetTableStates();
    // GUI thread, from the sit-down request.
    void setSitDownConversion(std::uint32_t tableId, bool useCurrencyConversion,
                              std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
                              std::uint32_t acceptedPrecision);
    void forgetSitDownConversion(std::uint32_t tableId);

    // --- Getters (any thread; defaults for an unknown table) ---------------------------
    std::vector<CTableInfo> getTables(int gameType) const;
    std::vector<CTableInfo> getClubTables(std::uint32_t clubId, int gameType) const;
    // Table id 0 when unknown or when no permanent part was stored yet.
    CTableInfo getTableInfo(std::uint32_t tableId) const;
    CTableInfoPermanent getTablePermanent(std::uint32_t tableId) const;
    CTableInfoState getTableState(std::uint32_t tableId) const;
    CAttributesMixin getTableAttributes(std::uint32_t tableId) const;
    std::vector<CTablePlayerInfo> getTableSeats(std::uint32_t tableId) const;
    std::vector<CTablePlayerInfo> getTableWaitList(std::uint32_t tableId) const;
    std::vector<RecentGame> getRecentGames(std::uint32_t tableId) const;
    std::vector<std::uint32_t> getRecentGameIds(std::uint32_t tableId,
                                                std::uint32_t playerEntryIdx) const;
    orv::base::CStringUtf8 getTablePassword(std::uint32_t tableId) const;
    // A club table's permanent amounts, any other table's list range; (0, 0) when unknown.
    std::pair<std::int64_t, std::int64_t> getTableBuyInRange(std::uint32_t tableId) const;
    bool isPlayerSeated(std::uint32_t tableId, std::uint32_t playerId) const;
    // True with the 0-based index when listed; otherwise false with the list's length.
    bool getWaitListPosition(std::uint32_t tableId, std::uint32_t playerId,
                             std::uint64_t& position) const;
    bool isPlayerInWaitList(std::uint32_t tableId, std::uint32_t playerId) const;
    // Removed tables included.
    std::vector<std::uint32_t> getTableIds() const;
    // The kept seating record, handed out once (table id 0 when none was kept).
    CTableInfo takeTournamentSeatTable(std::uint32_t tableId);
    // Leaves the outputs unchanged when the table has no entry.
    void getSitDownConversion(std::uint32_t tableId, bool& useCurrencyConversion,
                              std::uint32_t& srcCurrencyId, std::int64_t& acceptedExchangeRate,
                              std::uint32_t& acceptedPrecision) const;

    // --- Replay look-ups (0 when none) --------------------------------------------------
    // The newest game of the entry.
    std::uint32_t findGameIdForReplay(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                      bool finishedOnly) const;
    // The oldest game of the entry.
    std::uint32_t findFirstGameIdForReplay(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                           bool finishedOnly) const;
    std::uint32_t findNextGameId(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                 std::uint32_t gameId, bool finishedOnly) const;
    // The previous game.
    std::uint32_t findAdjacentGameId(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                     std::uint32_t gameId, bool finishedOnly) const;

private:
    CTableData* find(std::uint32_t tableId) const;
    CTableData& getOrCreateTable(std::uint32_t tableId);
    // Whether a permanent part was ever stored for the entry (lists skip the others).
    static bool isListable(const CTableData& data);
    static CTableInfo toInfo(const CTableData& data);
    void clearRemovedIfStored(std::uint32_t tableId);
    // Marks removed, with a WARN line each, the listable plain cash tables of the game type
    // (every type for 0) that `tables` does not name.
    void retireMissingCashTables(const std::vector<CTableInfo>& tables, int gameType);
    std::vector<RecentGame> copyRecentGames(std::uint32_t tableId, std::uint32_t* flags) const;
    bool accepts(std::uint32_t gameId, bool finishedOnly, bool fastFold) const;

    mutable orv::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    const CAccountStore& m_account;
    ReplayGameLookup m_gameLookup;
    bool m_anonymizeNames = false;
    std::unordered_map<std::uint32_t, std::unique_ptr<CTableData>> m_tables;
    std::unordered_map<std::uint32_t, CTableInfo> m_tournamentSeatTables;
    std::unordered_map<std::uint32_t, CSitDownConversion> m_sitDownConversions;
};

} // namespace Poker::cdm
