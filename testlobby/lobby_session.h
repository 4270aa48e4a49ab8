#pragma once
// One client connection of the test lobby: its socket (plain or TLS), its framing (raw or
// WebSocket in server mode), and what it still has to write, in order: messages, raw bytes
// in chosen segments. Used by the lobby's thread under the lobby's lock; not synchronised.

#include "base/net/ssl_context.h"
#include "base/no_copy.h"
#include "protocol/message.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::base::net {
class ISocket;
}

namespace Poker {
class IDistiler;
}

namespace Poker::testlobby {

// The session of every message read from one lobby connection: the connection's id alone,
// so a message kept in the lobby's log does not keep the connection open.
class CLobbySessionTag : public IMessageSession
{
public:
    explicit CLobbySessionTag(std::uint32_t id) : m_id(id) {}
    std::uint32_t sessionId() const override { return m_id; }

private:
    std::uint32_t m_id;
};

// One thing a session writes.
struct CLobbyOutput
{
    using Clock = std::chrono::steady_clock;

    // Exactly one of the two: a message through the framing, or bytes straight onto the
    // connection (TLS encrypts them; WebSocket does not frame them), one segment per write.
    std::shared_ptr<CMessage> message;
    std::deque<std::string> segments;
    // Nothing after this item goes out before it does.
    Clock::time_point notBefore;
};

class CLobbySession : private orv::base::NoCopy
{
public:
    using Clock = std::chrono::steady_clock;
    // The pause between two raw segments, so that each leaves in a TCP segment of its own.
    static constexpr std::chrono::milliseconds kSegmentGap{1};

    // `socket` is connected (plain) or in its server handshake (TLS).
    CLobbySession(std::uint32_t id, std::shared_ptr<orv::base::net::ISocket> socket, bool webSocket,
                  std::uint32_t protocolVersion);
    ~CLobbySession();

    std::uint32_t id() const { return m_id; }
    // The TLS handshake (if any) has completed and the connection is not gone.
    bool isOpen() const { return m_open && !m_gone; }
    // Closed by the peer, failed, or closed by the lobby: the lobby forgets the session.
    bool isGone() const { return m_gone; }
    const orv::base::net::ISocket* socket() const { return m_socket.get(); }

    void setProtocolVersion(std::uint32_t version);
    void enqueue(CLobbyOutput output);

    // One pass: the TLS handshake step, then every complete message into `received`, then
    // what is due of the output. Failures become lines of `errors`; a connection that cannot
    // go on is closed and the session is gone.
    void poll(Clock::time_point now, std::vector<std::shared_ptr<CMessage>>& received,
              std::vector<std::string>& errors);
    // Closes the connection at once; output not yet written is dropped.
    void close();

    // What the client's certificate was, once the TLS handshake completed (see the lobby's
    // listener); empty for plain connections.
    std::optional<orv::base::net::CPeerCertificateInfo> peerCertificate;

private:
    void handshake(std::vector<std::string>& errors);
    void readMessages(std::vector<std::shared_ptr<CMessage>>& received,
                      std::vector<std::string>& errors);
    void writeOutput(Clock::time_point now, std::vector<std::string>& errors);
    // Sends what the socket takes of m_segment.
    void sendSegment();
    void fail(std::vector<std::string>& errors, const std::string& what);

    std::uint32_t m_id;
    std::shared_ptr<IMessageSession> m_tag;
    std::shared_ptr<orv::base::net::ISocket> m_socket;
    std::unique_ptr<IDistiler> m_framer;
    std::deque<CLobbyOutput> m_output;
    std::string m_segment; // the unsent rest of the raw segment being written
    Clock::time_point m_nextSegmentAt;
    bool m_open; // a plain connection is open from the start
    bool m_gone = false;
};

} // namespace Poker::testlobby
