// The handlers that keep the tournaments store in step with the lobby: the lobby's and the
// clubs' tournament lists, a tournament's record, prize table, satellites, tables, players,
// shoot-out rounds, blind level and state, and the start, invitation, closing and seating
// messages. Worker thread, under the dispatcher's mutex.

#include "base/logging/logger.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/vector_field.h"

#include <limits>
#include <unordered_set>

namespace Poker::cdm {

namespace {

orv::base::logging::CLogger gTourInfoLogger("CDM.Handlers");

constexpr int kTourInfoPrizeDistributionResponseType = 196;
constexpr int kTourInfoSatellitesResponseType = 362;
// Tournament flag bits: late registration open ("Lr"), and the union-shared tournaments of a
// club's list.
constexpr std::uint32_t kTourInfoLateRegistrationFlag = 0x200;
constexpr std::uint32_t kTourInfoClubSharedFlag = 1u << 26;

template <class Record>
const std::vector<Record>& tourInfoRecords(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

void postTourInfoNotification(CNotificationQueue& queue, int type, std::uint32_t objectId,
                              const void* owner = nullptr)
{
    queue.push(std::make_unique<CNotification>(type, objectId, owner));
}

// Tournament id 0 names no tournament: a message about it would create a phantom record in
// the lobby's lists, so it is dropped with a warning.
bool tourInfoNamesNoTournament(std::uint32_t tournamentId, const CMessage& message)
{
    if (tournamentId != 0) {
        return false;
    }
    ORV_LOG(gTourInfoLogger, orv::base::logging::WARN, message.type().name(),
            " without a tournament id dropped");
    return true;
}

// Twice a small blind is the big blind that goes with it; a hostile amount saturates instead
// of overflowing.
std::int64_t tourInfoDoubledBlind(std::int64_t blind)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (blind > kMax / 2) {
        return kMax;
    }
    if (blind < kMin / 2) {
        return kMin;
    }
    return blind * 2;
}

// Stores list records as a lobby list does, but a tournament the lobby list hid stays hidden:
// being named as a satellite does not put it back into the lists.
void storeTourInfoListRecordsKeepingHidden(CTournamentsStore& store,
                                           const std::vector<CTournamentInfo>& records)
{
    const std::vector<std::uint32_t> visibleIds = store.getTournamentIds();
    const std::unordered_set<std::uint32_t> visible(visibleIds.begin(), visibleIds.end());
    for (const CTournamentInfo& record : records) {
        const bool hidden = record.id != 0 && visible.count(record.id) == 0 &&
                            store.getTournamentInfo(record.id).id == record.id;
        store.applyListItem(record);
        if (hidden) {
            // Only tournaments with a complete record are ever hidden: this hides it again.
            store.removeTournament(record.id);
        }
    }
}

} // namespace

void CClientDataModel::applyTournamentsList(const std::vector<CTournamentInfo>& tournaments,
                                            std::uint32_t clubId)
{
    m_tournaments.applyList(tournaments, clubId);
    if (clubId == 0) {
        return;
    }
    std::vector<std::uint32_t> ownIds;
    std::vector<std::uint32_t> sharedIds;
    for (const CTournamentInfo& tournament : tournaments) {
        ((tournament.flags & kTourInfoClubSharedFlag) != 0 ? sharedIds : ownIds)
            .push_back(tournament.id);
    }
    m_clubs.setClubTournaments(clubId, ownIds, sharedIds);
}

void CClientDataModel::onTournamentsList(CServerCB&, const MessagePtr& message)
{
    applyTournamentsList(tourInfoRecords<CTournamentInfo>(*message, "tournaments"), 0);
    postNotification(ntTournamentsListUpdated);
}

void CClientDataModel::onClubTournamentsList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    if (clubId == 0) {
        // Club 0 is the lobby's own scope: a club list naming it would erase the lobby's
        // tournaments.
        ORV_LOG(gTourInfoLogger, orv::base::logging::WARN,
                "ClubTournamentsList without a club ignored");
        return;
    }
    applyTournamentsList(tourInfoRecords<CTournamentInfo>(*message, "tournaments"), clubId);
    postNotification(ntTournamentsListUpdated);
    postTourInfoNotification(m_notifications, ntClubTournamentsUpdated, clubId);
    postTourInfoNotification(m_notifications, ntClubUpdated, clubId);
}

void CClientDataModel::onTournamentPrizeDistributionRequestResponse(CServerCB& server,
                                                                    const MessagePtr& request,
                                                                    const MessagePtr& response,
                                                                    const void* owner)
{
    if (response->type().id() != kTourInfoPrizeDistributionResponseType) {
        return;
    }
    const std::uint32_t tournamentId = request->value<unsigned int>("tournamentId");
    m_tournaments.setPrizeDistributions(
        tournamentId, tourInfoRecords<CTournamentPrizeDistribution>(*response, "distributionTable"),
        tourInfoRecords<CTournamentFuturePrizeDistribution>(*response,
                                                            "futurePrizeDistributionTable"));
    auto notification =
        std::make_unique<CNotification>(ntTournamentPrizeDistributionUpdated, tournamentId, owner);
    notification->setTag(server.tag());
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onGrantTicketTournamentSatteliteRequestResponse(CServerCB&,
                                                                       const MessagePtr& request,
                                                                       const MessagePtr& response,
                                                                       const void* owner)
{
    if (response->type().id() != kTourInfoSatellitesResponseType) {
        return;
    }
    const std::vector<CTournamentInfo>& satellites =
        tourInfoRecords<CTournamentInfo>(*response, "tournaments");
    storeTourInfoListRecordsKeepingHidden(m_tournaments, satellites);
    std::vector<std::uint32_t> satelliteIds;
    satelliteIds.reserve(satellites.size());
    for (const CTournamentInfo& satellite : satellites) {
        satelliteIds.push_back(satellite.id);
    }
    const std::uint32_t tournamentId = request->value<unsigned int>("tournamentId");
    m_tournaments.setSatelliteIds(tournamentId, satelliteIds);
    postTourInfoNotification(m_notifications, ntTournamentsListUpdated, 0, owner);
    postTourInfoNotification(m_notifications, ntTournamentSatellitesUpdated, tournamentId, owner);
}

void CClientDataModel::onTournamentTables(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    const std::vector<CTableInfo>& tables = tourInfoRecords<CTableInfo>(*message, "tables");
    m_tables.applyTables(tables, 0, true);
    std::vector<std::uint32_t> tableIds;
    tableIds.reserve(tables.size());
    for (const CTableInfo& table : tables) {
        tableIds.push_back(table.tableId);
        if (table.contentKind == CTableInfo::kContentFull) {
            m_tables.setTableCash(table.tableId, table.minCash, table.maxCash, table.avgCash);
        }
    }
    m_tournaments.setTableIds(tournamentId, tableIds);
    postTourInfoNotification(m_notifications, ntTablesListUpdated, tournamentId);
    postTourInfoNotification(m_notifications, ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onTournamentPlayers(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    const std::uint32_t answeredRequestId = message->value<unsigned int>("srcMsgId");
    if (answeredRequestId != 0 && m_playersDownloads.awaitsPage(tournamentId, answeredRequestId)) {
        // A page of a full download: the answer handler of its request collects it and hands
        // the whole list over once, when the last page is in.
        return;
    }
    // A pushed list, or the answer to a request for one page only.
    storeTournamentPlayers(tournamentId,
                           tourInfoRecords<CPlayerInTournamentInfo>(*message, "players"), nullptr);
    rebuildTournamentTablePlayers(tournamentId);
    postTourInfoNotification(m_notifications, ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onLobbyTournamentInfo(CServerCB&, const MessagePtr& message)
{
    CTournamentInfoEx info = message->value<CTournamentInfoEx>("info");
    const std::uint32_t tournamentId = info.id;
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    if (info.contentKind != CTournamentInfo::kContentUnchanged) {
        if ((info.flags & kTourInfoLateRegistrationFlag) != 0) {
            // The server's flag outlives the player's own late-registration countdown: the
            // player's newest entry in the tournament decides.
            const std::uint32_t entries =
                m_tournaments.getPlayerEntryCount(tournamentId, m_account.getPlayerId());
            for (std::uint32_t entry = entries == 0 ? 1 : entries; entry-- > 0;) {
                const CPlayerInTournamentStatus status =
                    m_tournaments.getPlayerEntry(tournamentId, static_cast<std::int32_t>(entry));
                if (status.tournamentId != tournamentId) {
                    continue;
                }
                if (status.lateRegistrationSecondsLeft() <= 0) {
                    info.flags &= ~kTourInfoLateRegistrationFlag;
                }
                break;
            }
        }
        m_tournaments.applyTournamentInfo(info);
    }
    m_tournaments.mergeShootoutRounds(
        tournamentId, tourInfoRecords<CTournamentShootoutRoundInfo>(*message, "rounds"));
    postTourInfoNotification(m_notifications, ntTournamentShootoutRoundsUpdated, tournamentId);
    postTourInfoNotification(m_notifications, ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onRealTimeRebuyAddonReentryCounters(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    m_tournaments.setRebuyAddonReEntryCounters(
        tournamentId, static_cast<std::int32_t>(message->value<unsigned int>("numberOfRebuyMade")),
        static_cast<std::int32_t>(message->value<unsigned int>("numberOfAddonMade")),
        static_cast<std::int32_t>(message->value<unsigned int>("numPlayersReEntry")));
    postTourInfoNotification(m_notifications, ntTournamentUpdated, tournamentId);
}

void CClientDataModel::onTournamentStarted(CServerCB&, const MessagePtr& message)
{
    const CTournamentInfoEx& info = message->value<CTournamentInfoEx>("info");
    if (tourInfoNamesNoTournament(info.id, *message)) {
        return;
    }
    m_tournaments.applyTournamentInfo(info);
    postTourInfoNotification(m_notifications, ntTournamentUpdated, info.id);
    postTourInfoNotification(m_notifications, ntTournamentStarted, info.id);
}

void CClientDataModel::onTournamentInvite(CServerCB&, const MessagePtr& message)
{
    const CTournamentInfoEx& info = message->value<CTournamentInfoEx>("info");
    if (tourInfoNamesNoTournament(info.id, *message)) {
        return;
    }
    m_tournaments.applyTournamentInfo(info);
    postTourInfoNotification(m_notifications, ntTournamentUpdated, info.id);
    auto invite = std::make_unique<CNotification>(ntTournamentInvite, info.id);
    invite->setUIntParam(message->value<unsigned int>("playerEntryIdx"));
    m_notifications.push(std::move(invite));
}

void CClientDataModel::onTournamentClosed(CServerCB&, const MessagePtr& message)
{
    const CTournamentInfoEx& info = message->value<CTournamentInfoEx>("info");
    if (tourInfoNamesNoTournament(info.id, *message)) {
        return;
    }
    m_tournaments.applyTournamentInfo(info);
    postTourInfoNotification(m_notifications, ntTournamentClosed, info.id);
}

void CClientDataModel::onTournamentSeatedDown(CServerCB&, const MessagePtr& message)
{
    if (tourInfoNamesNoTournament(message->value<unsigned int>("tournamentId"), *message)) {
        return;
    }
    const CTableInfo& table = message->value<CTableInfo>("info");
    m_tables.applyTable(table);
    m_tables.putTournamentSeatTable(table);
    m_tournaments.addTable(message->value<unsigned int>("tournamentId"), table.tableId);
    postTourInfoNotification(m_notifications, ntTableUpdated, table.tableId);
    auto seated = std::make_unique<CNotification>(ntTournamentSitDown, table.tableId);
    seated->setUIntParam(message->value<unsigned int>("playerEntryIdx"));
    m_notifications.push(std::move(seated));
}

void CClientDataModel::onTournamentState(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    CTournamentStateInfo level;
    level.level = static_cast<std::uint32_t>(message->value<int>("level"));
    level.currentBlind = message->value<long long>("currentBlind");
    level.currentBigBlind = tourInfoDoubledBlind(level.currentBlind);
    level.currentAnte = message->value<long long>("currentAnte");
    level.nextBlind = message->value<long long>("nextBlind");
    level.nextBigBlind = tourInfoDoubledBlind(level.nextBlind);
    level.nextAnte = message->value<long long>("nextAnte");
    level.levelTime = static_cast<std::uint32_t>(message->value<int>("levelTime"));
    level.breakTime = static_cast<std::uint32_t>(message->value<int>("breakTime"));
    level.resumeTime = static_cast<std::uint32_t>(message->value<int>("resumeTime"));
    level.playTime = static_cast<std::uint32_t>(message->value<int>("playTime"));
    level.isLevelTimePaused = message->value<bool>("isLevelTimePaused");
    level.receivedAt = epochSecondsNow();
    m_tournaments.setTournamentState(tournamentId, level);
    postTourInfoNotification(m_notifications, ntTournamentLevelUpdate, tournamentId);
}

void CClientDataModel::onTournamentStateChanged(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (tourInfoNamesNoTournament(tournamentId, *message)) {
        return;
    }
    m_tournaments.setState(tournamentId, message->value<int>("state"));
    postTourInfoNotification(m_notifications, ntTournamentUpdated, tournamentId);
}

} // namespace Poker::cdm
