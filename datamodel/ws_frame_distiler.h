#pragma once
// The WebSocket framing (RFC 6455): the raw framing's frames carried inside binary WebSocket
// messages. It performs the opening handshake (as the client, or as the server for the test
// lobby), cuts the incoming bytes into WebSocket frames, streams each data payload into the
// framing it wraps (which keeps a partial frame across payloads, so frames and WebSocket
// messages need not line up), answers pings and closes, and wraps each message that the inner
// framing writes into one final binary frame, masked in client mode.
//
// Robustness beyond the bare protocol:
//   - bytes of a payload after the first complete message stay for the following reads;
//   - fragmented messages (continuation frames) are reassembled, control frames may come
//     between the fragments; a continuation without a start, a new data message inside a
//     fragmented one, or a fragmented or over-long control frame is answered with close 1002
//     and marks the framing failed;
//   - a data frame whose payload exceeds kMaxFramePayload is answered with close 1009 and
//     marks the framing failed; otherwise only what fits the frame buffer is read from the
//     socket, so a burst of any size never breaks a healthy connection;
//   - resetInput() (after an exception from read) resets the inner framing's input and drops
//     the rest of the current WebSocket message, but keeps the handshake and the open
//     connection; resetOutput() resets the inner framing's output only (the frame buffer
//     holds whole frames). reset() alone restarts the handshake;
//   - the 30-second handshake deadline counts from the last reset() (or construction);
//   - handshake keys and masking keys come from a CSPRNG.
//
// The connection's worker thread only (see IDistiler).

#include "base/net/memory_buffer.h"
#include "base/string_utf8.h"
#include "datamodel/distiler.h"
#include "datamodel/memory_buffered_fake_socket.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::base::logging {
class CLogger;
}

namespace Poker {

class CWSFrameDistiler : public IDistiler
{
public:
    static constexpr int kClientMode = 0;
    static constexpr int kServerMode = 1;

    // The handshake and connection states.
    enum State : std::int32_t
    {
        InitialClient = 1,        // client, nothing sent yet
        SendingRequest = 2,       // client, the handshake request is partly sent
        WaitResponse = 3,         // client, waiting for the response header
        WaitForClientRequest = 4, // server, waiting for the request header
        SendingResponse = 5,      // server, the response is partly sent
        Open = 6,                 // frames flow both ways
        Closing = 7               // a close frame was sent
    };

    // The largest data frame payload taken: the largest raw frame (length and body).
    static constexpr std::uint64_t kMaxFramePayload = 0x400000 + 4;
    static constexpr std::int64_t kHandshakeTimeoutMicroseconds = 30 * 1000000LL;
    static constexpr std::int64_t kCloseTimeoutMicroseconds = 3 * 1000000LL;
    static constexpr std::int64_t kPingIntervalMicroseconds = 30 * 1000000LL;

    // Microseconds of a clock that only needs to be monotonic.
    using Clock = std::function<std::int64_t()>;
    using RandomBytes = std::function<void(void* out, std::size_t count)>;

    // `mode` kClientMode or kServerMode; `inner` the framing carried in the messages; `path`
    // the WebSocket path of the server address (client mode; "/" when empty). The clock
    // defaults to currentTimeMicroseconds, the random source to secureRandomBytes, the logger
    // (which must outlive the framing) to the "Poker.Client.WSDistiler" category.
    CWSFrameDistiler(int mode, std::unique_ptr<IDistiler> inner, const orv::base::CStringUtf8& path,
                     Clock clock = {}, RandomBytes random = {},
                     orv::base::logging::CLogger* logger = nullptr);
    ~CWSFrameDistiler() override;

    // Client before the handshake: any byte throws ELogicError "CWSFrameDistiler::read() -
    // Unexpected readed data in InitialClient state". During the handshake: reads the header
    // (a header beyond the 4 MiB big buffer throws "WaitResponse.read: not enough space for
    // frame data" or "WaitForClientRequest.read: ..."); a completed handshake goes on with
    // the frames that followed it. Both errors also mark the framing failed. Open: returns the next
    // message of the inner framing; the inner framing's exceptions pass through.
    std::shared_ptr<CMessage> read(orv::base::net::ISocket& socket,
                                   const SessionPtr& session) override;
    // True while a step of the handshake is due, frames wait, a server's keep-alive ping is
    // due, or a closing waits for its 3-second limit. flush may make no progress on a full
    // socket: call it once per pass.
    bool hasPendingOutput() const override;
    void flush(orv::base::net::ISocket& socket) override;
    // Frames the message and sends what the socket takes; before the connection is open the
    // message waits (a client starts its handshake). While closing the message is dropped.
    // ELogicError "write: not enough space" when the frame does not fit the 4 MiB buffer.
    void write(orv::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message) override;
    void resetInput() override;
    void resetOutput() override;
    bool isFailed() const override;
    bool isTextPayload() const override { return false; }
    void setProtocolVersion(std::int32_t version) override;
    // Lets the inner framing frame the message and keeps the payload for sending.
    void serialize(const std::shared_ptr<CMessage>& message) override;
    void reset() override;

    State state() const noexcept { return m_state; }

private:
    std::int64_t now() const { return m_clock(); }
    void startHandshake(orv::base::net::ISocket& socket);
    bool sendBuffer(orv::base::net::ISocket& socket, orv::base::net::CMemoryBuffer& buffer);
    void readHandshake(orv::base::net::ISocket& socket);
    void completeClientHandshake(const std::string& block);
    void completeServerHandshake(orv::base::net::ISocket& socket, const std::string& block);
    void moveToFrameInput(orv::base::net::CMemoryBuffer& from);
    std::shared_ptr<CMessage> readFrames(orv::base::net::ISocket& socket,
                                         const SessionPtr& session);
    bool receiveFrameBytes(orv::base::net::ISocket& socket);
    std::shared_ptr<CMessage> processFrameInput(const SessionPtr& session);
    bool startFrame();
    std::shared_ptr<CMessage> deliverPayload(const SessionPtr& session);
    void finishFrame();
    void handleControlFrame(int opcode, const unsigned char* payload, std::size_t length);
    void failWithClose(std::uint16_t code);
    void sendClose(const unsigned char* payload, std::size_t length);
    void sendFrames(orv::base::net::ISocket& socket);
    void appendFrame(int opcode, const void* payload, std::size_t length);
    void applyClosingLimit();
    int dataOpcode() const;

    bool m_failed = false;
    std::unique_ptr<IDistiler> m_inner;
    int m_mode;
    orv::base::CStringUtf8 m_path;
    State m_state = InitialClient;
    bool m_closeSent = false;
    bool m_frameKindFromInner = true;
    orv::base::net::CMemoryBuffer m_frameInput;
    orv::base::net::CMemoryBuffer m_handshakeInput;
    orv::base::net::CMemoryBuffer m_handshakeOutput;
    orv::base::net::CMemoryBuffer m_frameOutput;
    std::string m_key;
    std::deque<std::vector<char>> m_outgoing;
    std::int64_t m_closeSentAt = 0;
    std::int64_t m_resetAt = 0;
    std::int64_t m_lastPingAt = 0;
    Clock m_clock;
    RandomBytes m_random;
    orv::base::logging::CLogger& m_logger;

    // The frame being read: its payload streams from the front of m_frameInput.
    bool m_inFrame = false;
    bool m_frameFin = false;
    bool m_frameToInner = false; // false: the payload is skipped
    bool m_frameIsData = false;  // text, binary or continuation
    bool m_frameMasked = false;
    unsigned char m_frameMask[4] = {};
    std::uint64_t m_payloadLength = 0;
    std::uint64_t m_payloadLeft = 0;
    std::size_t m_unmasked = 0; // bytes at the front of m_frameInput already unmasked
    bool m_inMessage = false;   // a data message has started and its final frame has not ended
    bool m_discardMessage = false;
    bool m_nulPending = false;
    // Masking keys are taken from this pool, refilled from the random source when used up: one
    // generator call per 64 frames instead of one per frame.
    unsigned char m_maskPool[256] = {};
    std::size_t m_maskPoolUsed = sizeof m_maskPool;
    CMemoryBufferedFakeSocket m_innerInput;
    CMemoryBufferedFakeSocket m_innerOutput;
};

// XORs `count` bytes with the masking key, the first byte with key byte `offset` mod 4. Word
// at a time.
void wsApplyMask(unsigned char* bytes, std::size_t count, const unsigned char key[4],
                 std::size_t offset = 0);
// Copies `count` bytes masked with `key`.
void wsMaskCopy(unsigned char* to, const unsigned char* from, std::size_t count,
                const unsigned char key[4]);
// The "Sec-Websocket-Accept" value of a key: Base64 of the SHA-1 of the key and the fixed GUID.
std::string wsAcceptValue(const std::string& key);
// The value of a header in a header block: lines split at "\r\n", each line at ": "; the first
// line of exactly two parts whose first part equals `name` in ASCII lower case gives its
// second part; empty when none does.
std::string wsHeaderValue(const std::string& block, const std::string& name);

} // namespace Poker
