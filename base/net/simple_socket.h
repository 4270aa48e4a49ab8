#pragma once
// Plain TCP over a BSD socket descriptor (IPv4 or IPv6). Usually switched to non-blocking
// mode and polled: `connect` once, `checkConnect` on every poll until it returns true, then
// `send` and `recv`, which return 0 when they would block. A socket serves one connection;
// a new attempt creates a new socket. Sends never raise SIGPIPE.
//
// Every failure is an ENetException or ENetStatusException (the latter carries the errno and
// ends its message with errorDescription of it). Not synchronised: one thread at a time.

#include "base/net/socket.h"
#include "base/no_copy.h"

struct sockaddr;

namespace orv::base::net {

class CSimpleSocket : public ISocket, private NoCopy
{
public:
    // Creates the OS socket (AF_INET6 or AF_INET, SOCK_STREAM); state 1. Throws
    // ENetStatusException "CSimpleSocket::init failed".
    explicit CSimpleSocket(bool ipv6);
    // Wraps an accepted, connected descriptor (state 4); the remote address and port are taken
    // from `peer`, read with the family given by `ipv6`.
    CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peer);
    // Shuts a connected or disconnected descriptor down in both directions, then closes it.
    ~CSimpleSocket() override;

    int getHandle() const override { return m_descriptor; }
    // The address and port given to connect (a host name stays a name); for an accepted
    // socket, or when still empty while connected, the peer's numeric address.
    CStringUtf8 getRemoteAddress() override;
    unsigned getRemotePort() override;
    // The address and port given to bind, or else what getsockname reports.
    CStringUtf8 getLocalAddress() override;
    unsigned getLocalPort() override;
    bool isBound() const override { return m_bound; }
    // States 1 and 2 only; sets SO_REUSEADDR. "0.0.0.0" and "::" bind every address.
    void bind(const CStringUtf8& address, unsigned port) override;
    void setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    // State 1 only. Resolves a host name synchronously (its failure keeps state 1). True when
    // connected at once; false while under way (state 3).
    bool connect(const CStringUtf8& address, unsigned port) override;
    // State 3: true once connected (state 4), false while still connecting; a refused or
    // failed attempt throws at once with state 6. State 4: true. Other states throw.
    bool checkConnect() override;
    void disconnect() override;
    long send(const void* buffer, std::size_t length) override;
    long recv(void* buffer, std::size_t size) override;
    int getLastIOReturnCode() const override { return 0; }
    int getLastResultCode() const override { return 0; }
    // State 1 and bound only; backlog 128.
    void listen() override;
    // A non-blocking connected socket, or empty when no connection is pending.
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override { return true; }
    int getState() const override { return m_state; }
    bool isDisconnected() const override { return m_state == ssDisconnected; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override { return m_ipv6; }
    CStringUtf8 getCompression() const override { return CStringUtf8(); }
    bool isDataToReadAvailable() const override;

private:
    friend class CSSLSocket; // marks the plain connection closing after a TLS close

    void init();
    [[noreturn]] void failConnect(int error);

    int m_state = ssUninitialized;
    int m_descriptor = -1;
    bool m_writeShutDown = true;
    bool m_bound = false;
    CStringUtf8 m_remoteAddress;
    unsigned m_remotePort = 0;
    CStringUtf8 m_localAddress;
    unsigned m_localPort = 0;
    bool m_ipv6 = false;
};

} // namespace orv::base::net
