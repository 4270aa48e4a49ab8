#pragma once
// What every child control of a form adds to its window: a stored position in the form's
// design coordinates with the resize rules that adapt it, the style flags given at creation,
// the visual state that picks pictures and colours, the tool tip, and the save-and-restore
// protocol that lets a control throw away its Qt object and build a new one (a skin change, a
// switch of layout) without losing its enabled state, visibility or text.
//
// IControl is not itself a window: CControlImpl<W> joins it with a backend window W
// (CWidgetWindow, later CQuickWindow), and every concrete control derives from that through its
// interface template (controls/README.md).
//
// Saved parameters: IControl appends enabled, hidden and text at the back; a derived control
// first runs the inherited save and then puts its own values in FRONT, so that its restore
// takes them from the front before running the inherited restore.
//
// Threads: GUI thread only.

#include "controls/core/iwindow.h"
#include "controls/core/sclcontrolposition.h"

#include <any>
#include <cstdint>
#include <deque>

namespace Poker::scl {

class CControlScaler;

using CSavedParams = std::deque<std::any>;

// Style flag bits that every control reads.
enum ControlStyleFlag : std::uint32_t
{
    styleHasHotImage = 0x8,
    styleHasDisabledImage = 0x20,
    styleStartsHidden = 0x40,
    styleNoTabStop = 0x800,
};

// Visual state bits: 1 enabled or 2 disabled, plus 4 while the pointer is over the control;
// controls add 8 while pressed, down, checked or open.
enum VisualStateBit : int
{
    visualEnabled = 1,
    visualDisabled = 2,
    visualHovered = 4,
    visualPressed = 8,
};

// The opacity of a disabled control drawn from pictures without a disabled row.
constexpr double kDisabledOpacity = 144.0 / 255.0;

class IControl : public CControlPosition<IControl>
{
public:
    IControl() = default;
    ~IControl() override;
    IControl(const IControl&) = delete;
    IControl& operator=(const IControl&) = delete;

    void updatePosition() override;

    virtual int visualState() const;
    virtual bool lacksDisabledImage() const;
    virtual orv::base::CStringUtf8 toolTip() const = 0;
    virtual void setToolTip(const orv::base::CStringUtf8& tip) = 0;
    // Saves what only the Qt object holds and destroys it; stores the new flags.
    virtual CSavedParams saveParams(std::uint32_t newStyleFlags);
    // Binds the new Qt object (postCreateWindow) and restores the saved values.
    virtual void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                                   CSavedParams& savedParams) = 0;

    // The last step of a form's layout of this control, after its position, text offsets and
    // fonts: the kinds with inner parts sized from the design (button icons, rich-edit
    // documents, grid rows and columns, list cells) rescale them. `scaler` maps the form's
    // design size onto the kept size and holds the control's rule; an override may set other
    // rules on it. `resizing` selects the alternative rules (the form is being resized).
    virtual void layoutInnerParts(CControlScaler& /*scaler*/, bool /*resizing*/) {}

    // The window half of this control.
    virtual IWindow& window() = 0;
    virtual const IWindow& window() const = 0;

    std::uint32_t styleFlags() const { return m_styleFlags; }
    // Groups of buttons change the look bits of their members and write them back later.
    void setStyleFlags(std::uint32_t flags) { m_styleFlags = flags; }
    bool isDefaultDrawing() const { return m_defaultDrawing; }
    // Set by a control's creation when it has no pictures: Qt then draws its own look.
    void setDefaultDrawing(bool on) { m_defaultDrawing = on; }
    bool isScaledByForm() const;
    bool isScaledByForm(const IWindow* form) const;
    CControlScaler controlScaler() const;
    // Places the window by the current scale without changing the stored position.
    void placeWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    // Removes and returns the front value; an empty list is misuse.
    static std::any extractFrontSavedParam(CSavedParams& savedParams);
    template <class V> static V takeFrontSavedParam(CSavedParams& savedParams)
    {
        return std::any_cast<V>(extractFrontSavedParam(savedParams));
    }

    // Anchor codes to Qt alignment flags: 0 left/top, 2 right/bottom, others centre.
    static int alignmentFlags(int hAnchor, int vAnchor);
    static int horizontalAlignment(int hAnchor);
    static int verticalAlignment(int vAnchor);

protected:
    // The restore half of postCreateControlAndRestoreParams, once the window is bound.
    void restoreParams(CSavedParams& savedParams);
    bool isPositionScaledByForm() const override { return isScaledByForm(); }
    void placeAtPosition(const CPoint& topLeft) override;

    std::uint32_t m_styleFlags = 0;
    bool m_defaultDrawing = false;

private:
    const IFormGeometry* nearestForm(const IWindow** formWindow) const;
};

template <class W> class CControlImpl : public IControl, public W
{
public:
    CControlImpl() = default;
    CControlImpl(QObject* object, bool ownsObject) : IControl(), W(object, ownsObject)
    {
        if (W::isWindow()) {
            m_position = W::windowRect();
            m_designPosition = m_position;
        }
    }
    ~CControlImpl() override = default;

    using W::setGeometry;
    void setGeometry(const CPosition& position) override
    {
        W::setGeometry(position);
        m_position = position;
    }
    void setFont(const CFontDesc& font) override
    {
        W::setFont(font);
        if (W::isWindow()) {
            updatePosition();
        }
    }
    void setAltFont(const CFontDesc& font) override
    {
        W::setAltFont(font);
        if (W::isWindow()) {
            updatePosition();
        }
    }
    void setHoverFont(const CFontDesc& font) override
    {
        W::setHoverFont(font);
        if (W::isWindow()) {
            updatePosition();
        }
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        W::postCreateWindow(object, id);
        restoreParams(savedParams);
    }

    IWindow& window() override { return *this; }
    const IWindow& window() const override { return *this; }
};

} // namespace Poker::scl
