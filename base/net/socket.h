#pragma once
// The one contract of everything that moves bytes to and from the lobby server: plain TCP
// (CSimpleSocket), TLS (CSSLSocket) and the connection's WebSocket framing. Every call is
// synchronous on the caller's thread and, on a non-blocking socket, never waits: `send` and
// `recv` return 0 when they would block, `connect` then `checkConnect` until connected.
//
// A socket is not synchronised: one thread at a time uses it (the connection's worker).

#include "base/string_utf8.h"

#include <memory>

namespace orv::base::net {

// The value of getState.
enum SocketState : int
{
    ssUninitialized = 0, // no OS socket yet
    ssNew = 1,           // OS socket created, neither connected nor listening
    ssListening = 2,
    ssConnecting = 3, // a connect (or a TLS handshake) is under way
    ssConnected = 4,
    ssClosing = 5,     // the TLS connection ended while the descriptor is still open
    ssDisconnected = 6 // final
};

class ISocket
{
public:
    virtual ~ISocket() = default;

    // The OS descriptor.
    virtual int getHandle() const = 0;
    virtual CStringUtf8 getRemoteAddress() = 0;
    virtual unsigned getRemotePort() = 0;
    virtual CStringUtf8 getLocalAddress() = 0;
    virtual unsigned getLocalPort() = 0;
    virtual bool isBound() const = 0;
    virtual void bind(const CStringUtf8& address, unsigned port) = 0;
    virtual void setLinger(int on, int seconds) = 0;
    virtual void setNonBlockMode(bool on) = 0;
    // True when connected at once, false while the connect is under way.
    virtual bool connect(const CStringUtf8& address, unsigned port) = 0;
    // Polled while connecting; see each implementation for its result once connected.
    virtual bool checkConnect() = 0;
    virtual void disconnect() = 0;
    // Bytes sent; 0 when the call would block.
    virtual long send(const void* buffer, std::size_t length) = 0;
    // Bytes received; 0 when nothing is there or the peer has closed (the state tells which).
    virtual long recv(void* buffer, std::size_t size) = 0;
    virtual int getLastIOReturnCode() const = 0;
    virtual int getLastResultCode() const = 0;
    virtual void listen() = 0;
    // The accepted connection, or an empty pointer when none is pending.
    virtual std::shared_ptr<ISocket> accept() = 0;
    // True once an accepted connection is ready to use.
    virtual bool checkAccept() = 0;
    virtual int getState() const = 0;
    virtual bool isDisconnected() const = 0;
    virtual bool isClosing() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isConnecting() const = 0;
    virtual bool isIPv6() const = 0;
    // The TLS compression method's name; empty for everything else.
    virtual CStringUtf8 getCompression() const = 0;
    virtual bool isDataToReadAvailable() const = 0;
};

} // namespace orv::base::net
