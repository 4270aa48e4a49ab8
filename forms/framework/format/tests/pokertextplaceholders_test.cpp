// Placeholder filling of skin texts: numbered formats, and formats written for printf that are
// filled without ever reaching the C library's formatter.

#include "forms/framework/format/pokertextplaceholders.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

struct SNumberedCase
{
    const char* format;
    std::vector<CStringUtf8> args;
    const char* expected;
};

TEST(PokerTextPlaceholdersTest, FillsNumberedPlaceholdersInOrder)
{
    const SNumberedCase cases[] = {
        {"%1 d %2 h %3 m %4 s", {"1", "2", "3", "4"}, "1 d 2 h 3 m 4 s"},
        {"%2-%1-%2", {"a", "b"}, "b-a-b"},
        {"100%%", {}, "100%"},
        {"%1 (%2%%)", {"$5", "12.50"}, "$5 (12.50%)"},
        // A placeholder without an argument leaves its digit; %5 and above are never filled.
        {"%1 of %3", {"x"}, "x of 3"},
        {"%5", {"a", "b", "c", "d", "e"}, "5"},
        {"end %", {}, "end "},
        {"%", {}, ""},
        // Inserted text is not scanned again.
        {"%1/%2", {"%2", "%1"}, "%2/%1"},
        {"%\xc3\xa9t\xc3\xa9", {}, "\xc3\xa9t\xc3\xa9"},
        {"", {"a"}, ""},
    };
    for (const SNumberedCase& c : cases) {
        EXPECT_EQ(fillNumberedFormat(CStringUtf8(c.format), c.args), c.expected) << c.format;
    }
}

struct SPrintfCase
{
    const char* format;
    std::vector<std::int32_t> numbers;
    const char* expected;
};

TEST(PokerTextPlaceholdersTest, FillsPrintfStyleIntegerConversions)
{
    const SPrintfCase cases[] = {
        {"%d days %02d:%02d:%02d", {1, 2, 3, 4}, "1 days 02:03:04"},
        {"%i|%u|%x|%X|%o", {-7, 7, 255, 255, 8}, "-7|7|ff|FF|10"},
        {"%u", {-1}, "4294967295"},
        {"[%5d][%-5d][%05d][%+d][% d]", {42, 42, 42, 42, 42}, "[   42][42   ][00042][+42][ 42]"},
        {"%.3d|%#x|%#o|%.0d", {7, 255, 8, 0}, "007|0xff|010|"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"100%% in %d", {3}, "100% in 3"},
        // More conversions than numbers: the rest is copied as written.
        {"%d:%d", {5}, "5:%d"},
        {"%d", {}, "%d"},
    };
    for (const SPrintfCase& c : cases) {
        EXPECT_EQ(formatIntegersPrintfStyle(CStringUtf8(c.format), c.numbers), c.expected)
            << c.format;
    }
}

// Skin texts are downloaded data: conversions that would read or write memory, or grow the
// result without bound, are printed as text and use no number.
TEST(PokerTextPlaceholdersTest, CopiesUnsafeDirectivesLiterally)
{
    const SPrintfCase cases[] = {
        {"%s and %d", {9}, "%s and 9"},
        {"%n%d", {9}, "%n9"},
        {"%ld %lld %hd", {1, 2, 3}, "%ld %lld %hd"},
        {"%1$d", {4}, "%1$d"},
        {"%*d", {4, 5}, "%*d"},
        {"%f %p %c", {1, 2, 3}, "%f %p %c"},
        {"%999d", {1}, "%999d"},
        {"%.100d", {1}, "%.100d"},
        {"trailing %", {1}, "trailing %"},
    };
    for (const SPrintfCase& c : cases) {
        EXPECT_EQ(formatIntegersPrintfStyle(CStringUtf8(c.format), c.numbers), c.expected)
            << c.format;
    }
}

TEST(PokerTextPlaceholdersTest, CapsTheResultAtACharacterBoundary)
{
    std::string longFormat;
    for (int i = 0; i < 400; ++i) {
        longFormat += "%99d";
    }
    const CStringUtf8 filled = formatIntegersPrintfStyle(CStringUtf8(std::string_view(longFormat)),
                                                         std::vector<std::int32_t>(400, 1));
    EXPECT_LE(filled.size(), kPrintfResultLimit);

    // Two-byte characters with the limit inside one: a cut there would be invalid UTF-8 (which
    // the result's constructor refuses), so the whole character goes.
    std::string accents;
    for (int i = 0; i < 600; ++i) {
        accents += "\xc3\xa9";
    }
    const CStringUtf8 cut =
        formatIntegersPrintfStyle(CStringUtf8(std::string_view(accents + "%d")), {1});
    EXPECT_EQ(cut.size(), kPrintfResultLimit - 1);
}

} // namespace
} // namespace Poker::gui
