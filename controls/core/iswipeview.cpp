#include "controls/core/iswipeview.h"

#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

ISwipeView* ISwipeView::createInstance(int /*kind*/)
{
    // Kind 1 is the Qt Quick backend's, which will build its swipe view here; the widget
    // backend has none, and other kinds have no backend.
    return nullptr;
}

ISwipeView::ISwipeView() = default;

ISwipeView::~ISwipeView() = default;

IControl& ISwipeView::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "iswipeview", "control");
    return *ptr;
}

void ISwipeView::create(IWindow* /*parent*/, const CPosition& position, const CFontDesc& /*font*/,
                        unsigned /*style*/, int /*id*/)
{
    IControl& own = control();
    if (!own.window().isWindow()) {
        return;
    }
    if (!m_images.isEmpty()) {
        showImage(m_imageColumn, m_imageRow);
    }
    own.setPosition(position);
}

void ISwipeView::showImage(int column, int row)
{
    m_imageColumn = column;
    m_imageRow = row;
    if (m_images.isEmpty()) {
        return;
    }
    IControl& own = control();
    own.updatePosition();
    if (own.window().isWindow()) {
        own.window().applyTextColor();
    }
}

void ISwipeView::createWithImage(IWindow* parent, const CPosition& position, const CFontDesc& font,
                                 const CImage& image, unsigned style, int id)
{
    if (!image.isNull()) {
        m_images.loadImage(image, 1, 1);
    }
    create(parent, position, font, style, id);
}

} // namespace Poker::scl
