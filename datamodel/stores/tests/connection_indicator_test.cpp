#include "datamodel/stores/connection_indicator.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/protocol_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace Poker::cdm {
namespace {

constexpr int kIndicatorPing = 277;
constexpr int kIndicatorTablesList = 15;
constexpr int kIndicatorLogin = 4;

// The monotonic clock, the indicator's only time source, in whole microseconds while the
// fixture lives: ages never depend on the system's wall clock.
class ConnectionIndicatorTest : public ::testing::Test
{
protected:
    ConnectionIndicatorTest()
    {
        s_now = 5000000000LL;
        setTimeSourceForTesting(&ConnectionIndicatorTest::now);
    }
    ~ConnectionIndicatorTest() override { setTimeSourceForTesting(nullptr); }

    static void advanceMs(std::int64_t ms) { s_now += ms * 1000; }
    static std::int64_t now() { return s_now; }

    void connect() { indicator.onResponse(0); }

    static inline std::int64_t s_now = 0;
    CConnectionIndicator indicator;
};

TEST_F(ConnectionIndicatorTest, StartsDisconnectedAndConnectedWithoutAnswersIsWorst)
{
    EXPECT_EQ(indicator.getState(), 4);
    connect(); // an answer to nothing tracked still marks the connection up
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), CConnectionIndicator::kNoAnswerMs);
    EXPECT_EQ(indicator.getState(), 4);
}

TEST_F(ConnectionIndicatorTest, LevelOfOneAnsweredPing)
{
    struct Case
    {
        std::int64_t answerMs;
        int level;
    };
    const std::vector<Case> cases = {{120, 0},  {150, 0},  {151, 1},  {350, 1}, {351, 2},
                                     {1500, 2}, {1501, 3}, {2000, 3}, {2001, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerMs);
        CConnectionIndicator fresh;
        fresh.onRequestSent(kIndicatorPing, 7);
        advanceMs(c.answerMs);
        fresh.onResponse(7);
        advanceMs(60000); // a minute later the answer time still holds
        EXPECT_EQ(fresh.getAverageResponseTimeMs(), static_cast<std::uint32_t>(c.answerMs));
        EXPECT_EQ(fresh.getState(), c.level);
    }
}

TEST_F(ConnectionIndicatorTest, WaitingRequestCountsWithItsWaitSoFar)
{
    indicator.onRequestSent(kIndicatorPing, 1);
    advanceMs(120);
    indicator.onResponse(1);
    indicator.onRequestSent(kIndicatorPing, 2);
    advanceMs(500);
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), 310u);
    EXPECT_EQ(indicator.getState(), 1);
}

TEST_F(ConnectionIndicatorTest, UntrackedTypesAndOldRequestsDoNotCount)
{
    indicator.onRequestSent(kIndicatorLogin, 1);
    connect();
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), CConnectionIndicator::kNoAnswerMs);

    indicator.onRequestSent(kIndicatorTablesList, 2);
    advanceMs(100);
    indicator.onResponse(2);
    advanceMs(300000 - 100); // exactly five minutes after sending: old
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), CConnectionIndicator::kNoAnswerMs);
    indicator.onRequestSent(kIndicatorPing, 3);
    advanceMs(40);
    indicator.onResponse(3);
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), 40u);
}

TEST_F(ConnectionIndicatorTest, DisconnectionsCountForFiveMinutes)
{
    connect();
    indicator.onDisconnected();
    EXPECT_EQ(indicator.getState(), 4);
    EXPECT_FALSE(indicator.hasRecentDisconnections());
    advanceMs(200000);
    indicator.onDisconnected();
    EXPECT_EQ(indicator.getRecentDisconnectionCount(), 2);
    EXPECT_TRUE(indicator.hasRecentDisconnections());
    advanceMs(100000);
    EXPECT_EQ(indicator.getRecentDisconnectionCount(), 1);
}

TEST_F(ConnectionIndicatorTest, MessagesOfTheConnectionFeedIt)
{
    const std::shared_ptr<CMessage> ping =
        CMessageFactory::instance().createInstance(kIndicatorPing);
    const std::shared_ptr<CMessage> result = CMessageFactory::instance().createInstance(1);
    result->setValue<unsigned int>("srcMsgId", ping->id());
    indicator.onRequestSent(*ping);
    advanceMs(200);
    indicator.onMessageReceived(*result);
    EXPECT_EQ(indicator.getAverageResponseTimeMs(), 200u);
    EXPECT_EQ(indicator.getState(), 1);
}

} // namespace
} // namespace Poker::cdm
