#include "datamodel/server_cb.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/server_host.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"

#include <algorithm>
#include <cstdlib>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gServerLogger("CDM.ServerCB");

constexpr int kLoginType = 4;
constexpr int kLogoutType = 5;
constexpr std::int32_t kIdleSeconds = 15;

CStringUtf8 addressText(const void* object)
{
    return CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(object), 16);
}

} // namespace

CServerCB::CServerCB(IServerHost& host, const CStringUtf8& serverTag)
    : m_host(host), m_tag(serverTag), m_releasedAt(Poker::currentDateTime())
{
    ORV_LOG(gServerLogger, logging::INFO, "ServerCB created this=", addressText(this),
            " tag=", m_tag);
}

CServerCB::~CServerCB()
{
    takePendingMessages();
    ORV_LOG(gServerLogger, logging::INFO, "ServerCB destroyed this=", addressText(this),
            " tag=", m_tag);
}

std::shared_ptr<CConnection> CServerCB::createConnection(const CServerAddress& address,
                                                         bool deferredStart) const
{
    return std::make_shared<CConnection>(m_host, m_tag, address, m_ids, deferredStart);
}

void CServerCB::setAddress(const CServerAddress& address, bool deferredStart)
{
    if (address.isEmpty()) {
        return;
    }
    std::shared_ptr<CConnection> replaced;
    orv::base::system::CMutexLocker lock(m_mutex);
    if (address == m_address && m_connection) {
        return;
    }
    m_address = address;
    // The old connection stays until the new one exists; a worker pass that still polls it
    // holds its own reference.
    std::shared_ptr<CConnection> created = createConnection(m_address, deferredStart);
    replaced = std::move(m_connection);
    m_connection = std::move(created);
}

void CServerCB::ensureConnection(bool deferredStart)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (!m_connection && !m_address.isEmpty()) {
        m_connection = createConnection(m_address, deferredStart);
    }
}

void CServerCB::disconnect()
{
    std::shared_ptr<CConnection> connection = getConnection();
    if (!connection) {
        return;
    }
    // Outside the mutex: the loss report ends the requests sent to this address (the address
    // is still stored for that) in the dispatcher, whose mutex is taken before this object's
    // everywhere else.
    connection->disconnect();
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection == connection) {
        m_connection.reset();
        m_address = CServerAddress();
    }
}

void CServerCB::poll()
{
    if (const std::shared_ptr<CConnection> connection = getConnection()) {
        connection->poll();
    }
}

std::shared_ptr<CMessage> CServerCB::takeReceivedMessage()
{
    const std::shared_ptr<CConnection> connection = getConnection();
    return connection ? connection->takeReceived() : nullptr;
}

void CServerCB::reconnectConnection()
{
    if (const std::shared_ptr<CConnection> connection = getConnection()) {
        connection->reconnect();
    }
}

void CServerCB::send(const std::shared_ptr<CMessage>& message)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected() && !m_connection->isLoginPending() &&
        m_connection->isReady()) {
        m_connection->send(message);
        return;
    }
    m_pendingMessages.push_back(message);
    if (!m_connection) {
        ensureConnection(false);
    }
}

void CServerCB::sendNow(const std::shared_ptr<CMessage>& message)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected()) {
        m_connection->send(message);
        return;
    }
    ORV_LOG(gServerLogger, logging::WARN, "Trying to send to not connected server: ",
            message->toString(CConnection::kClientProtocolVersion));
}

void CServerCB::flushPendingMessages()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    // A held "Login" opens a login of its own: what was held behind it waits for its result
    // (whose handler flushes again), so no other login starts meanwhile and nothing goes out
    // unauthenticated.
    while (!m_pendingMessages.empty() && !(m_connection && m_connection->isLoginPending())) {
        std::shared_ptr<CMessage> message = std::move(m_pendingMessages.front());
        m_pendingMessages.pop_front();
        const bool isLogin = message->type().id() == kLoginType;
        sendNow(message);
        if (isLogin && m_connection && m_connection->isConnected()) {
            m_connection->setLoginPending(true);
        }
    }
}

std::vector<std::uint32_t> CServerCB::takePendingMessages()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    std::vector<std::uint32_t> ids;
    ids.reserve(m_pendingMessages.size());
    for (const std::shared_ptr<CMessage>& message : m_pendingMessages) {
        ids.push_back(message->id());
    }
    m_pendingMessages.clear();
    return ids;
}

bool CServerCB::discardPendingMessages(const std::vector<std::uint32_t>& messageIds)
{
    if (messageIds.empty()) {
        return false;
    }
    orv::base::system::CMutexLocker lock(m_mutex);
    const auto ended = [&messageIds](const std::shared_ptr<CMessage>& message) {
        return std::find(messageIds.begin(), messageIds.end(), message->id()) != messageIds.end();
    };
    const auto kept = std::remove_if(m_pendingMessages.begin(), m_pendingMessages.end(), ended);
    const bool any = kept != m_pendingMessages.end();
    m_pendingMessages.erase(kept, m_pendingMessages.end());
    return any;
}

void CServerCB::login(CDispatcher& dispatcher, const CStringUtf8& loginName,
                      const CStringUtf8& password, const CStringUtf8& tfaAuth, std::int32_t tfaType,
                      const CStringUtf8& oldAuth, const void* owner, bool direct, bool remember)
{
    const std::shared_ptr<CMessage> message =
        CMessageFactory::instance().createInstance(kLoginType);
    message->setValue<CStringUtf8>("login", loginName);
    message->setValue<CStringUtf8>("password", password);
    message->setValue<CStringUtf8>("oldAuth", oldAuth);
    message->setValue<CStringUtf8>("tfaAuth", tfaAuth);
    message->setValue<int>("tfaType", tfaType);
    message->setValue<bool>("secondary", false);
    message->setValue<bool>("remember", remember);
    dispatcher.registerRequest(*this, message, owner);
    if (direct) {
        sendNow(message);
    } else {
        send(message);
    }
}

void CServerCB::logout(CDispatcher& dispatcher, const void* owner)
{
    const std::shared_ptr<CMessage> message =
        CMessageFactory::instance().createInstance(kLogoutType);
    dispatcher.registerRequest(*this, message, owner);
    send(message);
}

bool CServerCB::isConnected() const
{
    const std::shared_ptr<CConnection> connection = getConnection();
    return connection && connection->isConnected();
}

std::shared_ptr<CConnection> CServerCB::getConnection() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_connection;
}

bool CServerCB::isLoginPending() const
{
    const std::shared_ptr<CConnection> connection = getConnection();
    return connection && connection->isLoginPending();
}

bool CServerCB::isReady() const
{
    const std::shared_ptr<CConnection> connection = getConnection();
    return connection && connection->isReady();
}

bool CServerCB::isAuthorized() const
{
    const std::shared_ptr<CConnection> connection = getConnection();
    return connection && connection->isAuthorized();
}

void CServerCB::setLoginPending(bool value)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected()) {
        m_connection->setLoginPending(value);
    }
}

void CServerCB::setReady(bool value)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected()) {
        m_connection->setReady(value);
    }
}

void CServerCB::setAuthorized(bool value)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_connection && m_connection->isConnected()) {
        m_connection->setAuthorized(value);
    }
}

bool CServerCB::mustQueue() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (!m_connection || !m_connection->isConnected()) {
        return true;
    }
    return m_connection->isLoginPending() || !m_connection->isReady();
}

bool CServerCB::hasUnsentMessages() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_connection && (m_connection->hasOutgoing() || !m_pendingMessages.empty());
}

std::vector<std::int32_t> CServerCB::getIds() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_ids;
}

void CServerCB::setIds(const std::vector<std::int32_t>& ids)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_ids = ids;
}

bool CServerCB::hasId(std::int32_t id) const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

CServerAddress CServerCB::getAddress() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_address;
}

void CServerCB::setAddressValue(const CServerAddress& address)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_address = address;
}

void CServerCB::addRef(CServerRef* reference)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (std::find(m_references.begin(), m_references.end(), reference) == m_references.end()) {
        m_references.push_back(reference);
    }
    ORV_LOG(gServerLogger, logging::INFO,
            "ServerCB addRef = ", CStringUtf8::fromUInt64(m_references.size()), referenceLogTail());
}

void CServerCB::releaseRef(CServerRef* reference)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    const auto found = std::find(m_references.begin(), m_references.end(), reference);
    if (found != m_references.end()) {
        m_references.erase(found);
    }
    if (m_references.empty()) {
        m_releasedAt = Poker::currentDateTime();
    }
    ORV_LOG(gServerLogger, logging::INFO,
            "ServerCB releaseRef = ", CStringUtf8::fromUInt64(m_references.size()),
            referenceLogTail());
}

std::size_t CServerCB::getReferenceCount() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_references.size();
}

bool CServerCB::isIdle() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_references.empty() && Poker::secondsSince(m_releasedAt) > kIdleSeconds;
}

void CServerCB::keepAliveFor(std::int32_t seconds)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_releasedAt = Poker::addSeconds(Poker::currentDateTime(), seconds);
}

CStringUtf8 CServerCB::referenceLogTail() const
{
    CStringUtf8 tail(" this=");
    tail += addressText(this);
    tail += " tag=";
    tail += m_tag;
    tail += " address = ";
    tail += m_address.toString();
    return tail;
}

CStringUtf8 CServerCB::toString() const
{
    CStringUtf8 text("CServerCB[");
    if (const std::shared_ptr<CConnection> connection = getConnection()) {
        text += connection->toString();
    }
    text += "]";
    return text;
}

CServerRef::CServerRef(CServerCB* server) : m_server(server)
{
    if (m_server) {
        m_server->addRef(this);
    }
}

CServerRef::CServerRef(const CServerRef& other) : m_server(other.m_server)
{
    if (m_server) {
        m_server->addRef(this);
    }
}

CServerRef& CServerRef::operator=(const CServerRef& other)
{
    if (other.m_server != m_server && m_server) {
        m_server->releaseRef(this);
    }
    m_server = other.m_server;
    if (m_server) {
        m_server->addRef(this);
    }
    return *this;
}

CServerRef::~CServerRef()
{
    if (!m_server) {
        return;
    }
    try {
        m_server->releaseRef(this);
    } catch (const orv::base::EOSError&) {
        ORV_LOG(gServerLogger, logging::ERROR, "CServerRef::~CServerRef(): exception caught!");
    } catch (...) {
        std::abort();
    }
    m_server = nullptr;
}

} // namespace Poker::cdm
