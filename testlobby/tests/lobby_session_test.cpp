// The lobby session end to end against the test lobby: the handshake, the configuration, the
// automatic login, what the login's results do, and logging in again after a lost connection.
// The data model runs without its worker thread; the tests take its steps.

#include "base/date_time.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/cash_info.h"
#include "protocol/vector_field.h"
#include "testlobby/lobby_auto_answers.h"
#include "testlobby/lobby_configuration.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"

#include <gtest/gtest.h>

namespace Poker::testlobby {
namespace {

using namespace std::chrono_literals;
using orv::base::CStringUtf8;

constexpr int kSessionServerVersion = 669;
constexpr int kSessionConnectionClosed = 2;
constexpr int kSessionGetBalance = 37;
constexpr int kSessionRulesConfigRequest = 300;
constexpr int kSessionGetCurrencyExchangeRateList = 446;
constexpr int kSessionSetDeviceLabel = 358;
constexpr int kSessionSetDisplayMoneyType = 680;

std::shared_ptr<CMessage> sessionMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

// The types the lobby received, in order.
std::vector<int> receivedTypes(const CTestLobby& lobby)
{
    std::vector<int> types;
    for (const CReceivedMessage& received : lobby.received()) {
        types.push_back(received.message->type().id());
    }
    return types;
}

int countOf(const std::vector<int>& types, int type)
{
    return static_cast<int>(std::count(types.begin(), types.end(), type));
}

class LobbySessionTest : public ::testing::TestWithParam<ClientTransport>
{
protected:
    LobbySessionTest()
        : lobby(connectionLobbyOptions(GetParam(), &testCertificates().server)),
          client(connectionClientSettings(GetParam()), true)
    {}

    void storeCredentials(const char* login, const char* password)
    {
        client.model.sessionState().setLogin(CStringUtf8(login));
        client.model.sessionState().setPassword(CStringUtf8(password));
    }
    void connect()
    {
        client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    }
    bool loggedIn()
    {
        return client.passUntil([this] { return client.model.lobbyServer().isAuthorized(); });
    }

    ScopedTimeSource dates{CStringUtf8("2026-03-01 12:00:00")};
    CTestLobby lobby;
    CDrivenModel client;
};

TEST_P(LobbySessionTest, HandshakeConfigurationAndAutomaticLogin)
{
    storeCredentials("alice", "secret");
    connect();
    ASSERT_TRUE(loggedIn()) << ::testing::PrintToString(receivedTypes(lobby)) << " errors "
                            << ::testing::PrintToString(lobby.errors()) << " posted "
                            << ::testing::PrintToString(client.postedTypes());

    const std::vector<int> types = receivedTypes(lobby);
    const std::vector<int> expectedStart = {kClientVersionType,
                                            kGetClientConfigType,
                                            kSessionRulesConfigRequest,
                                            kGetCurrencyListType,
                                            kSessionGetCurrencyExchangeRateList,
                                            kSessionSetDeviceLabel,
                                            kSessionSetDisplayMoneyType,
                                            kGetCountriesType};
    ASSERT_GE(types.size(), expectedStart.size());
    EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + expectedStart.size()), expectedStart);
    EXPECT_EQ(countOf(types, kLoginType), 1);

    const CMessage& version = *lobby.received().front().message;
    EXPECT_EQ(version.value<CStringUtf8>("clientVersion"), CStringUtf8("Velmarquist"));
    EXPECT_EQ(version.value<unsigned int>("protocolVersion"), 349u);

    EXPECT_EQ(client.count(cdm::ntReady), 1);
    EXPECT_TRUE(client.passUntil([this] { return client.count(cdm::ntConfigUpdated) == 1; }));
    EXPECT_EQ(client.count(cdm::ntAuthorizationStateUpdated), 1);
    EXPECT_TRUE(client.model.isConfigReceived());
    EXPECT_TRUE(client.model.sessionState().isLoggedIn());
    EXPECT_EQ(client.model.account().getPlayerId(), lobbyPlayerId("alice"));
}

TEST_P(LobbySessionTest, HeldRequestsWaitForTheLoginsResultAndLeaveInOrder)
{
    connect();
    ASSERT_TRUE(client.passUntil([this] { return client.count(cdm::ntReady) == 1; }));
    lobby.clearReceived();

    // The login's answer comes late; what is asked meanwhile waits for it.
    lobby.delayReplies(300ms);
    client.model.requestLogin(CStringUtf8("bob"), CStringUtf8("pw"), CStringUtf8(), '_', false,
                              nullptr);
    client.model.requestGetBalance(nullptr);
    client.model.requestAddPlayMoney(nullptr);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(client.passUntil([this] { return receivedTypes(lobby).size() >= 3; }));
    const std::vector<int> types = receivedTypes(lobby);
    EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + 3),
              (std::vector<int>{kLoginType, kSessionGetBalance, 38}));
}

TEST_P(LobbySessionTest, ALostConnectionLogsInAgainBeforeAnyHeldRequest)
{
    storeCredentials("carol", "pw");
    connect();
    ASSERT_TRUE(loggedIn());
    lobby.closeAll();
    // The loss is declared (its "ConnectionClosed" queued) before the retry clock runs.
    ASSERT_TRUE(client.passUntil([this] { return client.hasReceived(kSessionConnectionClosed); }));
    lobby.clearReceived();
    // Asked while the connection is down: held until the new login is accepted.
    client.model.requestGetBalance(nullptr);

    dates.advance(1);
    ASSERT_TRUE(client.passUntil([this] { return lobby.acceptedCount() == 2; }));
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(client.passUntil(
        [this] { return countOf(receivedTypes(lobby), kSessionGetBalance) == 1; }));
    const std::vector<int> types = receivedTypes(lobby);
    const auto login = std::find(types.begin(), types.end(), kLoginType);
    const auto balance = std::find(types.begin(), types.end(), kSessionGetBalance);
    EXPECT_EQ(countOf(types, kLoginType), 1);
    EXPECT_LT(login, balance);
    EXPECT_EQ(client.model.account().getPlayerId(), lobbyPlayerId("carol"));
}

TEST_P(LobbySessionTest, ALostConnectionEmptiesTheTablesDynamicPartsAndTellsTheListsOnce)
{
    connect();
    ASSERT_TRUE(client.passUntil([this] { return client.hasReceived(kSessionServerVersion); }));
    CTableInfoPermanent permanent;
    permanent.tableId = 41;
    permanent.name = CStringUtf8("Oak");
    client.model.tables().setTablePermanent(permanent);
    CTablePlayerInfo seat;
    seat.playerId = 9;
    client.model.tables().setTableSeats(41, {seat});

    lobby.closeAll();
    ASSERT_TRUE(client.passUntil([this] { return client.hasReceived(kSessionConnectionClosed); }));
    EXPECT_EQ(client.count(cdm::ntTablesListUpdated), 1);
    EXPECT_TRUE(client.model.tables().getTableSeats(41).empty());
    EXPECT_EQ(client.model.tables().getTablePermanent(41).name, CStringUtf8("Oak"));
}

// What the server tells of the account after a login: the details (the first ones after a
// login marked as such), the balances and table stacks, the lobby statistics, the session's
// authentication text, a changed password, and a notice that ends the login.
TEST_P(LobbySessionTest, TheAccountFollowsWhatTheServerTells)
{
    storeCredentials("hank", "pw");
    connect();
    ASSERT_TRUE(loggedIn());
    const std::uint32_t session = lobby.sessions().front();
    lobby.onMessage(282, [this](std::uint32_t to, const auto& request) {
        auto answer = sessionMessage(283);
        answer->template setValue<unsigned int>("srcMsgId", request->id());
        answer->template setValue<long long>("balance", 1500);
        answer->template setValue<long long>("tableStacks", 250);
        lobby.reply(to, answer);
    });

    auto details = sessionMessage(51);
    details->setValue<CStringUtf8>("nickName", CStringUtf8("Hank"));
    details->setValue<CStringUtf8>("eMail", CStringUtf8("hank@example.com"));
    details->setValue<int>("playerLevel", 4);
    details->field<CRecordVecHolder<CCashInfo>>("cashInfoList")
        .assign({CCashInfo('R', 1000), CCashInfo('P', 70000)});
    lobby.send(session, details);
    ASSERT_TRUE(client.passUntil([this] {
        const CNotification* balance = client.last(cdm::ntAccountUpdated);
        return balance && balance->getTag() == CStringUtf8("tableStacks");
    }));
    EXPECT_EQ(client.model.account().getAccountData().nickName, CStringUtf8("Hank"));
    EXPECT_EQ(client.model.account().getPlayerLevel(), 4u);
    EXPECT_EQ(client.model.account().getBalance('P'), 70000);
    EXPECT_EQ(client.model.account().getBalance('R'), 1500);
    EXPECT_EQ(client.model.account().getTableStacks('R'), 250);
    EXPECT_EQ(client.model.sessionState().getSessionStartBalance('R'), 1750);
    int firstDetails = -1;
    for (const auto& notification : client.posted) {
        if (notification->type == cdm::ntAccountUpdated && firstDetails < 0) {
            firstDetails = notification->getIntParam();
        }
    }
    EXPECT_EQ(firstDetails, 1);

    client.posted.clear();
    lobby.send(session, details);
    auto state = sessionMessage(52);
    state->setValue<int>("activePlayers", 321);
    lobby.send(session, state);
    auto auth = sessionMessage(58);
    auth->setValue<CStringUtf8>("auth", CStringUtf8("session-auth"));
    lobby.send(session, auth);
    // The three messages may arrive in separate reads: wait for the last one's effect too.
    ASSERT_TRUE(client.passUntil([this] {
        return client.count(cdm::ntLobbyStateUpdated) == 1 &&
               client.model.miniConfig().getAuthText() == CStringUtf8("session-auth");
    }));
    EXPECT_EQ(client.last(cdm::ntAccountUpdated)->getIntParam(), 0);
    EXPECT_EQ(client.model.sessionState().getLobbyState().activePlayers, 321);
    EXPECT_EQ(client.model.miniConfig().getAuthText(), CStringUtf8("session-auth"));

    lobby.onMessage(39, [this](std::uint32_t to, const auto& request) {
        auto result = sessionMessage(kResultType);
        result->template setValue<unsigned int>("srcMsgId", request->id());
        result->template setValue<int>("resultCode", 0);
        lobby.reply(to, result);
    });
    client.model.requestChangePassword(CStringUtf8("pw"), CStringUtf8("new-pw"), nullptr);
    ASSERT_TRUE(client.passUntil(
        [this] { return client.model.sessionState().getPassword() == CStringUtf8("new-pw"); }));

    auto notice = sessionMessage(32);
    notice->setValue<int>("resultCode", 21);
    lobby.send(session, notice);
    ASSERT_TRUE(client.passUntil([this] { return !client.model.sessionState().isLoggedIn(); }));
    EXPECT_TRUE(client.model.sessionState().getLogin().isEmpty());
    EXPECT_EQ(client.model.account().getPlayerId(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Transports, LobbySessionTest,
                         ::testing::Values(ClientTransport{false, false},
                                           ClientTransport{false, true},
                                           ClientTransport{true, false},
                                           ClientTransport{true, true}),
                         clientTransportName);

// What the server's protocol version decides: the configuration request from 256 on, a warning
// below 185, and the handshake goes on all the same.
TEST(LobbyServerVersionTest, TheFollowUpRequestsDependOnTheServersVersion)
{
    struct Case
    {
        std::uint32_t version;
        bool configurationAsked;
        bool inconsistent;
    };
    for (const Case& c :
         {Case{349, true, false}, Case{300, true, false}, Case{256, true, false},
          Case{255, false, false}, Case{185, false, false}, Case{184, false, true}}) {
        SCOPED_TRACE(c.version);
        ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
        CTestLobby lobby;
        lobby.onMessage(kClientVersionType, [&lobby, c](std::uint32_t session, const auto&) {
            auto version = sessionMessage(kSessionServerVersion);
            version->setValue<unsigned int>("protocolVersion", c.version);
            lobby.send(session, version);
            lobby.setProtocolVersion(c.version);
        });
        CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
        client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
        ASSERT_TRUE(client.passUntil(
            [&] { return countOf(receivedTypes(lobby), kGetCountriesType) == 1; }));
        const std::vector<int> types = receivedTypes(lobby);
        EXPECT_EQ(countOf(types, kGetClientConfigType), c.configurationAsked ? 1 : 0);
        EXPECT_EQ(countOf(types, kSessionRulesConfigRequest), c.configurationAsked ? 1 : 0);
        EXPECT_EQ(client.count(cdm::ntServerProtocolInconsistence), c.inconsistent ? 1 : 0);
        EXPECT_EQ(client.model.getServerProtocolVersion(), std::int32_t(c.version));
    }
}

// What the lobby's "Result" codes do to a logged-in session.
TEST(LobbyResultCodeTest, ResultCodesEndTheLoginAsTheProtocolSays)
{
    struct Case
    {
        int code;
        bool loggedInAfter;
        bool credentialsKept;
        bool connectedAfter;
    };
    for (const Case& c :
         {Case{3, false, true, true}, Case{4, false, false, true}, Case{5, false, false, true},
          Case{9, true, true, false}, Case{13, true, true, true}, Case{25, true, true, true}}) {
        SCOPED_TRACE(c.code);
        ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
        CTestLobby lobby;
        CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
        client.model.sessionState().setLogin(CStringUtf8("dave"));
        client.model.sessionState().setPassword(CStringUtf8("pw"));
        client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
        ASSERT_TRUE(client.passUntil([&] { return client.model.lobbyServer().isAuthorized(); }));
        client.posted.clear();

        auto result = sessionMessage(kResultType);
        result->setValue<int>("resultCode", c.code);
        result->setValue<CStringUtf8>("text", CStringUtf8("bye"));
        lobby.send(lobby.sessions().front(), result);
        ASSERT_TRUE(client.passUntil([&] {
            return std::any_of(client.posted.begin(), client.posted.end(), [&](const auto& n) {
                return n->type == cdm::ntMessage && n->message->type().id() == kResultType &&
                       n->message->template value<int>("resultCode") == c.code;
            });
        }));
        client.pass();
        EXPECT_EQ(client.model.sessionState().isLoggedIn(), c.loggedInAfter);
        EXPECT_EQ(client.model.sessionState().getLogin().isEmpty(), !c.credentialsKept);
        EXPECT_EQ(client.model.lobbyServer().isConnected(), c.connectedAfter);
        if (c.code == 9) {
            const CNotification* inconsistent = client.last(cdm::ntServerProtocolInconsistence);
            ASSERT_NE(inconsistent, nullptr);
            EXPECT_EQ(inconsistent->getTag(), CStringUtf8("bye"));
        }
    }
}

// A login "Result" whose player id is not a number is a protocol error: nobody is logged in
// and nothing held is released.
TEST(LobbyResultCodeTest, AnAcceptedLoginWithoutANumericIdLogsNobodyIn)
{
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CTestLobby lobby;
    lobby.onMessage(kLoginType, [&lobby](std::uint32_t session, const auto& request) {
        auto result = sessionMessage(kResultType);
        result->setValue<unsigned int>("srcMsgId", request->id());
        result->setValue<int>("resultCode", 2);
        result->setValue<CStringUtf8>("text", CStringUtf8("not-a-number"));
        lobby.reply(session, result);
    });
    CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
    client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    ASSERT_TRUE(client.passUntil([&] { return client.count(cdm::ntReady) == 1; }));
    client.model.requestLogin(CStringUtf8("erin"), CStringUtf8("pw"), CStringUtf8(), '_', false,
                              nullptr);
    client.model.requestGetBalance(nullptr);
    ASSERT_TRUE(
        client.passUntil([&] { return client.count(cdm::ntServerProtocolInconsistence) == 1; }));
    for (int i = 0; i < 20; ++i) {
        client.pass();
    }
    EXPECT_FALSE(client.model.sessionState().isLoggedIn());
    EXPECT_FALSE(client.model.lobbyServer().isAuthorized());
    EXPECT_EQ(client.model.account().getPlayerId(), 0u);
    EXPECT_EQ(countOf(receivedTypes(lobby), kSessionGetBalance), 0);
}

// A login asked for before the connection exists goes out once: the flush of the held
// messages sends it and keeps the rest until its result; the configuration does not log in a
// second time.
TEST(LobbyResultCodeTest, ALoginRequestedWhileDisconnectedIsSentOnce)
{
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CTestLobby lobby;
    CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
    client.model.requestLogin(CStringUtf8("frank"), CStringUtf8("pw"), CStringUtf8(), '_', false,
                              nullptr);
    client.model.requestGetBalance(nullptr);
    client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    ASSERT_TRUE(client.passUntil([&] { return client.model.lobbyServer().isAuthorized(); }));
    ASSERT_TRUE(
        client.passUntil([&] { return countOf(receivedTypes(lobby), kSessionGetBalance) == 1; }));
    for (int i = 0; i < 10; ++i) {
        client.pass();
    }
    const std::vector<int> types = receivedTypes(lobby);
    EXPECT_EQ(countOf(types, kLoginType), 1);
    EXPECT_LT(std::find(types.begin(), types.end(), kLoginType),
              std::find(types.begin(), types.end(), kSessionGetBalance));
}

} // namespace
} // namespace Poker::testlobby
