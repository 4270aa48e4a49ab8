#pragma once
// The receive or send bytes of one connection: a 5120-byte area inside the object that moves
// into a 4 MiB pool block (CBigBuffersPool) when more room is needed and back when the bytes
// fit again, so small traffic never touches the pool. The unread bytes lie between the read
// and the write position: readPosition <= writePosition <= capacity.
//
// Writing in place: write at most freeSpace() bytes at writePointer(), then call produced with
// the count written. Reading in place: read at most unreadCount() bytes at readPointer(), then
// call consumed.
//
// Not synchronised: one thread (the connection's worker) uses a buffer.

#include "base/no_copy.h"

#include <cstddef>

namespace orv::base::net {

class CBigBuffersPool;

class CMemoryBuffer : private NoCopy
{
public:
    static constexpr std::size_t kOwnAreaSize = 5120;
    // compact gives the pool block back when at most this many bytes are unread.
    static constexpr std::size_t kCompactReleaseLimit = 1024;

    // Takes its blocks from CBigBuffersPool::instance().
    CMemoryBuffer();
    // Takes its blocks from `pool`, which must outlive the buffer.
    explicit CMemoryBuffer(CBigBuffersPool& pool);
    // Gives a pool block it still holds back.
    ~CMemoryBuffer();

    // Copies `count` bytes at the write position, moving into a pool block first when the own
    // area is too small. Throws ELogicError "append: not enough space" (nothing copied) when
    // they still do not fit; a pool block is not compacted here.
    void append(const void* bytes, std::size_t count);
    // Records `count` bytes written at writePointer(). A count above freeSpace() empties the
    // buffer, returns to the own area and throws ENetException "Memory buffer overflow".
    void produced(std::size_t count);
    // Records `count` bytes read at readPointer(). A count above unreadCount() empties the
    // buffer, returns to the own area and throws ENetException "Memory buffer underflow".
    void consumed(std::size_t count);
    // In a pool block with at most kCompactReleaseLimit bytes unread: back to the own area.
    // Otherwise the unread bytes move to the start of the storage.
    void compact();
    // Moves the unread bytes into a pool block (taking one when the own area is in use), at
    // its start.
    void useBigBuffer();
    // Moves the unread bytes back into the own area and gives the block back; throws
    // ENetException "Cannot free Big Buffer. Data Too Long N" when more than kOwnAreaSize bytes
    // are unread (the block stays).
    void releaseBigBuffer();

    char* data() noexcept { return m_data; }
    const char* data() const noexcept { return m_data; }
    std::size_t capacity() const noexcept { return m_capacity; }
    std::size_t writePosition() const noexcept { return m_write; }
    std::size_t readPosition() const noexcept { return m_read; }
    std::size_t unreadCount() const noexcept { return m_write - m_read; }
    std::size_t freeSpace() const noexcept { return m_capacity - m_write; }
    char* writePointer() noexcept { return m_data + m_write; }
    const char* readPointer() const noexcept { return m_data + m_read; }
    bool usesBigBuffer() const noexcept { return m_data != m_ownArea; }

private:
    void emptyAndRelease() noexcept;

    CBigBuffersPool* m_pool;
    char* m_data;
    std::size_t m_capacity = kOwnAreaSize;
    std::size_t m_write = 0;
    std::size_t m_read = 0;
    alignas(16) char m_ownArea[kOwnAreaSize];
};

} // namespace orv::base::net
