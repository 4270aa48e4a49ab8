#pragma once
// The progress indicator (loading and update progress, tournament and promotion progress): a
// value between a minimum and a maximum, horizontal (orientation 1) or vertical (any other
// value), optionally with a text made from a format ("%1" the value, "%%" a per-cent sign), drawn
// by the backend's own look or from skin pictures (two rows: the track and the fill; one row:
// the fill only).
//
// IProgressBar holds the orientation and the format; CProgressBarImpl<TControlImpl> joins it to a
// backend control; the backend class (CWidgetProgressBar) keeps range, value and text visibility
// in its Qt object. A range whose maximum equals its minimum shows no fill. A re-created bar
// keeps its range, value and text visibility.
//
// The factory's definition lives in the widgets library (it builds CWidgetProgressBar).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"

#include <cstdint>

namespace Poker::scl {

class CFontDesc;
class CImage;
class IWindow;

class IProgressBar : public CControlBitmap
{
public:
    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr.
    static IProgressBar* createInstance(int kind, int orientation);

    explicit IProgressBar(int orientation);
    ~IProgressBar() override;

    virtual void setOrientation(int orientation);
    virtual void setFormat(const orv::base::CStringUtf8& format);
    // The backend makes its Qt object, then runs this common part: font, position, orientation,
    // the range 0..100 and the value 0.
    virtual void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                        unsigned style, int id);
    virtual int minimum() const = 0;
    virtual void setMinimum(int value) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int value) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isTextVisible() const = 0;
    virtual void setTextVisible(bool visible) = 0;

    void createWithImage(IWindow* parent, const CPosition& position, const CFontDesc& font,
                         const CImage& image, unsigned style, int id);
    orv::base::CStringUtf8 format() const { return m_format; }
    int orientation() const { return m_orientation; }
    bool isHorizontal() const { return m_orientation == 1; }
    // The shown text: the format with "%1" replaced by the value.
    orv::base::CStringUtf8 valueText() const;
    // Rows of the skin picture: 1 with 0x4000, else 2.
    static int imageStateCount(unsigned style);
    // The filled share of the range, 0 when the range is empty (maximum equal to minimum).
    static double fillFraction(int minimum, int maximum, int value);

protected:
    IControl& control();

    std::int32_t m_orientation;
    orv::base::CStringUtf8 m_format;
    // Set while a re-created Qt object got the range and value of the one before: create's
    // common part then keeps them instead of starting again at 0 of 0..100.
    bool m_rangeRestored = false;
};

template <class TControlImpl> class CProgressBarImpl : public IProgressBar, public TControlImpl
{
public:
    explicit CProgressBarImpl(int orientation) : IProgressBar(orientation) {}
    ~CProgressBarImpl() override = default;

    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool existed = TControlImpl::isWindow();
        const int savedMinimum = existed ? minimum() : 0;
        const int savedMaximum = existed ? maximum() : 100;
        const int savedValue = existed ? value() : 0;
        const bool textVisible = existed ? isTextVisible() : true;
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(savedMinimum);
            saved.emplace_front(savedMaximum);
            saved.emplace_front(savedValue);
            saved.emplace_front(textVisible);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        bool textVisible = false;
        int savedValue = 0;
        int savedMaximum = 100;
        int savedMinimum = 0;
        const bool restoring = !savedParams.empty();
        if (restoring) {
            textVisible = IControl::takeFrontSavedParam<bool>(savedParams);
            savedValue = IControl::takeFrontSavedParam<int>(savedParams);
            savedMaximum = IControl::takeFrontSavedParam<int>(savedParams);
            savedMinimum = IControl::takeFrontSavedParam<int>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!restoring || !TControlImpl::isWindow()) {
            return;
        }
        m_rangeRestored = true;
        if (savedMinimum != minimum()) {
            setMinimum(savedMinimum);
        }
        if (savedMaximum != maximum()) {
            setMaximum(savedMaximum);
        }
        if (savedValue != value()) {
            setValue(savedValue);
        }
        if (textVisible != isTextVisible()) {
            setTextVisible(textVisible);
        }
    }
    bool getControlSize(CSize& size) override
    {
        SCL_ASSERT(m_images.isEmpty() == TControlImpl::isDefaultDrawing(),
                   "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "iprogressbar",
                   "getControlSize");
        const CPosition& position = TControlImpl::m_position;
        if (TControlImpl::isDefaultDrawing()) {
            size = position.size();
            return true;
        }
        size = scaledCellSize(position, TControlImpl::controlScaler(), true);
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, TControlImpl::m_position);
    }
};

} // namespace Poker::scl
