#include "controls/core/itrackbar.h"

#include "controls/core/sclimage.h"

namespace Poker::scl {

ITrackBar::ITrackBar(ITrackBarEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "itrackbar",
               "ITrackBar");
}

ITrackBar::~ITrackBar() = default;

IControl& ITrackBar::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "itrackbar", "control");
    return *ptr;
}

void ITrackBar::create(IWindow* /*parent*/, const CPosition& position, unsigned /*flags*/,
                       int /*id*/)
{
    IControl& own = control();
    if (own.window().isWindow()) {
        own.setPosition(position);
    }
}

void ITrackBar::createWithImage(IWindow* parent, const CPosition& position, const CImage& groove,
                                const CImage& thumb, unsigned flags, int id)
{
    if (!groove.isNull()) {
        m_images.loadImage(groove, 1, 1);
    }
    if (!thumb.isNull()) {
        m_thumbImages.loadImage(thumb, 1, static_cast<unsigned>(thumbRowCount(flags)));
    }
    create(parent, position, flags, id);
}

int ITrackBar::thumbRowCount(unsigned flags)
{
    return (flags & styleHasHotImage) != 0 ? 2 : 1;
}

void ITrackBar::notifyValueChanged(int value)
{
    m_eventProcessor->trackBarValueChanged(this, value);
}

void ITrackBar::notifyReleased()
{
    m_eventProcessor->trackBarReleased(this);
}

} // namespace Poker::scl
