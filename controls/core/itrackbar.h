#pragma once
// The slider (the bet-amount slider of the table windows): an integer value between a minimum
// and a maximum, moved by single and page steps, drawn from a groove picture, a progress fill
// cut up to the thumb and a thumb picture (a hover row when the style flags hold 0x8), or by
// Qt's own look without pictures. Program-made changes never report; user moves report each
// value, and the release of the thumb.
//
// ITrackBar holds the pictures and the logic without Qt; CTrackBarImpl<TControlImpl> joins it
// to a backend control; the backend class (CWidgetTrackBar) makes and paints the Qt slider.
//
// The factory's definition lives in the widgets library (it builds CWidgetTrackBar).
//
// Threads: GUI thread only.

#include "controls/core/icontrol.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimagematrix.h"

#include <cstdint>

namespace Poker::scl {

class CImage;
class ITrackBar;
class IWindow;

class ITrackBarEvents
{
public:
    virtual void trackBarValueChanged(ITrackBar* trackBar, int value) = 0;
    virtual void trackBarReleased(ITrackBar* trackBar) = 0;

    virtual ~ITrackBarEvents() = default;
};

class ITrackBar : public CControlBitmap
{
public:
    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr.
    static ITrackBar* createInstance(int kind, ITrackBarEvents* eventProcessor);

    explicit ITrackBar(ITrackBarEvents* eventProcessor);
    ~ITrackBar() override;

    // The backend makes its Qt slider, then runs this common part (the position).
    virtual void create(IWindow* parent, const CPosition& position, unsigned flags, int id);
    // Every setter changes the Qt object with its signals blocked: no report.
    virtual int minimum() const = 0;
    virtual void setMinimum(int value) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int value) = 0;
    virtual int singleStep() const = 0;
    virtual void setSingleStep(int value) = 0;
    virtual int pageStep() const = 0;
    virtual void setPageStep(int value) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isSliderDown() const = 0;
    virtual void setSliderDown(bool down) = 0;

    CImageMatrix& thumbImages() { return m_thumbImages; }
    const CImageMatrix& thumbImages() const { return m_thumbImages; }
    CImageMatrix& progressImages() { return m_progressImages; }
    const CImageMatrix& progressImages() const { return m_progressImages; }
    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }

    void createWithImage(IWindow* parent, const CPosition& position, const CImage& groove,
                         const CImage& thumb, unsigned flags, int id);
    // 2 with a hover row (0x8), else 1.
    static int thumbRowCount(unsigned flags);
    void notifyValueChanged(int value);
    void notifyReleased();

protected:
    IControl& control();

    CImageMatrix m_thumbImages;
    CImageMatrix m_progressImages;
    bool m_vertical = false;
    ITrackBarEvents* m_eventProcessor;
};

template <class TControlImpl> class CTrackBarImpl : public ITrackBar, public TControlImpl
{
public:
    explicit CTrackBarImpl(ITrackBarEvents* eventProcessor) : ITrackBar(eventProcessor) {}
    ~CTrackBarImpl() override = default;

    int visualState() const override
    {
        int state = TControlImpl::visualState();
        if (TControlImpl::isWindow() && isSliderDown()) {
            state |= visualPressed;
        }
        return state;
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool existed = TControlImpl::isWindow();
        int values[5] = {0, 0, 0, 0, 0};
        if (existed) {
            values[0] = minimum();
            values[1] = maximum();
            values[2] = singleStep();
            values[3] = pageStep();
            values[4] = value();
        }
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        saved.emplace_front(existed);
        for (int v : values) {
            saved.emplace_front(v);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        if (savedParams.empty()) {
            TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
            return;
        }
        const int savedValue = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedPage = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedSingle = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedMaximum = IControl::takeFrontSavedParam<int>(savedParams);
        const int savedMinimum = IControl::takeFrontSavedParam<int>(savedParams);
        const bool existed = IControl::takeFrontSavedParam<bool>(savedParams);
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!existed || !TControlImpl::isWindow()) {
            return;
        }
        if (savedMinimum != minimum()) {
            setMinimum(savedMinimum);
        }
        if (savedMaximum != maximum()) {
            setMaximum(savedMaximum);
        }
        if (savedValue != value()) {
            setValue(savedValue);
        }
        if (savedPage != pageStep()) {
            setPageStep(savedPage);
        }
        if (savedSingle != singleStep()) {
            setSingleStep(savedSingle);
        }
    }
    bool getControlSize(CSize& size) override
    {
        SCL_ASSERT(m_images.isEmpty() == TControlImpl::isDefaultDrawing(),
                   "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "itrackbar",
                   "getControlSize");
        if (TControlImpl::isDefaultDrawing()) {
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
    }
};

} // namespace Poker::scl
