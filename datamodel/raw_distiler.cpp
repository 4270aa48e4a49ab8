#include "datamodel/raw_distiler.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/net/socket.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <cstring>
#include <exception>

namespace Poker {

namespace {

orv::base::logging::CLogger& rawDistilerLogger()
{
    static orv::base::logging::CLogger logger("Poker.Client.Distiler");
    return logger;
}

// Asks the socket for at most `wanted` bytes into the free room of `buffer`.
void rawReceiveInto(orv::base::net::ISocket& socket, orv::base::net::CMemoryBuffer& buffer,
                    std::size_t wanted)
{
    if (wanted == 0) {
        return;
    }
    const long got = socket.recv(buffer.writePointer(), wanted);
    if (got > 0) {
        buffer.produced(static_cast<std::size_t>(got));
    }
}

} // namespace

CRawDistiler::CRawDistiler(const CMessageFactory* factory, orv::base::logging::CLogger* logger)
    : CBaseDistiler(false), m_factory(factory != nullptr ? *factory : CMessageFactory::instance()),
      m_logger(logger != nullptr ? *logger : rawDistilerLogger())
{}

void CRawDistiler::emptyInput()
{
    m_input.consumed(m_input.unreadCount());
    m_input.compact();
}

std::shared_ptr<CMessage> CRawDistiler::read(orv::base::net::ISocket& socket,
                                             const SessionPtr& session)
{
    if (m_failed) {
        // Out of step: nothing read now would mean anything.
        return {};
    }
    if (m_readState == 0) {
        rawReceiveInto(socket, m_input, 4 - m_input.unreadCount());
        if (m_input.unreadCount() < 4) {
            return {};
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_input.readPointer());
        const std::uint32_t length = static_cast<std::uint32_t>(bytes[0]) |
                                     (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                     (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                     (static_cast<std::uint32_t>(bytes[3]) << 24);
        emptyInput();
        if (length == 0) {
            m_failed = true;
            throw orv::base::ELogicError("read: Binary message size is zero");
        }
        if (length > kMaxBodyLength) {
            m_failed = true;
            throw orv::base::ELogicError(fillFramingText(
                "read: Binary message is too long: size=%1", static_cast<std::int32_t>(length)));
        }
        if (m_input.freeSpace() < length) {
            m_input.useBigBuffer();
        }
        m_bodyLength = length;
        m_readState = 1;
    }
    if (m_readState != 1) {
        return {};
    }
    rawReceiveInto(socket, m_input, m_bodyLength - m_input.unreadCount());
    if (m_input.unreadCount() < m_bodyLength) {
        return {};
    }
    return decodeBody(session);
}

std::shared_ptr<CMessage> CRawDistiler::decodeBody(const SessionPtr& session)
{
    // The frame is done with whatever its body holds: the next read starts at a length.
    m_readState = 0;
    const auto* body = reinterpret_cast<const unsigned char*>(m_input.readPointer());
    CSerializeInStream in(body, m_bodyLength, static_cast<std::uint32_t>(protocolVersion()));
    std::shared_ptr<CMessage> message;
    try {
        message = m_factory.readMessage(in, session);
    } catch (const std::exception&) {
        const unsigned low = body[0];
        const unsigned high = m_bodyLength > 1 ? body[1] : 0u;
        emptyInput();
        ORV_LOG(m_logger, orv::base::logging::ERROR,
                "Error creating a message with type: (Lo: ", orv::base::CStringUtf8::fromUInt(low),
                ", hi: ", orv::base::CStringUtf8::fromUInt(high), ")");
        throw;
    }
    if (!message || in.failed()) {
        const std::int32_t type =
            message ? message->type().id() : static_cast<std::int32_t>(body[0]);
        const std::uint64_t used = in.bytesRead();
        const std::uint32_t length = m_bodyLength;
        emptyInput();
        throw orv::base::ELogicError(fillFramingText(
            "read: error in stream: msgType=%1, length=%2, size=%3", type, length, used));
    }
    emptyInput();
    return message;
}

void CRawDistiler::serialize(const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t version = static_cast<std::uint32_t>(protocolVersion());
    const std::uint64_t size = message->size(version);
    const std::int32_t type = message->type().id();
    if (m_output.freeSpace() < size + 4) {
        m_output.useBigBuffer();
    }
    if (m_output.freeSpace() < size + 4) {
        throw orv::base::ELogicError(
            fillFramingText("write: Binary message is too long: type=%1, length=%2", type,
                            static_cast<std::uint32_t>(size)));
    }
    const auto length = static_cast<std::uint32_t>(size);
    // The length and the body count as stored only once the body is complete, so a failed
    // write leaves nothing behind that the next flush could send.
    auto* frame = reinterpret_cast<unsigned char*>(m_output.writePointer());
    frame[0] = static_cast<unsigned char>(length);
    frame[1] = static_cast<unsigned char>(length >> 8);
    frame[2] = static_cast<unsigned char>(length >> 16);
    frame[3] = static_cast<unsigned char>(length >> 24);
    CSerializeOutStream out(frame + 4, length, version);
    message->write(out);
    const std::uint64_t written = out.bytesWritten();
    if (out.failed()) {
        throw orv::base::ELogicError(fillFramingText(
            "write: error in out stream: msgType=%1, length=%2, size=%3", type, length, written));
    }
    if (written != length) {
        throw orv::base::ELogicError(fillFramingText(
            "write: serialized size not equal calculated msg size: msgType=%1, length=%2, size=%3",
            type, length, written));
    }
    m_output.produced(4 + static_cast<std::size_t>(length));
}

void CRawDistiler::resetInput()
{
    emptyInput();
    m_readState = 0;
    m_bodyLength = 0;
}

void CRawDistiler::reset()
{
    resetInput();
    resetOutput();
    m_failed = false;
}

} // namespace Poker
