#include "protocol/catalogue/message_factory.h"
#include "protocol/message_type.h"
#include "testlobby/test_certificates.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/lobby_test_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::testlobby::tests {
namespace {

using orv::base::CStringUtf8;
using namespace std::chrono_literals;

constexpr int kClientVersionType = 6;
constexpr int kServerVersionType = 669;
constexpr int kNotifyFromServerType = 32;

std::shared_ptr<CMessage> newMessage(int typeId)
{
    return CMessageFactory::instance().createInstance(typeId);
}

std::shared_ptr<CMessage> notification(const char* text)
{
    std::shared_ptr<CMessage> message = newMessage(kNotifyFromServerType);
    message->stringField("message").setValue(CStringUtf8(text));
    return message;
}

struct Transport
{
    const char* name;
    bool tls;
    bool webSocket;
};

constexpr Transport kTransports[] = {
    {"raw", false, false},
    {"raw over TLS", true, false},
    {"WebSocket", false, true},
    {"WebSocket over TLS", true, true},
};

// One final binary WebSocket frame as a server sends it (unmasked).
std::string webSocketFrame(const std::string& payload)
{
    std::string frame = "\x82";
    if (payload.size() < 126) {
        frame += static_cast<char>(payload.size());
    } else {
        frame += static_cast<char>(126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xFF);
    }
    return frame + payload;
}

CTestLobbyOptions lobbyOptions(const Transport& transport)
{
    CTestLobbyOptions options;
    options.webSocket = transport.webSocket;
    if (transport.tls) {
        options.certificatePem = testCertificates().server.certificate;
        options.keyPem = testCertificates().server.key;
    }
    return options;
}

CTestClientOptions clientOptions(const Transport& transport)
{
    CTestClientOptions options;
    options.tls = transport.tls;
    options.webSocket = transport.webSocket;
    options.trustedCaPem = testCertificates().ca.certificate;
    return options;
}

// A connected client and the lobby's session of it.
struct Connection
{
    explicit Connection(CTestLobby& lobby, CTestClientOptions options) : client(std::move(options))
    {
        const std::size_t before = lobby.sessions().size();
        connected = client.connect(lobby.port()) && lobby.waitForSessions(before + 1, kTestTimeout);
        if (connected) {
            session = lobby.sessions().back();
        }
    }

    CLobbyTestClient client;
    bool connected = false;
    std::uint32_t session = 0;
};

// The ping's answer, as the client receives it: its "srcMsgId" (0 without an answer).
std::uint32_t pingAnswerId(CLobbyTestClient& client, std::uint32_t* pingId = nullptr)
{
    std::shared_ptr<CMessage> ping = newMessage(kClientPingType);
    if (pingId != nullptr) {
        *pingId = ping->id();
    }
    if (!client.send(ping)) {
        return 0;
    }
    std::shared_ptr<CMessage> answer = client.receive();
    if (!answer || answer->type().id() != kResultType) {
        return 0;
    }
    return answer->value<unsigned>("srcMsgId");
}

TEST(TestLobby, ExchangesMessagesOverEveryTransport)
{
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        CTestLobby lobby(lobbyOptions(transport));
        Connection connection(lobby, clientOptions(transport));
        ASSERT_TRUE(connection.connected);
        CLobbyTestClient& client = connection.client;

        // The automatic answer, and the log of what arrived.
        std::uint32_t pingId = 0;
        EXPECT_EQ(pingAnswerId(client, &pingId), pingId);
        const auto loggedPing = lobby.waitForMessage(kClientPingType, kTestTimeout);
        ASSERT_TRUE(loggedPing);
        EXPECT_EQ(loggedPing->session, connection.session);
        EXPECT_EQ(loggedPing->message->id(), pingId);
        ASSERT_EQ(lobby.received().size(), 1u);

        // A test's handler answers for its type.
        lobby.onMessage(kClientVersionType, [&](std::uint32_t session,
                                                const std::shared_ptr<CMessage>& request) {
            auto answer = newMessage(kServerVersionType);
            answer->stringField("version").setValue(request->value<CStringUtf8>("clientVersion"));
            answer->uintField("protocolVersion").setValue(349u);
            lobby.reply(session, answer);
        });
        std::shared_ptr<CMessage> version = newMessage(kClientVersionType);
        version->stringField("clientVersion").setValue(CStringUtf8("9.8.7"));
        ASSERT_TRUE(client.send(version));
        std::shared_ptr<CMessage> answer = client.receive();
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->type().id(), kServerVersionType);
        EXPECT_EQ(answer->value<CStringUtf8>("version"), CStringUtf8("9.8.7"));

        // A message of the lobby's own.
        ASSERT_TRUE(lobby.send(connection.session, notification("hello")));
        std::shared_ptr<CMessage> pushed = client.receive();
        ASSERT_NE(pushed, nullptr);
        EXPECT_EQ(pushed->value<CStringUtf8>("message"), CStringUtf8("hello"));
        EXPECT_TRUE(lobby.errors().empty());
    }
}

TEST(TestLobby, WaitForMessageHandsOutEachMessageOnce)
{
    CTestLobby lobby;
    lobby.setAutoAnswers(false);
    Connection connection(lobby, {});
    ASSERT_TRUE(connection.connected);
    std::shared_ptr<CMessage> first = newMessage(kClientPingType);
    std::shared_ptr<CMessage> second = newMessage(kClientPingType);
    ASSERT_TRUE(connection.client.send(first));
    ASSERT_TRUE(connection.client.send(second));

    const auto one = lobby.waitForMessage(kClientPingType, kTestTimeout);
    const auto two = lobby.waitForMessage(kClientPingType, kTestTimeout);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->message->id(), first->id());
    EXPECT_EQ(two->message->id(), second->id());
    EXPECT_FALSE(lobby.waitForMessage(kClientPingType, 1ms));
    EXPECT_EQ(connection.client.receive(20ms), nullptr) << "automatic answers are off";
}

TEST(TestLobby, RawBytesArriveExactlyAsWrittenInAnySegmentation)
{
    const std::string rawFirst = frameOf(*notification("first frame"));
    const std::string rawSecond = frameOf(*notification("second"));
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        // The lobby does not frame raw bytes for WebSocket: the test does.
        const std::string first = transport.webSocket ? webSocketFrame(rawFirst) : rawFirst;
        const std::string second = transport.webSocket ? webSocketFrame(rawSecond) : rawSecond;
        const std::string bytes = first + second;
        const std::vector<std::vector<std::size_t>> segmentations = {
            {1, 1, 1, 1},                      // the first bytes one at a time
            {first.size() / 2},                // a frame cut in the middle
            {bytes.size()},                    // two frames in one write
            {first.size() - 1, 2, 1},          // a cut across the frame boundary
            {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, // many small pieces
        };
        CTestLobby lobby(lobbyOptions(transport));
        Connection connection(lobby, clientOptions(transport));
        ASSERT_TRUE(connection.connected);
        // One exchange first: a WebSocket handshake is then over at both ends.
        ASSERT_NE(pingAnswerId(connection.client), 0u);
        for (const std::vector<std::size_t>& sizes : segmentations) {
            SCOPED_TRACE(::testing::PrintToString(sizes));
            ASSERT_TRUE(lobby.sendRaw(connection.session, bytes, sizes));
            EXPECT_EQ(connection.client.receiveBytes(bytes.size()), bytes);
        }
        // The client's framing reads the same bytes back as the two messages.
        ASSERT_TRUE(lobby.sendRaw(connection.session, bytes, {1, 1, 1, 1, 2}));
        for (const char* text : {"first frame", "second"}) {
            std::shared_ptr<CMessage> message = connection.client.receive();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->value<CStringUtf8>("message"), CStringUtf8(text));
        }
    }
}

TEST(TestLobby, ClientReconnectsToTheSamePortAfterListeningAgain)
{
    CTestLobby lobby;
    const unsigned port = lobby.port();
    Connection first(lobby, {});
    ASSERT_TRUE(first.connected);

    lobby.stopListening();
    lobby.closeAll();
    EXPECT_FALSE(lobby.isListening());
    EXPECT_TRUE(first.client.waitClosed());
    EXPECT_TRUE(lobby.sessions().empty());
    CLobbyTestClient refused({});
    EXPECT_FALSE(refused.connect(port));

    lobby.listenAgain();
    EXPECT_EQ(lobby.port(), port);
    Connection second(lobby, {});
    ASSERT_TRUE(second.connected);
    std::uint32_t pingId = 0;
    EXPECT_EQ(pingAnswerId(second.client, &pingId), pingId);
    EXPECT_EQ(lobby.acceptedCount(), 2u);
}

TEST(TestLobby, ClosingOneSessionLeavesTheOthers)
{
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        CTestLobby lobby(lobbyOptions(transport));
        Connection closed(lobby, clientOptions(transport));
        Connection kept(lobby, clientOptions(transport));
        ASSERT_TRUE(closed.connected && kept.connected);
        ASSERT_TRUE(lobby.waitForSessions(2, kTestTimeout));

        EXPECT_TRUE(lobby.closeSession(closed.session));
        EXPECT_FALSE(lobby.closeSession(closed.session)) << "already gone";
        EXPECT_TRUE(closed.client.waitClosed());
        EXPECT_EQ(lobby.sessions(), std::vector<std::uint32_t>{kept.session});
        EXPECT_FALSE(lobby.send(closed.session, notification("lost")));
        std::uint32_t pingId = 0;
        EXPECT_EQ(pingAnswerId(kept.client, &pingId), pingId);
    }
}

TEST(TestLobby, ClientVerifiesTheLobbyAgainstTheTestCA)
{
    const CTestCertificates& certificates = testCertificates();
    const struct
    {
        const char* name;
        const CPemCertificate* certificate;
        const char* host;
        bool accepted;
    } cases[] = {
        {"server by address", &certificates.server, "127.0.0.1", true},
        {"server by name", &certificates.server, "localhost", true},
        {"expired", &certificates.expired, "127.0.0.1", false},
        {"self-signed", &certificates.selfSigned, "127.0.0.1", false},
        {"common name only, by address", &certificates.commonNameOnly, "127.0.0.1", false},
        // Names are matched against the subject alternative names only.
        {"common name only, by name", &certificates.commonNameOnly, "localhost", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestLobbyOptions options;
        options.certificatePem = c.certificate->certificate;
        options.keyPem = c.certificate->key;
        CTestLobby lobby(options);
        CTestClientOptions clientSide = clientOptions({"", true, false});
        clientSide.host = c.host;
        CLobbyTestClient client(clientSide);
        EXPECT_EQ(client.connect(lobby.port()), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(lobby.waitForSessions(1, kTestTimeout));
            EXPECT_NE(pingAnswerId(client), 0u);
        }
    }
}

TEST(TestLobby, AsksForClientCertificatesOfItsCA)
{
    const CTestCertificates& certificates = testCertificates();
    CTestLobbyOptions options = lobbyOptions({"", true, false});
    options.clientCaPem = certificates.ca.certificate;
    CTestLobby lobby(options);

    CTestClientOptions withCertificate = clientOptions({"", true, false});
    withCertificate.certificatePem = certificates.client.certificate;
    withCertificate.keyPem = certificates.client.key;
    Connection presenting(lobby, withCertificate);
    ASSERT_TRUE(presenting.connected);
    const auto presented = lobby.peerCertificate(presenting.session);
    ASSERT_TRUE(presented);
    EXPECT_TRUE(presented->hasCertificate);
    EXPECT_TRUE(presented->isVerified);
    EXPECT_EQ(presented->commonName, CStringUtf8("player"));

    Connection without(lobby, clientOptions({"", true, false}));
    ASSERT_TRUE(without.connected);
    ASSERT_TRUE(lobby.peerCertificate(without.session));
    EXPECT_FALSE(lobby.peerCertificate(without.session)->hasCertificate);

    // A certificate of another issuer ends the connection: at the client's handshake, or,
    // with TLS 1.3, at its first read.
    CTestClientOptions foreign = clientOptions({"", true, false});
    foreign.certificatePem = certificates.selfSigned.certificate;
    foreign.keyPem = certificates.selfSigned.key;
    CLobbyTestClient refused(foreign);
    if (refused.connect(lobby.port())) {
        EXPECT_EQ(refused.receive(), nullptr);
        EXPECT_FALSE(refused.isConnected());
    }
    EXPECT_EQ(lobby.sessions().size(), 2u);
}

TEST(TestLobby, RepliesCanBeDroppedAndDelayed)
{
    CTestLobby lobby;
    Connection connection(lobby, {});
    ASSERT_TRUE(connection.connected);
    CLobbyTestClient& client = connection.client;

    lobby.dropNextReplies(1);
    std::shared_ptr<CMessage> dropped = newMessage(kClientPingType);
    ASSERT_TRUE(client.send(dropped));
    std::uint32_t pingId = 0;
    EXPECT_EQ(pingAnswerId(client, &pingId), pingId) << "the first answer was dropped";

    constexpr auto kDelay = 100ms;
    lobby.delayReplies(kDelay);
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_EQ(pingAnswerId(client, &pingId), pingId);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, kDelay);
    // The lobby's own messages are not replies.
    lobby.delayReplies(10s);
    ASSERT_TRUE(lobby.send(connection.session, notification("now")));
    EXPECT_NE(client.receive(), nullptr);
}

TEST(TestLobby, StalledLobbyKeepsTheConnectionButAnswersOnlyAfterwards)
{
    CTestLobby lobby;
    Connection connection(lobby, {});
    ASSERT_TRUE(connection.connected);
    lobby.stall(true);
    std::shared_ptr<CMessage> ping = newMessage(kClientPingType);
    ASSERT_TRUE(connection.client.send(ping));
    EXPECT_EQ(connection.client.receive(30ms), nullptr);
    EXPECT_TRUE(lobby.received().empty());
    EXPECT_TRUE(connection.client.isConnected());

    lobby.stall(false);
    std::shared_ptr<CMessage> answer = connection.client.receive();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->value<unsigned>("srcMsgId"), ping->id());
}

TEST(TestLobby, WritesAndReadsForTheProtocolVersionItIsGiven)
{
    // "resultCodeExt" of "Result" is on the wire from version 233 on.
    CTestLobby lobby;
    lobby.setProtocolVersion(232);
    CTestClientOptions old;
    old.protocolVersion = 232;
    Connection connection(lobby, old);
    ASSERT_TRUE(connection.connected);

    std::shared_ptr<CMessage> result = newMessage(kResultType);
    result->intField("resultCodeExt").setValue(7);
    result->stringField("text").setValue(CStringUtf8("old"));
    ASSERT_TRUE(lobby.send(connection.session, result));
    std::shared_ptr<CMessage> received = connection.client.receive();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->value<CStringUtf8>("text"), CStringUtf8("old"));
    EXPECT_EQ(received->value<int>("resultCodeExt"), -1);
    EXPECT_TRUE(lobby.errors().empty());
}

TEST(TestLobby, FramesItCannotReadAreReported)
{
    using namespace std::string_literals;
    const struct
    {
        const char* name;
        std::string bytes;
        const char* error;
        bool sessionGoesOn;
    } cases[] = {
        // Type 35 is not in the catalogue: the frame is skipped.
        {"unknown type", "\x06\0\0\0\x23\0\x01\0\0\0"s, "unknown type 35", true},
        // A zero length puts the stream out of step: the lobby gives the connection up.
        {"zero length", "\0\0\0\0"s, "read: Binary message size is zero", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestLobby lobby;
        Connection connection(lobby, {});
        ASSERT_TRUE(connection.connected);
        ASSERT_TRUE(connection.client.sendBytes(c.bytes));
        if (c.sessionGoesOn) {
            std::uint32_t pingId = 0;
            EXPECT_EQ(pingAnswerId(connection.client, &pingId), pingId);
        } else {
            EXPECT_TRUE(lobby.waitForSessionEnd(connection.session, kTestTimeout));
            EXPECT_TRUE(connection.client.waitClosed());
        }
        const std::vector<std::string> errors = lobby.errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    }
}

TEST(TestLobby, MessageTooLongToFrameIsReportedAndDropped)
{
    CTestLobby lobby;
    Connection connection(lobby, {});
    ASSERT_TRUE(connection.connected);
    const std::string huge(5 * 1024 * 1024, 'x');
    ASSERT_TRUE(lobby.send(connection.session, notification(huge.c_str())));
    ASSERT_TRUE(lobby.send(connection.session, notification("after")));
    std::shared_ptr<CMessage> next = connection.client.receive();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value<CStringUtf8>("message"), CStringUtf8("after"));
    const std::vector<std::string> errors = lobby.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("write: Binary message is too long"), std::string::npos) << errors[0];
}

TEST(TestLobby, HandlerFailuresAreReportedAndTheLobbyGoesOn)
{
    CTestLobby lobby;
    lobby.onMessage(kClientVersionType, [](std::uint32_t, const std::shared_ptr<CMessage>&) {
        throw std::runtime_error("no version today");
    });
    Connection connection(lobby, {});
    ASSERT_TRUE(connection.connected);
    ASSERT_TRUE(connection.client.send(newMessage(kClientVersionType)));
    std::uint32_t pingId = 0;
    EXPECT_EQ(pingAnswerId(connection.client, &pingId), pingId);
    EXPECT_EQ(lobby.errors(),
              std::vector<std::string>{"handler of ClientVersion: no version today"});
}

} // namespace
} // namespace Poker::testlobby::tests
