#pragma once
// One server on the client's side (the data model has one: the lobby, tagged "lobby"). All
// traffic to the server goes through it: it owns the connection, holds back the messages that
// must wait (before the server answered the handshake, while a login waits for its result) and
// builds "Login" and "Logout". CServerRef values (held by the dispatcher's pending requests)
// count its references.
//
// Threads: send, login, logout, the flag and id accessors and setAddress may be called from
// any thread; poll, takeReceivedMessage, disconnect and reconnectConnection are the worker
// thread's. The object never calls out (to the connection's poll, disconnect or reconnect,
// which report to the dispatcher) while it holds its own mutex: the dispatcher's mutex is taken
// before the server object's by request registration, so the reverse order must never occur.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/server_address.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CConnection;
class CDispatcher;
class CServerRef;
class IServerHost;

class CServerCB : private orv::base::NoCopy
{
public:
    CServerCB(IServerHost& host, const orv::base::CStringUtf8& serverTag);
    // Discards the held messages; the connection goes with the object.
    ~CServerCB();

    const orv::base::CStringUtf8& tag() const { return m_tag; }

    // A new connection to `address` unless it is empty, or equal to the current one while a
    // connection exists. Connection set-up errors (name resolution, certificate texts) leave
    // by exception with the address stored.
    void setAddress(const CServerAddress& address, bool deferredStart);
    // A connection to the stored address when there is none (and the address is not empty).
    void ensureConnection(bool deferredStart);
    // Disconnects and drops the connection and forgets the address. Worker thread.
    void disconnect();
    // One pass of the connection. Worker thread.
    void poll();
    // The oldest received message, or null. Worker thread.
    std::shared_ptr<CMessage> takeReceivedMessage();
    // Disconnects and starts over soon (after a request timed out). Worker thread.
    void reconnectConnection();

    // Queues the message when the server is connected and ready and no login is pending;
    // otherwise holds it (creating a connection when there is none). Never drops.
    void send(const std::shared_ptr<CMessage>& message);
    // Queues the message when connected, whatever the flags; otherwise logs and drops it.
    void sendNow(const std::shared_ptr<CMessage>& message);
    // Sends the held messages, oldest first, through sendNow, while no login is pending: a
    // held "Login" that goes out marks the login pending and the rest stay held.
    void flushPendingMessages();
    // The ids of the held messages, which are dropped unsent.
    std::vector<std::uint32_t> takePendingMessages();
    // Drops the held messages with these ids (requests that already ended); true when any was.
    bool discardPendingMessages(const std::vector<std::uint32_t>& messageIds);

    // Builds, registers and sends "Login"; with `direct` through sendNow. A refused
    // registration leaves by exception and sends nothing.
    void login(CDispatcher& dispatcher, const orv::base::CStringUtf8& loginName,
               const orv::base::CStringUtf8& password, const orv::base::CStringUtf8& tfaAuth,
               std::int32_t tfaType, const orv::base::CStringUtf8& oldAuth, const void* owner,
               bool direct, bool remember);
    void logout(CDispatcher& dispatcher, const void* owner);

    bool isConnected() const;
    // The connection (shared, so a worker pass keeps it alive while another thread replaces
    // it), or null.
    std::shared_ptr<CConnection> getConnection() const;
    // The connection's flags: false without a connected connection; setting needs one.
    bool isLoginPending() const;
    bool isReady() const;
    bool isAuthorized() const;
    void setLoginPending(bool value);
    void setReady(bool value);
    void setAuthorized(bool value);
    // Whether send would hold a message now.
    bool mustQueue() const;
    bool hasUnsentMessages() const;

    std::vector<std::int32_t> getIds() const;
    void setIds(const std::vector<std::int32_t>& ids);
    bool hasId(std::int32_t id) const;
    std::int32_t getServerId() const { return m_serverId.load(std::memory_order_relaxed); }
    void setServerId(std::int32_t id) { m_serverId.store(id, std::memory_order_relaxed); }
    CServerAddress getAddress() const;
    void setAddressValue(const CServerAddress& address);

    // References held by CServerRef values.
    void addRef(CServerRef* reference);
    void releaseRef(CServerRef* reference);
    std::size_t getReferenceCount() const;
    // No reference held and the last released more than 15 seconds ago.
    bool isIdle() const;
    void keepAliveFor(std::int32_t seconds);

    // "CServerCB[" + the connection's text + "]". Worker thread (reads the socket).
    orv::base::CStringUtf8 toString() const;

private:
    std::shared_ptr<CConnection> createConnection(const CServerAddress& address,
                                                  bool deferredStart) const;
    orv::base::CStringUtf8 referenceLogTail() const;

    mutable orv::base::system::CMutex m_mutex;
    IServerHost& m_host;
    const orv::base::CStringUtf8 m_tag;
    std::vector<CServerRef*> m_references;
    orv::base::CStringUtf8 m_releasedAt;
    std::vector<std::int32_t> m_ids;
    std::atomic<std::int32_t> m_serverId{0};
    CServerAddress m_address;
    std::shared_ptr<CConnection> m_connection;
    std::deque<std::shared_ptr<CMessage>> m_pendingMessages;
};

// A counted reference to a server object (or none).
class CServerRef
{
public:
    CServerRef() = default;
    explicit CServerRef(CServerCB* server);
    CServerRef(const CServerRef& other);
    CServerRef& operator=(const CServerRef& other);
    ~CServerRef();

    CServerCB* get() const { return m_server; }
    CServerCB* operator->() const { return m_server; }
    explicit operator bool() const { return m_server != nullptr; }

private:
    CServerCB* m_server = nullptr;
};

} // namespace Poker::cdm
