#include "controls/core/sclfont.h"

#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

// Resolution runs against a pinned family list, not against what the machine has installed.
class FontDescTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CFontDesc::setInstalledFamilies({QStringLiteral("Arial"), QStringLiteral("Open Sans"),
                                         QStringLiteral("Roboto"), QStringLiteral("Roboto Light"),
                                         QStringLiteral("Liberation Sans")});
    }
    void TearDown() override { CFontDesc::forgetInstalledFamilies(); }
};

struct FaceCase
{
    const char* face;
    bool bold;
    const char* family;
    int weight;
};

const FaceCase kFaceCases[] = {
    {"Arial", false, "Arial", 50},
    {"Arial", true, "Arial", 75},
    {"Roboto Light", false, "Roboto Light", 50}, // an installed name is taken as it is
    {"OpenSansBold", false, "Open Sans", 75},
    {"OpenSans-Regular", false, "Open Sans", 50},
    {"Roboto-LightItalic", false, "Roboto", 25},
    {"Roboto-Italic", true, "Roboto", 75},
    {"Roboto-BoldItalic", false, "Roboto", 75},
    {"Roboto-Oblique", false, "Roboto", 50},
    {"Roboto-Thin", true, "Roboto", 25},
    {"Roboto-ExtraLight", false, "Roboto", 25},
    {"Roboto-Medium", true, "Roboto", 50},
    {"Roboto-DemiBold", false, "Roboto", 63},
    {"Roboto-ExtraBold", false, "Roboto", 75},
    {"Roboto-Black", false, "Roboto", 87},
    {"RobotoBook", false, "Roboto", 50},
    {"Arial ExtraBold", false, "Arial", 75},
    // Unknown faces keep what the steps left and leave the substitution to Qt.
    {"Comic Sans MS", false, "Comic Sans MS", 50},
    {"HelveticaNeue-LightItalic", false, "Helvetica Neue", 25},
    {"FancyFaceBold", false, "Fancy Face", 75},
    {"", false, "", 50},
    {"\xC3\x89"
     "coleBold",
     false,
     "\xC3\x89"
     "cole",
     75}, // non-ASCII letters split too
};

TEST_F(FontDescTest, ResolvesSkinFaceNamesAgainstTheInstalledFamilies)
{
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(c.face);
        const CFontDesc::CFaceResolution resolved =
            CFontDesc::resolveFace(QString::fromUtf8(c.face), c.bold);
        EXPECT_EQ(resolved.family, QString::fromUtf8(c.family));
        EXPECT_EQ(resolved.weight, c.weight);

        CFontDesc desc;
        desc.setFace(c.face);
        desc.setBold(c.bold);
        desc.setItalic(true);
        EXPECT_EQ(desc.resolvedFamily(), c.family);
        EXPECT_EQ(desc.qFont().family(), QString::fromUtf8(c.family));
        EXPECT_EQ(desc.qFont().weight(), c.weight);
        // Slant words never set the slant: the flag alone does.
        EXPECT_TRUE(desc.qFont().italic());
    }
}

TEST_F(FontDescTest, DefaultDescriptionBuildsA13PixelArial)
{
    const CFontDesc desc;
    EXPECT_EQ(desc.faceName(), "Arial");
    EXPECT_EQ(desc.family(), "Arial");
    EXPECT_DOUBLE_EQ(desc.pointSize(), 10.0);
    EXPECT_DOUBLE_EQ(desc.basePointSize(), 10.0);
    EXPECT_EQ(desc.quality(), CFontDesc::kQualityClearType);
    EXPECT_EQ(desc.color(), 0xFF000000U);
    EXPECT_EQ(desc.shadowColor(), 0U);
    EXPECT_EQ(desc.shadowBlurRadius(), 0);
    EXPECT_EQ(desc.shadowOffset(), CPoint());
    EXPECT_EQ(desc.resizeRules(), CResizeRule());

    const QFont& font = desc.qFont();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(font.weight(), 50);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(font.styleStrategy(), QFont::PreferAntialias);
}

TEST_F(FontDescTest, AttributesReachTheQFont)
{
    CFontDesc desc("Roboto", true, true, true, CFontDesc::kQualityNonAntialiased, 10.5, 0x80FF0000U,
                   CResizeRule(2, 2, 2, 2), CResizeRule(1, 1, 1, 1));
    EXPECT_EQ(desc.family(), "Roboto");
    EXPECT_DOUBLE_EQ(desc.basePointSize(), 10.5);
    EXPECT_EQ(desc.altResizeRules(), CResizeRule(1, 1, 1, 1));
    const QFont& font = desc.qFont();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_EQ(font.weight(), 75);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.styleStrategy(), QFont::NoAntialias);

    // A size below one pixel keeps Qt's default size instead of an invalid one.
    desc.setPointSize(0.5);
    EXPECT_GT(desc.qFont().pointSize(), 0);
    desc.setPointSize(-3.0);
    EXPECT_GT(desc.qFont().pointSize(), 0);
}

TEST(FontUnitsTest, PointsBecomeTruncatedPixels)
{
    struct UnitCase
    {
        double points;
        std::int32_t pixels;
    };
    const UnitCase cases[] = {{10.0, 13}, {10.5, 14}, {9.0, 12},          {0.7, 0},
                              {-1.0, -1}, {-3.0, -4}, {1e300, 2147483647}};
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(pointsToPixels(c.points), c.pixels);
    }
    EXPECT_DOUBLE_EQ(pixelsToPoints(14), 10.5);
    EXPECT_DOUBLE_EQ(pixelsToPoints(13), 9.75);
}

// A QFont given to setQFont carries a stretch that a built QFont never has, so the tests can
// see whether the description still holds that exact font or has built a new one.
QFont stretchedFont()
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    font.setStretch(QFont::Condensed);
    return font;
}

TEST_F(FontDescTest, OnlyChangedFontAttributesDropTheBuiltQFont)
{
    struct ChangeCase
    {
        const char* what;
        void (*change)(CFontDesc&);
        bool keepsFont;
    };
    const ChangeCase cases[] = {
        {"colour", [](CFontDesc& d) { d.setColor(0xFF00FF00U); }, true},
        {"shadow", [](CFontDesc& d) { d.setShadowColor(1U); }, true},
        {"shadow radius", [](CFontDesc& d) { d.setShadowBlurRadius(3); }, true},
        {"shadow offset",
         [](CFontDesc& d) {
             d.setShadowOffset({1, 1});
         },
         true},
        {"resize rules", [](CFontDesc& d) { d.setResizeRules(CResizeRule(2, 2, 2, 2)); }, true},
        {"same size", [](CFontDesc& d) { d.setPointSize(12.0); }, true},
        {"same face", [](CFontDesc& d) { d.setFace("Roboto"); }, true},
        {"same bold", [](CFontDesc& d) { d.setBold(false); }, true},
        {"same quality", [](CFontDesc& d) { d.setQuality(5); }, true},
        {"normal style", [](CFontDesc& d) { d.setStyle("Regular"); }, true},
        {"other size", [](CFontDesc& d) { d.setPointSize(12.5); }, false},
        {"other face", [](CFontDesc& d) { d.setFace("Arial"); }, false},
        {"bold", [](CFontDesc& d) { d.setBold(true); }, false},
        {"italic", [](CFontDesc& d) { d.setItalic(true); }, false},
        {"underline", [](CFontDesc& d) { d.setUnderline(true); }, false},
        {"quality", [](CFontDesc& d) { d.setQuality(3); }, false},
        {"style", [](CFontDesc& d) { d.setStyle("Bold"); }, false},
        {"assignment", [](CFontDesc& d) { d = CFontDesc(d); }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFontDesc desc;
        desc.setQFont(stretchedFont());
        c.change(desc);
        EXPECT_EQ(desc.qFont().stretch() == QFont::Condensed, c.keepsFont);
    }
}

TEST_F(FontDescTest, CopiesBuildTheirOwnQFont)
{
    CFontDesc desc;
    desc.setQFont(stretchedFont());
    const CFontDesc copy(desc);
    EXPECT_EQ(copy.faceName(), "Roboto");
    EXPECT_NE(copy.qFont().stretch(), QFont::Condensed);
    EXPECT_EQ(copy.qFont().pixelSize(), 16);
}

TEST_F(FontDescTest, SetQFontReadsTheAttributesBack)
{
    struct QFontCase
    {
        const char* what;
        int pointSize;
        int pixelSize;
        int weight;
        bool italic;
        double expectedPoints;
        bool expectedBold;
    };
    const QFontCase cases[] = {
        {"points read one smaller", 12, 0, 50, false, 11.0, false},
        {"pixels to points", 0, 16, 50, false, 12.0, false},
        {"weight 58 is bold", 12, 0, 58, true, 11.0, true},
        {"weight 57 is not", 12, 0, 57, false, 11.0, false},
    };
    for (const QFontCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFont font(QStringLiteral("Open Sans"));
        if (c.pixelSize > 0) {
            font.setPixelSize(c.pixelSize);
        } else {
            font.setPointSize(c.pointSize);
        }
        font.setWeight(c.weight);
        font.setItalic(c.italic);
        font.setUnderline(true);

        CFontDesc desc("Roboto", false, false, false, 3, 20.0, 0x11223344U, CResizeRule(2, 2, 2, 2),
                       CResizeRule(1, 1, 1, 1));
        desc.setShadowColor(0x55U);
        desc.setShadowBlurRadius(4);
        desc.setShadowOffset({2, 2});
        desc.setQFont(font);
        EXPECT_EQ(desc.faceName(), "Open Sans");
        EXPECT_EQ(desc.family(), "Open Sans");
        EXPECT_DOUBLE_EQ(desc.pointSize(), c.expectedPoints);
        EXPECT_DOUBLE_EQ(desc.basePointSize(), c.expectedPoints);
        EXPECT_EQ(desc.isBold(), c.expectedBold);
        EXPECT_EQ(desc.isItalic(), c.italic);
        EXPECT_TRUE(desc.isUnderline());
        EXPECT_EQ(desc.quality(), 5);
        EXPECT_EQ(desc.color(), 0xFF000000U);
        EXPECT_EQ(desc.shadowColor(), 0U);
        EXPECT_EQ(desc.shadowBlurRadius(), 0);
        EXPECT_EQ(desc.shadowOffset(), CPoint());
        EXPECT_EQ(desc.resizeRules(), CResizeRule(2, 2, 2, 2));
        EXPECT_EQ(desc.qFont(), font);
    }
}

TEST_F(FontDescTest, StylesAppendToTheFamilyUnlessTheyAreNormal)
{
    struct StyleCase
    {
        const char* style;
        const char* face;
    };
    const StyleCase cases[] = {{"Normal", "Arial"},    {"Semi-regular", "Arial"},
                               {"REGULAR", "Arial"},   {"", "Arial"},
                               {"Bold", "Arial Bold"}, {"Light Italic", "Arial Light Italic"}};
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        CFontDesc desc;
        desc.setStyle("Black");
        desc.setStyle(c.style);
        EXPECT_EQ(desc.faceName(), c.face);
        EXPECT_EQ(desc.family(), "Arial");
    }
    CFontDesc desc;
    desc.setStyle("Bold");
    EXPECT_EQ(desc.qFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(desc.qFont().weight(), 75);
}

TEST_F(FontDescTest, ResizeRulesGoToBothLayoutsUnlessTheAlternativeIsSetAfter)
{
    CFontDesc desc;
    desc.setResizeRules(CResizeRule(2, 2, 2, 2));
    EXPECT_EQ(desc.altResizeRules(), CResizeRule(2, 2, 2, 2));
    desc.setAltResizeRules(CResizeRule(1, 1, 1, 1));
    EXPECT_EQ(desc.resizeRules(), CResizeRule(2, 2, 2, 2));
    EXPECT_EQ(desc.altResizeRules(), CResizeRule(1, 1, 1, 1));
}

TEST(FontFamiliesTest, TheFontDatabaseIsReadWhenNoListIsPinned)
{
    CFontDesc::forgetInstalledFamilies();
    // fonts-liberation2 is one of the test machine's fonts (scripts/install_deps.sh).
    const CFontDesc::CFaceResolution resolved =
        CFontDesc::resolveFace(QStringLiteral("LiberationSans-Bold"), false);
    EXPECT_EQ(resolved.family, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolved.weight, 75);
    CFontDesc::forgetInstalledFamilies();
}

} // namespace
} // namespace Poker::scl
