#include "datamodel/stores/tournament_subscriptions.h"

#include <QObject>

#include <gtest/gtest.h>

#include <vector>

namespace Poker::cdm {
namespace {

constexpr std::uint32_t kWatchedTournament = 31;

// The data model's use of the registry: a subscription is sent when beginSubscribe says so
// and the window is listed when the server confirms; an unsubscription is sent when the last
// window leaves while the lobby is connected.
struct SubscriptionFlow
{
    CTournamentSubscriptions registry;
    bool lobbyConnected = true;
    int subscribesSent = 0;
    int unsubscribesSent = 0;

    void subscribe(const QObject* window, bool force)
    {
        if (registry.beginSubscribe(kWatchedTournament, window, force)) {
            ++subscribesSent;
        }
    }
    void answer(const QObject* window, bool accepted)
    {
        if (accepted) {
            registry.addSubscriber(kWatchedTournament, window);
        }
    }
    void unsubscribe(const QObject* window)
    {
        if (registry.endSubscribe(kWatchedTournament, window) && lobbyConnected) {
            ++unsubscribesSent;
        }
    }
};

enum class SubscriptionOp
{
    Subscribe,
    ForceSubscribe,
    Accept,
    Refuse,
    Unsubscribe,
    Disconnect
};

struct SubscriptionStep
{
    SubscriptionOp op;
    int window; // 0 or 1
};

struct SubscriptionCase
{
    const char* name;
    std::vector<SubscriptionStep> steps;
    int subscribes;
    int unsubscribes;
    bool listed;
};

TEST(TournamentSubscriptionsTest, OneRequestForTheFirstAndForTheLastWindow)
{
    const std::vector<SubscriptionCase> cases = {
        {"two windows before the first confirmation both subscribe",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Subscribe, 1},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Accept, 1}},
         2,
         0,
         true},
        {"first of two leaving sends nothing, the last one unsubscribes",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Subscribe, 1},
          {SubscriptionOp::Unsubscribe, 0}},
         1,
         0,
         true},
        {"both leave",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Subscribe, 1},
          {SubscriptionOp::Unsubscribe, 1},
          {SubscriptionOp::Unsubscribe, 0}},
         1,
         1,
         false},
        {"a refused window is not listed and leaves silently",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Refuse, 0},
          {SubscriptionOp::Unsubscribe, 0}},
         1,
         0,
         false},
        {"leaving while disconnected sends nothing",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Disconnect, 0},
          {SubscriptionOp::Unsubscribe, 0}},
         1,
         0,
         false},
        {"forced renewal after a reconnection sends again, one window stays",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::ForceSubscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Unsubscribe, 0}},
         2,
         1,
         false},
        {"a window leaving that never watched changes nothing",
         {{SubscriptionOp::Subscribe, 0},
          {SubscriptionOp::Accept, 0},
          {SubscriptionOp::Unsubscribe, 1}},
         1,
         0,
         true},
    };
    for (const SubscriptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        QObject windows[2];
        SubscriptionFlow flow;
        for (const SubscriptionStep& step : c.steps) {
            const QObject* window = &windows[step.window];
            switch (step.op) {
            case SubscriptionOp::Subscribe:
                flow.subscribe(window, false);
                break;
            case SubscriptionOp::ForceSubscribe:
                flow.subscribe(window, true);
                break;
            case SubscriptionOp::Accept:
                flow.answer(window, true);
                break;
            case SubscriptionOp::Refuse:
                flow.answer(window, false);
                break;
            case SubscriptionOp::Unsubscribe:
                flow.unsubscribe(window);
                break;
            case SubscriptionOp::Disconnect:
                flow.lobbyConnected = false;
                break;
            }
        }
        EXPECT_EQ(flow.subscribesSent, c.subscribes);
        EXPECT_EQ(flow.unsubscribesSent, c.unsubscribes);
        EXPECT_EQ(flow.registry.hasSubscribers(kWatchedTournament), c.listed);
    }
}

TEST(TournamentSubscriptionsTest, TournamentLeavesTheRegistryWithItsLastWindow)
{
    QObject a;
    QObject b;
    CTournamentSubscriptions registry;
    registry.addSubscriber(5, &a);
    registry.addSubscriber(5, &a);
    registry.addSubscriber(5, &b);
    registry.removeSubscriber(5, &a);
    EXPECT_TRUE(registry.hasSubscribers(5));
    registry.removeSubscriber(5, &b);
    EXPECT_FALSE(registry.hasSubscribers(5));
    registry.removeSubscriber(6, &b);
    EXPECT_FALSE(registry.hasSubscribers(6));
}

} // namespace
} // namespace Poker::cdm
