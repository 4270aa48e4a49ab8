#include "protocol/message.h"
#include "protocol/message_queue.h"
#include "protocol/message_type.h"
#include "protocol/protocol_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace Poker {
namespace {

class MessageQueue : public ::testing::Test
{
protected:
    std::shared_ptr<CMessage> message(std::uint32_t id)
    {
        return std::make_shared<CMessage>(type, nullptr, id);
    }

    CMessageType type{1, "Ping"};
    CMessageQueue queue;
};

TEST_F(MessageQueue, FirstInFirstOutWithPushFront)
{
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.front(), nullptr);
    EXPECT_EQ(queue.pop(), nullptr);

    queue.push(nullptr);
    queue.pushFront(nullptr);
    EXPECT_EQ(queue.size(), 0u) << "empty pointers are ignored";

    queue.push(message(1));
    queue.push(message(2));
    queue.pushFront(message(3));
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.front()->id(), 3u);
    EXPECT_EQ(queue.size(), 3u) << "front leaves the entry";
    std::vector<std::uint32_t> order;
    while (auto next = queue.pop()) {
        order.push_back(next->id());
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{3, 1, 2}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(MessageQueue, EntriesKeepTheirMessagesAlive)
{
    std::weak_ptr<CMessage> watch;
    {
        auto twice = message(7);
        watch = twice;
        queue.push(twice);
        queue.push(twice);
    }
    EXPECT_EQ(queue.pop()->id(), 7u);
    EXPECT_FALSE(watch.expired()) << "the second entry still holds it";
    EXPECT_EQ(queue.pop()->id(), 7u);
    EXPECT_TRUE(watch.expired());

    queue.push(message(8));
    watch = queue.front();
    queue.clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(MessageQueue, ManyProducersOneConsumer)
{
    constexpr int kProducers = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
                queue.push(message(static_cast<std::uint32_t>(p * kEach + i)));
            }
        });
    }
    std::vector<int> seen(kProducers * kEach, 0);
    int received = 0;
    while (received < kProducers * kEach) {
        if (auto next = queue.pop()) {
            ++seen[next->id()];
            ++received;
        } else {
            std::this_thread::yield();
        }
    }
    for (std::thread& producer : producers) {
        producer.join();
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kProducers * kEach);
    EXPECT_TRUE(queue.isEmpty());
}

std::int64_t fixedClock()
{
    return 42;
}

TEST(ProtocolClock, MonotonicSourceCanBeReplaced)
{
    EXPECT_EQ(timeUnitsPerSecond(), 1000000);

    const std::int64_t first = currentTimeMicroseconds();
    const std::int64_t second = currentTimeMicroseconds();
    EXPECT_LE(first, second);

    setTimeSourceForTesting(&fixedClock);
    EXPECT_EQ(currentTimeMicroseconds(), 42);
    setTimeSourceForTesting(nullptr);
    EXPECT_GE(currentTimeMicroseconds(), second);

    const std::int64_t wall = wallClockMicroseconds();
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr)) * timeUnitsPerSecond();
    EXPECT_LT(std::llabs(wall - now), 5 * timeUnitsPerSecond()) << "microseconds since 1970";
}

} // namespace
} // namespace Poker
