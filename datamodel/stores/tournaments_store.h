#pragma once
// Every tournament the lobby server has told the client about: the tournament record, the
// blind-level state of a running tournament, its tables, satellites, sub-phase tournaments,
// prize tables and shoot-out rounds; and the player side: the status of each of the logged-in
// player's entries with its countdowns, the tournament's players list with its index by
// player, the tournaments each player is known to be in, and per table the players who still
// have to decide on a rebuy or add-on.
//
// Threads: the message handlers write on the worker thread; windows and the data model's
// queries read on the GUI thread. Every operation holds the store's recursive mutex for its
// whole run; getters copy out and nothing hands out a reference into the store. Lock order:
// this store, then the account store (hasPlayerPlayed, hasEntryPlayed read the logged-in
// player's id), then the notification queue (clearPlayerData).
//
// A tournament that a lobby list no longer names keeps its record as hidden once it has had a
// complete record (applyTournamentInfo); list reads skip hidden records, single look-ups still
// find them, and the next list naming the tournament shows it again. A tournament without a
// complete record is erased instead.
//
// Time: receivedAt of the level state and of an entry status are seconds since the epoch of
// epochSecondsNow(); the rebuy decision windows start at currentDateTime(). Both follow the
// base library's installed time source, so tests drive them with a ScopedTimeSource; the
// countdowns also take an explicit `now`.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/stores/games_store_types.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/shootout_round.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {

class CAccountStore;
class CNotificationQueue;

// The blind-level state of a running tournament ("TournamentState"), the same record the games
// store keeps per game: all fields zero means no level state is known. The handler computes the
// big blinds (twice the blinds) and sets receivedAt to epochSecondsNow().
using CTournamentStateInfo = CTournamentLevelBlock;

// Seconds since the epoch of the base library's clock (the installed time source when one is
// set, else the system time): the time base of receivedAt and of the countdowns.
std::int64_t epochSecondsNow();

// One distinct buy-in of the registering spin tournaments of a money type.
struct CSpinBuyInOption
{
    std::int64_t buyIn = 0;
    std::int64_t entryFee = 0;
    orv::base::CStringUtf8 prizeTableName;
    std::int32_t moneyType = 0;

    bool operator==(const CSpinBuyInOption& other) const;
    bool operator!=(const CSpinBuyInOption& other) const { return !(*this == other); }
};

// The status of one of the logged-in player's entries ("PlayerInTournamentStatusNotification").
// The countdowns count from receivedAt in 32-bit wrap-around arithmetic; the forms without
// `now` read epochSecondsNow().
struct CPlayerInTournamentStatus
{
    std::uint32_t tournamentId = 0;
    bool isRebuyPeriodActive = false;
    bool isAddonPeriodActive = false;
    bool isReEntryPeriodActive = false;
    bool rebuyAllowedPersonal = false;
    bool addonAllowedPersonal = false;
    bool reEntryAllowedPersonal = false;
    std::int32_t numberOfRebuyAllowed = 1;
    std::int32_t secondsToRebuyPeriodEnd = 0;
    std::int32_t secondsToAddonPeriodEnd = 0;
    std::int32_t secondsToReEntryPeriodEnd = 0;
    std::int32_t secondsToLateRegistrationPeriodEnd = 0;
    bool enableCountDownSecondsToLRE = true;
    // epochSecondsNow() when the handler built the record; 0 = never (no counting down).
    std::int64_t receivedAt = 0;
    bool sharedPrizeAvaliable = false;
    std::int64_t sharedPrizeAmount = 0;
    std::uint32_t finalTournamentTableId = 0;
    bool awaitingPlayerRebuyAddonDecision = false;

    // now - receivedAt, or 0 when receivedAt is not positive.
    std::int32_t secondsSinceReceived(std::int64_t now) const;
    std::int32_t rebuySecondsLeft(std::int64_t now) const;
    std::int32_t addonSecondsLeft(std::int64_t now) const;
    std::int32_t reEntrySecondsLeft(std::int64_t now) const;
    // Counts down only when enableCountDownSecondsToLRE is set.
    std::int32_t lateRegistrationSecondsLeft(std::int64_t now) const;
    bool isLateRegistrationOpen(std::int64_t now) const;

    std::int32_t secondsSinceReceived() const { return secondsSinceReceived(epochSecondsNow()); }
    std::int32_t rebuySecondsLeft() const { return rebuySecondsLeft(epochSecondsNow()); }
    std::int32_t addonSecondsLeft() const { return addonSecondsLeft(epochSecondsNow()); }
    std::int32_t reEntrySecondsLeft() const { return reEntrySecondsLeft(epochSecondsNow()); }
    std::int32_t lateRegistrationSecondsLeft() const
    {
        return lateRegistrationSecondsLeft(epochSecondsNow());
    }
    bool isLateRegistrationOpen() const { return isLateRegistrationOpen(epochSecondsNow()); }
};

// The players of one tournament table who still have to decide on a rebuy or add-on
// ("PlayersAwaitingRebuy").
struct CPlayersAwaitingRebuy
{
    std::int32_t tableId = 0;
    // The length of the decision window.
    std::int32_t secondsLeft = 0;
    // Player index to the entry indexes waiting.
    std::map<std::int32_t, std::vector<std::int32_t>> players;
    // The date-time text at which the store started the window; empty = not started.
    orv::base::CStringUtf8 startedAt;

    // -1 when not started; else secondsLeft minus the seconds since startedAt (may be
    // negative). A startedAt that cannot be parsed raises the date-time parse error.
    std::int32_t secondsLeftAt(const orv::base::CStringUtf8& now) const;
    // The same at currentDateTime().
    std::int32_t secondsLeftNow() const;
};

// One of the logged-in player's entries in a tournament.
struct CPlayerEntryState
{
    // Set once the entry was seen at a table; never cleared but by clearPlayerData.
    bool seated = false;
    CPlayerInTournamentStatus status;
};

// A players list by player id.
using PlayerEntriesIndex = std::unordered_map<std::uint32_t, std::vector<CPlayerInTournamentInfo>>;

// What the store keeps of one tournament id.
struct CStoredTournament
{
    CTournamentInfoEx info;
    // A complete record was applied at least once (applyTournamentInfo).
    bool hasLobbyInfo = false;
    // No longer named by its lobby list; list reads skip it.
    bool hidden = false;
    CTournamentStateInfo levelState;
    std::vector<std::uint32_t> tableIds;
    std::map<std::int32_t, CPlayerEntryState> playerEntries;
    std::vector<CPlayerInTournamentInfo> players;
    // The players list by player id, each player's records in the reverse of the list order.
    PlayerEntriesIndex entriesByPlayer;
    std::vector<CPlayersAwaitingRebuy> awaitingRebuy;
    std::vector<std::uint32_t> satelliteIds;
    std::vector<CTournamentPrizeDistribution> prizeDistributions;
    std::vector<CTournamentFuturePrizeDistribution> futurePrizeDistributions;
    std::vector<CTournamentShootoutRoundInfo> shootoutRounds;

    explicit CStoredTournament(std::uint32_t tournamentId);
};

class CTournamentsStore : private orv::base::NoCopy
{
public:
    // Tournament state letters.
    static constexpr std::int32_t kStateAnnounced = 'A';
    static constexpr std::int32_t kStateRegistering = 'G';
    static constexpr std::int32_t kStateSeating = 'S';
    static constexpr std::int32_t kStateRunning = 'R';
    static constexpr std::int32_t kStateDone = 'D';
    static constexpr std::int32_t kStateCancelled = 'C';
    // Flag bits a list item cannot clear while the tournament is neither cancelled nor done:
    // 0 "Br", 5 "Ap", 9 "Lr", 12 "Rb", 13 "R2", 14 "Ad" and 22.
    static constexpr std::uint32_t kStickyFlags =
        (1u << 0) | (1u << 5) | (1u << 9) | (1u << 12) | (1u << 13) | (1u << 14) | (1u << 22);
    // The final of a multi-phase tournament ("Fm").
    static constexpr std::uint32_t kFlagMultiPhaseFinal = 1u << 30;

    CTournamentsStore(CNotificationQueue& notifications, const CAccountStore& account);
    ~CTournamentsStore();

    // The configuration's anonymizeTablesAndTournamentsName: stored names are emptied.
    void setAnonymizeNames(bool anonymize);

    // --- Tournament updates (worker thread, from the message handlers) ------------------
    // One item of a lobby list: the base record only, guarded against a stale state, with
    // the sticky flags and a non-empty ticket name kept; shows the tournament. An unchanged
    // item (contentKind 2) changes nothing.
    void applyListItem(const CTournamentInfo& item);
    // A complete lobby list of one scope (club 0: the general list, else that club's):
    // applies every item, shows every listed id and removes the stored tournaments of the
    // scope that the list no longer names.
    void applyList(const std::vector<CTournamentInfo>& items, std::uint32_t clubId);
    // A complete record (base and extended parts); a non-empty ticket name is kept. An
    // unchanged record changes nothing. Does not change the hidden mark.
    void applyTournamentInfo(const CTournamentInfoEx& info);
    void setRebuyAddonReEntryCounters(std::uint32_t tournamentId, std::int32_t rebuysMade,
                                      std::int32_t addonsMade, std::int32_t reEntries);
    // The state letter, without any ordering check.
    void setState(std::uint32_t tournamentId, std::int32_t state);
    // Clears those bits of a stored tournament's flags and returns whether any was set; an
    // unknown tournament is not created. Whether the record is complete stays as it was.
    bool clearFlags(std::uint32_t tournamentId, std::uint32_t flags);
    // The blind-level state.
    void setTournamentState(std::uint32_t tournamentId, const CTournamentStateInfo& levelState);
    // Hides a tournament with a complete record, erases any other; unknown ids are ignored.
    void removeTournament(std::uint32_t tournamentId);
    // False when the id is not stored.
    bool showTournament(std::uint32_t tournamentId);
    void setTableIds(std::uint32_t tournamentId, const std::vector<std::uint32_t>& tableIds);
    // Unknown tournaments are ignored; a listed table is not added twice.
    void addTable(std::uint32_t tournamentId, std::uint32_t tableId);
    // Removes the first occurrence of the table from the first tournament that lists it and
    // returns that tournament's id; 0 when none lists it.
    std::uint32_t removeTable(std::uint32_t tableId);
    // Unknown tournaments are ignored.
    void setSatelliteIds(std::uint32_t tournamentId, const std::vector<std::uint32_t>& ids);
    // Unknown tournaments are ignored.
    void setPrizeDistributions(std::uint32_t tournamentId,
                               const std::vector<CTournamentPrizeDistribution>& prizes,
                               const std::vector<CTournamentFuturePrizeDistribution>& future);
    // Unknown tournaments are ignored. Stored rounds the list does not name are erased,
    // changed rounds replace the stored ones, unchanged rounds keep them; new changed rounds
    // are appended in list order.
    void mergeShootoutRounds(std::uint32_t tournamentId,
                             const std::vector<CTournamentShootoutRoundInfo>& rounds);
    // After the connection closed: the level states, tables, players, entries and rebuy
    // windows go; records, prize tables, satellites, rounds and playerTournaments stay. Posts
    // ntTournamentsListUpdated once when anything was cleared.
    void clearPlayerData();

    // --- Tournament getters (any thread; defaults for an unknown id) -------------------
    // Hidden tournaments too; a default record (id 0) when unknown.
    CTournamentInfoEx getTournamentInfo(std::uint32_t tournamentId) const;
    // All zero when unknown.
    CTournamentStateInfo getTournamentState(std::uint32_t tournamentId) const;
    // False for hidden tournaments.
    bool hasLobbyInfo(std::uint32_t tournamentId) const;
    // The lists skip hidden tournaments; their order is unspecified.
    std::vector<CTournamentInfo> getTournamentsList() const;
    // Only tournaments with a complete record unless `all`.
    std::vector<CTournamentInfoEx> getTournamentsListEx(bool all) const;
    std::vector<std::uint32_t> getTournamentIds() const;
    std::vector<std::uint32_t> getTableIds(std::uint32_t tournamentId) const;
    // In the order of the satellite ids; unknown and hidden satellites are skipped.
    std::vector<CTournamentInfo> getSatellites(std::uint32_t tournamentId) const;
    std::vector<CTournamentInfoEx> getSatellitesEx(std::uint32_t tournamentId) const;
    // The visible sub-phase tournaments of a multi-phase final.
    std::vector<CTournamentInfo> getSubphaseTournaments(std::uint32_t finalId) const;
    std::vector<CTournamentInfoEx> getSubphaseTournamentsEx(std::uint32_t finalId) const;
    std::vector<CTournamentPrizeDistribution> getPrizeDistributions(std::uint32_t id) const;
    std::vector<CTournamentFuturePrizeDistribution>
    getFuturePrizeDistributions(std::uint32_t tournamentId) const;
    std::vector<CTournamentShootoutRoundInfo> getShootoutRounds(std::uint32_t tournamentId) const;
    // The distinct buy-ins of the announced or registering spin sit and go tournaments of the
    // money type (hidden ones included).
    std::vector<CSpinBuyInOption> getSpinBuyInOptions(std::int32_t moneyType) const;

    // The places that win anything in a prize table (no lock).
    static std::set<std::uint32_t>
    paidPlaces(const std::vector<CTournamentPrizeDistribution>& prizes);
    // How many they are, counted from the rows' ranges without listing the places (a server
    // row may span billions of places).
    static std::uint64_t paidPlaceCount(const std::vector<CTournamentPrizeDistribution>& prizes);
    // "number#colour": a zero number and a black colour are dropped ("0#A0B0C0" -> "#A0B0C0",
    // "7#000000" -> "7#"); text without '#' is kept. A number that is not a decimal uint32
    // raises EConversionException and leaves the text as it was.
    static void normalizeColorMark(orv::base::CStringUtf8& colorMark);

    // --- Player entries and players lists (tournaments_store_players.cpp) --------------
    // Creates the entry (not seated) when absent and replaces its status.
    void setPlayerEntry(std::uint32_t tournamentId, std::int32_t entryIdx,
                        const CPlayerInTournamentStatus& status);
    // The default status when the tournament or the entry is unknown.
    CPlayerInTournamentStatus getPlayerEntry(std::uint32_t tournamentId,
                                             std::int32_t entryIdx) const;
    void setEntrySeated(std::uint32_t tournamentId, std::int32_t entryIdx, bool seated);
    // A complete players list: unchanged records (entryState 2) take the stored record of
    // their (id, plEntryIdx) or are dropped; playerTournaments follows the list.
    void setPlayers(std::uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& list);
    std::vector<CPlayerInTournamentInfo> getPlayers(std::uint32_t tournamentId) const;
    // A default record when there is none.
    CPlayerInTournamentInfo getPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                                      std::uint64_t entryIdx) const;
    // Replaces the stored record of the same (id, plEntryIdx), if any.
    void updatePlayer(std::uint32_t tournamentId, const CPlayerInTournamentInfo& record);
    // Leaves `out` unchanged when the tournament or the player has no records.
    void getEntriesOfPlayer(std::uint32_t tournamentId, std::uint32_t playerId,
                            std::vector<CPlayerInTournamentInfo>& out) const;
    void setPlayerTournamentIds(std::uint32_t playerId,
                                const std::vector<std::uint32_t>& tournamentIds);
    // Both ignore a 0 id. Removing a player's last tournament forgets the player.
    void addPlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId);
    void removePlayerTournament(std::uint32_t playerId, std::uint32_t tournamentId);
    std::vector<std::uint32_t> getPlayerTournamentIds(std::uint32_t playerId) const;
    // The visible tournaments the player is in (playerTournaments or a players list).
    std::vector<CTournamentInfo> getPlayerTournaments(std::uint32_t playerId) const;
    bool isPlayerRegistered(std::uint32_t tournamentId, std::uint32_t playerId) const;
    std::uint32_t getPlayerEntryCount(std::uint32_t tournamentId, std::uint32_t playerId) const;
    // Whether the logged-in player has been seated in, or finished, the tournament (entry).
    bool hasPlayerPlayed(std::uint32_t tournamentId) const;
    bool hasEntryPlayed(std::uint32_t tournamentId, std::int32_t entryIdx) const;
    // Starts a table's decision window when it goes from nobody to somebody waiting;
    // otherwise only the waiting players change.
    void setPlayersAwaitingRebuy(std::uint32_t tournamentId, const CPlayersAwaitingRebuy& record);
    // The default record when there is none.
    CPlayersAwaitingRebuy getPlayersAwaitingRebuy(std::uint32_t tournamentId,
                                                  std::int32_t tableId) const;

private:
    using TournamentMap = std::unordered_map<std::uint32_t, std::unique_ptr<CStoredTournament>>;

    CStoredTournament* find(std::uint32_t tournamentId) const;
    CStoredTournament& findOrCreate(std::uint32_t tournamentId);
    // The colour mark normalised and the name anonymised, on the stored record.
    void finishRecord(CTournamentInfo& info, const orv::base::CStringUtf8& colorMark) const;
    // The item's colour mark normalised; the text as received when it cannot be.
    static orv::base::CStringUtf8 normalizedColorMarkOf(const CTournamentInfo& item);
    // Records of the tournament, in map order, that the filter takes.
    template <class Record, class Filter> std::vector<Record> collect(Filter filter) const;
    template <class Record> std::vector<Record> satellitesOf(std::uint32_t tournamentId) const;
    template <class Record> std::vector<Record> subphasesOf(std::uint32_t finalId) const;
    bool playerHasFinished(const CStoredTournament& stored, const std::int32_t* entryIdx) const;
    void syncPlayerTournaments(std::uint32_t tournamentId,
                               const std::vector<CPlayerInTournamentInfo>& list);

    mutable orv::base::system::CMutex m_mutex;
    CNotificationQueue& m_notifications;
    const CAccountStore& m_account;
    bool m_anonymizeNames = false;
    TournamentMap m_tournaments;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_playerTournaments;
};

} // namespace Poker::cdm
