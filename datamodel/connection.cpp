#include "datamodel/connection.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/net/net_utils.h"
#include "base/net/simple_socket.h"
#include "base/net/ssl_context.h"
#include "base/net/ssl_socket.h"
#include "datamodel/client_ssl_agent.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/random_range.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/ws_frame_distiler.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/protocol_clock.h"

#include <cmath>
#include <mutex>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;
namespace net = orv::base::net;

logging::CLogger gConnectionLogger("CDM.Connection");

constexpr int kServerVersionType = 669;
constexpr int kConnectionOpenedType = 3;
constexpr int kConnectionClosedType = 2;
// The same state posted again within this time is not posted.
constexpr std::int64_t kStateRepeatMicroseconds = 5 * 1000000LL;

struct CAddressFamilies
{
    CStringUtf8 host;
    std::uint32_t port = 0;
    bool hasIPv4 = false;
    bool hasIPv6 = false;
};

// Name resolution blocks, so each host and port is looked up once per process.
void lookUpAddressFamilies(const CServerAddress& address, bool& hasIPv4, bool& hasIPv6)
{
    static std::mutex cacheMutex;
    static std::vector<CAddressFamilies> cache;
    std::lock_guard<std::mutex> lock(cacheMutex);
    for (const CAddressFamilies& entry : cache) {
        if (entry.host == address.host && entry.port == address.port) {
            hasIPv4 = entry.hasIPv4;
            hasIPv6 = entry.hasIPv6;
            return;
        }
    }
    switch (net::CNetUtils::literalFamily(address.host)) {
    case 1:
        hasIPv4 = true;
        hasIPv6 = false;
        break;
    case 2:
        hasIPv4 = false;
        hasIPv6 = true;
        break;
    default:
        hasIPv4 = net::CNetUtils::hasIPv4Address(address.host, address.port);
        hasIPv6 = net::CNetUtils::hasIPv6Address(address.host, address.port);
        break;
    }
    cache.push_back({address.host, address.port, hasIPv4, hasIPv6});
}

} // namespace

CConnection::CConnection(IServerHost& host, const CStringUtf8& serverTag,
                         const CServerAddress& serverAddress,
                         const std::vector<std::int32_t>& serverIds, bool deferredStart)
    : m_host(host), m_tlsContext(std::make_unique<net::CSSLContext>(false, CStringUtf8("TLSv1"))),
      m_address(serverAddress), m_tag(serverTag), m_ids(serverIds),
      m_attemptTime(Poker::nullDateTime()), m_disconnectedAt(Poker::nullDateTime()),
      m_lastSentTime(Poker::nullDateTime()), m_lastReceivedTime(Poker::nullDateTime())
{
    lookUpAddressFamilies(m_address, m_hasIPv4, m_hasIPv6);
    m_useIPv6 = m_hasIPv6 && !m_hasIPv4;

    const CConnectionSettings settings = m_host.connectionSettings();
    m_simpleSocket = settings.simpleSocket;
    m_webSocket = settings.webSocketFraming || m_address.port <= 9999;
    m_framer = std::make_unique<CRawDistiler>();
    if (m_webSocket) {
        m_framer = std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::kClientMode,
                                                      std::move(m_framer), m_address.wsUri);
    }
    m_framer->setProtocolVersion(kClientProtocolVersion);

    // The operator's client certificate and CA come from the content or a setting, never from
    // the program itself.
    if (!settings.clientCertificatePem.isEmpty()) {
        m_tlsContext->loadCertificateAndKey(settings.clientCertificatePem);
    }
    if (!settings.caCertificatesPem.isEmpty()) {
        m_tlsContext->loadCAFromPEM(settings.caCertificatesPem);
    }

    createSocket();

    m_reconnectDelay =
        static_cast<std::int32_t>(std::lround(randomInRange(5.0, m_reconnectDelay + 5.0)));
    if (deferredStart) {
        m_attemptTime = Poker::addSeconds(Poker::currentDateTime(), -(m_reconnectDelay / 2));
    }
    if (settings.checkServerCertificate) {
        m_tlsContext->setSSLAgent(
            std::make_shared<orv::base::net::CClientSSLAgent>(m_host.notificationQueue()));
    }
}

CConnection::~CConnection()
{
    m_outgoing.clear();
    m_incoming.clear();
    // The socket may still refer to the TLS context: it goes first.
    m_socket.reset();
}

void CConnection::createSocket()
{
    std::unique_ptr<net::ISocket> socket;
    if (m_simpleSocket) {
        socket = std::make_unique<net::CSimpleSocket>(m_useIPv6);
    } else {
        socket = std::make_unique<net::CSSLSocket>(m_useIPv6, m_tlsContext.get());
    }
    socket->setNonBlockMode(true);
    m_socket = std::move(socket);
    m_connected.store(false, std::memory_order_release);
}

void CConnection::poll()
{
    switch (m_socket->getState()) {
    case net::ssNew:
        if (!m_disconnected && m_attemptTime != Poker::nullDateTime() &&
            Poker::secondsSince(m_attemptTime) <= m_reconnectDelay) {
            return;
        }
        startAttempt();
        break;
    case net::ssConnecting:
        checkAttempt();
        break;
    case net::ssConnected:
        m_quickRetries = 0;
        readMessages();
        writeMessages();
        break;
    case net::ssClosing:
        readMessages();
        disconnectSocket();
        break;
    case net::ssDisconnected:
        if (m_disconnected) {
            retryAfterFailure();
        } else {
            declareFailure();
        }
        break;
    default:
        break;
    }
}

void CConnection::startAttempt()
{
    ORV_LOG(gConnectionLogger, logging::INFO, "Connecting to [INIT] ", m_address.toString());
    m_disconnected = false;
    m_framer->reset();
    m_host.onConnectionStateChanged(m_address, 3);
    postState(ntConnecting, false);
    try {
        m_socket->connect(m_address.host, m_address.port);
    } catch (...) {
        ORV_LOG(gConnectionLogger, logging::INFO, "Init connect exception ");
        disconnectSocket();
        throw;
    }
    m_attemptTime = Poker::currentDateTime();
    if (m_socket->getState() == net::ssConnected) {
        onConnected();
    }
}

void CConnection::checkAttempt()
{
    if (Poker::secondsSince(m_attemptTime) * 1000 > kConnectTimeoutMs - 1) {
        ORV_LOG(gConnectionLogger, logging::INFO, "Connecting timeout exceeded ", " ",
                m_address.toString());
        disconnectSocket();
        return;
    }
    try {
        m_socket->checkConnect();
        if (m_socket->getState() == net::ssConnected) {
            onConnected();
        }
    } catch (const net::ENetException& error) {
        ORV_LOG(gConnectionLogger, logging::INFO, "Retry connect exception ", " ",
                m_address.toString(), ", ", error.what());
        disconnectSocket();
    } catch (...) {
        ORV_LOG(gConnectionLogger, logging::INFO, "Retry connect exception ", " ",
                m_address.toString());
        disconnectSocket();
    }
}

void CConnection::declareFailure()
{
    const bool first = m_disconnectedAt == Poker::nullDateTime();
    m_disconnectedAt = Poker::currentDateTime();
    onDisconnected(first);
    ORV_LOG(gConnectionLogger, logging::INFO, "Cannot connect to ", m_address.toString());
    if (first) {
        m_quickRetries = kQuickRetries;
    }
}

void CConnection::retryAfterFailure()
{
    const std::int64_t seconds = Poker::secondsSince(m_disconnectedAt);
    if (!((m_quickRetries > 0 && seconds >= 1) || seconds >= m_reconnectDelay)) {
        return;
    }
    ORV_LOG(gConnectionLogger, logging::INFO, "Try reconnect again ", m_address.toString());
    if (m_useIPv6 && m_hasIPv4) {
        m_useIPv6 = false;
    } else if (!m_useIPv6 && m_hasIPv6) {
        m_useIPv6 = true;
    }
    createSocket();
}

void CConnection::readMessages()
{
    while (m_socket->getState() == net::ssConnected || m_socket->getState() == net::ssClosing) {
        std::shared_ptr<CMessage> message;
        try {
            message = m_framer->read(*m_socket, {});
        } catch (const orv::base::EException& error) {
            m_framer->resetInput();
            ORV_LOG(gConnectionLogger, logging::ERROR, error.what());
            // A stream whose frames can no longer be told apart cannot be read on.
            if (m_framer->isFailed()) {
                disconnectSocket();
            }
            return;
        }
        if (m_framer->isFailed()) {
            disconnectSocket();
            return;
        }
        if (!message) {
            return;
        }
        m_lastReceivedTime = Poker::currentDateTime();
        ORV_LOG(gConnectionLogger, logging::INFO, "RECEIVED from ", messageLine(*message));
        if (message->type().id() == kServerVersionType) {
            m_framer->setProtocolVersion(
                static_cast<std::int32_t>(message->value<unsigned int>("protocolVersion")));
        }
        m_incoming.push(message);
        m_host.onMessageReceived(*message);
    }
}

void CConnection::writeMessages()
{
    try {
        while (true) {
            if (m_framer->hasPendingOutput()) {
                m_framer->flush(*m_socket);
                if (m_framer->isFailed()) {
                    disconnectSocket();
                    return;
                }
                if (m_framer->hasPendingOutput()) {
                    return;
                }
                continue;
            }
            const std::shared_ptr<CMessage> message = m_outgoing.pop();
            if (!message) {
                return;
            }
            m_framer->write(*m_socket, message);
            m_lastSentTime = Poker::currentDateTime();
            ORV_LOG(gConnectionLogger, logging::INFO, "SENT to ", messageLine(*message));
            m_host.onMessageSent(*message);
        }
    } catch (const orv::base::EException& error) {
        m_framer->resetOutput();
        ORV_LOG(gConnectionLogger, logging::ERROR, error.what());
    }
}

void CConnection::onConnected()
{
    m_disconnected = false;
    m_disconnectedAt = Poker::nullDateTime();
    m_loginPending.store(false);
    m_ready.store(false);
    m_authorized.store(false);
    // Whatever was queued for the lost connection must not go out before the handshake of
    // this one.
    m_outgoing.clear();
    m_connected.store(true, std::memory_order_release);
    ORV_LOG(gConnectionLogger, logging::INFO, "Connected to ", m_address.toString(),
            " sid=", CStringUtf8::fromInt(m_socket->getHandle()));

    std::shared_ptr<CMessage> opened =
        CMessageFactory::instance().createInstance(kConnectionOpenedType);
    const CStringUtf8 peer = m_socket->getRemoteAddress();
    opened->setValue<CStringUtf8>("ip", peer);
    opened->setValue<CStringUtf8>("realIp", peer);
    m_incoming.push(opened);

    m_host.onConnectionStateChanged(m_address, 4);
    postState(ntConnected, false);
}

void CConnection::disconnect()
{
    if (m_socket->getState() != net::ssNew && m_socket->getState() != net::ssDisconnected) {
        disconnectSocket();
    }
    const bool first = m_disconnectedAt == Poker::nullDateTime();
    m_disconnectedAt = Poker::currentDateTime();
    onDisconnected(first);
}

void CConnection::onDisconnected(bool first)
{
    m_disconnected = true;
    m_loginPending.store(false);
    m_ready.store(false);
    m_authorized.store(false);
    m_connected.store(false, std::memory_order_release);
    m_outgoing.clear();
    m_incoming.push(CMessageFactory::instance().createInstance(kConnectionClosedType));
    m_host.onConnectionStateChanged(m_address, 6);
    postState(ntDisconnected, first);
    ORV_LOG(gConnectionLogger, logging::INFO, "Disconnected connection ", m_address.toString(),
            " sid=", CStringUtf8::fromInt(m_socket ? m_socket->getHandle() : 0));
}

void CConnection::reconnect()
{
    disconnect();
    m_disconnected = false;
    m_attemptTime = Poker::addSeconds(Poker::currentDateTime(), -(m_reconnectDelay * 3 / 4));
    createSocket();
    ORV_LOG(gConnectionLogger, logging::INFO, "Reconnecting to [INIT] ", m_address.toString());
}

void CConnection::disconnectSocket()
{
    m_connected.store(false, std::memory_order_release);
    try {
        m_socket->disconnect();
    } catch (const orv::base::EException& error) {
        ORV_LOG(gConnectionLogger, logging::WARN, error.what());
    }
}

void CConnection::postState(int state, bool firstDisconnect)
{
    const std::int64_t now = Poker::currentTimeMicroseconds();
    if (state == m_lastPostedState && now - m_lastPostedAt < kStateRepeatMicroseconds) {
        return;
    }
    m_lastPostedState = state;
    m_lastPostedAt = now;

    auto notification = std::make_unique<CNotification>(state);
    notification->setTag(m_tag);
    notification->ids = ids();
    notification->setParam(CStringUtf8("referenceCount"), std::int32_t(0));
    if (state == ntDisconnected && firstDisconnect) {
        notification->setParam(CStringUtf8("firstDisconnect"), std::int32_t(1));
    }
    m_host.notificationQueue().push(std::move(notification));

    const std::int32_t serverId = m_host.serverIdForAddress(m_address);
    if (serverId != 0) {
        m_host.postTournamentConnectionStates(serverId, state, firstDisconnect, m_tag);
    }
}

void CConnection::send(const std::shared_ptr<CMessage>& message)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_outgoing.push(message);
}

void CConnection::sendFirst(const std::shared_ptr<CMessage>& message)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_outgoing.pushFront(message);
}

void CConnection::clearQueues(bool outgoingOnly)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_outgoing.clear();
    if (!outgoingOnly) {
        m_incoming.clear();
    }
}

std::shared_ptr<CMessage> CConnection::takeReceived()
{
    return m_incoming.pop();
}

bool CConnection::hasOutgoing() const
{
    return !m_outgoing.isEmpty();
}

std::vector<std::int32_t> CConnection::ids() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_ids;
}

bool CConnection::hasId(std::int32_t id) const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

void CConnection::setIds(const std::vector<std::int32_t>& serverIds)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_ids = serverIds;
}

CStringUtf8 CConnection::lastReceivedTime() const
{
    return m_lastReceivedTime;
}

CStringUtf8 CConnection::lastSentTime() const
{
    return m_lastSentTime;
}

CStringUtf8 CConnection::attemptTime() const
{
    return m_attemptTime;
}

CStringUtf8 CConnection::messageLine(const CMessage& message) const
{
    CStringUtf8 line = m_socket->getRemoteAddress();
    line += ":";
    line += CStringUtf8::fromUInt(m_socket->getRemotePort());
    line += " ";
    line += message.toString(kClientProtocolVersion);
    line += " sid=";
    line += CStringUtf8::fromInt(m_socket->getHandle());
    return line;
}

CStringUtf8 CConnection::toString() const
{
    CStringUtf8 text("CConnection[");
    if (m_socket) {
        text += "a=";
        text += m_socket->getRemoteAddress();
        text += ":";
        text += CStringUtf8::fromUInt(m_socket->getRemotePort());
        text += ";lp=";
        text += CStringUtf8::fromUInt(m_socket->getLocalPort());
        text += ";sid=";
        text += CStringUtf8::fromInt(m_socket->getHandle());
    }
    text += "]";
    return text;
}

} // namespace Poker::cdm
