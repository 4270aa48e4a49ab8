#include "base/logging/logger.h"
#include "base/logging/logging_manager.h"
#include "base/logging/logging_queue.h"
#include "base/logging/tests/logging_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::logging::CLogger;
using orv::base::logging::CLoggingItem;
using orv::base::logging::CLoggingManager;
using orv::base::logging::CLoggingQueue;
namespace logging = orv::base::logging;
namespace logts = orv::base::logging::testsupport;

std::shared_ptr<CLoggingItem> queueTestItem(std::int32_t marker)
{
    return std::make_shared<CLoggingItem>(nullptr, 1, marker);
}

TEST(LoggingQueue, PopsInPushOrderAndReportsEmpty)
{
    CLoggingQueue queue;
    auto out = queueTestItem(-1);
    const CLoggingItem* untouched = out.get();
    EXPECT_FALSE(queue.pop(out));
    EXPECT_EQ(out.get(), untouched);

    for (int i = 0; i < 3; ++i)
        queue.push(queueTestItem(i));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(queue.pop(out));
        EXPECT_EQ(out->level, i);
    }
    // A push between pops is seen after the items already known.
    queue.push(queueTestItem(3));
    for (int i = 2; i < 4; ++i) {
        ASSERT_TRUE(queue.pop(out));
        EXPECT_EQ(out->level, i);
    }
    // After the last filled node the queue is empty again, and a later push is seen.
    EXPECT_FALSE(queue.pop(out));
    EXPECT_EQ(out->level, 3);
    queue.push(queueTestItem(4));
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out->level, 4);
    EXPECT_FALSE(queue.pop(out));
}

TEST(LoggingQueue, ReleasesItsItemsWhenDestroyed)
{
    std::weak_ptr<CLoggingItem> watched;
    {
        CLoggingQueue queue;
        auto item = queueTestItem(0);
        watched = item;
        queue.push(std::move(item));
        // A long queue is released without deep recursion.
        for (int i = 0; i < 200000; ++i)
            queue.push(queueTestItem(i));
    }
    EXPECT_TRUE(watched.expired());
}

TEST(LoggingQueue, ManyProducersOneConsumer)
{
    CLoggingQueue queue;
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 5000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kPerProducer; ++i)
                queue.push(queueTestItem(p * kPerProducer + i));
        });
    }
    std::vector<int> next(kProducers, 0);
    int received = 0;
    std::shared_ptr<CLoggingItem> out;
    while (received < kProducers * kPerProducer) {
        if (!queue.pop(out)) {
            std::this_thread::yield();
            continue;
        }
        const int producer = out->level / kPerProducer;
        EXPECT_EQ(out->level % kPerProducer, next[producer]); // each producer's order kept
        next[producer] = out->level % kPerProducer + 1;
        ++received;
    }
    for (std::thread& producer : producers)
        producer.join();
    EXPECT_FALSE(queue.pop(out));
}

TEST(AsyncLogging, OffUnlessStarted)
{
    CLoggingManager manager;
    EXPECT_FALSE(manager.isAsynchronous());
}

TEST(AsyncLogging, RecordsOfSeveralThreadsArriveInTicketOrderAndNoneIsLost)
{
    auto sink = std::make_shared<logts::CaptureSink>();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    {
        auto manager = logts::makeCaptureManager(sink);
        std::vector<std::unique_ptr<CLogger>> loggers;
        for (int t = 0; t < kThreads; ++t)
            loggers.push_back(std::make_unique<CLogger>(
                CStringUtf8(("Async" + std::to_string(t)).c_str()), *manager));
        logts::configureFromText(*manager, "<logging appenders='c' level='info'>"
                                           "<appender name='c' type='capture'/></logging>");
        manager->startWriterThread();
        EXPECT_TRUE(manager->isAsynchronous());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kPerThread; ++i)
                    ORV_LOG(*loggers[t], logging::INFO, CStringUtf8::fromInt(i));
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // Posted just before the manager goes: still written by the last drain.
        loggers[0]->log(logging::INFO, "last");
        loggers.clear();
        manager.reset();
    }
    const auto texts = sink->textsOf("c");
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kPerThread + 1));
    EXPECT_NE(texts.back().find("[Async0] last\n\n"), std::string::npos);
    // Each thread's tickets grow, so its records arrive in its own order.
    std::map<std::string, int> next;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::size_t open = texts[i].find('[');
        const std::size_t close = texts[i].find("] ");
        const std::string name = texts[i].substr(open + 1, close - open - 1);
        const int number = std::stoi(texts[i].substr(close + 2));
        EXPECT_EQ(number, next[name]) << name;
        next[name] = number + 1;
    }
    EXPECT_EQ(next.size(), static_cast<std::size_t>(kThreads));
}

} // namespace
