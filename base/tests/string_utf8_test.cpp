#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

using orv::base::CStringUtf8;
using orv::base::EAnsiEncodingException;
using orv::base::EInvalidArgument;
using orv::base::EUcs2EncodingException;
using orv::base::EUcs4EncodingException;
using orv::base::EUtf8EncodingException;

namespace {

std::string bytesOf(const CStringUtf8& s)
{
    return std::string(s.c_str(), s.length());
}

// --- buffer and growth ----------------------------------------------------------------------

TEST(StringUtf8Buffer, ShortTextsStayInlineLongOnesAreExact)
{
    const CStringUtf8 empty;
    EXPECT_TRUE(empty.isInline());
    EXPECT_EQ(empty.capacity(), 20u);
    EXPECT_TRUE(empty.isEmpty());

    const CStringUtf8 nineteen("0123456789012345678");
    EXPECT_TRUE(nineteen.isInline());
    EXPECT_EQ(nineteen.capacity(), 20u);
    EXPECT_EQ(nineteen.length(), 19u);

    const CStringUtf8 twenty("01234567890123456789");
    EXPECT_FALSE(twenty.isInline());
    EXPECT_EQ(twenty.capacity(), 21u);

    const CStringUtf8 copy(twenty);
    EXPECT_EQ(copy.capacity(), 21u);
    EXPECT_NE(copy.c_str(), twenty.c_str());
    EXPECT_EQ(copy, twenty);
}

TEST(StringUtf8Buffer, AppendsDoubleFromTwenty)
{
    CStringUtf8 s("0123456789012345678");
    s += "x";
    EXPECT_FALSE(s.isInline());
    EXPECT_EQ(s.capacity(), 40u);
    EXPECT_EQ(s, "0123456789012345678x");

    // Up to 39 bytes fit; the 40th moves to 80.
    s += "0123456789012345678";
    EXPECT_EQ(s.capacity(), 40u);
    s += 'y';
    EXPECT_EQ(s.length(), 40u);
    EXPECT_EQ(s.capacity(), 80u);

    // Doubling starts from the current capacity: an exact block of 21 bytes grows to 42,
    // then 84 when that is not enough.
    CStringUtf8 exact("01234567890123456789");
    exact.reserveForAppend(40);
    EXPECT_EQ(exact.capacity(), 84u);
    EXPECT_EQ(exact, "01234567890123456789");
}

TEST(StringUtf8Buffer, ReserveResetAndClearKeepOrReplaceTheBuffer)
{
    CStringUtf8 builder(static_cast<std::size_t>(256));
    EXPECT_FALSE(builder.isInline());
    EXPECT_EQ(builder.capacity(), 256u);
    EXPECT_TRUE(builder.isEmpty());
    for (int i = 0; i < 25; ++i)
        builder += "0123456789";
    EXPECT_EQ(builder.capacity(), 256u);

    EXPECT_TRUE(CStringUtf8(static_cast<std::size_t>(20)).isInline());

    const char* buffer = builder.c_str();
    builder.clear();
    EXPECT_TRUE(builder.isEmpty());
    EXPECT_EQ(builder.c_str(), buffer);
    EXPECT_EQ(builder.capacity(), 256u);

    builder = "short";
    EXPECT_EQ(builder.c_str(), buffer); // a large enough buffer is reused
    EXPECT_EQ(builder, "short");

    CStringUtf8 other("abc");
    builder = other;
    EXPECT_EQ(builder.capacity(), 256u);
    EXPECT_EQ(builder, "abc");

    builder.reset(100);
    EXPECT_TRUE(builder.isEmpty());
    EXPECT_EQ(builder.capacity(), 256u);
    builder.reset(1000);
    EXPECT_EQ(builder.capacity(), 1000u);
    builder.reset(10);
    EXPECT_EQ(builder.capacity(), 1000u);

    CStringUtf8 small("abc");
    small.reserve(10);
    EXPECT_TRUE(small.isInline());
    small.reserve(50);
    EXPECT_EQ(small.capacity(), 50u);
    EXPECT_EQ(small, "abc");
}

TEST(StringUtf8Buffer, MoveTransfersHeapAndLeavesAUsableEmptySource)
{
    CStringUtf8 heap("a text that is longer than nineteen bytes");
    const char* block = heap.c_str();
    CStringUtf8 moved(std::move(heap));
    EXPECT_EQ(moved.c_str(), block);
    EXPECT_EQ(heap.length(), 0u); // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_TRUE(heap.isValid());
    heap = "again";
    EXPECT_EQ(heap, "again");

    CStringUtf8 inlineText("short");
    CStringUtf8 target("another text longer than twenty bytes");
    target = std::move(inlineText);
    EXPECT_TRUE(target.isInline());
    EXPECT_EQ(target, "short");
    EXPECT_TRUE(inlineText.isEmpty()); // NOLINT(bugprone-use-after-move)

    CStringUtf8& alias = target;
    target = std::move(alias);
    EXPECT_EQ(target, "short");
    target = static_cast<const CStringUtf8&>(alias);
    EXPECT_EQ(target, "short");

    CStringUtf8 a("first"), b("second text on the heap, long");
    swap(a, b);
    EXPECT_EQ(a, "second text on the heap, long");
    EXPECT_EQ(b, "first");
}

TEST(StringUtf8Buffer, AppendOfItsOwnBytesSurvivesGrowth)
{
    CStringUtf8 s("0123456789012345");
    s += s;
    EXPECT_EQ(s, "01234567890123450123456789012345");
    s.append(s.c_str(), s.c_str() + 4);
    EXPECT_EQ(s, "012345678901234501234567890123450123");
    s.assign(s.c_str() + 30);
    EXPECT_EQ(s, "450123");
}

// --- checking -------------------------------------------------------------------------------

struct Utf8Case
{
    const char* name;
    std::string bytes;
    bool valid;
};

const Utf8Case kUtf8Cases[] = {
    {"ascii", "hello", true},
    {"two-byte", "\xC3\xA9t\xC3\xA9", true},
    {"three-byte", "\xE2\x82\xAC", true},
    {"four-byte", "\xF0\x9F\x98\x80", true},
    {"overlong NUL", "\xC0\x80", true},
    {"encoded surrogate", "\xED\xA0\x80", true},
    {"five-byte form", "\xF8\x88\x80\x80\x80", true},
    {"six-byte form", "\xFD\xBF\xBF\xBF\xBF\xBF", true},
    {"starts with continuation",
     "\x80"
     "abc",
     false},
    {"starts with FE",
     "\xFE"
     "abc",
     false},
    {"FF inside", "ab\xFF", false},
    {"ends with a lead byte", "abc\xC3", false},
    {"bad continuation", "\xC3\x41", false},
    {"three-byte cut short", "\xE2\x82", false},
    {"five-byte cut short", "\xF8\x88\x80\x80", false},
};

TEST(StringUtf8Check, LeadByteTableAcceptsAndRefusesTheSameFormsEverywhere)
{
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.name);
        const char* text = c.bytes.c_str();
        EXPECT_EQ(CStringUtf8::isValidUtf8(text), c.valid);
        EXPECT_EQ(CStringUtf8::isValidUtf8(text, c.bytes.size()), c.valid);
        if (c.valid) {
            EXPECT_EQ(bytesOf(CStringUtf8(text)), c.bytes);
            EXPECT_EQ(bytesOf(CStringUtf8(text, c.bytes.size())), c.bytes);
            EXPECT_EQ(bytesOf(CStringUtf8(text, text + c.bytes.size())), c.bytes);
            EXPECT_TRUE(CStringUtf8(text).isValid());
        } else {
            EXPECT_THROW(CStringUtf8{text}, EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(text, c.bytes.size()), EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(text, text + c.bytes.size()), EUtf8EncodingException);
        }
    }
}

TEST(StringUtf8Check, CountedRunMustEndOnASequenceBoundary)
{
    // Only the first byte of a two-byte sequence is inside the run.
    EXPECT_THROW(CStringUtf8("\xC3\xA9", 1), EUtf8EncodingException);
    EXPECT_FALSE(CStringUtf8::isValidUtf8("\xC3\xA9", 1));
    EXPECT_TRUE(CStringUtf8::isValidUtf8("\xC3\xA9", 2));

    const CStringUtf8 withNul("a\0b", 3);
    EXPECT_EQ(withNul.length(), 3u);
    EXPECT_EQ(withNul.charCount(), 1u);
    EXPECT_FALSE(withNul.isValid()); // a NUL inside the text
    EXPECT_FALSE(withNul.isAscii());

    EXPECT_EQ(CStringUtf8("xxhello", 2, 3), "hel");
}

TEST(StringUtf8Check, RangeStopsAtNulAndRefusesReversedBounds)
{
    const char text[] = "ab\0cd";
    EXPECT_EQ(CStringUtf8(text, text + 5), "ab");
    EXPECT_EQ(CStringUtf8(text + 1, text + 1), "");
    try {
        CStringUtf8 bad(text + 2, text);
        FAIL() << "no exception";
    } catch (const EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    }
}

TEST(StringUtf8Check, NullPointersGiveTheEmptyText)
{
    EXPECT_TRUE(CStringUtf8(static_cast<const char*>(nullptr)).isEmpty());
    EXPECT_TRUE(CStringUtf8(static_cast<const unsigned short*>(nullptr)).isEmpty());
    EXPECT_TRUE(CStringUtf8(static_cast<const wchar_t*>(nullptr)).isEmpty());
    CStringUtf8 s("x");
    s.assign(nullptr);
    EXPECT_TRUE(s.isEmpty());
}

TEST(StringUtf8Check, FailedOperationsLeaveTheTargetUnchanged)
{
    const CStringUtf8 original("a text longer than twenty bytes");
    CStringUtf8 s(original);
    const char* buffer = s.c_str();
    const unsigned short badUcs2[] = {0x41, 0xDC00, 0};
    const wchar_t badUcs4[] = {L'a', static_cast<wchar_t>(0x80000000u), 0};

    EXPECT_THROW(s.assign("ok\x80"), EUtf8EncodingException);
    EXPECT_THROW(s = "\xFE", EUtf8EncodingException);
    EXPECT_THROW(s += static_cast<char>(0xC3), EAnsiEncodingException);
    EXPECT_THROW(s += '\0', EAnsiEncodingException);
    EXPECT_THROW(s.appendCodePoint(0x80000000u), EUcs4EncodingException);
    EXPECT_THROW(s.appendChar("\xC3"), EUtf8EncodingException);
    EXPECT_THROW(s += badUcs2, EUcs2EncodingException);
    EXPECT_THROW(s += badUcs4, EUcs4EncodingException);
    EXPECT_THROW(s = badUcs4, EUcs4EncodingException);
    EXPECT_THROW(s.fill(0x80000000u, 3), EUcs4EncodingException);

    EXPECT_EQ(s, original);
    EXPECT_EQ(s.length(), original.length());
    EXPECT_EQ(s.c_str(), buffer);
    EXPECT_TRUE(s.isValid());
}

// --- code points, UCS-2 and UCS-4 -----------------------------------------------------------

TEST(StringUtf8Encoding, CodePointsAtEveryLengthBoundaryRoundTrip)
{
    const struct
    {
        std::uint32_t codePoint;
        std::size_t length;
    } cases[] = {{0x00, 1},     {0x7F, 1},      {0x80, 2},      {0x7FF, 2},     {0x800, 3},
                 {0xD800, 3},   {0xFFFF, 3},    {0x10000, 4},   {0x10FFFF, 4},  {0x1FFFFF, 4},
                 {0x200000, 5}, {0x3FFFFFF, 5}, {0x4000000, 6}, {0x7FFFFFFF, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePoint);
        char buffer[8] = {};
        EXPECT_EQ(CStringUtf8::utf8Length(c.codePoint), c.length);
        ASSERT_EQ(CStringUtf8::encodeChar(c.codePoint, buffer), c.length);
        EXPECT_EQ(CStringUtf8::sequenceLength(static_cast<unsigned char>(buffer[0])), c.length);
        EXPECT_EQ(CStringUtf8::decodeChar(buffer), c.codePoint);
        if (c.codePoint != 0) {
            EXPECT_TRUE(CStringUtf8::isValidChar(buffer));
            CStringUtf8 s;
            s.appendCodePoint(c.codePoint);
            EXPECT_EQ(bytesOf(s), std::string(buffer, c.length));
            EXPECT_EQ(*s.begin(), c.codePoint);
        }
    }
    EXPECT_THROW(CStringUtf8::utf8Length(0x80000000u), EUcs4EncodingException);
    EXPECT_THROW(CStringUtf8::decodeChar("\x80"), EUtf8EncodingException);
    EXPECT_THROW(CStringUtf8::decodeChar("\xE2\x82"), EUtf8EncodingException);
    // The overlong NUL decodes to 0, but it is still two bytes of text.
    EXPECT_EQ(CStringUtf8::decodeChar("\xC0\x80"), 0u);
}

TEST(StringUtf8Encoding, Ucs2SurrogatePairsAndTheirFaults)
{
    const unsigned short pair[] = {0xD83D, 0xDE00, 0};
    EXPECT_EQ(bytesOf(CStringUtf8(pair)), "\xF0\x9F\x98\x80");

    const unsigned short mixed[] = {0x41, 0xE9, 0x20AC, 0xD83D, 0xDE00, 0x42, 0};
    const CStringUtf8 s(mixed);
    EXPECT_EQ(bytesOf(s), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                          "B");
    EXPECT_EQ(s.charCount(), 5u);

    const unsigned short loneLow[] = {0xDE00, 0};
    const unsigned short highThenA[] = {0xD83D, 0x0041, 0};
    const unsigned short highAtEnd[] = {0x41, 0xD83D, 0};
    EXPECT_THROW(CStringUtf8{loneLow}, EUcs2EncodingException);
    EXPECT_THROW(CStringUtf8{highThenA}, EUcs2EncodingException);
    EXPECT_THROW(CStringUtf8{highAtEnd}, EUcs2EncodingException);
    EXPECT_FALSE(CStringUtf8::isValidUcs2Char(loneLow));
    EXPECT_FALSE(CStringUtf8::isValidUcs2Char(highThenA));
    EXPECT_TRUE(CStringUtf8::isValidUcs2Char(pair));
    EXPECT_EQ(CStringUtf8::decodeUcs2Char(pair), 0x1F600u);

    // Measured first, allocated once and exactly.
    std::vector<unsigned short> many(30, 0x41);
    many.push_back(0);
    const CStringUtf8 longText(many.data());
    EXPECT_EQ(longText.capacity(), 31u);
}

TEST(StringUtf8Encoding, Ucs4Units)
{
    const wchar_t largest[] = {static_cast<wchar_t>(0x7FFFFFFF), 0};
    EXPECT_EQ(bytesOf(CStringUtf8(largest)), "\xFD\xBF\xBF\xBF\xBF\xBF");
    const wchar_t tooLarge[] = {static_cast<wchar_t>(0x80000000u), 0};
    EXPECT_THROW(CStringUtf8{tooLarge}, EUcs4EncodingException);

    CStringUtf8 s("x");
    s += L"\u00e9\U0001F600";
    EXPECT_EQ(bytesOf(s), "x\xC3\xA9\xF0\x9F\x98\x80");
    s = L"abc";
    EXPECT_EQ(s, "abc");
}

// --- characters -----------------------------------------------------------------------------

TEST(StringUtf8Chars, CountingIterationAndAsciiAppend)
{
    const CStringUtf8 s("a\xC3\xB1"
                        "b\xE2\x82\xAC");
    EXPECT_EQ(s.length(), 7u);
    EXPECT_EQ(s.charCount(), 4u);
    std::vector<std::uint32_t> codePoints;
    for (std::uint32_t cp : s)
        codePoints.push_back(cp);
    EXPECT_EQ(codePoints, (std::vector<std::uint32_t>{'a', 0xF1, 'b', 0x20AC}));
    EXPECT_FALSE(s.isAscii());
    EXPECT_TRUE(CStringUtf8("plain").isAscii());

    CStringUtf8 t;
    t += 'a';
    t += '\x7F';
    EXPECT_EQ(t, "a\x7F");
    t.appendChar("\xE2\x82\xAC rest");
    EXPECT_EQ(t, "a\x7F\xE2\x82\xAC");
}

TEST(StringUtf8Chars, IterationEndsOverBytesThatCannotStartASequence)
{
    // Unchecked appends may bring such bytes in; walking must still finish.
    CStringUtf8 s("a");
    s += "\x80\x80\xF0"
         "b\xC3";
    int steps = 0;
    for (auto it = s.begin(); it != s.end() && steps < 100; ++it)
        ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(s.charCount(), 6u);
    EXPECT_FALSE(s.isValid());
    EXPECT_EQ(s.right(2).length(), 2u);
    EXPECT_EQ(s.mid(1, 2).length(), 2u);

    // Searching skips them without throwing; they match only themselves.
    EXPECT_EQ(s.find(static_cast<std::uint32_t>('b')).ptr() - s.c_str(), 4);
    EXPECT_EQ(s.find(CStringUtf8("b")).ptr() - s.c_str(), 4);
    EXPECT_EQ(s.find(0xFFFFFFFFu), s.end());
    EXPECT_EQ(s.split(CStringUtf8("b")).size(), 2u);
    EXPECT_EQ(bytesOf(s.replaced('b', 'c')), "a\x80\x80\xF0"
                                             "c\xC3");
}

// --- searching and slicing ------------------------------------------------------------------

TEST(StringUtf8Slice, FindNeedlesAndCodePoints)
{
    const CStringUtf8 s("x\xC3\xB1y-x\xC3\xB1y");
    auto first = s.find(CStringUtf8("\xC3\xB1y"));
    ASSERT_NE(first, s.end());
    EXPECT_EQ(first.ptr() - s.c_str(), 1);
    auto second = s.find(CStringUtf8("\xC3\xB1y"), ++first);
    EXPECT_EQ(second.ptr() - s.c_str(), 6);
    EXPECT_EQ(s.find(CStringUtf8("zz")), s.end());
    EXPECT_EQ(s.find(CStringUtf8("")), s.end());
    EXPECT_EQ(s.find(CStringUtf8("x\xC3\xB1y-x\xC3\xB1y!")), s.end());
    // A mismatch restarts one character after the candidate.
    const CStringUtf8 aaab("aaab");
    EXPECT_EQ(aaab.find(CStringUtf8("aab")).ptr() - aaab.c_str(), 1);

    // Code points are compared: an overlong "a" is found as "a".
    const CStringUtf8 overlong("\xC1\xA1-a");
    EXPECT_EQ(overlong.find(static_cast<std::uint32_t>('a')), overlong.begin());
    EXPECT_EQ(overlong.find(CStringUtf8("a-")), overlong.begin());

    EXPECT_EQ(s.find(0xF1u).ptr() - s.c_str(), 1);
    EXPECT_EQ(s.find(static_cast<std::uint32_t>('y'), s.find(0xF1u)).ptr() - s.c_str(), 3);
    EXPECT_EQ(s.find(0x20ACu), s.end());
    EXPECT_EQ(s.find(static_cast<std::uint32_t>('x'), s.end()), s.end());
}

TEST(StringUtf8Slice, MidRightSubStringCountCharacters)
{
    const CStringUtf8 s("a\xC3\xB1"
                        "b");
    EXPECT_EQ(bytesOf(s.right(2)), "\xC3\xB1"
                                   "b");
    EXPECT_EQ(s.right(3), s);
    EXPECT_EQ(s.right(5), s);
    EXPECT_TRUE(s.right(0).isEmpty());

    EXPECT_EQ(bytesOf(s.mid(1, 1)), "\xC3\xB1");
    EXPECT_EQ(bytesOf(s.mid(1)), "\xC3\xB1"
                                 "b");
    EXPECT_TRUE(s.mid(7, 2).isEmpty());
    EXPECT_EQ(s.mid(0, 100), s);
    EXPECT_EQ(s.mid(s.find(static_cast<std::uint32_t>('b')), 3), "b");

    auto from = s.begin();
    ++from;
    auto to = from;
    ++to;
    EXPECT_EQ(bytesOf(s.subString(from, to)), "\xC3\xB1");
    EXPECT_TRUE(s.subString(to, from).isEmpty());
}

TEST(StringUtf8Slice, StartsAndEndsWithCompareBytes)
{
    const CStringUtf8 s("prefix-body");
    EXPECT_TRUE(s.startsWith(CStringUtf8("prefix")));
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_FALSE(s.startsWith("prefix-body-longer"));
    EXPECT_TRUE(s.endsWith(CStringUtf8("body")));
    EXPECT_TRUE(s.endsWith(CStringUtf8()));
    EXPECT_FALSE(s.endsWith("xbody"));
    EXPECT_FALSE(CStringUtf8("ab").endsWith("abc"));
}

TEST(StringUtf8Slice, SplitPieces)
{
    const struct
    {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {",", ",", {""}},
        {"", ",", {}},
        {"abc", "", {"abc"}},
        {"", "", {}},
        {"one::two::", "::", {"one", "two"}},
        {"x\xC3\xB1y\xC3\xB1z", "\xC3\xB1", {"x", "y", "z"}},
        {"aab", "ab", {"a"}},
        {"no separator", ";", {"no separator"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> got;
        for (const CStringUtf8& piece : CStringUtf8(c.text).split(CStringUtf8(c.separator)))
            got.push_back(bytesOf(piece));
        EXPECT_EQ(got, c.pieces);
    }
}

TEST(StringUtf8Slice, TrimmedUsesItsOwnWhiteSpaceSet)
{
    EXPECT_EQ(CStringUtf8(" \ta b \r\n").trimmed(), "a b");
    EXPECT_EQ(CStringUtf8("\fa\f").trimmed(), "\fa\f");
    EXPECT_EQ(CStringUtf8("\v x \v").trimmed(), "x");
    EXPECT_TRUE(CStringUtf8(" \t\r\n ").trimmed().isEmpty());
    EXPECT_TRUE(CStringUtf8().trimmed().isEmpty());
    EXPECT_EQ(bytesOf(CStringUtf8(" \xC3\xB1 ").trimmed()), "\xC3\xB1");
    EXPECT_FALSE(CStringUtf8::isSpace(12));
    EXPECT_TRUE(CStringUtf8::isSpace(11));
}

TEST(StringUtf8Slice, CaseReplaceAndFill)
{
    const CStringUtf8 s("Hello \xC3\x89t\xC3\xA9 Zz");
    EXPECT_EQ(bytesOf(s.toLower()), "hello \xC3\x89t\xC3\xA9 zz");
    EXPECT_EQ(bytesOf(s.toUpper()), "HELLO \xC3\x89T\xC3\xA9 ZZ");

    EXPECT_EQ(bytesOf(CStringUtf8("a/b/\xC3\xA9").replaced('/', 0x20AC)), "a\xE2\x82\xAC"
                                                                          "b\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(CStringUtf8("a\xC3\xA9"
                          "b")
                  .replaced(0xE9, 'e'),
              "aeb");

    CStringUtf8 f("old");
    f.fill(0xF1, 3);
    EXPECT_EQ(bytesOf(f), "\xC3\xB1\xC3\xB1\xC3\xB1");
    f.fill('x', 0);
    EXPECT_TRUE(f.isEmpty());
}

// --- comparison, concatenation, shared texts ------------------------------------------------

TEST(StringUtf8Compare, ByteOrderAndConcatenation)
{
    EXPECT_TRUE(CStringUtf8("abc") == CStringUtf8("abc"));
    EXPECT_TRUE(CStringUtf8("abc") != "abd");
    EXPECT_TRUE(CStringUtf8("abc") < CStringUtf8("abd"));
    EXPECT_TRUE(CStringUtf8("ab") < CStringUtf8("abc"));
    EXPECT_FALSE(CStringUtf8("z") > CStringUtf8("\xC3\xA9")); // bytes, not letters
    EXPECT_TRUE(CStringUtf8("\xC3\xA9") >= CStringUtf8("z"));
    EXPECT_TRUE("abc" == CStringUtf8("abc"));

    const CStringUtf8 left("left side ");
    const CStringUtf8 joined = left + "and " + CStringUtf8("right side");
    EXPECT_EQ(joined, "left side and right side");
    const CStringUtf8 exact = left + CStringUtf8("x");
    EXPECT_EQ(exact, "left side x");
    EXPECT_EQ(std::string(joined.view()), "left side and right side");
}

TEST(StringUtf8Compare, SharedConstantTexts)
{
    EXPECT_TRUE(orv::base::emptyText().isEmpty());
    EXPECT_EQ(orv::base::lineFeedText(), "\n");
    EXPECT_EQ(&orv::base::emptyText(), &orv::base::emptyText());
}

TEST(StringUtf8Compare, ContainerHasherMatchesHash)
{
    const CStringUtf8 s("ab");
    EXPECT_EQ(std::hash<CStringUtf8>()(s), static_cast<std::size_t>(s.hash()));
    std::unordered_set<CStringUtf8> set{CStringUtf8("x"), CStringUtf8("y"), CStringUtf8("x")};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(CStringUtf8("y")), 1u);
}

} // namespace
