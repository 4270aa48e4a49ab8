#include "datamodel/dispatcher.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "datamodel/connection.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/random_range.h"
#include "datamodel/server_host.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/field_holder.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/protocol_clock.h"

#include <algorithm>
#include <iterator>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gDispatcherLogger("ClientDM.Dispatcher");

constexpr int kDispatchResultType = 1;
constexpr int kDispatchSitDownType = 11;
constexpr int kDispatchTournamentConfirmType = 21;
constexpr int kDispatchClientPingType = 277;
constexpr std::uint32_t kVersionForLogs = CConnection::kClientProtocolVersion;

double requestAgeSeconds(std::int64_t microseconds)
{
    return double(Poker::currentTimeMicroseconds() - microseconds) / 1000000.0;
}

// The field's value as a 32-bit number when it holds one (unsigned, signed or a one-byte
// code); false for any other kind of field.
bool fieldValue(const CMessage& message, int index, std::uint32_t& value)
{
    const CHolder& holder = message.holder(std::size_t(index));
    if (const auto* unsignedHolder = dynamic_cast<const CValueHolder<unsigned int>*>(&holder)) {
        value = unsignedHolder->value();
        return true;
    }
    if (const auto* signedHolder = dynamic_cast<const CValueHolder<int>*>(&holder)) {
        value = static_cast<std::uint32_t>(signedHolder->value());
        return true;
    }
    return false;
}

bool isResultWithCode(const CMessage& message, int code)
{
    return message.type().id() == kDispatchResultType && message.value<int>("resultCode") == code;
}

} // namespace

CDispatcher::CDispatcher(IServerHost& host) : m_host(host)
{
    m_timeoutSeconds = static_cast<std::int32_t>(randomInRange(65.0, 75.0));
}

CDispatcher::~CDispatcher()
{
    clear();
}

void CDispatcher::registerMessageHandler(int typeId, MessageHandler handler)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_messageHandlers.count(typeId) != 0) {
        throw orv::base::ELogicError(CStringUtf8("Overwrite message handler in dispatcher type=%1")
                                         .arg(CStringUtf8::fromInt(typeId)));
    }
    m_messageHandlers.emplace(typeId, std::move(handler));
}

void CDispatcher::registerResponseHandler(int typeId, ResponseHandler handler)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_responseHandlers.count(typeId) != 0) {
        throw orv::base::ELogicError(CStringUtf8("Overwrite response handler in dispatcher type=%1")
                                         .arg(CStringUtf8::fromInt(typeId)));
    }
    m_responseHandlers.emplace(typeId, std::move(handler));
}

void CDispatcher::registerRequest(CServerCB& server, const std::shared_ptr<CMessage>& request,
                                  const void* owner)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    const std::uint32_t key = request->id();
    if (m_pending.count(key) != 0) {
        throw orv::base::ELogicError(CStringUtf8("Request already registered with id=") +
                                     CStringUtf8::fromUInt(key));
    }
    auto notification = std::make_unique<CNotification>(
        ntBeginRequest, static_cast<std::uint32_t>(server.getServerId()), owner);
    notification->setIntParam(request->type().id());
    notification->setTag(server.tag());
    m_host.notificationQueue().push(std::move(notification));

    CPendingRequest entry;
    entry.registeredAt = Poker::currentTimeMicroseconds();
    entry.request = request;
    entry.server = CServerRef(&server);
    entry.owner = owner;
    m_pending.emplace(key, std::move(entry));
}

void CDispatcher::dispatch(CServerCB& server, const std::shared_ptr<CMessage>& message)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    try {
        const auto handler = m_messageHandlers.find(message->type().id());
        if (handler != m_messageHandlers.end()) {
            handler->second(server, message);
        }
        if (message->type().hasField("srcMsgId")) {
            completeRequest(message->value<unsigned int>("srcMsgId"), server, message);
        }
    } catch (...) {
        ORV_LOG(gDispatcherLogger, logging::ERROR, "Exception during handling message:\n",
                message->toString(kVersionForLogs), orv::base::describeCurrentException());
    }
}

void CDispatcher::completeRequest(std::uint32_t messageId, CServerCB& server,
                                  const std::shared_ptr<CMessage>& response)
{
    // A "srcMsgId" of 0 answers nothing: message ids start at 1.
    if (messageId == 0) {
        return;
    }
    const auto entry = m_pending.find(messageId);
    if (entry == m_pending.end()) {
        return;
    }
    const std::shared_ptr<CMessage> request = entry->second.request;
    const void* owner = entry->second.owner;
    const int requestType = request->type().id();

    if (isResultWithCode(*response, 0) &&
        (requestType == kDispatchTournamentConfirmType || requestType == kDispatchSitDownType)) {
        m_host.onRequestSucceeded(*request);
    }
    const auto handler = m_responseHandlers.find(requestType);
    if (handler != m_responseHandlers.end()) {
        handler->second(server, request, response, owner);
    }

    auto notification = std::make_unique<CNotification>(
        ntResponse, static_cast<std::uint32_t>(server.getServerId()), owner);
    notification->setTag(server.tag());
    notification->ids = server.getIds();
    notification->message = response;
    notification->request = request;
    m_host.notificationQueue().push(std::move(notification));

    // A sit-down answered by something else first stays pending until its "Result". The
    // handler may have ended the request already (a lost connection): look it up again.
    if (requestType == kDispatchSitDownType && response->type().id() != kDispatchResultType) {
        return;
    }
    const auto stillPending = m_pending.find(messageId);
    if (stillPending != m_pending.end()) {
        endRequest(stillPending);
    }
}

void CDispatcher::endRequest(PendingMap::iterator entry)
{
    auto notification = std::make_unique<CNotification>(ntEndRequest);
    notification->owner = entry->second.owner;
    if (CServerCB* server = entry->second.server.get()) {
        notification->setObjectId(static_cast<std::uint32_t>(server->getServerId()));
        notification->setTag(server->tag());
    }
    if (entry->second.request) {
        notification->setIntParam(entry->second.request->type().id());
    }
    m_pending.erase(entry);
    m_host.notificationQueue().push(std::move(notification));
}

void CDispatcher::checkRequests()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_pending.empty()) {
        return;
    }
    struct CTimedOut
    {
        std::uint32_t id;
        CServerCB* server;
    };
    std::vector<CTimedOut> timedOut;
    std::vector<CServerCB*> marked;
    const auto isMarked = [&marked](CServerCB* server) {
        return std::find(marked.begin(), marked.end(), server) != marked.end();
    };

    for (const auto& [id, entry] : m_pending) {
        double limit = m_timeoutSeconds;
        if (entry.request->type().id() == kDispatchClientPingType) {
            limit = std::min<double>(m_timeoutSeconds, m_host.pingIntervalSeconds());
        }
        if (!(requestAgeSeconds(entry.registeredAt) > limit)) {
            continue;
        }
        ORV_LOG(gDispatcherLogger, logging::WARN, "Request timeout ",
                entry.request->toString(kVersionForLogs));
        CServerCB* server = entry.server.get();
        timedOut.push_back({id, server});
        if (!server || isMarked(server)) {
            continue;
        }
        const std::shared_ptr<CConnection> connection = server->getConnection();
        if (connection && connection->lastReceivedTime() != Poker::nullDateTime()) {
            const std::int64_t silent = Poker::secondsSince(connection->lastReceivedTime());
            if (silent >= m_timeoutSeconds) {
                marked.push_back(server);
                ORV_LOG(gDispatcherLogger, logging::WARN, "Timeouted server: ", server->toString(),
                        ", last msg received ", CStringUtf8::fromInt64(silent), " seconds ago");
            }
        } else {
            marked.push_back(server);
            ORV_LOG(gDispatcherLogger, logging::WARN, "Timeouted server: ", server->toString(),
                    ", no messages received yet");
        }
    }

    if (!marked.empty()) {
        for (const auto& [id, entry] : m_pending) {
            CServerCB* server = entry.server.get();
            const bool listed =
                std::any_of(timedOut.begin(), timedOut.end(),
                            [id = id](const CTimedOut& item) { return item.id == id; });
            if (server && isMarked(server) && !listed) {
                ORV_LOG(gDispatcherLogger, logging::WARN,
                        "Request denied because other request timeout has been occurred "
                        "before\n",
                        entry.request->toString(kVersionForLogs));
                timedOut.push_back({id, server});
            }
        }
    }

    for (const CTimedOut& item : timedOut) {
        const auto entry = m_pending.find(item.id);
        if (entry == m_pending.end()) {
            continue; // ended meanwhile by a handler (a reconnection ends the server's requests)
        }
        if (item.server) {
            completeRequest(item.id, *item.server, makeTimeoutResult(item.id));
        } else {
            endRequest(entry);
        }
    }

    for (CServerCB* server : marked) {
        if (server->isConnected()) {
            ORV_LOG(
                gDispatcherLogger, logging::INFO,
                "Before connection->reconnect() from checkRequests. server=", server->toString());
            server->reconnectConnection();
        }
    }
}

std::shared_ptr<CMessage> CDispatcher::makeTimeoutResult(std::uint32_t messageId) const
{
    std::shared_ptr<CMessage> result =
        CMessageFactory::instance().createInstance(kDispatchResultType);
    result->setValue<unsigned int>("srcMsgId", messageId);
    result->setValue<int>("resultCode", 1);
    result->setValue<int>("resultCodeExt", -1);
    result->setValue<CStringUtf8>("text", m_host.requestTimeoutText());
    return result;
}

bool CDispatcher::hasPendingRequests() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return !m_pending.empty();
}

bool CDispatcher::findPending(int typeId, const CFieldCondition* conditions, std::size_t count,
                              double* seconds) const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    for (const auto& [id, entry] : m_pending) {
        const CMessage& request = *entry.request;
        if (request.type().id() != typeId) {
            continue;
        }
        bool matches = true;
        for (std::size_t i = 0; i < count && matches; ++i) {
            // The first field must belong to the type; later ones simply do not match.
            const bool known = i == 0 || request.type().hasField(conditions[i].name);
            const int index = known ? request.type().fieldIndex(conditions[i].name) : -1;
            std::uint32_t value = 0;
            matches =
                index >= 0 && fieldValue(request, index, value) && value == conditions[i].value;
        }
        if (matches) {
            if (seconds) {
                *seconds = requestAgeSeconds(entry.registeredAt);
            }
            return true;
        }
    }
    return false;
}

bool CDispatcher::isRequestPending(int typeId, double* seconds) const
{
    return findPending(typeId, nullptr, 0, seconds);
}

bool CDispatcher::isRequestPending(int typeId, const char* field, std::uint32_t value,
                                   double* seconds) const
{
    const CFieldCondition conditions[] = {{field, value}};
    return findPending(typeId, conditions, 1, seconds);
}

bool CDispatcher::isRequestPending(int typeId, const char* field1, std::uint32_t value1,
                                   const char* field2, std::uint32_t value2, double* seconds) const
{
    const CFieldCondition conditions[] = {{field1, value1}, {field2, value2}};
    return findPending(typeId, conditions, 2, seconds);
}

bool CDispatcher::isRequestPending(int typeId, const char* field1, std::uint32_t value1,
                                   const char* field2, std::uint32_t value2, const char* field3,
                                   std::uint32_t value3, double* seconds) const
{
    const CFieldCondition conditions[] = {{field1, value1}, {field2, value2}, {field3, value3}};
    return findPending(typeId, conditions, 3, seconds);
}

bool CDispatcher::isPingPending(const CServerCB* server) const
{
    if (!server) {
        return false;
    }
    orv::base::system::CMutexLocker lock(m_mutex);
    return std::any_of(m_pending.begin(), m_pending.end(), [server](const auto& item) {
        return item.second.server.get() == server &&
               item.second.request->type().id() == kDispatchClientPingType;
    });
}

std::vector<std::uint32_t> CDispatcher::getPendingIdsForAddress(const CServerAddress& address) const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    std::vector<std::uint32_t> ids;
    for (const auto& [id, entry] : m_pending) {
        if (entry.server && entry.server->getAddress() == address) {
            ids.push_back(id);
        }
    }
    return ids;
}

void CDispatcher::endRequests(const std::vector<std::uint32_t>& messageIds)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    for (const std::uint32_t id : messageIds) {
        const auto entry = m_pending.find(id);
        if (entry != m_pending.end()) {
            endRequest(entry);
        }
    }
}

std::vector<std::shared_ptr<CMessage>> CDispatcher::getPendingRequestsOfType(int typeId) const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    std::vector<std::shared_ptr<CMessage>> requests;
    for (const auto& [id, entry] : m_pending) {
        if (entry.request->type().id() == typeId) {
            requests.push_back(entry.request);
        }
    }
    return requests;
}

void CDispatcher::clear()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_pending.clear();
}

} // namespace Poker::cdm
