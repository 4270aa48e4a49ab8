// The message factory: creation by id and by name, its error texts, message ids, the
// registration rules, the whole-message reader and the wire forms of a few catalogue types.

#include "base/exceptions.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message_type.h"
#include "protocol/record_field.h"
#include "protocol/records/club_info.h"
#include "protocol/records/insurance_offer.h"
#include "protocol/records/run_it_twice_offer.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/serialize_stream.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using orv::base::ELogicError;
using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const CMessage& message, std::uint32_t version)
{
    Bytes bytes(static_cast<std::size_t>(message.size(version)));
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    message.write(out);
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(out.bytesWritten(), bytes.size());
    return bytes;
}

std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ELogicError& e) {
        return e.what();
    }
    return "(no error)";
}

class TestSession : public IMessageSession
{
public:
    std::uint32_t sessionId() const override { return 77; }
};

class MessageFactory : public ::testing::Test
{
protected:
    const CMessageFactory& shared = CMessageFactory::instance();
};

TEST_F(MessageFactory, ErrorTexts)
{
    CMessageFactory factory;
    const struct
    {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[&] { factory.createInstance(35); },
         "CMessageFactory::createInstance. Trying create message of unknown type 35"},
        {[&] { factory.createInstance(-1); },
         "CMessageFactory::createInstance. Trying create message of unknown type -1"},
        {[&] { factory.createInstance(CStringUtf8("NoSuchType")); },
         "CMessageFactory::createInstance. Unknown message type name 'NoSuchType'"},
        {[&] { factory.idOfType(CStringUtf8("result")); },
         "CMessageFactory::createInstance. Unknown message type name 'result'"},
        {[&] { factory.registerType(std::make_unique<CMessageType>(1, "Other")); },
         "ERROR: Message type already exists!!!"},
        {[&] { factory.createInstance(1)->intField("nothing"); },
         "ERROR: unknown field: Result.nothing"},
        {[&] { factory.createInstance(CStringUtf8("UserDetails"))->stringField("tag2"); },
         "ERROR: deleted field: UserDetails.tag2"},
        {[&] { factory.createInstance(1)->stringField("resultCode"); },
         "Wrong holder type:resultCode"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.action), c.text);
    }
    // Failures leave the factory as it was: no id consumed, Result still in place.
    EXPECT_EQ(factory.createInstance(1)->id(), 4u) << "only the three successful creations count";
    EXPECT_EQ(factory.nameOfType(1), CStringUtf8("Result"));
    EXPECT_EQ(factory.findType(CStringUtf8("Other")), nullptr);
    EXPECT_EQ(factory.nameOfType(35), CStringUtf8());
}

TEST_F(MessageFactory, ReadingAnUnknownTypeReportsItsSignedId)
{
    const Bytes bytes = {0xFF, 0xFF, 1, 0, 0, 0};
    CSerializeInStream in(bytes.data(), bytes.size(), 349);
    EXPECT_EQ(errorOf([&] { shared.readMessage(in); }),
              "CMessageFactory::createInstance. Trying create message of unknown type -1");

    const Bytes cut = {0x01};
    CSerializeInStream shortIn(cut.data(), cut.size(), 349);
    EXPECT_EQ(shared.readMessage(shortIn), nullptr) << "no type id, no message";
}

TEST_F(MessageFactory, LaterRegistrationOfANameWins)
{
    CMessageFactory factory{CMessageFactory::EmptyTag{}};
    EXPECT_EQ(factory.typeCount(), 0u);
    factory.registerType(std::make_unique<CMessageType>(10, "Twice"));
    factory.registerType(std::make_unique<CMessageType>(11, "Twice"));
    EXPECT_EQ(factory.idOfType(CStringUtf8("Twice")), 11);
    EXPECT_EQ(factory.createInstance(10)->type().id(), 10);
    EXPECT_EQ(factory.createInstance(CStringUtf8("Twice"))->type().id(), 11);
}

TEST_F(MessageFactory, MessageIdsStartAtOneAndSkipZero)
{
    CMessageFactory factory;
    EXPECT_EQ(factory.createInstance(1)->id(), 1u);
    EXPECT_EQ(factory.createInstance(CStringUtf8("Chat"))->id(), 2u);
    factory.setLastMessageId(0xFFFFFFFEu);
    EXPECT_EQ(factory.nextMessageId(), 0xFFFFFFFFu);
    EXPECT_EQ(factory.createInstance(1)->id(), 1u) << "0 is never handed out";
}

TEST_F(MessageFactory, ReaderTakesTheWireIdAndTheSession)
{
    const auto result = shared.createInstance(CStringUtf8("Result"));
    result->uintField("srcMsgId").setValue(9u);
    result->stringField("text").setValue(CStringUtf8("ok"));
    const Bytes bytes = bytesOf(*result, 349);

    const auto session = std::make_shared<TestSession>();
    CSerializeInStream in(bytes.data(), bytes.size(), 349);
    const auto read = shared.readMessage(in, session);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id(), result->id());
    EXPECT_EQ(read->session(), session);
    EXPECT_EQ(read->value<unsigned int>("srcMsgId"), 9u);

    CSerializeInStream again(bytes.data(), bytes.size(), 349);
    const auto renumbered = shared.readMessageWithNewId(again, session);
    ASSERT_TRUE(renumbered);
    EXPECT_FALSE(again.failed());
    EXPECT_GT(renumbered->id(), result->id());
    EXPECT_EQ(renumbered->session(), session);
    EXPECT_EQ(renumbered->value<CStringUtf8>("text"), CStringUtf8("ok"));
}

TEST_F(MessageFactory, VersionGatesOfResultLoginAndSitDown)
{
    const auto result = shared.createInstance(1);
    result->stringField("text").setValue(CStringUtf8("abc"));
    EXPECT_EQ(bytesOf(*result, 232).size(), 2u + 4 + 4 + 1 + 2 + 3);
    EXPECT_EQ(bytesOf(*result, 233).size(), 2u + 4 + 4 + 1 + 4 + 2 + 3);

    // Read from an older peer, resultCodeExt keeps its default.
    const Bytes old = bytesOf(*result, 232);
    CSerializeInStream in(old.data(), old.size(), 232);
    EXPECT_EQ(shared.readMessage(in)->value<int>("resultCodeExt"), -1);

    const auto login = shared.createInstance(4);
    const std::uint64_t base = login->size(326);
    EXPECT_EQ(login->size(327), base + 1);
    EXPECT_EQ(login->size(338), base + 1);
    EXPECT_EQ(login->size(339), base + 2);

    const auto sitDown = shared.createInstance(11);
    EXPECT_EQ(sitDown->size(229), sitDown->size(228) + 2) << "an empty list is its count";

    for (const char* empty :
         {"ConnectionClosed", "ConnectionClosedConfirm", "Logout", "GameServerSoftLogout"}) {
        EXPECT_EQ(bytesOf(*shared.createInstance(CStringUtf8(empty)), 349).size(), 6u) << empty;
    }
}

TEST_F(MessageFactory, ByteIntegersKeepTheirLowByte)
{
    // tournamentType is an int8 field whose default, 285, only fits as its low byte.
    const auto message = shared.createInstance(CStringUtf8("PlayerSeatedDownCallback"));
    const auto index = static_cast<std::size_t>(message->type().fieldIndex("tournamentType"));
    const CHolder& holder = message->holder(index);
    Bytes bytes(1);
    CSerializeOutStream out(bytes.data(), 1, 349);
    holder.write(out);
    EXPECT_EQ(bytes[0], 0x1D);

    const Bytes all = bytesOf(*message, 349);
    CSerializeInStream in(all.data(), all.size(), 349);
    EXPECT_EQ(shared.readMessage(in)->value<int>("tournamentType"), 29);
}

TEST_F(MessageFactory, EmptyNestedMessage)
{
    const auto wrapper = shared.createInstance(CStringUtf8("FrontEndWrappedRequest"));
    EXPECT_THROW(wrapper->size(349), ELogicError);
    Bytes bytes(64);
    CSerializeOutStream out(bytes.data(), bytes.size(), 349);
    EXPECT_THROW(wrapper->write(out), ELogicError);
    EXPECT_NE(wrapper->toString(349).view().find("payload=null"), std::string_view::npos);
}

TEST_F(MessageFactory, WrappersNestFourDeepAtMost)
{
    const auto wrapped = [&](int levels) {
        std::shared_ptr<CMessage> message = shared.createInstance(CStringUtf8("Logout"));
        for (int i = 0; i < levels; ++i) {
            auto outer = shared.createInstance(
                CStringUtf8(i % 2 == 0 ? "FrontEndWrappedRequest" : "FrontEndWrappedResponse"));
            outer->messageField("payload").setMessage(message);
            message = outer;
        }
        return bytesOf(*message, 349);
    };

    const Bytes deepest = wrapped(4);
    CSerializeInStream ok(deepest.data(), deepest.size(), 349);
    const auto read = shared.readMessage(ok);
    ASSERT_TRUE(read);
    EXPECT_FALSE(ok.failed());
    EXPECT_EQ(bytesOf(*read, 349), deepest);

    const Bytes tooDeep = wrapped(5);
    CSerializeInStream in(tooDeep.data(), tooDeep.size(), 349);
    EXPECT_EQ(errorOf([&] { shared.readMessage(in); }), "ERROR: messages nested too deeply");
}

TEST_F(MessageFactory, ListCountLimitOnRead)
{
    // TablesList: srcMsgId, then the tables list's count.
    for (const unsigned count : {10001u, 0xFFFFu}) {
        const Bytes bytes = {24,
                             0,
                             1,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             static_cast<unsigned char>(count),
                             static_cast<unsigned char>(count >> 8)};
        CSerializeInStream in(bytes.data(), bytes.size(), 349);
        EXPECT_EQ(errorOf([&] { shared.readMessage(in); }),
                  "ERROR: The maximum length of serialized vector exceed");
    }
}

// A few bytes announcing 10000 of the largest records the lobby sends: the read fails (or is
// refused) without sizing the list beyond what the bytes could hold.
TEST_F(MessageFactory, HostileListCountsAllocateByTheBytesGiven)
{
    const struct
    {
        const char* type;
        std::function<std::size_t(const CMessage&)> capacity;
    } cases[] = {
        {"TablesList",
         [](const CMessage& m) {
             return m.field<CRecordVecHolder<CTableInfo>>("tables").elements().capacity();
         }},
        {"clubsList",
         [](const CMessage& m) {
             return m.field<CRecordVecHolder<CClubInfo>>("clubs").elements().capacity();
         }},
        {"TournamentsList",
         [](const CMessage& m) {
             return m.field<CRecordVecHolder<CTournamentInfo>>("tournaments").elements().capacity();
         }},
    };
    for (const auto& c : cases) {
        for (const std::size_t tail : {0u, 1u, 64u, 1000u}) {
            SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(tail) +
                         " bytes of records");
            const int typeId = shared.idOfType(CStringUtf8(c.type));
            // Type id, message id, srcMsgId, then the list's count and `tail` zero bytes.
            Bytes bytes = {static_cast<unsigned char>(typeId),
                           static_cast<unsigned char>(typeId >> 8),
                           1,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0x10,
                           0x27};
            bytes.resize(bytes.size() + tail, 0);
            CSerializeInStream in(bytes.data(), bytes.size(), 349);
            std::shared_ptr<CMessage> message;
            try {
                message = shared.readMessage(in);
            } catch (const orv::base::EException&) {
                continue; // refused: nothing was kept
            }
            ASSERT_TRUE(message);
            EXPECT_TRUE(in.failed());
            EXPECT_LE(c.capacity(*message), std::max<std::size_t>(tail, 1));
        }
    }
}

TEST_F(MessageFactory, OverlongListsAreRefusedWhenWritten)
{
    // A count that cannot carry the list (one byte in the offers, at most 10000 for message
    // lists) would misframe everything after it: the write stops at the list's count.
    const struct
    {
        const char* type;
        const char* field;
        std::function<void(CMessage&)> fill;
        const char* error;
    } cases[] = {
        {"TablesList", "tables",
         [](CMessage& m) {
             auto& tables = m.field<CRecordVecHolder<CTableInfo>>("tables");
             for (int i = 0; i < 10001; ++i) {
                 tables.add(CTableInfo());
             }
         },
         "Vector size too long: write 10001 of 10000"},
        {"SitDown", "playerCommands",
         [](CMessage& m) {
             m.field<CUIntListHolder>("playerCommands").assign(std::vector<unsigned>(10001, 7u));
         },
         "Vector size too long: write 10001 of 10000"},
        {"InsuranceOffer", "offer",
         [](CMessage& m) {
             m.field<CSelfHolder<CInsuranceOffer>>("offer").mutableValue().outs.assign(256, 5);
         },
         "Vector size too long: write 256 of 255"},
        {"RunItTwiceOffer", "offer",
         [](CMessage& m) {
             m.field<CSelfHolder<CRunItTwiceOffer>>("offer").mutableValue().seats.resize(256);
         },
         "Vector size too long: write 256 of 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto message = shared.createInstance(CStringUtf8(c.type));
        c.fill(*message);
        std::uint64_t fieldStart = 2 + 4;
        const auto index = static_cast<std::size_t>(message->type().fieldIndex(c.field));
        for (std::size_t i = 0; i < index; ++i) {
            fieldStart += message->holder(i).size(349);
        }
        Bytes bytes(1 << 20);
        CSerializeOutStream out(bytes.data(), bytes.size(), 349);
        EXPECT_EQ(errorOf([&] { message->write(out); }), c.error);
        EXPECT_EQ(out.bytesWritten(), fieldStart) << "nothing of the field reached the stream";
    }
}

} // namespace
} // namespace Poker
