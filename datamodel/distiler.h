#pragma once
// The framing of the lobby connection: how protocol messages become bytes on a socket and
// back. A frame is a 4-byte little-endian body length (1..4,194,304 when read) followed by
// the message's body as CMessage writes it for the peer's protocol version; frames follow
// each other without padding. The connection owns one framing object per connection and
// drives it through IDistiler; the WebSocket framing wraps the raw one and carries the same
// frames inside WebSocket messages.
//
// How the connection drives a framing (its worker thread only; nothing here is locked):
//   - reset() at every connect: a fresh start for the new TCP or TLS connection;
//   - read() until it returns an empty pointer; resetInput() after an exception from it;
//   - flush() while hasPendingOutput(), write() for each queued message; resetOutput() after
//     an exception from either;
//   - a disconnect whenever isFailed() is true after a read or a write.

#include "base/net/memory_buffer.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <memory>

namespace orv::base::net {
class ISocket;
}

namespace Poker {

class CMessage;
class IMessageSession;

class IDistiler
{
public:
    using SessionPtr = std::shared_ptr<IMessageSession>;

    virtual ~IDistiler() = default;

    // Reads what the socket has and returns the next complete message (bound to `session`),
    // or an empty pointer when none is complete yet. At most one message per call.
    virtual std::shared_ptr<CMessage> read(orv::base::net::ISocket& socket,
                                           const SessionPtr& session) = 0;
    // Whether bytes still wait to be sent (or, for the WebSocket framing, a step of the
    // handshake or a keep-alive ping is due).
    virtual bool hasPendingOutput() const = 0;
    // Sends as much of the waiting bytes as the socket takes.
    virtual void flush(orv::base::net::ISocket& socket) = 0;
    // Frames the message and sends as much as the socket takes.
    virtual void write(orv::base::net::ISocket& socket,
                       const std::shared_ptr<CMessage>& message) = 0;
    // Drops the partial input after a read error; the connection itself stays as it is.
    virtual void resetInput() = 0;
    // Drops the partial output after a write error.
    virtual void resetOutput() = 0;
    // The stream can no longer be trusted (or the peer is gone): the connection disconnects.
    virtual bool isFailed() const = 0;
    // Whether the framing produces text that needs a terminating NUL byte when carried inside
    // another framing.
    virtual bool isTextPayload() const = 0;
    // The peer's protocol version for reading and writing message bodies.
    virtual void setProtocolVersion(std::int32_t version) = 0;
    // Frames one message into the output (the step of write before the flush).
    virtual void serialize(const std::shared_ptr<CMessage>& message) = 0;
    // A fresh start for a new connection: every buffer emptied, the handshake restarted, the
    // failed mark cleared.
    virtual void reset() = 0;
};

// The output side shared by the framings that write whole frames into one buffer.
class CBaseDistiler : public IDistiler
{
public:
    explicit CBaseDistiler(bool textPayload);

    bool hasPendingOutput() const override;
    // Hands the socket the unsent bytes until it takes no more; an emptied output returns to
    // the buffer inside the object.
    void flush(orv::base::net::ISocket& socket) override;
    // ELogicError "Wrong state of writeBuffer" while an earlier message is not sent
    // completely; otherwise serialize, then flush.
    void write(orv::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message) override;
    void resetOutput() override;
    bool isFailed() const override { return false; }
    bool isTextPayload() const override { return m_textPayload; }
    void setProtocolVersion(std::int32_t version) override { m_protocolVersion = version; }
    void reset() override { resetOutput(); }

    std::int32_t protocolVersion() const noexcept { return m_protocolVersion; }

protected:
    orv::base::net::CMemoryBuffer m_output;

private:
    bool m_textPayload;
    std::int32_t m_protocolVersion = 0;
};

// The framing error texts: "%1" becomes `first` (signed 32-bit), "%2" `second` (unsigned
// 32-bit) and "%3" `third` (unsigned 64-bit), each in decimal; a "%" before any other
// character is dropped and the character kept.
orv::base::CStringUtf8 fillFramingText(const char* pattern, std::int32_t first,
                                       std::uint32_t second = 0, std::uint64_t third = 0);

} // namespace Poker
