#pragma once
// Helpers of the framing tests: a socket that hands out scripted segments in chosen sizes and
// takes at most a chosen count per send, a small catalogue of test messages, a logger whose
// records the test can read, and frame builders.

#include "base/logging/logger.h"
#include "base/logging/tests/logging_test_support.h"
#include "datamodel/memory_buffered_fake_socket.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/field_holder.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

namespace Poker::framingtest {

// Segments arrive in order; one recv never crosses a segment's end, so a test decides how the
// peer's bytes are cut. send takes at most sendRoom bytes in all (0: the socket is full).
class ScriptedSocket : public CMemoryBufferedFakeSocket
{
public:
    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);

    void feed(const std::string& bytes)
    {
        if (!bytes.empty())
            segments.push_back(bytes);
    }
    // The bytes cut into segments of `size` (the last one shorter).
    void feedInPieces(const std::string& bytes, std::size_t size)
    {
        for (std::size_t at = 0; at < bytes.size(); at += size)
            feed(bytes.substr(at, size));
    }
    std::size_t pendingBytes() const
    {
        std::size_t total = 0;
        for (const auto& segment : segments)
            total += segment.size();
        return total;
    }
    // Everything sent so far, taken out.
    std::string takeSent()
    {
        std::string bytes(written().readPointer(), written().unreadCount());
        written().consumed(written().unreadCount());
        written().compact();
        return bytes;
    }

    long recv(void* buffer, std::size_t size) override
    {
        ++recvCalls;
        if (segments.empty() || size == 0)
            return 0;
        std::string& front = segments.front();
        const std::size_t count = std::min({size, front.size(), recvLimit});
        std::memcpy(buffer, front.data(), count);
        front.erase(0, count);
        if (front.empty())
            segments.pop_front();
        return static_cast<long>(count);
    }
    long send(const void* buffer, std::size_t length) override
    {
        const std::size_t count = std::min(length, sendRoom);
        if (count == 0)
            return 0;
        if (sendRoom != kUnlimited)
            sendRoom -= count;
        return CMemoryBufferedFakeSocket::send(buffer, count);
    }
    bool isDataToReadAvailable() const override { return !segments.empty(); }
    orv::base::CStringUtf8 getRemoteAddress() override { return remoteHost; }
    unsigned getRemotePort() override { return remotePort; }
    int getHandle() const override { return handle; }

    std::deque<std::string> segments;
    std::size_t recvLimit = kUnlimited;
    std::size_t sendRoom = kUnlimited;
    std::size_t recvCalls = 0;
    orv::base::CStringUtf8 remoteHost;
    unsigned remotePort = 0;
    int handle = 0;
};

// Test messages: "Blob" (300) with three texts, "Number" (301) with one int.
inline constexpr CFieldSpec kBlobFields[] = {
    fieldSpec<CStringFieldDescriptor>("a"),
    fieldSpec<CStringFieldDescriptor>("b"),
    fieldSpec<CStringFieldDescriptor>("c"),
};
inline constexpr CFieldSpec kNumberFields[] = {
    fieldSpec<CIntFieldDescriptor>("x"),
};
inline constexpr int kBlobType = 300;
inline constexpr int kNumberType = 301;

inline const CMessageFactory& testFactory()
{
    static const CMessageFactory* factory = [] {
        auto* made = new CMessageFactory(CMessageFactory::EmptyTag{});
        made->registerType(std::make_unique<CMessageType>(kBlobType, "Blob", kBlobFields));
        made->registerType(std::make_unique<CMessageType>(kNumberType, "Number", kNumberFields));
        return made;
    }();
    return *factory;
}

inline std::shared_ptr<CMessage> numberMessage(int value)
{
    auto message = testFactory().createInstance(kNumberType);
    message->intField("x").setValue(value);
    return message;
}

// A Blob whose body is exactly `bodyBytes` long (at least 15 bytes; bodies near 6 + 3 * 0x8000
// bytes, where the texts change their length form, are not exact).
inline std::shared_ptr<CMessage> blobMessage(std::uint32_t bodyBytes, char fill = 'q')
{
    auto message = testFactory().createInstance(kBlobType);
    // Texts of 0x8000 bytes or more carry a 4-byte length, shorter ones a 2-byte length.
    std::uint32_t text = bodyBytes - 6 - 6;
    if (text / 3 >= 0x8000)
        text = bodyBytes - 6 - 12;
    const std::uint32_t first = text / 3;
    const std::uint32_t second = text / 3;
    const std::uint32_t third = text - first - second;
    message->stringField("a").setValue(orv::base::CStringUtf8(std::string(first, fill)));
    message->stringField("b").setValue(orv::base::CStringUtf8(std::string(second, fill)));
    message->stringField("c").setValue(orv::base::CStringUtf8(std::string(third, fill)));
    return message;
}

inline std::string littleEndian32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A raw frame: the body's length, then the body.
inline std::string rawFrame(const std::string& body)
{
    return littleEndian32(static_cast<std::uint32_t>(body.size())) + body;
}

// The body of a message as written for `version`.
inline std::string bodyOf(const CMessage& message, std::uint32_t version = 349)
{
    std::string bytes(static_cast<std::size_t>(message.size(version)), '\0');
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    message.write(out);
    return bytes;
}

inline std::string numberBody(int value)
{
    return bodyOf(*numberMessage(value));
}

inline int numberOf(const std::shared_ptr<CMessage>& message)
{
    return message ? message->intField("x").value() : -1;
}

// A logger of its own whose records end up in `sink` (every level).
class CapturedLog
{
public:
    explicit CapturedLog(const char* category)
        : sink(std::make_shared<orv::base::logging::testsupport::CaptureSink>()),
          manager(orv::base::logging::testsupport::makeCaptureManager(sink)),
          logger(orv::base::CStringUtf8(category), *manager)
    {
        orv::base::logging::testsupport::configureFromText(
            *manager, "<logging appenders='c' level='debug'><appender name='c' type='capture'/>"
                      "</logging>");
    }
    // Every record so far, one text.
    std::string text() const
    {
        std::string all;
        for (const auto& write : sink->writes())
            all += write.second;
        return all;
    }

    std::shared_ptr<orv::base::logging::testsupport::CaptureSink> sink;
    std::unique_ptr<orv::base::logging::CLoggingManager> manager;
    orv::base::logging::CLogger logger;
};

} // namespace Poker::framingtest
