// The connection's byte paths: frames through a memory buffer (small traffic in the own
// area, a 4 MiB message now and then through a pool block) and plain TCP over loopback.
#include "base/net/big_buffers_pool.h"
#include "base/net/memory_buffer.h"
#include "base/net/simple_socket.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

namespace {

using orv::base::net::CBigBuffersPool;
using orv::base::net::CMemoryBuffer;
using orv::base::net::CSimpleSocket;
using orv::base::net::ISocket;

// 100-byte frames appended and consumed, compacting when the tail runs short, as the frame
// writer does. Steady state: no allocation, no pool traffic.
void BM_MemoryBufferSmallFrames(benchmark::State& state)
{
    CBigBuffersPool pool;
    CMemoryBuffer buffer(pool);
    const std::vector<char> frame(100, 'f');
    for (auto _ : state) {
        if (buffer.freeSpace() < frame.size()) {
            buffer.compact();
        }
        buffer.append(frame.data(), frame.size());
        benchmark::DoNotOptimize(buffer.readPointer());
        buffer.consumed(frame.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
    std::uint64_t allocated = 0, inUse = 0;
    pool.getCounters(allocated, inUse);
    state.counters["pool_blocks"] = static_cast<double>(allocated);
}
BENCHMARK(BM_MemoryBufferSmallFrames);

// Every 10th message is a 4 MiB body: the buffer moves into a pool block and back. The pool
// keeps one block, so "pool_blocks" must stay 1.
void BM_MemoryBufferBigMessageEveryTenth(benchmark::State& state)
{
    CBigBuffersPool pool;
    CMemoryBuffer buffer(pool);
    const std::vector<char> small(100, 's');
    const std::vector<char> big(CBigBuffersPool::kBlockSize, 'b');
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (int message = 0; message < 10; ++message) {
            const std::vector<char>& body = message == 9 ? big : small;
            buffer.append(body.data(), body.size());
            benchmark::DoNotOptimize(buffer.readPointer());
            buffer.consumed(body.size());
            buffer.compact();
            bytes += static_cast<std::int64_t>(body.size());
        }
    }
    state.SetBytesProcessed(bytes);
    std::uint64_t allocated = 0, inUse = 0;
    pool.getCounters(allocated, inUse);
    state.counters["pool_blocks"] = static_cast<double>(allocated);
}
BENCHMARK(BM_MemoryBufferBigMessageEveryTenth);

unsigned netBenchPort(const ISocket& socket)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(socket.getHandle(), reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

// Non-blocking send and receive over 127.0.0.1 from one thread, in 64 KiB chunks.
void BM_SimpleSocketLoopbackThroughput(benchmark::State& state)
{
    CSimpleSocket listener(false);
    listener.bind("127.0.0.1", 0);
    listener.listen();
    CSimpleSocket client(false);
    client.connect("127.0.0.1", netBenchPort(listener));
    std::shared_ptr<ISocket> server = listener.accept();
    client.setNonBlockMode(true);
    const std::vector<char> chunk(64 * 1024, 'c');
    std::vector<char> sink(64 * 1024);
    std::int64_t moved = 0;
    for (auto _ : state) {
        long sent = client.send(chunk.data(), chunk.size());
        long received = 0;
        while (received < sent) {
            received += server->recv(sink.data(), sink.size());
        }
        moved += received;
    }
    state.SetBytesProcessed(moved);
}
BENCHMARK(BM_SimpleSocketLoopbackThroughput);

} // namespace
