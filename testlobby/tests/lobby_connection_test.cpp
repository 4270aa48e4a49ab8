// The client's connection and data model against the test lobby: a real peer on 127.0.0.1,
// over raw and WebSocket framing, plain and TLS. The data model runs without its worker
// thread; the tests take its steps themselves, with the date-time clock held still and moved
// by hand, so retry delays and time-outs pass without sleeping.

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/net/net_utils.h"
#include "datamodel/client_data_model.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/fake_server_host.h"
#include "datamodel/tests/ws_node_peer_process.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "testlobby/test_certificates.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Poker::testlobby {
namespace {

using namespace std::chrono_literals;
using cdm::CClientDataModel;
using cdm::CConnection;
using cdm::CConnectionSettings;
using cdm::CDataModelOptions;
using cdm::CNotification;
using orv::base::CStringUtf8;

constexpr int kLobbyResult = 1;
constexpr int kLobbyConnectionClosed = 2;
constexpr int kLobbyConnectionOpened = 3;
constexpr int kLobbyGetTablesList = 15;
constexpr int kLobbyClientPing = 277;
constexpr int kLobbyServerVersion = 669;

std::shared_ptr<CMessage> lobbyMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

class LobbyConnectionTest : public ::testing::TestWithParam<ClientTransport>
{
protected:
    LobbyConnectionTest()
        : lobby(connectionLobbyOptions(GetParam(), &testCertificates().server)),
          client(connectionClientSettings(GetParam()))
    {}

    CServerAddress lobbyAddress(const char* host = "127.0.0.1") const
    {
        return CServerAddress(CStringUtf8(host), lobby.port());
    }
    void connect()
    {
        client.model.setLobbyServer(lobbyAddress());
        ASSERT_TRUE(
            client.passUntil([this] { return client.hasReceived(kLobbyConnectionOpened); }));
        ASSERT_TRUE(lobby.waitForSessions(1, 5s));
    }

    ScopedTimeSource dates{CStringUtf8("2026-03-01 12:00:00")};
    CTestLobby lobby;
    CDrivenModel client;
};

TEST_P(LobbyConnectionTest, ConnectsAndExchangesMessagesBothWaysInOrder)
{
    connect();
    ASSERT_EQ(client.count(cdm::ntConnecting), 1);
    ASSERT_EQ(client.count(cdm::ntConnected), 1);
    EXPECT_EQ(client.last(cdm::ntConnected)->getTag(), CStringUtf8("lobby"));
    EXPECT_EQ(client.model.servers().getLobby().connectionEvent, 4);
    const auto connection = client.model.lobbyServer().getConnection();
    EXPECT_EQ(connection->usesWebSocket(), GetParam().webSocket);

    // Until the handshake made the server ready, requests wait; then they go out in order.
    client.model.lobbyServer().setReady(true);
    std::vector<std::uint32_t> sentIds;
    for (int i = 0; i < 50; ++i) {
        auto request = lobbyMessage(kLobbyGetTablesList);
        sentIds.push_back(request->id());
        client.model.lobbyServer().send(request);
    }
    std::vector<std::uint32_t> arrivedIds;
    ASSERT_TRUE(client.passUntil([&] {
        while (auto arrived = lobby.waitForMessage(kLobbyGetTablesList, 0ms)) {
            arrivedIds.push_back(arrived->message->id());
        }
        return arrivedIds.size() == sentIds.size();
    }));
    EXPECT_EQ(arrivedIds, sentIds);

    for (int i = 0; i < 20; ++i) {
        auto pushed = lobbyMessage(kLobbyResult);
        pushed->setValue<int>("resultCode", i);
        lobby.send(lobby.sessions().front(), pushed);
    }
    ASSERT_TRUE(client.passUntil([&] {
        const auto types = client.receivedTypes();
        return std::count(types.begin(), types.end(), kLobbyResult) == 20;
    }));
    int expectedCode = 0;
    for (const auto& notification : client.posted) {
        if (notification->type == cdm::ntMessage &&
            notification->message->type().id() == kLobbyResult) {
            EXPECT_EQ(notification->message->value<int>("resultCode"), expectedCode++);
        }
    }
}

TEST_P(LobbyConnectionTest, ALostConnectionEndsRequestsDropsTheirMessagesAndReconnects)
{
    connect();
    // A request held because the server is not ready yet, and one registered and queued.
    auto held = lobbyMessage(kLobbyGetTablesList);
    client.model.dispatcher().registerRequest(client.model.lobbyServer(), held, nullptr);
    client.model.lobbyServer().send(held);
    client.posted.clear();

    lobby.closeAll();
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionClosed); }));
    const CNotification* lost = client.last(cdm::ntDisconnected);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getIntParam(CStringUtf8("firstDisconnect")), 1);
    EXPECT_EQ(client.count(cdm::ntEndRequest), 1);
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_EQ(client.model.servers().getLobby().connectionEvent, 6);

    // Something left in the lost connection's queue must not open the next conversation.
    auto stale = lobbyMessage(kLobbyServerVersion);
    client.model.lobbyServer().getConnection()->send(stale);

    // Quick retries: one second after the loss a new socket, then the attempt.
    client.pass();
    EXPECT_EQ(lobby.acceptedCount(), 1u);
    dates.advance(1);
    ASSERT_TRUE(client.passUntil([&] { return lobby.acceptedCount() == 2; }));
    ASSERT_TRUE(client.passUntil([&] {
        const auto types = client.receivedTypes();
        return std::count(types.begin(), types.end(), kLobbyConnectionOpened) == 1;
    }));

    // The held request ended with the loss: after the handshake it must not go out.
    client.model.lobbyServer().setReady(true);
    client.model.lobbyServer().flushPendingMessages();
    auto marker = lobbyMessage(kLobbyClientPing);
    client.model.lobbyServer().send(marker);
    ASSERT_TRUE(
        client.passUntil([&] { return lobby.waitForMessage(kLobbyClientPing, 0ms).has_value(); }));
    EXPECT_FALSE(lobby.waitForMessage(kLobbyGetTablesList, 0ms).has_value());
    EXPECT_FALSE(lobby.waitForMessage(kLobbyServerVersion, 0ms).has_value());
}

TEST_P(LobbyConnectionTest, APingIsSentWhenDueAndNotWhilePending)
{
    connect();
    client.model.lobbyServer().setReady(true);
    lobby.setAutoAnswers(false);
    client.model.pingStep(false); // nothing sent or received yet: due
    client.model.pingStep(true);  // pending: not again
    ASSERT_TRUE(
        client.passUntil([&] { return lobby.waitForMessage(kLobbyClientPing, 0ms).has_value(); }));
    EXPECT_TRUE(client.model.dispatcher().isPingPending(&client.model.lobbyServer()));
    for (int i = 0; i < 10; ++i) {
        client.pass();
    }
    const std::vector<CReceivedMessage> received = lobby.received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const CReceivedMessage& item) {
                                return item.message->type().id() == kLobbyClientPing;
                            }),
              1);
}

TEST_P(LobbyConnectionTest, TheServersVersionDecidesHowLaterMessagesAreRead)
{
    connect();
    auto version = lobbyMessage(kLobbyServerVersion);
    version->setValue<unsigned int>("protocolVersion", 300);
    lobby.send(lobby.sessions().front(), version);
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyServerVersion); }));
    lobby.setProtocolVersion(300);
    // "resultCodeExt" exists only from 233 on: at 300 it travels, below it would not.
    auto answer = lobbyMessage(kLobbyResult);
    answer->setValue<int>("resultCodeExt", 77);
    lobby.send(lobby.sessions().front(), answer);
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyResult); }));
    EXPECT_EQ(client.last(cdm::ntMessage)->message->value<int>("resultCodeExt"), 77);
}

TEST_P(LobbyConnectionTest, ASilentServerIsReconnectedWhenARequestTimesOut)
{
    cdm::fakes::CFakeMicroseconds clock;
    connect();
    client.model.lobbyServer().setReady(true);
    lobby.setAutoAnswers(false);
    client.model.dispatcher().setTimeoutSeconds(70);
    auto request = lobbyMessage(kLobbyGetTablesList);
    client.model.dispatcher().registerRequest(client.model.lobbyServer(), request, nullptr);
    client.model.lobbyServer().send(request);
    ASSERT_TRUE(client.passUntil(
        [&] { return lobby.waitForMessage(kLobbyGetTablesList, 0ms).has_value(); }));
    client.posted.clear();

    clock.advanceSeconds(71);
    client.pass();
    const CNotification* answer = client.last(cdm::ntResponse);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->message->value<int>("resultCode"), 1);
    EXPECT_EQ(answer->message->value<int>("resultCodeExt"), -1);
    EXPECT_EQ(client.count(cdm::ntDisconnected), 1);

    // The reconnection is back-dated by three quarters of the delay.
    const auto connection = client.model.lobbyServer().getConnection();
    dates.advance(connection->reconnectDelay() - connection->reconnectDelay() * 3 / 4 + 1);
    ASSERT_TRUE(client.passUntil([&] { return lobby.acceptedCount() == 2; }));
}

TEST_P(LobbyConnectionTest, ATimeOutOfAServerThatSpokeRecentlyEndsOnlyThatRequest)
{
    cdm::fakes::CFakeMicroseconds clock;
    connect();
    client.model.lobbyServer().setReady(true);
    lobby.setAutoAnswers(false);
    client.model.dispatcher().setTimeoutSeconds(70);
    lobby.send(lobby.sessions().front(), lobbyMessage(kLobbyResult));
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyResult); }));
    auto request = lobbyMessage(kLobbyGetTablesList);
    client.model.dispatcher().registerRequest(client.model.lobbyServer(), request, nullptr);
    client.model.lobbyServer().send(request);
    client.posted.clear();

    dates.advance(10);
    clock.advanceSeconds(71);
    client.pass();
    EXPECT_EQ(client.count(cdm::ntEndRequest), 1);
    EXPECT_EQ(client.count(cdm::ntDisconnected), 0);
    EXPECT_TRUE(client.model.lobbyServer().isConnected());
}

INSTANTIATE_TEST_SUITE_P(Transports, LobbyConnectionTest,
                         ::testing::Values(ClientTransport{false, false},
                                           ClientTransport{false, true},
                                           ClientTransport{true, false},
                                           ClientTransport{true, true}),
                         clientTransportName);

// The lobby port decides the framing when the setting does not ask for WebSocket.
TEST(LobbyFramingChoiceTest, PortsUpToNineThousandNineHundredNinetyNineUseWebSocket)
{
    cdm::fakes::CFakeServerHost host;
    host.settings.simpleSocket = true;
    for (const auto& [port, webSocket] :
         std::vector<std::pair<unsigned, bool>>{{9999, true}, {10000, false}, {443, true}}) {
        CConnection connection(host, CStringUtf8("lobby"),
                               CServerAddress(CStringUtf8("127.0.0.1"), port), {}, false);
        EXPECT_EQ(connection.usesWebSocket(), webSocket) << port;
    }
    host.settings.webSocketFraming = true;
    CConnection forced(host, CStringUtf8("lobby"), CServerAddress(CStringUtf8("127.0.0.1"), 10000),
                       {}, false);
    EXPECT_TRUE(forced.usesWebSocket());
}

// Raw framing from a lobby that misbehaves on the byte level.
class RawLobbyTest : public ::testing::Test
{
protected:
    void connect()
    {
        client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
        ASSERT_TRUE(
            client.passUntil([this] { return client.hasReceived(kLobbyConnectionOpened); }));
        ASSERT_TRUE(lobby.waitForSessions(1, 5s));
    }

    ScopedTimeSource dates{CStringUtf8("2026-03-01 12:00:00")};
    CTestLobby lobby;
    CDrivenModel client{connectionClientSettings(ClientTransport{false, false})};
};

TEST_F(RawLobbyTest, ALengthOfZeroDisconnectsRatherThanReadingTheBodyAsALength)
{
    connect();
    lobby.sendRaw(lobby.sessions().front(), std::string("\0\0\0\0\x05\0\0\0", 8), {4});
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionClosed); }));
    EXPECT_EQ(client.count(cdm::ntDisconnected), 1);
}

TEST_F(RawLobbyTest, AnUnreadableBodyIsSkippedAndTheConnectionStays)
{
    connect();
    // A frame of a type the catalogue does not know, then a good one.
    auto good = lobbyMessage(kLobbyResult);
    good->setValue<int>("resultCode", 9);
    lobby.sendRaw(lobby.sessions().front(), std::string("\x06\0\0\0\xff\xff\0\0\0\0", 10));
    lobby.send(lobby.sessions().front(), good);
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyResult); }));
    EXPECT_FALSE(client.hasReceived(kLobbyConnectionClosed));
}

} // namespace
} // namespace Poker::testlobby

namespace Poker::testlobby {
namespace {

// TLS servers the client must not talk to: each is reported once (notification 49) and
// dropped before the client sends or reads a message.
TEST(LobbyCertificateTest, UntrustedExpiredAndMisnamedServersAreReportedAndDropped)
{
    struct Case
    {
        const char* name;
        const CPemCertificate* certificate;
        const char* host;
    };
    const CTestCertificates& certificates = testCertificates();
    const Case cases[] = {
        {"self-signed", &certificates.selfSigned, "127.0.0.1"},
        {"expired", &certificates.expired, "127.0.0.1"},
        {"name only in the common name", &certificates.commonNameOnly, "localhost"},
        {"certificate not naming the address", &certificates.commonNameOnly, "127.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
        CTestLobby lobby(connectionLobbyOptions(ClientTransport{false, true}, c.certificate));
        CDrivenModel client(connectionClientSettings(ClientTransport{false, true}));
        client.model.setLobbyServer(CServerAddress(CStringUtf8(c.host), lobby.port()));
        ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionClosed); }));
        EXPECT_EQ(client.count(cdm::ntServerCertificateViolation), 1);
        EXPECT_FALSE(client.hasReceived(kLobbyConnectionOpened));
        EXPECT_TRUE(lobby.received().empty());
    }
}

TEST(LobbyCertificateTest, AVerifiedServerIsReportedNowhere)
{
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CTestLobby lobby(
        connectionLobbyOptions(ClientTransport{false, true}, &testCertificates().server));
    CDrivenModel client(connectionClientSettings(ClientTransport{false, true}));
    client.model.setLobbyServer(CServerAddress(CStringUtf8("localhost"), lobby.port()));
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionOpened); }));
    EXPECT_EQ(client.count(cdm::ntServerCertificateViolation), 0);
}

TEST(LobbyConnectTimeTest, AnAttemptStillConnectingAfterTwentySecondsIsAbandoned)
{
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    // A lobby that accepts and then never reads: the client's TLS handshake never completes.
    CTestLobby lobby;
    lobby.stall(true);
    CDrivenModel client(connectionClientSettings(ClientTransport{false, true}));
    client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    ASSERT_TRUE(client.passUntil([&] { return lobby.acceptedCount() == 1; }));
    for (int i = 0; i < 5; ++i) {
        client.pass();
    }
    dates.advance(19);
    client.pass();
    EXPECT_FALSE(client.hasReceived(kLobbyConnectionClosed));
    dates.advance(1);
    client.pass(); // abandoned
    client.pass(); // the loss is declared
    EXPECT_TRUE(client.hasReceived(kLobbyConnectionClosed));
    const CNotification* lost = client.last(cdm::ntDisconnected);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getIntParam(CStringUtf8("firstDisconnect")), 1);
}

TEST(LobbyStateNotificationTest, TheSameStateWithinFiveSecondsIsPostedOnce)
{
    cdm::fakes::CFakeMicroseconds clock;
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    cdm::fakes::CFakeServerHost host;
    host.settings.simpleSocket = true;
    CConnection connection(host, CStringUtf8("lobby"),
                           CServerAddress(CStringUtf8("127.0.0.1"), 20001), {}, false);
    connection.disconnect();
    connection.disconnect();
    EXPECT_EQ(host.drainTypes(), std::vector<int>{cdm::ntDisconnected});
    clock.advanceSeconds(5);
    connection.disconnect();
    EXPECT_EQ(host.drainTypes(), std::vector<int>{cdm::ntDisconnected});
    // Each loss still queues its "ConnectionClosed" and reports the event.
    EXPECT_EQ(host.events, (std::vector<int>{6, 6, 6}));
}

TEST(LobbyAddressFamilyTest, RetriesAlternateBetweenIPv4AndIPv6WhenTheHostHasBoth)
{
    if (!orv::base::net::CNetUtils::hasIPv6Address(CStringUtf8("localhost"), 1) ||
        !orv::base::net::CNetUtils::hasIPv4Address(CStringUtf8("localhost"), 1)) {
        GTEST_SKIP() << "localhost has only one address family here";
    }
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CTestLobby lobby;
    lobby.stopListening();
    cdm::fakes::CFakeServerHost host;
    host.settings.simpleSocket = true;
    CConnection connection(host, CStringUtf8("lobby"),
                           CServerAddress(CStringUtf8("localhost"), lobby.port()), {}, false);
    std::vector<bool> families;
    const auto pollOnce = [&connection] {
        try {
            connection.poll();
        } catch (const orv::base::EException&) {
            // A refused attempt may leave poll by exception; the next poll declares the loss.
        }
    };
    for (int attempt = 0; attempt < 4; ++attempt) {
        families.push_back(connection.usesIPv6());
        // The attempt (event 3) and its failure (event 6), then the retry a second later.
        const std::size_t target = host.events.size() + 2;
        for (int i = 0; i < 500 && host.events.size() < target; ++i) {
            pollOnce();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(host.events.size(), target);
        dates.advance(1);
        pollOnce();
    }
    EXPECT_EQ(families, (std::vector<bool>{false, true, false, true}));
}

} // namespace
} // namespace Poker::testlobby

namespace Poker::testlobby {
namespace {

// The client's WebSocket framing against node's `ws` as the server: node bridges each
// WebSocket client to the test lobby over plain TCP, so the lobby speaks raw frames and the
// client's whole connection meets an implementation that is not ours.
TEST(LobbyWebSocketPeerTest, TheConnectionTalksToTheLobbyThroughNodesWebSocketServer)
{
    const auto folder = nodepeer::findPeerFolder();
    if (!nodepeer::nodeAvailable() || folder.empty() ||
        !std::filesystem::exists(folder / "node_modules" / "ws")) {
        GTEST_SKIP() << "node or the ws package is not installed (test.sh installs both)";
    }
    CTestLobby lobby;
    nodepeer::NodePeer bridge;
    bridge.start(folder, {"bridge", std::to_string(lobby.port())});
    ASSERT_NE(bridge.port, 0u);

    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CConnectionSettings settings = connectionClientSettings(ClientTransport{true, false});
    CDrivenModel client(settings);
    client.model.setLobbyServer(
        CServerAddress(CStringUtf8("127.0.0.1"), bridge.port, CStringUtf8("lobby")));
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionOpened); }));
    ASSERT_TRUE(client.model.lobbyServer().getConnection()->usesWebSocket());
    client.model.lobbyServer().setReady(true);

    // A ping and its automatic answer, both ways through node.
    const std::uint32_t ping =
        client.model.requestClientPing(client.model.lobbyServer(), client.model.dispatcher());
    ASSERT_TRUE(client.passUntil([&] { return client.count(cdm::ntEndRequest) == 1; }));
    const CNotification* answer = client.last(cdm::ntResponse);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->message->value<unsigned int>("srcMsgId"), ping);

    // A message of 64 KiB and more crosses in one WebSocket message (64-bit length form).
    auto big = lobbyMessage(kLobbyResult);
    big->setValue<CStringUtf8>("text", CStringUtf8(std::string(70000, 'x')));
    ASSERT_TRUE(lobby.waitForSessions(1, 5s));
    lobby.send(lobby.sessions().front(), big);
    ASSERT_TRUE(client.passUntil([&] {
        const CNotification* last = client.last(cdm::ntMessage);
        return last && last->message->type().id() == kLobbyResult &&
               last->message->value<CStringUtf8>("text").size() == 70000;
    }));
}

} // namespace
} // namespace Poker::testlobby

namespace Poker::testlobby {
namespace {

// A WebSocket server whose handshake answer does not prove it read the key: the framing marks
// itself failed and the connection gives the server up instead of waiting on it.
TEST(LobbyWebSocketPeerTest, AWrongAcceptValueDropsTheConnection)
{
    const auto folder = nodepeer::findPeerFolder();
    if (!nodepeer::nodeAvailable() || folder.empty() ||
        !std::filesystem::exists(folder / "node_modules" / "ws")) {
        GTEST_SKIP() << "node or the ws package is not installed (test.sh installs both)";
    }
    nodepeer::NodePeer server;
    server.start(folder, {"accept", "wrong"});
    ASSERT_NE(server.port, 0u);
    ScopedTimeSource dates(CStringUtf8("2026-03-01 12:00:00"));
    CDrivenModel client(connectionClientSettings(ClientTransport{true, false}));
    client.model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), server.port));
    ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kLobbyConnectionClosed); }));
    EXPECT_EQ(client.receivedTypes(),
              (std::vector<int>{kLobbyConnectionOpened, kLobbyConnectionClosed}));
}

} // namespace
} // namespace Poker::testlobby
