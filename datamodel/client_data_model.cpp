#include "datamodel/client_data_model.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "config/converters/application_texts.h"
#include "config/poker_configuration.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;
namespace logging = orv::base::logging;

logging::CLogger gModelLogger("CDM");

constexpr int kModelTableEventType = 26;
const char* const kLobbyTag = "lobby";
const char* const kTimeoutTextKey = "error-message.request-timeout-expired";

} // namespace

CConnectionSettings connectionSettingsFromConfiguration(const CStringUtf8& clientCertificatePem,
                                                        const CStringUtf8& caCertificatesPem)
{
    const common::CPokerConfiguration& configuration = common::pokerConfiguration();
    CConnectionSettings settings;
    settings.webSocketFraming = configuration.enableWebSocketFrameDistiler;
    settings.simpleSocket = configuration.enableSimpleSocket;
    settings.checkServerCertificate = configuration.checkServerCertificate;
    settings.clientCertificatePem = clientCertificatePem;
    settings.caCertificatesPem = caCertificatesPem;
    return settings;
}

CClientDataModel::CClientDataModel(const CConnectionSettings& settings, CDataModelOptions options)
    : m_connectionSettings(settings)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_dispatcher = std::make_shared<CDispatcher>(*this);
    m_lobbyServer = std::make_unique<CServerCB>(*this, CStringUtf8(kLobbyTag));
    const bool anonymizeNames = common::pokerConfiguration().anonymizeTablesAndTournamentsName;
    m_tables.setAnonymizeNames(anonymizeNames);
    m_tournaments.setAnonymizeNames(anonymizeNames);
    if (options.messageHandlers) {
        registerHandlers();
    }
    m_pingIntervalSecs.store(drawPingInterval(m_pingIntervalSecs.load()));
    if (options.startWorker) {
        m_workerThread.start();
    }
}

CClientDataModel::CClientDataModel(const CServerAddress& lobby, const CConnectionSettings& settings,
                                   CDataModelOptions options)
    : CClientDataModel(settings, CDataModelOptions{false, options.messageHandlers})
{
    setLobbyServer(lobby);
    if (options.startWorker) {
        m_workerThread.start();
    }
}

CClientDataModel::~CClientDataModel()
{
    m_stopRequested.store(true);
    m_workerThread.join();
    m_dispatcher->clear();
}

void CClientDataModel::registerHandlers()
{
    using MessageHandler = void (CClientDataModel::*)(CServerCB&, const MessagePtr&);
    using ResponseHandler =
        void (CClientDataModel::*)(CServerCB&, const MessagePtr&, const MessagePtr&, const void*);
    struct CMessageHandlerRow
    {
        int type;
        MessageHandler handler;
    };
    struct CResponseHandlerRow
    {
        int requestType;
        ResponseHandler handler;
    };
    // One row per message type the data model reacts to, in the order of the protocol's
    // handshake first.
    static const CMessageHandlerRow kMessageHandlers[] = {
        {3, &CClientDataModel::onConnectionOpened},  // "ConnectionOpened"
        {2, &CClientDataModel::onConnectionClosed},  // "ConnectionClosed"
        {32, &CClientDataModel::onNotifyFromServer}, // "NotifyFromServer"
        {58, &CClientDataModel::onAuthState},        // "AuthState"
        {1, &CClientDataModel::onResult},            // "Result"
        {51, &CClientDataModel::onUserDetails},      // "UserDetails"
        {7, &CClientDataModel::onConfigureClient},   // "ConfigureClient"
        {52, &CClientDataModel::onLobbyState},       // "LobbyState"
        {154, &CClientDataModel::onRulesConfig},     // "RulesConfig"
        {669, &CClientDataModel::onServerVersion},   // "ServerVersion"
        // Game states and tables.
        // "GameState"
        {22, &CClientDataModel::onGameState},
        // "RummyGameState"
        {611, &CClientDataModel::onRummyGameState},
        // "TableState"
        {23, &CClientDataModel::onTableState},
        // "TableClosed"
        {62, &CClientDataModel::onTableClosed},
        // "TableEvent"
        {26, &CClientDataModel::onTableEvent},
        // "GoToTable"
        {34, &CClientDataModel::onGoToTable},
        // "SeatReserved"
        {33, &CClientDataModel::onSeatReserved},
        // "ClientSeatsForReplay"
        {231, &CClientDataModel::onClientSeatsForReplay},
        // "PlayerTables"
        {134, &CClientDataModel::onPlayerTables},
        // "JackpotAwarded"
        {140, &CClientDataModel::onJackpotAwarded},

        // Tournament lists and information; play-now, tournament ends, rematches, mixed games,
        // login tokens.
        // "TournamentsList"
        {54, &CClientDataModel::onTournamentsList},
        // "ClubTournamentsList"
        {561, &CClientDataModel::onClubTournamentsList},
        // "TournamentTables"
        {27, &CClientDataModel::onTournamentTables},
        // "TournamentPlayers"
        {28, &CClientDataModel::onTournamentPlayers},
        // "LobbyTournamentInfo"
        {57, &CClientDataModel::onLobbyTournamentInfo},
        // "RealTimeRebuyAddonReentryCounters"
        {780, &CClientDataModel::onRealTimeRebuyAddonReentryCounters},
        // "TournamentStarted"
        {55, &CClientDataModel::onTournamentStarted},
        // "TournamentInvite"
        {30, &CClientDataModel::onTournamentInvite},
        // "TournamentClosed"
        {29, &CClientDataModel::onTournamentClosed},
        // "TournamentSeatedDown"
        {31, &CClientDataModel::onTournamentSeatedDown},
        // "TournamentState"
        {132, &CClientDataModel::onTournamentState},
        // "TournamentStateChanged"
        {235, &CClientDataModel::onTournamentStateChanged},
        // "PlayerEndTournamentNotification"
        {699, &CClientDataModel::onPlayerEndTournamentNotification},
        // "SngRematchInitial"
        {707, &CClientDataModel::onSngRematchInitial},
        // "MixedGameTypeChanged"
        {775, &CClientDataModel::onMixedGameTypeChanged},
        // "UpdateLoginToken"
        {767, &CClientDataModel::onUpdateLoginToken},

        // Tournament participation; texts, currencies, countries and reference lists.
        // "PlayerInTournamentStatusNotification"
        {182, &CClientDataModel::onPlayerInTournamentStatusNotification},
        // "RebuyNotification"
        {177, &CClientDataModel::onRebuyNotification},
        // "PlayerTournaments"
        {247, &CClientDataModel::onPlayerTournaments},
        // "PlayersAwaitingRebuy"
        {349, &CClientDataModel::onPlayersAwaitingRebuy},
        // "LobbyCustomTextMessage"
        {292, &CClientDataModel::onLobbyCustomTextMessage},
        // "CustomTextMessage"
        {175, &CClientDataModel::onCustomTextMessage},
        // "CurrencyList"
        {444, &CClientDataModel::onCurrencyList},
        // "CurrencyExchangeRateList"
        {447, &CClientDataModel::onCurrencyExchangeRateList},
        // "Countries"
        {475, &CClientDataModel::onCountries},
        // "PlayerLevels"
        {557, &CClientDataModel::onPlayerLevels},
        // "FastMessages"
        {649, &CClientDataModel::onFastMessages},
        // "Chat"
        {0, &CClientDataModel::onChat},
        // "PlayerSecurityPermissions"
        {715, &CClientDataModel::onPlayerSecurityPermissions},

        // Replays and hand lists; clubs and unions.
        // "GameReplay"
        {458, &CClientDataModel::onGameReplay},
        // "HandsHistory"
        {139, &CClientDataModel::onHandsHistory},
        // "HandsListForReplay"
        {772, &CClientDataModel::onHandsListForReplay},
        // "clubMembersList"
        {504, &CClientDataModel::onClubMembersList},
        // "clubMembershipRequestList"
        {496, &CClientDataModel::onClubMembershipRequestList},
        // "clubTablesList"
        {509, &CClientDataModel::onClubTablesList},
        // "clubTableParticipationRequestList"
        {521, &CClientDataModel::onClubTableParticipationRequestList},
        // "clubTableParticipationRequestNotify"
        {522, &CClientDataModel::onClubTableParticipationRequestNotify},
        // "clubUnionMembershipRequestDecisionNotify"
        {608, &CClientDataModel::onClubUnionMembershipRequestDecisionNotify},
        // "ClubTournamentRegistrationRequestList"
        {569, &CClientDataModel::onClubTournamentRegistrationRequestList},
        // "ClubOwnerHistory"
        {539, &CClientDataModel::onClubOwnerHistory},
        // "ClubBalance"
        {576, &CClientDataModel::onClubBalance},
        // "ClubPlayerBalance"
        {577, &CClientDataModel::onClubPlayerBalance},
        // "ClubUnionBalance"
        {625, &CClientDataModel::onClubUnionBalance},
        // "ClubUnionJackpotBalance"
        {660, &CClientDataModel::onClubUnionJackpotBalance},
        // "clubUnionMembershipRequestList"
        {591, &CClientDataModel::onClubUnionMembershipRequestList},
        // "clubUnionMembersList"
        {594, &CClientDataModel::onClubUnionMembersList},
        // "clubUnionList"
        {598, &CClientDataModel::onClubUnionList},
        // "ClubGameDoneNotification"
        {622, &CClientDataModel::onClubGameDoneNotification},
        // "ClubCashToTableNotification"
        {623, &CClientDataModel::onClubCashToTableNotification},
        // "ClubCashFromTableNotification"
        {624, &CClientDataModel::onClubCashFromTableNotification},
        // "referalsList"
        {628, &CClientDataModel::onReferalsList},

    };
    static const CResponseHandlerRow kResponseHandlers[] = {
        // "GetPlayerBalanceWithTableStacks"
        {282, &CClientDataModel::onGetPlayerBalanceWithTableStacksResponse},
        {39, &CClientDataModel::onChangePasswordResponse}, // "ChangePassword"
        // "SubscribeTournament"
        {184, &CClientDataModel::onSubscribeTournamentResponse},
        // "GetTournamentPlayers"
        {20, &CClientDataModel::onGetTournamentPlayersResponse},
        // Game states and tables.
        // "GetTablesList"
        {15, &CClientDataModel::onGetTablesListResponse},
        // "GetTableState"
        {14, &CClientDataModel::onGetTableStateResponse},
        // "SelectTable"
        {9, &CClientDataModel::onSelectTableResponse},
        // "SubscribeTable"
        {668, &CClientDataModel::onSelectTableResponse},
        // "JoinWaitList"
        {12, &CClientDataModel::onJoinWaitListResponse},
        // "ReserveSeat"
        {162, &CClientDataModel::onReserveSeatResponse},

        // Tournament lists and information; play-now, tournament ends, rematches, mixed games,
        // login tokens.
        // "TournamentPrizeDistributionRequest"
        {195, &CClientDataModel::onTournamentPrizeDistributionRequestResponse},
        // "GrantTicketTournamentSatteliteRequest"
        {361, &CClientDataModel::onGrantTicketTournamentSatteliteRequestResponse},
        // "ClientPlayNowRequest"
        {267, &CClientDataModel::onClientPlayNowRequestResponse},

        // Tournament participation; texts, currencies, countries and reference lists.
        // "PlayerInTournamentStatusRequest"
        {181, &CClientDataModel::onPlayerInTournamentStatusRequestResponse},
        // "RebuyRequest"
        {176, &CClientDataModel::onRebuyRequestResponse},
        // "TournamentPlayerCommand"
        {183, &CClientDataModel::onTournamentPlayerCommandResponse},
        // "UnsubscribeTournament"
        {185, &CClientDataModel::onUnsubscribeTournamentResponse},
        // "RegisterInTournament"
        {45, &CClientDataModel::onRegisterInTournamentResponse},
        // "UnregisterInTournament"
        {46, &CClientDataModel::onUnregisterInTournamentResponse},

        // Replays and hand lists; clubs and unions.
        // "getOwerClubsList"
        {489, &CClientDataModel::onGetOwerClubsListResponse},
        // "getPlayerClubsList"
        {490, &CClientDataModel::onGetPlayerClubsListResponse},
        // "getPlayerClubInfo"
        {597, &CClientDataModel::onGetPlayerClubInfoResponse},
        // "updateTableForClub"
        {507, &CClientDataModel::onUpdateTableForClubResponse},

    };
    for (const CMessageHandlerRow& row : kMessageHandlers) {
        m_dispatcher->registerMessageHandler(
            row.type, [this, handler = row.handler](CServerCB& server, const MessagePtr& message) {
                (this->*handler)(server, message);
            });
    }
    for (const CResponseHandlerRow& row : kResponseHandlers) {
        m_dispatcher->registerResponseHandler(
            row.requestType,
            [this, handler = row.handler](CServerCB& server, const MessagePtr& request,
                                          const MessagePtr& response, const void* owner) {
                (this->*handler)(server, request, response, owner);
            });
    }
}

std::int32_t CClientDataModel::drawPingInterval(std::int32_t seconds)
{
    const double low = seconds;
    double high = 1.25 * low;
    if (low < high) {
        high = low + (high - low) * (std::rand() / 2147483647.0);
    }
    return static_cast<std::int32_t>(std::lround(high));
}

void CClientDataModel::setPingInterval(std::int32_t seconds)
{
    m_pingIntervalSecs.store(drawPingInterval(seconds));
}

void CClientDataModel::setLobbyServer(const CServerAddress& address)
{
    m_servers.update(CServerInfo(), CStringUtf8(kLobbyTag), address);
    m_lobbyServer->setAddress(address, false);
}

void CClientDataModel::run()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    while (!m_stopRequested.load()) {
        try {
            runPass();
        } catch (...) {
            ORV_LOG(gModelLogger, logging::ERROR, orv::base::describeCurrentException());
        }
        // Also after a failed pass: a fault that repeats must not spin a core.
        ::usleep(kPassMicroseconds);
    }
    try {
        m_lobbyServer->disconnect();
    } catch (...) {
        ORV_LOG(gModelLogger, logging::WARN, "Termination:", orv::base::describeCurrentException());
    }
}

void CClientDataModel::runPass()
{
    pollStep();
    receiveStep();
    m_dispatcher->checkRequests();
    if (IExternalWorker* worker = m_externalWorker.load()) {
        worker->work();
    }
}

void CClientDataModel::pollStep()
{
    if (m_pingEnabled.load()) {
        pingStep(false);
    }
    m_lobbyServer->poll();
}

void CClientDataModel::pingStep(bool force)
{
    const std::shared_ptr<CConnection> connection = m_lobbyServer->getConnection();
    if (!connection || !connection->isConnected() ||
        m_dispatcher->isPingPending(m_lobbyServer.get())) {
        return;
    }
    const CStringUtf8 received = connection->lastReceivedTime();
    const CStringUtf8 sent = connection->lastSentTime();
    const std::int32_t interval = m_pingIntervalSecs.load();
    if (force || received == Poker::nullDateTime() || Poker::secondsSince(received) >= interval ||
        sent == Poker::nullDateTime() || Poker::secondsSince(sent) >= interval) {
        requestClientPing(*m_lobbyServer, *m_dispatcher);
    }
}

void CClientDataModel::receiveStep()
{
    while (const std::shared_ptr<CMessage> message = m_lobbyServer->takeReceivedMessage()) {
        auto notification = std::make_unique<CNotification>(
            ntMessage, static_cast<std::uint32_t>(m_lobbyServer->getServerId()));
        notification->setTag(m_lobbyServer->tag());
        notification->ids = m_lobbyServer->getIds();
        notification->message = message;
        if (message->type().id() == kModelTableEventType) {
            // Fast-fold tables are known to the tables store; until it holds the table the
            // event is an ordinary table's.
            notification->setParam(CStringUtf8("isFastFoldTable"), "0");
        }
        m_notifications.push(std::move(notification));
        m_dispatcher->dispatch(*m_lobbyServer, message);
    }
}

void CClientDataModel::postNotification(int type)
{
    m_notifications.push(std::make_unique<CNotification>(type));
}

CConnectionSettings CClientDataModel::connectionSettings() const
{
    return m_connectionSettings;
}

void CClientDataModel::onConnectionStateChanged(const CServerAddress& address, int event)
{
    m_servers.setConnectionEvent(address, event);
    if (event == 6) {
        const std::vector<std::uint32_t> ended = m_dispatcher->getPendingIdsForAddress(address);
        m_dispatcher->endRequests(ended);
        // Their messages must not go out after the next handshake: their owners were told
        // they ended.
        m_lobbyServer->discardPendingMessages(ended);
    }
}

void CClientDataModel::postTournamentConnectionStates(std::int32_t, int, bool, const CStringUtf8&)
{
    // Tournaments played on another server than the lobby are not kept yet.
}

std::int32_t CClientDataModel::serverIdForAddress(const CServerAddress& address)
{
    return static_cast<std::int32_t>(m_servers.findByAddress(address).info.id);
}

void CClientDataModel::onMessageSent(const CMessage& message)
{
    m_connectionIndicator.onRequestSent(message);
}

void CClientDataModel::onMessageReceived(const CMessage& message)
{
    m_connectionIndicator.onMessageReceived(message);
}

CStringUtf8 CClientDataModel::requestTimeoutText() const
{
    return applicationText(CStringUtf8(kTimeoutTextKey));
}

void CClientDataModel::onRequestSucceeded(const CMessage&) {}

CPlayerLevelInfo CClientDataModel::getPlayerLevelInfo() const
{
    return getLevelInfo(m_account.getPlayerLevel());
}

CPlayerLevelInfo CClientDataModel::getLevelInfo(std::uint32_t levelId) const
{
    CMutexLocker lock(m_modelMutex);
    const auto found = m_playerLevels.find(levelId);
    return found == m_playerLevels.end() ? CPlayerLevelInfo() : found->second;
}

std::map<std::uint32_t, CPlayerLevelInfo> CClientDataModel::getLevelInfos() const
{
    CMutexLocker lock(m_modelMutex);
    return m_playerLevels;
}

std::map<std::uint32_t, CFastMessageInfo> CClientDataModel::getFastMessages() const
{
    CMutexLocker lock(m_modelMutex);
    return m_fastMessages;
}

bool CClientDataModel::hasRematchOffer(std::uint32_t tournamentId) const
{
    CMutexLocker lock(m_modelMutex);
    return m_rematchOffers.count(tournamentId) != 0;
}

CRematchOffer CClientDataModel::takeRematchOffer(std::uint32_t tournamentId)
{
    CMutexLocker lock(m_modelMutex);
    const auto found = m_rematchOffers.find(tournamentId);
    if (found == m_rematchOffers.end()) {
        return CRematchOffer();
    }
    CRematchOffer offer = std::move(found->second);
    m_rematchOffers.erase(found);
    return offer;
}

void CClientDataModel::setDeviceGPSCoordinates(double latitude, double longitude)
{
    CMutexLocker lock(m_modelMutex);
    m_latitude = latitude;
    m_longitude = longitude;
    m_hasPosition = true;
}

bool CClientDataModel::getDeviceGPSCoordinates(double& latitude, double& longitude) const
{
    CMutexLocker lock(m_modelMutex);
    latitude = m_latitude;
    longitude = m_longitude;
    return m_hasPosition;
}

void CClientDataModel::setLoginToken(const CStringUtf8& token, const bool* remember)
{
    m_sessionState.setLoginToken(token);
    if (remember) {
        m_sessionState.setRememberLogin(*remember ? 1 : 0);
    }
}

CStringUtf8 CClientDataModel::getAnonymizedPlayerName(std::uint32_t playerId,
                                                      const CStringUtf8& name) const
{
    const std::size_t shown =
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars;
    if (shown == 0 || playerId == m_account.getPlayerId()) {
        return name;
    }
    const std::size_t length = name.charCount();
    if (length <= shown) {
        return name;
    }
    CStringUtf8 anonymized = name.mid(0, shown);
    for (std::size_t i = shown; i < length; ++i) {
        anonymized += '*';
    }
    return anonymized;
}

void CClientDataModel::setPlayerLevels(const std::vector<CPlayerLevelInfo>& levels)
{
    CMutexLocker lock(m_modelMutex);
    m_playerLevels.clear();
    for (const CPlayerLevelInfo& level : levels) {
        m_playerLevels[level.id] = level;
    }
}

void CClientDataModel::setFastMessages(const std::vector<CFastMessageInfo>& messages)
{
    CMutexLocker lock(m_modelMutex);
    m_fastMessages.clear();
    for (const CFastMessageInfo& message : messages) {
        m_fastMessages[message.id] = message;
    }
}

void CClientDataModel::addRematchOffer(const CRematchOffer& offer)
{
    CMutexLocker lock(m_modelMutex);
    m_rematchOffers[offer.tournamentId] = offer;
}

void CClientDataModel::clearRematchOffers()
{
    CMutexLocker lock(m_modelMutex);
    m_rematchOffers.clear();
}

} // namespace Poker::cdm
