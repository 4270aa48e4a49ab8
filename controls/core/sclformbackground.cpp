#include "controls/core/sclformbackground.h"

#include "controls/core/iform.h"
#include "controls/core/istatic.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

#include <cmath>

namespace Poker::scl {

CFormBackground::CFormBackground(IForm* form) : m_form(form) {}

CFormBackground::~CFormBackground()
{
    delete m_background;
}

CSize CFormBackground::fitToDesignAspect(const CSize& size) const
{
    return fitToAspectAroundExtras(size, m_designSize);
}

CSize CFormBackground::fitToAspectAroundExtras(const CSize& size, const CSize& ratio) const
{
    if (ratio.width <= 0 || ratio.height <= 0) {
        return size;
    }
    const std::int32_t eW = extraWidth();
    const std::int32_t eH = extraHeight();
    const double q = double(ratio.width) / double(ratio.height);
    const auto h = std::int32_t(std::lround(double(size.width - eW) / q)) + eH;
    if (h <= size.height) {
        return CSize(size.width, h);
    }
    return CSize(std::int32_t(std::lround(q * double(size.height - eH))) + eW, size.height);
}

CSize CFormBackground::fitToAspect(const CSize& size, const CSize& ratio)
{
    if (ratio.width <= 0 || ratio.height <= 0 || size.width <= 0 || size.height <= 0) {
        return size;
    }
    // Shrink the side that is too long for the ratio, in 64 bits against overflow.
    const std::int64_t byWidth = std::int64_t(size.width) * ratio.height;
    const std::int64_t byHeight = std::int64_t(size.height) * ratio.width;
    if (byWidth > byHeight) {
        return CSize(std::int32_t(byHeight / ratio.height), size.height);
    }
    if (byWidth < byHeight) {
        return CSize(size.width, std::int32_t(byWidth / ratio.width));
    }
    return size;
}

CSize CFormBackground::areaSize() const
{
    if (m_useDesignSize || m_designSize.width <= 0 || m_designSize.height <= 0) {
        return m_designSize;
    }
    const CPosition client = m_form->window().clientRect();
    CSize area = fitToDesignAspect(CSize(client.width, client.height));
    area.width -= extraWidth();
    area.height -= extraHeight();
    return area;
}

std::int32_t CFormBackground::backgroundWidth() const
{
    const CSize cell = shownCellSize();
    return cell.width > 0 ? cell.width + extraWidth() : 0;
}

std::int32_t CFormBackground::backgroundHeight() const
{
    const CSize cell = shownCellSize();
    return cell.height > 0 ? cell.height + extraHeight() : 0;
}

void CFormBackground::fitToBackground()
{
    const std::int32_t w = backgroundWidth();
    const std::int32_t h = backgroundHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    IWindow& window = m_form->window();
    window.setMinimumSize(10, 10);
    window.setClientSize(w, h);
    if (m_background != nullptr && m_background->staticControl().window().isWindow()) {
        m_background->staticControl().updatePosition();
    }
}

CSize CFormBackground::shownCellSize() const
{
    if (m_background == nullptr || m_background->images().isEmpty()) {
        return {};
    }
    const CImage& cell =
        m_background->images().imageAt(m_background->imageColumn(), m_background->imageRow());
    return CSize(cell.width(), cell.height());
}

IStatic* CFormBackground::createBackgroundStatic()
{
    return nullptr;
}

IStatic* CFormBackground::backgroundStatic()
{
    if (m_background == nullptr) {
        m_background = createBackgroundStatic();
    }
    return m_background;
}

void CFormBackground::createBackground()
{
    IStatic* background = backgroundStatic();
    if (background == nullptr) {
        return;
    }
    background->create(&m_form->window(), CPosition(), orv::base::CStringUtf8(), CFontDesc(), 0,
                       -1);
    // The backend form makes the picture transparent for the mouse (a widget attribute).
    fitToBackground();
}

void CFormBackground::destroyBackgroundWindow()
{
    if (m_background != nullptr && m_background->staticControl().window().isWindow()) {
        m_background->staticControl().window().destroyWindow();
    }
}

void CFormBackground::setBackgroundImage(const CImage& image)
{
    IStatic* background = backgroundStatic();
    if (background == nullptr) {
        return;
    }
    background->images().loadImage(image, 1, 1);
    if (background->staticControl().window().isWindow()) {
        background->showImage(0, 0);
    }
    fitToBackground();
}

} // namespace Poker::scl
