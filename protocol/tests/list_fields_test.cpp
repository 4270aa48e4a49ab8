#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/record_field.h"
#include "protocol/simple_vector_field.h"
#include "protocol/tests/wire_test_support.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

namespace Poker::wiretest {
// A record that reads nothing when given the option "skipBase" directly, like a game state
// skipping its base part.
class CSkippablePoint : public CTestPoint
{
public:
    using CTestPoint::read;
    void read(CSerializeInStream& in, const CStringUtf8& option) override
    {
        if (option != "skipBase") {
            CTestPoint::read(in);
        }
    }
};
} // namespace Poker::wiretest

namespace Poker {
template <> struct CFieldKindTraits<wiretest::CSkippablePoint>
{
    static constexpr const char* vectorTypeName = nullptr;
    static constexpr const char* recordTypeName = "SkippablePoint";
    static constexpr bool constructedWithOne = false;
};
} // namespace Poker

namespace Poker::wiretest {
namespace {

using PointList = CRecordVecHolder<CTestPoint>;

template <class Holder, class Descriptor>
std::unique_ptr<Holder> newHolder(const Descriptor& descriptor)
{
    return std::unique_ptr<Holder>(static_cast<Holder*>(descriptor.createHolder().release()));
}

Bytes countBytes(unsigned short count)
{
    return {static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
}

// Reads `bytes` into `holder` at the top version.
void readInto(CHolder& holder, const Bytes& bytes, std::uint32_t version = kAllVersions)
{
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    holder.read(in);
}

const CVectorFieldDescriptor<CTestPoint> kPointsField("points", "", 0, false);

TEST(VectorField, EmptyListOnTheWire)
{
    const auto list = newHolder<PointList>(kPointsField);
    EXPECT_EQ(hex(written(*list)), "00 00");
    EXPECT_EQ(list->size(0), 2u);
    EXPECT_EQ(list->toString(0), "array[ 0 ]");
    EXPECT_TRUE(list->isSet());
    EXPECT_TRUE(list->isEmpty());
}

TEST(VectorField, CountIsSixteenBitsLittleEndianThenTheRecords)
{
    const auto list = newHolder<PointList>(kPointsField);
    for (int i = 0; i < 258; ++i) {
        list->add(CTestPoint(i, "", 7));
    }
    const Bytes bytes = written(*list, 0);
    EXPECT_EQ(hex(Bytes(bytes.begin(), bytes.begin() + 8)), "02 01 00 00 00 00 00 00");
    EXPECT_EQ(bytes.size(), list->size(0));
    EXPECT_EQ(bytes.size(), 2u + 258u * 6u);

    const auto back = newHolder<PointList>(kPointsField);
    readInto(*back, bytes, 0);
    EXPECT_EQ(back->elements(), list->elements());
}

TEST(VectorField, CountLimitOnReadAndWrite)
{
    const auto list = newHolder<PointList>(kPointsField);
    list->add(CTestPoint(1, "kept", 2));

    Bytes tooMany = countBytes(10001);
    try {
        readInto(*list, tooMany);
        ADD_FAILURE() << "10001 records read";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "ERROR: The maximum length of serialized vector exceed");
    }
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(list->element(0), CTestPoint(1, "kept", 2));
    EXPECT_TRUE(list->isElementSet(0));

    // 10000 empty records (4-byte zero, empty text, at a version without the extra field).
    Bytes atLimit = countBytes(10000);
    atLimit.resize(atLimit.size() + 10000 * 6, 0);
    readInto(*list, atLimit, 0);
    EXPECT_EQ(list->count(), 10000u);

    list->add(CTestPoint());
    try {
        written(*list, 0);
        ADD_FAILURE() << "10001 records written";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }
}

TEST(VectorField, VersionGateCoversTheWholeList)
{
    for (const bool deleted : {false, true}) {
        const CVectorFieldDescriptor<CTestPoint> field("ownPlayers", "", 230, deleted);
        const auto list = newHolder<PointList>(field);
        list->add(CTestPoint(1, "a", 2));
        for (const std::uint32_t version : {229u, 230u}) {
            const bool onWire = (version >= 230) != deleted;
            SCOPED_TRACE(std::to_string(version) + (deleted ? " deleted" : " live"));
            EXPECT_EQ(written(*list, version).size(), onWire ? list->size(version) : 0u);
            EXPECT_EQ(list->size(version), onWire ? 2u + CTestPoint(1, "a", 2).size(version) : 0u);

            const auto fresh = newHolder<PointList>(field);
            const Bytes bytes = written(*list, deleted ? 229 : 230);
            CSerializeInStream in(bytes.data(), bytes.size(), version);
            fresh->read(in);
            EXPECT_EQ(in.bytesRead(), onWire ? bytes.size() : 0u);
            EXPECT_EQ(fresh->count(), onWire ? 1u : 0u);
        }
    }
}

TEST(VectorField, ReadResizesInPlace)
{
    const auto list = newHolder<PointList>(kPointsField);
    for (int i = 0; i < 5; ++i) {
        list->add(CTestPoint(i, "old", i));
    }
    const CTestPoint* first = &list->element(0);

    const auto two = newHolder<PointList>(kPointsField);
    two->add(CTestPoint(10, "new", 1));
    two->add(CTestPoint(11, "new", 1));
    readInto(*list, written(*two));
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(&list->element(0), first) << "kept records are reused";
    EXPECT_EQ(list->element(1), CTestPoint(11, "new", 1));
    EXPECT_TRUE(list->isSet());

    const auto five = newHolder<PointList>(kPointsField);
    for (int i = 0; i < 5; ++i) {
        five->add(CTestPoint(20 + i, "five", 0));
    }
    readInto(*list, written(*five));
    EXPECT_EQ(list->elements(), five->elements());
}

TEST(VectorField, FailingRecordLeavesLaterElementsUnflagged)
{
    const CVectorFieldDescriptor<CTestPicky> field("picky", "", 0, false);
    const auto list = newHolder<CRecordVecHolder<CTestPicky>>(field);
    const Bytes bytes = {5, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x9A, 0x02, 0, 0, 5, 0, 0, 0};
    EXPECT_THROW(readInto(*list, bytes), orv::base::ELogicError);
    ASSERT_EQ(list->count(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list->isElementSet(i), i < 3) << i;
    }
    EXPECT_FALSE(list->isSet());
    EXPECT_FALSE(list->isEmpty());
}

TEST(VectorField, TextAndAdd)
{
    const auto list = newHolder<PointList>(kPointsField);
    CTestPoint point(1, "a", 2);
    list->add(point);
    point.x = 100;
    list->add(CTestPoint(3, "b", 4));
    EXPECT_EQ(list->element(0).x, 1) << "add copies";
    EXPECT_EQ(list->toString(0), "array[ 2 ]\n"
                                 "      [0] => Point(1,a,2)\n"
                                 "      [1] => Point(3,b,4)");
    EXPECT_EQ(list->size(0), 2u + 7u + 7u);
    EXPECT_TRUE(list->isSet());
    EXPECT_FALSE(list->isEmpty());
    EXPECT_THROW(list->element(2), std::out_of_range);
}

// ---- Lists of plain values -------------------------------------------------------------

TEST(SimpleListField, WireFormsAndTexts)
{
    const auto ints = newHolder<CIntListHolder>(CIntListDescriptor("cardIndexes", "", 0, false));
    ints->assign({5, -2});
    EXPECT_EQ(hex(written(*ints)), "02 00 05 00 00 00 FE FF FF FF");
    EXPECT_EQ(ints->size(0), 10u);
    EXPECT_EQ(ints->toString(0), "array[ 2 ]\n      [0] => [i] 5\n      [1] => [i] -2");

    const auto uints = newHolder<CUIntListHolder>(CUIntListDescriptor("ids", "", 0, false));
    uints->add(7);
    EXPECT_EQ(hex(written(*uints)), "01 00 07 00 00 00");
    EXPECT_EQ(uints->toString(0), "array[ 1 ]\n      [0] => [j] 7");

    const auto funds =
        newHolder<CFundsListHolder>(CFundsListDescriptor("mixedGameLowBets", "", 0, false));
    funds->assign({31, 32});
    EXPECT_EQ(hex(written(*funds)), "02 00 1F 40 01 00");
    EXPECT_EQ(funds->size(0), 6u);
    EXPECT_EQ(funds->toString(0), "array[ 2 ]\n      [0] => 31\n      [1] => 32");

    const auto texts =
        newHolder<CStringListHolder>(CStringListDescriptor("tableNames", "", 0, false));
    texts->add(CStringUtf8("abc"));
    EXPECT_EQ(hex(written(*texts)), "01 00 03 00 61 62 63");
    EXPECT_EQ(texts->size(0), 7u);
    texts->assign({CStringUtf8("ab"), CStringUtf8("c")});
    EXPECT_EQ(texts->toString(0), "array[ 2 ]\n      [0] => ab\n      [1] => c");
    texts->assign({CStringUtf8(std::string(32768, 'z'))});
    EXPECT_EQ(texts->size(0), 2u + 4u + 32768u);
}

TEST(SimpleListField, AssignReplaces)
{
    const auto ints = newHolder<CIntListHolder>(CIntListDescriptor("f", "", 0, false));
    ints->assign({1, 2, 3});
    EXPECT_EQ(ints->elements(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ints->isSet());
    ints->assign({4});
    EXPECT_EQ(ints->elements(), (std::vector<int>{4}));
    ints->assign({});
    EXPECT_TRUE(ints->isEmpty());
}

TEST(SimpleListField, ReadResizesAndFlags)
{
    const auto ints = newHolder<CIntListHolder>(CIntListDescriptor("f", "", 0, false));
    ints->assign({1, 2, 3, 4, 5});
    readInto(*ints, {2, 0, 9, 0, 0, 0, 8, 0, 0, 0});
    EXPECT_EQ(ints->elements(), (std::vector<int>{9, 8}));
    EXPECT_TRUE(ints->isElementSet(0) && ints->isElementSet(1));

    const auto texts = newHolder<CStringListHolder>(CStringListDescriptor("f", "", 0, false));
    texts->assign({CStringUtf8("x"), CStringUtf8("y")});
    readInto(*texts, {5, 0, 1, 0, 'a', 0, 0, 0, 0, 1, 0, 'b', 0, 0});
    EXPECT_EQ(texts->elements(), (std::vector<CStringUtf8>{"a", "", "", "b", ""}));
}

TEST(SimpleListField, SinceVersionGatesTheList)
{
    const CFundsListDescriptor field("mixedGameLowBets", "", 322, false);
    const auto funds = newHolder<CFundsListHolder>(field);
    funds->assign({5});
    EXPECT_EQ(written(*funds, 321).size(), 0u);
    EXPECT_EQ(funds->size(321), 0u);
    EXPECT_EQ(hex(written(*funds, 322)), "01 00 05");

    const auto fresh = newHolder<CFundsListHolder>(field);
    const Bytes bytes = {1, 0, 5};
    CSerializeInStream in(bytes.data(), bytes.size(), 321);
    fresh->read(in);
    EXPECT_EQ(in.bytesRead(), 0u);
    EXPECT_TRUE(fresh->isSet()) << "an absent list is a set, empty list";
}

// ---- Seats ------------------------------------------------------------------------------

TEST(SeatListField, UnchangedSeatKeepsWhatTheIndexHeld)
{
    const CSeatListDescriptor<CClientSeat> field("seats", "", 0, false);
    const Bytes full = {2, 0, 1, 3, 0, 'a', 'n', 'n', 0x0A, 0};
    const Bytes unchanged = {2, 0, 2, 2};

    const auto fresh = newHolder<CSeatListHolder<CClientSeat>>(field);
    readInto(*fresh, unchanged);
    EXPECT_TRUE(fresh->element(0).occupied);
    EXPECT_EQ(fresh->element(0).player, "");
    EXPECT_EQ(fresh->toString(0), "array[ 2 ]\n      [0] => --UNCHANGED--\n      [1] => "
                                  "--UNCHANGED--");

    const auto seats = newHolder<CSeatListHolder<CClientSeat>>(field);
    readInto(*seats, full);
    EXPECT_EQ(seats->element(0).player, "ann");
    EXPECT_EQ(seats->toString(0), "array[ 2 ]\n      [0] => ann:10\n      [1] => --EMPTY--");
    readInto(*seats, unchanged);
    EXPECT_EQ(seats->element(0).player, "ann") << "the seat at that index keeps its data";
    EXPECT_TRUE(seats->element(1).occupied);
}

// ---- Record fields ------------------------------------------------------------------------

TEST(RecordField, RecordOnTheWireAsItself)
{
    const CSelfFieldDescriptor<CTestPoint> field("origin", "", 0, false);
    const auto holder = newHolder<CSelfHolder<CTestPoint>>(field);
    EXPECT_FALSE(holder->isSet());
    EXPECT_FALSE(holder->isEmpty()) << "a record is never empty";
    EXPECT_EQ(hex(written(*holder)), hex(written(CTestPoint())))
        << "an unset record goes out in its initial state";

    holder->setValue(CTestPoint(4, "xy", 5));
    EXPECT_EQ(hex(written(*holder, 0)), hex(written(CTestPoint(4, "xy", 5), 0)));
    EXPECT_EQ(holder->size(246), CTestPoint(4, "xy", 5).size(246));
    EXPECT_EQ(holder->toString(0), "Point(4,xy,5)");

    const auto back = newHolder<CSelfHolder<CTestPoint>>(field);
    readInto(*back, written(*holder));
    EXPECT_EQ(back->value(), CTestPoint(4, "xy", 5));
    EXPECT_TRUE(back->isSet());
}

TEST(RecordField, OffTheWireAndFailingReads)
{
    for (const bool deleted : {false, true}) {
        const CSelfFieldDescriptor<CTestPoint> field("origin", "", 246, deleted);
        const auto holder = newHolder<CSelfHolder<CTestPoint>>(field);
        const std::uint32_t offVersion = deleted ? 246 : 245;
        EXPECT_EQ(written(*holder, offVersion).size(), 0u);
        EXPECT_EQ(holder->size(offVersion), 0u);
        const Bytes bytes = {1, 0, 0, 0, 0, 0};
        CSerializeInStream in(bytes.data(), bytes.size(), offVersion);
        holder->read(in);
        EXPECT_EQ(in.bytesRead(), 0u);
        EXPECT_TRUE(holder->isSet());
        EXPECT_EQ(holder->value(), CTestPoint());
        EXPECT_EQ(holder->toString(offVersion), "Point(0,,7)");
    }

    const CSelfFieldDescriptor<CTestPicky> picky("picky", "", 0, false);
    const auto holder = newHolder<CSelfHolder<CTestPicky>>(picky);
    EXPECT_THROW(readInto(*holder, {0x9A, 0x02, 0, 0}), orv::base::ELogicError);
    EXPECT_FALSE(holder->isSet());
}

TEST(RecordField, ReadWithAnOptionReadsTheWholeRecord)
{
    const CSelfFieldDescriptor<CSkippablePoint> field("state", "", 0, false);
    auto holder = newHolder<CSelfHolder<CSkippablePoint>>(field);
    const Bytes bytes = written(CTestPoint(6, "s", 1));
    CSerializeInStream in(bytes.data(), bytes.size(), kAllVersions);
    static_cast<ISerializable&>(*holder).read(in, "skipBase");
    EXPECT_EQ(holder->value(), CTestPoint(6, "s", 1)) << "the holder uses the plain read";
}

TEST(RecordField, RecordsBuiltWithOneAndCardSets)
{
    const CSelfFieldDescriptor<CPrizeConfig> prizes("prizes", "", 0, false);
    EXPECT_EQ(newHolder<CSelfHolder<CPrizeConfig>>(prizes)->value().places, 1);

    const CSelfFieldDescriptor<CCardsSet> cards("cards", "", 0, false);
    const auto holder = newHolder<CSelfHolder<CCardsSet>>(cards);
    EXPECT_EQ(hex(written(*holder)), "00");
    holder->mutableValue().cards = {12, 40};
    holder->markSet();
    EXPECT_EQ(hex(written(*holder)), "02 0C 28");
    EXPECT_EQ(holder->toString(0), "cards: 12 40");
}

TEST(RecordField, CloneKeepsTheInitialStateOfADeletedRecordField)
{
    constexpr CFieldSpec rows[] = {
        fieldSpec<CSelfFieldDescriptor<CTestPoint>>("gone").deletedSince(100),
        fieldSpec<CSelfFieldDescriptor<CTestPoint>>("kept"),
    };
    const CMessageType type(1, "GameState", rows);
    CMessage message(type);
    message.setValue("kept", CTestPoint(1, "k", 1));
    message.field<CSelfHolder<CTestPoint>>("kept"); // by its own kind: no error
    static_cast<CSelfHolder<CTestPoint>&>(message.holder(0)).setValue(CTestPoint(2, "g", 2));
    const auto copy = message.clone();
    EXPECT_EQ(static_cast<CSelfHolder<CTestPoint>&>(copy->holder(0)).value(), CTestPoint());
    EXPECT_EQ(copy->value<CTestPoint>("kept"), CTestPoint(1, "k", 1));
    EXPECT_TRUE(copy->holder(0).isSet());
}

} // namespace
} // namespace Poker::wiretest
