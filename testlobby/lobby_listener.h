#pragma once
// The test lobby's listening socket on 127.0.0.1, plain or TLS, that can be closed and opened
// again on the same port (SO_REUSEADDR), so a client's reconnection can be tested. Used by the
// lobby's thread, under the lobby's lock; not synchronised itself.

#include "base/net/ssl_context.h"
#include "base/no_copy.h"

#include <map>
#include <memory>
#include <optional>

namespace orv::base::net {
class ISocket;
}

namespace Poker::testlobby {

struct CTestLobbyOptions;

// Remembers what each TLS socket reported about its peer's certificate until the lobby
// takes it.
class CLobbyCertificateAgent : public orv::base::net::ISSLAgent
{
public:
    void onPeerCertificate(orv::base::net::ISocket& socket,
                           const orv::base::net::CPeerCertificateInfo& info) override;
    std::optional<orv::base::net::CPeerCertificateInfo> take(const orv::base::net::ISocket* socket);

private:
    std::map<const orv::base::net::ISocket*, orv::base::net::CPeerCertificateInfo> m_reports;
};

class CLobbyListener : private orv::base::NoCopy
{
public:
    // With TLS options, sets up the server context (certificate, key, client CAs); throws
    // ENetException for PEM texts it cannot use. Does not listen yet.
    explicit CLobbyListener(const CTestLobbyOptions& options);
    ~CLobbyListener();

    // Listens on 127.0.0.1 and `port` (0: one the system picks) and returns the port.
    // Throws ENetException when the port is taken.
    unsigned listen(unsigned port);
    // Closes the listening socket; accepted connections are not affected.
    void stop();
    bool isListening() const { return m_socket != nullptr; }

    // The next pending connection, non-blocking with TCP_NODELAY (so each write leaves as a
    // segment of its own); TLS: its server handshake begun. Empty when none is pending.
    std::shared_ptr<orv::base::net::ISocket> accept();
    // What a TLS socket reported about the client's certificate once its handshake
    // completed; empty before that and for plain sockets.
    std::optional<orv::base::net::CPeerCertificateInfo>
    takePeerCertificate(const orv::base::net::ISocket* socket);

private:
    std::unique_ptr<orv::base::net::CSSLContext> m_context; // null without TLS
    std::shared_ptr<CLobbyCertificateAgent> m_agent;
    std::unique_ptr<orv::base::net::ISocket> m_socket; // null while not listening
};

} // namespace Poker::testlobby
