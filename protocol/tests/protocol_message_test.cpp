#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/record_field.h"
#include "protocol/simple_vector_field.h"
#include "protocol/tests/test_catalogue.h"
#include "protocol/tests/wire_test_support.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

namespace Poker::wiretest {
namespace {

using orv::base::ELogicError;

class CTestSession : public IMessageSession
{
public:
    CTestSession(std::uint32_t id, std::uint32_t route) : m_id(id), m_route(route) {}
    std::uint32_t sessionId() const override { return m_id; }
    std::uint32_t routeId() const override { return m_route; }

private:
    std::uint32_t m_id;
    std::uint32_t m_route;
};

class ProtocolMessage : public ::testing::Test
{
protected:
    void SetUp() override { setMessageCreator(&catalogue); }
    void TearDown() override { setMessageCreator(nullptr); }

    std::shared_ptr<CMessage> filledTable(std::uint32_t id = 5) const
    {
        auto message = std::make_shared<CMessage>(catalogue.table, nullptr, id);
        message->setValue("tableId", 3);
        message->setValue("name", CStringUtf8("Main"));
        message->setValue("amount", 1000LL);
        message->setValue("open", true);
        message->setValue("seat", -2);
        message->setValue("password", CStringUtf8("hunter2"));
        message->field<CIntListHolder>("cards").assign({4, 5});
        message->field<CRecordVecHolder<CTestPoint>>("points").add(CTestPoint(1, "p", 2));
        message->setValue("origin", CTestPoint(8, "o", 9));
        return message;
    }

    // Writes at `version` and reads the body back the way the frame reader does.
    std::shared_ptr<CMessage> roundTrip(const CMessage& message, std::uint32_t version) const
    {
        const Bytes bytes = written(message, version);
        EXPECT_EQ(bytes.size(), message.size(version));
        CSerializeInStream in(bytes.data(), bytes.size(), version);
        auto back = readMessage(in, catalogue);
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(in.bytesRead(), bytes.size());
        return back;
    }

    CTestCatalogue catalogue;
};

TEST_F(ProtocolMessage, HeaderIsTypeIdThenMessageId)
{
    const CMessage message(catalogue.empty, nullptr, 5);
    EXPECT_EQ(hex(written(message)), "34 12 05 00 00 00");
    EXPECT_EQ(message.size(0), 6u);
    EXPECT_EQ(message.toString(0), "MESSAGE Empty[id=5 size=6]");
    EXPECT_EQ(message.shortText(0), "MSG[t=4660;id=5;size=6]");
}

TEST_F(ProtocolMessage, TextsShowSessionAndFields)
{
    auto session = std::make_shared<CTestSession>(7, 9);
    CMessage message(catalogue.wrapper, session, 1);
    message.setValue("route", -4);
    message.messageField("payload").setMessage(
        std::make_shared<CMessage>(catalogue.empty, nullptr, 2));
    EXPECT_EQ(message.toString(0), "MESSAGE FrontEndWrappedRequest[id=1 sid=7 srid=9 size=16]\n"
                                   "  route=[i] -4\n"
                                   "  payload=MESSAGE Empty[id=2 size=6]");
    EXPECT_EQ(message.shortText(0), "MSG[t=9;id=1;size=16;sid=7]");

    message.setSession(std::make_shared<CTestSession>(3, 0));
    EXPECT_EQ(message.shortText(0), "MSG[t=9;id=1;size=16;sid=3]");
    const CStringUtf8 text = message.toString(0);
    EXPECT_TRUE(text.startsWith("MESSAGE FrontEndWrappedRequest[id=1 sid=3 size=16]\n"))
        << "no second identifier, no srid: " << text;
}

TEST_F(ProtocolMessage, LongTextOfEveryKind)
{
    const auto message = filledTable();
    EXPECT_EQ(message->toString(kAllVersions), "MESSAGE Table[id=5 size=68]\n"
                                               "  tableId=[i] 3\n"
                                               "  name=Main\n"
                                               "  amount=1000\n"
                                               "  open=true\n"
                                               "  seat=[i] -2\n"
                                               "  old=[i] 42\n"
                                               "  password=***\n"
                                               "  cards=array[ 2 ]\n"
                                               "      [0] => [i] 4\n"
                                               "      [1] => [i] 5\n"
                                               "  points=array[ 1 ]\n"
                                               "      [0] => Point(1,p,2)\n"
                                               "  origin=Point(8,o,9)\n"
                                               "  name=[i] 0");
}

TEST_F(ProtocolMessage, FieldLookupErrors)
{
    const CMessageType& type = catalogue.table;
    EXPECT_EQ(type.fieldIndex("tableId"), 0);
    EXPECT_EQ(type.fieldIndex("name"), 1) << "the first of two";
    EXPECT_TRUE(type.hasField("old"));
    EXPECT_FALSE(type.hasField("nope"));

    const struct
    {
        const char* field;
        const char* message;
    } cases[] = {{"nope", "ERROR: unknown field: Table.nope"},
                 {"old", "ERROR: deleted field: Table.old"},
                 {"Name", "ERROR: unknown field: Table.Name"}};
    for (const auto& c : cases) {
        try {
            type.fieldIndex(c.field);
            ADD_FAILURE() << c.field;
        } catch (const ELogicError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(ProtocolMessage, TypedAccessRefusesOtherKinds)
{
    CMessage message(catalogue.table);
    const struct
    {
        std::function<void()> access;
        const char* message;
    } cases[] = {
        {[&] { message.intField("name"); }, "Wrong holder type:name"},
        {[&] { message.stringField("tableId"); }, "Wrong holder type:tableId"},
        {[&] { message.field<CUIntListHolder>("cards"); }, "Wrong holder type:cards"},
        {[&] { message.field<CSelfHolder<CServerInfo>>("origin"); }, "Wrong holder type:origin"},
        {[&] { message.setValue("amount", 5); }, "Wrong holder type:amount"},
        {[&] { message.messageField("open"); }, "Wrong holder type:open"},
    };
    for (const auto& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << c.message;
        } catch (const ELogicError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // One-byte and four-byte int fields both answer to int access.
    message.setValue("seat", 12);
    EXPECT_EQ(message.value<int>("seat"), 12);
    EXPECT_EQ(message.intField("seat").value(), 12);
    EXPECT_TRUE(message.intField("seat").isSet());
    EXPECT_FALSE(message.intField("tableId").isSet());
}

TEST_F(ProtocolMessage, RoundTripAtEachVersion)
{
    const auto source = filledTable();
    const auto latest = roundTrip(*source, kAllVersions);
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->toString(kAllVersions), source->toString(kAllVersions));

    // An old peer knows neither "amount" (233) nor "origin" (246) but still has "old".
    source->setValue("tableId", 11);
    const auto old = roundTrip(*source, 0);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->value<long long>("amount"), -1);
    EXPECT_EQ(old->value<CTestPoint>("origin"), CTestPoint());
    EXPECT_EQ(old->value<int>("tableId"), 11);
    for (std::size_t i = 0; i < old->holderCount(); ++i) {
        EXPECT_TRUE(old->holder(i).isSet()) << i;
    }
    EXPECT_LT(source->size(0), source->size(kAllVersions));
}

TEST_F(ProtocolMessage, CloneCopiesEveryLiveField)
{
    const auto source = filledTable(77);
    auto session = std::make_shared<CTestSession>(1, 2);
    source->setSession(session);
    // A deleted field keeps its default in the clone: it is not on the wire at the top
    // version.
    static_cast<CValueHolder<int>&>(source->holder(5)).setValue(1234);

    const auto copy = source->clone();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->id(), 77u);
    EXPECT_EQ(copy->session(), session);
    EXPECT_EQ(&copy->type(), &source->type());
    EXPECT_EQ(static_cast<CValueHolder<int>&>(copy->holder(5)).value(), 42);
    EXPECT_EQ(hex(written(*copy)), hex(written(*source)));
    for (std::size_t i = 0; i < copy->holderCount(); ++i) {
        EXPECT_TRUE(copy->holder(i).isSet()) << i;
    }

    // Independent: changing the copy leaves the source alone.
    copy->field<CRecordVecHolder<CTestPoint>>("points").element(0).x = 99;
    EXPECT_EQ(source->field<CRecordVecHolder<CTestPoint>>("points").element(0).x, 1);
}

TEST_F(ProtocolMessage, NestedMessagesTravelInsideFields)
{
    auto inner = filledTable(3);
    CMessage outer(catalogue.wrapper, nullptr, 1);
    outer.setValue("route", 2);
    outer.messageField("payload").setMessage(inner);
    EXPECT_EQ(outer.size(0), 6u + 4u + inner->size(0));

    const auto back = roundTrip(outer, 0);
    ASSERT_NE(back, nullptr);
    const auto payload = back->messageField("payload").message();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(&payload->type(), &catalogue.table);
    EXPECT_EQ(hex(written(*payload, 0)), hex(written(*inner, 0)));

    const auto copy = outer.clone();
    EXPECT_NE(copy->messageField("payload").message(), inner) << "a clone copies the payload";
    EXPECT_EQ(copy->toString(0), outer.toString(0));
}

TEST_F(ProtocolMessage, NestingDepthIsLimited)
{
    const auto nested = [&](std::uint32_t levels) {
        auto message = std::make_shared<CMessage>(catalogue.empty);
        for (std::uint32_t i = 0; i < levels; ++i) {
            auto outer = std::make_shared<CMessage>(catalogue.wrapper);
            outer->messageField("payload").setMessage(message);
            message = outer;
        }
        return written(*message);
    };

    // Every wrapper's payload is one nested read.
    const Bytes deepest = nested(kMaxNestedMessageDepth);
    CSerializeInStream okIn(deepest.data(), deepest.size(), 0);
    EXPECT_NO_THROW(readMessage(okIn, catalogue));
    EXPECT_FALSE(okIn.failed());

    const Bytes tooDeep = nested(kMaxNestedMessageDepth + 1);
    CSerializeInStream in(tooDeep.data(), tooDeep.size(), 0);
    try {
        readMessage(in, catalogue);
        ADD_FAILURE() << "nesting not limited";
    } catch (const ELogicError& e) {
        EXPECT_STREQ(e.what(), "ERROR: messages nested too deeply");
    }
    EXPECT_EQ(in.nestingDepth(), 0u) << "the depth is restored on the way out";
}

TEST_F(ProtocolMessage, NestedFieldFailures)
{
    CMessage outer(catalogue.wrapper);
    EXPECT_THROW(outer.size(0), ELogicError) << "no message: no size a write could match";
    EXPECT_EQ(outer.messageField("payload").toString(0), "null");
    EXPECT_NE(outer.toString(0).view().find("payload=null"), std::string_view::npos)
        << "printing never throws";
    EXPECT_NE(outer.shortText(0).view().find("size=?"), std::string_view::npos);
    EXPECT_THROW(written(outer), ELogicError) << "no wire form for a missing message";

    const Bytes unknownType = {0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x63, 0x00};
    CSerializeInStream in(unknownType.data(), unknownType.size(), 0);
    EXPECT_THROW(readMessage(in, catalogue), ELogicError);

    setMessageCreator(nullptr);
    const Bytes bytes = {0, 0, 0, 0, 0x34, 0x12, 0, 0, 0, 0};
    CSerializeInStream noCreator(bytes.data(), bytes.size(), 0);
    EXPECT_THROW(outer.read(noCreator), ELogicError);
}

TEST_F(ProtocolMessage, TruncatedBodiesFailTheStream)
{
    const auto source = filledTable();
    const Bytes full = written(*source);
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        CSerializeInStream in(full.data(), cut, kAllVersions);
        std::shared_ptr<CMessage> message;
        EXPECT_NO_THROW(message = readMessage(in, catalogue)) << cut;
        EXPECT_TRUE(in.failed()) << cut;
        EXPECT_EQ(message == nullptr, cut < 2) << cut;
    }
}

TEST_F(ProtocolMessage, TypeFromDescriptorPointers)
{
    CFieldDescriptor* descriptors[] = {new CIntFieldDescriptor("a", "", 0, false),
                                       new CStringFieldDescriptor("b", "", 0, false, "x")};
    const CMessageType type(3, "Pair", 2, descriptors);
    EXPECT_EQ(type.fieldCount(), 2u);
    CMessage message(type);
    EXPECT_EQ(message.value<CStringUtf8>("b"), "x");
    EXPECT_EQ(hex(written(message)), "03 00 00 00 00 00 00 00 00 00 01 00 78");
}

} // namespace
} // namespace Poker::wiretest
