#include "datamodel/stores/tables_store.h"

#include "base/logging/logger.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/account_store.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

orv::base::logging::CLogger& tablesStoreLogger()
{
    static orv::base::logging::CLogger logger("CDM.Tables");
    return logger;
}

bool listNamesTable(const std::vector<CTableInfo>& tables, std::uint32_t tableId)
{
    return std::any_of(tables.begin(), tables.end(),
                       [tableId](const CTableInfo& info) { return info.tableId == tableId; });
}

} // namespace

CTablesStore::CTablesStore(CNotificationQueue& notifications, const CAccountStore& account,
                           ReplayGameLookup gameLookup)
    : m_notifications(notifications), m_account(account), m_gameLookup(std::move(gameLookup))
{
    m_tables.max_load_factor(1.0f);
    m_tournamentSeatTables.max_load_factor(1.0f);
    m_sitDownConversions.max_load_factor(1.0f);
}

CTablesStore::~CTablesStore()
{
    CMutexLocker lock(m_mutex);
    m_tables.clear();
}

void CTablesStore::setAnonymizeNames(bool anonymize)
{
    CMutexLocker lock(m_mutex);
    m_anonymizeNames = anonymize;
}

CTableData* CTablesStore::find(std::uint32_t tableId) const
{
    const auto it = m_tables.find(tableId);
    return it == m_tables.end() ? nullptr : it->second.get();
}

CTableData& CTablesStore::getOrCreateTable(std::uint32_t tableId)
{
    std::unique_ptr<CTableData>& slot = m_tables[tableId];
    if (!slot) {
        slot = std::make_unique<CTableData>();
        slot->tableId = tableId;
    }
    return *slot;
}

bool CTablesStore::isListable(const CTableData& data)
{
    return !data.removed && data.permanent.tableId == data.tableId && data.tableId != 0;
}

CTableInfo CTablesStore::toInfo(const CTableData& data)
{
    CTableInfo info;
    static_cast<CTableInfoState&>(info) = data.state;
    static_cast<CTableInfoPermanent&>(info) = data.permanent;
    static_cast<CTableInfoGroupActivity&>(info) = data.groupActivity;
    info.tableId = data.permanent.tableId;
    info.contentKind = CTableInfo::kContentFull;
    return info;
}

void CTablesStore::clearRemovedIfStored(std::uint32_t tableId)
{
    if (CTableData* data = find(tableId)) {
        data->removed = false;
    }
}

// --- Updates -------------------------------------------------------------------------------

void CTablesStore::applyTables(const std::vector<CTableInfo>& tables, int gameType, bool tournament)
{
    ORV_LOG(tablesStoreLogger(), orv::base::logging::INFO,
            "Applying tables, size = ", CStringUtf8::fromUInt64(tables.size()),
            ", game type = ", CStringUtf8::fromInt(gameType),
            ", is tournament = ", tournament ? "1" : "0");
    CMutexLocker lock(m_mutex);
    if (!tournament) {
        retireMissingCashTables(tables, gameType);
    }
    for (const CTableInfo& info : tables) {
        applyTable(info);
        clearRemovedIfStored(info.tableId);
    }
}

void CTablesStore::retireMissingCashTables(const std::vector<CTableInfo>& tables, int gameType)
{
    // The lists hold thousands of tables: one pass over the store against a set of the listed
    // ids, without copying the records out.
    std::unordered_set<std::uint32_t> listed;
    listed.reserve(tables.size());
    for (const CTableInfo& info : tables) {
        listed.insert(info.tableId);
    }
    std::vector<std::uint32_t> retired;
    std::size_t checked = 0;
    for (const auto& [tableId, data] : m_tables) {
        const CTableInfoPermanent& permanent = data->permanent;
        if (!isListable(*data) || permanent.tour != 0 ||
            (gameType != 0 && permanent.GT != gameType)) {
            continue;
        }
        ++checked;
        if (!permanent.isClubTable && listed.count(tableId) == 0) {
            retired.push_back(tableId);
        }
    }
    ORV_LOG(tablesStoreLogger(), orv::base::logging::INFO,
            "Checking existing cash tables, size = ", CStringUtf8::fromUInt64(checked));
    for (const std::uint32_t tableId : retired) {
        ORV_LOG(tablesStoreLogger(), orv::base::logging::WARN,
                "Cash table with ID = ", CStringUtf8::fromUInt(tableId), " removed");
        markTableRemoved(tableId);
    }
}

void CTablesStore::applyClubTables(const std::vector<CTableInfo>& tables, int gameType,
                                   std::uint32_t clubId, bool keepMissing)
{
    CMutexLocker lock(m_mutex);
    if (!keepMissing) {
        for (const CTableInfo& stored : getClubTables(clubId, gameType)) {
            if (stored.tour != 0 || listNamesTable(tables, stored.tableId)) {
                continue;
            }
            const CTableData* data = find(stored.tableId);
            if (stored.isClubTable && data != nullptr && !data->removed) {
                eraseTable(stored.tableId);
            }
        }
    }
    for (const CTableInfo& info : tables) {
        applyTable(info);
        clearRemovedIfStored(info.tableId);
    }
}

void CTablesStore::applyTable(const CTableInfo& info)
{
    if (info.contentKind == CTableInfo::kContentUnchanged) {
        return;
    }
    CTableInfo toStore = info;
    if (info.GT == kMixedGameType) {
        const CTableInfoPermanent stored = getTablePermanent(info.tableId);
        if (stored.tableId == info.tableId &&
            (stored.smallBlind != info.smallBlind || stored.bigBlind != info.bigBlind ||
             stored.maxBetThreshold != info.maxBetThreshold)) {
            toStore.smallBlind = stored.smallBlind;
            toStore.bigBlind = stored.bigBlind;
            toStore.maxBetThreshold = stored.maxBetThreshold;
        }
    }
    setTablePermanent(toStore);
    setTableState(toStore);
    setTableAttributes(toStore);
    setTableGroupActivity(toStore, toStore.tableId);
    if (toStore.tour == 0 && toStore.club == 0) {
        // A list record of a plain cash table carries its buy-in range in the first two
        // stack amounts.
        setTableBuyInRange(toStore.tableId, toStore.minCash, toStore.maxCash);
    }
}

void CTablesStore::applyTableWithRemovedFlag(const CTableInfo& info, bool removed)
{
    CMutexLocker lock(m_mutex);
    applyTable(info);
    if (CTableData* data = find(info.tableId)) {
        data->removed = removed;
    }
}

void CTablesStore::addHistoryTable(std::uint32_t gameId, const CTableInfo& info)
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(info.tableId);
    if (data == nullptr || data->permanent.GT == 0) {
        applyTable(info);
        if (CTableData* stored = find(info.tableId)) {
            stored->removed = true;
        }
    }
    addRecentGame(info.tableId, 0, gameId);
}

void CTablesStore::setTablePermanent(const CTableInfoPermanent& permanent)
{
    CMutexLocker lock(m_mutex);
    CTableData& data = getOrCreateTable(permanent.tableId);
    data.permanent = permanent;
    data.removed = false;
    if (m_anonymizeNames) {
        data.permanent.name = CStringUtf8();
    }
}

void CTablesStore::setTableState(const CTableInfoState& state)
{
    CMutexLocker lock(m_mutex);
    CTableData& data = getOrCreateTable(state.tableId);
    const std::int64_t minCash = data.state.minCash;
    const std::int64_t maxCash = data.state.maxCash;
    const std::int64_t avgCash = data.state.avgCash;
    data.state = state;
    data.state.minCash = minCash;
    data.state.maxCash = maxCash;
    data.state.avgCash = avgCash;
    data.removed = false;
}

void CTablesStore::setTableAttributes(const CTableInfo& info)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTable(info.tableId).attributes = static_cast<const CAttributesMixin&>(info);
}

void CTablesStore::setTableGroupActivity(const CTableInfoGroupActivity& activity,
                                         std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTable(tableId).groupActivity = activity;
}

void CTablesStore::setTableCash(std::uint32_t tableId, std::int64_t minCash, std::int64_t maxCash,
                                std::int64_t avgCash)
{
    CMutexLocker lock(m_mutex);
    if (CTableData* data = find(tableId)) {
        data->state.minCash = minCash;
        data->state.maxCash = maxCash;
        data->state.avgCash = avgCash;
    }
}

void CTablesStore::setTableBuyInRange(std::uint32_t tableId, std::int64_t minBuyIn,
                                      std::int64_t maxBuyIn)
{
    CMutexLocker lock(m_mutex);
    CTableData& data = getOrCreateTable(tableId);
    data.minBuyIn = minBuyIn;
    data.maxBuyIn = maxBuyIn;
    if (data.permanent.club != 0) {
        data.permanent.minBuyinAmount = minBuyIn;
        data.permanent.maxBuyinAmount = maxBuyIn;
    }
}

void CTablesStore::setMixedGameStakes(std::uint32_t tableId, std::int64_t smallBlind,
                                      std::int64_t bigBlind, std::int64_t maxBetThreshold)
{
    CTableInfoPermanent permanent = getTablePermanent(tableId);
    if (tableId == 0 || permanent.tableId != tableId) {
        return;
    }
    permanent.smallBlind = smallBlind;
    permanent.bigBlind = bigBlind;
    permanent.maxBetThreshold = maxBetThreshold;
    setTablePermanent(permanent);
}

void CTablesStore::setTableSeats(std::uint32_t tableId, const std::vector<CTablePlayerInfo>& seats)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTable(tableId).seats = seats;
}

void CTablesStore::mergeTableSeats(std::uint32_t tableId,
                                   const std::vector<CTablePlayerInfo>& seats)
{
    CMutexLocker lock(m_mutex);
    CTableData& data = getOrCreateTable(tableId);
    if (data.seats.empty()) {
        data.seats = seats;
        return;
    }
    for (const CTablePlayerInfo& incoming : seats) {
        const bool incomingBelow = incoming.playerEntryIdx < incoming.entryCnt;
        const auto same = std::find_if(
            data.seats.begin(), data.seats.end(), [&incoming, incomingBelow](const auto& old) {
                return old.playerId == incoming.playerId &&
                       (old.playerEntryIdx < old.entryCnt) == incomingBelow &&
                       old.playerEntryIdx == incoming.playerEntryIdx;
            });
        if (same == data.seats.end()) {
            data.seats.push_back(incoming);
            continue;
        }
        same->displayName = incoming.displayName;
        same->entryState = incoming.entryState;
        same->entryCnt = incoming.entryCnt;
        same->extraEntryIdx = incoming.extraEntryIdx;
        same->playerAvatar = incoming.playerAvatar;
        same->playerCountryId = incoming.playerCountryId;
        same->playerNick = incoming.playerNick;
        same->playerRate = incoming.playerRate;
        same->playerLevel = incoming.playerLevel;
        same->pro = incoming.pro;
        same->proColor = incoming.proColor;
    }
}

void CTablesStore::setTableWaitList(std::uint32_t tableId,
                                    const std::vector<CTablePlayerInfo>& waitList)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTable(tableId).waitList = waitList;
}

void CTablesStore::setTablePassword(std::uint32_t tableId, const CStringUtf8& password)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTable(tableId).password = password;
}

void CTablesStore::addSelfToWaitList(std::uint32_t tableId)
{
    const std::uint32_t playerId = m_account.getPlayerId();
    const CAccountData account = m_account.getAccountData();
    CMutexLocker lock(m_mutex);
    CTableData& data = getOrCreateTable(tableId);
    const bool listed = std::any_of(
        data.waitList.begin(), data.waitList.end(),
        [playerId](const CTablePlayerInfo& entry) { return entry.playerId == playerId; });
    if (listed) {
        return;
    }
    CTablePlayerInfo self;
    self.playerId = playerId;
    self.playerNick = account.nickName;
    self.playerRate = static_cast<std::uint32_t>(m_account.getPlayerRate());
    self.playerAvatar = account.avatar;
    self.playerLevel = static_cast<std::uint32_t>(account.playerLevel);
    self.pro = account.pro;
    self.proColor = account.proColor;
    self.displayName = account.displayName;
    self.playerCountryId = account.countryId;
    self.playerName = account.firstName;
    self.playerFamilyName = account.familyName;
    data.waitList.push_back(self);
}

void CTablesStore::removeSelfFromWaitList(std::uint32_t tableId)
{
    const std::uint32_t playerId = m_account.getPlayerId();
    CMutexLocker lock(m_mutex);
    std::vector<CTablePlayerInfo>& waitList = getOrCreateTable(tableId).waitList;
    const auto self =
        std::find_if(waitList.begin(), waitList.end(), [playerId](const CTablePlayerInfo& entry) {
            return entry.playerId == playerId;
        });
    if (self != waitList.end()) {
        waitList.erase(self);
    }
}

void CTablesStore::addRecentGame(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                 std::uint32_t gameId)
{
    if (tableId == 0 || gameId == 0) {
        return;
    }
    CMutexLocker lock(m_mutex);
    std::vector<RecentGame>& games = getOrCreateTable(tableId).recentGames;
    const RecentGame game(gameId, playerEntryIdx);
    const auto at = std::upper_bound(games.begin(), games.end(), game);
    if (at != games.begin() && *std::prev(at) == game) {
        return;
    }
    games.insert(at, game);
}

void CTablesStore::markTableRemoved(std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    if (CTableData* data = find(tableId)) {
        data->removed = true;
    }
}

void CTablesStore::eraseTable(std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    if (m_tables.erase(tableId) != 0) {
        m_sitDownConversions.erase(tableId);
    }
}

void CTablesStore::putTournamentSeatTable(const CTableInfo& info)
{
    CMutexLocker lock(m_mutex);
    m_tournamentSeatTables[info.tableId] = info;
}

void CTablesStore::resetTableStates()
{
    CMutexLocker lock(m_mutex);
    if (m_tables.empty()) {
        return;
    }
    for (auto& [tableId, data] : m_tables) {
        data->seats.clear();
        data->waitList.clear();
        const std::uint32_t gameServerId = data->state.gameServerId;
        data->state = CTableInfoState();
        data->state.tableId = tableId;
        data->state.gameServerId = gameServerId;
    }
    m_notifications.push(std::make_unique<CNotification>(ntTablesListUpdated));
}

void CTablesStore::setSitDownConversion(std::uint32_t tableId, bool useCurrencyConversion,
                                        std::uint32_t srcCurrencyId,
                                        std::int64_t acceptedExchangeRate,
                                        std::uint32_t acceptedPrecision)
{
    CMutexLocker lock(m_mutex);
    CSitDownConversion& entry = m_sitDownConversions[tableId];
    entry.useCurrencyConversion = useCurrencyConversion;
    entry.srcCurrencyId = srcCurrencyId;
    entry.acceptedExchangeRate = acceptedExchangeRate;
    entry.acceptedPrecision = acceptedPrecision;
}

void CTablesStore::forgetSitDownConversion(std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    m_sitDownConversions.erase(tableId);
}

// --- Getters -------------------------------------------------------------------------------

std::vector<CTableInfo> CTablesStore::getTables(int gameType) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTableInfo> result;
    for (const auto& [tableId, data] : m_tables) {
        if (isListable(*data) && data->permanent.tour == 0 &&
            (gameType == 0 || data->permanent.GT == gameType)) {
            result.push_back(toInfo(*data));
        }
    }
    return result;
}

std::vector<CTableInfo> CTablesStore::getClubTables(std::uint32_t clubId, int gameType) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTableInfo> result;
    for (const auto& [tableId, data] : m_tables) {
        const CTableInfoPermanent& permanent = data->permanent;
        if (isListable(*data) && permanent.tour == 0 && permanent.isClubTable &&
            permanent.club == clubId && (gameType == 0 || permanent.GT == gameType)) {
            result.push_back(toInfo(*data));
        }
    }
    return result;
}

CTableInfo CTablesStore::getTableInfo(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? CTableInfo() : toInfo(*data);
}

CTableInfoPermanent CTablesStore::getTablePermanent(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? CTableInfoPermanent() : data->permanent;
}

CTableInfoState CTablesStore::getTableState(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? CTableInfoState() : data->state;
}

CAttributesMixin CTablesStore::getTableAttributes(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? CAttributesMixin() : data->attributes;
}

std::vector<CTablePlayerInfo> CTablesStore::getTableSeats(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? std::vector<CTablePlayerInfo>() : data->seats;
}

std::vector<CTablePlayerInfo> CTablesStore::getTableWaitList(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? std::vector<CTablePlayerInfo>() : data->waitList;
}

std::vector<CTablesStore::RecentGame> CTablesStore::getRecentGames(std::uint32_t tableId) const
{
    return copyRecentGames(tableId, nullptr);
}

std::vector<std::uint32_t> CTablesStore::getRecentGameIds(std::uint32_t tableId,
                                                          std::uint32_t playerEntryIdx) const
{
    std::vector<std::uint32_t> ids;
    for (const RecentGame& game : copyRecentGames(tableId, nullptr)) {
        if (game.second == playerEntryIdx) {
            ids.push_back(game.first);
        }
    }
    return ids;
}

CStringUtf8 CTablesStore::getTablePassword(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data == nullptr ? CStringUtf8() : data->password;
}

std::pair<std::int64_t, std::int64_t> CTablesStore::getTableBuyInRange(std::uint32_t tableId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    if (data == nullptr) {
        return {0, 0};
    }
    if (data->permanent.club != 0) {
        return {data->permanent.minBuyinAmount, data->permanent.maxBuyinAmount};
    }
    return {data->minBuyIn, data->maxBuyIn};
}

bool CTablesStore::isPlayerSeated(std::uint32_t tableId, std::uint32_t playerId) const
{
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    return data != nullptr && std::any_of(data->seats.begin(), data->seats.end(),
                                          [playerId](const CTablePlayerInfo& seat) {
                                              return seat.playerId == playerId;
                                          });
}

bool CTablesStore::getWaitListPosition(std::uint32_t tableId, std::uint32_t playerId,
                                       std::uint64_t& position) const
{
    position = 0;
    CMutexLocker lock(m_mutex);
    const CTableData* data = find(tableId);
    if (data == nullptr) {
        return false;
    }
    for (const CTablePlayerInfo& entry : data->waitList) {
        if (entry.playerId == playerId) {
            return true;
        }
        ++position;
    }
    return false;
}

bool CTablesStore::isPlayerInWaitList(std::uint32_t tableId, std::uint32_t playerId) const
{
    std::uint64_t position = 0;
    return getWaitListPosition(tableId, playerId, position);
}

std::vector<std::uint32_t> CTablesStore::getTableIds() const
{
    CMutexLocker lock(m_mutex);
    std::vector<std::uint32_t> ids;
    ids.reserve(m_tables.size());
    for (const auto& entry : m_tables) {
        ids.push_back(entry.first);
    }
    return ids;
}

CTableInfo CTablesStore::takeTournamentSeatTable(std::uint32_t tableId)
{
    CTableInfo result;
    if (tableId == 0) {
        return result;
    }
    bool taken = false;
    {
        CMutexLocker lock(m_mutex);
        const auto it = m_tournamentSeatTables.find(tableId);
        if (it != m_tournamentSeatTables.end()) {
            result = it->second;
            m_tournamentSeatTables.erase(it);
            taken = true;
        }
    }
    if (taken && getTableInfo(tableId).tableId == 0) {
        applyTable(result);
    }
    return result;
}

void CTablesStore::getSitDownConversion(std::uint32_t tableId, bool& useCurrencyConversion,
                                        std::uint32_t& srcCurrencyId,
                                        std::int64_t& acceptedExchangeRate,
                                        std::uint32_t& acceptedPrecision) const
{
    CMutexLocker lock(m_mutex);
    const auto it = m_sitDownConversions.find(tableId);
    if (it == m_sitDownConversions.end()) {
        return;
    }
    useCurrencyConversion = it->second.useCurrencyConversion;
    srcCurrencyId = it->second.srcCurrencyId;
    acceptedExchangeRate = it->second.acceptedExchangeRate;
    acceptedPrecision = it->second.acceptedPrecision;
}

} // namespace Poker::cdm
