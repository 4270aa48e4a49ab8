#pragma once
// Routes what the servers send: runs the handler registered for each received message's type,
// matches answers to the pending requests by "srcMsgId" (running the request type's response
// handler, posting ntResponse and ntEndRequest), and ends requests that got no answer in time
// with a made-up "Result" (code 1, extended code -1), reconnecting a server that has gone
// silent.
//
// Threads: registerRequest and the queries may be called from any thread; dispatch,
// checkRequests, endRequests and clear are the worker's. Handler registration happens before
// the worker starts. The dispatcher's mutex is the outermost lock of the data model: it is held
// while handlers and the time-out scan run, and those take the server object's, the stores'
// and the notification queue's mutexes inside it. It is recursive, so a handler may come back
// into the dispatcher (register a follow-up request, end requests of a lost connection).

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/server_cb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker {
class CMessage;
struct CServerAddress;
} // namespace Poker

namespace Poker::cdm {

class IServerHost;

class CDispatcher : private orv::base::NoCopy
{
public:
    using MessageHandler = std::function<void(CServerCB&, const std::shared_ptr<CMessage>&)>;
    using ResponseHandler =
        std::function<void(CServerCB&, const std::shared_ptr<CMessage>& request,
                           const std::shared_ptr<CMessage>& response, const void* owner)>;

    // Draws the request time-out once, in whole seconds from [65, 75].
    explicit CDispatcher(IServerHost& host);
    ~CDispatcher();

    // ELogicError "Overwrite message handler in dispatcher type=N" for a second handler.
    void registerMessageHandler(int typeId, MessageHandler handler);
    // ELogicError "Overwrite response handler in dispatcher type=N" for a second handler.
    void registerResponseHandler(int typeId, ResponseHandler handler);

    // Records the request as pending (posting ntBeginRequest). ELogicError "Request already
    // registered with id=N" when its message id is pending already; nothing is posted then.
    void registerRequest(CServerCB& server, const std::shared_ptr<CMessage>& request,
                         const void* owner);
    // Runs the message's handler, then completes the request it answers. A handler's exception
    // is logged; the request then stays pending.
    void dispatch(CServerCB& server, const std::shared_ptr<CMessage>& message);
    // The time-out scan; once per worker pass.
    void checkRequests();

    bool hasPendingRequests() const;
    // Whether a request of that type is pending (with every named 32-bit field equal to its
    // value); `seconds` receives its age. The first field must exist in the type.
    bool isRequestPending(int typeId, double* seconds = nullptr) const;
    bool isRequestPending(int typeId, const char* field, std::uint32_t value,
                          double* seconds = nullptr) const;
    bool isRequestPending(int typeId, const char* field1, std::uint32_t value1, const char* field2,
                          std::uint32_t value2, double* seconds = nullptr) const;
    bool isRequestPending(int typeId, const char* field1, std::uint32_t value1, const char* field2,
                          std::uint32_t value2, const char* field3, std::uint32_t value3,
                          double* seconds = nullptr) const;
    // A "ClientPing" of that server is pending.
    bool isPingPending(const CServerCB* server) const;
    // The message ids of the requests sent to a server with that address.
    std::vector<std::uint32_t> getPendingIdsForAddress(const CServerAddress& address) const;
    // Ends the pending ones of these requests with ntEndRequest only.
    void endRequests(const std::vector<std::uint32_t>& messageIds);
    std::vector<std::shared_ptr<CMessage>> getPendingRequestsOfType(int typeId) const;
    // Forgets every pending request without notifications.
    void clear();

    std::int32_t timeoutSeconds() const { return m_timeoutSeconds; }
    // Tests: a fixed time-out in place of the drawn one.
    void setTimeoutSeconds(std::int32_t seconds) { m_timeoutSeconds = seconds; }

private:
    struct CPendingRequest
    {
        std::int64_t registeredAt = 0; // microseconds
        std::shared_ptr<CMessage> request;
        CServerRef server;
        const void* owner = nullptr;
    };
    using PendingMap = std::unordered_map<std::uint32_t, CPendingRequest>;

    struct CFieldCondition
    {
        const char* name;
        std::uint32_t value;
    };

    void completeRequest(std::uint32_t messageId, CServerCB& server,
                         const std::shared_ptr<CMessage>& response);
    void endRequest(PendingMap::iterator entry);
    bool findPending(int typeId, const CFieldCondition* conditions, std::size_t count,
                     double* seconds) const;
    std::shared_ptr<CMessage> makeTimeoutResult(std::uint32_t messageId) const;

    IServerHost& m_host;
    mutable orv::base::system::CMutex m_mutex;
    std::int32_t m_timeoutSeconds = 15;
    std::unordered_map<int, MessageHandler> m_messageHandlers;
    std::unordered_map<int, ResponseHandler> m_responseHandlers;
    PendingMap m_pending;
};

} // namespace Poker::cdm
