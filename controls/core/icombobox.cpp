#include "controls/core/icombobox.h"

#include "controls/core/sclassert.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

using orv::base::CStringUtf8;

IComboBox::IComboBox(IComboBoxEvents* events) : m_eventProcessor(events) {}

IComboBox::~IComboBox() = default;

IControl& IComboBox::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "icombobox", "control");
    return *ptr;
}

void IComboBox::create(IWindow* /*parent*/, const CPosition& position, const CFontDesc& font,
                       unsigned /*style*/, int /*id*/)
{
    IControl& own = control();
    IWindow& window = own.window();
    if (!window.isWindow()) {
        return;
    }
    window.setFont(font);
    own.setPosition(position);
}

void IComboBox::refreshLook()
{
    IWindow& window = control().window();
    if (!window.isWindow()) {
        return;
    }
    window.applyTextColor();
    window.invalidate();
}

void IComboBox::changeLook(std::int32_t& field, std::int32_t value)
{
    if (field == value) {
        return;
    }
    field = value;
    refreshLook();
}

void IComboBox::changeColor(std::uint32_t& field, std::uint32_t value)
{
    if (field == value) {
        return;
    }
    field = value;
    refreshLook();
}

void IComboBox::setHAlign(int align)
{
    changeLook(m_hAlign, align);
}

void IComboBox::setVAlign(int align)
{
    changeLook(m_vAlign, align);
}

void IComboBox::setPopupListBgColor(std::uint32_t color)
{
    changeColor(m_popupListBgColor, color);
}

void IComboBox::setPopupListBorderColor(std::uint32_t color)
{
    changeColor(m_popupListBorderColor, color);
}

void IComboBox::setPopupListTextColor(std::uint32_t color)
{
    changeColor(m_popupListTextColor, color);
}

void IComboBox::setPopupListSelectionColor(std::uint32_t color)
{
    changeColor(m_popupListSelectionColor, color);
}

void IComboBox::setPopupListSelectionTextColor(std::uint32_t color)
{
    changeColor(m_popupListSelectionTextColor, color);
}

void IComboBox::setPopupListPressedColor(std::uint32_t color)
{
    changeColor(m_popupListPressedColor, color);
}

void IComboBox::setPopupShown(bool shown)
{
    if (m_popupShown == shown) {
        return;
    }
    m_popupShown = shown;
    refreshLook();
}

void IComboBox::resetPopupListColors()
{
    m_popupListBgColor = 0;
    m_popupListBorderColor = 0;
    m_popupListTextColor = 0;
    m_popupListSelectionColor = 0;
    m_popupListSelectionTextColor = 0;
    m_popupListPressedColor = 0;
    refreshLook();
}

int IComboBox::imageStateCount(unsigned style)
{
    int rows = 2;
    if ((style & styleHasDisabledImage) != 0) {
        ++rows;
    }
    if ((style & styleHasHotImage) != 0) {
        ++rows;
    }
    return rows;
}

IComboBox::CSavedItems IComboBox::savedItems() const
{
    CSavedItems items;
    const int n = count();
    items.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        items.emplace_back(itemText(i), itemData(i));
    }
    return items;
}

void IComboBox::restoreItems(const CSavedItems& items)
{
    clear();
    for (const auto& [text, value] : items) {
        addItem(text, value);
    }
}

} // namespace Poker::scl
