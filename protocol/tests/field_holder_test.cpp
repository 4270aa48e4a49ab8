#include "protocol/field_holder.h"
#include "protocol/tests/wire_test_support.h"

#include <gtest/gtest.h>

namespace Poker::wiretest {
namespace {

TEST(FieldHolder, OnWireRuleAtTheVersionBoundaries)
{
    const struct
    {
        std::uint32_t since;
        bool deleted;
        std::uint32_t version;
        bool onWire;
    } cases[] = {
        {233, false, 0, false},
        {233, false, 232, false},
        {233, false, 233, true},
        {233, false, 234, true},
        {233, false, kAllVersions, true},
        {100, true, 0, true},
        {100, true, 99, true},
        {100, true, 100, false},
        {100, true, kAllVersions, false},
        {0, false, 0, true},
        {0, true, 0, false},
        {0, true, kAllVersions, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.since) + (c.deleted ? " deleted" : " live") + " at " +
                     std::to_string(c.version));
        const CIntFieldDescriptor descriptor("seat", "", c.since, c.deleted, -1);
        const auto holder = descriptor.createHolder();
        auto& typed = static_cast<CValueHolder<int>&>(*holder);
        typed.setValue(5);

        EXPECT_EQ(holder->isOnWire(c.version), c.onWire);
        const Bytes bytes = written(*holder, c.version);
        EXPECT_EQ(hex(bytes), c.onWire ? "05 00 00 00" : "");
        EXPECT_EQ(holder->size(c.version), bytes.size());
        EXPECT_EQ(holder->toString(c.version), "[i] 5") << "texts ignore the rule";

        const auto fresh = descriptor.createHolder();
        const Bytes nine = {9, 0, 0, 0};
        CSerializeInStream in(nine.data(), nine.size(), c.version);
        fresh->read(in);
        EXPECT_EQ(static_cast<CValueHolder<int>&>(*fresh).value(), c.onWire ? 9 : -1);
        EXPECT_EQ(in.bytesRead(), c.onWire ? 4u : 0u);
        EXPECT_TRUE(fresh->isSet()) << "set after a read, present or not";
    }
}

TEST(FieldHolder, NewHolderHasTheDefaultAndIsNotSet)
{
    const CIntFieldDescriptor descriptor("seat", "", 0, false, -1);
    const auto holder = descriptor.createHolder();
    EXPECT_FALSE(holder->isSet());
    EXPECT_FALSE(holder->isDeleted());
    EXPECT_EQ(static_cast<CValueHolder<int>&>(*holder).value(), -1);
    static_cast<CValueHolder<int>&>(*holder).setValue(0);
    EXPECT_TRUE(holder->isSet());
}

TEST(FieldHolder, EmptyValues)
{
    const struct
    {
        std::function<std::unique_ptr<CHolder>()> make;
        bool empty;
        const char* name;
    } cases[] = {
        {[] { return CIntFieldDescriptor("f", "", 0, false, 0).createHolder(); }, true, "int 0"},
        {[] { return CIntFieldDescriptor("f", "", 0, false, 3).createHolder(); }, false, "int 3"},
        {[] { return CBoolFieldDescriptor("f", "", 0, false, false).createHolder(); }, true,
         "false"},
        {[] { return CBoolFieldDescriptor("f", "", 0, false, true).createHolder(); }, false,
         "true"},
        {[] { return CDoubleFieldDescriptor("f", "", 0, false, 0.0).createHolder(); }, true, "0.0"},
        {[] { return CDoubleFieldDescriptor("f", "", 0, false, -0.0).createHolder(); }, true,
         "-0.0"},
        {[] { return CDoubleFieldDescriptor("f", "", 0, false, 0.5).createHolder(); }, false,
         "0.5"},
        {[] { return CStringFieldDescriptor("f", "", 0, false).createHolder(); }, true, "text"},
        {[] { return CStringFieldDescriptor("f", "", 0, false, "a").createHolder(); }, false,
         "text a"},
        {[] { return CPasswordStringDescriptor("f", "", 0, false).createHolder(); }, true,
         "password"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.make()->isEmpty(), c.empty) << c.name;
    }
}

TEST(FieldHolder, ValueTextsAndWireForms)
{
    const auto text = [](const CFieldDescriptor& d, auto value) {
        auto holder = d.createHolder();
        using T = decltype(value);
        static_cast<CValueHolder<T>&>(*holder).setValue(value);
        return std::make_pair(std::string(holder->toString(0).c_str()), hex(written(*holder)));
    };
    using Result = std::pair<std::string, std::string>;
    EXPECT_EQ(text(CIntFieldDescriptor("f", "", 0, false), -7), Result("[i] -7", "F9 FF FF FF"));
    EXPECT_EQ(text(CUIntFieldDescriptor("f", "", 0, false), 7u), Result("[j] 7", "07 00 00 00"));
    EXPECT_EQ(text(CFundsFieldDescriptor("f", "", 0, false), -3LL), Result("-3", "23"));
    EXPECT_EQ(text(CDoubleFieldDescriptor("f", "", 0, false), 0.1),
              Result("[d] 0.1", "9A 99 99 99 99 99 B9 3F"));
    EXPECT_EQ(text(CStringFieldDescriptor("f", "", 0, false), CStringUtf8("hi")),
              Result("hi", "02 00 68 69"));
    EXPECT_EQ(text(CBoolFieldDescriptor("f", "", 0, false), true), Result("true", "01"));
    EXPECT_EQ(text(CByteIntFieldDescriptor("f", "", 0, false), 200), Result("[i] 200", "C8"));
}

TEST(FieldHolder, IntCarriedInOneByteReadsBackSignExtended)
{
    const CByteIntFieldDescriptor descriptor("f", "", 0, false);
    const auto holder = descriptor.createHolder();
    static_cast<CValueHolder<int>&>(*holder).setValue(200);
    const Bytes bytes = written(*holder);
    const auto back = descriptor.createHolder();
    CSerializeInStream in(bytes.data(), bytes.size(), 0);
    back->read(in);
    EXPECT_EQ(static_cast<CValueHolder<int>&>(*back).value(), -56);
}

TEST(FieldHolder, PasswordNeverShowsInTexts)
{
    const struct
    {
        const char* password;
        const char* text;
    } cases[] = {{"", ""},
                 {"a", "***"},
                 {"abc", "***"},
                 {"abcd", "***"},
                 {"secret", "***"},
                 {"\xC3\xB1"
                  "abcdef",
                  "***"}};
    const CPasswordStringDescriptor descriptor("password", "", 0, false);
    for (const auto& c : cases) {
        const auto holder = descriptor.createHolder();
        static_cast<CValueHolder<CStringUtf8>&>(*holder).setValue(CStringUtf8(c.password));
        EXPECT_EQ(holder->toString(0), c.text) << c.password;
    }
    // The wire form is the plain text.
    const auto holder = descriptor.createHolder();
    static_cast<CValueHolder<CStringUtf8>&>(*holder).setValue(CStringUtf8("pw"));
    EXPECT_EQ(hex(written(*holder)), "02 00 70 77");
}

TEST(FieldHolder, DescriptorsFromTableRows)
{
    constexpr CFieldSpec rows[] = {
        fieldSpec<CIntFieldDescriptor>("seat").since(233).withDefault(-1),
        fieldSpec<CDoubleFieldDescriptor>("rate").withDefault(2.5).withComment("a rate"),
        fieldSpec<CStringFieldDescriptor>("name").withDefault("nobody"),
        fieldSpec<CBoolFieldDescriptor>("flag").withDefault(true).deletedSince(100),
    };
    const std::unique_ptr<CFieldDescriptor> seat(rows[0].create(rows[0]));
    EXPECT_STREQ(seat->name(), "seat");
    EXPECT_EQ(seat->sinceVersion(), 233u);
    EXPECT_FALSE(seat->isDeleted());
    EXPECT_EQ(static_cast<CIntFieldDescriptor&>(*seat).defaultValue(), -1);

    const std::unique_ptr<CFieldDescriptor> rate(rows[1].create(rows[1]));
    EXPECT_STREQ(rate->comment(), "a rate");
    EXPECT_EQ(static_cast<CDoubleFieldDescriptor&>(*rate).defaultValue(), 2.5);

    const std::unique_ptr<CFieldDescriptor> name(rows[2].create(rows[2]));
    EXPECT_EQ(static_cast<CStringFieldDescriptor&>(*name).defaultValue(), "nobody");

    const std::unique_ptr<CFieldDescriptor> flag(rows[3].create(rows[3]));
    EXPECT_TRUE(flag->isDeleted());
    EXPECT_EQ(flag->sinceVersion(), 100u);
    EXPECT_TRUE(static_cast<CBoolFieldDescriptor&>(*flag).defaultValue());
}

} // namespace
} // namespace Poker::wiretest
