#include "controls/core/icheckbox.h"

#include "controls/core/sclassert.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

using orv::base::CStringUtf8;

ICheckBox::ICheckBox(ICheckBoxEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "icheckbox",
               "ICheckBox");
}

ICheckBox::~ICheckBox() = default;

IControl& ICheckBox::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "icheckbox", "control");
    return *ptr;
}

const IControl& ICheckBox::control() const
{
    const auto* ptr = dynamic_cast<const IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "icheckbox", "control");
    return *ptr;
}

void ICheckBox::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text,
                       const CFontDesc& font, unsigned /*flags*/, int /*id*/,
                       const CFontDesc* altFont)
{
    IControl& own = control();
    IWindow& window = own.window();
    if (!window.isWindow()) {
        return;
    }
    own.setDefaultDrawing(m_images.isEmpty());
    window.setFont(font);
    window.setAltFont(altFont != nullptr ? *altFont : font);
    own.setPosition(position);
    // A re-created control keeps the text restored from its previous Qt object.
    window.setText(text.isEmpty() ? window.text() : text);
}

void ICheckBox::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                                const CFontDesc& font, const CImage& image, unsigned flags, int id,
                                const CFontDesc* altFont)
{
    if (!image.isNull()) {
        m_images.loadImage(image, 1, static_cast<unsigned>(imageRowCount(flags)));
    }
    create(parent, position, text, font, flags, id, altFont);
}

bool ICheckBox::hasRadioStyle() const
{
    const IControl& own = control();
    return own.window().isWindow() && (own.styleFlags() & styleRadioAny) != 0;
}

int ICheckBox::imageRowCount(unsigned flags)
{
    return 2 + ((flags & styleHasHotImage) != 0 ? 1 : 0) +
           ((flags & styleHasDisabledImage) != 0 ? 1 : 0);
}

CPoint ICheckBox::textOrigin() const
{
    const IControl& own = control();
    if (own.isDefaultDrawing()) {
        return CPoint(20, 0);
    }
    const CPoint offset = own.window().textOffsetTopLeft();
    if (offset.x != 0 || offset.y != 0) {
        return offset;
    }
    std::int32_t x = m_images.cellWidth() + 2;
    if (own.isScaledByForm()) {
        x = own.controlScaler().scaleX(x);
    }
    return CPoint(x, 0);
}

bool ICheckBox::naturalSize(CSize& size) const
{
    const IControl& own = control();
    const CPosition& position = own.position();
    const CStringUtf8 text = own.window().text();
    const CSize measured = own.window().textSize(text, position.hasWidth ? position.width : 0);
    const CPoint origin = textOrigin();
    if (own.isDefaultDrawing()) {
        size = CSize(origin.x + measured.width, measured.height >= 21 ? measured.height : 20);
        return true;
    }
    CSize cell(m_images.cellWidth(), m_images.cellHeight());
    if (own.isScaledByForm()) {
        const CControlScaler scaler = own.controlScaler();
        cell = CSize(scaler.scaleX(cell.width), scaler.scaleY(cell.height));
    }
    size = CSize(std::max(cell.width, origin.x + measured.width),
                 std::max(cell.height, origin.y + measured.height));
    return true;
}

void ICheckBox::notifyStateChanged()
{
    m_eventProcessor->checkBoxChanged(this);
}

} // namespace Poker::scl
