#pragma once
// The push button: a vertical strip of state pictures (normal, pressed, then hover, disabled and
// pressed-and-hovered when the style flags announce them), an optional icon strip drawn over
// it, and a text. Besides Qt's down and checked states it keeps a latched pushed state of its
// own (tabs and toggles; CButtonsGroup drives it) that survives a re-creation of the Qt object.
// A button made with clickOnHold reports its click after 200 ms of holding, or at the release
// when released earlier; adjustWidth widens the pictures to fit a one-line text.
//
// IButton holds the state and the logic without Qt; CButtonImpl<TControlImpl> joins it to a
// backend control; the backend class (CWidgetButton) makes and paints the Qt object and calls
// notifyClicked. Clicks go to the one IButtonEvents receiver (usually the owning form).
//
// The factory's definition lives in the widgets library (it builds CWidgetButton).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>

namespace Poker::scl {

class CFontDesc;
class CImage;
class IButton;
class IWindow;

class IButtonEvents
{
public:
    virtual void buttonClicked(IButton* button) = 0;

    virtual ~IButtonEvents() = default;
};

// Style bits of buttons beyond the common ones (icontrol.h).
enum ButtonStyleFlag : std::uint32_t
{
    styleHotPair = 0x2,
    styleHovered = 0x4,
    styleHasPressedHotImage = 0x1000,
    styleSingleImage = 0x4000,
};

// The icon drawn over the state picture, one row per state row.
struct CButtonIcon
{
    CImageMatrix m_images;
    CSize m_designSize;
    // Relative to the button; a side without hasWidth / hasHeight takes the icon cell's size.
    CPosition m_position;
    CPosition m_designPosition;
    CResizeRule m_resize;
    CResizeRule m_resizeAlt;
};

class IButton : public CControlBitmap
{
public:
    // The time a clickOnHold button must be held before it reports.
    static constexpr int kClickOnHoldMs = 200;

    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr.
    static IButton* createInstance(int kind, IButtonEvents* eventProcessor, bool clickOnHold,
                                   bool adjustWidth);

    IButton(IButtonEvents* eventProcessor, bool clickOnHold, bool adjustWidth);
    ~IButton() override;

    // The backend makes its Qt object and then runs this common part: fonts, position and the
    // fitting of the pictures to the text.
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const CFontDesc& font, unsigned flags,
                        int id, const CFontDesc* altFont = nullptr,
                        const CFontDesc* hoverFont = nullptr);
    virtual bool isDown() const = 0;
    virtual void setDown(bool down) = 0;
    virtual bool isCheckable() const = 0;
    virtual void setCheckable(bool checkable) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool autoRepeat() const = 0;
    virtual void setAutoRepeat(bool autoRepeat) = 0;
    // A programmatic click on an enabled button; reports like a user click.
    virtual void click() = 0;

    void setPushed(bool pushed);
    bool isPushed() const { return m_pushed; }
    void setTextAlignment(int alignment);
    void setTextVerticalAlignment(int alignment);
    int textAlignment() const { return m_textAlignment; }
    int textVerticalAlignment() const { return m_textVerticalAlignment; }
    bool clickOnHold() const { return m_clickOnHold; }
    bool adjustWidth() const { return m_adjustWidth; }
    void setAdjustWidth(bool adjust) { m_adjustWidth = adjust; }
    CButtonIcon& icon() { return m_icon; }
    const CButtonIcon& icon() const { return m_icon; }

    void createWithImage(IWindow* parent, const CPosition& position,
                         const orv::base::CStringUtf8& text, const CFontDesc& font,
                         const CImage& image, unsigned flags, int id,
                         const CFontDesc* altFont = nullptr, const CFontDesc* hoverFont = nullptr);
    // Rows of the state pictures: 1 with 0x4000, else 2 + hover (0x8) + disabled (0x20) +
    // pressed-and-hovered (0x1000).
    static int imageRowCount(unsigned flags);
    // The rectangle the text is drawn in: rect (the client rectangle when null) less the text
    // offsets, or less 5 pixels on each side when there are none and it is wider than 10.
    CPosition textRect(CPosition rect) const;
    // Widens (or narrows) every picture so that the text fits: caps of the cell height copied,
    // the middle column stretched. Only without a fixed width, with pictures and a text.
    void fitImagesToText(const orv::base::CStringUtf8& text);
    // Which picture row the visual state shows, and the opacity factor to draw it with.
    // holdPending: a clickOnHold press whose timer still runs (not drawn as pressed yet).
    struct CPaintRow
    {
        int row = 0;
        double opacity = 1.0;
    };
    static CPaintRow paintRow(int visualState, unsigned flags, bool holdPending);

    void notifyClicked();

    // The form's layout of the icon: with pictures and a proportional width or height rule
    // (the alternative rule while resizing), the cells take the design size mapped by the
    // scaler and the icon's position its design position mapped. False when nothing changed.
    bool layoutIcon(CControlScaler& scaler, bool resizing);

protected:
    IControl& control();
    const IControl& control() const;

    CButtonIcon m_icon;
    bool m_clickOnHold;
    bool m_adjustWidth;
    std::int32_t m_textAlignment = 1;
    std::int32_t m_textVerticalAlignment = 1;
    bool m_pushed = false;
    IButtonEvents* m_eventProcessor;
};

template <class TControlImpl> class CButtonImpl : public IButton, public TControlImpl
{
public:
    CButtonImpl(IButtonEvents* eventProcessor, bool clickOnHold, bool adjustWidth)
        : IButton(eventProcessor, clickOnHold, adjustWidth)
    {}
    ~CButtonImpl() override = default;

    int visualState() const override
    {
        int state = TControlImpl::visualState();
        if (m_pushed || (TControlImpl::isWindow() && (isDown() || isChecked()))) {
            state |= visualPressed;
        }
        return state;
    }
    bool isAltFontActive() const override
    {
        return TControlImpl::isWindow() && (visualState() & visualPressed) != 0;
    }
    bool isHoverFontActive() const override
    {
        if (!TControlImpl::isWindow() || (TControlImpl::m_styleFlags & styleHasHotImage) == 0) {
            return false;
        }
        const int state = visualState();
        return (state & visualHovered) != 0 && (state & visualPressed) == 0;
    }
    void setText(const orv::base::CStringUtf8& text) override
    {
        const orv::base::CStringUtf8 shown = this->displayText(text);
        this->refreshText(shown);
        if (m_adjustWidth && shown.find(std::uint32_t('\n')) == shown.end()) {
            fitImagesToText(shown);
        }
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (m_pushed && TControlImpl::isWindow() && !isDown()) {
            m_pushed = false;
            setPushed(true);
        }
    }
    bool getControlSize(CSize& size) override
    {
        if (TControlImpl::isDefaultDrawing() || m_images.isEmpty()) {
            size = TControlImpl::m_position.size();
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (TControlImpl::isScaledByForm()) {
            const CControlScaler scaler = TControlImpl::controlScaler();
            size = CSize(scaler.scaleX(size.width), scaler.scaleY(size.height));
        }
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, TControlImpl::m_position);
        fitMatrixToPosition(m_icon.m_images, m_icon.m_position);
    }
    void layoutInnerParts(CControlScaler& scaler, bool resizing) override
    {
        if (layoutIcon(scaler, resizing) && TControlImpl::isWindow()) {
            TControlImpl::update();
        }
    }
};

} // namespace Poker::scl
