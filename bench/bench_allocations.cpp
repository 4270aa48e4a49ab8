#include "bench/bench_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_benchAllocations{0};
std::atomic<std::uint64_t> g_benchAllocatedBytes{0};

} // namespace

std::uint64_t vq_bench::allocationCount() noexcept
{
    return g_benchAllocations.load(std::memory_order_relaxed);
}

std::uint64_t vq_bench::allocatedBytes() noexcept
{
    return g_benchAllocatedBytes.load(std::memory_order_relaxed);
}

namespace {

// Counts, then allocates as usual: two relaxed increments are all it adds to every benchmark.
void* countedAllocation(std::size_t size) noexcept
{
    g_benchAllocations.fetch_add(1, std::memory_order_relaxed);
    g_benchAllocatedBytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

void* operator new(std::size_t size)
{
    if (void* memory = countedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Qt allocates some objects with the nothrow form; it must come from the same heap as the
// replaced delete below, or a sanitized run reports every such delete as a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
