// The handlers that follow the logged-in player's own part in tournaments: the status of an
// entry (rebuy, add-on, re-entry and late-registration periods), the outcome of a rebuy, the
// answers to the player's tournament commands, registrations and unregistrations, the
// tournaments a player is in and the players of a table who still have to decide on a rebuy.
// Worker thread, under the dispatcher's mutex.

#include "base/logging/logger.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/simple_vector_field.h"

#include <algorithm>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gParticipationLogger("CDM.Handlers");

constexpr int kParticipationResultType = 1;
constexpr int kEntryStatusNotificationType = 182;
constexpr int kRebuyOutcomeType = 177;
constexpr std::int32_t kRebuyCauseNotEnoughMoney = 'N';
constexpr std::int32_t kEveryTournamentType = -1;

bool isParticipationSuccess(const CMessage& response)
{
    return response.type().id() == kParticipationResultType &&
           response.value<int>("resultCode") == 0;
}

} // namespace

void CClientDataModel::applyTournamentEntryStatus(const CMessage& status, const void* owner)
{
    // A "Result" answering the status request (refused or timed out) changes nothing.
    if (status.type().id() != kEntryStatusNotificationType) {
        return;
    }
    const std::uint32_t tournamentId = status.value<unsigned int>("tournamentId");
    const std::uint32_t entryIdx = status.value<unsigned int>("playerEntryIdx");
    const CPlayerInTournamentStatus entry = readPlayerInTournamentStatus(status);
    m_tournaments.setPlayerEntry(tournamentId, static_cast<std::int32_t>(entryIdx), entry);
    // The server's word that late registration is over outranks the lobby record's flag
    // until the next record arrives.
    if (entry.secondsToLateRegistrationPeriodEnd <= 0 &&
        m_tournaments.clearFlags(tournamentId, CTournamentInfo::kFlagLateRegistration)) {
        m_notifications.push(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
    }
    auto received =
        std::make_unique<CNotification>(ntPlayerTournamentStatusReceived, tournamentId, owner);
    received->setUIntParam(entryIdx);
    m_notifications.push(std::move(received));
}

void CClientDataModel::onPlayerInTournamentStatusNotification(CServerCB&, const MessagePtr& message)
{
    applyTournamentEntryStatus(*message, nullptr);
}

void CClientDataModel::onPlayerInTournamentStatusRequestResponse(CServerCB&, const MessagePtr&,
                                                                 const MessagePtr& response,
                                                                 const void* owner)
{
    applyTournamentEntryStatus(*response, owner);
}

void CClientDataModel::postRebuyOutcome(const CMessage& outcome, const void* owner)
{
    const std::uint32_t tournamentId = outcome.value<unsigned int>("tournamentId");
    const std::uint32_t entryIdx = outcome.value<unsigned int>("playerEntryIdx");
    int type = ntRebuyFailed;
    if (outcome.value<bool>("success")) {
        type = ntRebuySucceeded;
    } else if (outcome.value<int>("cause") == kRebuyCauseNotEnoughMoney) {
        type = ntRebuyNotEnoughMoney;
    }
    auto notification = std::make_unique<CNotification>(type, tournamentId, owner);
    notification->setUIntParam(entryIdx);
    notification->setTag(outcome.value<CStringUtf8>("text"));
    notification->setIntParam(outcome.value<int>("type"));
    m_notifications.push(std::move(notification));
    // The entry's periods and counters changed with the rebuy (or its refusal).
    requestPlayerInTournamentStatusRequest(tournamentId, entryIdx, owner);
}

void CClientDataModel::onRebuyNotification(CServerCB&, const MessagePtr& message)
{
    // An answer to the player's own "RebuyRequest" names it and reaches
    // onRebuyRequestResponse with the asking window.
    if (message->value<unsigned int>("srcMsgId") != 0) {
        return;
    }
    postRebuyOutcome(*message, this);
}

void CClientDataModel::onRebuyRequestResponse(CServerCB&, const MessagePtr&,
                                              const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kRebuyOutcomeType) {
        return;
    }
    postRebuyOutcome(*response, owner);
}

void CClientDataModel::onTournamentPlayerCommandResponse(CServerCB&, const MessagePtr& request,
                                                         const MessagePtr& response,
                                                         const void* owner)
{
    if (response->type().id() != kParticipationResultType) {
        return;
    }
    const int type = response->value<int>("resultCode") == 0 ? ntTournamentPlayerCommandSucceeded
                                                             : ntTournamentPlayerCommandFailed;
    auto notification =
        std::make_unique<CNotification>(type, request->value<unsigned int>("tournamentId"), owner);
    notification->setUIntParam(request->value<unsigned int>("playerEntryIdx"));
    notification->setIntParam(static_cast<std::int32_t>(request->value<unsigned int>("command")));
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onUnsubscribeTournamentResponse(CServerCB&, const MessagePtr&,
                                                       const MessagePtr&, const void*)
{
    // The window left the subscribers when it asked; whatever the server answers, the
    // dispatcher's response notification is all there is to say.
}

void CClientDataModel::onPlayerTournaments(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t playerId = message->value<unsigned int>("playerId");
    std::vector<std::uint32_t> tournamentIds;
    for (const int id : message->field<CIntListHolder>("tournaments").elements()) {
        const auto tournamentId = static_cast<std::uint32_t>(id);
        if (std::find(tournamentIds.begin(), tournamentIds.end(), tournamentId) ==
            tournamentIds.end()) {
            tournamentIds.push_back(tournamentId);
        }
    }
    m_tournaments.setPlayerTournamentIds(playerId, tournamentIds);
    if (!tournamentIds.empty()) {
        // The player's tournaments may be missing from the lists the lobby has shown so far.
        requestGetTournamentsList(kEveryTournamentType, nullptr);
    }
    m_notifications.push(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, playerId));
}

void CClientDataModel::onRegisterInTournamentResponse(CServerCB&, const MessagePtr& request,
                                                      const MessagePtr& response, const void*)
{
    if (!isParticipationSuccess(*response)) {
        return;
    }
    const std::uint32_t playerId = m_account.getPlayerId();
    m_tournaments.addPlayerTournament(playerId, request->value<unsigned int>("tournamentId"));
    m_notifications.push(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, playerId));
}

void CClientDataModel::onUnregisterInTournamentResponse(CServerCB&, const MessagePtr& request,
                                                        const MessagePtr& response, const void*)
{
    if (!isParticipationSuccess(*response)) {
        return;
    }
    const std::uint32_t playerId = m_account.getPlayerId();
    m_tournaments.removePlayerTournament(playerId, request->value<unsigned int>("tournamentId"));
    m_notifications.push(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, playerId));
}

void CClientDataModel::onPlayersAwaitingRebuy(CServerCB&, const MessagePtr& message)
{
    const std::vector<unsigned int>& playerIds =
        message->field<CUIntListHolder>("playerIdxs").elements();
    const std::vector<unsigned int>& entryIdxs =
        message->field<CUIntListHolder>("playersEntryIdxs").elements();
    if (playerIds.size() != entryIdxs.size()) {
        return;
    }
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    // The window belongs to the table's tournament; without one it would be filed under a
    // tournament 0 that the lobby lists would then show.
    const std::uint32_t tournamentId = m_tables.getTablePermanent(tableId).tour;
    if (tournamentId == 0) {
        ORV_LOG(gParticipationLogger, logging::WARN,
                "PlayersAwaitingRebuy for a table of no known tournament skipped: tableId=",
                CStringUtf8::fromUInt(tableId));
        return;
    }
    CPlayersAwaitingRebuy awaiting;
    awaiting.tableId = static_cast<std::int32_t>(tableId);
    awaiting.secondsLeft = static_cast<std::int32_t>(message->value<unsigned int>("secondsLeft"));
    for (std::size_t i = 0; i < playerIds.size(); ++i) {
        awaiting.players[static_cast<std::int32_t>(playerIds[i])].push_back(
            static_cast<std::int32_t>(entryIdxs[i]));
    }
    m_tournaments.setPlayersAwaitingRebuy(tournamentId, awaiting);
    m_notifications.push(std::make_unique<CNotification>(ntPlayersAwaitingRebuy, tableId));
}

} // namespace Poker::cdm
