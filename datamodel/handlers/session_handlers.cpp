// The handlers of the lobby session: the handshake ("ConnectionOpened", "ServerVersion"), the
// server's configuration ("ConfigureClient", "RulesConfig"), the login's outcome ("Result",
// "NotifyFromServer", "AuthState") and the loss of the connection. Worker thread, under the
// dispatcher's mutex.

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_document.h"
#include "config/converters/application_texts.h"
#include "config/converters/converter_registry.h"
#include "config/mini_config.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/connection.h"
#include "datamodel/device_description.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/levels_config.h"
#include "protocol/records/prize_config.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gHandlersLogger("CDM.Handlers");

constexpr int kHandshakeClientVersionType = 6;
constexpr int kGetCurrencyExchangeRateListType = 446;
constexpr int kSetDeviceLabelType = 358;
constexpr std::int32_t kMinServerProtocol = 185;
constexpr std::int32_t kNoSecondFactor = '_';
const char* const kHandshakeClientName = "Velmarquist";

// "%1".."%4" of an application text become the four values; "%" before anything else keeps
// that character.
CStringUtf8 fillPercentArguments(const CStringUtf8& pattern, const CStringUtf8 (&values)[4])
{
    CStringUtf8 text;
    const char* c = pattern.c_str();
    while (*c != '\0') {
        if (*c != '%') {
            text += *c++;
            continue;
        }
        ++c;
        if (*c >= '1' && *c <= '4') {
            text += values[*c - '1'];
            ++c;
        } else if (*c != '\0') {
            text += *c++;
        }
    }
    return text;
}

} // namespace

bool CClientDataModel::isLobby(const CServerCB& server) const
{
    return &server == m_lobbyServer.get();
}

void CClientDataModel::onConnectionOpened(CServerCB& server, const std::shared_ptr<CMessage>&)
{
    const std::shared_ptr<CMessage> version =
        CMessageFactory::instance().createInstance(kHandshakeClientVersionType);
    version->setValue<CStringUtf8>("clientVersion", CStringUtf8(kHandshakeClientName));
    version->setValue<unsigned int>("protocolVersion", CConnection::kClientProtocolVersion);
    version->setValue<CStringUtf8>("locale", getLanguageCode());
    version->setValue<CStringUtf8>(
        "skinName", CStringUtf8(common::pokerConfiguration().clientSkinKey.toUtf8().constData()));
    server.sendNow(version);
    server.setReady(true);
}

void CClientDataModel::onConnectionClosed(CServerCB&, const std::shared_ptr<CMessage>&)
{
    m_connectionIndicator.onDisconnected();
    onConnectionLost();
}

void CClientDataModel::onConnectionLost()
{
    // The stored credentials stay and so does the logged-in mark: the next "ServerVersion"
    // logs in again before anything held goes out.
    m_sessionState.resetConnection();
    m_configReceived.store(false);
    // Seats, wait lists, table states and the player's tournament data are the old
    // connection's; the next lists and notifications refill them.
    m_tables.resetTableStates();
    m_tournaments.clearPlayerData();
}

void CClientDataModel::onServerVersion(CServerCB& server, const std::shared_ptr<CMessage>& message)
{
    if (server.tag() != m_lobbyServer->tag()) {
        return;
    }
    const std::int32_t protocol =
        static_cast<std::int32_t>(message->value<unsigned int>("protocolVersion"));
    setServerProtocolVersion(protocol);
    if (protocol < kMinServerProtocol) {
        ORV_LOG(gHandlersLogger, logging::WARN,
                "Server protocol inconsistence: protocol=", CStringUtf8::fromInt(protocol),
                ", min=", CStringUtf8::fromInt(kMinServerProtocol),
                ", max=", CStringUtf8::fromInt(CConnection::kClientProtocolVersion));
        const CStringUtf8 values[4] = {CStringUtf8::fromInt(protocol), server.tag(),
                                       CStringUtf8::fromInt(kMinServerProtocol),
                                       CStringUtf8::fromInt(CConnection::kClientProtocolVersion)};
        auto notification = std::make_unique<CNotification>(ntServerProtocolInconsistence);
        notification->setTag(fillPercentArguments(
            applicationText(CStringUtf8("error.server-protocol-inconsistence")), values));
        m_notifications.push(std::move(notification));
    }

    requestClientConfig(server);
    requestGetCurrencyList(nullptr);
    m_lobbyServer->sendNow(
        CMessageFactory::instance().createInstance(kGetCurrencyExchangeRateListType));
    const std::shared_ptr<CMessage> label =
        CMessageFactory::instance().createInstance(kSetDeviceLabelType);
    label->setValue<CStringUtf8>("deviceLabel", getDeviceDescription());
    server.sendNow(label);
    requestSetSessionDisplayMoneyType(&server);
    requestGetCountries();
    {
        orv::base::system::CMutexLocker lock(m_modelMutex);
        requestSetDeviceGPSCoordinates(&server);
    }

    // A reconnection after a successful login: log in again before anything held goes out.
    if (m_sessionState.isLoggedIn() && !server.isLoginPending()) {
        server.login(*m_dispatcher, m_sessionState.getLogin(), m_sessionState.getPassword(),
                     CStringUtf8(), kNoSecondFactor, m_miniConfig.getAuthText(), nullptr, true,
                     m_sessionState.getRememberLogin());
        server.setLoginPending(true);
    }
    server.setReady(true);
    if (!server.isLoginPending()) {
        server.flushPendingMessages();
    }
}

void CClientDataModel::onConfigureClient(CServerCB& server,
                                         const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        ORV_LOG(gHandlersLogger, logging::INFO, "ConfigureClient is not from Lobby - skip");
        return;
    }
    try {
        const CStringUtf8& converters = message->value<CStringUtf8>("convertersXML");
        if (!converters.isEmpty()) {
            orv::base::xml::CXmlDocument document;
            configureConverters(document.parse(converters, orv::base::xml::CXmlLimits::server()));
            m_miniConfig.setConvertersVersion(message->value<long long>("convertersVersion"));
        }
        const CStringUtf8& mini = message->value<CStringUtf8>("miniConfigXML");
        if (!mini.isEmpty()) {
            orv::base::xml::CXmlDocument document;
            m_miniConfig.load(document.parse(mini, orv::base::xml::CXmlLimits::server()),
                              message->value<long long>("miniConfigVersion"));
        }
        m_miniConfig.setServerTimeOffset(
            Poker::timeDiff(Poker::utcNowAsString(), message->value<CStringUtf8>("serverUTCTime")));
        m_sessionState.setConfigured(true);
        m_configReceived.store(true);
        m_notifications.push(std::make_unique<CNotification>(ntReady));

        if (server.isAuthorized()) {
            return;
        }
        CStringUtf8 login = m_sessionState.getLogin();
        CStringUtf8 password = m_sessionState.getPassword();
        const CStringUtf8 token = m_sessionState.getLoginToken();
        if (!token.isEmpty()) {
            login = CStringUtf8();
            password = token;
        }
        if (!password.isEmpty() && !server.isLoginPending()) {
            server.login(*m_dispatcher, login, password, CStringUtf8(), kNoSecondFactor,
                         m_miniConfig.getAuthText(), nullptr, false,
                         m_sessionState.getRememberLogin());
            server.setLoginPending(true);
        }
    } catch (const std::exception&) {
        if (!m_configReceived.load()) {
            ORV_LOG(gHandlersLogger, logging::INFO,
                    "Before server->disconnect() due to exception. gs server=", server.toString());
            server.disconnect();
        }
        throw;
    }
}

void CClientDataModel::onRulesConfig(CServerCB& server, const std::shared_ptr<CMessage>& message)
{
    if (!isLobby(server)) {
        ORV_LOG(gHandlersLogger, logging::INFO, "RulesConfig is not from Lobby - skip");
        return;
    }
    m_miniConfig.setPrizeConfig(message->value<CPrizeConfig>("prizeConfig"),
                                message->value<long long>("prizeConfigVersion"));
    m_miniConfig.setLevelsConfig(message->value<CLevelsConfig>("levelsConfig"),
                                 message->value<long long>("levelsConfigVersion"));
    m_notifications.push(std::make_unique<CNotification>(ntConfigUpdated));
}

void CClientDataModel::onResult(CServerCB& server, const std::shared_ptr<CMessage>& message)
{
    switch (message->value<int>("resultCode")) {
    case 2:
        onLoginAccepted(server, *message);
        break;
    case 3:
    case 7:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 24:
        resetSession(false);
        break;
    case 4:
    case 5:
        resetSession(true);
        break;
    case 9: {
        try {
            server.disconnect();
        } catch (...) {
            ORV_LOG(gHandlersLogger, logging::WARN,
                    "Protocol inconsistence:", orv::base::describeCurrentException());
        }
        auto notification = std::make_unique<CNotification>(ntServerProtocolInconsistence);
        notification->setTag(message->value<CStringUtf8>("text"));
        m_notifications.push(std::move(notification));
        break;
    }
    case 26:
        m_sessionState.setLoginToken(CStringUtf8());
        server.setLoginPending(false);
        break;
    default:
        break;
    }
}

void CClientDataModel::onLoginAccepted(CServerCB& server, const CMessage& result)
{
    // The player id first: an answer whose id is not a number logs nobody in and releases
    // nothing.
    std::uint32_t playerId = 0;
    try {
        playerId = result.value<CStringUtf8>("text").toUInt32();
    } catch (const orv::base::EConversionException& error) {
        ORV_LOG(gHandlersLogger, logging::ERROR,
                "Login accepted without a player id: ", error.what());
        server.setLoginPending(false);
        auto notification = std::make_unique<CNotification>(ntServerProtocolInconsistence);
        notification->setTag(result.value<CStringUtf8>("text"));
        m_notifications.push(std::move(notification));
        return;
    }
    server.setLoginPending(false);
    server.setAuthorized(true);
    server.flushPendingMessages();
    m_sessionState.markLoggedIn();
    m_account.setPlayerId(playerId);
    m_notifications.push(std::make_unique<CNotification>(ntAuthorizationStateUpdated));
    if (common::pokerConfiguration().postIpResolverRequest) {
        postAddressResolverRequest(1);
    }
    requestGetCurrencyList(nullptr);
}

void CClientDataModel::postAddressResolverRequest(std::int32_t value)
{
    if (m_miniConfig.getUrlValue(CStringUtf8("AddressResolverURL"), false).isEmpty()) {
        return;
    }
    auto notification = std::make_unique<CNotification>(ntAddressResolverRequest);
    notification->setIntParam(value);
    notification->setTag(m_miniConfig.getAuthText());
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onNotifyFromServer(CServerCB&, const std::shared_ptr<CMessage>& message)
{
    const int code = message->value<int>("resultCode");
    if (code == 4 || (code >= 19 && code <= 23)) {
        resetSession(true);
    }
}

void CClientDataModel::onAuthState(CServerCB&, const std::shared_ptr<CMessage>& message)
{
    m_miniConfig.setAuthText(message->value<CStringUtf8>("auth"));
}

void CClientDataModel::resetSession(bool clearCredentials)
{
    if (m_lobbyServer->isLoginPending()) {
        m_lobbyServer->setLoginPending(false);
        m_lobbyServer->setAuthorized(false);
    }
    const bool wasLoggedIn = m_sessionState.isLoggedIn();
    if (wasLoggedIn) {
        setLastSessionAuth(m_miniConfig.getAuthText());
        const COAuthToken oauth = m_account.getOAuthToken();
        m_sessionState.resetLoginState(clearCredentials);
        m_account.clearAccount();
        clearRematchOffers();
        if (clearCredentials) {
            requestGetCurrencyList(nullptr);
        }
        auto notification = std::make_unique<CNotification>(ntAuthorizationStateUpdated);
        // Passed on only as a pair: one without the other names no login.
        if (!oauth.accessToken.isEmpty() && !oauth.identityProvider.isEmpty()) {
            notification->setParam(CStringUtf8("oauth_access_token"), oauth.accessToken);
            notification->setParam(CStringUtf8("oauth_identity_provider"), oauth.identityProvider);
        }
        m_notifications.push(std::move(notification));
    }
    // Clubs are asked for again after every login; unions belong to the player's session.
    m_clubs.clearClubs();
    if (wasLoggedIn) {
        m_clubs.clearUnions();
    }
}

} // namespace Poker::cdm
