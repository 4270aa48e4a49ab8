#pragma once
// Where a control (or a painted text item) is: its current position in the parent's
// coordinates, its position for the form's design size, and the skin's two resize rules
// ("resize", and "resize-alt" used while the form is being resized).
//
// A position without an explicit width or height (CPosition::hasWidth/hasHeight clear) takes
// the missing one from the item's natural size (getControlSize) at each update; unless the form
// is scaling its controls at that moment, the natural size also becomes the design size.
//
// T distinguishes the users (IControl, CGraphicsText); it carries no behaviour.
//
// Threads: the owner's (GUI thread for controls).

#include "controls/core/sclgeometry.h"
#include "controls/core/sclresizerule.h"

namespace Poker::scl {

class IWindow;

template <class T> class CControlPosition
{
public:
    CControlPosition() = default;
    CControlPosition(const CControlPosition&) = default;
    CControlPosition& operator=(const CControlPosition&) = default;

    // Stores the position as current and design position, then updates.
    virtual void setPosition(const CPosition& position)
    {
        m_position = position;
        m_designPosition = position;
        updatePosition();
    }
    virtual void setDesignPosition(const CPosition& position) { m_designPosition = position; }
    virtual void setResize(const CResizeRule& rule)
    {
        m_resizeRule = rule;
        m_altResizeRule = rule;
    }
    virtual void setResizeAlt(const CResizeRule& rule) { m_altResizeRule = rule; }
    virtual void updatePosition()
    {
        if (!m_position.hasWidth || !m_position.hasHeight) {
            CSize natural;
            if (getControlSize(natural)) {
                if (!m_position.hasWidth) {
                    m_position.width = natural.width;
                }
                if (!m_position.hasHeight) {
                    m_position.height = natural.height;
                }
                afterAutoSize();
                if (!isPositionScaledByForm()) {
                    m_designPosition.size() = m_position.size();
                }
            }
        }
        placeAtPosition(m_position.topLeft());
    }
    // Moves the item down by the height of the window's shown menu bar, if any.
    virtual void moveBelowMenuBar(IWindow* window);
    // The natural size; false when the item has none.
    virtual bool getControlSize(CSize& /*size*/) { return false; }
    virtual void afterAutoSize() {}

    const CPosition& position() const { return m_position; }
    const CPosition& designPosition() const { return m_designPosition; }
    const CResizeRule& resizeRule() const { return m_resizeRule; }
    const CResizeRule& altResizeRule() const { return m_altResizeRule; }

protected:
    virtual ~CControlPosition() = default;

    // Whether the owning form is scaling its controls now (controls answer; items do not).
    virtual bool isPositionScaledByForm() const { return false; }
    // Puts the Qt object at the top-left with the current size (controls with a window).
    virtual void placeAtPosition(const CPoint& /*topLeft*/) {}

    CPosition m_position;
    CPosition m_designPosition;
    CResizeRule m_resizeRule;
    CResizeRule m_altResizeRule;
};

// The menu-bar height comes from the window's backend, so the definition needs IWindow.
std::int32_t shownMenuBarHeight(IWindow* window);

template <class T> void CControlPosition<T>::moveBelowMenuBar(IWindow* window)
{
    const std::int32_t height = shownMenuBarHeight(window);
    if (height > 0) {
        CPosition moved = m_position;
        moved.y += height;
        setPosition(moved);
    }
}

} // namespace Poker::scl
