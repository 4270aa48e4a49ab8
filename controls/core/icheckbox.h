#pragma once
// The two-state check box, which is a radio button when its style flags ask for one (0x100;
// 0x2000 also starts a new exclusive group). It shows an optional picture per state at its left
// (row 0 unchecked, row 1 checked) and a text after it, and reports every change of its state
// to one ICheckBoxEvents receiver; the program sets it with or without that report.
//
// ICheckBox holds the state and the logic without Qt; CCheckBoxImpl<TControlImpl> joins it to
// a backend control; the backend class (CWidgetCheckBox) decides the radio style, makes and
// paints the Qt object and calls notifyStateChanged. Widget radio buttons report only on
// becoming checked.
//
// The factory's definition lives in the widgets library (it builds CWidgetCheckBox).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"

#include <algorithm>
#include <cstdint>

namespace Poker::scl {

class CFontDesc;
class CImage;
class ICheckBox;
class IWindow;

class ICheckBoxEvents
{
public:
    virtual void checkBoxChanged(ICheckBox* checkBox) = 0;

    virtual ~ICheckBoxEvents() = default;
};

enum CheckBoxStyleFlag : std::uint32_t
{
    styleRadio = 0x100,
    styleRadioNewGroup = 0x2000,
    styleRadioAny = styleRadio | styleRadioNewGroup,
};

class ICheckBox : public CControlBitmap
{
public:
    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr. A null
    // receiver is refused before anything is allocated.
    static ICheckBox* createInstance(int kind, ICheckBoxEvents* eventProcessor);

    explicit ICheckBox(ICheckBoxEvents* eventProcessor);
    ~ICheckBox() override;

    // The backend decides the radio style and makes its Qt object, then runs this common part:
    // default drawing without pictures, fonts, position, text.
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const CFontDesc& font, unsigned flags,
                        int id, const CFontDesc* altFont = nullptr);
    virtual bool isDown() const = 0;
    // Radio: Qt's checked state; check box: fully checked only.
    virtual bool isChecked() const = 0;
    // Nothing when unchanged. With notify on an enabled window: a click (reported like a user
    // click). Otherwise set with the Qt object's signals blocked: no report.
    virtual void setChecked(bool checked, bool notify) = 0;
    virtual void click() = 0;

    bool isRadio() const { return m_radio; }
    // The window exists and its style flags ask for a radio button.
    bool hasRadioStyle() const;
    void createWithImage(IWindow* parent, const CPosition& position,
                         const orv::base::CStringUtf8& text, const CFontDesc& font,
                         const CImage& image, unsigned flags, int id,
                         const CFontDesc* altFont = nullptr);
    // 2 + hover row (0x8) + disabled row (0x20).
    static int imageRowCount(unsigned flags);
    // Where the text begins: (20, 0) default-drawn; else the text offset's top-left when not
    // zero; else just after the picture (its cell width + 2, scaled with the form).
    CPoint textOrigin() const;
    void notifyStateChanged();

protected:
    IControl& control();
    const IControl& control() const;
    // The natural size from the text's measured size and the origin.
    bool naturalSize(CSize& size) const;

    bool m_radio = false;
    ICheckBoxEvents* m_eventProcessor;
};

template <class TControlImpl> class CCheckBoxImpl : public ICheckBox, public TControlImpl
{
public:
    explicit CCheckBoxImpl(ICheckBoxEvents* eventProcessor) : ICheckBox(eventProcessor) {}
    ~CCheckBoxImpl() override = default;

    int visualState() const override
    {
        int state = TControlImpl::visualState();
        if (TControlImpl::isWindow() && (isDown() || isChecked())) {
            state |= visualPressed;
        }
        return state;
    }
    bool isAltFontActive() const override
    {
        return TControlImpl::isWindow() && (visualState() & visualPressed) != 0;
    }
    void setText(const orv::base::CStringUtf8& text) override
    {
        this->refreshText(this->displayText(text));
        this->invalidate();
        this->updatePosition();
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool checked = TControlImpl::isWindow() && isChecked();
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        saved.emplace_front(checked);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        const bool checked =
            savedParams.empty() ? false : IControl::takeFrontSavedParam<bool>(savedParams);
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (TControlImpl::isWindow() && checked != isChecked()) {
            setChecked(checked, false);
        }
    }
    bool getControlSize(CSize& size) override { return naturalSize(size); }
};

} // namespace Poker::scl
