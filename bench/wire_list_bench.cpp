// Hostile frames through the message catalogue: a few bytes whose list counts announce up to
// 10000 elements. Every type of the catalogue is tried with the same crafted body; the one
// that makes the reader allocate the most is then read in a loop, reporting the heap bytes
// allocated per input byte and the time per read.

#include "base/exceptions.h"
#include "bench/bench_allocations.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Poker::CMessageFactory;
using Poker::CMessageType;
using Poker::CSerializeInStream;

constexpr std::uint32_t kWireListBenchVersion = 349;

// The type id, a message id, then 10000 (0x2710, little-endian) over and over: every 16-bit
// count, and most other counts, announce the most elements a peer may send.
std::vector<unsigned char> wireListBenchFrame(int typeId)
{
    std::vector<unsigned char> frame = {static_cast<unsigned char>(typeId & 0xFF),
                                        static_cast<unsigned char>((typeId >> 8) & 0xFF),
                                        1,
                                        0,
                                        0,
                                        0};
    for (int i = 0; i < 8; ++i) {
        frame.push_back(0x10);
        frame.push_back(0x27);
    }
    return frame;
}

void wireListBenchRead(const CMessageFactory& factory, const std::vector<unsigned char>& frame)
{
    CSerializeInStream in(frame.data(), frame.size(), kWireListBenchVersion);
    try {
        benchmark::DoNotOptimize(factory.readMessage(in));
    } catch (const orv::base::EException&) {
        // refused: the answer a hostile frame should get
    }
}

std::uint64_t wireListBenchBytesAllocated(const CMessageFactory& factory,
                                          const std::vector<unsigned char>& frame)
{
    const std::uint64_t before = vq_bench::allocatedBytes();
    wireListBenchRead(factory, frame);
    return vq_bench::allocatedBytes() - before;
}

// The catalogue type whose crafted frame allocates the most.
int wireListBenchWorstType(const CMessageFactory& factory)
{
    int worst = 0;
    std::uint64_t worstBytes = 0;
    factory.forEachType([&](const CMessageType& type) {
        const std::uint64_t bytes =
            wireListBenchBytesAllocated(factory, wireListBenchFrame(type.id()));
        if (bytes > worstBytes) {
            worstBytes = bytes;
            worst = type.id();
        }
    });
    return worst;
}

void BM_WireListHostileFrame(benchmark::State& state)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    const int typeId = wireListBenchWorstType(factory);
    const std::vector<unsigned char> frame = wireListBenchFrame(typeId);
    state.SetLabel(std::string(factory.nameOfType(typeId).view()));
    const std::uint64_t before = vq_bench::allocatedBytes();
    for (auto _ : state) {
        wireListBenchRead(factory, frame);
    }
    const double perRead = static_cast<double>(vq_bench::allocatedBytes() - before) /
                           static_cast<double>(state.iterations());
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
    state.counters["alloc_bytes_per_read"] = perRead;
    state.counters["alloc_bytes_per_input_byte"] = perRead / static_cast<double>(frame.size());
}
BENCHMARK(BM_WireListHostileFrame)->Unit(benchmark::kMicrosecond);

} // namespace
