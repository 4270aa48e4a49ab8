#include "controls/core/sclimagematrix.h"

#include "controls/core/sclimage_private.h"

#include <QRegion>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Poker::scl {

namespace {

// Misuse of the matrix (zero counts, a cell index out of range) stops the program: it is a
// programming error, not bad input.
[[noreturn]] void matrixMisuse(const char* condition)
{
    std::fprintf(stderr, "Assertion failed: %s (sclimagematrix)\n", condition);
    std::abort();
}

} // namespace

CImageMatrix::CImageMatrix() = default;

CImageMatrix::~CImageMatrix()
{
    while (!m_imgs.empty()) {
        m_imgs.pop_back(); // last first
    }
}

bool CImageMatrix::loadImage(const orv::base::CStringUtf8& path, unsigned nCols, unsigned nRows)
{
    CImage image;
    if (!image.load(path)) {
        return false;
    }
    return loadImage(image, nCols, nRows);
}

bool CImageMatrix::loadImage(const CImage& image, unsigned nCols, unsigned nRows)
{
    if (nRows == 0) {
        matrixMisuse("nRows > 0");
    }
    if (nCols == 0) {
        matrixMisuse("nCols > 0");
    }
    if (image.isNull()) {
        return false;
    }
    if (nCols > static_cast<unsigned>(std::max(image.width(), 0)) ||
        nRows > static_cast<unsigned>(std::max(image.height(), 0))) {
        // Cells narrower than a pixel show nothing, and a skin's absurd counts would
        // allocate millions of them.
        image_detail::warn("Image matrix refused: ", orv::base::CStringUtf8::fromUInt(nCols), "x",
                           orv::base::CStringUtf8::fromUInt(nRows), " cells of a ",
                           orv::base::CStringUtf8::fromInt(image.width()), "x",
                           orv::base::CStringUtf8::fromInt(image.height()), " sheet");
        return false;
    }
    const CImage sheet(image); // the argument may be one of this matrix's own images
    m_sourceImage.clear();
    m_imgs.clear();
    m_rows = static_cast<std::int32_t>(nRows);
    m_cols = static_cast<std::int32_t>(nCols);
    m_imgs.resize(static_cast<std::size_t>(nCols) * nRows);
    m_cellWidth =
        static_cast<std::int32_t>(static_cast<float>(sheet.width()) / static_cast<float>(m_cols));
    m_cellHeight =
        static_cast<std::int32_t>(static_cast<float>(sheet.height()) / static_cast<float>(m_rows));
    setImage(sheet);
    return true;
}

void CImageMatrix::setImage(const CImage& image)
{
    if (m_sourceImage.isNull() || m_sourceImage.sizeRef() == image.sizeRef()) {
        m_sourceImage = image;
    } else {
        CImage resized;
        image.scaled(m_sourceImage.width(), m_sourceImage.height(), resized);
        m_sourceImage = std::move(resized);
    }
    for (std::int32_t r = 0; r < m_rows; ++r) {
        for (std::int32_t c = 0; c < m_cols; ++c) {
            CImage& cell = m_imgs[static_cast<std::size_t>(c + r * m_cols)];
            cell.clear();
            m_sourceImage.copyRect(
                CPosition(c * m_cellWidth, r * m_cellHeight, m_cellWidth, m_cellHeight), cell,
                CPoint(-1, -1));
        }
    }
}

int CImageMatrix::checkedIndex(int col, int row) const
{
    const int index = col + row * m_cols;
    if (!(index < static_cast<int>(m_imgs.size()))) {
        matrixMisuse("idx < (int)m_imgs.size()");
    }
    return index;
}

CImage& CImageMatrix::imageAt(int col, int row)
{
    // A negative index fails the list's own bounds test (std::out_of_range).
    return m_imgs.at(static_cast<std::size_t>(checkedIndex(col, row)));
}

const CImage& CImageMatrix::imageAt(int col, int row) const
{
    return m_imgs.at(static_cast<std::size_t>(checkedIndex(col, row)));
}

QRegion CImageMatrix::regionAt(int col, int row) const
{
    if (m_imgs.empty()) {
        return QRegion();
    }
    return imageAt(col, row).region();
}

void CImageMatrix::clear()
{
    m_rows = 0;
    m_cols = 0;
    m_imgs.clear();
}

void CImageMatrix::updateCellSize()
{
    std::int32_t widest = 0;
    std::int32_t tallest = 0;
    for (const CImage& cell : m_imgs) {
        widest = std::max(widest, cell.width());
        tallest = std::max(tallest, cell.height());
    }
    m_cellWidth = widest;
    m_cellHeight = tallest;
}

void CImageMatrix::preload()
{
    for (CImage& cell : m_imgs) {
        if (!cell.isAnimated()) {
            cell.pixmap();
        }
    }
}

void CImageMatrix::scaleCells(int w, int h)
{
    for (CImage& cell : m_imgs) {
        const int cellW =
            cell.width() == m_cellWidth || m_cellWidth == 0 ? w : cell.width() * w / m_cellWidth;
        const int cellH = cell.height() == m_cellHeight || m_cellHeight == 0
                              ? h
                              : cell.height() * h / m_cellHeight;
        CImage resized;
        cell.scaled(cellW, cellH, resized);
        cell = std::move(resized);
    }
    m_cellWidth = w;
    m_cellHeight = h;
    const int sheetW = m_cols * w;
    const int sheetH = m_rows * h;
    if (!m_sourceImage.isNull() &&
        (m_sourceImage.width() != sheetW || m_sourceImage.height() != sheetH)) {
        CImage resized;
        m_sourceImage.scaled(sheetW, sheetH, resized);
        m_sourceImage = std::move(resized);
    }
}

void CImageMatrix::trimCell(int col, int row, int left, int top, int right, int bottom)
{
    if (m_imgs.empty() || (left == 0 && top == 0 && right == 0 && bottom == 0)) {
        return;
    }
    CImage& cell = imageAt(col, row);
    CImage trimmed;
    cell.copyRect(CPosition(left, top, cell.width() - left - right, cell.height() - top - bottom),
                  trimmed, CPoint(-1, -1));
    cell = std::move(trimmed);
}

} // namespace Poker::scl
