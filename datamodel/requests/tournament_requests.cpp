// Tournament information and lists, registration (also by a tournament manager for a player),
// spin tournaments, the players and tables of a tournament, creation and update, leaving,
// status, player commands, rebuys and the seat confirmation. Standard operations: registered
// under the owner, sent on the lobby server; failures reach the caller. The tournaments list
// is throttled, the players list can be collected page by page, and the seat confirmation
// sends the device position first where the tournament asks for it.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kGetTournamentTablesType = 19;
constexpr int kGetTournamentPlayersType = 20;
constexpr int kTournamentConfirmType = 21;
constexpr int kGetTournamentsListType = 44;
constexpr int kRegisterInTournamentType = 45;
constexpr int kUnregisterInTournamentType = 46;
constexpr int kGetLobbyTournamentInfoType = 48;
constexpr int kCreateTournamentType = 101;
constexpr int kUpdateTournamentType = 102;
constexpr int kTournamentManagerRegisterType = 124;
constexpr int kTournamentManagerUnregisterType = 125;
constexpr int kRebuyRequestType = 176;
constexpr int kPlayerInTournamentStatusRequestType = 181;
constexpr int kTournamentPlayerCommandType = 183;
constexpr int kLeaveTournamentType = 263;
constexpr int kRegisterInSpinTournamentsRequestType = 364;
constexpr int kCreateTournamentForClubType = 559;

const char* const kTournamentsListIntervalSetting = "TournamentsListUpdateInterval";
constexpr std::uint32_t kDefaultTournamentsListIntervalSeconds = 30;

} // namespace

void CClientDataModel::requestGetLobbyTournamentInfo(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kGetLobbyTournamentInfoType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestGetTournamentsList(std::int32_t tournamentType, const void* owner)
{
    const std::shared_ptr<CMessage> message =
        buildRequest(kGetTournamentsListType, {{"tournamentType", tournamentType}});
    double age = 0.0;
    if (m_dispatcher->isRequestPending(kGetTournamentsListType, "tournamentType",
                                       static_cast<std::uint32_t>(tournamentType), &age) &&
        age < m_miniConfig.getUIntValue(CStringUtf8(kTournamentsListIntervalSetting),
                                        kDefaultTournamentsListIntervalSeconds)) {
        return;
    }
    if (!m_lobbyServer->isConnected()) {
        return;
    }
    registerAndSend(*this, message, owner);
}

void CClientDataModel::requestRegisterInTournament(
    std::uint32_t tournamentId, std::uint32_t playerEntryIdx, const CStringUtf8& password,
    std::uint32_t grantTicketId, const void* owner, bool useCurrencyConversion,
    std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
    std::uint32_t paymentClubId)
{
    sendRequest(*this, kRegisterInTournamentType,
                {{"tournamentId", tournamentId},
                 {"password", password},
                 {"grantTicketId", grantTicketId},
                 {"playerEntryIdx", playerEntryIdx},
                 {"useCurrencyConversion", useCurrencyConversion},
                 {"srcCurrencyId", srcCurrencyId},
                 {"acceptedExchangeRate", acceptedExchangeRate},
                 {"acceptedPrecision", acceptedPrecision},
                 {"paymentClubId", paymentClubId}},
                owner);
}

void CClientDataModel::requestTournamentManagerRegister(std::uint32_t tournamentId,
                                                        std::uint32_t playerId,
                                                        std::uint32_t playerEntryIdx,
                                                        const CStringUtf8& nickName,
                                                        bool withoutPayment, const void* owner)
{
    // The ticket, the currency conversion and the initial funds keep their defaults.
    sendRequest(*this, kTournamentManagerRegisterType,
                {{"tournamentId", tournamentId},
                 {"playerId", playerId},
                 {"nickName", nickName},
                 {"withoutPayment", withoutPayment},
                 {"playerEntryIdx", playerEntryIdx}},
                owner);
}

void CClientDataModel::requestUnregisterInTournament(std::uint32_t tournamentId,
                                                     std::uint32_t playerEntryIdx,
                                                     const void* owner)
{
    sendRequest(*this, kUnregisterInTournamentType,
                {{"tournamentId", tournamentId}, {"playerEntryIdx", playerEntryIdx}}, owner);
}

void CClientDataModel::requestTournamentManagerUnregister(std::uint32_t tournamentId,
                                                          std::uint32_t playerId,
                                                          std::uint32_t playerEntryIdx,
                                                          const void* owner)
{
    sendRequest(*this, kTournamentManagerUnregisterType,
                {{"tournamentId", tournamentId},
                 {"playerId", playerId},
                 {"playerEntryIdx", playerEntryIdx}},
                owner);
}

void CClientDataModel::requestRegisterInSpinTournamentsRequest(
    std::int64_t buyIn, std::uint32_t numberOfTournaments, std::int32_t moneyType,
    const CStringUtf8& prizeTableName, const void* owner, bool useCurrencyConversion,
    std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision)
{
    sendRequest(*this, kRegisterInSpinTournamentsRequestType,
                {{"moneyType", moneyType},
                 {"buyInFrom", buyIn},
                 {"buyInTo", buyIn},
                 {"numberOfTournaments", numberOfTournaments},
                 {"prizeTableName", prizeTableName},
                 {"useCurrencyConversion", useCurrencyConversion},
                 {"srcCurrencyId", srcCurrencyId},
                 {"acceptedExchangeRate", acceptedExchangeRate},
                 {"acceptedPrecision", acceptedPrecision}},
                owner);
}

void CClientDataModel::requestGetTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                                   std::int32_t amount, const CStringUtf8& sortBy,
                                                   const void* owner, bool collectAllPages)
{
    const std::shared_ptr<CMessage> message =
        buildRequest(kGetTournamentPlayersType, {{"tournamentId", tournamentId},
                                                 {"offset", offset},
                                                 {"amount", amount},
                                                 {"sortBy", sortBy}});
    if (collectAllPages) {
        // Before the request goes out, so that its answer finds the download.
        m_playersDownloads.start(tournamentId, offset, amount, sortBy, owner, message->id());
    }
    registerAndSend(*this, message, owner);
}

void CClientDataModel::requestGetTournamentTables(std::uint32_t tournamentId, const void* owner)
{
    sendRequest(*this, kGetTournamentTablesType, {{"tournamentId", tournamentId}}, owner);
}

void CClientDataModel::requestCreateTournament(const CTournamentInfoEx& tournament,
                                               const CStringUtf8& password, const void* owner)
{
    if (tournament.club == 0) {
        sendRequest(*this, kCreateTournamentType,
                    {{"tournament", tournament}, {"password", password}}, owner);
        return;
    }
    sendRequest(*this, kCreateTournamentForClubType,
                {{"tournament", tournament},
                 {"password", password},
                 {"clubId", tournament.club},
                 {"creatorPlayerId", m_account.getPlayerId()}},
                owner);
}

void CClientDataModel::requestUpdateTournament(const CTournamentInfoEx& tournament,
                                               const CStringUtf8& password, const void* owner)
{
    sendRequest(*this, kUpdateTournamentType, {{"info", tournament}, {"password", password}},
                owner);
}

void CClientDataModel::requestLeaveTournament(std::uint32_t tournamentId,
                                              std::uint32_t playerEntryIdx, const void* owner)
{
    sendRequest(*this, kLeaveTournamentType,
                {{"tournamentId", tournamentId}, {"playerEntryIdx", playerEntryIdx}}, owner);
}

void CClientDataModel::requestPlayerInTournamentStatusRequest(std::uint32_t tournamentId,
                                                              std::uint32_t playerEntryIdx,
                                                              const void* owner)
{
    sendRequest(*this, kPlayerInTournamentStatusRequestType,
                {{"tournamentId", tournamentId}, {"playerEntryIdx", playerEntryIdx}}, owner);
}

void CClientDataModel::requestTournamentPlayerCommand(std::uint32_t tournamentId,
                                                      std::uint32_t playerEntryIdx,
                                                      std::uint32_t command, const void* owner)
{
    sendRequest(
        *this, kTournamentPlayerCommandType,
        {{"tournamentId", tournamentId}, {"command", command}, {"playerEntryIdx", playerEntryIdx}},
        owner);
}

void CClientDataModel::requestRebuyRequest(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                           std::int32_t type, const void* owner)
{
    // The server decides the chips; the client only names the kind of rebuy.
    sendRequest(*this, kRebuyRequestType,
                {{"tournamentId", tournamentId},
                 {"chipsAmount", std::int64_t{0}},
                 {"type", type},
                 {"playerEntryIdx", playerEntryIdx}},
                owner);
}

void CClientDataModel::requestTournamentConfirm(std::uint32_t tournamentId,
                                                std::uint32_t playerEntryIdx, const void* owner)
{
    // Its own lock: released before the dispatcher is taken below.
    sendTournamentCoordinatesIfRequired(tournamentId);
    sendRequest(*this, kTournamentConfirmType,
                {{"tournamentId", tournamentId}, {"playerEntryIdx", playerEntryIdx}}, owner);
}

} // namespace Poker::cdm
