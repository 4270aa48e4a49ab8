#include "datamodel/memory_buffered_fake_socket.h"

#include "base/exceptions.h"

#include <algorithm>
#include <cstring>

namespace Poker {

void CMemoryBufferedFakeSocket::clear()
{
    m_written.consumed(m_written.unreadCount());
    m_written.compact();
    m_readable.consumed(m_readable.unreadCount());
    m_readable.compact();
    m_lent = nullptr;
    m_lentLeft = 0;
}

long CMemoryBufferedFakeSocket::send(const void* buffer, std::size_t length)
{
    if (m_written.unreadCount() == 0 && m_written.writePosition() != 0) {
        m_written.compact();
    }
    m_written.append(buffer, length);
    return static_cast<long>(length);
}

long CMemoryBufferedFakeSocket::recv(void* buffer, std::size_t size)
{
    if (m_lentLeft != 0) {
        const std::size_t count = std::min(size, m_lentLeft);
        std::memcpy(buffer, m_lent, count);
        m_lent += count;
        m_lentLeft -= count;
        return static_cast<long>(count);
    }
    const std::size_t count = std::min(size, m_readable.unreadCount());
    if (count == 0) {
        return 0;
    }
    std::memcpy(buffer, m_readable.readPointer(), count);
    m_readable.consumed(count);
    if (m_readable.unreadCount() == 0) {
        m_readable.compact();
    }
    return static_cast<long>(count);
}

std::shared_ptr<orv::base::net::ISocket> CMemoryBufferedFakeSocket::accept()
{
    throw orv::base::ELogicError("should never be called");
}

} // namespace Poker
