// The data model's small stores as windows read them: the lobby chat window copying out every
// kept message (goal: 10,000 messages in under 3 ms) and the connection indicator's level over
// five minutes of tracked requests (goal: 1,000 requests in under 20 µs).

#include "datamodel/stores/account_store.h"
#include "datamodel/stores/chat_store.h"
#include "datamodel/stores/connection_indicator.h"
#include "protocol/protocol_clock.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using orv::base::CStringUtf8;
namespace cdm = Poker::cdm;

// One lobby line of a typical size: a nick, a sentence and a colour.
Poker::CChatMessageInfo benchChatLine(int i)
{
    Poker::CChatMessageInfo message;
    message.creationTime = CStringUtf8("2024-05-01 12:00:00");
    message.authorId = static_cast<std::uint32_t>(1000 + i % 50);
    message.author = CStringUtf8("player_") + CStringUtf8::fromInt(i % 50);
    message.message = CStringUtf8("good luck at the tables tonight, see you at the final ") +
                      CStringUtf8::fromInt(i);
    message.mColor = CStringUtf8("#33aa77");
    return message;
}

void BM_LobbyChatCopyOut(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    cdm::CAccountStore account;
    cdm::CChatStore chat(account, count);
    for (std::size_t i = 0; i < count; ++i) {
        chat.addMessage(benchChatLine(static_cast<int>(i)));
    }
    for (auto _ : state) {
        auto copy = chat.getMessagesFrom(0);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_LobbyChatCopyOut)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::int64_t g_benchIndicatorNow = 0;

std::int64_t benchIndicatorClock()
{
    return g_benchIndicatorNow;
}

void BM_ConnectionIndicatorState(benchmark::State& state)
{
    Poker::setTimeSourceForTesting(&benchIndicatorClock);
    g_benchIndicatorNow = 1000000000LL;
    cdm::CConnectionIndicator indicator;
    const auto requests = static_cast<std::uint32_t>(state.range(0));
    for (std::uint32_t id = 1; id <= requests; ++id) {
        indicator.onRequestSent(277, id);
        g_benchIndicatorNow += 100000; // 0.1 s apart: all inside five minutes
        if (id % 2 == 0) {
            indicator.onResponse(id);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(indicator.getState());
    }
    Poker::setTimeSourceForTesting(nullptr);
}
BENCHMARK(BM_ConnectionIndicatorState)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
