// State-picture matrices, single pictures with their rescale, pictures with a point, the window
// icon and picture fonts.

#include "base/exceptions.h"
#include "controls/core/sclcharacterimages.h"
#include "controls/core/sclgraphicstext.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclimagematrix.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_picturekit.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::gui {
namespace {

using testskin::CTestSkinFolder;
using testskin::writePicture;

orv::base::xml::CXmlElem pictureNode(CResLoader& loader, const char* path)
{
    return loader.getNode(path);
}

TEST(ResPictureMatrix, StripIsCutIntoStateCellsAndTrimmed)
{
    struct Case
    {
        const char* offsets;
        int col;
        int row;
        scl::CSize cell;     // the trimmed cell
        scl::CSize cellSize; // the matrix's cell size afterwards
    };
    const Case cases[] = {
        {"", 0, 1, {30, 30}, {30, 30}},
        {R"(<offset row="1" col="0" l="2" t="3" r="4" b="5"/>)", 0, 1, {24, 22}, {30, 30}},
        // Cells outside the grid are content errors: skipped, the others still apply.
        {R"(<offset row="5" l="2"/><offset row="2" l="10"/>)", 0, 2, {20, 30}, {30, 30}},
        {R"(<offset row="-1" l="2"/><offset col="1" l="2"/>)", 0, 0, {30, 30}, {30, 30}},
        // Every cell trimmed: the cell size follows the largest.
        {R"(<offset row="0" r="5"/><offset row="1" r="5"/><offset row="2" r="6" b="1"/>)",
         0,
         0,
         {25, 30},
         {25, 30}},
        // Nothing left of the cell: no picture there.
        {R"(<offset row="1" l="20" r="10"/>)", 0, 1, {0, 0}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsets);
        CTestSkinFolder skin;
        writePicture(skin, "states.png", 30, 90);
        skin.loadXml(std::string("<res><btn><img src=\"states.png\"><offsets>") + c.offsets +
                     "</offsets></img></btn></res>");
        scl::CImageMatrix matrix;
        ASSERT_TRUE(skin.loader().loadImageMatrix(pictureNode(skin.loader(), "/btn/img"), matrix, 1,
                                                  3, ""));
        EXPECT_EQ(matrix.cols(), 1);
        EXPECT_EQ(matrix.rows(), 3);
        const scl::CImage& cell = matrix.imageAt(c.col, c.row);
        EXPECT_EQ(scl::CSize(cell.width(), cell.height()), c.cell);
        EXPECT_EQ(scl::CSize(matrix.cellWidth(), matrix.cellHeight()), c.cellSize);
    }
}

TEST(ResPictureMatrix, MatrixElementNeedsItsGridAndPicture)
{
    struct Case
    {
        const char* imgm;
        bool loads;
    };
    const Case cases[] = {
        {R"(<imgm cols="1" rows="3"><img src="states.png"/></imgm>)", true},
        {R"(<imgm cols="0" rows="2"><img src="states.png"/></imgm>)", false},
        {R"(<imgm rows="3"><img src="states.png"/></imgm>)", false},
        {R"(<imgm cols="1" rows="3"/>)", false},
        {R"(<imgm cols="1" rows="3"><img src="missing.png"/></imgm>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imgm);
        CTestSkinFolder skin;
        writePicture(skin, "states.png", 30, 90);
        skin.loadXml(std::string("<res>") + c.imgm + "</res>");
        scl::CImageMatrix matrix;
        EXPECT_EQ(
            skin.loader().loadImageMatrixNode(pictureNode(skin.loader(), "/imgm"), matrix, ""),
            c.loads);
        EXPECT_EQ(matrix.isEmpty(), !c.loads);
    }
}

TEST(ResPictureMatrix, NonNumericOffsetThrows)
{
    CTestSkinFolder skin;
    writePicture(skin, "states.png", 30, 90);
    skin.loadXml(R"(<res><img src="states.png"><offsets><offset row="x"/></offsets></img></res>)");
    scl::CImageMatrix matrix;
    EXPECT_THROW(
        skin.loader().loadImageMatrix(pictureNode(skin.loader(), "/img"), matrix, 1, 3, ""),
        orv::base::EConversionException);
}

TEST(ResPictureScaling, ApplyToScaledRescalesPicturesTheLoaderKeptAtTheirSize)
{
    struct Case
    {
        const char* resize;
        int cell;
    };
    const Case cases[] = {
        {R"(<resize w="K" h="K" apply-to-scaled="true"/>)", 60},
        {R"(<resize w="K" h="K"/>)", 30},
        {R"(<resize w="K" h="K" apply-to-scaled="false"/>)", 30},
        {"", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resize);
        CTestSkinFolder skin;
        writePicture(skin, "states.png", 30, 90);
        skin.loadXml(std::string("<res><img src=\"states.png\">") + c.resize + "</img></res>");
        skin.loader().setScaling({800, 600}, {1600, 1200});
        scl::CImageMatrix matrix;
        ASSERT_TRUE(
            skin.loader().loadImageMatrix(pictureNode(skin.loader(), "/img"), matrix, 1, 3, ""));
        EXPECT_EQ(matrix.cellWidth(), c.cell);
        EXPECT_EQ(matrix.cellHeight(), c.cell);
        scl::CImage single;
        ASSERT_TRUE(skin.loader().loadNodeImage(pictureNode(skin.loader(), "/img"), single, ""));
        EXPECT_EQ(single.width(), c.cell);
        EXPECT_EQ(single.height(), c.cell * 3);
    }
}

TEST(ResPictureDesignSize, SkinSizeComesBeforeTheFile)
{
    struct Case
    {
        const char* element;
        bool known;
        scl::CSize size;
    };
    const Case cases[] = {
        {R"(<img w="12" h="7"/>)", true, {12, 7}},
        {R"(<img w="12"/>)", false, {0, 0}},
        {R"(<img src="pic.png" w="0" h="0"/>)", true, {0, 0}},
        {R"(<img src="pic.png"><pos x="1" y="2" w="5" h="6"/></img>)", true, {5, 6}},
        {R"(<img src="pic.png"/>)", true, {40, 20}},
        {R"(<img src="missing.png"/>)", false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CTestSkinFolder skin;
        writePicture(skin, "pic.png", 40, 20);
        skin.loadXml(std::string("<res>") + c.element + "</res>");
        scl::CSize size;
        EXPECT_EQ(skin.loader().getImageDesignSize(pictureNode(skin.loader(), "/img"), size),
                  c.known);
        if (c.known) {
            EXPECT_EQ(size, c.size);
        }
    }
}

TEST(ResPictureWithPoint, PointIsThePositionAfterItsAnchors)
{
    CTestSkinFolder skin;
    writePicture(skin, "chip.png", 40, 10);
    skin.loadXml(R"(<res><chip><img src="chip.png"/><pos x="100" y="50" align="center"/></chip>
                    <nopic><pos x="7" y="8"/></nopic><nopos><img src="chip.png"/></nopos></res>)");
    scl::CImageWithPoint image;
    ASSERT_TRUE(skin.loader().loadImageWithPoint("/chip", image));
    EXPECT_EQ(image.x, 80);
    EXPECT_EQ(image.y, 50);
    EXPECT_EQ(image.width(), 40);

    scl::CImageWithPoint fromNode;
    EXPECT_TRUE(skin.loader().loadNodeImageWithPoint(skin.loader().getNode("/nopic"), fromNode));
    EXPECT_EQ(fromNode.x, 7);
    EXPECT_FALSE(skin.loader().loadImageWithPoint("/nopic", fromNode));
    EXPECT_FALSE(skin.loader().loadNodeImageWithPoint(skin.loader().getNode("/nopos"), fromNode));
}

TEST(ResPictureIcon, MissingIconPictureGivesAnEmptyImage)
{
    struct Case
    {
        const char* icon;
        bool loaded;
    };
    const Case cases[] = {
        {R"(<icon><img src="icon.png"/></icon>)", true},
        {R"(<icon><img src="missing.png"/></icon>)", false},
        {R"(<icon/>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        CTestSkinFolder skin;
        writePicture(skin, "icon.png", 16, 16);
        skin.loadXml(std::string("<res>") + c.icon + "</res>");
        scl::CImage icon(4, 4, 0xFF000000u);
        skin.loader().loadWindowIcon(icon);
        EXPECT_EQ(icon.isNull(), !c.loaded);
        EXPECT_EQ(icon.width(), c.loaded ? 16 : 0);
    }
}

TEST(ResPictureFont, CharactersMapToTheirPictures)
{
    CTestSkinFolder skin;
    writePicture(skin, "one.png", 5, 8);
    writePicture(skin, "one-wide.png", 9, 8);
    writePicture(skin, "two.png", 6, 8);
    skin.loadXml(R"(<res><table><characters>
                      <img char="1" src="one.png"/><img char="2" src="two.png"/>
                      <img char="1" src="one-wide.png"/><img char="3" src="missing.png"/>
                      <img src="two.png"/></characters></table></res>)");
    scl::CCharacterImages font;
    ASSERT_TRUE(skin.loader().loadCharImages("/table/characters", font));
    // The later "1" replaced the earlier one; "3" failed to load and is left out.
    EXPECT_EQ(font.renderText("12").width(), 15);
    EXPECT_EQ(font.renderText("3").width(), 0);

    EXPECT_THROW(skin.loader().loadCharImages("/table/bank_up_characters", font),
                 orv::base::xml::EElementNotFound);
    EXPECT_TRUE(font.isEmpty());
}

} // namespace
} // namespace Poker::gui
