#pragma once
// What the client's TLS sockets consult once the lobby server's certificate has been checked
// (whether the handshake went through or was refused because of it). A certificate that did
// not verify, or none at all, ends the session the same way: an INFO line in "Orv.ClientSSLAgent",
// a ntServerCertificateViolation notification without parameters and a disconnected socket.
// A verified certificate changes nothing.
//
// The connection hands one agent to its TLS context; the agent lives as long as that context.
// onPeerCertificate runs on the thread that drives the socket (the worker); the only shared
// state it touches is the notification queue, under the queue's own mutex.

#include "base/net/ssl_context.h"

namespace Poker::cdm {
class CNotificationQueue;
}

namespace orv::base::net {

class CClientSSLAgent : public ISSLAgent
{
public:
    // Does not own the queue, which must outlive the agent.
    explicit CClientSSLAgent(Poker::cdm::CNotificationQueue& notifications);
    ~CClientSSLAgent() override;

    void onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info) override;

private:
    Poker::cdm::CNotificationQueue& m_notifications;
};

} // namespace orv::base::net
