#pragma once
// A row of pages the user swipes through one at a time (paged content such as promotions on
// Qt Quick forms); each page holds a window of this library. Qt Quick only: the Qt Quick
// backend will realise it over its QML swipe view; the widget backend has none, and the
// factory answers null for the widget kind. It can show a background picture per visual state
// and custom page-indicator pictures.
//
// ISwipeView holds the shown picture cell and the indicator pictures; the page operations are
// the backend's. CSwipeViewImpl<TControlImpl> joins it to a backend control (the Qt Quick
// control), picks the disabled picture row and carries the current page over a re-creation.
//
// Threads: GUI thread only.

#include "controls/core/icontrol.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>
#include <vector>

namespace Poker::scl {

class CFontDesc;
class CImage;
class IWindow;

class ISwipeView : public CControlBitmap
{
public:
    // Null for every kind until the Qt Quick backend fills kind 1; widgets have no swipe view.
    static ISwipeView* createInstance(int kind);

    ISwipeView();
    ~ISwipeView() override;

    // The backend makes its Qt objects, then runs this common part: the stored picture cell,
    // then the position.
    virtual void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                        unsigned style, int id);
    // Stores the shown cell; with pictures, re-places the control and re-applies its look.
    virtual void showImage(int column, int row);
    virtual int count() const = 0;
    virtual int currentIndex() const = 0;
    // The window of the current page, null when none.
    virtual IWindow* currentItem() const = 0;
    virtual std::vector<IWindow*> items() const = 0;
    virtual void addItem(IWindow* page) = 0;
    virtual void decrementCurrentIndex() = 0;
    virtual void incrementCurrentIndex() = 0;
    virtual void insertItem(int index, IWindow* page) = 0;
    virtual IWindow* itemAt(int index) const = 0;
    // Takes out the page that holds the window.
    virtual void takeItemOf(IWindow* window) = 0;
    // Takes the page out of the view and hands its window to the caller.
    virtual IWindow* takeItem(int index) = 0;
    virtual void setCurrentIndex(int index) = 0;

    // A non-null picture becomes the one cell of the pictures; then create.
    void createWithImage(IWindow* parent, const CPosition& position, const CFontDesc& font,
                         const CImage& image, unsigned style, int id);
    void refreshImage() { showImage(m_imageColumn, m_imageRow); }
    int imageColumn() const { return m_imageColumn; }
    int imageRow() const { return m_imageRow; }
    CImageMatrix& pageIndicatorImages() { return m_pageIndicatorImages; }
    const CImageMatrix& pageIndicatorImages() const { return m_pageIndicatorImages; }

protected:
    IControl& control();

    std::int32_t m_imageColumn = 0;
    std::int32_t m_imageRow = 0;
    CImageMatrix m_pageIndicatorImages;
};

template <class TControlImpl> class CSwipeViewImpl : public ISwipeView, public TControlImpl
{
public:
    CSwipeViewImpl() = default;
    ~CSwipeViewImpl() override = default;

    void setEnabled(bool enabled) override
    {
        TControlImpl::setEnabled(enabled);
        const std::uint32_t style = TControlImpl::styleFlags();
        if (m_images.rows() >= 2 && (style & styleHasDisabledImage) != 0) {
            int row = 0;
            if (!enabled) {
                row = (style & styleHasHotImage) != 0 ? 2 : 1;
            }
            showImage(m_imageColumn, row);
        }
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const int index = TControlImpl::isWindow() ? currentIndex() : -1;
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(index);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        int index = TControlImpl::isWindow() ? currentIndex() : -1;
        if (!savedParams.empty()) {
            index = IControl::takeFrontSavedParam<int>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (TControlImpl::isWindow() && index != currentIndex()) {
            setCurrentIndex(index);
        }
    }
    bool getControlSize(CSize& size) override
    {
        SCL_ASSERT(m_images.isEmpty() == TControlImpl::isDefaultDrawing(),
                   "m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "iswipeview",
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
