// The WebSocket framing: the handshake texts byte by byte, frame headers and masking, the
// close and ping answers, reassembly of fragments, several frames in one message, recovery
// after a read error, bursts and over-long frames, the handshake and closing deadlines, and a
// client talking to the server mode of the same class.

#include "base/exceptions.h"
#include "datamodel/base64.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/tests/distiler_test_support.h"
#include "datamodel/ws_frame_distiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Poker {
namespace {

using namespace framingtest;
using orv::base::CStringUtf8;

std::string wsErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const orv::base::EException& e) {
        return e.what();
    }
    return "(no error)";
}

// A WebSocket frame as a peer writes it; masked when `mask` is given.
std::string wsFrame(int opcode, const std::string& payload, bool fin = true,
                    const char* mask = nullptr)
{
    std::string frame;
    frame += static_cast<char>((fin ? 0x80 : 0x00) | opcode);
    const char maskBit = mask != nullptr ? static_cast<char>(0x80) : 0;
    const std::uint64_t n = payload.size();
    if (n <= 125) {
        frame += static_cast<char>(maskBit | static_cast<char>(n));
    } else if (n <= 0xFFFF) {
        frame += static_cast<char>(maskBit | 126);
        frame += static_cast<char>(n >> 8);
        frame += static_cast<char>(n);
    } else {
        frame += static_cast<char>(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>(n >> shift);
    }
    if (mask == nullptr)
        return frame + payload;
    frame.append(mask, 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame += static_cast<char>(payload[i] ^ mask[i % 4]);
    return frame;
}

std::string wsClosePayload(int code, const std::string& reason = "")
{
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} + reason;
}

struct WsSentFrame
{
    bool fin;
    int opcode;
    bool masked;
    std::string header;  // the bytes before the masking key
    std::string key;     // the masking key
    std::string payload; // unmasked
};

// Cuts what a framing sent into frames; fails the test on a cut frame.
std::vector<WsSentFrame> wsFramesOf(const std::string& bytes)
{
    std::vector<WsSentFrame> frames;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
        WsSentFrame frame{};
        frame.fin = (byte(at) & 0x80) != 0;
        frame.opcode = byte(at) & 0x0F;
        frame.masked = (byte(at + 1) & 0x80) != 0;
        std::uint64_t n = byte(at + 1) & 0x7F;
        std::size_t header = 2;
        if (n == 126) {
            n = (byte(at + 2) << 8) | byte(at + 3);
            header = 4;
        } else if (n == 127) {
            n = 0;
            for (int i = 0; i < 8; ++i)
                n = (n << 8) | byte(at + 2 + static_cast<std::size_t>(i));
            header = 10;
        }
        frame.header = bytes.substr(at, header);
        std::string& key = frame.key;
        if (frame.masked) {
            key = bytes.substr(at + header, 4);
            header += 4;
        }
        EXPECT_LE(at + header + n, bytes.size()) << "a cut frame";
        frame.payload = bytes.substr(at + header, static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < frame.payload.size() && frame.masked; ++i)
            frame.payload[i] = static_cast<char>(frame.payload[i] ^ key[i % 4]);
        frames.push_back(frame);
        at += header + static_cast<std::size_t>(n);
    }
    return frames;
}

// Random bytes 1, 2, 3, ... so keys and masks are known.
struct WsCountingRandom
{
    void operator()(void* out, std::size_t count)
    {
        auto* bytes = static_cast<unsigned char*>(out);
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<unsigned char>(++*next);
    }
    std::shared_ptr<int> next = std::make_shared<int>(0);
};

constexpr std::int64_t kWsSecond = 1000000;

class WsFraming : public ::testing::Test
{
protected:
    WsFraming()
    {
        socket.remoteHost = "127.0.0.1";
        socket.remotePort = 9001;
        socket.handle = 7;
        client = makeFraming(CWSFrameDistiler::kClientMode, "lobby");
    }

    std::unique_ptr<CWSFrameDistiler> makeFraming(int mode, const char* path)
    {
        auto framing = std::make_unique<CWSFrameDistiler>(
            mode, std::make_unique<CRawDistiler>(&testFactory()), CStringUtf8(path),
            [this] { return now; }, random, &log.logger);
        framing->setProtocolVersion(349);
        return framing;
    }

    // The key of the request the client sent.
    std::string sentKey()
    {
        const std::string request = socket.takeSent();
        const std::string marker = "Sec-Websocket-Key: ";
        const std::size_t at = request.find(marker);
        return at == std::string::npos ? std::string() : request.substr(at + marker.size(), 24);
    }

    std::string response(const std::string& acceptLine)
    {
        return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
               acceptLine + "\r\n\r\n";
    }

    // The client sends its request and gets a valid answer, followed by `after`.
    void open(const std::string& after = "")
    {
        client->flush(socket);
        socket.feed(response("Sec-WebSocket-Accept: " + wsAcceptValue(sentKey())) + after);
    }

    std::vector<int> readAll(IDistiler& framing)
    {
        std::vector<int> numbers;
        while (auto message = framing.read(socket, {}))
            numbers.push_back(numberOf(message));
        return numbers;
    }

    std::int64_t now = 1000 * kWsSecond;
    WsCountingRandom random;
    CapturedLog log{"Poker.Client.WSDistiler"};
    ScriptedSocket socket;
    std::unique_ptr<CWSFrameDistiler> client;
};

TEST_F(WsFraming, RequestLinesAreExact)
{
    const struct
    {
        const char* path;
        const char* requested;
    } cases[] = {{"", "/"}, {"lobby", "/lobby"}, {"/ws/lobby", "/ws/lobby"}};
    for (const auto& c : cases) {
        auto framing = makeFraming(CWSFrameDistiler::kClientMode, c.path);
        *random.next = 0;
        EXPECT_TRUE(framing->hasPendingOutput());
        framing->flush(socket);
        EXPECT_EQ(framing->state(), CWSFrameDistiler::WaitResponse);
        const std::string key = base64Encode(
            std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10", 16));
        EXPECT_EQ(socket.takeSent(), std::string("GET ") + c.requested +
                                         " HTTP/1.1\r\n"
                                         "Upgrade: Websocket\r\n"
                                         "Connection: Upgrade\r\n"
                                         "Sec-Websocket-Version: 13\r\n"
                                         "Sec-Websocket-Key: " +
                                         key +
                                         "\r\n"
                                         "Accept: * /*\r\n"
                                         "Host: 127.0.0.1:9001\r\n"
                                         "User-Agent: unknown/1.0\r\n"
                                         "\r\n");
        EXPECT_FALSE(framing->hasPendingOutput()) << "waiting for the response";
    }
}

TEST_F(WsFraming, PartlySentRequestContinuesOnFlush)
{
    socket.sendRoom = 10;
    client->flush(socket);
    EXPECT_EQ(client->state(), CWSFrameDistiler::SendingRequest);
    EXPECT_TRUE(client->hasPendingOutput());
    EXPECT_FALSE(client->read(socket, {}));
    EXPECT_NE(log.text().find("Call CWSFrameDistiler::read() in unexpected mode=2 sid=7"),
              std::string::npos);
    socket.sendRoom = ScriptedSocket::kUnlimited;
    client->flush(socket);
    EXPECT_EQ(client->state(), CWSFrameDistiler::WaitResponse);
    EXPECT_EQ(sentKey().size(), 24u);
}

TEST_F(WsFraming, BytesBeforeTheRequestAreRefused)
{
    socket.feed("x");
    EXPECT_EQ(wsErrorOf([&] { client->read(socket, {}); }),
              "CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
    EXPECT_TRUE(client->isFailed());
}

TEST_F(WsFraming, HeaderBeyondTheBigBufferFails)
{
    for (const int mode : {CWSFrameDistiler::kClientMode, CWSFrameDistiler::kServerMode}) {
        auto framing = makeFraming(mode, "");
        framing->flush(socket);
        socket.takeSent();
        socket.segments.clear();
        socket.feedInPieces(std::string(0x400000 + 1, 'h'), 1 << 20);
        std::string error = "(no error)";
        for (int poll = 0; poll < 10 && error == "(no error)"; ++poll)
            error = wsErrorOf([&] { framing->read(socket, {}); });
        EXPECT_EQ(error, mode == CWSFrameDistiler::kClientMode
                             ? "WaitResponse.read: not enough space for frame data"
                             : "WaitForClientRequest.read: not enough space for frame data");
        EXPECT_TRUE(framing->isFailed());
    }
}

TEST_F(WsFraming, AcceptHeaderIsChecked)
{
    const struct
    {
        const char* label;
        std::function<std::string(const std::string& expected)> line;
        bool valid;
    } cases[] = {
        {"exact", [](const std::string& e) { return "Sec-WebSocket-Accept: " + e; }, true},
        {"lower case", [](const std::string& e) { return "sec-websocket-accept: " + e; }, true},
        {"missing", [](const std::string&) { return std::string("X-Other: 1"); }, false},
        {"wrong", [](const std::string&) { return std::string("Sec-WebSocket-Accept: abc="); },
         false},
        {"second separator",
         [](const std::string& e) { return "Sec-WebSocket-Accept: " + e + ": x"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        client->reset();
        client->flush(socket);
        const std::string expected = wsAcceptValue(sentKey());
        socket.feed(response(c.line(expected)));
        EXPECT_FALSE(client->read(socket, {}));
        EXPECT_EQ(client->isFailed(), !c.valid);
        EXPECT_EQ(client->state(),
                  c.valid ? CWSFrameDistiler::Open : CWSFrameDistiler::WaitResponse);
    }
    EXPECT_NE(log.text().find("WS response key is not valid. expecting: "), std::string::npos);
    client->reset();
    client->flush(socket);
    const std::string expected = wsAcceptValue(sentKey());
    socket.feed(response("X-Other: 1"));
    client->read(socket, {});
    EXPECT_NE(
        log.text().find("WS response key is not valid. expecting: " + expected + " received: \n"),
        std::string::npos)
        << log.text();
}

TEST_F(WsFraming, NonUtf8HeaderFails)
{
    client->flush(socket);
    socket.feed("HTTP/1.1 101 \xFF\r\n\r\n");
    client->read(socket, {});
    EXPECT_TRUE(client->isFailed());
}

TEST_F(WsFraming, DataRightAfterTheResponseIsRead)
{
    open(wsFrame(2, rawFrame(numberBody(5))));
    EXPECT_EQ(readAll(*client), std::vector<int>{5});
    EXPECT_NE(log.text().find("Server sent some data immediately after header. It is atypical."),
              std::string::npos);
}

TEST_F(WsFraming, ResponseInPiecesAndTheDeadlineFromTheLastReset)
{
    now += 100 * kWsSecond; // the object is old: the deadline starts again at each reset
    client->reset();
    client->flush(socket);
    const std::string whole = response("Sec-WebSocket-Accept: " + wsAcceptValue(sentKey()));
    socket.feed(whole.substr(0, 20));
    now += 29 * kWsSecond;
    EXPECT_FALSE(client->read(socket, {}));
    EXPECT_FALSE(client->isFailed());
    socket.feedInPieces(whole.substr(20), 7);
    for (int poll = 0; poll < 100 && client->state() != CWSFrameDistiler::Open; ++poll)
        client->read(socket, {});
    EXPECT_EQ(client->state(), CWSFrameDistiler::Open);

    client->reset();
    client->flush(socket);
    socket.feed("HTTP/1.1 101 Switching");
    now += 30 * kWsSecond + 1;
    client->read(socket, {});
    EXPECT_TRUE(client->isFailed()) << "more than 30 s without a complete header";
}

TEST_F(WsFraming, ClientFramesAreMaskedFinalBinaryInEveryLengthForm)
{
    open();
    client->read(socket, {});
    ASSERT_EQ(client->state(), CWSFrameDistiler::Open);
    const struct
    {
        std::uint32_t payload;
        std::string header;
    } cases[] = {
        {125, "\x82\xFD"},
        {126, std::string("\x82\xFE\x00\x7E", 4)},
        {65535, std::string("\x82\xFE\xFF\xFF", 4)},
        {65536, std::string("\x82\xFF\x00\x00\x00\x00\x00\x01\x00\x00", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        const auto blob = blobMessage(c.payload - 4);
        client->write(socket, blob);
        const auto frames = wsFramesOf(socket.takeSent());
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header, c.header);
        EXPECT_TRUE(frames[0].masked);
        EXPECT_EQ(frames[0].payload, rawFrame(bodyOf(*blob)));
    }
    // Each frame has its own masking key from the random source (the test source repeats
    // after 64 keys).
    std::vector<std::string> keys;
    for (int i = 0; i < 60; ++i) {
        client->write(socket, numberMessage(i));
        keys.push_back(wsFramesOf(socket.takeSent()).at(0).key);
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
}

TEST_F(WsFraming, PeerFramesInEveryLengthForm)
{
    const auto small = blobMessage(100);
    const auto medium = blobMessage(300);
    const auto large = blobMessage(70000);
    open(wsFrame(2, rawFrame(bodyOf(*small))) + wsFrame(2, rawFrame(bodyOf(*medium))) +
         wsFrame(2, rawFrame(bodyOf(*large)), true, "abcd"));
    std::vector<std::size_t> sizes;
    for (int poll = 0; poll < 10; ++poll) {
        while (auto message = client->read(socket, {}))
            sizes.push_back(bodyOf(*message).size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{100, 300, 70000}));
}

TEST_F(WsFraming, CloseAnswers)
{
    const struct
    {
        const char* label;
        std::string payload;
        std::string answer;
    } cases[] = {
        {"no payload", "", wsClosePayload(1000)},
        {"one byte", "\x03", wsClosePayload(1002)},
        {"1005", wsClosePayload(1005), wsClosePayload(1002)},
        {"1006", wsClosePayload(1006), wsClosePayload(1002)},
        {"1015", wsClosePayload(1015), wsClosePayload(1002)},
        {"999", wsClosePayload(999), wsClosePayload(1002)},
        {"5000", wsClosePayload(5000), wsClosePayload(1002)},
        {"1000", wsClosePayload(1000), wsClosePayload(1000)},
        {"4999 with reason", wsClosePayload(4999, "bye now"), wsClosePayload(4999, "bye now")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        client->reset();
        open(wsFrame(8, c.payload));
        EXPECT_FALSE(client->read(socket, {}));
        EXPECT_EQ(client->state(), CWSFrameDistiler::Closing);
        EXPECT_TRUE(client->hasPendingOutput());
        client->flush(socket);
        const auto frames = wsFramesOf(socket.takeSent());
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].opcode, 8);
        EXPECT_TRUE(frames[0].masked);
        EXPECT_EQ(frames[0].payload, c.answer);
        EXPECT_FALSE(client->isFailed());
    }
    // While closing, messages are dropped; a second close from the peer ends it.
    client->write(socket, numberMessage(1));
    EXPECT_EQ(socket.takeSent(), "");
    socket.feed(wsFrame(8, ""));
    client->read(socket, {});
    EXPECT_TRUE(client->isFailed());
}

TEST_F(WsFraming, UnansweredCloseFailsAfterThreeSeconds)
{
    client->reset();
    open(wsFrame(8, wsClosePayload(1000)));
    client->read(socket, {});
    client->flush(socket);
    now += 3 * kWsSecond;
    client->flush(socket);
    EXPECT_FALSE(client->isFailed());
    now += 1;
    EXPECT_TRUE(client->hasPendingOutput()) << "the limit needs a flush";
    client->flush(socket);
    EXPECT_TRUE(client->isFailed());
}

TEST_F(WsFraming, LargestPayloadIsTakenOneMoreByteIsRefused)
{
    const auto largest = blobMessage(CRawDistiler::kMaxBodyLength);
    open(wsFrame(2, rawFrame(bodyOf(*largest))));
    std::shared_ptr<CMessage> read;
    for (int poll = 0; poll < 50 && !read; ++poll)
        read = client->read(socket, {});
    ASSERT_TRUE(read);
    EXPECT_FALSE(client->isFailed());

    client->reset();
    open(std::string("\x82\x7F\x00\x00\x00\x00\x00\x40\x00\x05", 10) + "more");
    client->read(socket, {});
    EXPECT_TRUE(client->isFailed());
    const auto frames = wsFramesOf(socket.takeSent());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, wsClosePayload(1009));
}

TEST_F(WsFraming, PingIsAnsweredWithAMaskedPongOfTheSamePayload)
{
    open(wsFrame(9, "are you there?") + wsFrame(10, "stray pong") +
         wsFrame(2, rawFrame(numberBody(3))));
    EXPECT_EQ(readAll(*client), std::vector<int>{3}) << "control frames do not end the reading";
    client->flush(socket);
    const auto frames = wsFramesOf(socket.takeSent());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].opcode, 10);
    EXPECT_TRUE(frames[0].masked);
    EXPECT_EQ(frames[0].payload, "are you there?");
}

TEST_F(WsFraming, SeveralFramesInOneMessageAllArrive)
{
    open(wsFrame(2, rawFrame(numberBody(1)) + rawFrame(numberBody(2))) +
         wsFrame(2, rawFrame(numberBody(3)).substr(0, 7)) +
         wsFrame(2, rawFrame(numberBody(3)).substr(7)));
    EXPECT_EQ(readAll(*client), (std::vector<int>{1, 2, 3}));
}

TEST_F(WsFraming, FragmentsAreReassembledAroundControlFrames)
{
    const std::string frames = rawFrame(numberBody(1)) + rawFrame(numberBody(2));
    open(wsFrame(2, frames.substr(0, 5), false) + wsFrame(9, "p") +
         wsFrame(0, frames.substr(5, 10), false, "wxyz") + wsFrame(0, frames.substr(15), true));
    EXPECT_EQ(readAll(*client), (std::vector<int>{1, 2}));
    EXPECT_FALSE(client->isFailed());

    const struct
    {
        const char* label;
        std::string bytes;
    } bad[] = {
        {"continuation without a start", wsFrame(0, rawFrame(numberBody(1)))},
        {"new message inside a fragmented one",
         wsFrame(2, "ab", false) + wsFrame(2, rawFrame(numberBody(1)))},
        {"fragmented control frame", wsFrame(9, "p", false)},
        {"long control frame", wsFrame(9, std::string(126, 'p'))},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.label);
        client->reset();
        open(c.bytes);
        EXPECT_TRUE(readAll(*client).empty());
        EXPECT_TRUE(client->isFailed());
        const auto sent = wsFramesOf(socket.takeSent());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, wsClosePayload(1002));
    }
}

TEST_F(WsFraming, ReadErrorKeepsTheConnectionAndDropsTheRestOfTheMessage)
{
    std::string unknown = numberBody(4);
    unknown[0] = 0x2D;
    unknown[1] = 0x02;
    open(wsFrame(2, rawFrame(unknown) + rawFrame(numberBody(5)), false) +
         wsFrame(0, rawFrame(numberBody(6))) + wsFrame(2, rawFrame(numberBody(7))));
    EXPECT_THROW(client->read(socket, {}), orv::base::ELogicError);
    client->resetInput();
    EXPECT_EQ(readAll(*client), std::vector<int>{7});
    EXPECT_EQ(client->state(), CWSFrameDistiler::Open);
    EXPECT_FALSE(client->isFailed());
    client->flush(socket);
    EXPECT_EQ(socket.takeSent(), "") << "no second handshake";

    // A write error keeps the frames already made.
    socket.sendRoom = 3;
    client->write(socket, numberMessage(8));
    client->resetOutput();
    socket.sendRoom = ScriptedSocket::kUnlimited;
    client->flush(socket);
    const auto frames = wsFramesOf(socket.takeSent());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload.size(), rawFrame(numberBody(8)).size());
}

TEST_F(WsFraming, BadRawLengthInsideAMessageFailsTheConnection)
{
    open(wsFrame(2, littleEndian32(0) + rawFrame(numberBody(1))));
    EXPECT_THROW(client->read(socket, {}), orv::base::ELogicError);
    client->resetInput();
    EXPECT_TRUE(client->isFailed()) << "the raw stream is out of step";
    client->reset();
    EXPECT_FALSE(client->isFailed());
}

TEST_F(WsFraming, BurstBeyondTheBigBufferIsReadInPieces)
{
    std::string burst;
    std::vector<int> expected;
    for (int i = 0; i < 130; ++i) {
        const auto blob = blobMessage(65536);
        blob->stringField("a").setValue(CStringUtf8(std::to_string(i).c_str()));
        burst += wsFrame(2, rawFrame(bodyOf(*blob)));
        expected.push_back(i);
    }
    ASSERT_GT(burst.size(), std::size_t{5} << 20);
    open(burst);
    std::vector<int> seen;
    for (int poll = 0; poll < 200 && seen.size() < expected.size(); ++poll) {
        while (auto message = client->read(socket, {}))
            seen.push_back(std::stoi(message->value<CStringUtf8>("a").c_str()));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(client->isFailed());
}

TEST_F(WsFraming, MessagesWrittenBeforeTheHandshakeWait)
{
    const auto early = numberMessage(1);
    client->write(socket, early);
    EXPECT_EQ(client->state(), CWSFrameDistiler::WaitResponse) << "the write started it";
    const std::string key = sentKey();
    socket.feed(response("Sec-WebSocket-Accept: " + wsAcceptValue(key)));
    client->read(socket, {});
    EXPECT_TRUE(client->hasPendingOutput());
    client->flush(socket);
    const auto frames = wsFramesOf(socket.takeSent());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, rawFrame(bodyOf(*early)));
}

TEST_F(WsFraming, DefaultKeysAreUnpredictable)
{
    std::vector<std::string> keys;
    for (int i = 0; i < 2; ++i) {
        CWSFrameDistiler framing(CWSFrameDistiler::kClientMode,
                                 std::make_unique<CRawDistiler>(&testFactory()), CStringUtf8());
        framing.flush(socket);
        keys.push_back(sentKey());
    }
    EXPECT_NE(keys[0], keys[1]);
}

// Bytes move between a client and a server framing of the same class.
class WsPair : public WsFraming
{
protected:
    WsPair() { server = makeFraming(CWSFrameDistiler::kServerMode, ""); }

    // One pass of each side: flush, then hand the bytes over and read.
    void pump(std::vector<int>& atClient, std::vector<int>& atServer)
    {
        for (int pass = 0; pass < 4; ++pass) {
            if (client->hasPendingOutput())
                client->flush(clientSide);
            if (server->hasPendingOutput())
                server->flush(serverSide);
            serverSide.feed(clientSide.takeSent());
            clientSide.feed(serverSide.takeSent());
            while (auto message = server->read(serverSide, {}))
                atServer.push_back(numberOf(message));
            while (auto message = client->read(clientSide, {}))
                atClient.push_back(numberOf(message));
        }
    }

    std::unique_ptr<CWSFrameDistiler> server;
    ScriptedSocket clientSide;
    ScriptedSocket serverSide;
};

TEST_F(WsPair, ClientAndServerModesTalk)
{
    std::vector<int> atClient, atServer;
    client->write(clientSide, numberMessage(1));
    pump(atClient, atServer);
    EXPECT_EQ(client->state(), CWSFrameDistiler::Open);
    EXPECT_EQ(server->state(), CWSFrameDistiler::Open);
    server->write(serverSide, numberMessage(2));
    client->write(clientSide, numberMessage(3));
    pump(atClient, atServer);
    EXPECT_EQ(atServer, (std::vector<int>{1, 3}));
    EXPECT_EQ(atClient, std::vector<int>{2});

    // The server pings after 30 s; the client answers, the server ignores the pong.
    now += 31 * kWsSecond;
    EXPECT_TRUE(server->hasPendingOutput());
    server->flush(serverSide);
    const auto ping = wsFramesOf(
        serverSide.written().unreadCount() != 0
            ? std::string(serverSide.written().readPointer(), serverSide.written().unreadCount())
            : std::string());
    ASSERT_EQ(ping.size(), 1u);
    EXPECT_EQ(ping[0].opcode, 9);
    EXPECT_FALSE(ping[0].masked);
    pump(atClient, atServer);
    EXPECT_FALSE(server->isFailed());
    EXPECT_FALSE(client->isFailed());
}

TEST_F(WsPair, ServerResponseLinesAndItsRefusals)
{
    serverSide.feed("GET / HTTP/1.1\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n" +
                    wsFrame(2, rawFrame(numberBody(4)), true, "abcd"));
    EXPECT_EQ(numberOf(server->read(serverSide, {})), 4);
    EXPECT_EQ(serverSide.takeSent(), "HTTP/1.1 101 Switching Protocols\r\n"
                                     "Upgrade: Websocket\r\n"
                                     "Connection: upgrade\r\n"
                                     "Transfer-Encoding: chunked\r\n"
                                     "Sec-Websocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"
                                     "Content-Type: application/octet-stream\r\n"
                                     "Server: Unknown/1.0\r\n"
                                     "\r\n");
    EXPECT_NE(log.text().find(
                  "Client sent some data immediately after header. It is atypical. Num bytes=20"),
              std::string::npos)
        << log.text();

    server->reset();
    serverSide.handle = 12;
    serverSide.feed("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    server->read(serverSide, {});
    EXPECT_TRUE(server->isFailed());
    EXPECT_NE(log.text().find("Sec-Websocket-Key not found in WS request. sid=12"),
              std::string::npos);
}

} // namespace
} // namespace Poker
