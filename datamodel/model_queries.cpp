// The data model's combined answers for the windows: pending requests, the name to show, the
// real-money switch, the logged-in player in a tournament, the tournament summary, the seats
// rebuilt from a players list, the table statistics and the hand-history settings. Each reads
// copies from the stores, one lock at a time.

#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/hand_history_sink.h"
#include "datamodel/notification.h"
#include "datamodel/random_range.h"
#include "datamodel/tournament_players_order.h"
#include "datamodel/tournament_summary.h"
#include "game/game_parameters.h"
#include "protocol/message.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

constexpr std::uint32_t kTournamentFlagBr = 1u << 0;
constexpr std::int32_t kTournamentRunning = 'R';
constexpr std::int32_t kTournamentSeating = 'S';
constexpr std::int32_t kTournamentDone = 'D';
constexpr std::int32_t kDealerAnteType = 'D';
const char* const kMobileAppBonusCode = "mobileapp";

bool isRunningOrSeating(std::int32_t state)
{
    return state == kTournamentRunning || state == kTournamentSeating;
}

bool isLetterIn(int letter, const char* letters)
{
    return letter > 0 && letter < 128 && std::strchr(letters, letter) != nullptr;
}

// The game type the game rules resolve for the tournament's game and pot type; 0 for a game
// the client does not know (nothing is classified then).
int resolvedGameType(const CTournamentInfo& tournament)
{
    if (!CGameParameters::isKnownGameType(tournament.GT)) {
        return 0;
    }
    return CGameParameters(tournament.GT, tournament.PT).gameType;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Whether the login may stand as one folder name under the hand-history folder: a login that
// climbs out of it or reaches into another folder would let the cleaner delete files there.
bool isFolderName(const CStringUtf8& login)
{
    const std::string_view name = login.view();
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// The seat of the same player in the table's current seats, or null.
const CTablePlayerInfo* findSeatOf(const std::vector<CTablePlayerInfo>& seats,
                                   std::uint32_t playerId)
{
    const auto found =
        std::find_if(seats.begin(), seats.end(), [playerId](const CTablePlayerInfo& seat) {
            return seat.playerId == playerId;
        });
    return found == seats.end() ? nullptr : &*found;
}

CTablePlayerInfo seatFromPlayersList(const CPlayerInTournamentInfo& player)
{
    CTablePlayerInfo seat;
    seat.playerId = player.id;
    seat.playerNick = player.nick;
    seat.cash = player.cash;
    seat.playerRate = player.playerRate;
    seat.playerAvatar = player.avatar;
    seat.playerLevel = player.level;
    seat.pro = player.pro;
    seat.proColor = player.proColor;
    seat.displayName = player.displayName;
    seat.playerCountryId = player.playerCountryId;
    seat.playerEntryIdx = player.plEntryIdx;
    seat.entryCnt = player.entryCnt;
    seat.bounty = player.bounty;
    seat.bntyKnockoutReward = player.bntyKnockoutReward;
    seat.playerName = player.playerName;
    seat.playerFamilyName = player.playerFamilyName;
    seat.isRabbitHuntingPurchased = player.isRabbitHuntingPurchased;
    return seat;
}

// What only the table knows of a seat: where it is and what happened there.
void keepSeatFields(CTablePlayerInfo& seat, const CTablePlayerInfo& current)
{
    seat.seatIdx = current.seatIdx;
    seat.isSeatReserved = current.isSeatReserved;
    seat.extraEntryIdx = current.extraEntryIdx;
    seat.entryState = current.entryState;
    seat.leavedEntriesMask = current.leavedEntriesMask;
    seat.lastPlayerActivity = current.lastPlayerActivity;
    seat.stickers = current.stickers;
}

} // namespace

// --- Pending requests ------------------------------------------------------------------------

bool CClientDataModel::hasPendingRequests() const
{
    return m_dispatcher->hasPendingRequests();
}

bool CClientDataModel::isRequestPending(int typeId) const
{
    return m_dispatcher->isRequestPending(typeId);
}

bool CClientDataModel::isRequestPending(int typeId, std::uint32_t value, const char* field) const
{
    return m_dispatcher->isRequestPending(typeId, field, value);
}

bool CClientDataModel::isRequestPending(int typeId, std::uint32_t value,
                                        const CStringUtf8& field) const
{
    return m_dispatcher->isRequestPending(typeId, field.c_str(), value);
}

bool CClientDataModel::isRequestPending(int typeId, std::uint32_t value1, const char* field1,
                                        std::uint32_t value2, const char* field2) const
{
    return m_dispatcher->isRequestPending(typeId, field1, value1, field2, value2);
}

bool CClientDataModel::isTableRequestPending(int typeId, std::uint32_t tableId) const
{
    return m_dispatcher->isRequestPending(typeId, "tableId", tableId);
}

bool CClientDataModel::isTableEntryRequestPending(int typeId, std::uint32_t tableId,
                                                  std::uint32_t playerEntryIdx) const
{
    return m_dispatcher->isRequestPending(typeId, "tableId", tableId, "playerEntryIdx",
                                          playerEntryIdx);
}

bool CClientDataModel::isTableEntryRequestPending(int typeId, std::uint32_t tableId,
                                                  std::uint32_t playerEntryIdx, std::uint32_t value,
                                                  const char* field) const
{
    return m_dispatcher->isRequestPending(typeId, "tableId", tableId, "playerEntryIdx",
                                          playerEntryIdx, field, value);
}

bool CClientDataModel::isTournamentRequestPending(int typeId, std::uint32_t tournamentId) const
{
    return m_dispatcher->isRequestPending(typeId, "tournamentId", tournamentId);
}

// --- Texts and flags -------------------------------------------------------------------------

const CStringUtf8& CClientDataModel::selectText(const CStringUtf8& nick,
                                                const CStringUtf8& displayName) const
{
    if (m_miniConfig.getUseDisplayNameInsteadOfNickInClient() && !displayName.isEmpty()) {
        return displayName;
    }
    return nick;
}

bool CClientDataModel::isRealMoneyVisible() const
{
    if (!common::pokerConfiguration().checkBonusCodeToHideRealMoney) {
        return true;
    }
    if (!m_sessionState.isLoggedIn()) {
        return false;
    }
    const CAccountData account = m_account.getAccountData();
    return !account.nickName.isEmpty() && account.bonusCode != kMobileAppBonusCode;
}

double CClientDataModel::randomInRange(double low, double high)
{
    return cdm::randomInRange(low, high);
}

// --- The logged-in player in a tournament ----------------------------------------------------

bool CClientDataModel::isPlayerRegisteredInTournament(std::uint32_t tournamentId) const
{
    return m_tournaments.isPlayerRegistered(tournamentId, m_account.getPlayerId());
}

std::uint32_t CClientDataModel::getPlayerTournamentEntryCount(std::uint32_t tournamentId) const
{
    return m_tournaments.getPlayerEntryCount(tournamentId, m_account.getPlayerId());
}

bool CClientDataModel::hasPlayerPlayedInTournament(std::uint32_t tournamentId) const
{
    return m_tournaments.hasPlayerPlayed(tournamentId);
}

bool CClientDataModel::canReEnterTournament(std::uint32_t tournamentId) const
{
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    if (!isRunningOrSeating(tournament.state) || !m_sessionState.isConfigured() ||
        !m_sessionState.isLoggedIn() || (tournament.flags & CTournamentInfo::kFlagReEntries) == 0) {
        return false;
    }
    const std::uint32_t entries = getPlayerTournamentEntryCount(tournamentId);
    if (entries == 0) {
        return false;
    }
    return m_tournaments.getPlayerEntry(tournamentId, static_cast<std::int32_t>(entries - 1))
        .reEntryAllowedPersonal;
}

CPlayerInTournamentStatus CClientDataModel::readPlayerInTournamentStatus(const CMessage& message)
{
    CPlayerInTournamentStatus status;
    status.tournamentId = message.value<unsigned int>("tournamentId");
    status.isRebuyPeriodActive = message.value<bool>("isRebuyPeriodActive");
    status.isAddonPeriodActive = message.value<bool>("isAddonPeriodActive");
    status.isReEntryPeriodActive = message.value<bool>("isReEntryPeriodActive");
    status.rebuyAllowedPersonal = message.value<bool>("rebuyAllowedPersonal");
    status.addonAllowedPersonal = message.value<bool>("addonAllowedPersonal");
    status.reEntryAllowedPersonal = message.value<bool>("reEntryAllowedPersonal");
    status.numberOfRebuyAllowed =
        static_cast<std::int32_t>(message.value<unsigned int>("numberOfRebuyAllowed"));
    status.secondsToRebuyPeriodEnd = message.value<int>("secondsToRebuyPeriodEnd");
    status.secondsToAddonPeriodEnd = message.value<int>("secondsToAddonPeriodEnd");
    status.secondsToReEntryPeriodEnd = message.value<int>("secondsToReEntryPeriodEnd");
    status.secondsToLateRegistrationPeriodEnd =
        message.value<int>("secondsToLateRegistrationPeriodEnd");
    status.enableCountDownSecondsToLRE = message.value<bool>("enableCountDownSecondsToLRE");
    status.receivedAt = epochSecondsNow();
    status.sharedPrizeAvaliable = message.value<bool>("sharedPrizeAvaliable");
    status.sharedPrizeAmount = message.value<long long>("sharedPrizeAmount");
    status.finalTournamentTableId = message.value<unsigned int>("finalTournamentTableId");
    status.awaitingPlayerRebuyAddonDecision =
        message.value<bool>("awaitingPlayerRebuyAddonDecision");
    return status;
}

CTournamentSummary CClientDataModel::getTournamentSummary(std::uint32_t tournamentId,
                                                          std::uint64_t playerEntryIdx) const
{
    CTournamentSummary summary;
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    if (tournament.id != tournamentId || tournamentId == 0) {
        return summary;
    }
    const int gameType = resolvedGameType(tournament);
    summary.gameClassA = isLetterIn(gameType, "6BCDEGHJKOPQXYZ[]^") &&
                         tournament.gameAnteType != kDealerAnteType && tournament.GT != 'K';
    summary.unitCostGame = isLetterIn(gameType, "FILMNU");
    summary.running = isRunningOrSeating(tournament.state);
    summary.flagBr = (tournament.flags & kTournamentFlagBr) != 0;
    summary.playerRegistered = tournament.playerRegistered;
    summary.playersTotal = tournament.numEntries;
    if (summary.playerRegistered && tournament.state == kTournamentRunning) {
        summary.playersRemaining = tournament.numActivePlayers;
    } else if (tournament.numEntries > tournament.numPlayersKicked) {
        summary.playersRemaining = tournament.numEntries - tournament.numPlayersKicked;
    }
    if (summary.running) {
        summary.levelState = m_tournaments.getTournamentState(tournamentId);
    }
    if (summary.running || tournament.state == kTournamentDone) {
        summary.paidPlaces =
            CTournamentsStore::paidPlaceCount(m_tournaments.getPrizeDistributions(tournamentId));
    }

    const std::uint32_t playerId = m_account.getPlayerId();
    std::vector<CPlayerInTournamentInfo> players = m_tournaments.getPlayers(tournamentId);
    sortPlayersInStandings(tournament, m_miniConfig.getUseDisplayNameInsteadOfNickInClient(),
                           players);
    std::int64_t position = 1;
    for (const CPlayerInTournamentInfo& player : players) {
        if (player.place == -1) {
            summary.minChips = std::min(summary.minChips, player.cash);
            summary.maxChips = std::max(summary.maxChips, player.cash);
            summary.totalChips = saturatingAdd(summary.totalChips, player.cash);
            ++summary.playersLeft;
        }
        if (player.id == playerId && player.plEntryIdx == playerEntryIdx) {
            summary.playerRegistered = true;
            summary.playerOut = player.outLevel != -1;
            summary.playerPlace = position;
        }
        ++position;
    }
    if (summary.maxChips < summary.minChips) {
        summary.minChips = summary.maxChips;
    }
    if (summary.playersLeft != 0) {
        summary.averageChips = summary.totalChips / static_cast<std::int64_t>(summary.playersLeft);
    }
    return summary;
}

void CClientDataModel::rebuildTournamentTablePlayers(std::uint32_t tournamentId)
{
    std::map<std::uint32_t, std::vector<CTablePlayerInfo>> seatsByTable;
    for (const CPlayerInTournamentInfo& player : m_tournaments.getPlayers(tournamentId)) {
        if (player.tableId != 0) {
            seatsByTable[player.tableId].push_back(seatFromPlayersList(player));
        }
    }
    for (auto& [tableId, seats] : seatsByTable) {
        const std::vector<CTablePlayerInfo> current = m_tables.getTableSeats(tableId);
        for (CTablePlayerInfo& seat : seats) {
            if (const CTablePlayerInfo* held = findSeatOf(current, seat.playerId)) {
                keepSeatFields(seat, *held);
            }
        }
        m_tables.setTableSeats(tableId, seats);
    }
}

void CClientDataModel::updatePlayersFromList(std::uint32_t tournamentId,
                                             const std::vector<CTablePlayerInfo>& seats)
{
    std::vector<CPlayerInTournamentInfo> players = m_tournaments.getPlayers(tournamentId);
    for (const CTablePlayerInfo& seat : seats) {
        for (CPlayerInTournamentInfo& player : players) {
            if (player.id == seat.playerId && player.plEntryIdx == seat.playerEntryIdx) {
                player.cash = seat.cash;
            }
        }
    }
    m_tournaments.setPlayers(tournamentId, players);
    m_notifications.push(std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId));
}

// --- Table windows ---------------------------------------------------------------------------

CGameCursor CClientDataModel::getReplayStartPosition(std::uint32_t tableId,
                                                     std::uint32_t playerEntryIdx,
                                                     bool isLiveGame) const
{
    return m_games.cursorAtEnd(m_tables.findGameIdForReplay(tableId, playerEntryIdx, false),
                               isLiveGame);
}

CGamePlayerStats CClientDataModel::getTableStatistics(std::uint32_t tableId,
                                                      std::uint32_t firstGameId) const
{
    CGamePlayerStats sum;
    bool counting = firstGameId == 0;
    std::uint32_t previous = 0;
    for (const CTablesStore::RecentGame& game : m_tables.getRecentGames(tableId)) {
        // A game played with two entries is listed once per entry.
        if (game.first == previous) {
            continue;
        }
        previous = game.first;
        counting = counting || game.first == firstGameId;
        if (counting) {
            sum += m_games.getPlayerStats(game.first);
        }
    }
    return sum;
}

CGamePlayerStats CClientDataModel::getGameTypeStatistics(std::int32_t gameType,
                                                         std::uint32_t firstGameId) const
{
    CGamePlayerStats sum;
    for (const std::uint32_t tableId : m_tables.getTableIds()) {
        const CTableInfoPermanent table = m_tables.getTablePermanent(tableId);
        if (table.tableId != 0 && table.GT == gameType) {
            sum += getTableStatistics(tableId, firstGameId);
        }
    }
    return sum;
}

// --- Hand history ----------------------------------------------------------------------------

void CClientDataModel::setHandHistoryOptions(bool enabled, const CStringUtf8& folder,
                                             std::int32_t keepDays)
{
    CMutexLocker lock(m_modelMutex);
    m_handHistoryEnabled = enabled;
    m_handHistoryFolder = folder;
    m_handHistoryKeepDays = keepDays;
}

bool CClientDataModel::isHandHistoryEnabled() const
{
    CMutexLocker lock(m_modelMutex);
    return m_handHistoryEnabled;
}

std::int32_t CClientDataModel::getHandHistoryKeepDays() const
{
    CMutexLocker lock(m_modelMutex);
    return m_handHistoryKeepDays;
}

CStringUtf8 CClientDataModel::getHandHistoryFolder() const
{
    CMutexLocker lock(m_modelMutex);
    return m_handHistoryFolder;
}

CStringUtf8 CClientDataModel::getHandHistoryPlayerFolder() const
{
    CStringUtf8 folder = getHandHistoryFolder();
    if (folder.isEmpty()) {
        return folder;
    }
    const CStringUtf8 login = m_sessionState.getLogin();
    if (!isFolderName(login)) {
        return CStringUtf8();
    }
    if (!folder.endsWith("/")) {
        folder += "/";
    }
    folder += login;
    folder += "/";
    return folder;
}

void CClientDataModel::setGameHandHistoryFile(std::uint32_t gameId, const CStringUtf8& fileName)
{
    m_games.setHandHistoryFile(gameId, fileName);
}

void CClientDataModel::onHandHistoryWritten(std::uint32_t gameId)
{
    m_games.markHandHistoryRewritten(gameId);
    const CStringUtf8 folder = getHandHistoryPlayerFolder();
    if (folder.isEmpty()) {
        return;
    }
    std::shared_ptr<IHandHistorySink> sink;
    {
        CMutexLocker lock(m_modelMutex);
        sink = m_handHistorySink;
    }
    sink->deleteOldHandHistoryFiles(folder, getHandHistoryKeepDays());
}

} // namespace Poker::cdm
