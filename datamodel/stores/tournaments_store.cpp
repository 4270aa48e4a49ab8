#include "datamodel/stores/tournaments_store.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

orv::base::logging::CLogger& tournamentsStoreLogger()
{
    static orv::base::logging::CLogger logger("CDM.Tournaments");
    return logger;
}

// The order in which a tournament's states follow each other; 0 for letters outside it.
int tournamentStateRank(std::int32_t state)
{
    switch (state) {
    case CTournamentsStore::kStateAnnounced:
        return 1;
    case CTournamentsStore::kStateRegistering:
        return 2;
    case CTournamentsStore::kStateSeating:
        return 3;
    case CTournamentsStore::kStateRunning:
        return 4;
    case CTournamentsStore::kStateDone:
        return 5;
    default:
        return 0;
    }
}

// A list item older than the complete record it would overwrite.
bool isStaleListItem(const CStoredTournament& stored, std::int32_t itemState)
{
    const std::int32_t storedState = stored.info.state;
    if (!stored.hasLobbyInfo || storedState == CTournamentsStore::kStateCancelled ||
        itemState == CTournamentsStore::kStateCancelled) {
        return false;
    }
    const int storedRank = tournamentStateRank(storedState);
    const int itemRank = tournamentStateRank(itemState);
    return storedRank != 0 && itemRank != 0 && storedRank > itemRank;
}

bool isColourBlack(const CStringUtf8& colour)
{
    return colour.view() == "000000" || colour.view() == "00000000";
}

bool hasAnyPrize(const CTournamentPrizeDistribution& row)
{
    return row.mainPrizeAmount > 0 || row.secondPrizeAmount > 0 || row.secondPrizeHasGrantTicket ||
           row.satteliteTicket || row.specialPrize || row.tokenPrize ||
           row.mainPrizePercent > 0.0 || row.secondPrizePercent > 0.0;
}

bool hasRunTimeData(const CStoredTournament& stored)
{
    return !(stored.levelState == CTournamentStateInfo()) || !stored.playerEntries.empty() ||
           !stored.players.empty() || !stored.tableIds.empty() || !stored.awaitingRebuy.empty();
}

} // namespace

std::int64_t epochSecondsNow()
{
    return Poker::toTimeT(Poker::currentDateTime());
}

bool CSpinBuyInOption::operator==(const CSpinBuyInOption& other) const
{
    return buyIn == other.buyIn && entryFee == other.entryFee &&
           prizeTableName.view() == other.prizeTableName.view() && moneyType == other.moneyType;
}

CStoredTournament::CStoredTournament(std::uint32_t tournamentId)
{
    info.id = tournamentId;
    entriesByPlayer.max_load_factor(1.0f);
}

CTournamentsStore::CTournamentsStore(CNotificationQueue& notifications,
                                     const CAccountStore& account)
    : m_notifications(notifications), m_account(account)
{
    m_tournaments.max_load_factor(1.0f);
    m_playerTournaments.max_load_factor(1.0f);
}

CTournamentsStore::~CTournamentsStore()
{
    CMutexLocker lock(m_mutex);
    m_tournaments.clear();
}

void CTournamentsStore::setAnonymizeNames(bool anonymize)
{
    CMutexLocker lock(m_mutex);
    m_anonymizeNames = anonymize;
}

CStoredTournament* CTournamentsStore::find(std::uint32_t tournamentId) const
{
    const auto it = m_tournaments.find(tournamentId);
    return it == m_tournaments.end() ? nullptr : it->second.get();
}

CStoredTournament& CTournamentsStore::findOrCreate(std::uint32_t tournamentId)
{
    std::unique_ptr<CStoredTournament>& slot = m_tournaments[tournamentId];
    if (!slot) {
        slot = std::make_unique<CStoredTournament>(tournamentId);
    }
    return *slot;
}

void CTournamentsStore::normalizeColorMark(CStringUtf8& colorMark)
{
    const std::string_view text = colorMark.view();
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos) {
        return;
    }
    const CStringUtf8 prefix(text.substr(0, hash));
    const CStringUtf8 colour(text.substr(hash + 1));
    CStringUtf8 result;
    if (!prefix.isEmpty() && prefix.toUInt32(10) != 0) {
        result = prefix;
        result += "#";
    }
    if (!colour.isEmpty() && !isColourBlack(colour)) {
        if (result.isEmpty()) {
            result = "#";
        }
        result += colour;
    }
    colorMark = std::move(result);
}

CStringUtf8 CTournamentsStore::normalizedColorMarkOf(const CTournamentInfo& item)
{
    CStringUtf8 colorMark = item.colorMark;
    try {
        normalizeColorMark(colorMark);
    } catch (const orv::base::EConversionException& error) {
        // A mark the lobby cannot have meant: show it as it came rather than lose the record.
        ORV_LOG(tournamentsStoreLogger(), orv::base::logging::WARN,
                "Tournament ID = ", CStringUtf8::fromUInt(item.id), " has a bad color mark '",
                item.colorMark, "': ", error.message());
        return item.colorMark;
    }
    return colorMark;
}

void CTournamentsStore::finishRecord(CTournamentInfo& info, const CStringUtf8& colorMark) const
{
    info.colorMark = colorMark;
    if (m_anonymizeNames) {
        info.name.clear();
    }
}

// --- Tournament updates ------------------------------------------------------------------

void CTournamentsStore::applyListItem(const CTournamentInfo& item)
{
    if (item.contentKind == CTournamentInfo::kContentUnchanged) {
        return;
    }
    const CStringUtf8 colorMark = normalizedColorMarkOf(item);
    CMutexLocker lock(m_mutex);
    CStoredTournament& stored = findOrCreate(item.id);
    if (!isStaleListItem(stored, item.state)) {
        CStringUtf8 ticketName = stored.info.grantTicketTName;
        const std::uint32_t keptFlags = stored.hasLobbyInfo ? stored.info.flags & kStickyFlags : 0;
        static_cast<CTournamentInfo&>(stored.info) = item;
        if (stored.info.grantTicketTName.isEmpty() && !ticketName.isEmpty()) {
            stored.info.grantTicketTName = std::move(ticketName);
        }
        if (item.state != kStateCancelled && item.state != kStateDone) {
            stored.info.flags |= keptFlags;
        }
        finishRecord(stored.info, colorMark);
    }
    stored.hidden = false;
}

void CTournamentsStore::applyList(const std::vector<CTournamentInfo>& items, std::uint32_t clubId)
{
    std::unordered_set<std::uint32_t> named;
    named.reserve(items.size());
    CMutexLocker lock(m_mutex);
    for (const CTournamentInfo& item : items) {
        applyListItem(item);
        showTournament(item.id);
        named.insert(item.id);
    }
    std::vector<std::uint32_t> missing;
    for (const auto& [tournamentId, stored] : m_tournaments) {
        if (stored->info.club == clubId && named.count(tournamentId) == 0) {
            missing.push_back(tournamentId);
        }
    }
    for (const std::uint32_t tournamentId : missing) {
        removeTournament(tournamentId);
    }
}

void CTournamentsStore::applyTournamentInfo(const CTournamentInfoEx& info)
{
    if (info.contentKind == CTournamentInfo::kContentUnchanged) {
        return;
    }
    const CStringUtf8 colorMark = normalizedColorMarkOf(info);
    CMutexLocker lock(m_mutex);
    CStoredTournament& stored = findOrCreate(info.id);
    CStringUtf8 ticketName = stored.info.grantTicketTName;
    stored.info = info;
    stored.hasLobbyInfo = true;
    if (stored.info.grantTicketTName.isEmpty() && !ticketName.isEmpty()) {
        stored.info.grantTicketTName = std::move(ticketName);
    }
    finishRecord(stored.info, colorMark);
}

void CTournamentsStore::setRebuyAddonReEntryCounters(std::uint32_t tournamentId,
                                                     std::int32_t rebuysMade,
                                                     std::int32_t addonsMade,
                                                     std::int32_t reEntries)
{
    CMutexLocker lock(m_mutex);
    CTournamentInfoEx& info = findOrCreate(tournamentId).info;
    info.numberOfRebuyMade = static_cast<std::uint32_t>(rebuysMade);
    info.numberOfAddonMade = static_cast<std::uint32_t>(addonsMade);
    info.numReEntries = static_cast<std::uint32_t>(reEntries);
}

void CTournamentsStore::setState(std::uint32_t tournamentId, std::int32_t state)
{
    CMutexLocker lock(m_mutex);
    findOrCreate(tournamentId).info.state = state;
}

bool CTournamentsStore::clearFlags(std::uint32_t tournamentId, std::uint32_t flags)
{
    CMutexLocker lock(m_mutex);
    CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr || (stored->info.flags & flags) == 0) {
        return false;
    }
    stored->info.flags &= ~flags;
    return true;
}

void CTournamentsStore::setTournamentState(std::uint32_t tournamentId,
                                           const CTournamentStateInfo& levelState)
{
    CMutexLocker lock(m_mutex);
    findOrCreate(tournamentId).levelState = levelState;
}

void CTournamentsStore::removeTournament(std::uint32_t tournamentId)
{
    CMutexLocker lock(m_mutex);
    const auto it = m_tournaments.find(tournamentId);
    if (it == m_tournaments.end()) {
        return;
    }
    if (it->second->hasLobbyInfo) {
        it->second->hidden = true;
    } else {
        m_tournaments.erase(it);
    }
}

bool CTournamentsStore::showTournament(std::uint32_t tournamentId)
{
    CMutexLocker lock(m_mutex);
    CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return false;
    }
    stored->hidden = false;
    return true;
}

void CTournamentsStore::setTableIds(std::uint32_t tournamentId,
                                    const std::vector<std::uint32_t>& tableIds)
{
    CMutexLocker lock(m_mutex);
    findOrCreate(tournamentId).tableIds = tableIds;
}

void CTournamentsStore::addTable(std::uint32_t tournamentId, std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return;
    }
    std::vector<std::uint32_t>& tables = stored->tableIds;
    if (std::find(tables.begin(), tables.end(), tableId) == tables.end()) {
        tables.push_back(tableId);
    }
}

std::uint32_t CTournamentsStore::removeTable(std::uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    for (auto& [tournamentId, stored] : m_tournaments) {
        std::vector<std::uint32_t>& tables = stored->tableIds;
        const auto it = std::find(tables.begin(), tables.end(), tableId);
        if (it != tables.end()) {
            tables.erase(it);
            return stored->info.id;
        }
    }
    return 0;
}

void CTournamentsStore::setSatelliteIds(std::uint32_t tournamentId,
                                        const std::vector<std::uint32_t>& ids)
{
    CMutexLocker lock(m_mutex);
    if (CStoredTournament* stored = find(tournamentId)) {
        stored->satelliteIds = ids;
    }
}

void CTournamentsStore::setPrizeDistributions(
    std::uint32_t tournamentId, const std::vector<CTournamentPrizeDistribution>& prizes,
    const std::vector<CTournamentFuturePrizeDistribution>& future)
{
    CMutexLocker lock(m_mutex);
    if (CStoredTournament* stored = find(tournamentId)) {
        stored->prizeDistributions = prizes;
        stored->futurePrizeDistributions = future;
    }
}

void CTournamentsStore::mergeShootoutRounds(std::uint32_t tournamentId,
                                            const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    // Round id to the position of its last occurrence in the incoming list.
    std::unordered_map<std::uint32_t, std::size_t> incoming;
    incoming.reserve(rounds.size());
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        incoming[rounds[i].roundId] = i;
    }
    CMutexLocker lock(m_mutex);
    CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return;
    }
    std::vector<CTournamentShootoutRoundInfo> merged;
    merged.reserve(rounds.size());
    for (CTournamentShootoutRoundInfo& round : stored->shootoutRounds) {
        const auto it = incoming.find(round.roundId);
        if (it == incoming.end()) {
            continue;
        }
        const CTournamentShootoutRoundInfo& update = rounds[it->second];
        merged.push_back(update.changeState == CTournamentShootoutRoundInfo::kChanged
                             ? update
                             : std::move(round));
        incoming.erase(it);
    }
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto it = incoming.find(rounds[i].roundId);
        if (it != incoming.end() && it->second == i &&
            rounds[i].changeState == CTournamentShootoutRoundInfo::kChanged) {
            merged.push_back(rounds[i]);
        }
    }
    stored->shootoutRounds = std::move(merged);
}

void CTournamentsStore::clearPlayerData()
{
    CMutexLocker lock(m_mutex);
    bool cleared = false;
    for (auto& [tournamentId, stored] : m_tournaments) {
        if (!hasRunTimeData(*stored)) {
            continue;
        }
        stored->levelState = CTournamentStateInfo();
        stored->players.clear();
        stored->tableIds.clear();
        stored->awaitingRebuy.clear();
        stored->playerEntries.clear();
        stored->entriesByPlayer.clear();
        cleared = true;
    }
    if (cleared) {
        m_notifications.push(std::make_unique<CNotification>(ntTournamentsListUpdated));
    }
}

// --- Tournament getters --------------------------------------------------------------------

template <class Record, class Filter>
std::vector<Record> CTournamentsStore::collect(Filter filter) const
{
    CMutexLocker lock(m_mutex);
    std::vector<Record> result;
    for (const auto& [tournamentId, stored] : m_tournaments) {
        if (filter(*stored)) {
            result.emplace_back(static_cast<const Record&>(stored->info));
        }
    }
    return result;
}

CTournamentInfoEx CTournamentsStore::getTournamentInfo(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? CTournamentInfoEx() : stored->info;
}

CTournamentStateInfo CTournamentsStore::getTournamentState(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? CTournamentStateInfo() : stored->levelState;
}

bool CTournamentsStore::hasLobbyInfo(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored != nullptr && !stored->hidden && stored->hasLobbyInfo;
}

std::vector<CTournamentInfo> CTournamentsStore::getTournamentsList() const
{
    return collect<CTournamentInfo>([](const CStoredTournament& stored) { return !stored.hidden; });
}

std::vector<CTournamentInfoEx> CTournamentsStore::getTournamentsListEx(bool all) const
{
    return collect<CTournamentInfoEx>([all](const CStoredTournament& stored) {
        return !stored.hidden && (all || stored.hasLobbyInfo);
    });
}

std::vector<std::uint32_t> CTournamentsStore::getTournamentIds() const
{
    CMutexLocker lock(m_mutex);
    std::vector<std::uint32_t> ids;
    ids.reserve(m_tournaments.size());
    for (const auto& [tournamentId, stored] : m_tournaments) {
        if (!stored->hidden) {
            ids.push_back(tournamentId);
        }
    }
    return ids;
}

std::vector<std::uint32_t> CTournamentsStore::getTableIds(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? std::vector<std::uint32_t>() : stored->tableIds;
}

template <class Record>
std::vector<Record> CTournamentsStore::satellitesOf(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<Record> result;
    const CStoredTournament* stored = find(tournamentId);
    if (stored == nullptr) {
        return result;
    }
    for (const std::uint32_t satelliteId : stored->satelliteIds) {
        const CStoredTournament* satellite = find(satelliteId);
        if (satellite != nullptr && !satellite->hidden) {
            result.emplace_back(static_cast<const Record&>(satellite->info));
        }
    }
    return result;
}

std::vector<CTournamentInfo> CTournamentsStore::getSatellites(std::uint32_t tournamentId) const
{
    return satellitesOf<CTournamentInfo>(tournamentId);
}

std::vector<CTournamentInfoEx> CTournamentsStore::getSatellitesEx(std::uint32_t tournamentId) const
{
    return satellitesOf<CTournamentInfoEx>(tournamentId);
}

template <class Record>
std::vector<Record> CTournamentsStore::subphasesOf(std::uint32_t finalId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* finalTournament = find(finalId);
    if (finalTournament == nullptr || (finalTournament->info.flags & kFlagMultiPhaseFinal) == 0) {
        return {};
    }
    return collect<Record>([finalId](const CStoredTournament& stored) {
        return stored.info.id != finalId && !stored.hidden &&
               stored.info.mphTemplateTournamentId != 0 &&
               stored.info.mphFinalTournamentId == finalId;
    });
}

std::vector<CTournamentInfo> CTournamentsStore::getSubphaseTournaments(std::uint32_t finalId) const
{
    return subphasesOf<CTournamentInfo>(finalId);
}

std::vector<CTournamentInfoEx>
CTournamentsStore::getSubphaseTournamentsEx(std::uint32_t finalId) const
{
    return subphasesOf<CTournamentInfoEx>(finalId);
}

std::vector<CTournamentPrizeDistribution>
CTournamentsStore::getPrizeDistributions(std::uint32_t id) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(id);
    return stored == nullptr ? std::vector<CTournamentPrizeDistribution>()
                             : stored->prizeDistributions;
}

std::vector<CTournamentFuturePrizeDistribution>
CTournamentsStore::getFuturePrizeDistributions(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? std::vector<CTournamentFuturePrizeDistribution>()
                             : stored->futurePrizeDistributions;
}

std::vector<CTournamentShootoutRoundInfo>
CTournamentsStore::getShootoutRounds(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    const CStoredTournament* stored = find(tournamentId);
    return stored == nullptr ? std::vector<CTournamentShootoutRoundInfo>() : stored->shootoutRounds;
}

std::vector<CSpinBuyInOption> CTournamentsStore::getSpinBuyInOptions(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CSpinBuyInOption> options;
    for (const auto& [tournamentId, stored] : m_tournaments) {
        const CTournamentInfoEx& info = stored->info;
        if (info.TT != 'G' || info.prizeDistribution != 'P' || info.MT != moneyType ||
            (info.state != kStateRegistering && info.state != kStateAnnounced)) {
            continue;
        }
        CSpinBuyInOption option;
        option.buyIn = info.buyIn;
        option.entryFee = info.entryFee;
        option.prizeTableName = info.prizeTableName;
        option.moneyType = info.MT;
        if (std::find(options.begin(), options.end(), option) == options.end()) {
            options.push_back(std::move(option));
        }
    }
    return options;
}

std::set<std::uint32_t>
CTournamentsStore::paidPlaces(const std::vector<CTournamentPrizeDistribution>& prizes)
{
    std::set<std::uint32_t> places;
    for (const CTournamentPrizeDistribution& row : prizes) {
        if (!hasAnyPrize(row) || row.placeFrom > row.placeTo) {
            continue;
        }
        for (std::uint32_t place = row.placeFrom;; ++place) {
            places.insert(place);
            if (place == row.placeTo) {
                break;
            }
        }
    }
    return places;
}

std::uint64_t
CTournamentsStore::paidPlaceCount(const std::vector<CTournamentPrizeDistribution>& prizes)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (const CTournamentPrizeDistribution& row : prizes) {
        if (hasAnyPrize(row) && row.placeFrom <= row.placeTo) {
            ranges.emplace_back(row.placeFrom, row.placeTo);
        }
    }
    std::sort(ranges.begin(), ranges.end());
    std::uint64_t count = 0;
    // One past the last place counted so far.
    std::uint64_t countedTo = 0;
    for (const auto& [from, to] : ranges) {
        const std::uint64_t begin = std::max<std::uint64_t>(from, countedTo);
        const std::uint64_t end = std::uint64_t(to) + 1;
        if (begin < end) {
            count += end - begin;
            countedTo = end;
        }
    }
    return count;
}

} // namespace Poker::cdm
