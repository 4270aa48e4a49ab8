// Screen aspect classes, variant file names, colour fills and the choice among a picture's
// variants by their headers.

#include "controls/core/iform.h"
#include "controls/core/sclimage.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_picturekit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using testskin::CTestSkinFolder;
using testskin::writePicture;

TEST(ResScreenAspect, ClassOfTheScreenLeftByTheInsets)
{
    struct Case
    {
        scl::CSize screen;
        CResLoader::SafeAreaOffsets insets;
        bool phone;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{375, 812}, {0, 44, 0, 34}, true, 3},
        {{375, 812}, {0, 0, 0, 0}, true, 4}, // no insets: the default class
        {{1920, 1080}, {0, 0, 0, 0}, false, 9},
        {{812, 375}, {1, 0, 0, 0}, true, 1}, // 811 / 375, landscape alike
        {{1920, 1080}, {0, 1, 0, 0}, false, 4},
        {{1920, 1080}, {0, 1, 0, 0}, true, 4},
        {{1000, 600}, {0, 1, 0, 0}, false, 6}, // 1000 / 599
        {{1440, 900}, {0, 0, 0, 1}, false, 7},
        {{1024, 768}, {1, 0, 1, 0}, false, 9},
        {{100, 100}, {60, 0, 40, 0}, false, 9}, // nothing left
        {{100, 100}, {0, 0, 0, 200}, false, 9},
        {{1561, 1001}, {1, 1, 0, 0}, false, 7}, // 1.56
        {{1000, 2001}, {0, 1, 0, 0}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        EXPECT_EQ(CResLoader::classifyScreenAspect(c.screen, c.insets, c.phone ? 4 : 9, c.phone),
                  c.expected);
    }
}

TEST(ResScreenAspect, DetectionUsesTheWindowsScreenAndTheLoadersInsets)
{
    CTestSkinFolder skin;
    skin.loadXml("<res/>");
    CResLoader& loader = skin.loader();
    scl::IForm::setScreenSizeOverride({375, 812});
    loader.detectScreenAspect(nullptr);
    EXPECT_EQ(loader.screenAspectType(), 9);
    EXPECT_EQ(loader.defaultScreenAspectType(), 9);
    loader.setOffsets(0, 44, 0, 34);
    loader.detectScreenAspect(nullptr);
    EXPECT_EQ(loader.screenAspectType(), 3);
    EXPECT_EQ(loader.aspectName(), CStringUtf8("2x1"));
    EXPECT_DOUBLE_EQ(loader.screenAspectRatio(), 2.0);
    loader.resetOffsets();
    loader.detectScreenAspect(nullptr);
    EXPECT_EQ(loader.screenAspectType(), 9);
    scl::IForm::setScreenSizeOverride({0, 0});
}

TEST(ResScreenAspect, NamesAndRatios)
{
    const std::pair<std::int32_t, const char*> names[] = {
        {0, "4x3"}, {1, "13x6"},  {2, "185x9"}, {3, "2x1"}, {4, "16x9"}, {5, "17x10"},
        {6, "5x3"}, {7, "16x10"}, {8, "3x2"},   {9, "4x3"}, {10, "4x3"}, {-1, "4x3"}};
    for (const auto& [type, name] : names) {
        EXPECT_EQ(CResLoader::aspectNameOf(type), CStringUtf8(name)) << type;
    }
    EXPECT_DOUBLE_EQ(screenAspectTypeRatio(4, true), 1.775);
    EXPECT_DOUBLE_EQ(screenAspectTypeRatio(4, false), 16.0 / 9.0);
    EXPECT_DOUBLE_EQ(screenAspectTypeRatio(9), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(screenAspectTypeRatio(0), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(screenAspectTypeRatio(1), 812.0 / 375.0);
}

TEST(ResPictureVariants, FileNames)
{
    struct Case
    {
        const char* path;
        const char* suffix;
        bool dot;
        const char* expected;
    };
    const Case cases[] = {
        {"bg.png", "16x9", true, "bg.16x9.png"},
        {"bg.png", "3", true, "bg.3.png"},
        {"bg.png", "@2x", false, "bg@2x.png"},
        {"bg.3.png", "@2x", false, "bg.3@2x.png"},
        {"bg", "16x9", true, "bg.16x9"},
        {"skin.v2/bg", "4x3", true, "skin.4x3.v2/bg"},
        {"", "2", true, ".2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CResLoader::variantFileName(c.path, c.suffix, c.dot), CStringUtf8(c.expected))
            << c.path;
    }
    EXPECT_EQ(CResLoader::numberedVariantFileName("a/b.png", 10, true), CStringUtf8("a/b.10.png"));
}

TEST(ResPictureVariants, ColourFills)
{
    struct Case
    {
        const char* element;
        bool scaling;
        bool fill;
        scl::CSize size;
    };
    const Case cases[] = {
        {R"(<img w="10" h="5" color="#FF0000"/>)", false, true, {10, 5}},
        {R"(<img w="10" h="5"/>)", false, true, {10, 5}},
        {R"(<img w="10" h="5" color="#FF0000"><resize w="K" h="K"/></img>)", true, true, {20, 10}},
        {R"(<img w="10" h="5" color="#FF0000"/>)", true, true, {10, 5}},
        {R"(<img w="0" h="5"/>)", false, false, {0, 0}},
        {R"(<img src="x.png" w="10" h="5"/>)", false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CTestSkinFolder skin;
        skin.loadXml(std::string("<res>") + c.element + "</res>");
        testskin::CCountingDataProvider counting(skin.provider());
        CResLoader loader(&counting, nullptr);
        loader.load(counting.GetFullPath("res.xml"));
        if (c.scaling) {
            loader.setScaling({100, 100}, {200, 200});
        }
        scl::CImage image;
        bool scaled = false;
        scl::CSize described;
        EXPECT_EQ(
            loader.loadImageVariant(loader.getNode("/img"), image, scaled, described, "", 1, 1),
            c.fill);
        if (c.fill) {
            EXPECT_EQ(image.sizeRef(), c.size);
            EXPECT_EQ(described, scl::CSize(10, 5));
            EXPECT_EQ(scaled, c.scaling);
        }
        if (c.fill) {
            EXPECT_EQ(counting.decodes + counting.headers, 0);
        }
    }
    std::uint32_t colour = 0x12345678u;
    scl::CSize size;
    CTestSkinFolder skin;
    skin.loadXml(R"(<res><a w="2" h="3" color=""/><b w="2" h="3"/></res>)");
    EXPECT_TRUE(skin.loader().readColorFill(skin.loader().getNode("/b"), size, colour));
    EXPECT_EQ(colour, 0x12345678u);
    EXPECT_TRUE(skin.loader().readColorFill(skin.loader().getNode("/a"), size, colour));
    EXPECT_EQ(colour, 0xFF000000u);
}

// A skin with variants of "bg.png" for a layout at twice its design size: the loader reads
// headers only and decodes exactly the chosen file.
TEST(ResPictureVariants, ChoiceByHeadersDecodesOneFile)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, int>> files; // name, square side
        std::int32_t aspectType;
        const char* chosen;
        bool scaled;
    };
    // The design picture is 20 pixels; the layout wants 40.
    const Case cases[] = {
        {"numbered sizes up to the target",
         {{"bg.1.png", 30}, {"bg.2.png", 40}, {"bg.3.png", 50}},
         9,
         "bg.2.png",
         true},
        {"a numbered size above the target ends the search",
         {{"bg.1.png", 30}, {"bg.2.png", 50}},
         9,
         "bg.1.png",
         true},
        {"a gap ends the search", {{"bg.2.png", 40}}, 9, "bg.png", false},
        {"aspect variant first",
         {{"bg.2x1.png", 30}, {"bg.2x1.1.png", 40}, {"bg.1.png", 40}},
         3,
         "bg.2x1.1.png",
         true},
        {"aspect fall-back name", {{"bg.16x9.png", 36}}, 3, "bg.16x9.png", true},
        {"larger aspect variant stays",
         {{"bg.4x3.png", 80}, {"bg.4x3.1.png", 40}},
         9,
         "bg.4x3.png",
         true},
        {"density variant", {{"bg@2x.png", 40}}, 9, "bg@2x.png", true},
        {"density variant fits better",
         {{"bg.1.png", 24}, {"bg@2x.png", 30}, {"bg.1@2x.png", 38}},
         9,
         "bg.1@2x.png",
         true},
        {"numbered fits better than density",
         {{"bg.1.png", 40}, {"bg@2x.png", 60}},
         9,
         "bg.1.png",
         true},
        // The density pass ends at its first missing file, numbered ones after it unseen.
        {"density pass stops at a gap",
         {{"bg.1.png", 24}, {"bg.1@2x.png", 38}},
         9,
         "bg.1.png",
         true},
        {"no variants", {}, 9, "bg.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestSkinFolder skin;
        writePicture(skin, "pics/bg.png", 20, 20);
        for (const auto& [name, side] : c.files) {
            writePicture(skin, std::string("pics/") + name, side, side);
        }
        skin.loadXml(R"(<res><rpath src="pics/"/><bg src="bg.png"><resize w="K" h="K"/></bg>
                        </res>)");
        testskin::CCountingDataProvider counting(skin.provider());
        CResLoader loader(&counting, nullptr);
        loader.load(counting.GetFullPath("res.xml"));
        loader.setScaling({100, 100}, {200, 200});
        loader.setScreenAspectType(c.aspectType);
        scl::setAppDevicePixelRatioOverride(1.0);
        scl::CImage image;
        bool scaled = false;
        scl::CSize described;
        ASSERT_TRUE(
            loader.loadImageVariant(loader.getNode("/bg"), image, scaled, described, "", 1, 1));
        scl::setAppDevicePixelRatioOverride(0);
        EXPECT_EQ(counting.decodes, 1);
        EXPECT_EQ(counting.lastDecoded, CStringUtf8((std::string("pics/") + c.chosen).c_str()))
            << counting.headers << " headers";
        EXPECT_EQ(scaled, c.scaled);
        EXPECT_EQ(described, scl::CSize(20, 20));
    }
}

// With a scaling template the variants are compared by the template's variant of the same
// suffix, not by their own size.
TEST(ResPictureVariants, TemplateDecidesWhichVariantFits)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, int>> files;
        const char* chosen;
    };
    const Case cases[] = {
        {"template variant at the target", {{"bg.1.png", 50}, {"tpl.1.png", 40}}, "bg.1.png"},
        {"template variant above the target", {{"bg.1.png", 30}, {"tpl.1.png", 50}}, "bg.png"},
        {"picture variant without its template", {{"bg.1.png", 40}}, "bg.png"},
        {"template without the picture variant", {{"tpl.1.png", 40}}, "bg.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestSkinFolder skin;
        writePicture(skin, "pics/bg.png", 20, 20);
        writePicture(skin, "pics/tpl.png", 20, 20);
        for (const auto& [name, side] : c.files) {
            writePicture(skin, std::string("pics/") + name, side, side);
        }
        skin.loadXml(R"(<res><rpath src="pics/"/><bg src="bg.png">
                          <resize w="K" h="K" scaling-template="tpl.png"/></bg></res>)");
        testskin::CCountingDataProvider counting(skin.provider());
        CResLoader loader(&counting, nullptr);
        loader.load(counting.GetFullPath("res.xml"));
        loader.setScaling({100, 100}, {200, 200});
        loader.setScreenAspectType(9);
        scl::setAppDevicePixelRatioOverride(1.0);
        scl::CImage image;
        bool scaled = false;
        scl::CSize described;
        ASSERT_TRUE(
            loader.loadImageVariant(loader.getNode("/bg"), image, scaled, described, "", 1, 1));
        scl::setAppDevicePixelRatioOverride(0);
        EXPECT_EQ(counting.decodes, 1);
        EXPECT_EQ(counting.lastDecoded, CStringUtf8((std::string("pics/") + c.chosen).c_str()));
    }
}

// "pos" and "w"/"h" describe the design file; on a larger variant they are mapped to it.
TEST(ResPictureVariants, CutAndSizeFollowTheChosenVariant)
{
    struct Case
    {
        const char* element;
        scl::CSize image;
        scl::CSize described;
        bool scaled;
    };
    const Case cases[] = {
        {R"(<img src="bg.png"><pos x="2" y="2" w="10" h="6"/></img>)", {20, 12}, {10, 6}, true},
        {R"(<img src="bg.png" w="10" h="8"/>)", {20, 16}, {10, 8}, true},
        {R"(<img src="plain.png"><pos x="2" y="2" w="10" h="6"/></img>)", {10, 6}, {10, 6}, false},
        {R"(<img src="plain.png" w="10" h="8"/>)", {10, 8}, {10, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CTestSkinFolder skin;
        writePicture(skin, "bg.png", 20, 20);
        writePicture(skin, "bg.1.png", 40, 40);
        writePicture(skin, "plain.png", 20, 20);
        skin.loadXml(std::string(R"(<res><resize w="K" h="K"/>)") + c.element + "</res>");
        skin.loader().setScaling({100, 100}, {200, 200});
        skin.loader().setScreenAspectType(9);
        scl::setAppDevicePixelRatioOverride(1.0);
        scl::CImage image;
        bool scaled = false;
        scl::CSize described;
        ASSERT_TRUE(skin.loader().loadImageVariant(skin.loader().getNode("/img"), image, scaled,
                                                   described, "", 1, 1));
        scl::setAppDevicePixelRatioOverride(0);
        EXPECT_EQ(scaled, c.scaled);
        EXPECT_EQ(image.sizeRef(), c.image);
        EXPECT_EQ(described, c.described);
    }
}

TEST(ResPictureVariants, WithoutScalingTheFileIsDecodedStraightAway)
{
    CTestSkinFolder skin;
    writePicture(skin, "bg.png", 20, 10);
    writePicture(skin, "bg.1.png", 40, 20);
    skin.loadXml(R"(<res><bg src="bg.png"><resize w="K" h="K"/></bg>
                      <cut src="bg.png"><pos x="2" y="1" w="6" h="4"/></cut>
                      <sized src="bg.png" w="30" h="12"/></res>)");
    testskin::CCountingDataProvider counting(skin.provider());
    CResLoader loader(&counting, nullptr);
    loader.load(counting.GetFullPath("res.xml"));
    struct Case
    {
        const char* path;
        const char* file;
        scl::CSize image;
        scl::CSize described;
    };
    const Case cases[] = {
        {"/bg", "", {20, 10}, {20, 10}},
        {"/bg", "bg.1.png", {40, 20}, {40, 20}},
        {"/cut", "", {6, 4}, {6, 4}},
        {"/cut", "bg.1.png", {40, 20}, {40, 20}}, // a given file skips "pos", "w" and "h"
        {"/sized", "", {30, 12}, {30, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.file);
        counting.decodes = 0;
        counting.headers = 0;
        scl::CImage image;
        bool scaled = true;
        scl::CSize described;
        ASSERT_TRUE(loader.loadImageVariant(loader.getNode(c.path), image, scaled, described,
                                            c.file, 1, 1));
        EXPECT_FALSE(scaled);
        EXPECT_EQ(image.sizeRef(), c.image);
        EXPECT_EQ(described, c.described);
        EXPECT_EQ(counting.decodes, 1);
        EXPECT_EQ(counting.headers, 0);
    }
    scl::CImage image;
    bool scaled = false;
    scl::CSize described;
    EXPECT_FALSE(
        loader.loadImageVariant(loader.getNode("/bg"), image, scaled, described, "", 0, 1));
    EXPECT_FALSE(
        loader.loadImageVariant(loader.getNode("/bg"), image, scaled, described, "nope.png", 1, 1));
}

} // namespace
} // namespace Poker::gui
