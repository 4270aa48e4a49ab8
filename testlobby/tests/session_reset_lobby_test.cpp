// Ending a session while a login is still unanswered, over a real connection to the test
// lobby: the lobby server object's login marks go, the clubs go, and nothing else of a
// session that never began is touched or announced.

#include "base/date_time.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "testlobby/lobby_auto_answers.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"

#include <gtest/gtest.h>

namespace Poker::testlobby {
namespace {

using orv::base::CStringUtf8;

TEST(SessionResetLobbyTest, AnUnansweredLoginIsDroppedWithoutAnnouncingAnything)
{
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CTestLobby lobby;
    lobby.onMessage(kLoginType, [](std::uint32_t, const auto&) {}); // never answered
    CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
    client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    ASSERT_TRUE(client.passUntil([&] { return client.count(cdm::ntReady) == 1; }));
    client.model.requestLogin(CStringUtf8("gina"), CStringUtf8("pw"), CStringUtf8(), '_', false,
                              nullptr);
    ASSERT_TRUE(client.passUntil([&] { return client.model.lobbyServer().isLoginPending(); }));
    client.model.lobbyServer().setAuthorized(true);
    CClubInfo club;
    club.id = 3;
    client.model.clubs().updateClub(club);
    client.model.account().setBalance('R', 500);
    client.posted.clear();

    client.model.resetSession(false);
    // What the reset posted, without a pass that would add what the lobby sends meanwhile.
    while (std::unique_ptr<CNotification> next = client.model.notifications().pop()) {
        client.posted.push_back(std::move(next));
    }

    EXPECT_FALSE(client.model.lobbyServer().isLoginPending());
    EXPECT_FALSE(client.model.lobbyServer().isAuthorized());
    EXPECT_TRUE(client.model.lobbyServer().isConnected());
    EXPECT_TRUE(client.model.clubs().getClubs(true).empty());
    EXPECT_EQ(client.postedTypes(), std::vector<int>{cdm::ntClubsListUpdated});
    EXPECT_FALSE(client.model.sessionState().isLoggedIn());
    EXPECT_EQ(client.model.account().getBalance('R'), 500);
    EXPECT_EQ(client.model.sessionState().getLogin(), CStringUtf8("gina"));
}

} // namespace
} // namespace Poker::testlobby
