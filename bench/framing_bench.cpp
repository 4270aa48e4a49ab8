// The framing of the lobby connection: raw frames of 64 bytes and 1 KiB arriving in random
// chunk sizes through an in-memory socket (next to decoding the same bodies without framing,
// so the framing's own cost and allocations show as the difference), WebSocket unmasking, and
// 64 KiB messages end to end from a client-mode to a server-mode WebSocket framing.

#include "bench/bench_allocations.h"
#include "datamodel/memory_buffered_fake_socket.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/secure_random.h"
#include "datamodel/ws_frame_distiler.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/field_holder.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::CMemoryBufferedFakeSocket;
using Poker::CMessage;
using Poker::CMessageFactory;
using Poker::CRawDistiler;
using Poker::CWSFrameDistiler;

constexpr std::uint32_t kFramingBenchVersion = 349;
constexpr int kFramingBenchType = 900;

constexpr Poker::CFieldSpec kFramingBenchFields[] = {
    Poker::fieldSpec<Poker::CStringFieldDescriptor>("text"),
};

const CMessageFactory& framingBenchFactory()
{
    static const CMessageFactory* factory = [] {
        auto* made = new CMessageFactory(CMessageFactory::EmptyTag{});
        made->registerType(std::make_unique<Poker::CMessageType>(kFramingBenchType, "BenchText",
                                                                 kFramingBenchFields));
        return made;
    }();
    return *factory;
}

// A message whose whole frame (length, header, text) is `frameBytes` long.
std::shared_ptr<CMessage> framingBenchMessage(std::size_t frameBytes)
{
    auto message = framingBenchFactory().createInstance(kFramingBenchType);
    const std::size_t overhead = 4 + 6 + (frameBytes - 12 >= 0x8000 ? 4 : 2);
    message->stringField("text").setValue(CStringUtf8(std::string(frameBytes - overhead, 't')));
    return message;
}

std::string framingBenchBody(const CMessage& message)
{
    std::string body(static_cast<std::size_t>(message.size(kFramingBenchVersion)), '\0');
    Poker::CSerializeOutStream out(body.data(), body.size(), kFramingBenchVersion);
    message.write(out);
    return body;
}

// An endless stream of the same frames, handed out in chunks of random sizes (1..256 bytes, a
// fixed sequence), however much the reader asks for.
class FramingBenchChunkSocket : public CMemoryBufferedFakeSocket
{
public:
    explicit FramingBenchChunkSocket(std::string stream) : m_stream(std::move(stream))
    {
        std::mt19937 generator(12345);
        std::uniform_int_distribution<std::size_t> size(1, 256);
        for (int i = 0; i < 4099; ++i)
            m_chunks.push_back(size(generator));
    }

    long recv(void* buffer, std::size_t size) override
    {
        if (m_at == m_stream.size())
            m_at = 0;
        if (m_chunkLeft == 0)
            m_chunkLeft = m_chunks[m_chunk++ % m_chunks.size()];
        const std::size_t count = std::min({size, m_chunkLeft, m_stream.size() - m_at});
        std::memcpy(buffer, m_stream.data() + m_at, count);
        m_at += count;
        m_chunkLeft -= count;
        return static_cast<long>(count);
    }

private:
    std::string m_stream;
    std::vector<std::size_t> m_chunks;
    std::size_t m_chunk = 0;
    std::size_t m_chunkLeft = 0;
    std::size_t m_at = 0;
};

void framingBenchReport(benchmark::State& state, std::size_t frameBytes, std::uint64_t before)
{
    const auto frames = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frameBytes));
    state.counters["allocs_per_frame"] =
        static_cast<double>(vq_bench::allocationCount() - before) / frames;
}

// Reads frames of state.range(0) bytes arriving in random chunk sizes.
void BM_RawFramingRead(benchmark::State& state)
{
    const auto frameBytes = static_cast<std::size_t>(state.range(0));
    const std::string body = framingBenchBody(*framingBenchMessage(frameBytes));
    std::string stream;
    const std::uint32_t length = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 64; ++i) {
        for (int shift = 0; shift < 32; shift += 8)
            stream += static_cast<char>((length >> shift) & 0xFF);
        stream += body;
    }
    FramingBenchChunkSocket socket(stream);
    CRawDistiler framing(&framingBenchFactory());
    framing.setProtocolVersion(kFramingBenchVersion);
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        std::shared_ptr<CMessage> message;
        while (!message)
            message = framing.read(socket, {});
        benchmark::DoNotOptimize(message.get());
    }
    framingBenchReport(state, frameBytes, before);
}
BENCHMARK(BM_RawFramingRead)->Arg(64)->Arg(1024);

// The same bodies decoded without framing: the message's own cost and allocations.
void BM_RawFramingDecodeOnly(benchmark::State& state)
{
    const auto frameBytes = static_cast<std::size_t>(state.range(0));
    const std::string body = framingBenchBody(*framingBenchMessage(frameBytes));
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        Poker::CSerializeInStream in(body.data(), body.size(), kFramingBenchVersion);
        auto message = framingBenchFactory().readMessage(in);
        benchmark::DoNotOptimize(message.get());
    }
    framingBenchReport(state, frameBytes, before);
}
BENCHMARK(BM_RawFramingDecodeOnly)->Arg(64)->Arg(1024);

// Writing frames to a socket that takes everything.
void BM_RawFramingWrite(benchmark::State& state)
{
    const auto frameBytes = static_cast<std::size_t>(state.range(0));
    const auto message = framingBenchMessage(frameBytes);
    CMemoryBufferedFakeSocket socket;
    CRawDistiler framing(&framingBenchFactory());
    framing.setProtocolVersion(kFramingBenchVersion);
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        framing.write(socket, message);
        socket.written().consumed(socket.written().unreadCount());
    }
    framingBenchReport(state, frameBytes, before);
}
BENCHMARK(BM_RawFramingWrite)->Arg(64)->Arg(1024);

void BM_WsUnmask(benchmark::State& state)
{
    std::vector<unsigned char> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    const unsigned char key[4] = {0x12, 0x34, 0x56, 0x78};
    std::size_t offset = 0;
    for (auto _ : state) {
        Poker::wsApplyMask(payload.data(), payload.size(), key, offset);
        offset = (offset + 1) & 3;
        benchmark::DoNotOptimize(payload.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WsUnmask)->Arg(64 * 1024)->Arg(200);

// Client mode writes, server mode reads: framing, masking, unmasking and decoding.
void BM_WsEndToEnd(benchmark::State& state)
{
    const auto frameBytes = static_cast<std::size_t>(state.range(0));
    const auto message = framingBenchMessage(frameBytes);
    CWSFrameDistiler client(CWSFrameDistiler::kClientMode,
                            std::make_unique<CRawDistiler>(&framingBenchFactory()), CStringUtf8());
    CWSFrameDistiler server(CWSFrameDistiler::kServerMode,
                            std::make_unique<CRawDistiler>(&framingBenchFactory()), CStringUtf8());
    client.setProtocolVersion(kFramingBenchVersion);
    server.setProtocolVersion(kFramingBenchVersion);
    CMemoryBufferedFakeSocket clientSide;
    CMemoryBufferedFakeSocket serverSide;
    const auto handOver = [](CMemoryBufferedFakeSocket& from, CMemoryBufferedFakeSocket& to) {
        to.readable().append(from.written().readPointer(), from.written().unreadCount());
        from.written().consumed(from.written().unreadCount());
    };
    client.flush(clientSide);
    handOver(clientSide, serverSide);
    server.read(serverSide, {});
    handOver(serverSide, clientSide);
    client.read(clientSide, {});
    if (client.state() != CWSFrameDistiler::Open || server.state() != CWSFrameDistiler::Open) {
        state.SkipWithError("no handshake");
        return;
    }
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        client.write(clientSide, message);
        orv::base::net::CMemoryBuffer& sent = clientSide.written();
        serverSide.lendBytes(sent.readPointer(), sent.unreadCount());
        std::shared_ptr<CMessage> received;
        while (!received && serverSide.lentLeft() != 0)
            received = server.read(serverSide, {});
        sent.consumed(sent.unreadCount());
        benchmark::DoNotOptimize(received.get());
    }
    framingBenchReport(state, frameBytes, before);
}
BENCHMARK(BM_WsEndToEnd)->Arg(64 * 1024)->Arg(200);

// One masking key from the CSPRNG, as each client frame takes.
void BM_WsMaskKey(benchmark::State& state)
{
    unsigned char key[4];
    for (auto _ : state) {
        Poker::secureRandomBytes(key, sizeof key);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_WsMaskKey);

} // namespace
