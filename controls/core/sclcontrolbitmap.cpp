#include "controls/core/sclcontrolbitmap.h"

#include "controls/core/icontrol.h"
#include "controls/core/sclresizerule.h"

namespace Poker::scl {

CControlBitmap::~CControlBitmap() = default;

void CControlBitmap::unloadImages()
{
    for (int row = 0; row < m_images.rows(); ++row) {
        for (int col = 0; col < m_images.cols(); ++col) {
            m_images.imageAt(col, row).unload();
        }
    }
}

void CControlBitmap::reloadImages()
{
    for (int row = 0; row < m_images.rows(); ++row) {
        for (int col = 0; col < m_images.cols(); ++col) {
            m_images.imageAt(col, row).reload();
        }
    }
}

void CControlBitmap::fitMatrixToPosition(CImageMatrix& matrix, const CPosition& position)
{
    if (matrix.isEmpty() || !matrix.sourceImage().isSvg()) {
        return;
    }
    const bool widthDiffers = position.hasWidth && matrix.cellWidth() != position.width;
    const bool heightDiffers = position.hasHeight && matrix.cellHeight() != position.height;
    if (!widthDiffers && !heightDiffers) {
        return;
    }
    const int cellWidth = position.hasWidth ? position.width : matrix.cellWidth();
    const int cellHeight = position.hasHeight ? position.height : matrix.cellHeight();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    const int cols = matrix.cols();
    const int rows = matrix.rows();
    CImage rendered;
    matrix.sourceImage().scaled(cellWidth * cols, cellHeight * rows, rendered);
    if (!rendered.isNull()) {
        matrix.loadImage(rendered, static_cast<unsigned>(cols), static_cast<unsigned>(rows));
    }
}

CControlBitmap::CStatePaintRow CControlBitmap::statePaintRow(int visualState,
                                                             std::uint32_t styleFlags, int rows)
{
    CStatePaintRow paint;
    if ((visualState & visualDisabled) != 0) {
        if ((styleFlags & styleHasDisabledImage) != 0) {
            paint.row = (styleFlags & styleHasHotImage) != 0 ? 3 : 2;
        } else {
            paint.opacity = kDisabledOpacity;
        }
    } else if ((visualState & visualPressed) != 0) {
        paint.row = 1;
    } else if ((visualState & visualHovered) != 0 && (styleFlags & styleHasHotImage) != 0) {
        paint.row = 2;
    }
    if (paint.row >= rows) {
        paint.row = 0;
    }
    return paint;
}

CSize CControlBitmap::scaledCellSize(const CPosition& position, const CControlScaler& scaler,
                                     bool explicitSizeWins) const
{
    const int width = explicitSizeWins && position.hasWidth ? position.width : m_images.cellWidth();
    const int height =
        explicitSizeWins && position.hasHeight ? position.height : m_images.cellHeight();
    return CSize(scaler.scaleX(width), scaler.scaleY(height));
}

} // namespace Poker::scl
