// Hostile and damaged bodies read as messages: every input ends in a message, a failed
// stream or an exception of the program's tree, never uses more bytes than it was given, and
// a message that was read writes back in a form that reads to itself (the sanitizers watch
// for crashes and unbounded allocations).

#include "protocol/tests/test_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Poker::wiretest {
namespace {

// How a read of one body ended: a message, a stream that failed (too few bytes), or an
// exception of the program's tree (a refused shape). Anything else escaping is a fault.
enum class EReadEnd
{
    Message,
    FailedStream,
    Refused,
};

const char* readEndName(EReadEnd end)
{
    switch (end) {
    case EReadEnd::Message:
        return "message";
    case EReadEnd::FailedStream:
        return "failed stream";
    case EReadEnd::Refused:
        return "refused";
    }
    return "?";
}

struct SBodyRead
{
    EReadEnd end = EReadEnd::FailedStream;
    std::shared_ptr<CMessage> message;
    std::uint64_t bytesRead = 0;
};

// Reads one body the way the connection does. Whatever the outcome, the stream never claims
// more bytes than it was given; an exception that is not the program's own fails the test.
SBodyRead readBody(const CTestCatalogue& catalogue, const Bytes& body, std::uint32_t version)
{
    SBodyRead result;
    CSerializeInStream in(body.data(), body.size(), version);
    try {
        result.message = readMessage(in, catalogue);
        result.end = result.message && !in.failed() ? EReadEnd::Message : EReadEnd::FailedStream;
    } catch (const orv::base::EException&) {
        result.end = EReadEnd::Refused;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "foreign exception: " << typeid(error).name() << ": " << error.what();
    } catch (...) {
        ADD_FAILURE() << "foreign exception of no std type";
    }
    result.bytesRead = in.bytesRead();
    EXPECT_LE(result.bytesRead, body.size());
    return result;
}

// A message that was read writes itself in canonical form (wider encodings of the same values
// shrink, never grow); that form is what size counts, and it reads back to the same bytes.
void expectRewritesStably(const CTestCatalogue& catalogue, const SBodyRead& read,
                          std::uint32_t version)
{
    ASSERT_EQ(read.end, EReadEnd::Message);
    (void)read.message->toString(version);
    const Bytes once = written(*read.message, version);
    EXPECT_EQ(read.message->size(version), once.size());
    EXPECT_LE(once.size(), read.bytesRead);
    const SBodyRead again = readBody(catalogue, once, version);
    ASSERT_EQ(again.end, EReadEnd::Message) << hex(once, 64);
    EXPECT_EQ(again.bytesRead, once.size());
    EXPECT_EQ(hex(written(*again.message, version)), hex(once));
}

// Reads one body and checks what every read must hold.
EReadEnd checkedRead(const CTestCatalogue& catalogue, const Bytes& body, std::uint32_t version)
{
    const SBodyRead read = readBody(catalogue, body, version);
    if (read.end == EReadEnd::Message) {
        expectRewritesStably(catalogue, read, version);
    }
    return read.end;
}

class WireRobustness : public ::testing::Test
{
protected:
    void SetUp() override { setMessageCreator(&catalogue); }
    void TearDown() override { setMessageCreator(nullptr); }

    Bytes tableBody() const
    {
        CMessage message(catalogue.table, nullptr, 9);
        message.setValue("name", CStringUtf8("table \xC3\xB1"));
        message.field<CIntListHolder>("cards").assign({1, 2, 3});
        auto& points = message.field<CRecordVecHolder<CTestPoint>>("points");
        points.add(CTestPoint(1, "one", 2));
        points.add(CTestPoint(3, "three", 4));
        CMessage wrapper(catalogue.wrapper, nullptr, 1);
        wrapper.messageField("payload").setMessage(
            std::shared_ptr<CMessage>(&message, [](CMessage*) {}));
        return written(wrapper);
    }

    CTestCatalogue catalogue;
};

// Each body aims one hostile shape at one field of the table message at the newest version
// and ends as stated; at the older versions its bytes land elsewhere and it must still end in
// no message.
TEST_F(WireRobustness, HandMadeHostileBodies)
{
    // Type 7, message id 1, tableId 0; then the name.
    const Bytes table = {0x07, 0x00, 1, 0, 0, 0, 0, 0, 0, 0};
    const auto withTail = [&](const Bytes& tail) {
        Bytes body = table;
        body.insert(body.end(), tail.begin(), tail.end());
        return body;
    };
    // name "", amount 0, open, seat, password "": the cards' count follows.
    const Bytes beforeCards = {0, 0, 0, 0, 0, 0, 0};
    const auto cardsCount = [&](std::uint8_t low, std::uint8_t high) {
        Bytes tail = beforeCards;
        tail.insert(tail.end(), {low, high});
        return withTail(tail);
    };
    const struct
    {
        const char* what;
        Bytes body;
        EReadEnd newest;
    } cases[] = {
        {"empty", {}, EReadEnd::FailedStream},
        {"half a type", {0x07}, EReadEnd::FailedStream},
        {"unknown type", {0xFF, 0x7F, 0, 0, 0, 0}, EReadEnd::Refused},
        {"a 1 GB name", withTail({0xFF, 0xFF, 0xFF, 0x7F}), EReadEnd::FailedStream},
        {"a 2 MB name, cut", withTail({0x00, 0x80, 0x3D, 0x00}), EReadEnd::FailedStream},
        {"a name of invalid UTF-8", withTail({0x01, 0x00, 0x80}), EReadEnd::Refused},
        {"65535 cards", cardsCount(0xFF, 0xFF), EReadEnd::Refused},
        {"10000 cards, no bytes", cardsCount(0x10, 0x27), EReadEnd::FailedStream},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + hex(c.body));
        EXPECT_STREQ(readEndName(checkedRead(catalogue, c.body, kAllVersions)),
                     readEndName(c.newest));
        for (const std::uint32_t version : {0u, 246u}) {
            EXPECT_NE(checkedRead(catalogue, c.body, version), EReadEnd::Message) << version;
        }
    }

    // Wrappers nested far beyond the limit, as a hostile peer would send them.
    Bytes deep;
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    EXPECT_STREQ(readEndName(checkedRead(catalogue, deep, 0)), readEndName(EReadEnd::Refused));
}

// Random edits of a good body: whatever each read ends in, the checks of every read hold.
TEST_F(WireRobustness, MutatedBodies)
{
    const Bytes original = tableBody();
    const SBodyRead clean = readBody(catalogue, original, kAllVersions);
    ASSERT_EQ(clean.end, EReadEnd::Message);
    EXPECT_EQ(clean.bytesRead, original.size());
    EXPECT_EQ(hex(written(*clean.message, kAllVersions)), hex(original));

    std::mt19937 random(20240611);
    for (int round = 0; round < 20000; ++round) {
        Bytes body = original;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % body.size();
            switch (random() % 4) {
            case 0:
                body[at] = static_cast<std::uint8_t>(random());
                break;
            case 1:
                body[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 2:
                body.resize(at + 1);
                break;
            default:
                body.insert(body.begin() + static_cast<std::ptrdiff_t>(at),
                            static_cast<std::uint8_t>(random()));
                break;
            }
        }
        SCOPED_TRACE(hex(body));
        checkedRead(catalogue, body, round % 2 == 0 ? kAllVersions : 0);
        if (::testing::Test::HasFailure()) {
            return; // the first failing body is the one to look at
        }
    }
}

// Random bytes behind a known type: the same checks.
TEST_F(WireRobustness, RandomBodies)
{
    std::mt19937 random(7);
    for (int round = 0; round < 5000; ++round) {
        Bytes body(random() % 64);
        for (std::uint8_t& byte : body) {
            byte = static_cast<std::uint8_t>(random());
        }
        if (!body.empty()) {
            body[0] = static_cast<std::uint8_t>(std::vector<int>{0x07, 0x09, 0x34}[round % 3]);
        }
        SCOPED_TRACE(hex(body));
        checkedRead(catalogue, body, kAllVersions);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// A record whose read throws what the standard library throws, chosen by the value read.
class CStdFaultRecord : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override { CSerializer<int>::write(out, value); }
    void read(CSerializeInStream& in) override
    {
        CSerializer<int>::read(in, value);
        switch (value) {
        case 1:
            throw std::bad_alloc();
        case 2:
            throw std::length_error("vector::reserve");
        case 3:
            throw std::out_of_range("vector::at");
        default:
            break;
        }
    }
    std::uint64_t size(std::uint32_t) const override { return 4; }
    CStringUtf8 toString(std::uint32_t) const override { return CStringUtf8::fromInt(value); }

    int value = 0;
};

} // namespace
} // namespace Poker::wiretest

namespace Poker {
template <> struct CFieldKindTraits<wiretest::CStdFaultRecord>
{
    static constexpr const char* vectorTypeName = "StdFaultList";
    static constexpr const char* recordTypeName = "StdFault";
    static constexpr bool constructedWithOne = false;
};
} // namespace Poker

namespace Poker::wiretest {
namespace {

inline constexpr CFieldSpec kStdFaultFields[] = {
    fieldSpec<CIntFieldDescriptor>("route"),
    fieldSpec<CVectorFieldDescriptor<CStdFaultRecord>>("records"),
};

// The standard library's exceptions met while reading a message leave as the wire layer's
// refusal, naming the type; the project's own pass unchanged.
TEST(WireForeignExceptions, BecomeTheWireLayersOwn)
{
    const CMessageType faulty(11, "Faulty", kStdFaultFields);
    const struct
    {
        unsigned char value;
        const char* error;
    } cases[] = {
        {1, "ERROR: message Faulty does not fit in memory"},
        {2, "ERROR: message Faulty could not be read: vector::reserve"},
        {3, "ERROR: message Faulty could not be read: vector::at"},
    };
    for (const auto& c : cases) {
        // Message id, route, then two records: a good one and the faulty one.
        const Bytes body = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, c.value, 0, 0, 0};
        CMessage message(faulty);
        CSerializeInStream in(body.data(), body.size(), kAllVersions);
        try {
            message.read(in);
            ADD_FAILURE() << "read " << c.error;
        } catch (const orv::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Lists announcing far more elements than their bytes hold are sized by the bytes: the stream
// fails at the first element short of bytes, and the list holds no room for the rest (an
// element that no byte is left for gets one slot: it might take none).
TEST(WireListBounds, ListsAreSizedByTheBytesLeft)
{
    const CMessageType faulty(11, "Faulty", kStdFaultFields);
    for (const std::size_t tail : {0u, 3u, 4u, 9u, 40u}) {
        SCOPED_TRACE(tail);
        // Message id, route, 10000 records announced, `tail` bytes of them.
        Bytes body = {1, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x27};
        body.resize(body.size() + tail, 0);
        CMessage message(faulty);
        CSerializeInStream in(body.data(), body.size(), kAllVersions);
        message.read(in);
        EXPECT_TRUE(in.failed());
        const auto& records = message.field<CRecordVecHolder<CStdFaultRecord>>("records");
        EXPECT_LE(records.elements().capacity(), std::max<std::size_t>(tail, 1));
        EXPECT_FALSE(records.isSet());
        for (std::size_t i = 0; i < tail / 4; ++i) {
            EXPECT_TRUE(records.isElementSet(i)) << i;
        }
    }
}

} // namespace
} // namespace Poker::wiretest
