#include "base/qt_text.h"
#include "config/config_helpers.h"
#include "controls/core/sclcontroltext.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace Poker::scl {
namespace {

class CPlainText : public CControlText
{
public:
    using CControlText::setTextOffset;

    void getText(orv::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const orv::base::CStringUtf8& text) override { m_text = text; }
    bool isAltFontActive() const override { return m_altActive; }
    bool isHoverFontActive() const override { return m_hoverActive; }
    void setTextOffset(const CTextOffset& offset) override
    {
        ++m_offsetCalls;
        CControlText::setTextOffset(offset);
    }

    orv::base::CStringUtf8 m_text;
    bool m_altActive = false;
    bool m_hoverActive = false;
    int m_offsetCalls = 0;
};

CFontDesc sizedFont(double points)
{
    CFontDesc font;
    font.setPointSize(points);
    return font;
}

constexpr int kHuge = std::numeric_limits<int>::max();

// What measuring must give for one line: the laid-out width x 1.25, rounded, and the height
// as laid out, with the same font and flags.
QRect laidOut(const CFontDesc& font, int flags, const char* line, int width = kHuge)
{
    return QFontMetrics(font.qFont())
        .boundingRect(QRect(0, 0, width, kHuge), flags, QString::fromUtf8(line));
}

int scaledWidth(const QRect& r)
{
    return Poker::common::roundToInt(r.width() * 1.25);
}

TEST(ControlTextTest, TheFontInEffectFollowsTheStatePredicates)
{
    struct StateCase
    {
        bool alt;
        bool hover;
        double expectedPoints;
    };
    const StateCase cases[] = {
        {false, false, 10.0}, {true, false, 20.0}, {false, true, 30.0}, {true, true, 20.0}};
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alt " << c.alt << " hover " << c.hover);
        CPlainText text;
        text.setFont(sizedFont(10.0));
        text.setAltFont(sizedFont(20.0));
        text.setHoverFont(sizedFont(30.0));
        text.m_altActive = c.alt;
        text.m_hoverActive = c.hover;
        EXPECT_DOUBLE_EQ(text.effectiveFont().pointSize(), c.expectedPoints);

        const CFontDesc& inEffect = text.effectiveFont();
        const QRect r = laidOut(inEffect, CControlText::kSingleLineFlags, "Measured");
        EXPECT_EQ(text.textSize("Measured", 0), CSize(scaledWidth(r), r.height()));
    }
}

TEST(ControlTextTest, FreshTextsHaveDefaultFontsAndNoOffsets)
{
    const CPlainText text;
    EXPECT_EQ(text.font().faceName(), "Arial");
    EXPECT_EQ(text.altFont().faceName(), "Arial");
    EXPECT_EQ(text.hoverFont().color(), 0xFF000000U);
    EXPECT_FALSE(text.isUpperCase());
    EXPECT_FALSE(text.isAdjustFont());
    EXPECT_EQ(text.textOffset(), CTextOffset());
    EXPECT_EQ(text.altTextOffset(), CTextOffset());
}

TEST(ControlTextTest, OffsetsAreKeptPerEdgeAndThePackedSetterUsesTheVirtualOne)
{
    CPlainText text;
    text.setTextOffset(1, 2, 3, 4);
    EXPECT_EQ(text.m_offsetCalls, 1);
    EXPECT_EQ(text.textOffset(), (CTextOffset{1, 2, 3, 4}));
    EXPECT_EQ(text.textOffsetTopLeft(), CPoint(1, 2));
    EXPECT_EQ(text.textOffsetBottomRight(), CPoint(3, 4));
    text.setAltTextOffset(5, 6, 7, 8);
    EXPECT_EQ(text.altTextOffset(), (CTextOffset{5, 6, 7, 8}));
    EXPECT_EQ(text.textOffset(), (CTextOffset{1, 2, 3, 4}));
}

TEST(ControlTextTest, CopiesCarryFontsFlagsAndOffsets)
{
    CPlainText text;
    text.setFont(sizedFont(11.0));
    text.setAltFont(sizedFont(12.0));
    text.setHoverFont(sizedFont(13.0));
    text.setUpperCase(true);
    text.setAdjustFont(true);
    text.setTextOffset(1, 2, 3, 4);
    text.setAltTextOffset(1, 2, 3, 4);
    const CPlainText copy(text);
    EXPECT_DOUBLE_EQ(copy.font().pointSize(), 11.0);
    EXPECT_DOUBLE_EQ(copy.altFont().pointSize(), 12.0);
    EXPECT_DOUBLE_EQ(copy.hoverFont().pointSize(), 13.0);
    EXPECT_TRUE(copy.isUpperCase());
    EXPECT_TRUE(copy.isAdjustFont());
    EXPECT_EQ(copy.altTextOffset(), (CTextOffset{1, 2, 3, 4}));
}

TEST(ControlTextTest, DisplayTextUpperCasesByUnicodeRulesOnlyWhenAsked)
{
    struct UpperCase
    {
        const char* text;
        const char* upper;
    };
    const UpperCase cases[] = {
        {"caf\xC3\xA9", "CAF\xC3\x89"},
        {"stra\xC3\x9F"
         "e",
         "STRASSE"},
        {"\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0", "\xD0\x98\xD0\x93\xD0\xA0\xD0\x90"},
        {"Fold 2x", "FOLD 2X"},
        {"", ""},
    };
    for (const UpperCase& c : cases) {
        SCOPED_TRACE(c.text);
        CPlainText text;
        EXPECT_EQ(text.displayText(c.text), c.text);
        text.setUpperCase(true);
        EXPECT_EQ(text.displayText(c.text), c.upper);
    }
}

TEST(ControlTextTest, MarkupNeedsAnOpeningBracketAndAClosingForm)
{
    struct MarkupCase
    {
        const char* text;
        bool markup;
    };
    const MarkupCase cases[] = {{"", false},         {"<", false},         {"a<b", false},
                                {"a < b", false},    {"a/>b", false},      {"<b>x</b>", true},
                                {"x</b>", true},     {"<p/>", true},       {"line<br/>", true},
                                {"<br / >", true},   {"</", true},         {"<B>bold</B>", true},
                                {"1 / > 2 <", true}, {"<b>bold<b>", false}};
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CControlText::isMarkup(orv::base::CStringUtf8(c.text)), c.markup);
        EXPECT_EQ(CControlText::isMarkup(QString::fromUtf8(c.text)), c.markup);
    }
}

TEST(ControlTextTest, MeasuringSingleLinesWithAndWithoutALimit)
{
    CPlainText text;
    int lines = -1;
    EXPECT_EQ(text.textSize("", 0, &lines, nullptr), CSize());
    EXPECT_EQ(lines, 0);
    lines = -1;
    EXPECT_EQ(text.textSize("\n", 0, &lines, nullptr), CSize());
    EXPECT_EQ(lines, 0);

    const QRect abc = laidOut(text.font(), CControlText::kSingleLineFlags, "abc");
    EXPECT_EQ(text.textSize("abc", 0, &lines, nullptr), CSize(scaledWidth(abc), abc.height()));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(text.textSize("abc", 10, &lines, nullptr), CSize(10, abc.height()));
    // No room at all is measured as the least room, never as a negative width.
    const CSize squeezed = text.textSize("abc", -20, &lines, nullptr);
    EXPECT_GE(squeezed.width, 0);
    EXPECT_LE(squeezed.width, 1);

    const CFontDesc big = sizedFont(30.0);
    const QRect bigAbc = laidOut(big, CControlText::kSingleLineFlags, "abc");
    EXPECT_EQ(text.textSize("abc", 0, &big), CSize(scaledWidth(bigAbc), bigAbc.height()));
    EXPECT_GT(bigAbc.height(), abc.height());
}

TEST(ControlTextTest, LineFeedsMeasureEachLineWithWordWrap)
{
    CPlainText text;
    const CFontDesc& font = text.font();
    const int wrap = CControlText::kMultiLineFlags;
    int lines = 0;

    const QRect a = laidOut(font, wrap, "a");
    const QRect bb = laidOut(font, wrap, "bb");
    EXPECT_EQ(text.textSize("a\nbb", 0, &lines, nullptr),
              CSize(std::max(scaledWidth(a), scaledWidth(bb)), a.height() + bb.height()));
    EXPECT_EQ(lines, 2);

    // One trailing line feed is dropped, but the text is still laid out with word wrap.
    EXPECT_EQ(text.textSize("a\n", 0, &lines, nullptr), CSize(scaledWidth(a), a.height()));
    EXPECT_EQ(lines, 1);
    const QRect empty = laidOut(font, wrap, "");
    EXPECT_EQ(text.textSize("a\n\n", 0, &lines, nullptr),
              CSize(scaledWidth(a), a.height() + empty.height()));

    // A wrapped line counts as the lines it takes.
    const char* paragraph = "one two three four five six seven eight nine ten";
    const QRect single = laidOut(font, wrap, "W");
    const QRect wrapped = laidOut(font, wrap, paragraph, 60);
    ASSERT_GT(wrapped.height(), 2 * single.height());
    const CSize size =
        text.textSize(orv::base::CStringUtf8(paragraph) + "\nend", 60, &lines, nullptr);
    EXPECT_LE(size.width, 60);
    EXPECT_EQ(size.height, wrapped.height() + laidOut(font, wrap, "end", 60).height());
    EXPECT_EQ(lines,
              Poker::common::roundToInt(static_cast<double>(wrapped.height()) / single.height()) +
                  1);
    EXPECT_GT(lines, 3);
}

// Debian has no Arial: fontconfig gives the metric-compatible Liberation Sans
// (fonts-liberation2, scripts/install_deps.sh), so sizes are known within hinting's pixel.
TEST(ControlTextTest, ArialMeasuresAsLiberationSans)
{
    CPlainText text;
    ASSERT_EQ(QFontInfo(text.font().qFont()).family(), QStringLiteral("Liberation Sans"));
    ASSERT_EQ(QFontInfo(text.font().qFont()).pixelSize(), 13);
    int lines = 0;
    // "Hello" advances 29.6 px at 13 px; x 1.25 is about 37.
    const CSize hello = text.textSize("Hello", 0, &lines, nullptr);
    EXPECT_GE(hello.width, 35);
    EXPECT_LE(hello.width, 40);
    EXPECT_GE(hello.height, 14);
    EXPECT_LE(hello.height, 17);
    const CSize twoLines = text.textSize("Hello\nHello", 0, &lines, nullptr);
    EXPECT_EQ(twoLines.height, 2 * hello.height);
    EXPECT_EQ(lines, 2);
}

TEST(ControlTextTest, ElidedTextCutsOnTheRight)
{
    const CFontDesc font;
    EXPECT_EQ(CControlText::elidedText("", font, 5, 2048), "");
    EXPECT_EQ(CControlText::elidedText("Hi", font, 200, 2048), "Hi");

    const orv::base::CStringUtf8 longText("A rather long caption for a small label");
    const orv::base::CStringUtf8 elided = CControlText::elidedText(longText, font, 60, 2048);
    EXPECT_TRUE(elided.endsWith("\xE2\x80\xA6")) << elided;
    EXPECT_TRUE(elided.startsWith("A ")) << elided;
    EXPECT_LE(QFontMetrics(font.qFont()).horizontalAdvance(orv::base::toQString(elided)), 60);
}

} // namespace
} // namespace Poker::scl
