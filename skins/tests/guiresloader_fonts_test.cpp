#include "base/exceptions.h"
#include "controls/core/sclfont.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_testskin.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tinyxml.h>
#include <utility>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using testskin::CTestSkinFolder;

const char* const kFontSkin = R"(<skin>
  <font face="Verdana" size="9"/>
  <group><font face="Tahoma" size="11" italic="true"/>
    <ctl/>
  </group>
  <dlg><font color="#FFFFFF" bold="true" size="8"/>
    <ctl><font size="12"/></ctl>
    <hover><font-hover underline="true"/></hover>
  </dlg>
  <sized><font size="10">
      <font w="0" h="0" size="10"/>
      <font w="1024" h="768" size="12"/>
      <font w="1920" h="1080" size="14"/>
      <font size="99"/>
    </font></sized>
  <novariant><font><font w="10"/></font></novariant>
  <scaled><font size="10"/><resize h="K"/></scaled>
  <shifted><font size="10"/><resize h="D"/></shifted>
  <kept><font size="10"/><resize h="K" save-proportions="true"/></kept>
  <colours><a><font color=""/></a><b><font color="#123"/></b><c><font color=" #00FF00 "/></c>
    <d><font shadow-color="#80000000" shadow-offset-x="2" shadow-blur-radius="3"/></d></colours>
  <bad><font size="large"/></bad>
  <badradius><font shadow-blur-radius="-1"/></badradius>
</skin>)";

struct CFontExpectation
{
    const char* path;
    const char* name;
    bool found;
    const char* face;
    double size;
    bool bold;
    bool italic;
    bool underline;
    std::uint32_t color;
};

// Missing attributes come from the font elements of the enclosing levels.
TEST(ResLoaderFonts, InheritanceFromEnclosingLevels)
{
    const CFontExpectation cases[] = {
        {"/group/ctl", "font", true, "Tahoma", 11, false, true, false, 0xFF000000U},
        {"/dlg/ctl", "font", true, "Verdana", 12, true, false, false, 0xFFFFFFFFU},
        {"/dlg/hover", "font-hover", true, "Verdana", 8, true, false, true, 0xFFFFFFFFU},
        {"/dlg/ctl", "font-hover", false, "Arial", 10, false, false, false, 0xFF000000U},
        {"/colours/a", "font", true, "Verdana", 9, false, false, false, 0xFF000000U},
        {"/colours/b", "font", true, "Verdana", 9, false, false, false, 0U},
        {"/colours/c", "font", true, "Verdana", 9, false, false, false, 0xFF00FF00U},
    };
    CTestSkinFolder skin;
    skin.loadXml(kFontSkin);
    for (const CFontExpectation& c : cases) {
        scl::CFontDesc font;
        font.setFace("Courier");
        EXPECT_EQ(skin.loader().readFont(c.path, font, c.name), c.found) << c.path;
        EXPECT_EQ(std::string(font.faceName().c_str()), c.face) << c.path;
        EXPECT_DOUBLE_EQ(font.pointSize(), c.size) << c.path;
        EXPECT_DOUBLE_EQ(font.basePointSize(), c.size) << c.path;
        EXPECT_EQ(font.isBold(), c.bold) << c.path;
        EXPECT_EQ(font.isItalic(), c.italic) << c.path;
        EXPECT_EQ(font.isUnderline(), c.underline) << c.path;
        EXPECT_EQ(font.color(), c.color) << c.path;
    }
}

TEST(ResLoaderFonts, ShadowAndConversionErrors)
{
    CTestSkinFolder skin;
    skin.loadXml(kFontSkin);
    scl::CFontDesc font;
    ASSERT_TRUE(skin.loader().readFont("/colours/d", font));
    EXPECT_EQ(font.shadowColor(), 0x80000000U);
    EXPECT_EQ(font.shadowOffset(), scl::CPoint(2, 0));
    EXPECT_EQ(font.shadowBlurRadius(), 3);
    EXPECT_THROW(skin.loader().readFont("/bad", font), orv::base::EConversionException);
    EXPECT_THROW(skin.loader().readFont("/badradius", font), orv::base::EConversionException);
}

// Variants are written from the smallest window up; the largest that fits wins.
TEST(ResLoaderFonts, SizeVariantsByTargetSize)
{
    struct Case
    {
        scl::CSize design;
        scl::CSize target;
        double size;
    };
    const Case cases[] = {
        {{1024, 768}, {1280, 800}, 12},   {{1024, 768}, {800, 600}, 10},
        {{1024, 768}, {1920, 1080}, 14},  {{1024, 768}, {1920, 1000}, 12},
        {{0, 0}, {1920, 1080}, 10}, // scaling off: the first variant
        {{1920, 1080}, {1920, 1080}, 10},
    };
    CTestSkinFolder skin;
    skin.loadXml(kFontSkin);
    for (const Case& c : cases) {
        skin.loader().setScaling(c.design, c.target);
        scl::CFontDesc font;
        EXPECT_TRUE(skin.loader().readFont("/sized", font));
        EXPECT_DOUBLE_EQ(font.pointSize(), c.size) << c.target.width << "x" << c.target.height;
    }
    std::vector<CResLoader::FontVariant> variants;
    skin.loader().ParseFontNode(skin.loader().getNode("/sized/font"), variants);
    ASSERT_EQ(variants.size(), 3U);
    EXPECT_EQ(variants[1].width, 1024);
    EXPECT_EQ(variants[1].height, 768);

    // A font element whose children all lack "w" or "h" has no variant: the default font.
    scl::CFontDesc font;
    EXPECT_TRUE(skin.loader().readFont("/novariant", font));
    EXPECT_EQ(std::string(font.faceName().c_str()), "Arial");
}

TEST(ResLoaderFonts, SizesFollowTheHeightRule)
{
    struct Case
    {
        const char* path;
        scl::CSize target;
        double size;
    };
    const Case cases[] = {
        {"/scaled", {800, 900}, 15},
        {"/shifted", {800, 900}, 10},
        {"/kept", {1000, 900}, 12.5},
        {"/scaled", {800, 600}, 10},
    };
    CTestSkinFolder skin;
    skin.loadXml(kFontSkin);
    for (const Case& c : cases) {
        skin.loader().setScaling({800, 600}, c.target);
        scl::CFontDesc font;
        ASSERT_TRUE(skin.loader().readFont(c.path, font)) << c.path;
        EXPECT_DOUBLE_EQ(font.pointSize(), c.size) << c.path;
        EXPECT_DOUBLE_EQ(font.basePointSize(), c.size) << c.path;
    }
    skin.loader().setScaling({800, 600}, {800, 900});
    scl::CFontDesc font;
    skin.loader().readFont("/scaled", font);
    EXPECT_EQ(font.resizeRules().hRule(), scl::CResizeRule::kProportional);
    EXPECT_EQ(font.altResizeRules(), font.resizeRules());
}

TEST(ResLoaderFonts, QualityWordsByPrefix)
{
    struct Case
    {
        const char* text;
        std::int32_t quality;
    };
    const Case cases[] = {
        {"antialiased", 4},    {"cleartype_natural", 5},
        {"Draft", 1},          {"DEFAULT", 0},
        {"nonantialiased", 3}, {"proof", 2},
        {"none", 5},           {"", 5},
    };
    for (const Case& c : cases) {
        CTestSkinFolder skin;
        skin.loadXml(std::string("<skin><font quality=\"") + c.text + "\"/></skin>");
        scl::CFontDesc font;
        skin.loader().ParseSingleFontNode(skin.loader().getNode("/font"), font);
        EXPECT_EQ(font.quality(), c.quality) << c.text;
    }
}

TEST(ResLoaderFonts, InheritedAttributeSkipsTheOwnLevel)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><font size="1" color="root"/>
      <panel><font size="2"/>
        <x><font/><other size="3"/><label><font size="4"/></label></x>
        <y><font-hover/></y>
      </panel>
    </skin>)");
    const auto value = [&](const char* path, const char* name) {
        const TiXmlAttribute* a =
            CResLoader::findInheritedAttribute(skin.loader().getNode(path), name);
        return a != nullptr ? std::string(a->Value()) : std::string("-");
    };
    EXPECT_EQ(value("/panel/x/font", "size"), "2");
    EXPECT_EQ(value("/panel/x/font", "color"), "root");
    EXPECT_EQ(value("/panel/y/font-hover", "size"), "2");
    EXPECT_EQ(value("/panel/y/font-hover", "face"), "-");
    EXPECT_EQ(value("/panel/x/label/font", "size"), "4");
    EXPECT_THROW(CResLoader::findInheritedAttribute(CXmlElem(), "size"),
                 orv::base::xml::EXmlNullNode);
}

TEST(ResLoaderReaders, AttributesByPath)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><layout card-w="12px" card-h="abc" rows=" -3" cols="+7"
        big="99999999999"><n v="1"/><n/><n v="x2"/><m v="5"/><n v="3"/></layout></skin>)");
    CResLoader& loader = skin.loader();
    struct Case
    {
        const char* path;
        const char* name;
        bool found;
        std::int32_t value;
    };
    const Case cases[] = {
        {"/layout", "card-w", true, 12},      {"/layout", "card-h", true, 0},
        {"/layout", "rows", true, -3},        {"/layout", "cols", true, 7},
        {"/layout", "big", true, 2147483647}, {"/layout", "none", false, -1},
        {"/missing", "rows", false, -1},
    };
    for (const Case& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(loader.getAttributeInt(c.path, c.name, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    std::map<CStringUtf8, std::int32_t> map;
    EXPECT_TRUE(loader.readAttributeMap("/layout", map));
    EXPECT_EQ(map.size(), 5U);
    EXPECT_EQ(map[CStringUtf8("card-w")], 12);
    EXPECT_THROW(loader.readAttributeMap("/missing", map), orv::base::xml::EElementNotFound);

    std::vector<std::int32_t> list{42};
    EXPECT_TRUE(loader.readIntList("/layout", "n", "v", list));
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 0, 3}));

    std::vector<std::uint32_t> colors{1};
    const std::vector<CStringUtf8> names{"bg", "text"};
    CResLoader::fillDefaultColors(colors, names, true);
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0, 0}));
    CResLoader::fillDefaultColors(colors, names, false);
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0xFF000000U, 0xFF000000U}));
}

TEST(ResLoaderReaders, ColourListsWithDefaults)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><chat><colorset text="#FF0000" link="" bad="blue"/>
        <background_colors even="#00FF00"/></chat><bare/></skin>)");
    CResLoader& loader = skin.loader();
    struct Case
    {
        const char* path;
        bool transparent;
        std::vector<std::uint32_t> expected; // for text, link, bad, missing
    };
    const Case cases[] = {
        {"/chat", false, {0xFF0000FFU, 0xFF000000U, 0U, 0xFF000000U}},
        {"/chat", true, {0xFF0000FFU, 0xFF000000U, 0U, 0U}},
        {"/bare", false, {0xFF000000U, 0xFF000000U, 0xFF000000U, 0xFF000000U}},
        {"/missing", true, {0U, 0U, 0U, 0U}},
        {"/missing", false, {0xFF000000U, 0xFF000000U, 0xFF000000U, 0xFF000000U}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> colors{7, 7, 7, 7, 7};
        loader.loadColorListByNames(c.path, "colorset", c.transparent, colors,
                                    {"text", "link", "bad", "missing"});
        EXPECT_EQ(colors, c.expected) << c.path << c.transparent;
    }
    std::vector<std::uint32_t> colors;
    CResLoader::readColorListByNames(loader.getNode("/chat"), "colorset", false, colors, {"text"});
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0xFF0000FFU}));

    EXPECT_EQ(loader.loadBackgroundColors("/chat"), std::make_pair(0xFF00FF00U, 0U));
    EXPECT_EQ(loader.loadBackgroundColors("/bare"), std::make_pair(0U, 0U));
    EXPECT_EQ(loader.loadBackgroundColors("/missing"), std::make_pair(0U, 0U));
}

} // namespace
} // namespace Poker::gui
