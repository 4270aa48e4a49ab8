// The handlers that keep the player's clubs and unions current: the club lists, a club's
// members, tables and requests, a club table's changed record, the club owner's tournament
// history, the club and union balances, the unions with their members and requests, the
// notices about club tables and the player's referrals. Each reads one or two ids, drops the
// message when an id is 0, replaces or updates a list or an amount in a store and announces it.
// Worker thread, under the dispatcher's mutex.

#include "config/mini_config.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_membership.h"
#include "protocol/records/club_tournament_history.h"
#include "protocol/records/club_union.h"
#include "protocol/records/referral_records.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/vector_field.h"

#include <unordered_set>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kClubsListType = 491;
constexpr int kClubAnswerResultType = 1;
// Tables with this bit of the permanent flag word are shared with the club's union.
constexpr std::uint32_t kUnionSharedTableFlag = 0x10000;
constexpr std::int32_t kNoClubMoneyType = '_';

template <class Record>
const std::vector<Record>& clubRecords(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

// Which of the stored clubs a clubs list speaks for: the owner's list names every club the
// logged-in player owns, the player's list every other club he belongs to.
enum class EClubListScope
{
    OwnedClubs,
    OtherClubs,
};

// Stores the listed clubs and marks removed the clubs of the list's scope that it no longer
// names (the records stay; a later list naming them clears the mark).
void applyClubsList(CClubsStore& clubs, std::uint32_t playerId, const CMessage& response,
                    EClubListScope scope)
{
    std::unordered_set<std::uint32_t> listed;
    for (const CClubInfo& club : clubRecords<CClubInfo>(response, "clubs")) {
        if (club.id == 0) {
            continue;
        }
        clubs.updateClub(club);
        listed.insert(club.id);
    }
    for (const CClubInfo& stored : clubs.getClubs(true)) {
        const bool owned = stored.ownerPlayerId == playerId;
        if (owned == (scope == EClubListScope::OwnedClubs) && listed.count(stored.id) == 0) {
            clubs.markClubRemoved(stored.id);
        }
    }
}

std::unique_ptr<CNotification> clubNotification(int type, std::uint32_t objectId)
{
    return std::make_unique<CNotification>(type, objectId);
}

// A notice about a club table, for the club windows: nothing without the club or the table.
void postClubTableNotice(CNotificationQueue& notifications, int type, const CMessage& message)
{
    const std::uint32_t clubId = message.value<unsigned int>("clubId");
    const std::uint32_t tableId = message.value<unsigned int>("tableId");
    if (clubId == 0 || tableId == 0) {
        return;
    }
    auto notification = std::make_unique<CNotification>(type);
    notification->setParam(CStringUtf8("clubId"), clubId);
    notification->setParam(CStringUtf8("unionId"), message.value<unsigned int>("unionId"));
    notification->setParam(CStringUtf8("tableId"), tableId);
    notifications.push(std::move(notification));
}

} // namespace

// --- The club lists ---------------------------------------------------------------------------

void CClientDataModel::onGetOwerClubsListResponse(CServerCB&, const MessagePtr&,
                                                  const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kClubsListType) {
        return;
    }
    applyClubsList(m_clubs, m_account.getPlayerId(), *response, EClubListScope::OwnedClubs);
    auto notification = std::make_unique<CNotification>(ntClubsListUpdated);
    notification->owner = owner;
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onGetPlayerClubsListResponse(CServerCB&, const MessagePtr&,
                                                    const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kClubsListType) {
        return;
    }
    applyClubsList(m_clubs, m_account.getPlayerId(), *response, EClubListScope::OtherClubs);
    auto notification = std::make_unique<CNotification>(ntClubsListUpdated);
    notification->owner = owner;
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onGetPlayerClubInfoResponse(CServerCB&, const MessagePtr&,
                                                   const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kClubsListType) {
        return;
    }
    // One club's record: the others are not in the answer, so nothing is marked removed.
    for (const CClubInfo& club : clubRecords<CClubInfo>(*response, "clubs")) {
        if (club.id != 0) {
            m_clubs.updateClub(club);
        }
    }
    auto notification = std::make_unique<CNotification>(ntClubsListUpdated);
    notification->owner = owner;
    m_notifications.push(std::move(notification));
}

// --- Members, tables and requests -------------------------------------------------------------

void CClientDataModel::onClubMembersList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    if (clubId == 0) {
        return;
    }
    m_clubs.setClubMembers(clubId, clubRecords<CClubTablePlayerInfoEx>(*message, "members"));
    m_notifications.push(clubNotification(ntClubMembersUpdated, clubId));
}

void CClientDataModel::onClubMembershipRequestList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    if (clubId == 0) {
        return;
    }
    m_clubs.setClubMembershipRequests(
        clubId, clubRecords<CClubMembershipRequestInfo>(*message, "membershipRequests"));
    m_notifications.push(clubNotification(ntClubMembershipRequestsUpdated, clubId));
}

void CClientDataModel::onClubTablesList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    if (clubId == 0) {
        return;
    }
    const std::vector<CTableInfo>& tables = clubRecords<CTableInfo>(*message, "tables");
    m_tables.applyClubTables(tables, 0, clubId, false);

    std::vector<std::uint32_t> clubTableIds;
    std::vector<std::uint32_t> unionTableIds;
    for (const CTableInfo& table : tables) {
        // An unchanged item carries only its id: its flags are those stored.
        const std::uint32_t flags = table.contentKind == CTableInfo::kContentUnchanged
                                        ? m_tables.getTablePermanent(table.tableId).flags
                                        : table.flags;
        ((flags & kUnionSharedTableFlag) != 0 ? unionTableIds : clubTableIds)
            .push_back(table.tableId);
    }
    m_clubs.setClubTables(clubId, clubTableIds, unionTableIds);

    m_notifications.push(std::make_unique<CNotification>(ntTablesListUpdated));
    m_notifications.push(clubNotification(ntClubTablesUpdated, clubId));
    m_notifications.push(clubNotification(ntClubUpdated, clubId));
}

void CClientDataModel::onUpdateTableForClubResponse(CServerCB&, const MessagePtr& request,
                                                    const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kClubAnswerResultType || response->value<int>("resultCode") != 0) {
        return;
    }
    // The server took the record as the client sent it.
    const CTableInfo& table = request->value<CTableInfo>("info");
    m_tables.setTablePermanent(table);
    m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, table.tableId, owner));
}

void CClientDataModel::onClubTableParticipationRequestList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    if (clubId == 0 || tableId == 0) {
        return;
    }
    m_clubs.setTableParticipationRequests(
        clubId, tableId,
        clubRecords<CClubTableParticipationRequestInfo>(*message, "participationRequests"));
    m_notifications.push(clubNotification(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClientDataModel::onClubTableParticipationRequestNotify(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    if (clubId == 0 || tableId == 0) {
        return;
    }
    // New or changed requests only: each replaces the same player's request on the table.
    for (const CClubTableParticipationRequestInfo& request :
         clubRecords<CClubTableParticipationRequestInfo>(*message, "participationRequests")) {
        m_clubs.putTableParticipationRequest(tableId, request);
    }
    m_notifications.push(clubNotification(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClientDataModel::onClubUnionMembershipRequestDecisionNotify(CServerCB&,
                                                                  const MessagePtr& message)
{
    if (message->value<unsigned int>("unionId") == 0) {
        return;
    }
    // The club's windows read the decided requests from the message itself.
    auto notification =
        clubNotification(ntClubUnionMembershipDecision, message->value<unsigned int>("clubId"));
    notification->message = message;
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onClubTournamentRegistrationRequestList(CServerCB&,
                                                               const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    const std::uint32_t tournamentId = message->value<unsigned int>("tournamentId");
    if (clubId == 0 || tournamentId == 0) {
        return;
    }
    m_clubs.setTournamentRegistrationRequests(
        clubId, tournamentId,
        clubRecords<CClubTournamentRegistrationRequestInfo>(*message, "requests"));
    m_notifications.push(clubNotification(ntClubTournamentRegistrationRequestsUpdated, clubId));
}

// --- The owner's history and the balances -----------------------------------------------------

void CClientDataModel::onClubOwnerHistory(CServerCB&, const MessagePtr& message)
{
    // The history window names every tournament it lists: tournaments the client never saw
    // get a record made of what the history says of them.
    for (const CClubOwnerHistoryInfoForTournament& entry :
         clubRecords<CClubOwnerHistoryInfoForTournament>(*message, "tournaments")) {
        if (entry.tournamentId == 0 ||
            m_tournaments.getTournamentInfo(entry.tournamentId).id != 0) {
            continue;
        }
        CTournamentInfoEx tournament;
        tournament.id = entry.tournamentId;
        tournament.name = entry.tournamentName;
        tournament.club = entry.clubId;
        tournament.GT = entry.gameType;
        tournament.PT = entry.potType;
        tournament.MT = entry.moneyType;
        tournament.TT = entry.tourType;
        m_tournaments.applyTournamentInfo(tournament);
    }
}

void CClientDataModel::onClubBalance(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    const std::int32_t moneyType = message->value<int>("mt");
    m_clubs.setClubBalance(clubId, moneyType, message->value<long long>("mtAmount"));
    m_clubs.setClubUnionBalance(clubId, moneyType, message->value<long long>("mtUnionAmount"));
    m_notifications.push(std::make_unique<CNotification>(ntClubBalanceUpdated));
}

void CClientDataModel::onClubPlayerBalance(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t clubId = message->value<unsigned int>("clubId");
    const std::uint32_t playerId = message->value<unsigned int>("playerId");
    const std::int32_t moneyType = message->value<int>("mt");
    const std::int64_t clubAmount = message->value<long long>("cmtAmount");
    const bool clubPart = m_miniConfig.getUseBalancePartitioningBetweenClubs() &&
                          message->value<int>("cmt") != kNoClubMoneyType;
    const std::uint32_t self = m_account.getPlayerId();
    if (self != 0 && playerId == self) {
        m_account.setBalance(moneyType, message->value<long long>("mtAmount"));
        if (clubPart) {
            m_clubs.setClubPlayerBalance(clubId, moneyType, clubAmount);
        }
    }
    if (clubPart) {
        m_clubs.setClubMemberBalance(clubId, playerId, moneyType, clubAmount);
    }
    m_notifications.push(std::make_unique<CNotification>(ntClubPlayerBalanceUpdated));
}

// --- Unions -----------------------------------------------------------------------------------

void CClientDataModel::onClubUnionBalance(CServerCB&, const MessagePtr& message)
{
    m_clubs.setUnionBalance(message->value<unsigned int>("unionId"), message->value<int>("mt"),
                            message->value<long long>("mtAmount"));
    m_notifications.push(std::make_unique<CNotification>(ntClubUnionBalanceUpdated));
}

void CClientDataModel::onClubUnionJackpotBalance(CServerCB&, const MessagePtr& message)
{
    m_clubs.setUnionJackpotBalance(message->value<unsigned int>("unionId"),
                                   message->value<int>("mt"),
                                   message->value<long long>("mtAmount"));
    m_notifications.push(std::make_unique<CNotification>(ntClubUnionJackpotBalanceUpdated));
}

void CClientDataModel::onClubUnionMembershipRequestList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t unionId = message->value<unsigned int>("unionId");
    if (unionId == 0) {
        return;
    }
    m_clubs.setUnionMembershipRequests(
        unionId, clubRecords<CClubUnionMembershipRequestInfo>(*message, "membershipRequests"));
    m_notifications.push(clubNotification(ntClubUnionMembershipRequestsUpdated, unionId));
}

void CClientDataModel::onClubUnionMembersList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t unionId = message->value<unsigned int>("unionId");
    if (unionId == 0) {
        return;
    }
    m_clubs.setUnionMembers(unionId, message->value<CStringUtf8>("localNow"),
                            clubRecords<CClubInfo>(*message, "members"));
    m_notifications.push(clubNotification(ntClubUnionMembersUpdated, unionId));
}

void CClientDataModel::onClubUnionList(CServerCB&, const MessagePtr& message)
{
    // A union without an id ends the list: what came before it stays, unannounced.
    for (const CClubUnionInfo& clubUnion : clubRecords<CClubUnionInfo>(*message, "unions")) {
        if (clubUnion.id == 0) {
            return;
        }
        m_clubs.updateUnion(clubUnion);
    }
    m_notifications.push(std::make_unique<CNotification>(ntClubUnionsUpdated));
}

// --- Notices and referrals ----------------------------------------------------------------------

void CClientDataModel::onClubGameDoneNotification(CServerCB&, const MessagePtr& message)
{
    postClubTableNotice(m_notifications, ntClubGameDone, *message);
}

void CClientDataModel::onClubCashToTableNotification(CServerCB&, const MessagePtr& message)
{
    postClubTableNotice(m_notifications, ntClubCashToTable, *message);
}

void CClientDataModel::onClubCashFromTableNotification(CServerCB&, const MessagePtr& message)
{
    postClubTableNotice(m_notifications, ntClubCashFromTable, *message);
}

void CClientDataModel::onReferalsList(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t playerId = message->value<unsigned int>("playerId");
    if (playerId == 0) {
        return;
    }
    m_clubs.clearReferrals(playerId);
    for (const CReferalInfo& referral : clubRecords<CReferalInfo>(*message, "referals")) {
        m_clubs.putReferral(playerId, referral);
    }
    m_clubs.clearReferrers(playerId);
    for (const CReferalInfo& referrer : clubRecords<CReferalInfo>(*message, "referrers")) {
        m_clubs.putReferrer(playerId, referrer);
    }
    m_notifications.push(clubNotification(ntReferralsListUpdated, playerId));
}

} // namespace Poker::cdm
