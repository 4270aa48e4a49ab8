#include "base/exceptions.h"
#include "protocol/attribute_list.h"
#include "protocol/tests/record_test_support.h"
#include "protocol/wire_serializers.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(AttributeList, KeysMatchWithoutAsciiCase)
{
    CAttributesInfo list;
    list.setAttribute("Tag2", "x");
    EXPECT_EQ(list.getAttribute("TAG2", "none"), "x");
    EXPECT_TRUE(list.hasAttribute("tag2"));
    EXPECT_FALSE(list.hasAttribute("tag"));
    // The default comes back as a copy: a temporary default must not dangle.
    const CStringUtf8 missing = list.getAttribute("missing", CStringUtf8("none"));
    EXPECT_EQ(missing, "none");
    EXPECT_EQ(list.findAttribute("missing"), nullptr);
    ASSERT_NE(list.findAttribute("tag2"), nullptr);
    EXPECT_EQ(*list.findAttribute("tag2"), "x");

    // Only A-Z fold: a non-ASCII capital keeps its case.
    list.setAttribute("ÄRGER", "1");
    EXPECT_TRUE(list.hasAttribute("Ärger"));
    EXPECT_FALSE(list.hasAttribute("ärger"));
}

TEST(AttributeList, KeysThatFoldAlikeStaySeparateEntries)
{
    CAttributesInfo list;
    list.setAttribute("Tag", "a");
    list.setAttribute("TAG", "b");
    EXPECT_EQ(list.attributeCount(), 2u);
    EXPECT_EQ(list.getAttribute("tag", ""), "b");
    const recordtest::Bytes bytes = writeAt(list, 0);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 2);
    const std::string text = list.toString(0).c_str();
    EXPECT_NE(text.find("'Tag':'a'"), std::string::npos);
    EXPECT_NE(text.find("'TAG':'b'"), std::string::npos);
}

TEST(AttributeList, RepeatedKeyInDataKeepsTheLaterValue)
{
    // Two entries "k" -> "1" then "k" -> "2".
    const recordtest::Bytes bytes = bytesOf("02 0100 6B 0100 31 0100 6B 0100 32");
    CAttributesInfo list;
    ASSERT_TRUE(recordtest::readAt(list, bytes, 0));
    EXPECT_EQ(list.attributeCount(), 1u);
    EXPECT_EQ(list.getAttribute("K", ""), "2");
}

TEST(AttributeList, EqualityComparesFoldedKeysAndExactValues)
{
    CAttributesInfo a;
    CAttributesInfo b;
    a.setAttribute("Tag", "x");
    b.setAttribute("tag", "x");
    EXPECT_TRUE(a == b);
    b.setAttribute("tag", "X");
    EXPECT_FALSE(a == b);
    b.clearAttributes();
    EXPECT_FALSE(a == b);
}

TEST(AttributeList, IntAttributes)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-7", -7},
        {"  12", 12},
        {"", 99},
        {"12a", 99},
        {"12 ", 99},
        {"0x10", 99},
        {"abc", 99},
        {"2147483648", 99},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        CAttributesInfo list;
        list.setAttribute("n", c.text);
        EXPECT_EQ(list.getIntAttribute("N", 99), c.expected) << "'" << c.text << "'";
    }
    EXPECT_EQ(CAttributesInfo().getIntAttribute("n", 5), 5);
}

TEST(AttributeList, SetAttributesCopiesAndRebuildsTheIndex)
{
    CAttributesInfo source;
    source.setAttribute("PinToTop", "1");
    CAttributesInfo target;
    target.setAttribute("old", "x");
    target.setAttributes(source);
    EXPECT_EQ(target.getIntAttribute("pintotop", 0), 1);
    EXPECT_FALSE(target.hasAttribute("old"));
    target.setAttributes(target);
    EXPECT_TRUE(target.hasAttribute("PINTOTOP"));
}

TEST(AttributeList, WireFormSizeAndText)
{
    const CAttributesInfo empty;
    EXPECT_EQ(hex(writeAt(empty, 0)), "00");
    EXPECT_EQ(empty.size(0), 1u);
    EXPECT_EQ(empty.toString(0), "[]");

    CAttributesInfo one;
    one.setAttribute("tag2", "vip");
    EXPECT_EQ(hex(writeAt(one, 299)), hex(bytesOf("01 0400 74616732 0300 766970")));
    EXPECT_EQ(one.toString(0), "['tag2':'vip']");

    CAttributesInfo filled;
    filled.setAttribute(CStringUtf8(std::string(40000, 'k').c_str()), "v");
    filled.setAttribute("MixedGameParameters", "a;b");
    EXPECT_EQ(filled.size(0), 1u + (4 + 40000) + 3 + (2 + 19) + (2 + 3));
    recordtest::expectWireContract(filled, {0, recordtest::kNewest});
    recordtest::expectRoundTripEqual(filled);
}

TEST(AttributeList, CountLimit)
{
    CAttributesInfo big;
    for (int i = 0; i <= 10000; ++i) {
        big.setAttribute(CStringUtf8::fromInt(i), "");
    }
    try {
        writeAt(big, 0);
        FAIL() << "no exception";
    } catch (const orv::base::EInvalidArgument& error) {
        EXPECT_STREQ(error.what(), "Vector size too long: write 10001 of 10000");
    }
    // A count of 10001 as a var-uint: 91 4E.
    CAttributesInfo list;
    const recordtest::Bytes bytes = bytesOf("914E");
    EXPECT_THROW(recordtest::readAt(list, bytes, 0), orv::base::EInvalidArgument);
}

} // namespace
} // namespace Poker
