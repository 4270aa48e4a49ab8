// Tournament subscriptions, prize distributions, sit-and-go rematches, grant tickets and the
// administration of tables and tournaments. Standard operations (registered under the owner,
// sent on the lobby server; failures reach the caller) behind the subscription registry's and
// the one-per-object guards.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"

namespace Poker::cdm {

namespace {

constexpr int kStopTableType = 90;
constexpr int kDeleteTournamentType = 103;
constexpr int kCancelTournamentType = 104;
constexpr int kBreakTableType = 105;
constexpr int kResumeTableType = 106;
constexpr int kPauseTournamentType = 144;
constexpr int kResumeTournamentType = 145;
constexpr int kStartTournamentCommandType = 152;
constexpr int kSubscribeTournamentType = 184;
constexpr int kUnsubscribeTournamentType = 185;
constexpr int kTournamentPrizeDistributionRequestType = 195;
constexpr int kGrantTicketListRequestType = 335;
constexpr int kConvertGrantTicketToMoneyType = 337;
constexpr int kGetTournamentsListForGrantTicketType = 338;
constexpr int kGrantTicketListForTournamentRequestType = 341;
constexpr int kGrantTicketTournamentSatteliteRequestType = 361;
constexpr int kSngRematchRequestType = 706;

// The plan the client asks the server to end a tournament by.
constexpr std::int32_t kCancelTerminatePlanType = 1;

// The registry knows windows by their address only and never touches them.
const QObject* subscriberOf(const void* owner)
{
    return static_cast<const QObject*>(owner);
}

} // namespace

void CClientDataModel::requestSubscribeTournament(std::uint32_t tournamentId, const void* owner,
                                                  bool force)
{
    if (!m_subscriptions.beginSubscribe(tournamentId, subscriberOf(owner), force)) {
        return;
    }
    // The owner is listed by the answer's handler once the server accepts.
    sendRequest(*this, kSubscribeTournamentType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestUnsubscribeTournament(std::uint32_t tournamentId, const void* owner)
{
    if (!m_subscriptions.endSubscribe(tournamentId, subscriberOf(owner)) ||
        !m_lobbyServer->isConnected()) {
        return;
    }
    sendRequest(*this, kUnsubscribeTournamentType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestTournamentPrizeDistributionRequest(std::uint32_t tournamentId,
                                                                 const void* owner)
{
    if (m_dispatcher->isRequestPending(kTournamentPrizeDistributionRequestType, "tournamentId",
                                       tournamentId)) {
        return;
    }
    sendRequest(*this, kTournamentPrizeDistributionRequestType, {{"tournamentId", tournamentId}},
                owner);
}

void CClientDataModel::requestGetTournamentsListForGrantTicket(std::uint32_t grantTicketId,
                                                               const void* owner)
{
    if (m_dispatcher->isRequestPending(kGetTournamentsListForGrantTicketType, "grantTicketId",
                                       grantTicketId)) {
        return;
    }
    sendRequest(*this, kGetTournamentsListForGrantTicketType, {{"grantTicketId", grantTicketId}},
                owner);
}

void CClientDataModel::requestSngRematchRequest(std::uint32_t tournamentId, bool agreed,
                                                const void* owner)
{
    sendRequest(*this, kSngRematchRequestType,
                {{"tournamentId", tournamentId}, {"isAgreed", agreed}}, owner);
}

void CClientDataModel::requestGrantTicketListRequest(const void* owner)
{
    sendRequest(*this, kGrantTicketListRequestType, {}, owner);
}

void CClientDataModel::requestConvertGrantTicketToMoney(std::uint32_t grantTicketId,
                                                        const void* owner)
{
    sendRequest(*this, kConvertGrantTicketToMoneyType, {{"grantTicketId", grantTicketId}}, owner);
}

void CClientDataModel::requestGrantTicketListForTournamentRequest(std::uint32_t tournamentId,
                                                                  const void* owner)
{
    sendRequest(*this, kGrantTicketListForTournamentRequestType, {{"tournamentId", tournamentId}},
                owner);
}

void CClientDataModel::requestGrantTicketTournamentSatteliteRequest(std::uint32_t tournamentId,
                                                                    const void* owner)
{
    sendRequest(*this, kGrantTicketTournamentSatteliteRequestType, {{"tournamentId", tournamentId}},
                owner);
}

void CClientDataModel::requestBreakTable(std::uint32_t serverId, std::uint32_t tableId,
                                         const void* owner)
{
    sendRequest(*this, kBreakTableType, {{"serverId", serverId}, {"tableId", tableId}}, owner);
}

void CClientDataModel::requestResumeTable(std::uint32_t serverId, std::uint32_t tableId,
                                          const void* owner)
{
    sendRequest(*this, kResumeTableType, {{"serverId", serverId}, {"tableId", tableId}}, owner);
}

void CClientDataModel::requestStopTable(std::uint32_t serverId, std::uint32_t tableId,
                                        const void* owner)
{
    sendRequest(*this, kStopTableType, {{"serverId", serverId}, {"tableId", tableId}}, owner);
}

void CClientDataModel::requestPauseTournament(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kPauseTournamentType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestResumeTournament(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kResumeTournamentType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestDeleteTournament(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kDeleteTournamentType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestCancelTournament(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kCancelTournamentType,
                {{"tournamentId", tournamentId}, {"terminatePlanType", kCancelTerminatePlanType}},
                owner);
}

void CClientDataModel::requestStartTournamentCommand(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kStartTournamentCommandType, {{"tournamentId", tournamentId}}, owner);
}

} // namespace Poker::cdm
