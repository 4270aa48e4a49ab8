#include "datamodel/ws_frame_distiler.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/net/socket.h"
#include "datamodel/base64.h"
#include "datamodel/secure_random.h"
#include "datamodel/sha1.h"
#include "protocol/protocol_clock.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string_view>

namespace Poker {

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CMemoryBuffer;
using orv::base::net::ISocket;

constexpr int kWsOpContinuation = 0;
constexpr int kWsOpText = 1;
constexpr int kWsOpBinary = 2;
constexpr int kWsOpClose = 8;
constexpr int kWsOpPing = 9;
constexpr int kWsOpPong = 10;
constexpr std::size_t kWsMaxControlPayload = 125;
constexpr std::size_t kWsMaxCloseReason = 128;
constexpr const char* kWsGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

orv::base::logging::CLogger& wsDistilerLogger()
{
    static orv::base::logging::CLogger logger("Poker.Client.WSDistiler");
    return logger;
}

void wsEmpty(CMemoryBuffer& buffer)
{
    buffer.consumed(buffer.unreadCount());
    buffer.compact();
}

char wsLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool wsEqualsLower(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (wsLower(a[i]) != wsLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::uint64_t wsPattern(const unsigned char key[4], std::size_t offset)
{
    unsigned char pattern[8];
    for (std::size_t i = 0; i < 8; ++i) {
        pattern[i] = key[(i + offset) & 3];
    }
    std::uint64_t word;
    std::memcpy(&word, pattern, sizeof word);
    return word;
}

} // namespace

void wsApplyMask(unsigned char* bytes, std::size_t count, const unsigned char key[4],
                 std::size_t offset)
{
    const std::uint64_t pattern = wsPattern(key, offset);
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, bytes + i, sizeof words);
        words[0] ^= pattern;
        words[1] ^= pattern;
        words[2] ^= pattern;
        words[3] ^= pattern;
        std::memcpy(bytes + i, words, sizeof words);
    }
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        word ^= pattern;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    for (; i < count; ++i) {
        bytes[i] ^= key[(i + offset) & 3];
    }
}

void wsMaskCopy(unsigned char* to, const unsigned char* from, std::size_t count,
                const unsigned char key[4])
{
    const std::uint64_t pattern = wsPattern(key, 0);
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, from + i, sizeof words);
        words[0] ^= pattern;
        words[1] ^= pattern;
        words[2] ^= pattern;
        words[3] ^= pattern;
        std::memcpy(to + i, words, sizeof words);
    }
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, sizeof word);
        word ^= pattern;
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < count; ++i) {
        to[i] = static_cast<unsigned char>(from[i] ^ key[i & 3]);
    }
}

std::string wsAcceptValue(const std::string& key)
{
    CSha1 sha;
    sha.update(key);
    sha.update(kWsGuid, std::strlen(kWsGuid));
    sha.finalize();
    const auto digest = sha.digest();
    return base64Encode(digest.data(), static_cast<std::uint32_t>(digest.size()));
}

std::string wsHeaderValue(const std::string& block, const std::string& name)
{
    const std::string_view all(block);
    std::size_t lineStart = 0;
    while (lineStart <= all.size()) {
        std::size_t lineEnd = all.find("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = all.size();
        }
        const std::string_view line = all.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(": ");
        if (colon != std::string_view::npos &&
            line.find(": ", colon + 2) == std::string_view::npos &&
            wsEqualsLower(line.substr(0, colon), name)) {
            return std::string(line.substr(colon + 2));
        }
        lineStart = lineEnd + 2;
    }
    return {};
}

CWSFrameDistiler::CWSFrameDistiler(int mode, std::unique_ptr<IDistiler> inner,
                                   const CStringUtf8& path, Clock clock, RandomBytes random,
                                   orv::base::logging::CLogger* logger)
    : m_inner(std::move(inner)), m_mode(mode), m_path(path),
      m_clock(clock ? std::move(clock) : Clock(&currentTimeMicroseconds)),
      m_random(random ? std::move(random) : RandomBytes(&secureRandomBytes)),
      m_logger(logger != nullptr ? *logger : wsDistilerLogger())
{
    reset();
}

CWSFrameDistiler::~CWSFrameDistiler() = default;

void CWSFrameDistiler::reset()
{
    m_state = m_mode == kServerMode ? WaitForClientRequest : InitialClient;
    m_failed = false;
    m_closeSent = false;
    wsEmpty(m_frameInput);
    wsEmpty(m_handshakeInput);
    wsEmpty(m_handshakeOutput);
    wsEmpty(m_frameOutput);
    m_outgoing.clear();
    m_key.clear();
    m_inFrame = false;
    m_inMessage = false;
    m_discardMessage = false;
    m_nulPending = false;
    m_unmasked = 0;
    m_payloadLeft = 0;
    m_innerInput.clear();
    m_innerOutput.clear();
    m_maskPoolUsed = sizeof m_maskPool;
    m_resetAt = now();
    m_lastPingAt = m_resetAt;
    m_closeSentAt = 0;
    m_inner->reset();
}

void CWSFrameDistiler::resetInput()
{
    m_inner->resetInput();
    m_innerInput.clear();
    m_nulPending = false;
    // The inner framing starts afresh at the next message boundary: the rest of the current
    // message would be read as the middle of a frame.
    if (m_inFrame && m_frameIsData) {
        m_frameToInner = false;
        if (!m_frameFin) {
            m_discardMessage = true;
        }
    } else if (m_inMessage) {
        m_discardMessage = true;
    }
}

void CWSFrameDistiler::resetOutput()
{
    m_inner->resetOutput();
    m_innerOutput.clear();
}

bool CWSFrameDistiler::isFailed() const
{
    return m_failed || m_inner->isFailed();
}

void CWSFrameDistiler::setProtocolVersion(std::int32_t version)
{
    m_inner->setProtocolVersion(version);
}

int CWSFrameDistiler::dataOpcode() const
{
    return m_frameKindFromInner && m_inner->isTextPayload() ? kWsOpText : kWsOpBinary;
}

// --- Output ---------------------------------------------------------------------------------

bool CWSFrameDistiler::hasPendingOutput() const
{
    switch (m_state) {
    case InitialClient:
    case SendingRequest:
    case SendingResponse:
        return true;
    case Open:
        if (m_frameOutput.unreadCount() != 0 || !m_outgoing.empty()) {
            return true;
        }
        return m_mode == kServerMode && now() - m_lastPingAt > kPingIntervalMicroseconds;
    case Closing:
        return m_frameOutput.unreadCount() != 0 ||
               (!m_failed && now() - m_closeSentAt > kCloseTimeoutMicroseconds);
    default:
        return false;
    }
}

bool CWSFrameDistiler::sendBuffer(ISocket& socket, CMemoryBuffer& buffer)
{
    while (buffer.unreadCount() != 0) {
        const long sent = socket.send(buffer.readPointer(), buffer.unreadCount());
        if (sent <= 0) {
            return false;
        }
        buffer.consumed(static_cast<std::size_t>(sent));
    }
    buffer.compact();
    return true;
}

void CWSFrameDistiler::startHandshake(ISocket& socket)
{
    unsigned char nonce[16];
    m_random(nonce, sizeof nonce);
    m_key = base64Encode(nonce, sizeof nonce);
    CStringUtf8 request(512);
    request += "GET ";
    if (m_path.isEmpty() || m_path.c_str()[0] != '/') {
        request += "/";
    }
    request += m_path;
    request += " HTTP/1.1\r\n"
               "Upgrade: Websocket\r\n"
               "Connection: Upgrade\r\n"
               "Sec-Websocket-Version: 13\r\n"
               "Sec-Websocket-Key: ";
    request += m_key.c_str();
    request += "\r\nAccept: * /*\r\nHost: ";
    request += socket.getRemoteAddress();
    request += ":";
    request += CStringUtf8::fromUInt(socket.getRemotePort());
    request += "\r\nUser-Agent: unknown/1.0\r\n\r\n";
    wsEmpty(m_handshakeOutput);
    m_handshakeOutput.append(request.c_str(), request.length());
    m_state = sendBuffer(socket, m_handshakeOutput) ? WaitResponse : SendingRequest;
}

void CWSFrameDistiler::flush(ISocket& socket)
{
    switch (m_state) {
    case InitialClient:
        startHandshake(socket);
        return;
    case SendingRequest:
        if (sendBuffer(socket, m_handshakeOutput)) {
            m_state = WaitResponse;
        }
        return;
    case SendingResponse:
        if (!sendBuffer(socket, m_handshakeOutput)) {
            return;
        }
        m_state = Open;
        sendFrames(socket);
        return;
    case Open:
        sendFrames(socket);
        return;
    case Closing:
        sendFrames(socket);
        applyClosingLimit();
        return;
    default:
        return;
    }
}

void CWSFrameDistiler::applyClosingLimit()
{
    if (m_state == Closing && !m_failed && now() - m_closeSentAt > kCloseTimeoutMicroseconds) {
        m_failed = true;
    }
}

void CWSFrameDistiler::serialize(const std::shared_ptr<CMessage>& message)
{
    m_innerOutput.clear();
    m_inner->write(m_innerOutput, message);
    CMemoryBuffer& payload = m_innerOutput.written();
    std::size_t length = payload.unreadCount();
    if (m_frameKindFromInner && m_inner->isTextPayload() && length != 0 &&
        payload.readPointer()[length - 1] == '\0') {
        --length;
    }
    if (m_state == Open && m_outgoing.empty() && m_frameOutput.unreadCount() == 0) {
        // The usual case: framed straight from the inner framing's bytes.
        appendFrame(dataOpcode(), payload.readPointer(), length);
    } else {
        m_outgoing.emplace_back(payload.readPointer(), payload.readPointer() + length);
    }
    m_innerOutput.clear();
}

void CWSFrameDistiler::write(ISocket& socket, const std::shared_ptr<CMessage>& message)
{
    if (m_state == Closing) {
        sendFrames(socket);
        applyClosingLimit();
        return;
    }
    serialize(message);
    if (m_state == Open) {
        sendFrames(socket);
    } else if (m_state == InitialClient) {
        startHandshake(socket);
    }
}

void CWSFrameDistiler::sendFrames(ISocket& socket)
{
    if (!sendBuffer(socket, m_frameOutput)) {
        return;
    }
    if (m_mode == kServerMode && now() - m_lastPingAt >= kPingIntervalMicroseconds) {
        m_lastPingAt = now();
        appendFrame(kWsOpPing, nullptr, 0);
        if (!sendBuffer(socket, m_frameOutput)) {
            return;
        }
    }
    while (!m_outgoing.empty()) {
        const std::vector<char>& payload = m_outgoing.front();
        appendFrame(dataOpcode(), payload.data(), payload.size());
        m_outgoing.pop_front();
        if (!sendBuffer(socket, m_frameOutput)) {
            return;
        }
    }
}

void CWSFrameDistiler::appendFrame(int opcode, const void* payload, std::size_t length)
{
    unsigned char header[14];
    std::size_t size = 0;
    header[size++] = static_cast<unsigned char>(0x80 | opcode);
    const unsigned char maskBit = m_mode == kClientMode ? 0x80 : 0x00;
    if (length <= 125) {
        header[size++] = static_cast<unsigned char>(maskBit | length);
    } else if (length <= 0xFFFF) {
        header[size++] = static_cast<unsigned char>(maskBit | 126);
        header[size++] = static_cast<unsigned char>(length >> 8);
        header[size++] = static_cast<unsigned char>(length);
    } else {
        header[size++] = static_cast<unsigned char>(maskBit | 127);
        const auto wide = static_cast<std::uint64_t>(length);
        for (int shift = 56; shift >= 0; shift -= 8) {
            header[size++] = static_cast<unsigned char>(wide >> shift);
        }
    }
    unsigned char key[4] = {};
    if (maskBit != 0) {
        if (m_maskPoolUsed + sizeof key > sizeof m_maskPool) {
            m_random(m_maskPool, sizeof m_maskPool);
            m_maskPoolUsed = 0;
        }
        std::memcpy(key, m_maskPool + m_maskPoolUsed, sizeof key);
        m_maskPoolUsed += sizeof key;
        std::memcpy(header + size, key, sizeof key);
        size += sizeof key;
    }
    const std::size_t needed = size + length;
    if (m_frameOutput.freeSpace() < needed) {
        m_frameOutput.compact();
    }
    if (m_frameOutput.freeSpace() < needed) {
        m_frameOutput.useBigBuffer();
    }
    if (m_frameOutput.freeSpace() < needed) {
        throw orv::base::ELogicError("write: not enough space");
    }
    auto* out = reinterpret_cast<unsigned char*>(m_frameOutput.writePointer());
    std::memcpy(out, header, size);
    if (length != 0) {
        const auto* from = static_cast<const unsigned char*>(payload);
        if (maskBit != 0) {
            wsMaskCopy(out + size, from, length, key);
        } else {
            std::memcpy(out + size, from, length);
        }
    }
    m_frameOutput.produced(needed);
}

// --- Handshake ------------------------------------------------------------------------------

std::shared_ptr<CMessage> CWSFrameDistiler::read(ISocket& socket, const SessionPtr& session)
{
    switch (m_state) {
    case InitialClient: {
        char byte;
        if (socket.recv(&byte, 1) > 0) {
            // Nothing may come before our request: this is no WebSocket server.
            m_failed = true;
            throw orv::base::ELogicError(
                "CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
        }
        return {};
    }
    case WaitResponse:
    case WaitForClientRequest:
        readHandshake(socket);
        if (m_state != Open) {
            return {};
        }
        // Frames that came right behind the handshake are read at once.
        return readFrames(socket, session);
    case Open:
    case Closing:
        return readFrames(socket, session);
    default:
        ORV_LOG(m_logger, orv::base::logging::ERROR,
                "Call CWSFrameDistiler::read() in unexpected mode=", CStringUtf8::fromInt(m_state),
                " sid=", CStringUtf8::fromInt(socket.getHandle()));
        return {};
    }
}

void CWSFrameDistiler::readHandshake(ISocket& socket)
{
    if (m_failed) {
        return;
    }
    static constexpr std::string_view kEnd("\r\n\r\n");
    std::size_t headerEnd = std::string_view::npos;
    for (;;) {
        if (m_handshakeInput.freeSpace() == 0) {
            if (m_handshakeInput.usesBigBuffer()) {
                // A header this long never completes.
                m_failed = true;
                throw orv::base::ELogicError(
                    m_state == WaitResponse
                        ? "WaitResponse.read: not enough space for frame data"
                        : "WaitForClientRequest.read: not enough space for frame data");
            }
            m_handshakeInput.useBigBuffer();
        }
        const std::size_t searchedBefore = m_handshakeInput.unreadCount();
        const long got = socket.recv(m_handshakeInput.writePointer(), m_handshakeInput.freeSpace());
        if (got <= 0) {
            break;
        }
        m_handshakeInput.produced(static_cast<std::size_t>(got));
        const std::string_view unread(m_handshakeInput.readPointer(),
                                      m_handshakeInput.unreadCount());
        headerEnd = unread.find(kEnd, searchedBefore < 3 ? 0 : searchedBefore - 3);
        if (headerEnd != std::string_view::npos) {
            // Whatever follows the header belongs to the frames: read no further here.
            break;
        }
    }
    if (headerEnd == std::string_view::npos) {
        if (!m_failed && now() - m_resetAt > kHandshakeTimeoutMicroseconds) {
            m_failed = true;
        }
        return;
    }
    const std::size_t blockLength = headerEnd + kEnd.size();
    if (!CStringUtf8::isValidUtf8(m_handshakeInput.readPointer(), blockLength)) {
        m_failed = true;
        return;
    }
    const std::string block(m_handshakeInput.readPointer(), blockLength);
    if (m_state == WaitResponse) {
        completeClientHandshake(block);
    } else {
        completeServerHandshake(socket, block);
    }
}

void CWSFrameDistiler::moveToFrameInput(CMemoryBuffer& from)
{
    m_frameInput.append(from.readPointer(), from.unreadCount());
    wsEmpty(from);
}

void CWSFrameDistiler::completeClientHandshake(const std::string& block)
{
    const std::string received = wsHeaderValue(block, "Sec-Websocket-Accept");
    m_handshakeInput.consumed(block.size());
    const std::string expected = wsAcceptValue(m_key);
    if (received != expected) {
        m_failed = true;
        ORV_LOG(m_logger, orv::base::logging::WARN,
                "WS response key is not valid. expecting: ", CStringUtf8(expected.c_str()),
                " received: ", CStringUtf8(received.c_str()));
        return;
    }
    if (m_handshakeInput.unreadCount() != 0) {
        ORV_LOG(m_logger, orv::base::logging::WARN,
                "Server sent some data immediately after header. It is atypical.");
        moveToFrameInput(m_handshakeInput);
    }
    wsEmpty(m_handshakeInput);
    m_state = Open;
}

void CWSFrameDistiler::completeServerHandshake(ISocket& socket, const std::string& block)
{
    const std::string key = wsHeaderValue(block, "Sec-Websocket-Key");
    if (key.empty()) {
        m_failed = true;
        ORV_LOG(m_logger, orv::base::logging::INFO,
                "Sec-Websocket-Key not found in WS request. sid=",
                CStringUtf8::fromInt(socket.getHandle()));
        return;
    }
    m_handshakeInput.consumed(block.size());
    if (m_handshakeInput.unreadCount() != 0) {
        ORV_LOG(m_logger, orv::base::logging::WARN,
                "Client sent some data immediately after header. It is atypical. Num bytes=",
                CStringUtf8::fromUInt64(m_handshakeInput.unreadCount()));
        moveToFrameInput(m_handshakeInput);
    }
    wsEmpty(m_handshakeInput);
    const std::string response = "HTTP/1.1 101 Switching Protocols\r\n"
                                 "Upgrade: Websocket\r\n"
                                 "Connection: upgrade\r\n"
                                 "Transfer-Encoding: chunked\r\n"
                                 "Sec-Websocket-Accept: " +
                                 wsAcceptValue(key) +
                                 "\r\n"
                                 "Content-Type: application/octet-stream\r\n"
                                 "Server: Unknown/1.0\r\n"
                                 "\r\n";
    wsEmpty(m_handshakeOutput);
    m_handshakeOutput.append(response.data(), response.size());
    m_state = sendBuffer(socket, m_handshakeOutput) ? Open : SendingResponse;
}

// --- Frames ---------------------------------------------------------------------------------

std::shared_ptr<CMessage> CWSFrameDistiler::readFrames(ISocket& socket, const SessionPtr& session)
{
    for (;;) {
        if (isFailed()) {
            break;
        }
        if (auto message = processFrameInput(session)) {
            return message;
        }
        if (isFailed() || !receiveFrameBytes(socket)) {
            break;
        }
    }
    if (m_failed && m_frameOutput.unreadCount() != 0) {
        // The close that tells the peer why goes out before the connection drops the socket.
        sendBuffer(socket, m_frameOutput);
    }
    return {};
}

bool CWSFrameDistiler::receiveFrameBytes(ISocket& socket)
{
    if (m_frameInput.unreadCount() == 0 || m_frameInput.freeSpace() < 1024) {
        m_frameInput.compact();
    }
    // A long payload is received in big pieces; the buffer returns to its inside area once
    // the frames are read (compact).
    if (!m_frameInput.usesBigBuffer() && m_inFrame &&
        m_payloadLeft > m_frameInput.freeSpace() + m_frameInput.unreadCount()) {
        m_frameInput.useBigBuffer();
    }
    if (m_frameInput.freeSpace() == 0) {
        // Only undelivered bytes fill it, and those go before anything new is received.
        return false;
    }
    const long got = socket.recv(m_frameInput.writePointer(), m_frameInput.freeSpace());
    if (got <= 0) {
        return false;
    }
    m_frameInput.produced(static_cast<std::size_t>(got));
    return true;
}

std::shared_ptr<CMessage> CWSFrameDistiler::processFrameInput(const SessionPtr& session)
{
    for (;;) {
        if (m_nulPending) {
            // A text framing inside sees the end of its text.
            m_nulPending = false;
            static const char kNul = '\0';
            m_innerInput.lendBytes(&kNul, 1);
            auto message = m_inner->read(m_innerInput, session);
            m_innerInput.lendBytes(nullptr, 0);
            if (message) {
                return message;
            }
        }
        if (m_inFrame) {
            auto message = deliverPayload(session);
            if (message) {
                return message;
            }
            if (m_inFrame || isFailed()) {
                return {}; // the rest of the payload has not arrived
            }
            continue;
        }
        if (!startFrame()) {
            return {};
        }
    }
}

bool CWSFrameDistiler::startFrame()
{
    if (m_failed) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_frameInput.readPointer());
    const std::size_t available = m_frameInput.unreadCount();
    if (available < 2) {
        return false;
    }
    const bool fin = (bytes[0] & 0x80) != 0;
    const int opcode = bytes[0] & 0x0F;
    const bool masked = (bytes[1] & 0x80) != 0;
    const unsigned code = bytes[1] & 0x7F;
    std::size_t headerSize = 2 + (code == 126 ? 2 : code == 127 ? 8 : 0) + (masked ? 4 : 0);
    if (available < headerSize) {
        return false;
    }
    std::uint64_t length = code;
    if (code == 126) {
        length = (static_cast<std::uint64_t>(bytes[2]) << 8) | bytes[3];
    } else if (code == 127) {
        length = 0;
        for (int i = 0; i < 8; ++i) {
            length = (length << 8) | bytes[2 + i];
        }
    }
    unsigned char key[4] = {};
    if (masked) {
        std::memcpy(key, bytes + headerSize - 4, 4);
    }

    if (opcode >= 8) {
        if (length > kWsMaxControlPayload || !fin) {
            failWithClose(1002);
            return false;
        }
        if (available < headerSize + length) {
            return false;
        }
        unsigned char payload[kWsMaxControlPayload];
        std::memcpy(payload, bytes + headerSize, static_cast<std::size_t>(length));
        if (masked) {
            wsApplyMask(payload, static_cast<std::size_t>(length), key);
        }
        m_frameInput.consumed(headerSize + static_cast<std::size_t>(length));
        handleControlFrame(opcode, payload, static_cast<std::size_t>(length));
        return !m_failed;
    }

    if (length > kMaxFramePayload) {
        failWithClose(1009);
        return false;
    }
    const bool data = opcode == kWsOpContinuation || opcode == kWsOpText || opcode == kWsOpBinary;
    if (opcode == kWsOpContinuation && !m_inMessage) {
        failWithClose(1002);
        return false;
    }
    if ((opcode == kWsOpText || opcode == kWsOpBinary) && m_inMessage) {
        failWithClose(1002);
        return false;
    }
    if (opcode == kWsOpText || opcode == kWsOpBinary) {
        m_inMessage = true;
    }
    m_inFrame = true;
    m_frameFin = fin;
    m_frameIsData = data;
    // Reserved data opcodes carry nothing for us: their payload is skipped.
    m_frameToInner = data && !m_discardMessage;
    m_frameMasked = masked;
    std::memcpy(m_frameMask, key, sizeof key);
    m_payloadLength = length;
    m_payloadLeft = length;
    m_unmasked = 0;
    m_frameInput.consumed(headerSize);
    return true;
}

std::shared_ptr<CMessage> CWSFrameDistiler::deliverPayload(const SessionPtr& session)
{
    const std::size_t available = static_cast<std::size_t>(
        std::min<std::uint64_t>(m_frameInput.unreadCount(), m_payloadLeft));
    auto* front =
        reinterpret_cast<unsigned char*>(m_frameInput.data() + m_frameInput.readPosition());
    if (m_frameMasked && available > m_unmasked) {
        const std::uint64_t done = m_payloadLength - m_payloadLeft + m_unmasked;
        wsApplyMask(front + m_unmasked, available - m_unmasked, m_frameMask,
                    static_cast<std::size_t>(done & 3));
        m_unmasked = available;
    }
    std::shared_ptr<CMessage> message;
    std::size_t taken = available;
    if (m_frameToInner && available != 0) {
        m_innerInput.lendBytes(front, available);
        try {
            message = m_inner->read(m_innerInput, session);
        } catch (...) {
            taken = available - m_innerInput.lentLeft();
            m_innerInput.lendBytes(nullptr, 0);
            m_frameInput.consumed(taken);
            m_payloadLeft -= taken;
            m_unmasked -= std::min(m_unmasked, taken);
            if (m_payloadLeft == 0) {
                finishFrame();
            }
            throw;
        }
        taken = available - m_innerInput.lentLeft();
        m_innerInput.lendBytes(nullptr, 0);
    }
    m_frameInput.consumed(taken);
    m_payloadLeft -= taken;
    m_unmasked -= std::min(m_unmasked, taken);
    if (m_payloadLeft == 0) {
        finishFrame();
    }
    return message;
}

void CWSFrameDistiler::finishFrame()
{
    m_inFrame = false;
    if (!m_frameIsData) {
        return;
    }
    if (m_frameFin) {
        if (m_frameToInner && m_inner->isTextPayload()) {
            m_nulPending = true;
        }
        m_inMessage = false;
        m_discardMessage = false;
    }
}

void CWSFrameDistiler::handleControlFrame(int opcode, const unsigned char* payload,
                                          std::size_t length)
{
    if (opcode == kWsOpClose) {
        if (m_closeSent) {
            m_failed = true;
            return;
        }
        sendClose(payload, length);
        return;
    }
    if (opcode == kWsOpPing) {
        appendFrame(kWsOpPong, payload, length);
    }
    // Pongs and reserved control opcodes carry nothing for us.
}

void CWSFrameDistiler::sendClose(const unsigned char* payload, std::size_t length)
{
    unsigned char answer[2 + kWsMaxControlPayload];
    std::size_t answerLength = 2;
    std::uint16_t code = 1000;
    if (length != 0) {
        code = 1002;
        if (length >= 2) {
            const auto received = static_cast<std::uint16_t>((payload[0] << 8) | payload[1]);
            const std::size_t reasonLength = length - 2;
            if (reasonLength <= kWsMaxCloseReason && received >= 1000 && received <= 4999 &&
                received != 1005 && received != 1006 && received != 1015) {
                code = received;
                std::memcpy(answer + 2, payload + 2, reasonLength);
                answerLength += reasonLength;
            }
        }
    }
    answer[0] = static_cast<unsigned char>(code >> 8);
    answer[1] = static_cast<unsigned char>(code);
    appendFrame(kWsOpClose, answer, answerLength);
    m_state = Closing;
    m_closeSent = true;
    m_closeSentAt = now();
}

void CWSFrameDistiler::failWithClose(std::uint16_t code)
{
    if (!m_closeSent) {
        const unsigned char payload[2] = {static_cast<unsigned char>(code >> 8),
                                          static_cast<unsigned char>(code)};
        appendFrame(kWsOpClose, payload, sizeof payload);
        m_state = Closing;
        m_closeSent = true;
        m_closeSentAt = now();
    }
    m_failed = true;
    m_inFrame = false;
}

} // namespace Poker
