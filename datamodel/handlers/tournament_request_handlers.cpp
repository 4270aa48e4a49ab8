// The answers to the tournament requests that change the data model: an accepted
// subscription lists its window, and the pages of a full players download are collected,
// the next one asked for, and the whole list handed to the tournaments store and to the seats
// of the tournament's tables (the message handler of "TournamentPlayers" leaves these pages
// alone). Worker thread, under the dispatcher's mutex.

#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "datamodel/requests/request_steps.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/vector_field.h"

namespace Poker::cdm {

namespace {

constexpr int kTournamentAnswerResultType = 1;
constexpr int kTournamentPlayersPageRequestType = 20;
constexpr int kTournamentPlayersPageType = 28;

} // namespace

void CClientDataModel::onSubscribeTournamentResponse(CServerCB&, const MessagePtr& request,
                                                     const MessagePtr& response, const void* owner)
{
    // A refused or timed-out subscription lists nobody: the next window asks again.
    if (response->type().id() != kTournamentAnswerResultType ||
        response->value<int>("resultCode") != 0) {
        return;
    }
    // Listing a window twice changes nothing (a forced subscription of a listed window).
    m_subscriptions.addSubscriber(request->value<unsigned int>("tournamentId"),
                                  static_cast<const QObject*>(owner));
}

void CClientDataModel::onGetTournamentPlayersResponse(CServerCB&, const MessagePtr& request,
                                                      const MessagePtr& response, const void* owner)
{
    const std::uint32_t tournamentId = request->value<unsigned int>("tournamentId");
    if (response->type().id() != kTournamentPlayersPageType) {
        // A refused or timed-out page ends its download.
        m_playersDownloads.abandon(tournamentId, request->id());
        return;
    }
    const std::vector<CPlayerInTournamentInfo>& page =
        response->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players").elements();
    CTournamentPlayersDownloads::CStep step = m_playersDownloads.addPage(
        tournamentId, request->id(), page, response->value<int>("offset"),
        response->value<int>("totalAmount"));
    switch (step.kind) {
    case CTournamentPlayersDownloads::CStep::Kind::None:
        return;
    case CTournamentPlayersDownloads::CStep::Kind::NextPage: {
        const std::shared_ptr<CMessage> next =
            buildRequest(kTournamentPlayersPageRequestType, {{"tournamentId", tournamentId},
                                                             {"offset", step.offset},
                                                             {"amount", step.amount},
                                                             {"sortBy", step.sortBy}});
        if (m_playersDownloads.awaitPage(tournamentId, request->id(), next->id())) {
            registerAndSend(*this, next, step.owner);
        }
        return;
    }
    case CTournamentPlayersDownloads::CStep::Kind::Complete:
        storeTournamentPlayers(tournamentId, std::move(step.players), owner);
        rebuildTournamentTablePlayers(tournamentId);
        m_notifications.push(
            std::make_unique<CNotification>(ntTournamentUpdated, tournamentId, owner));
        // Only now: whoever sees the download ended finds its list stored.
        m_playersDownloads.finish(tournamentId, request->id());
        return;
    }
}

} // namespace Poker::cdm
