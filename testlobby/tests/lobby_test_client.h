#pragma once
// The client end of the test lobby's tests, made of the client's own parts: a plain or TLS
// socket and the raw or WebSocket (client mode) framing, driven from the test's thread with
// bounded polling.

#include "base/net/ssl_context.h"
#include "protocol/message.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orv::base::net {
class ISocket;
}

namespace Poker {
class IDistiler;
}

namespace Poker::testlobby::tests {

// The longest any step waits; a healthy loopback exchange takes milliseconds.
inline constexpr std::chrono::milliseconds kTestTimeout{3000};

struct CTestClientOptions
{
    bool tls = false;
    bool webSocket = false;
    std::string host = "127.0.0.1";
    std::string trustedCaPem;           // TLS: the CA the client trusts
    std::string certificatePem, keyPem; // TLS: the client's own certificate, if any
    std::uint32_t protocolVersion = 349;
};

// Calls `done` every millisecond until it returns true or `limit` has passed.
bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kTestTimeout);

class CLobbyTestClient
{
public:
    explicit CLobbyTestClient(CTestClientOptions options);
    ~CLobbyTestClient();

    // Connects (and completes the TLS handshake); false when refused or not in time. The
    // WebSocket handshake follows with the first message sent.
    bool connect(unsigned port);
    bool isConnected() const;

    // Writes the message completely (false when that did not happen in time).
    bool send(const std::shared_ptr<CMessage>& message);
    // Writes bytes past the framing (false when not all were taken in time).
    bool sendBytes(const std::string& bytes);
    // The next message, or null when none arrived in time or the connection ended.
    std::shared_ptr<CMessage> receive(std::chrono::milliseconds limit = kTestTimeout);
    // Exactly `count` bytes read from the socket past the framing (fewer when the
    // connection ended or time ran out).
    std::string receiveBytes(std::size_t count);
    // Whether the lobby closed the connection, watching up to `limit`.
    bool waitClosed(std::chrono::milliseconds limit = kTestTimeout);

private:
    // One step of output: the framing's waiting bytes (the WebSocket handshake among them).
    void flush();

    CTestClientOptions m_options;
    std::unique_ptr<orv::base::net::CSSLContext> m_context;
    std::unique_ptr<orv::base::net::ISocket> m_socket;
    std::unique_ptr<IDistiler> m_framer;
    std::shared_ptr<IMessageSession> m_session;
};

// The frame of a message as the raw framing writes it for `version`.
std::string frameOf(const CMessage& message, std::uint32_t version = 349);

} // namespace Poker::testlobby::tests
