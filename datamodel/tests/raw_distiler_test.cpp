// The raw framing: frames cut anywhere by the socket, the length bounds, bodies through the
// big buffer, bodies that do not decode, and the write side's bounds and partial sends.

#include "base/exceptions.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/tests/distiler_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Poker {
namespace {

using namespace framingtest;

std::string rawErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const orv::base::EException& e) {
        return e.what();
    }
    return "(no error)";
}

class RawFraming : public ::testing::Test
{
protected:
    RawFraming() { framing.setProtocolVersion(349); }

    // Reads until the framing returns nothing; the numbers of the messages read.
    std::vector<int> readAll()
    {
        std::vector<int> numbers;
        while (auto message = framing.read(socket, {}))
            numbers.push_back(numberOf(message));
        return numbers;
    }

    CapturedLog log{"Poker.Client.Distiler"};
    CRawDistiler framing{&testFactory(), &log.logger};
    ScriptedSocket socket;
};

TEST_F(RawFraming, FramesCutAnywhereArriveWhole)
{
    const std::string stream =
        rawFrame(numberBody(1)) + rawFrame(numberBody(2)) + rawFrame(numberBody(3));
    for (const std::size_t piece : {1u, 2u, 3u, 5u, 13u, 14u, 15u, 100u}) {
        SCOPED_TRACE(piece);
        socket.feedInPieces(stream, piece);
        std::vector<int> numbers;
        // One call per poll, as the connection makes them: nothing is lost between polls.
        for (int poll = 0; poll < 100 && numbers.size() < 3; ++poll) {
            for (int n : readAll())
                numbers.push_back(n);
        }
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(socket.pendingBytes(), 0u);
    }
}

TEST_F(RawFraming, LengthBytesOneByOneThenTheBody)
{
    const std::string frame = rawFrame(numberBody(7));
    for (std::size_t i = 0; i < 4; ++i) {
        socket.feed(frame.substr(i, 1));
        EXPECT_FALSE(framing.read(socket, {})) << "after length byte " << i;
    }
    socket.feed(frame.substr(4, 3));
    EXPECT_FALSE(framing.read(socket, {}));
    socket.feed(frame.substr(7));
    EXPECT_EQ(numberOf(framing.read(socket, {})), 7);
}

TEST_F(RawFraming, TwoFramesInOneSegmentNeverOverread)
{
    socket.feed(rawFrame(numberBody(1)) + rawFrame(numberBody(2)));
    EXPECT_EQ(numberOf(framing.read(socket, {})), 1);
    EXPECT_EQ(socket.pendingBytes(), rawFrame(numberBody(2)).size())
        << "the socket is asked for the missing bytes only";
    EXPECT_EQ(numberOf(framing.read(socket, {})), 2);
    EXPECT_FALSE(framing.read(socket, {}));
}

TEST_F(RawFraming, BadLengthsFailTheStreamUntilReset)
{
    const struct
    {
        std::uint32_t length;
        const char* error;
    } cases[] = {
        {0, "read: Binary message size is zero"},
        {4194305, "read: Binary message is too long: size=4194305"},
        {0xFFFFFFFFu, "read: Binary message is too long: size=-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        framing.reset();
        socket.segments.clear();
        socket.feed(littleEndian32(c.length) + rawFrame(numberBody(5)));
        EXPECT_EQ(rawErrorOf([&] { framing.read(socket, {}); }), c.error);
        EXPECT_TRUE(framing.isFailed());
        framing.resetInput();
        EXPECT_TRUE(framing.isFailed()) << "only a fresh connection clears it";
        EXPECT_FALSE(framing.read(socket, {})) << "the bytes behind a bad length mean nothing";
        framing.reset();
        EXPECT_FALSE(framing.isFailed());
        EXPECT_EQ(readAll(), std::vector<int>{5});
    }
}

TEST_F(RawFraming, LargestBodyIsAcceptedAndTheNextFrameUsesTheInsideBuffer)
{
    const auto blob = blobMessage(CRawDistiler::kMaxBodyLength);
    const std::string body = bodyOf(*blob);
    ASSERT_EQ(body.size(), CRawDistiler::kMaxBodyLength);
    socket.feedInPieces(rawFrame(body) + rawFrame(numberBody(9)), 65536);
    std::shared_ptr<CMessage> read;
    for (int poll = 0; poll < 200 && !read; ++poll)
        read = framing.read(socket, {});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value<orv::base::CStringUtf8>("c").length(),
              blob->value<orv::base::CStringUtf8>("c").length());
    EXPECT_EQ(readAll(), std::vector<int>{9});
    EXPECT_FALSE(framing.isFailed());
}

TEST_F(RawFraming, BodiesBeyondTheInsideBufferRoundTrip)
{
    CRawDistiler writer(&testFactory());
    writer.setProtocolVersion(349);
    for (const std::uint32_t size : {5120u, 5121u, 70000u}) {
        SCOPED_TRACE(size);
        const auto blob = blobMessage(size, 'z');
        writer.write(socket, blob);
        EXPECT_FALSE(writer.hasPendingOutput());
        const std::string sent = socket.takeSent();
        EXPECT_EQ(sent, rawFrame(bodyOf(*blob)));
        socket.feedInPieces(sent, 1000);
        std::shared_ptr<CMessage> read;
        for (int poll = 0; poll < 100 && !read; ++poll)
            read = framing.read(socket, {});
        ASSERT_TRUE(read);
        EXPECT_EQ(bodyOf(*read), bodyOf(*blob));
    }
}

TEST_F(RawFraming, UndecodableBodiesAreSkippedAndTheNextFrameIsClean)
{
    std::string unknown = numberBody(4);
    unknown[0] = 0x2D;
    unknown[1] = 0x02; // type 557, not in the test catalogue
    const std::string truncated = numberBody(6).substr(0, 8);
    const struct
    {
        const char* label;
        std::string body;
        const char* error;
        const char* logged;
    } cases[] = {
        {"unknown type", unknown,
         "CMessageFactory::createInstance. Trying create message of unknown type 557",
         "Error creating a message with type: (Lo: 45, hi: 2)"},
        {"body too short", truncated, "read: error in stream: msgType=301, length=8, size=8", ""},
        {"one byte", std::string("\x2D", 1), "read: error in stream: msgType=45, length=1, size=1",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        socket.feed(rawFrame(c.body) + rawFrame(numberBody(8)));
        EXPECT_EQ(rawErrorOf([&] { framing.read(socket, {}); }), c.error);
        EXPECT_FALSE(framing.isFailed());
        if (*c.logged != '\0') {
            EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        }
        EXPECT_EQ(readAll(), std::vector<int>{8});
    }
}

TEST_F(RawFraming, ExtraBodyBytesAreIgnored)
{
    socket.feed(rawFrame(numberBody(11) + "tail") + rawFrame(numberBody(12)));
    EXPECT_EQ(readAll(), (std::vector<int>{11, 12}));
}

TEST_F(RawFraming, ResetInputDropsAPartialFrame)
{
    const std::string frame = rawFrame(numberBody(3));
    socket.feed(frame.substr(0, 6));
    EXPECT_FALSE(framing.read(socket, {}));
    framing.resetInput();
    socket.feed(rawFrame(numberBody(4)));
    EXPECT_EQ(readAll(), std::vector<int>{4});
}

TEST_F(RawFraming, WriteBounds)
{
    const std::uint32_t largest = CRawDistiler::kMaxBodyLength - 4;
    const auto fits = blobMessage(largest);
    framing.write(socket, fits);
    const std::string sent = socket.takeSent();
    ASSERT_EQ(sent.size(), largest + 4u);
    EXPECT_EQ(sent.substr(0, 4), littleEndian32(largest));
    EXPECT_EQ(sent.substr(4), bodyOf(*fits));

    EXPECT_EQ(rawErrorOf([&] { framing.write(socket, blobMessage(largest + 1)); }),
              "write: Binary message is too long: type=300, length=4194301");
    EXPECT_FALSE(framing.hasPendingOutput()) << "nothing was stored";
    const auto small = numberMessage(2);
    framing.write(socket, small);
    EXPECT_EQ(socket.takeSent(), rawFrame(bodyOf(*small)));
}

TEST_F(RawFraming, PartialSendsKeepTheRestAndRefuseANewMessage)
{
    const auto first = numberMessage(21);
    const auto second = numberMessage(22);
    socket.sendRoom = 3;
    framing.write(socket, first);
    EXPECT_TRUE(framing.hasPendingOutput());
    socket.sendRoom = 0;
    framing.flush(socket);
    EXPECT_TRUE(framing.hasPendingOutput());
    EXPECT_EQ(rawErrorOf([&] { framing.write(socket, second); }), "Wrong state of writeBuffer");
    socket.sendRoom = ScriptedSocket::kUnlimited;
    framing.flush(socket);
    EXPECT_FALSE(framing.hasPendingOutput());
    framing.write(socket, second);
    EXPECT_EQ(socket.takeSent(), rawFrame(bodyOf(*first)) + rawFrame(bodyOf(*second)));

    socket.sendRoom = 1;
    framing.write(socket, numberMessage(23));
    framing.resetOutput();
    EXPECT_FALSE(framing.hasPendingOutput());
}

TEST(FramingText, PlaceholdersTakeTheirTypesAndStrayPercentsGo)
{
    const struct
    {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"t=%1, l=%2, s=%3", "t=-5, l=4294967295, s=18446744073709551615"},
        {"%1%1", "-5-5"},
        {"100%x", "100x"},
        {"%%1", "%1"},
        {"end%", "end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(fillFramingText(c.pattern, -5, 0xFFFFFFFFu, ~0ull).c_str()), c.text)
            << c.pattern;
    }
}

} // namespace
} // namespace Poker
