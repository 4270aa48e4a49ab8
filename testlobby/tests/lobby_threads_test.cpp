// The data model's two threads at work together: the worker handles a burst from the lobby
// while the test's thread, standing in for the GUI, sends requests, asks the dispatcher and
// takes notifications. Built with ThreadSanitizer (VQ_TSAN=1 ./test.sh -L testlobby) it
// reports any data race or lock-order inversion; in every build it checks that nothing is lost
// or reordered.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "testlobby/test_lobby.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Poker::testlobby {
namespace {

using namespace std::chrono_literals;
using orv::base::CStringUtf8;

constexpr int kBurstResult = 1;
constexpr int kBurstGetTablesList = 15;

TEST(LobbyThreadsTest, GuiRequestsDuringAWorkerBurstLoseAndReorderNothing)
{
    CTestLobby lobby;
    lobby.setAutoAnswers(false);
    cdm::CConnectionSettings settings;
    settings.simpleSocket = true;
    cdm::CClientDataModel model(settings);
    model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    ASSERT_TRUE(lobby.waitForSessions(1, 10s));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!model.lobbyServer().isConnected() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(model.lobbyServer().isConnected());
    model.lobbyServer().setReady(true);

    constexpr int kBurst = 3000;
    constexpr int kRequests = 300;
    std::thread burst([&lobby] {
        const std::uint32_t session = lobby.sessions().front();
        for (int i = 0; i < kBurst; ++i) {
            auto message = CMessageFactory::instance().createInstance(kBurstResult);
            message->setValue<int>("resultCodeExt", i);
            lobby.send(session, message);
        }
    });

    std::vector<std::uint32_t> sentIds;
    int nextBurstValue = 0;
    int pendingQueries = 0;
    const auto takeNotifications = [&] {
        while (auto notification = model.notifications().pop()) {
            if (notification->type == cdm::ntMessage &&
                notification->message->type().id() == kBurstResult) {
                EXPECT_EQ(notification->message->value<int>("resultCodeExt"), nextBurstValue);
                ++nextBurstValue;
            }
        }
    };
    for (int i = 0; i < kRequests; ++i) {
        auto request = CMessageFactory::instance().createInstance(kBurstGetTablesList);
        model.dispatcher().registerRequest(model.lobbyServer(), request, &sentIds);
        model.lobbyServer().send(request);
        sentIds.push_back(request->id());
        pendingQueries += model.dispatcher().isRequestPending(kBurstGetTablesList) ? 1 : 0;
        takeNotifications();
    }
    burst.join();
    EXPECT_EQ(pendingQueries, kRequests);

    const auto end = std::chrono::steady_clock::now() + 20s;
    while (nextBurstValue < kBurst && std::chrono::steady_clock::now() < end) {
        takeNotifications();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(nextBurstValue, kBurst);

    std::vector<std::uint32_t> arrivedIds;
    while (arrivedIds.size() < sentIds.size() && std::chrono::steady_clock::now() < end) {
        if (auto arrived = lobby.waitForMessage(kBurstGetTablesList, 100ms)) {
            arrivedIds.push_back(arrived->message->id());
        }
    }
    EXPECT_EQ(arrivedIds, sentIds);
}

} // namespace
} // namespace Poker::testlobby
