#include "base/exceptions.h"
#include "base/net/socket.h"
#include "datamodel/distiler.h"

namespace Poker {

CBaseDistiler::CBaseDistiler(bool textPayload) : m_textPayload(textPayload) {}

bool CBaseDistiler::hasPendingOutput() const
{
    return m_output.unreadCount() != 0;
}

void CBaseDistiler::flush(orv::base::net::ISocket& socket)
{
    while (m_output.unreadCount() != 0) {
        const long sent = socket.send(m_output.readPointer(), m_output.unreadCount());
        if (sent <= 0) {
            return;
        }
        m_output.consumed(static_cast<std::size_t>(sent));
    }
    m_output.compact();
}

void CBaseDistiler::write(orv::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message)
{
    if (m_output.writePosition() != 0 || m_output.readPosition() != 0) {
        throw orv::base::ELogicError("Wrong state of writeBuffer");
    }
    serialize(message);
    flush(socket);
}

void CBaseDistiler::resetOutput()
{
    m_output.consumed(m_output.unreadCount());
    m_output.compact();
}

orv::base::CStringUtf8 fillFramingText(const char* pattern, std::int32_t first,
                                       std::uint32_t second, std::uint64_t third)
{
    using orv::base::CStringUtf8;
    CStringUtf8 text(256);
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p != '%') {
            text.appendBytes(p, 1);
            continue;
        }
        ++p;
        if (*p == '\0') {
            break;
        }
        if (*p == '1') {
            text += CStringUtf8::fromInt(first);
        } else if (*p == '2') {
            text += CStringUtf8::fromUInt(second);
        } else if (*p == '3') {
            text += CStringUtf8::fromUInt64(third);
        } else {
            text.appendBytes(p, 1);
        }
    }
    return text;
}

} // namespace Poker
