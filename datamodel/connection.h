#pragma once
// The client's connection to one server: a non-blocking TCP socket, inside TLS unless plain
// sockets are configured, whose bytes a framer cuts into messages (raw length frames, or the
// same frames inside WebSocket messages when configured or when the port is 9999 or lower).
//
// It has no thread: the worker calls poll every pass, and each call advances the state machine
// the socket's state drives: start an attempt, wait for it (20 s at most), read and write while
// connected, and after a failure wait and try again (1 s while quick retries last, else the
// delay drawn once per connection from [5, 10] s), alternating IPv4 and IPv6 when the host has
// both. It queues "ConnectionOpened" and "ConnectionClosed" among the received messages,
// reports each state to the host (3, 4, 6) and posts ntConnecting, ntConnected and
// ntDisconnected (the same state twice within 5 s only once).
//
// Threads: poll, disconnect, reconnect, toString and the time accessors are the worker's. send,
// sendFirst, clearQueues, takeReceived, isConnected and the flags may be called from any
// thread: the queues have their own mutexes, the flags and the connected state are atomics.
// The connection never holds a lock while it calls out to the host.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/server_address.h"
#include "datamodel/server_host.h"
#include "protocol/message_queue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv::base::net {
class CSSLContext;
class ISocket;
} // namespace orv::base::net

namespace Poker {
class CMessage;
class IDistiler;
} // namespace Poker

namespace Poker::cdm {

class CConnection : private orv::base::NoCopy
{
public:
    // The client's protocol version: what messages are written and read for until the
    // server's "ServerVersion" names its own.
    static constexpr std::int32_t kClientProtocolVersion = 349;
    static constexpr std::int32_t kConnectTimeoutMs = 20000;
    static constexpr std::int32_t kQuickRetries = 5;

    // Resolves the host's address families (once per host and port in the process; this
    // blocks), builds the framer and the TLS context. Errors leave by exception.
    CConnection(IServerHost& host, const orv::base::CStringUtf8& serverTag,
                const CServerAddress& serverAddress, const std::vector<std::int32_t>& serverIds,
                bool deferredStart);
    ~CConnection();

    // Worker thread.
    void poll();
    void disconnect();
    void reconnect();

    // Any thread.
    void send(const std::shared_ptr<CMessage>& message);
    void sendFirst(const std::shared_ptr<CMessage>& message);
    void clearQueues(bool outgoingOnly);
    std::shared_ptr<CMessage> takeReceived();
    bool hasOutgoing() const;
    bool isConnected() const { return m_connected.load(std::memory_order_acquire); }

    bool isLoginPending() const { return m_loginPending.load(); }
    bool isReady() const { return m_ready.load(); }
    bool isAuthorized() const { return m_authorized.load(); }
    void setLoginPending(bool value) { m_loginPending.store(value); }
    void setReady(bool value) { m_ready.store(value); }
    void setAuthorized(bool value) { m_authorized.store(value); }

    const CServerAddress& address() const { return m_address; }
    std::vector<std::int32_t> ids() const;
    bool hasId(std::int32_t id) const;
    void setIds(const std::vector<std::int32_t>& serverIds);
    bool usesWebSocket() const { return m_webSocket; }
    bool usesIPv6() const { return m_useIPv6; }
    std::int32_t reconnectDelay() const { return m_reconnectDelay; }

    // Worker thread. The null date-time text means never.
    orv::base::CStringUtf8 lastReceivedTime() const;
    orv::base::CStringUtf8 lastSentTime() const;
    orv::base::CStringUtf8 attemptTime() const;
    // "CConnection[a=peer:port;lp=localPort;sid=handle]". Worker thread.
    orv::base::CStringUtf8 toString() const;

private:
    void createSocket();
    void startAttempt();
    void checkAttempt();
    void declareFailure();
    void retryAfterFailure();
    void readMessages();
    void writeMessages();
    void onConnected();
    void onDisconnected(bool first);
    void disconnectSocket();
    void postState(int state, bool firstDisconnect);
    orv::base::CStringUtf8 messageLine(const CMessage& message) const;

    IServerHost& m_host;
    mutable orv::base::system::CMutex m_mutex;
    std::int32_t m_reconnectDelay = 5;
    CMessageQueue m_outgoing;
    CMessageQueue m_incoming;
    std::unique_ptr<orv::base::net::CSSLContext> m_tlsContext;
    CServerAddress m_address;
    bool m_hasIPv4 = false;
    bool m_hasIPv6 = false;
    bool m_useIPv6 = false;
    bool m_simpleSocket = false;
    bool m_webSocket = false;
    std::unique_ptr<orv::base::net::ISocket> m_socket;
    std::unique_ptr<IDistiler> m_framer;
    const orv::base::CStringUtf8 m_tag;
    std::vector<std::int32_t> m_ids;
    bool m_disconnected = false;
    orv::base::CStringUtf8 m_attemptTime;
    orv::base::CStringUtf8 m_disconnectedAt;
    orv::base::CStringUtf8 m_lastSentTime;
    orv::base::CStringUtf8 m_lastReceivedTime;
    std::atomic<bool> m_loginPending{false};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_authorized{false};
    std::atomic<bool> m_connected{false};
    std::int32_t m_quickRetries = 0;
    std::int32_t m_lastPostedState = 0;
    std::int64_t m_lastPostedAt = 0;
};

} // namespace Poker::cdm
