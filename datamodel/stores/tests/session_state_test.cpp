#include "base/date_time.h"
#include "datamodel/stores/session_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

class SessionStateTest : public ::testing::Test
{
protected:
    ScopedTimeSource clock{"2024-03-10 23:59:30"};
    CSessionState state;

    void loginAs(const char* name, const char* password)
    {
        state.beginLogin(CStringUtf8(name), CStringUtf8(password), true);
        state.markLoggedIn();
    }
};

TEST_F(SessionStateTest, FreshStateIsLoggedOutWithoutSessionOrStatistics)
{
    EXPECT_FALSE(state.isLoggedIn());
    EXPECT_FALSE(state.isLobbyConnected());
    EXPECT_FALSE(state.isLoginProblemClaimed());
    EXPECT_EQ(state.getLoginTime(), nullDateTime());
    EXPECT_EQ(state.getLobbyStateTime(), nullDateTime());
    EXPECT_EQ(state.getSecondsSinceLogin(), 0u);
    EXPECT_EQ(state.getServerUpTime(), 0u);
    EXPECT_FALSE(state.hasSessionStartBalance('R'));
    EXPECT_EQ(state.getSessionStartBalance('R'), 0);
    EXPECT_TRUE(state.getLogin().isEmpty());
    EXPECT_FALSE(state.getRememberLogin());
}

// The session runs from the first accepted login across midnight, a reconnection and the
// automatic re-login, and ends only when the credentials are forgotten.
TEST_F(SessionStateTest, SessionSurvivesReconnectionAndEndsWhenCredentialsAreForgotten)
{
    loginAs("ann", "pw");
    state.setSessionStartBalanceOnce('R', 1500);
    clock.advance(45);

    // ConnectionClosed: logged out but keeping the credentials, then the connection reset.
    EXPECT_TRUE(state.resetLoginState(false));
    state.resetConnection();
    EXPECT_FALSE(state.isLoggedIn());
    EXPECT_EQ(state.getLogin(), CStringUtf8("ann"));
    EXPECT_EQ(state.getPassword(), CStringUtf8("pw"));
    EXPECT_EQ(state.getSecondsSinceLogin(), 45u);

    clock.advance(10);
    state.markLoggedIn(); // the automatic re-login keeps the first stamp
    EXPECT_EQ(state.getLoginTime(), CStringUtf8("2024-03-10 23:59:30"));
    EXPECT_EQ(state.getSecondsSinceLogin(), 55u);
    EXPECT_FALSE(state.setSessionStartBalanceOnce('R', 99));
    EXPECT_EQ(state.getSessionStartBalance('R'), 1500);

    // The server ends the login with a reason that forgets the credentials.
    EXPECT_TRUE(state.resetLoginState(true));
    EXPECT_TRUE(state.getLogin().isEmpty());
    EXPECT_TRUE(state.getPassword().isEmpty());
    EXPECT_TRUE(state.getLoginToken().isEmpty());
    EXPECT_EQ(state.getSecondsSinceLogin(), 0u);
    EXPECT_FALSE(state.hasSessionStartBalance('R'));

    clock.advance(5);
    state.markLoggedIn();
    EXPECT_EQ(state.getLoginTime(), CStringUtf8("2024-03-11 00:00:30"));
}

// What each event of a login session does to a logged-in state with credentials, a token and
// a session-start balance.
TEST_F(SessionStateTest, LoginEventsKeepOrForgetTheCredentials)
{
    struct Case
    {
        const char* event;
        std::function<void(CSessionState&)> apply;
        bool loggedIn;
        bool credentials;
        bool token;
        bool session;
    };
    const std::vector<Case> cases = {
        {"ConnectionClosed",
         [](CSessionState& s) {
             s.resetLoginState(false);
             s.resetConnection();
         },
         false, true, true, true},
        {"login refused, credentials kept", [](CSessionState& s) { s.resetLoginState(false); },
         false, true, true, true},
        {"login ended, credentials forgotten", [](CSessionState& s) { s.resetLoginState(true); },
         false, false, false, false},
        {"requestLogout", [](CSessionState& s) { s.forgetCredentials(); }, true, false, false,
         false},
        {"token refused", [](CSessionState& s) { s.setLoginToken(CStringUtf8()); }, true, true,
         false, true},
        {"automatic re-login", [](CSessionState& s) { s.markLoggedIn(); }, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        CSessionState session;
        session.beginLogin(CStringUtf8("ann"), CStringUtf8("pw"), true);
        session.setLoginToken(CStringUtf8("tok"));
        session.markLoggedIn();
        session.setSessionStartBalance('R', 300);
        c.apply(session);
        EXPECT_EQ(session.isLoggedIn(), c.loggedIn);
        EXPECT_EQ(session.getLogin() == CStringUtf8("ann"), c.credentials);
        EXPECT_EQ(session.getPassword() == CStringUtf8("pw"), c.credentials);
        EXPECT_EQ(session.getLoginToken() == CStringUtf8("tok"), c.token);
        EXPECT_EQ(session.getLoginTime() != nullDateTime(), c.session);
        EXPECT_EQ(session.getSessionStartBalance('R'), c.session ? 300 : 0);
        EXPECT_TRUE(session.getRememberLogin());
    }
}

TEST_F(SessionStateTest, ResetLoginStateWhileLoggedOutChangesNothing)
{
    state.beginLogin(CStringUtf8("bob"), CStringUtf8("secret"), false);
    state.setLoginToken(CStringUtf8("tok"));
    EXPECT_FALSE(state.resetLoginState(true));
    EXPECT_EQ(state.getLogin(), CStringUtf8("bob"));
    EXPECT_EQ(state.getLoginToken(), CStringUtf8("tok"));
}

TEST_F(SessionStateTest, UpTimeAdvancesFromTheLastStatisticsAndSurvivesTheConnectionReset)
{
    CLobbyStateInfo info;
    info.upTime = 1000;
    info.activePlayers = 70;
    info.chatDisabled = true;
    info.smartJackpot = 123456789012LL;
    info.playingPlayersEffective = 9;
    info.lobbyStatDetails.resize(2);
    info.tablesNonEmpty = 4;
    state.setLobbyConnected(true);
    state.storeLobbyState(info);
    clock.advance(20);
    EXPECT_EQ(state.getServerUpTime(), 1020u);

    state.resetConnection();
    EXPECT_FALSE(state.isLobbyConnected());
    const CLobbyStateInfo after = state.getLobbyState();
    EXPECT_EQ(after.upTime, 0);
    EXPECT_EQ(after.activePlayers, 0);
    EXPECT_FALSE(after.chatDisabled);
    EXPECT_EQ(after.smartJackpot, 0);
    EXPECT_EQ(after.playingPlayersEffective, 0);
    EXPECT_EQ(after.lobbyStatDetails.size(), 2u);
    EXPECT_EQ(after.tablesNonEmpty, 4);
    EXPECT_EQ(state.getServerUpTime(), 20u);
}

TEST_F(SessionStateTest, ClockSetBackBeforeTheLoginGivesZeroNotAWrappedCount)
{
    loginAs("ann", "pw");
    clock.advance(-3600);
    EXPECT_EQ(state.getSecondsSinceLogin(), 0u);
}

// The login problem goes to exactly one claimer until a new login attempt or an accepted
// login releases it.
TEST_F(SessionStateTest, LoginProblemIsClaimedOnceUntilReleased)
{
    struct Case
    {
        const char* release;
        std::function<void(CSessionState&)> act;
    };
    const std::vector<Case> releases = {
        {"beginLogin",
         [](CSessionState& s) { s.beginLogin(CStringUtf8("a"), CStringUtf8("b"), false); }},
        {"markLoggedIn", [](CSessionState& s) { s.markLoggedIn(); }},
    };
    for (const Case& c : releases) {
        SCOPED_TRACE(c.release);
        CSessionState session;
        EXPECT_TRUE(session.claimLoginProblem());
        EXPECT_FALSE(session.claimLoginProblem());
        EXPECT_TRUE(session.isLoginProblemClaimed());
        c.act(session);
        EXPECT_FALSE(session.isLoginProblemClaimed());
        EXPECT_TRUE(session.claimLoginProblem());
    }
}

TEST_F(SessionStateTest, ConcurrentSinksClaimTheLoginProblemExactlyOnce)
{
    std::atomic<int> winners{0};
    std::vector<std::thread> sinks;
    for (int i = 0; i < 8; ++i) {
        sinks.emplace_back([this, &winners] {
            if (state.claimLoginProblem()) {
                ++winners;
            }
        });
    }
    for (std::thread& sink : sinks) {
        sink.join();
    }
    EXPECT_EQ(winners.load(), 1);
}

TEST_F(SessionStateTest, EarlierFlagNamesStillReachTheLobbyConnectedFlag)
{
    state.setConfigured(true);
    EXPECT_TRUE(state.isLobbyConnected());
    state.setLobbyConnected(false);
    EXPECT_FALSE(state.isConfigured());
}

} // namespace
} // namespace Poker::cdm
