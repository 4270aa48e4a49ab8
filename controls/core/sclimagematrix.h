#pragma once
// A sprite sheet: one source image cut into a grid of equal cells, each cell a CImage of its
// own. Cells are views on the sheet (made with CImage::copyRect), so cells of vector sheets
// are re-rendered and cells of raster sheets re-read when they are scaled.
//
// Cells are stored row by row: column c of row r is at c + r x cols.
//
// GUI thread only, like CImage.

#include "base/string_utf8.h"
#include "controls/core/sclimage.h"

#include <cstdint>
#include <vector>

class QRegion;

namespace Poker::scl {

class CImageMatrix
{
public:
    CImageMatrix();
    ~CImageMatrix();

    // Loads the file whole and cuts it; false (the matrix unchanged) when it does not load.
    // Zero counts are programming errors.
    bool loadImage(const orv::base::CStringUtf8& path, unsigned nCols, unsigned nRows);
    // Cuts the image into nCols x nRows cells of (width / nCols, height / nRows), each
    // truncated; false (the matrix unchanged, with a warning for the counts) for a null
    // image or for more columns or rows than the image has pixels.
    bool loadImage(const CImage& image, unsigned nCols, unsigned nRows);
    // Replaces the sheet and cuts it again with the current grid; a sheet replacing another
    // is scaled to the old one's size.
    void setImage(const CImage& image);

    // The index must be below the cell count (fatal otherwise).
    CImage& imageAt(int col, int row);
    const CImage& imageAt(int col, int row) const;
    // Empty when there are no cells.
    QRegion regionAt(int col, int row) const;
    bool isEmpty() const { return m_imgs.empty(); }
    // No cells and no grid; the cell size and the sheet stay.
    void clear();
    // The largest display width and height among the cells.
    void updateCellSize();
    // Renders every cell that is not animated now rather than at first paint.
    void preload();
    // Every cell scaled (a cell of the common size to exactly w x h, others proportionally),
    // then the sheet to cols x w by rows x h.
    void scaleCells(int w, int h);
    // The cell becomes the part of itself inside the margins.
    void trimCell(int col, int row, int left, int top, int right, int bottom);

    std::int32_t rows() const { return m_rows; }
    std::int32_t cols() const { return m_cols; }
    std::int32_t cellWidth() const { return m_cellWidth; }
    std::int32_t cellHeight() const { return m_cellHeight; }
    const CImage& sourceImage() const { return m_sourceImage; }
    std::size_t cellCount() const { return m_imgs.size(); }

private:
    int checkedIndex(int col, int row) const;

    std::int32_t m_rows = 0;
    std::int32_t m_cols = 0;
    std::int32_t m_cellWidth = 0;
    std::int32_t m_cellHeight = 0;
    CImage m_sourceImage;
    std::vector<CImage> m_imgs;
};

} // namespace Poker::scl
