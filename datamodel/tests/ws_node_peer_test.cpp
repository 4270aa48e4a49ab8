// The WebSocket framing against an independent implementation: node's `ws` package
// (ws-peer/ws_peer.js), over real TCP on 127.0.0.1. A real socket client with the client mode
// of the framing exchanges messages with it in echo and scripted modes. Skipped when node or
// the peer's packages are not installed (test.sh installs both).

#include "base/net/simple_socket.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/tests/distiler_test_support.h"
#include "datamodel/tests/ws_node_peer_process.h"
#include "datamodel/ws_frame_distiler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Poker {
namespace {

using namespace framingtest;
using nodepeer::findPeerFolder;
using nodepeer::nodeAvailable;
using nodepeer::NodePeer;
using orv::base::CStringUtf8;
namespace fs = std::filesystem;

// A non-blocking connection to the peer, as the lobby connection makes it.
bool connectToWsPeer(orv::base::net::CSimpleSocket& socket, unsigned port)
{
    socket.setNonBlockMode(true);
    bool connected = socket.connect(CStringUtf8("127.0.0.1"), port);
    for (int wait = 0; !connected && wait < 5000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        connected = socket.checkConnect();
    }
    return connected;
}

class WsNodePeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = findPeerFolder();
        if (!nodeAvailable())
            GTEST_SKIP() << "node is not installed";
        if (folder.empty() || !fs::exists(folder / "node_modules" / "ws"))
            GTEST_SKIP() << "the peer's packages are not installed (npm ci in ws-peer)";
    }

    void startPeer(const std::vector<std::string>& args)
    {
        peer.start(folder, args);
        ASSERT_TRUE(connectToWsPeer(socket, peer.port));
        framing.setProtocolVersion(349);
    }

    // Polls as the connection does until `done` holds, the framing fails or 10 s pass.
    void pumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (framing.hasPendingOutput())
                framing.flush(socket);
            while (auto message = framing.read(socket, {}))
                received.push_back(message);
            if (done() || framing.isFailed())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void sendAndExpectBack(const std::vector<std::shared_ptr<CMessage>>& messages)
    {
        for (const auto& message : messages)
            framing.write(socket, message);
        pumpUntil([&] { return received.size() >= messages.size(); });
        ASSERT_EQ(received.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(bodyOf(*received[i]), bodyOf(*messages[i])) << "message " << i;
        EXPECT_FALSE(framing.isFailed());
    }

    fs::path folder;
    NodePeer peer;
    orv::base::net::CSimpleSocket socket{false};
    CWSFrameDistiler framing{CWSFrameDistiler::kClientMode,
                             std::make_unique<CRawDistiler>(&testFactory()), CStringUtf8("lobby")};
    std::vector<std::shared_ptr<CMessage>> received;
};

TEST_F(WsNodePeer, EchoOfSmallAndLargeMessages)
{
    startPeer({"echo"});
    sendAndExpectBack({numberMessage(1), blobMessage(70000), numberMessage(2)});
    EXPECT_EQ(peer.lineStartingWith("connected"), "connected /lobby");
}

TEST_F(WsNodePeer, FragmentedMessagesWithAPingBetween)
{
    startPeer({"fragmented"});
    sendAndExpectBack({numberMessage(5), blobMessage(3000)});
}

TEST_F(WsNodePeer, TwoFramesInOneMessage)
{
    startPeer({"pair"});
    sendAndExpectBack({numberMessage(1), numberMessage(2), numberMessage(3), numberMessage(4)});
}

TEST_F(WsNodePeer, PingWithPayloadIsAnswered)
{
    startPeer({"ping"});
    sendAndExpectBack({numberMessage(9)});
    EXPECT_EQ(peer.lineStartingWith("pong"), "pong probe-0");
}

TEST_F(WsNodePeer, CloseCodesAreAnswered)
{
    const struct
    {
        std::vector<std::string> args;
        const char* answer;
    } cases[] = {
        {{"close", "1000", "bye"}, "closed 1000 bye"},
        {{"close", "4999", "later"}, "closed 4999 later"},
        {{"close", "none"}, "closed 1000 "},
        {{"close", "raw:03ed"}, "closed 1002 "},
        {{"close", "5000"}, "closed 1002 "},
        {{"close", "raw:03"}, "closed 1002 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        NodePeer closer;
        closer.start(folder, c.args);
        {
            orv::base::net::CSimpleSocket client(false);
            ASSERT_TRUE(connectToWsPeer(client, closer.port));
            CWSFrameDistiler ws(CWSFrameDistiler::kClientMode,
                                std::make_unique<CRawDistiler>(&testFactory()), CStringUtf8());
            ws.setProtocolVersion(349);
            ws.write(client, numberMessage(1));
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (ws.state() != CWSFrameDistiler::Closing &&
                   std::chrono::steady_clock::now() < deadline) {
                if (ws.hasPendingOutput())
                    ws.flush(client);
                ws.read(client, {});
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ws.flush(client);
            EXPECT_EQ(ws.state(), CWSFrameDistiler::Closing);
            EXPECT_FALSE(ws.hasPendingOutput()) << "the answer is sent";
        }
        // The peer reports the answer once the connection is gone.
        EXPECT_EQ(closer.lineStartingWith("closed"), c.answer);
    }
}

TEST_F(WsNodePeer, WrongOrMissingAcceptFails)
{
    for (const char* which : {"wrong", "missing"}) {
        SCOPED_TRACE(which);
        NodePeer raw;
        raw.start(folder, {"accept", which});
        orv::base::net::CSimpleSocket client(false);
        ASSERT_TRUE(connectToWsPeer(client, raw.port));
        CWSFrameDistiler ws(CWSFrameDistiler::kClientMode,
                            std::make_unique<CRawDistiler>(&testFactory()), CStringUtf8("/x"));
        ws.flush(client);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ws.isFailed() && std::chrono::steady_clock::now() < deadline) {
            ws.read(client, {});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(ws.isFailed());
        EXPECT_EQ(ws.state(), CWSFrameDistiler::WaitResponse);
        // What the peer received, as JSON text: the request lines as the client wrote them.
        const std::string request = raw.lineStartingWith("request");
        const std::string host = "Host: 127.0.0.1:" + std::to_string(raw.port);
        EXPECT_EQ(request.rfind("request \"GET /x HTTP/1.1\\r\\nUpgrade: Websocket\\r\\n"
                                "Connection: Upgrade\\r\\nSec-Websocket-Version: 13\\r\\n"
                                "Sec-Websocket-Key: ",
                                0),
                  0u)
            << request;
        EXPECT_NE(
            request.find("==\\r\\nAccept: * /*\\r\\n" + host + "\\r\\nUser-Agent: unknown/1.0\""),
            std::string::npos)
            << request;
    }
}

TEST_F(WsNodePeer, DataRightAfterTheResponse)
{
    const std::string frame = rawFrame(numberBody(42));
    std::string hex;
    static const char digits[] = "0123456789abcdef";
    for (unsigned char byte : frame) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    startPeer({"after101", hex});
    framing.flush(socket);
    pumpUntil([&] { return !received.empty(); });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(numberOf(received[0]), 42);
}

TEST_F(WsNodePeer, BridgeCarriesRawFramesBothWays)
{
    orv::base::net::CSimpleSocket listener(false);
    listener.bind(CStringUtf8("127.0.0.1"), 0);
    listener.setNonBlockMode(true);
    listener.listen();
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ASSERT_EQ(::getsockname(listener.getHandle(), reinterpret_cast<sockaddr*>(&local), &length), 0);
    startPeer({"bridge", std::to_string(ntohs(local.sin_port))});

    const auto up = numberMessage(31);
    framing.write(socket, up);
    std::shared_ptr<orv::base::net::ISocket> lobby;
    CRawDistiler raw(&testFactory());
    raw.setProtocolVersion(349);
    std::shared_ptr<CMessage> atLobby;
    pumpUntil([&] {
        if (!lobby)
            lobby = listener.accept();
        if (lobby && !atLobby)
            atLobby = raw.read(*lobby, {});
        return atLobby != nullptr;
    });
    ASSERT_TRUE(atLobby);
    EXPECT_EQ(bodyOf(*atLobby), bodyOf(*up));

    const auto down = blobMessage(70000);
    raw.write(*lobby, down);
    pumpUntil([&] {
        if (raw.hasPendingOutput())
            raw.flush(*lobby);
        return !received.empty();
    });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(bodyOf(*received[0]), bodyOf(*down));
}

} // namespace
} // namespace Poker
