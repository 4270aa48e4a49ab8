#include "controls/core/sclcontrolbitmap.h"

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

} // namespace Poker::scl
