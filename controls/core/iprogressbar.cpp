#include "controls/core/iprogressbar.h"

#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

using orv::base::CStringUtf8;

IProgressBar::IProgressBar(int orientation) : m_orientation(orientation), m_format("%1%%") {}

IProgressBar::~IProgressBar() = default;

IControl& IProgressBar::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "iprogressbar", "control");
    return *ptr;
}

void IProgressBar::setOrientation(int orientation)
{
    m_orientation = orientation;
}

void IProgressBar::setFormat(const CStringUtf8& format)
{
    m_format = format;
}

void IProgressBar::create(IWindow* /*parent*/, const CPosition& position, const CFontDesc& font,
                          unsigned /*style*/, int /*id*/)
{
    IControl& own = control();
    IWindow& window = own.window();
    const bool restored = m_rangeRestored;
    m_rangeRestored = false;
    if (!window.isWindow()) {
        return;
    }
    window.setFont(font);
    own.setPosition(position);
    setOrientation(m_orientation);
    if (restored) {
        return;
    }
    setMaximum(100);
    setMinimum(0);
    setValue(0);
}

void IProgressBar::createWithImage(IWindow* parent, const CPosition& position,
                                   const CFontDesc& font, const CImage& image, unsigned style,
                                   int id)
{
    if (!image.isNull()) {
        m_images.loadImage(image, 1, 1);
    }
    create(parent, position, font, style, id);
}

CStringUtf8 IProgressBar::valueText() const
{
    return m_format.arg(CStringUtf8::fromInt(value()));
}

int IProgressBar::imageStateCount(unsigned style)
{
    return (style & 0x4000) != 0 ? 1 : 2;
}

double IProgressBar::fillFraction(int minimum, int maximum, int value)
{
    if (maximum == minimum) {
        return 0.0;
    }
    return (static_cast<double>(value) - minimum) / (static_cast<double>(maximum) - minimum);
}

} // namespace Poker::scl
