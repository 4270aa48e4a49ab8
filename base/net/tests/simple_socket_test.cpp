#include "base/exceptions.h"
#include "base/net/simple_socket.h"
#include "base/net/tests/net_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::errorDescription;
using orv::base::net::CSimpleSocket;
using orv::base::net::ENetException;
using orv::base::net::ENetStatusException;
using orv::base::net::ISocket;
namespace net = orv::base::net;
namespace ts = orv::base::net::testsupport;

// A connected pair over 127.0.0.1: a non-blocking client and the accepted server end.
struct SimplePair
{
    ts::CLoopbackListener listener;
    CSimpleSocket client{false};
    std::shared_ptr<ISocket> server;

    void connect(const CStringUtf8& host = "127.0.0.1")
    {
        client.setNonBlockMode(true);
        client.connect(host, listener.port());
        ASSERT_TRUE(ts::finishConnect(client));
        server = listener.acceptOne();
        ASSERT_NE(server, nullptr);
    }
};

std::string simpleSocketReceive(ISocket& socket, std::size_t count)
{
    std::string received;
    ts::pollUntil([&] {
        char chunk[256];
        const long n = socket.recv(chunk, sizeof chunk);
        received.append(chunk, static_cast<std::size_t>(n));
        return received.size() >= count || socket.isDisconnected();
    });
    return received;
}

TEST(SimpleSocketTest, ConnectsSendsAndReceivesOverLoopback)
{
    SimplePair pair;
    EXPECT_EQ(pair.client.getState(), net::ssNew);
    pair.client.setNonBlockMode(true);
    const bool atOnce = pair.client.connect("127.0.0.1", pair.listener.port());
    if (!atOnce) {
        EXPECT_EQ(pair.client.getState(), net::ssConnecting);
        EXPECT_TRUE(pair.client.isConnecting());
    }
    ASSERT_TRUE(ts::finishConnect(pair.client));
    EXPECT_TRUE(pair.client.isConnected());
    EXPECT_TRUE(pair.client.checkConnect()); // once connected it stays true
    pair.server = pair.listener.acceptOne();
    ASSERT_NE(pair.server, nullptr);
    EXPECT_EQ(pair.server->getState(), net::ssConnected);

    EXPECT_EQ(pair.client.getRemoteAddress(), "127.0.0.1");
    EXPECT_EQ(pair.client.getRemotePort(), pair.listener.port());
    EXPECT_EQ(pair.client.getLocalAddress(), "127.0.0.1");
    EXPECT_NE(pair.client.getLocalPort(), 0u);
    EXPECT_EQ(pair.server->getRemoteAddress(), "127.0.0.1");
    EXPECT_EQ(pair.server->getRemotePort(), pair.client.getLocalPort());

    char nothing[8];
    EXPECT_EQ(pair.server->recv(nothing, sizeof nothing), 0);
    EXPECT_EQ(pair.server->getState(), net::ssConnected); // nothing there, still connected
    EXPECT_FALSE(pair.server->isDataToReadAvailable());

    const std::string hello = "hello, lobby";
    EXPECT_EQ(pair.client.send(hello.data(), hello.size()), static_cast<long>(hello.size()));
    ASSERT_TRUE(ts::pollUntil([&] { return pair.server->isDataToReadAvailable(); }));
    EXPECT_EQ(simpleSocketReceive(*pair.server, hello.size()), hello);

    const std::string reply = "welcome";
    EXPECT_EQ(pair.server->send(reply.data(), reply.size()), static_cast<long>(reply.size()));
    EXPECT_EQ(simpleSocketReceive(pair.client, reply.size()), reply);

    // Zero lengths touch nothing.
    EXPECT_EQ(pair.client.send(hello.data(), 0), 0);
    EXPECT_EQ(pair.client.recv(nothing, 0), 0);
    EXPECT_EQ(pair.client.getLastIOReturnCode(), 0);
    EXPECT_EQ(pair.client.getLastResultCode(), 0);
    EXPECT_TRUE(pair.client.getCompression().isEmpty());
    EXPECT_TRUE(pair.client.checkAccept());
}

TEST(SimpleSocketTest, RemoteAddressKeepsTheHostNameGivenToConnect)
{
    SimplePair pair;
    pair.connect("localhost");
    EXPECT_EQ(pair.client.getRemoteAddress(), "localhost");
    EXPECT_EQ(pair.server->getRemoteAddress(), "127.0.0.1");
}

TEST(SimpleSocketTest, PeerCloseShowsAsZeroBytesWithStateDisconnected)
{
    SimplePair pair;
    pair.connect();
    pair.server->disconnect();
    EXPECT_EQ(pair.server->getState(), net::ssDisconnected);
    char buffer[16];
    ASSERT_TRUE(ts::pollUntil([&] {
        EXPECT_EQ(pair.client.recv(buffer, sizeof buffer), 0);
        return pair.client.isDisconnected();
    }));
    pair.client.disconnect(); // final state: nothing happens
    EXPECT_EQ(pair.client.getState(), net::ssDisconnected);
}

TEST(SimpleSocketTest, AClientsDisconnectReachesThePeerWhileTheSocketLives)
{
    // Also when the non-blocking connect completed in checkConnect rather than at once.
    SimplePair pair;
    pair.connect();
    pair.client.disconnect();
    EXPECT_EQ(pair.client.getState(), net::ssDisconnected);
    char buffer[16];
    ASSERT_TRUE(ts::pollUntil([&] {
        EXPECT_EQ(pair.server->recv(buffer, sizeof buffer), 0);
        return pair.server->isDisconnected();
    }));
}

TEST(SimpleSocketTest, SendToAClosedPeerFailsWithoutSignal)
{
    // SIGPIPE's default action would end this test program.
    std::signal(SIGPIPE, SIG_DFL);
    SimplePair pair;
    pair.connect();
    pair.server.reset(); // shut down and closed
    const std::string chunk(4096, 'x');
    int status = 0;
    ASSERT_TRUE(ts::pollUntil([&] {
        try {
            pair.client.send(chunk.data(), chunk.size());
        } catch (const ENetStatusException& e) {
            status = e.getStatus();
            EXPECT_EQ(std::string(e.what()),
                      std::string("CSimpleSocket::send failed") + errorDescription(status).c_str());
            return true;
        }
        return false;
    }));
    EXPECT_TRUE(status == EPIPE || status == ECONNRESET) << status;
    EXPECT_EQ(pair.client.getState(), net::ssDisconnected);
}

TEST(SimpleSocketTest, RefusedConnectFailsAtOnce)
{
    const unsigned port = ts::unusedLoopbackPort();
    CSimpleSocket client(false);
    client.setNonBlockMode(true);
    const std::string expected =
        "CSimpleSocket::connect failed for 127.0.0.1:" + std::to_string(port) +
        errorDescription(ECONNREFUSED).c_str();
    bool failed = false;
    try {
        // Either connect itself or the following polls see the refusal, well before any
        // caller's connect time-out.
        if (!client.connect("127.0.0.1", port)) {
            failed = !ts::pollUntil([&] { return client.checkConnect(); });
        }
    } catch (const ENetStatusException& e) {
        failed = true;
        EXPECT_EQ(e.getStatus(), ECONNREFUSED);
        EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(client.getState(), net::ssDisconnected);
}

TEST(SimpleSocketTest, BlockingConnectToARefusedPortFailsInConnect)
{
    const unsigned port = ts::unusedLoopbackPort();
    CSimpleSocket client(false);
    try {
        client.connect("127.0.0.1", port);
        FAIL() << "connect succeeded";
    } catch (const ENetStatusException& e) {
        EXPECT_EQ(e.getStatus(), ECONNREFUSED);
    }
    EXPECT_EQ(client.getState(), net::ssDisconnected);
}

TEST(SimpleSocketTest, UnresolvableHostKeepsTheSocketNew)
{
    CSimpleSocket client(false);
    client.setNonBlockMode(true);
    // A label longer than 63 bytes is refused by the resolver without a network query.
    const CStringUtf8 host((std::string(70, 'a') + ".invalid").c_str());
    EXPECT_THROW(client.connect(host, 80), ENetException);
    EXPECT_EQ(client.getState(), net::ssNew);

    ts::CLoopbackListener listener;
    client.connect("127.0.0.1", listener.port());
    EXPECT_TRUE(ts::finishConnect(client));
}

// Misuse of the state contract, each with its exact text (and status where there is one).
TEST(SimpleSocketTest, StateContractErrors)
{
    auto expectNetError = [](const std::function<void()>& call, const std::string& text) {
        try {
            call();
            ADD_FAILURE() << "no exception, expected: " << text;
        } catch (const ENetStatusException& e) {
            ADD_FAILURE() << "unexpected status exception: " << e.what();
        } catch (const ENetException& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    };
    auto expectStatusError = [](const std::function<void()>& call, const std::string& text,
                                int status) {
        try {
            call();
            ADD_FAILURE() << "no exception, expected: " << text;
        } catch (const ENetStatusException& e) {
            EXPECT_EQ(e.getStatus(), status);
            EXPECT_EQ(std::string(e.what()), text + errorDescription(status).c_str());
        }
    };

    CSimpleSocket fresh(false);
    char buffer[4] = {};
    expectStatusError([&] { fresh.checkConnect(); },
                      "CSimpleSocket::checkConnect allowed only in connecting state", 1);
    expectNetError([&] { fresh.listen(); }, "CSimpleSocket: Socket should be binded before listen");
    expectNetError([&] { fresh.send(buffer, 0); },
                   "CSimpleSocket::send only connected socket can send");
    expectNetError([&] { fresh.recv(buffer, 0); },
                   "CSimpleSocket::recv only connected socket can receive");
    expectStatusError([&] { fresh.accept(); }, "CSimpleSocket: accept() failed", EINVAL);

    ts::CLoopbackListener listener;
    EXPECT_EQ(listener.socket().accept(), nullptr); // nothing pending
    expectStatusError([&] { listener.socket().disconnect(); },
                      "CSimpleSocket: Try to disconnect not connected socket", 2);
    expectNetError([&] { listener.socket().listen(); },
                   "CSimpleSocket: Only new socket can listen");
    expectNetError([&] { listener.socket().connect("127.0.0.1", 1); },
                   "CSimpleSocket::connect only new socket can connect");

    CSimpleSocket second(false);
    expectStatusError([&] { second.bind("127.0.0.1", listener.port()); },
                      "CSimpleSocket::bind failed for 127.0.0.1:" + std::to_string(listener.port()),
                      EADDRINUSE);
    EXPECT_FALSE(second.isBound());

    SimplePair pair;
    pair.connect();
    expectNetError([&] { pair.client.bind("127.0.0.1", 0); },
                   "CSimpleSocket: Only new or listening socket can be binded");
    pair.client.disconnect();
    EXPECT_EQ(pair.client.getState(), net::ssDisconnected);
    pair.client.disconnect();
    EXPECT_EQ(pair.client.getState(), net::ssDisconnected);
    expectNetError([&] { pair.client.send(buffer, 1); },
                   "CSimpleSocket::send only connected socket can send");

    CSimpleSocket neverConnected(false);
    neverConnected.disconnect();
    EXPECT_EQ(neverConnected.getState(), net::ssDisconnected);
}

TEST(SimpleSocketTest, BindRecordsTheAddressGiven)
{
    CSimpleSocket socket(false);
    EXPECT_FALSE(socket.isBound());
    socket.bind("0.0.0.0", 0);
    EXPECT_TRUE(socket.isBound());
    EXPECT_EQ(socket.getLocalAddress(), "0.0.0.0");
    socket.listen();
    EXPECT_EQ(socket.getState(), net::ssListening);
}

TEST(SimpleSocketTest, IPv6Loopback)
{
    if (!ts::ipv6LoopbackAvailable()) {
        GTEST_SKIP() << "no ::1 on this machine";
    }
    ts::CLoopbackListener listener(true);
    CSimpleSocket client(true);
    EXPECT_TRUE(client.isIPv6());
    client.setNonBlockMode(true);
    client.connect("::1", listener.port());
    ASSERT_TRUE(ts::finishConnect(client));
    auto server = listener.acceptOne();
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->isIPv6());
    EXPECT_EQ(server->getRemoteAddress(), "::1");
    EXPECT_EQ(client.getLocalAddress(), "::1");
    const char byte = 'z';
    EXPECT_EQ(client.send(&byte, 1), 1);
    EXPECT_EQ(simpleSocketReceive(*server, 1), "z");
}

} // namespace
