#include "controls/core/sclformbackground.h"

#include "controls/core/iform.h"

#if __has_include("controls/core/istatic.h")
#include "controls/core/istatic.h"
#define VQ_FORM_BACKGROUND_STATIC 1
#endif

namespace Poker::scl {

CFormBackground::CFormBackground(IForm* form) : m_form(form) {}

CFormBackground::~CFormBackground()
{
#ifdef VQ_FORM_BACKGROUND_STATIC
    delete m_background;
#endif
}

CSize CFormBackground::fitToDesignAspect(const CSize& size) const
{
    return fitToAspect(size, m_designSize);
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
#ifdef VQ_FORM_BACKGROUND_STATIC
    if (m_background != nullptr && m_background->window().isWindow()) {
        m_background->updatePosition();
    }
#endif
}

#ifdef VQ_FORM_BACKGROUND_STATIC

CSize CFormBackground::shownCellSize() const
{
    if (m_background == nullptr || m_background->images().isEmpty()) {
        return {};
    }
    const CImage& cell =
        m_background->images().imageAt(m_background->imageColumn(), m_background->imageRow());
    return CSize(cell.width(), cell.height());
}

IStatic* CFormBackground::backgroundStatic()
{
    if (m_background == nullptr) {
        m_background = IStatic::createInstance(m_form->window().uiKind(), nullptr);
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
    if (m_background != nullptr && m_background->window().isWindow()) {
        m_background->window().destroyWindow();
    }
}

void CFormBackground::setBackgroundImage(const CImage& image)
{
    IStatic* background = backgroundStatic();
    if (background == nullptr) {
        return;
    }
    background->images().loadImage(image, 1, 1);
    if (background->window().isWindow()) {
        background->showImage(0, 0);
    }
    fitToBackground();
}

#else

// Until the static control exists a form has no picture: its size is its creator's.
CSize CFormBackground::shownCellSize() const
{
    return {};
}
IStatic* CFormBackground::backgroundStatic()
{
    return nullptr;
}
void CFormBackground::createBackground() {}
void CFormBackground::destroyBackgroundWindow() {}
void CFormBackground::setBackgroundImage(const CImage& /*image*/) {}

#endif

} // namespace Poker::scl
