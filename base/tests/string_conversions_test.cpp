#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

namespace {

using orv::base::CStringUtf8;
using orv::base::EConversionException;
using orv::base::EInvalidArgument;

// Runs `f` and returns the message of the EConversionException it throws ("" when none).
template <typename F> std::string conversionError(F f)
{
    try {
        f();
    } catch (const EConversionException& e) {
        return e.what();
    }
    return "";
}

// --- Text to number ----------------------------------------------------------------------

TEST(StringConversions, SignedIntegers)
{
    EXPECT_EQ(CStringUtf8("2147483647").toInt32(), 2147483647);
    EXPECT_EQ(CStringUtf8("-2147483648").toInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(CStringUtf8(" \t42").toInt32(), 42);
    EXPECT_EQ(CStringUtf8("+7").toInt32(), 7);
    EXPECT_EQ(CStringUtf8("ff").toInt32(16), 255);
    EXPECT_EQ(CStringUtf8("0x1F").toInt32(0), 31);
    EXPECT_EQ(CStringUtf8("-9223372036854775808").toInt64(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CStringUtf8("9223372036854775807").toInt64(),
              std::numeric_limits<std::int64_t>::max());
}

TEST(StringConversions, UnsignedIntegers)
{
    EXPECT_EQ(CStringUtf8("4294967295").toUInt32(), 4294967295u);
    EXPECT_EQ(CStringUtf8("  17").toUInt32(), 17u);
    EXPECT_EQ(CStringUtf8("18446744073709551615").toUInt64(), 18446744073709551615ull);
    // The C library negates in unsigned arithmetic; only toUInt32 refuses the minus.
    EXPECT_EQ(CStringUtf8("-1").toUInt64(), 18446744073709551615ull);
}

TEST(StringConversions, Doubles)
{
    EXPECT_DOUBLE_EQ(CStringUtf8("1.5").toFloat(), 1.5);
    EXPECT_DOUBLE_EQ(CStringUtf8("-2.5e3").toFloat(), -2500.0);
    EXPECT_TRUE(std::isinf(CStringUtf8("inf").toFloat()));
    EXPECT_TRUE(std::isnan(CStringUtf8("nan").toFloat()));
    // Underflow returns the converted value.
    EXPECT_GE(CStringUtf8("1e-400").toFloat(), 0.0);
}

struct ConversionErrorCase
{
    const char* kind;
    const char* text;
    const char* message;
};

TEST(StringConversions, ErrorTexts)
{
    const ConversionErrorCase cases[] = {
        {"int32", "2147483648", "CStringUtf8 conversion to int32: '2147483648' overflow"},
        {"int32", "-2147483649", "CStringUtf8 conversion to int32: '-2147483649' overflow"},
        {"int32", "99999999999999999999",
         "CStringUtf8 conversion to int32: '99999999999999999999' overflow"},
        {"int32", "", "CStringUtf8 conversion to int32: '' has bad format"},
        {"int32", "12 ", "CStringUtf8 conversion to int32: '12 ' has bad format"},
        {"int32", "abc", "CStringUtf8 conversion to int32: 'abc' has bad format"},
        {"int32", "   ", "CStringUtf8 conversion to int32: '   ' has bad format"},
        {"int64", "9223372036854775808",
         "CStringUtf8 conversion to int64: '9223372036854775808' overflow"},
        {"int64", "-9223372036854775809",
         "CStringUtf8 conversion to int64: '-9223372036854775809' overflow"},
        {"int64", "1.5", "CStringUtf8 conversion to int64: '1.5' has bad format"},
        {"uint32", "4294967296", "CStringUtf8 conversion to uint32: '4294967296' overflow"},
        {"uint32", " -1", "CStringUtf8 conversion to uint32: ' -1' has bad format"},
        {"uint32", "-0", "CStringUtf8 conversion to uint32: '-0' has bad format"},
        {"uint32", "", "CStringUtf8 conversion to uint32: '' has bad format"},
        {"uint64", "18446744073709551616",
         "CStringUtf8 conversion to uint64: '18446744073709551616' overflow"},
        {"uint64", "x", "CStringUtf8 conversion to uint64: 'x' has bad format"},
        {"float", "1e999", "CStringUtf8 conversion to float: '1e999' overflow"},
        {"float", "-1e999", "CStringUtf8 conversion to float: '-1e999' overflow"},
        {"float", "1,5", "CStringUtf8 conversion to float: '1,5' has bad format"},
        {"float", "", "CStringUtf8 conversion to float: '' has bad format"},
    };
    for (const auto& c : cases) {
        const CStringUtf8 text(c.text);
        const std::string kind = c.kind;
        const std::string message = conversionError([&] {
            if (kind == "int32") {
                text.toInt32();
            } else if (kind == "int64") {
                text.toInt64();
            } else if (kind == "uint32") {
                text.toUInt32();
            } else if (kind == "uint64") {
                text.toUInt64();
            } else {
                text.toFloat();
            }
        });
        EXPECT_EQ(message, c.message) << kind << " of '" << c.text << "'";
    }
}

TEST(StringConversions, EmbeddedNulIsBadFormat)
{
    const CStringUtf8 text("12\0"
                           "3",
                           4);
    EXPECT_THROW(text.toInt32(), EConversionException);
    EXPECT_THROW(text.toFloat(), EConversionException);
}

TEST(StringConversions, InvalidBaseIsBadFormat)
{
    EXPECT_FALSE(conversionError([] { CStringUtf8("12").toInt32(1); }).empty());
    EXPECT_FALSE(conversionError([] { CStringUtf8("12").toUInt64(37); }).empty());
}

// --- Number to text ----------------------------------------------------------------------

TEST(StringConversions, IntegersToText)
{
    EXPECT_EQ(CStringUtf8::fromInt(0), "0");
    EXPECT_EQ(CStringUtf8::fromInt(255, 16), "FF");
    EXPECT_EQ(CStringUtf8::fromInt(-255, 16), "-FF");
    EXPECT_EQ(CStringUtf8::fromInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(CStringUtf8::fromUInt(4294967295u), "4294967295");
    EXPECT_EQ(CStringUtf8::fromUInt(5, 2), "101");
    EXPECT_EQ(CStringUtf8::fromInt64(std::numeric_limits<std::int64_t>::min()),
              "-9223372036854775808");
    EXPECT_EQ(CStringUtf8::fromUInt64(18446744073709551615ull, 2), CStringUtf8().fill('1', 64));
    EXPECT_EQ(CStringUtf8::fromUInt64(35, 36), "Z");
    EXPECT_EQ(CStringUtf8::fromInt64(-1295, 36), "-ZZ");
}

TEST(StringConversions, RadixOutOfRange)
{
    for (int radix : {1, 37, 0, -10}) {
        try {
            CStringUtf8::fromInt(5, radix);
            ADD_FAILURE() << "radix " << radix;
        } catch (const EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), "CStringUtf8::from*: radix should be in range [2-36]");
        }
    }
    EXPECT_THROW(CStringUtf8::fromUInt64(5, 37), EInvalidArgument);
}

TEST(StringConversions, DoublesToText)
{
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(CStringUtf8::fromDouble(2.5), "2.5");
    EXPECT_EQ(CStringUtf8::fromDouble(1e20), "1e+20");
    EXPECT_EQ(CStringUtf8::fromDouble(-0.0), "-0");
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0, 3), "0.333");
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0, -1), "0.333333");
    EXPECT_EQ(CStringUtf8::fromDouble(1234567.0, 0), "1e+06");
    // The 60-byte buffer cuts very long texts.
    EXPECT_EQ(CStringUtf8::fromDouble(1e-300, 100).length(), 59u);
}

// A comma-decimal user locale (as QApplication adopts it) must not change number texts.
TEST(StringConversions, CommaLocaleChangesNothing)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string localeText = probe;

    const CStringUtf8 fromDouble = CStringUtf8::fromDouble(1.5);
    const CStringUtf8 fromDoublePrecision = CStringUtf8::fromDouble(1234.5678, 6);
    double parsed = 0;
    std::string parseError;
    try {
        parsed = CStringUtf8("1.25").toFloat();
    } catch (const EConversionException& e) {
        parseError = e.what();
    }
    const std::string commaError = conversionError([] { CStringUtf8("1,25").toFloat(); });
    const std::int64_t bigInt = CStringUtf8("1234567").toInt64();
    const CStringUtf8 bigText = CStringUtf8::fromInt(1234567);
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(localeText, "1,5") << "the test locale should use a decimal comma";
    EXPECT_EQ(fromDouble, "1.5");
    EXPECT_EQ(fromDoublePrecision, "1234.57");
    EXPECT_EQ(parseError, "");
    EXPECT_DOUBLE_EQ(parsed, 1.25);
    EXPECT_EQ(commaError, "CStringUtf8 conversion to float: '1,25' has bad format");
    EXPECT_EQ(bigInt, 1234567);
    EXPECT_EQ(bigText, "1234567");
}

// --- arg, hash, XML ----------------------------------------------------------------------

TEST(StringConversions, Arg)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"log%1.txt", "log2.txt"},
        {"100%", "100"},
        {"%%", "%"},
        {"%%1", "%1"},
        {"%10", "20"},
        {"%2", "2"},
        {"%1-%1", "2-2"},
        {"", ""},
        {"no marks", "no marks"},
        {"%", ""},
        {"é%1é", "é2é"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CStringUtf8(c.format).arg("2"), c.expected) << c.format;
    }
    EXPECT_EQ(CStringUtf8("Vector size too long: write %1 of %2").arg("300", "10000"),
              "Vector size too long: write 300 of 10000");
    EXPECT_EQ(CStringUtf8("%2%1%3").arg("a", "b"), "ba3");
    // Values containing "%1" are not substituted again.
    EXPECT_EQ(CStringUtf8("<%1>").arg("%1"), "<%1>");
}

TEST(StringConversions, ArgResultIsExact)
{
    const CStringUtf8 shortText = CStringUtf8("a%1").arg("b");
    EXPECT_TRUE(shortText.isInline());
    const CStringUtf8 longText = CStringUtf8("%1%1").arg("0123456789abcdef");
    EXPECT_EQ(longText.capacity(), longText.length() + 1);
}

TEST(StringConversions, Hash)
{
    EXPECT_EQ(CStringUtf8().hash(), 0u);
    EXPECT_EQ(CStringUtf8("a").hash(), 0x00000000E8B7BE43ull);
    EXPECT_EQ(CStringUtf8("ab").hash(), 0xE8B7BE439E83486Dull);
    // The low word is the CRC-32 of the whole text.
    EXPECT_EQ(CStringUtf8("123456789").hash() & 0xFFFFFFFFu, 0xCBF43926u);
    EXPECT_EQ(std::hash<CStringUtf8>()(CStringUtf8("ab")),
              static_cast<std::size_t>(0xE8B7BE439E83486Dull));

    std::unordered_set<CStringUtf8> set{CStringUtf8("x"), CStringUtf8("y")};
    EXPECT_EQ(set.count(CStringUtf8("x")), 1u);
    EXPECT_EQ(set.count(CStringUtf8("z")), 0u);
}

TEST(StringConversions, XmlEscaping)
{
    EXPECT_EQ(CStringUtf8("<a&b>'").xmlEscaped(), "&lt;a&amp;b&gt;'");
    EXPECT_EQ(CStringUtf8("\"\n\r\t").xmlEscaped(), "&quot;&#10;&#13;\t");
    EXPECT_EQ(CStringUtf8("plain ñ").xmlEscaped(), "plain ñ");
    EXPECT_EQ(CStringUtf8().xmlEscaped(), "");

    CStringUtf8 text("v=");
    text.appendXmlEscaped("1<2").appendXmlEscaped(nullptr);
    EXPECT_EQ(text, "v=1&lt;2");

    // Escaping the string's own bytes into itself.
    CStringUtf8 self("a&b&c&d&e&f&g&h&i");
    self.appendXmlEscaped(self.c_str());
    EXPECT_EQ(self, "a&b&c&d&e&f&g&h&ia&amp;b&amp;c&amp;d&amp;e&amp;f&amp;g&amp;h&amp;i");
}

// --- Standard strings --------------------------------------------------------------------

TEST(StringConversions, ToStdString)
{
    const CStringUtf8 text("a\xC3\xB1\xF0\x9F\x98\x80");
    EXPECT_EQ(text.toStdString(), "a\xC3\xB1\xF0\x9F\x98\x80");
    EXPECT_EQ(text.toStdString<char16_t>(), u"a\u00F1\U0001F600");
    EXPECT_EQ(text.toStdString<char32_t>(), U"a\u00F1\U0001F600");
    EXPECT_EQ(text.toStdString<wchar_t>(), L"a\u00F1\U0001F600");
    EXPECT_EQ(CStringUtf8().toStdString<char16_t>(), u"");

    // A 5-byte form above U+10FFFF cannot be written as UTF-16.
    const CStringUtf8 wide("\xF8\x88\x80\x80\x80");
    EXPECT_THROW(wide.toStdString<char16_t>(), orv::base::EUcs2EncodingException);
    EXPECT_EQ(wide.toStdString<char32_t>(), std::u32string(1, char32_t(0x200000)));
}

TEST(StringConversions, ToStdStringUnsupportedSize)
{
    try {
        CStringUtf8("a").toStdString<std::uint64_t>();
        ADD_FAILURE();
    } catch (const EConversionException& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8::toStdString: Unsupported size of CharType");
    }
}

// --- Date-time members -------------------------------------------------------------------

TEST(StringConversions, DateTimeMembers)
{
    EXPECT_EQ(CStringUtf8::initNullDateTime(), "0000-00-00 00:00:00");
    EXPECT_EQ(CStringUtf8::timeDiffMs("2021-03-01 10:00:05", "2021-03-01 10:00:00"), 5000);
    EXPECT_EQ(CStringUtf8::timeDiffMs("2021-03-01 10:00:00", "2021-03-01 10:00:05"), -5000);
    // Spans beyond 68 years keep their value in the 64-bit form.
    EXPECT_EQ(CStringUtf8::timeDiffMs("2100-01-01 00:00:00", "1970-01-01 00:00:00"),
              4102444800000ll);

    CStringUtf8 stamp("2021-03-01 10:00:00");
    stamp.addMilliseconds(1999);
    EXPECT_EQ(stamp, "2021-03-01 10:00:01");
    stamp.subtractMilliseconds(2500);
    EXPECT_EQ(stamp, "2021-03-01 09:59:59");
    stamp.addMilliseconds(-999);
    EXPECT_EQ(stamp, "2021-03-01 09:59:59");
    stamp.addMilliseconds(3000000000000ll); // ~95 years, beyond 32-bit seconds
    EXPECT_EQ(stamp, "2116-03-25 15:19:59");

    CStringUtf8 none = CStringUtf8::initNullDateTime();
    none.addMilliseconds(5000);
    EXPECT_EQ(none, "0000-00-00 00:00:00");

    CStringUtf8 bad("not a time");
    EXPECT_THROW(bad.addMilliseconds(1000), orv::base::ELogicError);
    EXPECT_EQ(bad, "not a time");

    Poker::ScopedTimeSource clock("2020-01-01 00:00:00");
    EXPECT_EQ(CStringUtf8::nowTimestamp(), "2020-01-01 00:00:00");
}

} // namespace
