#include "base/exceptions.h"
#include "game/data_validation_exception.h"
#include "game/text_helpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

TEST(TextHelpers, PercentTexts)
{
    struct Case
    {
        double ratio;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.5, -1, "50.0"},      {1, -1, "100.0"},    {-0.25, -1, "-25.0"},
        {-0.005, -1, "-0.5"},   {0.456, 0, "45.6"},  {0.4567, 2, "45.67"},
        {0.0525, -1, "5.2"},    {0.999, -1, "99.9"}, {0.1, 7, "10.00000"},
        {-0.4567, 2, "-45.67"}, {0, -1, "0.0"},      {1e300, -1, "214748364.7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPercent(c.ratio, c.decimals), c.text) << c.ratio << " " << c.decimals;
    }
    EXPECT_EQ(formatRatioPercent(1, 3), "33.3");
    EXPECT_EQ(formatRatioPercent(5, 0), "0.0");
}

TEST(TextHelpers, ParsePercent)
{
    const std::pair<const char*, double> good[] = {
        {"12.5", 0.125}, {"", 0.0}, {"  7abc", 0.07}, {"+50", 0.5}, {"-2.5%", -0.025}};
    for (const auto& [text, value] : good) {
        EXPECT_DOUBLE_EQ(parsePercent(text), value) << text;
    }
    for (const char* bad : {"abc", " ", "%5", "1e999", "+-1"}) {
        EXPECT_THROW(parsePercent(bad), orv::base::EConversionException) << bad;
    }
    try {
        parsePercent("abc");
    } catch (const orv::base::EConversionException& e) {
        EXPECT_STREQ(e.what(), "Percent conversion: 'abc' has bad format");
    }
}

// The percent texts travel on the wire: a decimal comma in the user's locale must not leak in.
TEST(TextHelpers, PercentTextsIgnoreTheUserLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(formatPercent(0.4567, 2), "45.67");
    EXPECT_DOUBLE_EQ(parsePercent("12.5"), 0.125);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TextHelpers, TimeSpans)
{
    struct Case
    {
        std::int32_t seconds;
        const char* full;
        const char* shortText;
    };
    const Case cases[] = {
        {3725, "01:02:05", "1:02:05"},
        {90061, "1d 01:01:01", "1d 01:01:01"},
        {-5, "-00:00:05", "-00:00:05"},
        {5, "00:00:05", "5"},
        {65, "00:01:05", "1:05"},
        {0, "00:00:00", "0"},
        {86400, "1d 00:00:00", "1d 00:00:00"},
        {36000, "10:00:00", "10:00:00"},
        {-2147483647 - 1, "-24855d 03:14:08", "-24855d 03:14:08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatTimeSpan(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(formatShortTimeSpan(c.seconds), c.shortText) << c.seconds;
    }
}

TEST(TextHelpers, SplitMaskSuffixEscape)
{
    EXPECT_EQ(splitString(" a ; ;b ", ';'), (std::vector<CStringUtf8>{"a", "b"}));
    EXPECT_EQ(splitString("", ';'), std::vector<CStringUtf8>{});
    EXPECT_EQ(splitString("x\xC2\xB7y", 0xB7), (std::vector<CStringUtf8>{"x", "y"}));

    EXPECT_EQ(maskText("123456789", 2, 4), "12****789");
    EXPECT_EQ(maskText("12", 5, 3), "12");
    EXPECT_EQ(maskText("\xC3\xA9t\xC3\xA9", 0, 2), "**\xC3\xA9");
    EXPECT_EQ(maskText("abc", 1, static_cast<std::size_t>(-1)), "a**");

    EXPECT_EQ(insertSuffix("button.png", "hover"), "button.hover.png");
    EXPECT_EQ(insertSuffix("a.b.png", "x"), "a.b.x.png");
    EXPECT_EQ(insertSuffix("button", "hover"), "button.hover");
    EXPECT_EQ(insertSuffix("button.png", ""), "button.png");

    EXPECT_EQ(escapeChars("a'b\"c", "'\""), "a\\'b\\\"c");
    EXPECT_EQ(escapeChars("plain", ""), "plain");
}

TEST(TextHelpers, ColourAndCrc)
{
    EXPECT_EQ(colorFromBgr(0x00112233u), 0xFF332211u);
    EXPECT_EQ(colorFromBgr(0xAB000000u), 0xFF000000u);
    EXPECT_EQ(crc32("abc", 3), 0x352441C2u);
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32("", 0), 0u);
}

TEST(TextHelpers, LookAlikeFold)
{
    const std::pair<std::uint32_t, std::uint32_t> folds[] = {
        {'a', 'A'},   {'Z', 'Z'},   {'0', 'O'},         {'$', 'S'},   {'&', 'S'},   {'-', ' '},
        {1, ' '},     {0, 0},       {'5', '5'},         {160, ' '},   {233, 'E'},   {255, 'Y'},
        {247, 247},   {1053, 'H'},  {1095, '4'},        {1081, 1048}, {1103, 1071}, {1048, 1048},
        {4095, 4095}, {4096, 4096}, {0x1F600, 0x1F600},
    };
    for (const auto& [from, to] : folds) {
        EXPECT_EQ(foldChar(from), to) << from;
    }
    EXPECT_EQ(foldText("\xD0\x9D"
                       "0"),
              "HO");
    EXPECT_EQ(foldText("p@y.er"), "P@Y ER");
}

TEST(TextHelpers, FourByteCharacters)
{
    const CStringUtf8 smile("a\xF0\x9F\x98\x80"
                            "b");
    EXPECT_TRUE(hasFourByteChars(smile));
    EXPECT_FALSE(hasFourByteChars("\xEF\xBF\xBF"));
    EXPECT_EQ(replaceFourByteChars(smile), "a#b");
    EXPECT_EQ(replaceFourByteChars("plain"), "plain");
    EXPECT_NO_THROW(requireNoFourByteChars("plain"));
    try {
        requireNoFourByteChars(smile);
        ADD_FAILURE() << "no error";
    } catch (const DataValidationException& e) {
        EXPECT_STREQ(e.what(), "4-byte char strings not avaliable");
    }
    EXPECT_EQ(boolText(true), "1");
    EXPECT_EQ(boolText(false), "0");
}

} // namespace
} // namespace Poker
