#include "base/net/big_buffers_pool.h"

#include <cstring>

namespace orv::base::net {

namespace {

char* bigBuffersNextFree(const char* block) noexcept
{
    char* next = nullptr;
    std::memcpy(&next, block, sizeof next);
    return next;
}

void bigBuffersSetNextFree(char* block, char* next) noexcept
{
    std::memcpy(block, &next, sizeof next);
}

} // namespace

CBigBuffersPool& CBigBuffersPool::instance()
{
    static CBigBuffersPool pool;
    return pool;
}

CBigBuffersPool::CBigBuffersPool() : IInitializable("CBigBuffersPool") {}

CBigBuffersPool::~CBigBuffersPool()
{
    try {
        freeAll();
    } catch (...) {
        // Only a broken mutex fails here; nothing is thrown out of a destructor.
    }
}

char* CBigBuffersPool::take()
{
    system::CMutexLocker lock(m_mutex);
    char* block = m_firstFree;
    if (block != nullptr) {
        m_firstFree = bigBuffersNextFree(block);
    } else {
        block = new char[kBlockSize];
        ++m_allocated;
    }
    ++m_inUse;
    return block;
}

void CBigBuffersPool::giveBack(char* block)
{
    if (block == nullptr) {
        return;
    }
    system::CMutexLocker lock(m_mutex);
    bigBuffersSetNextFree(block, m_firstFree);
    m_firstFree = block;
    --m_inUse;
}

void CBigBuffersPool::freeAll()
{
    system::CMutexLocker lock(m_mutex);
    while (m_firstFree != nullptr) {
        char* next = bigBuffersNextFree(m_firstFree);
        delete[] m_firstFree;
        m_firstFree = next;
    }
    m_allocated = 0;
}

void CBigBuffersPool::getCounters(std::uint64_t& allocated, std::uint64_t& inUse) const
{
    system::CMutexLocker lock(m_mutex);
    allocated = m_allocated;
    inUse = m_inUse;
}

void CBigBuffersPool::initialize()
{
    char* taken[kPrefilledBlocks] = {};
    try {
        for (char*& block : taken) {
            block = take();
        }
    } catch (...) {
        for (char* block : taken) {
            try {
                giveBack(block);
            } catch (...) {
            }
        }
        throw;
    }
    for (char* block : taken) {
        giveBack(block);
    }
}

void CBigBuffersPool::shutdown()
{
    freeAll();
}

} // namespace orv::base::net
