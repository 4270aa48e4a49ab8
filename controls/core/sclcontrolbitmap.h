#pragma once
// The pictures of a control that shows one per visual state: the first base of the control
// interfaces with pictures (IStatic, IButton, ICheckBox, ITrackBar, IEdit, ...). For controls
// with states the rows of the matrix are the states (one column); a matrix without cells means
// the control has no pictures and Qt draws its default look.
//
// Unloading frees the pixels of every cell (row by row, column by column) while keeping what
// rebuilds them; reloading rebuilds them. Forms unload the pictures of hidden windows.
//
// Threads: GUI thread only.

#include "controls/core/sclgeometry.h"
#include "controls/core/sclimagematrix.h"

#include <cstdint>

namespace Poker::scl {

class CControlScaler;

class CControlBitmap
{
public:
    CControlBitmap() = default;
    CControlBitmap(const CControlBitmap&) = delete;
    CControlBitmap& operator=(const CControlBitmap&) = delete;
    virtual ~CControlBitmap();

    virtual void unloadImages();
    virtual void reloadImages();

    // Re-renders a matrix cut from a vector picture at the position's explicit width and
    // height (one cell's size); raster pictures and empty matrices are left as they are.
    static void fitMatrixToPosition(CImageMatrix& matrix, const CPosition& position);

    // The row of a column of state pictures (0 normal, 1 pressed or open, 2 hovered when the
    // control has hover pictures; disabled in row 2, or 3 after a hover row) and the opacity
    // to draw it with: without a disabled row a disabled control shows row 0 dimmed. A row the
    // matrix does not have falls back to 0. Buttons have more states and rows of their own.
    struct CStatePaintRow
    {
        int row = 0;
        double opacity = 1.0;
    };
    static CStatePaintRow statePaintRow(int visualState, std::uint32_t styleFlags, int rows);

    // One cell's size, or the position's explicit width and height where it has them and
    // `explicitSizeWins`, mapped by the control's scaler: the size a control drawn from its
    // pictures asks for.
    CSize scaledCellSize(const CPosition& position, const CControlScaler& scaler,
                         bool explicitSizeWins) const;

    CImageMatrix& images() { return m_images; }
    const CImageMatrix& images() const { return m_images; }

protected:
    CImageMatrix m_images;
};

} // namespace Poker::scl
