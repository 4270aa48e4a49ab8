#include "controls/core/sclimagematrix.h"
#include "controls/core/tests/sclimage_test_support.h"

#include <gtest/gtest.h>

namespace Poker::scl::imagetest {
namespace {

using orv::base::CStringUtf8;

using ImageMatrixTest = ImageFilesTest;

// A sheet whose cells are told apart by colour: cell (c, r) is filled with red = 40 c + 1,
// green = 40 r + 1.
QImage colouredSheet(int cols, int rows, int cellW, int cellH)
{
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            painter.fillRect(c * cellW, r * cellH, cellW, cellH, QColor(40 * c + 1, 40 * r + 1, 0));
        }
    }
    return sheet;
}

TEST_F(ImageMatrixTest, SheetsAreCutIntoCellsOfTruncatedSize)
{
    const struct
    {
        int width;
        int height;
        unsigned cols;
        unsigned rows;
        int cellW;
        int cellH;
        int lastCol;
        int lastRow;
        CPosition lastSource;
    } cases[] = {
        {120, 40, 3, 1, 40, 40, 2, 0, CPosition(80, 0, 40, 40)},
        {100, 30, 3, 2, 33, 15, 2, 1, CPosition(66, 15, 33, 15)}, // 100 / 3: the last column unseen
        {50, 50, 1, 1, 50, 50, 0, 0, CPosition(0, 0, 50, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " " << c.cols << "x" << c.rows);
        const CStringUtf8 file = writePng(QStringLiteral("sheet%1.png").arg(c.width),
                                          solid(c.width, c.height, Qt::gray));
        CImageMatrix matrix;
        ASSERT_TRUE(matrix.loadImage(file, c.cols, c.rows));
        EXPECT_EQ(matrix.cellWidth(), c.cellW);
        EXPECT_EQ(matrix.cellHeight(), c.cellH);
        EXPECT_EQ(matrix.cellCount(), std::size_t(c.cols * c.rows));
        const CImage& last = matrix.imageAt(c.lastCol, c.lastRow);
        EXPECT_EQ(last.sourceRect(), c.lastSource);
        EXPECT_EQ(last.sizeRef(), CSize(c.cellW, c.cellH));
        EXPECT_EQ(last.path(), file); // a view on the sheet
    }
}

TEST_F(ImageMatrixTest, CellsShowTheirOwnPartOfTheSheet)
{
    CImageMatrix matrix;
    ASSERT_TRUE(
        matrix.loadImage(writePng(QStringLiteral("c.png"), colouredSheet(3, 2, 10, 8)), 3, 2));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            EXPECT_EQ(pixelAt(matrix.imageAt(c, r).pixmap(), 5, 4),
                      QColor(40 * c + 1, 40 * r + 1, 0));
        }
    }
    EXPECT_FALSE(matrix.regionAt(1, 1).isEmpty());
    EXPECT_THROW(matrix.imageAt(-1, 0), std::out_of_range);
}

TEST_F(ImageMatrixTest, AFailedLoadKeepsThePreviousContent)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(writePng(QStringLiteral("k.png"), solid(40, 20, Qt::red)), 2, 1));
    const ImageLogWatch log;
    EXPECT_FALSE(matrix.loadImage(path(QStringLiteral("missing.png")), 4, 4));
    EXPECT_FALSE(matrix.loadImage(CImage(), 4, 4));
    EXPECT_FALSE(matrix.loadImage(CImage(40, 20), 41, 1));
    EXPECT_FALSE(matrix.loadImage(CImage(40, 20), 1, 4000000000u));
    EXPECT_TRUE(log.warned());
    EXPECT_EQ(matrix.cols(), 2);
    EXPECT_EQ(matrix.cellCount(), 2u);
}

TEST_F(ImageMatrixTest, SetImageKeepsTheSizeOfTheSheetItReplaces)
{
    CImageMatrix matrix;
    ASSERT_TRUE(
        matrix.loadImage(writePng(QStringLiteral("old.png"), solid(120, 40, Qt::red)), 3, 1));
    CImage larger;
    ASSERT_TRUE(larger.load(writePng(QStringLiteral("new.png"), solid(240, 80, Qt::blue))));
    matrix.setImage(larger);
    EXPECT_EQ(matrix.sourceImage().sizeRef(), CSize(120, 40));
    EXPECT_EQ(matrix.imageAt(2, 0).sizeRef(), CSize(40, 40));
    EXPECT_EQ(pixelAt(matrix.imageAt(2, 0).pixmap(), 20, 20), QColor(Qt::blue));
}

TEST_F(ImageMatrixTest, ScaleCellsResizesEveryCellAndTheSheet)
{
    CImageMatrix matrix;
    ASSERT_TRUE(
        matrix.loadImage(writePng(QStringLiteral("s.png"), colouredSheet(3, 1, 40, 40)), 3, 1));
    matrix.scaleCells(20, 20);
    EXPECT_EQ(matrix.cellWidth(), 20);
    EXPECT_EQ(matrix.sourceImage().sizeRef(), CSize(60, 20));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(matrix.imageAt(c, 0).sizeRef(), CSize(20, 20));
        EXPECT_EQ(pixelAt(matrix.imageAt(c, 0).pixmap(), 10, 10), QColor(40 * c + 1, 1, 0));
    }

    // A cell of another size scales in proportion.
    matrix.trimCell(0, 0, 5, 0, 5, 0); // 10 x 20
    matrix.scaleCells(40, 40);
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(20, 40));
    EXPECT_EQ(matrix.imageAt(1, 0).sizeRef(), CSize(40, 40));
    matrix.updateCellSize();
    EXPECT_EQ(matrix.cellWidth(), 40);
}

TEST_F(ImageMatrixTest, TrimCellKeepsTheMiddleAndClearKeepsTheCellSize)
{
    QImage framed = solid(40, 40, Qt::red);
    {
        QPainter painter(&framed);
        painter.fillRect(2, 2, 36, 36, Qt::blue);
    }
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(writePng(QStringLiteral("t.png"), framed), 1, 1));
    matrix.trimCell(0, 0, 0, 0, 0, 0); // nothing
    EXPECT_EQ(matrix.imageAt(0, 0).sizeRef(), CSize(40, 40));
    matrix.trimCell(0, 0, 2, 2, 2, 2);
    const CImage& cell = matrix.imageAt(0, 0);
    EXPECT_EQ(cell.sizeRef(), CSize(36, 36));
    EXPECT_EQ(pixelAt(cell.pixmap(), 0, 0), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(cell.pixmap(), 35, 35), QColor(Qt::blue));

    matrix.preload();
    matrix.clear();
    EXPECT_TRUE(matrix.isEmpty());
    EXPECT_EQ(matrix.cellWidth(), 40);
    EXPECT_TRUE(matrix.regionAt(0, 0).isEmpty());
}

TEST_F(ImageMatrixTest, VectorSheetsAreCutIntoRenderedViews)
{
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(writeBytes(QStringLiteral("v.svg"), svgHalves(40, 20)), 2, 1));
    EXPECT_TRUE(matrix.imageAt(1, 0).isSvg());
    EXPECT_EQ(pixelAt(matrix.imageAt(1, 0).pixmap(), 10, 10), QColor(0, 0, 255));
    matrix.scaleCells(40, 40);
    EXPECT_EQ(matrix.imageAt(1, 0).pixmap().size(), QSize(40, 40));
    EXPECT_EQ(pixelAt(matrix.imageAt(1, 0).pixmap(), 39, 39), QColor(0, 0, 255));
}

} // namespace
} // namespace Poker::scl::imagetest
