#pragma once
// Heap allocations of the benchmark program, counted by its replacement of the global
// operator new (bench_allocations.cpp). Benchmarks report the difference around their loop.

#include <cstdint>

namespace vq_bench {

// Allocations made so far by any thread.
std::uint64_t allocationCount() noexcept;
// Bytes those allocations asked for.
std::uint64_t allocatedBytes() noexcept;

} // namespace vq_bench
