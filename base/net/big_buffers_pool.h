#pragma once
// A process-wide pool of 4 MiB blocks (the size of the largest frame body the connection
// accepts) for the memory buffers of the server connection. Blocks are reused instead of
// freed: a block is created once and handed out again for every later large message; only
// freeAll (at shutdown or destruction) deletes the free ones. Any thread: every operation
// holds the pool's mutex for its whole duration; a failing lock throws EOSError "lock mutex"
// and changes nothing.

#include "base/config/initializable.h"
#include "base/system/mutex.h"

#include <cstddef>
#include <cstdint>

namespace orv::base::net {

class CBigBuffersPool : public config::IInitializable
{
public:
    static constexpr std::size_t kBlockSize = 0x400000;
    // Blocks that initialize creates ahead of use.
    static constexpr unsigned kPrefilledBlocks = 32;

    // The process-wide pool: created on first use (thread-safe), destroyed at exit.
    static CBigBuffersPool& instance();

    // A pool of its own (tests); everything else uses instance().
    CBigBuffersPool();
    // Frees the free blocks; blocks still handed out are the takers' problem.
    ~CBigBuffersPool() override;

    // A free block, or a new one (allocated count + 1). The block belongs to the caller until
    // it is given back. Out of memory throws std::bad_alloc with the counts unchanged.
    char* take();
    // Returns a block from take; null is ignored.
    void giveBack(char* block);
    // Deletes every free block and sets the allocated count to 0; blocks in use stay.
    void freeAll();
    // Blocks created since the last freeAll, and blocks handed out and not given back.
    void getCounters(std::uint64_t& allocated, std::uint64_t& inUse) const;

    // Creates kPrefilledBlocks free blocks ahead of use. Not registered in this program.
    void initialize() override;
    // freeAll.
    void shutdown() override;

private:
    // Each free block holds the address of the next free block in its first bytes.
    char* m_firstFree = nullptr;
    mutable system::CMutex m_mutex;
    std::uint64_t m_allocated = 0;
    std::uint64_t m_inUse = 0;
};

} // namespace orv::base::net
