#include "controls/core/sclfont.h"
#include "controls/core/sclgraphicstext.h"
#include "controls/core/scltextpainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

bool hasColour(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)) == colour && qAlpha(image.pixel(x, y)) == 255) {
                return true;
            }
        }
    }
    return false;
}

TEST(GraphicsTextTest, AnEmptyTextMeasuresZeroAndPaintsNothing)
{
    CGraphicsText empty(CStringUtf8(), CPosition(5, 5, 0, 0));
    CSize size(7, 7);
    EXPECT_TRUE(empty.getControlSize(size));
    EXPECT_EQ(size, CSize(0, 0));
    CImage canvas(40, 20);
    empty.drawInto(canvas);
    empty.drawPlain(canvas, CPosition(0, 0, 40, 20));
    EXPECT_FALSE(hasColour(canvas.pixmap().toImage(), QRect(0, 0, 40, 20), QColor(0, 0, 0)));
    CImage nothing;
    CGraphicsText("x").drawInto(nothing); // a null picture is left alone
    EXPECT_TRUE(nothing.isNull());
}

TEST(GraphicsTextTest, AnItemWithoutExplicitSizeTakesItsTextsSizeAndCountsLines)
{
    CGraphicsText item(CStringUtf8("Pot: 1,250"), CPosition(10, 10, 0, 0));
    const CSize measured = item.textSize(CStringUtf8("Pot: 1,250"), 0);
    EXPECT_EQ(item.position().size(), measured);
    EXPECT_EQ(item.lineCount(), 1);

    item.setText(CStringUtf8("Blinds\nup"));
    EXPECT_EQ(item.lineCount(), 2);
    EXPECT_GT(item.position().height, measured.height);

    item.setUpperCase(true);
    item.setText(CStringUtf8("fold"));
    EXPECT_EQ(item.text(), CStringUtf8("FOLD"));
    item.setTextRaw(CStringUtf8("fold"));
    EXPECT_EQ(item.text(), CStringUtf8("fold"));
}

TEST(GraphicsTextTest, TheTextOffsetFollowsTheAnchors)
{
    CPosition box(0, 0, 200, 60, 0, 0);
    box.hasWidth = box.hasHeight = true;
    const CGraphicsText leftTop(CStringUtf8("Ante"), box);
    EXPECT_EQ(leftTop.textOffsetTopLeft(), CPoint(0, 0));

    CPosition centred = box;
    centred.hAnchor = 1;
    centred.vAnchor = 2;
    const CGraphicsText item(CStringUtf8("Ante"), centred);
    const CSize text = item.textSize(CStringUtf8("Ante"), 200);
    EXPECT_EQ(item.textOffsetTopLeft(), CPoint((200 - text.width) / 2, 60 - text.height));
}

TEST(GraphicsTextTest, CopiesKeepTextFontsAndPosition)
{
    CGraphicsText item(CStringUtf8("Seat 4"), CPosition(3, 4, 0, 0));
    CFontDesc bold = item.font();
    bold.setColor(0xFF00FF00u);
    item.setFont(bold);
    item.setAdjustFont(true);
    const CGraphicsText copy(item);
    EXPECT_EQ(copy.text(), CStringUtf8("Seat 4"));
    EXPECT_EQ(copy.font().color(), 0xFF00FF00u);
    EXPECT_TRUE(copy.isAdjustFont());
    EXPECT_EQ(copy.position(), item.position());
    EXPECT_EQ(copy.lineCount(), item.lineCount());
}

TEST(GraphicsTextTest, DrawingPaintsInTheFontsColourInsideTheRectangle)
{
    CGraphicsText item(CStringUtf8("WWW"), CPosition(0, 0, 0, 0));
    CFontDesc red = item.font();
    red.setColor(0xFF0000FFu);
    red.setPointSize(20);
    item.setFont(red);

    CImage plain(120, 60);
    item.drawPlain(plain, CPosition(60, 30, 0, 0, 0, 0));
    // Nothing fits a zero rectangle's left half; the text starts at its point.
    const QImage plainPixels = plain.pixmap().toImage();
    EXPECT_FALSE(hasColour(plainPixels, QRect(0, 0, 55, 60), QColor(255, 0, 0)));

    CImage painted(120, 60);
    item.drawInto(painted);
    EXPECT_TRUE(hasColour(painted.pixmap().toImage(), QRect(0, 0, 120, 60), QColor(255, 0, 0)));
}

TEST(ImageWithPointTest, AssigningAPictureKeepsThePoint)
{
    CImageWithPoint placed(7, 9, 10, 5);
    EXPECT_EQ(placed.point(), CPoint(7, 9));
    EXPECT_EQ(placed.width(), 10);
    placed = CImage(30, 20);
    EXPECT_EQ(placed.point(), CPoint(7, 9));
    EXPECT_EQ(placed.width(), 30);
    placed.setPoint(CPoint(1, 2));
    EXPECT_EQ(placed.point(), CPoint(1, 2));
}

} // namespace
} // namespace Poker::scl
