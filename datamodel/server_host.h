#pragma once
// What the server object, its connection and the dispatcher need of the data model that owns
// them. CClientDataModel implements it; tests implement it with a small fake, so the connection
// and the dispatcher can be driven without a worker thread.
//
// Threads: every operation may be called on the worker thread; notificationQueue() and
// requestDispatcher() from any thread. The host's operations take their own locks only, inside
// whatever the caller holds, in the data model's lock order (dispatcher, server object,
// connection, stores, notification queue).

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {
class CMessage;
struct CServerAddress;
} // namespace Poker

namespace Poker::cdm {

class CDispatcher;
class CNotificationQueue;

// How a connection talks to its server. Read once, when the connection is created.
struct CConnectionSettings
{
    // WebSocket framing whatever the port (ports up to 9999 always use it).
    bool webSocketFraming = false;
    // Plain TCP instead of TLS.
    bool simpleSocket = false;
    // A TLS server whose certificate fails its check is reported (notification 49) and dropped.
    bool checkServerCertificate = true;
    // PEM texts: the client certificate followed by its private key (empty: none), and the
    // certificate authorities the server's certificate must chain to.
    orv::base::CStringUtf8 clientCertificatePem;
    orv::base::CStringUtf8 caCertificatesPem;
};

class IServerHost
{
public:
    virtual ~IServerHost() = default;

    virtual CNotificationQueue& notificationQueue() = 0;
    virtual CDispatcher& requestDispatcher() = 0;
    virtual CConnectionSettings connectionSettings() const = 0;

    // A connection's state changed: 3 connecting, 4 connected, 6 disconnected. On 6 the data
    // model ends every pending request sent to that address.
    virtual void onConnectionStateChanged(const CServerAddress& address, int event) = 0;
    // Posts one more connection-state notification (`state` 1, 2 or 3) for every tournament
    // played on the server with that id, with "firstDisconnect" when `firstDisconnect`.
    virtual void postTournamentConnectionStates(std::int32_t serverId, int state,
                                                bool firstDisconnect,
                                                const orv::base::CStringUtf8& tag) = 0;
    // The server id of the known server at that address; 0 when none is known.
    virtual std::int32_t serverIdForAddress(const CServerAddress& address) = 0;

    // The connection indicator hears about every message that goes out or comes in.
    virtual void onMessageSent(const CMessage& message) = 0;
    virtual void onMessageReceived(const CMessage& message) = 0;

    // The keep-alive interval in whole seconds; a pending ping times out after it.
    virtual std::int32_t pingIntervalSeconds() const = 0;
    // The text of the made-up answer to a request that timed out, in the current language.
    virtual orv::base::CStringUtf8 requestTimeoutText() const = 0;
    // A request was answered by a "Result" with code 0, before its response handler runs:
    // the stores mark the confirmed tournament entry, and a sit-down may post ntPlayerSeated.
    virtual void onRequestSucceeded(const CMessage& request) = 0;
};

} // namespace Poker::cdm
