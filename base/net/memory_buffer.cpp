#include "base/net/memory_buffer.h"

#include "base/exceptions.h"
#include "base/net/big_buffers_pool.h"

#include <cstring>

namespace orv::base::net {

CMemoryBuffer::CMemoryBuffer() : CMemoryBuffer(CBigBuffersPool::instance()) {}

CMemoryBuffer::CMemoryBuffer(CBigBuffersPool& pool) : m_pool(&pool), m_data(m_ownArea) {}

CMemoryBuffer::~CMemoryBuffer()
{
    if (usesBigBuffer()) {
        try {
            m_pool->giveBack(m_data);
        } catch (...) {
            // Only a broken pool mutex fails here; the block is lost, nothing is thrown.
        }
    }
}

void CMemoryBuffer::append(const void* bytes, std::size_t count)
{
    if (freeSpace() < count && !usesBigBuffer()) {
        useBigBuffer();
    }
    if (freeSpace() < count) {
        throw ELogicError("append: not enough space");
    }
    if (count != 0) {
        std::memcpy(m_data + m_write, bytes, count);
        m_write += count;
    }
}

void CMemoryBuffer::produced(std::size_t count)
{
    // Compared with the free space before the position moves, so the position never passes
    // the capacity (and the sum cannot wrap).
    if (count > freeSpace()) {
        emptyAndRelease();
        throw ENetException("Memory buffer overflow");
    }
    m_write += count;
}

void CMemoryBuffer::consumed(std::size_t count)
{
    if (count > unreadCount()) {
        emptyAndRelease();
        throw ENetException("Memory buffer underflow");
    }
    m_read += count;
}

void CMemoryBuffer::emptyAndRelease() noexcept
{
    m_write = 0;
    m_read = 0;
    // Cannot fail: nothing is unread. A broken pool mutex would keep the block, still usable.
    try {
        releaseBigBuffer();
    } catch (...) {
    }
}

void CMemoryBuffer::compact()
{
    const std::size_t unread = unreadCount();
    if (usesBigBuffer() && unread <= kCompactReleaseLimit) {
        releaseBigBuffer();
        return;
    }
    if (unread != 0 && m_read != 0) {
        std::memmove(m_data, m_data + m_read, unread);
    }
    m_write = unread;
    m_read = 0;
}

void CMemoryBuffer::useBigBuffer()
{
    const std::size_t unread = unreadCount();
    if (!usesBigBuffer()) {
        char* block = m_pool->take();
        if (unread != 0) {
            std::memcpy(block, m_data + m_read, unread);
        }
        m_data = block;
        m_capacity = CBigBuffersPool::kBlockSize;
    } else if (m_read != 0 && unread != 0) {
        std::memmove(m_data, m_data + m_read, unread);
    }
    m_write = unread;
    m_read = 0;
}

void CMemoryBuffer::releaseBigBuffer()
{
    if (!usesBigBuffer()) {
        return;
    }
    const std::size_t unread = unreadCount();
    if (unread > kOwnAreaSize) {
        throw ENetException("Cannot free Big Buffer. Data Too Long " +
                            CStringUtf8::fromUInt64(unread));
    }
    if (unread != 0) {
        std::memcpy(m_ownArea, m_data + m_read, unread);
    }
    char* block = m_data;
    m_pool->giveBack(block);
    m_data = m_ownArea;
    m_capacity = kOwnAreaSize;
    m_write = unread;
    m_read = 0;
}

} // namespace orv::base::net
