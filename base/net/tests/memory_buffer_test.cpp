#include "base/exceptions.h"
#include "base/net/big_buffers_pool.h"
#include "base/net/memory_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using orv::base::ELogicError;
using orv::base::net::CBigBuffersPool;
using orv::base::net::CMemoryBuffer;
using orv::base::net::ENetException;

constexpr std::size_t kOwn = CMemoryBuffer::kOwnAreaSize;
constexpr std::size_t kBlock = CBigBuffersPool::kBlockSize;

std::vector<char> memoryBufferPattern(std::size_t count, unsigned seed = 7)
{
    std::vector<char> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    }
    return bytes;
}

std::string memoryBufferUnread(const CMemoryBuffer& buffer)
{
    return std::string(buffer.readPointer(), buffer.unreadCount());
}

std::string memoryBufferPatternText(std::size_t count, unsigned seed = 7)
{
    const std::vector<char> bytes = memoryBufferPattern(count, seed);
    return std::string(bytes.begin(), bytes.end());
}

class MemoryBufferTest : public ::testing::Test
{
protected:
    std::uint64_t allocated() const
    {
        std::uint64_t a = 0, u = 0;
        m_pool.getCounters(a, u);
        return a;
    }
    std::uint64_t inUse() const
    {
        std::uint64_t a = 0, u = 0;
        m_pool.getCounters(a, u);
        return u;
    }
    // `count` pattern bytes appended, then `consumedCount` of them read.
    void fill(CMemoryBuffer& buffer, std::size_t count, std::size_t consumedCount = 0)
    {
        const std::vector<char> bytes = memoryBufferPattern(count);
        buffer.append(bytes.data(), bytes.size());
        buffer.consumed(consumedCount);
    }

    mutable CBigBuffersPool m_pool;
};

TEST_F(MemoryBufferTest, OwnAreaHoldsUpTo5120Bytes)
{
    CMemoryBuffer buffer(m_pool);
    EXPECT_EQ(buffer.capacity(), kOwn);
    fill(buffer, kOwn);
    EXPECT_FALSE(buffer.usesBigBuffer());
    EXPECT_EQ(buffer.capacity(), kOwn);
    EXPECT_EQ(buffer.freeSpace(), 0u);
    EXPECT_EQ(allocated(), 0u);

    CMemoryBuffer bigger(m_pool);
    fill(bigger, kOwn + 1);
    EXPECT_TRUE(bigger.usesBigBuffer());
    EXPECT_EQ(bigger.capacity(), kBlock);
    EXPECT_EQ(memoryBufferUnread(bigger), memoryBufferPatternText(kOwn + 1));
    EXPECT_EQ(allocated(), 1u);
    EXPECT_EQ(inUse(), 1u);
}

TEST_F(MemoryBufferTest, AppendMovesUnreadBytesIntoABlock)
{
    CMemoryBuffer buffer(m_pool);
    fill(buffer, 3000, 1000);
    const std::vector<char> more = memoryBufferPattern(3000, 99);
    buffer.append(more.data(), more.size());
    EXPECT_TRUE(buffer.usesBigBuffer());
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(memoryBufferUnread(buffer),
              memoryBufferPatternText(3000).substr(1000) + memoryBufferPatternText(3000, 99));
}

TEST_F(MemoryBufferTest, AppendBeyondTheBlockIsRefusedAndKeepsTheBytes)
{
    CMemoryBuffer buffer(m_pool);
    fill(buffer, 100);
    const std::vector<char> huge(kBlock - 99);
    try {
        buffer.append(huge.data(), huge.size());
        FAIL() << "append succeeded";
    } catch (const ELogicError& e) {
        EXPECT_STREQ(e.what(), "append: not enough space");
    }
    EXPECT_TRUE(buffer.usesBigBuffer()); // the move into a block happened first
    EXPECT_EQ(memoryBufferUnread(buffer), memoryBufferPatternText(100));

    buffer.append(huge.data(), kBlock - 100); // exactly fills the block
    EXPECT_EQ(buffer.freeSpace(), 0u);
}

TEST_F(MemoryBufferTest, ProducedNeverMovesPastTheCapacity)
{
    CMemoryBuffer full(m_pool);
    fill(full, kOwn + 10); // in a block
    const std::size_t room = full.freeSpace();
    std::memset(full.writePointer(), 'w', room);
    full.produced(room);
    EXPECT_EQ(full.writePosition(), kBlock);

    // One byte more than the free space, and a count whose sum would wrap around.
    for (bool wrapping : {false, true}) {
        SCOPED_TRACE(wrapping);
        CMemoryBuffer buffer(m_pool);
        fill(buffer, kOwn + 10);
        try {
            buffer.produced(wrapping ? std::numeric_limits<std::size_t>::max()
                                     : buffer.freeSpace() + 1);
            FAIL() << "produced accepted more than the free space";
        } catch (const ENetException& e) {
            EXPECT_STREQ(e.what(), "Memory buffer overflow");
        }
        EXPECT_FALSE(buffer.usesBigBuffer());
        EXPECT_EQ(buffer.unreadCount(), 0u);
        EXPECT_EQ(buffer.writePosition(), 0u);
    }
    EXPECT_EQ(inUse(), 1u); // only `full` still holds a block
}

TEST_F(MemoryBufferTest, ConsumedPastTheWritePositionEmptiesTheBuffer)
{
    CMemoryBuffer buffer(m_pool);
    fill(buffer, kOwn + 1, 1);
    buffer.consumed(kOwn); // exactly everything
    EXPECT_EQ(buffer.unreadCount(), 0u);
    try {
        buffer.consumed(1);
        FAIL() << "consumed past the write position";
    } catch (const ENetException& e) {
        EXPECT_STREQ(e.what(), "Memory buffer underflow");
    }
    EXPECT_FALSE(buffer.usesBigBuffer());
    EXPECT_EQ(buffer.writePosition(), 0u);
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(inUse(), 0u);
}

TEST_F(MemoryBufferTest, CompactReleasesTheBlockAtMost1024UnreadBytes)
{
    struct CompactCase
    {
        std::size_t unread;
        bool staysInBlock;
    };
    for (const CompactCase c :
         {CompactCase{1024, false}, CompactCase{1025, true}, CompactCase{0, false}}) {
        SCOPED_TRACE(c.unread);
        CMemoryBuffer buffer(m_pool);
        fill(buffer, kOwn + 100, kOwn + 100 - c.unread);
        buffer.compact();
        EXPECT_EQ(buffer.usesBigBuffer(), c.staysInBlock);
        EXPECT_EQ(buffer.readPosition(), 0u);
        EXPECT_EQ(buffer.writePosition(), c.unread);
        EXPECT_EQ(memoryBufferUnread(buffer),
                  memoryBufferPatternText(kOwn + 100).substr(kOwn + 100 - c.unread));
    }

    CMemoryBuffer own(m_pool);
    fill(own, 500, 200);
    own.compact();
    EXPECT_EQ(own.readPosition(), 0u);
    EXPECT_EQ(memoryBufferUnread(own), memoryBufferPatternText(500).substr(200));
}

TEST_F(MemoryBufferTest, ReleaseBigBufferAtTheOwnAreaSize)
{
    CMemoryBuffer fits(m_pool);
    fill(fits, kOwn + 50, 50);
    fits.releaseBigBuffer();
    EXPECT_FALSE(fits.usesBigBuffer());
    EXPECT_EQ(memoryBufferUnread(fits), memoryBufferPatternText(kOwn + 50).substr(50));
    EXPECT_EQ(inUse(), 0u);

    CMemoryBuffer tooLong(m_pool);
    fill(tooLong, kOwn + 1);
    try {
        tooLong.releaseBigBuffer();
        FAIL() << "released with more unread bytes than the own area holds";
    } catch (const ENetException& e) {
        EXPECT_STREQ(e.what(), "Cannot free Big Buffer. Data Too Long 5121");
    }
    EXPECT_TRUE(tooLong.usesBigBuffer());
    EXPECT_EQ(memoryBufferUnread(tooLong), memoryBufferPatternText(kOwn + 1));

    CMemoryBuffer own(m_pool);
    own.releaseBigBuffer(); // nothing to do
    EXPECT_FALSE(own.usesBigBuffer());
}

TEST_F(MemoryBufferTest, UseBigBufferMovesUnreadBytesToTheBlockStart)
{
    CMemoryBuffer buffer(m_pool);
    fill(buffer, 40, 10);
    buffer.useBigBuffer();
    EXPECT_TRUE(buffer.usesBigBuffer());
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(memoryBufferUnread(buffer), memoryBufferPatternText(40).substr(10));
    buffer.consumed(5);
    buffer.useBigBuffer(); // already in a block: only moves
    EXPECT_EQ(buffer.readPosition(), 0u);
    EXPECT_EQ(memoryBufferUnread(buffer), memoryBufferPatternText(40).substr(15));
    EXPECT_EQ(allocated(), 1u);
}

TEST_F(MemoryBufferTest, BlocksAreReusedNotReallocated)
{
    {
        CMemoryBuffer first(m_pool);
        fill(first, kOwn + 1, kOwn + 1);
        first.compact(); // empty: back to the own area
        EXPECT_EQ(inUse(), 0u);
        CMemoryBuffer second(m_pool);
        fill(second, 2 * kOwn);
        EXPECT_EQ(allocated(), 1u);
        EXPECT_EQ(inUse(), 1u);
    } // the destructor gives the block back
    EXPECT_EQ(inUse(), 0u);
    for (int round = 0; round < 3; ++round) {
        CMemoryBuffer again(m_pool);
        again.useBigBuffer();
    }
    EXPECT_EQ(allocated(), 1u);
}

TEST_F(MemoryBufferTest, DefaultBuffersUseTheProcessPool)
{
    std::uint64_t allocatedBefore = 0, inUseBefore = 0;
    CBigBuffersPool::instance().getCounters(allocatedBefore, inUseBefore);
    {
        CMemoryBuffer buffer;
        buffer.useBigBuffer();
        std::uint64_t a = 0, u = 0;
        CBigBuffersPool::instance().getCounters(a, u);
        EXPECT_EQ(u, inUseBefore + 1);
    }
    std::uint64_t a = 0, u = 0;
    CBigBuffersPool::instance().getCounters(a, u);
    EXPECT_EQ(u, inUseBefore);
}

TEST(BigBuffersPoolTest, TakeGiveBackAndFreeAll)
{
    CBigBuffersPool pool;
    EXPECT_EQ(pool.getName(), "CBigBuffersPool");
    std::uint64_t allocated = 9, inUse = 9;
    pool.getCounters(allocated, inUse);
    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(inUse, 0u);

    char* a = pool.take();
    char* b = pool.take();
    pool.giveBack(a);
    EXPECT_EQ(pool.take(), a); // the last block given back comes first
    pool.giveBack(b);
    pool.freeAll(); // frees b; a is still in use
    pool.getCounters(allocated, inUse);
    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(inUse, 1u);
    pool.giveBack(a);
    pool.freeAll();

    pool.initialize();
    pool.getCounters(allocated, inUse);
    EXPECT_EQ(allocated, CBigBuffersPool::kPrefilledBlocks);
    EXPECT_EQ(inUse, 0u);
    pool.shutdown();
    pool.getCounters(allocated, inUse);
    EXPECT_EQ(allocated, 0u);
}

} // namespace
