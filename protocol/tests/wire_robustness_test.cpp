// Hostile and damaged bodies read as messages: every input ends in a message, a failed
// stream or an exception of the program's tree; never in a crash or an unbounded allocation
// (the sanitizers watch the rest).

#include "protocol/tests/test_catalogue.h"

#include <gtest/gtest.h>

#include <random>

namespace Poker::wiretest {
namespace {

// Reads one body the way the connection does; the outcome matters less than surviving it.
void readBody(const CTestCatalogue& catalogue, const Bytes& body, std::uint32_t version)
{
    CSerializeInStream in(body.data(), body.size(), version);
    try {
        const auto message = readMessage(in, catalogue);
        if (message && !in.failed()) {
            // A message that was read must also print and size itself.
            message->toString(version);
            message->size(version);
        }
    } catch (const orv::base::EException&) {
    }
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

TEST_F(WireRobustness, HandMadeHostileBodies)
{
    const Bytes table = {0x07, 0x00, 1, 0, 0, 0};
    const auto withTail = [&](const Bytes& tail) {
        Bytes body = table;
        body.insert(body.end(), tail.begin(), tail.end());
        return body;
    };
    const std::vector<Bytes> bodies = {
        {},
        {0x07},
        {0xFF, 0x7F, 0, 0, 0, 0},                                   // unknown type
        withTail({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}),             // a 2 GB text
        withTail({0, 0, 0, 0, 0x00, 0x80, 0x3D, 0x00}),             // a 2 MB text, cut
        withTail({0, 0, 0, 0, 0x01, 0x00, 0x80}),                   // invalid UTF-8
        withTail({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}), // 65535 cards
        withTail({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x27}), // 10000 cards, no bytes
    };
    for (const Bytes& body : bodies) {
        SCOPED_TRACE(hex(body));
        for (const std::uint32_t version : {0u, 246u, kAllVersions}) {
            readBody(catalogue, body, version);
        }
    }

    // Wrappers nested far beyond the limit, as a hostile peer would send them.
    Bytes deep;
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    readBody(catalogue, deep, 0);
}

TEST_F(WireRobustness, MutatedBodies)
{
    const Bytes original = tableBody();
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
        readBody(catalogue, body, round % 2 == 0 ? kAllVersions : 0);
    }
}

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
        readBody(catalogue, body, kAllVersions);
    }
}

} // namespace
} // namespace Poker::wiretest
