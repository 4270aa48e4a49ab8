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

// Counts, then allocates as usual: two relaxed increments are all it adds to every benchmark.
void* operator new(std::size_t size)
{
    g_benchAllocations.fetch_add(1, std::memory_order_relaxed);
    g_benchAllocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
