#pragma once
// The raw framing: frames (4-byte little-endian body length, then the body) straight on the
// TCP or TLS stream. Messages are read and written in place: the socket is asked for exactly
// the bytes missing from the length or the body, so a read never takes bytes of the next
// frame; bodies are read from and serialized into the buffers without a copy. Frames that
// fit the 5,120-byte area inside a buffer never touch the pool of big buffers.
//
// A length of 0 or above 4,194,304 means the stream is out of step: the read throws and the
// framing reports isFailed() until reset(), so the connection disconnects instead of reading
// body bytes as the next length. A frame whose body does not decode is skipped; the next
// frame starts cleanly.
//
// The connection's worker thread only (see IDistiler).

#include "datamodel/distiler.h"

#include <cstdint>
#include <memory>

namespace orv::base::logging {
class CLogger;
}

namespace Poker {

class CMessageFactory;

class CRawDistiler : public CBaseDistiler
{
public:
    // The largest body a frame may announce.
    static constexpr std::uint32_t kMaxBodyLength = 0x400000;

    // Messages come from `factory` (the process-wide one unless a test brings its own); log
    // records go to `logger` (null: the "Poker.Client.Distiler" category). Both must outlive
    // the framing.
    explicit CRawDistiler(const CMessageFactory* factory = nullptr,
                          orv::base::logging::CLogger* logger = nullptr);

    // The errors, each an ELogicError:
    //   "read: Binary message size is zero" / "read: Binary message is too long: size=%1"
    //     (the framing is then failed until reset());
    //   the message factory's own error for a body it cannot create or read (logged first
    //     with the two type bytes; the frame is skipped);
    //   "read: error in stream: msgType=%1, length=%2, size=%3" for a body shorter than its
    //     message (the frame is skipped).
    std::shared_ptr<CMessage> read(orv::base::net::ISocket& socket,
                                   const SessionPtr& session) override;
    // ELogicError "write: Binary message is too long: type=%1, length=%2" when the body does
    // not fit the big buffer with its length (at most 4,194,300 body bytes); "write: error in
    // out stream: ..." and "write: serialized size not equal calculated msg size: ..." when
    // the message writes other than its size. Nothing is stored after any of them.
    void serialize(const std::shared_ptr<CMessage>& message) override;
    void resetInput() override;
    bool isFailed() const override { return m_failed; }
    void reset() override;

private:
    std::shared_ptr<CMessage> decodeBody(const SessionPtr& session);
    void emptyInput();

    const CMessageFactory& m_factory;
    orv::base::logging::CLogger& m_logger;
    std::int32_t m_readState = 0; // 0: the length, 1: the body
    std::uint32_t m_bodyLength = 0;
    bool m_failed = false;
    orv::base::net::CMemoryBuffer m_input;
};

} // namespace Poker
