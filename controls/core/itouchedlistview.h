#pragma once
// The scrolling list of the client (lobby and tournament lists, menu panels, result tables,
// chat presets): kinetic scrolling, a pressed cell that lights up after a short delay, clicks and
// long presses, an optional header row. The list holds no rows: it asks its one receiver
// (ITouchedListViewEvents, the form) how many cells there are, which cell description each cell
// uses and what each cell shows, and draws every cell from a named description of the skin
// (scllistcelldesc.h) and the data the receiver fills in (scllistcelldata.h). Several cells to a
// row turn the list into a grid; the list scrolls vertically or horizontally.
//
// Cells are addressed by index (0 .. count - 1) or by (row, col) with
// index = row * cellsPerRow + col; cellsPerRow is the receiver's answer, values below 1 count as
// 1. The header row holds one header cell per column.
//
// ITouchedListView keeps the backend-neutral state; CTouchedListViewImpl<TControlImpl> joins it
// to a backend control; the backend class (CWidgetTouchedListView) builds the Qt object and
// reports to the receiver. The factory's definition lives in the widgets library.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"
#include "controls/core/scllistcelldesc.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>
#include <vector>

namespace Poker::scl {

class CFontDesc;
class CTouchedListViewCellData;
class CTouchedListViewHeaderCellData;
class ITouchedListView;
class IWindow;

// The receiver of every question and event of a list; forms implement it. Each operation gets
// the list first, so one receiver can serve several lists.
class ITouchedListViewEvents
{
public:
    virtual int listViewCellsCount(ITouchedListView* list) = 0;
    virtual int listViewCellsPerRow(ITouchedListView* list);
    // Empty: the default (first) description.
    virtual orv::base::CStringUtf8 listViewCellDescId(ITouchedListView* list, int row, int col);
    // After the data was preset from the cell's description.
    virtual void listViewPrepareCell(ITouchedListView* list, int row, int col, bool selected,
                                     CTouchedListViewCellData& data);
    // (-1, -1) when the selection is cleared.
    virtual void listViewCellSelected(ITouchedListView* list, int row, int col);
    virtual void listViewCellClicked(ITouchedListView* list, int row, int col,
                                     const CPoint& position);
    // True consumes the press: no highlight, no click.
    virtual bool listViewCellTapAndHold(ITouchedListView* list, int row, int col,
                                        const CPoint& position);
    virtual bool listViewHasHeader(ITouchedListView* list);
    virtual orv::base::CStringUtf8 listViewHeaderCellDescId(ITouchedListView* list, int column);
    virtual void listViewPrepareHeaderCell(ITouchedListView* list, int column,
                                           CTouchedListViewHeaderCellData& data);
    virtual void listViewHeaderCellClicked(ITouchedListView* list, int column);
    virtual void listViewReloadStarted(ITouchedListView* list);
    virtual void listViewReloadFinished(ITouchedListView* list);
    virtual void listViewRefreshRequested(ITouchedListView* list);

    virtual ~ITouchedListViewEvents() = default;
};

class ITouchedListView : public CControlBitmap
{
public:
    // Overshoot at the ends.
    enum BounceMode : std::int32_t
    {
        bounceWhenLarger = 0, // only when the content is larger than the list
        bounceNever = 1,
        bounceAlways = 2,
    };

    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr. A null receiver
    // is accepted here; creating the Qt object then stops the program.
    static ITouchedListView* createInstance(int kind, ITouchedListViewEvents* eventProcessor,
                                            bool useSystemScrollBar);

    ITouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar);
    ~ITouchedListView() override;

    void unloadImages() override;
    void reloadImages() override;

    virtual void setUseSystemScrollBar(bool use);
    // Takes effect at the next reload or re-creation.
    virtual void setBounceMode(std::int32_t mode);
    virtual void setHorizontal(bool horizontal);
    virtual void setPullToRefresh(bool on);
    // The backend makes its Qt object first; this common part then gives a lone default cell
    // description the font and places the control.
    virtual void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                        std::uint32_t style, int id);
    virtual void setBackgroundCell(int column, int row);
    virtual int selectedIndex() const = 0;
    // Shows the cell selected (-1: none) without reporting.
    virtual void setSelectedIndex(int index) = 0;
    // Reports (-1, -1) when a cell was selected.
    virtual void clearSelection() = 0;
    // Fades the highlight out, then selects postSelectedIndex (-1: none).
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    // Clears 500 ms later, reported as clearSelection does.
    virtual void clearSelectionDelayed() = 0;
    virtual void moveSelectionAnimated(int postSelectedIndex) = 0;
    virtual void scrollToTop() = 0;
    // Rebuilds the cells from the receiver; a row hint of 0 or more animates an insertion or a
    // removal after that row when the backend can.
    virtual void reload(int rowHint) = 0;
    virtual void showBackground() = 0;
    virtual void hideBackground() = 0;
    virtual void updateBackground() = 0;

    // The form's usual call after its data changed: a whole reload while the Qt object exists.
    void reloadData(int unusedRow = -1);
    void reloadFromRow(int row);

    ITouchedListViewEvents* eventProcessor() const { return m_eventProcessor; }
    bool useSystemScrollBar() const { return m_useSystemScrollBar; }
    std::int32_t bounceMode() const { return m_bounceMode; }
    bool isHorizontal() const { return m_horizontal; }
    bool pullToRefresh() const { return m_pullToRefresh; }
    std::int32_t backgroundColumn() const { return m_backgroundColumn; }
    std::int32_t backgroundRow() const { return m_backgroundRow; }
    // The shown cell of the background matrix, null when there is none.
    const CImage* backgroundImage() const;

    // Lookups used while laying out and drawing: an id no description has gets one.
    CListCellDesc& cellDesc(const orv::base::CStringUtf8& id);
    CListHeaderCellDesc& headerCellDesc(const orv::base::CStringUtf8& id);
    // Reading lookups: an unknown id gives the first description.
    const CListCellDesc& cellDesc(const orv::base::CStringUtf8& id) const;
    const CListHeaderCellDesc& headerCellDesc(const orv::base::CStringUtf8& id) const;
    std::vector<orv::base::CStringUtf8> cellDescIds() const;
    std::vector<CListCellDesc>& cellDescs() { return m_cellDesc; }
    std::vector<CListHeaderCellDesc>& headerCellDescs() { return m_headerCellDesc; }

    // The form layout's step for the cells: every named description and the first header
    // description are rescaled from their design values, then the window is invalidated.
    void scaleCellDescs(CControlScaler& scaler, bool altLayout);

    // Row and column of an index for cellsPerRow columns (values below 1 count as 1).
    static int rowOf(int index, int cellsPerRow);
    static int colOf(int index, int cellsPerRow);
    static int rowCount(int count, int cellsPerRow);

protected:
    IControl& control();
    const IControl& control() const;
    // Gives the first sub-cell of every description with sub-cells the font.
    void applyFontToCellDescs(const CFontDesc& font);
    // The matrices of the background and of every description fitted to their positions.
    void fitCellImages(const CPosition& position);

    ITouchedListViewEvents* m_eventProcessor;
    std::int32_t m_backgroundColumn = 0;
    std::int32_t m_backgroundRow = 0;
    std::vector<CListCellDesc> m_cellDesc;
    std::vector<CListHeaderCellDesc> m_headerCellDesc;
    bool m_useSystemScrollBar;
    std::int32_t m_bounceMode = bounceAlways;
    bool m_horizontal = false;
    bool m_pullToRefresh = false;
};

template <class TControlImpl>
class CTouchedListViewImpl : public ITouchedListView, public TControlImpl
{
public:
    CTouchedListViewImpl(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
        : ITouchedListView(eventProcessor, useSystemScrollBar)
    {}
    ~CTouchedListViewImpl() override = default;

    void create(IWindow* parent, const CPosition& position, const CFontDesc& font,
                std::uint32_t style, int id) override
    {
        if (TControlImpl::isWindow()) {
            TControlImpl::setFont(font);
        }
        ITouchedListView::create(parent, position, font, style, id);
    }
    void setFont(const CFontDesc& font) override
    {
        TControlImpl::setFont(font);
        applyFontToCellDescs(TControlImpl::font());
        if (TControlImpl::isWindow() && !TControlImpl::isHidden()) {
            TControlImpl::invalidate();
        }
    }
    bool getControlSize(CSize& size) override
    {
        const CImage* picture = backgroundImage();
        if (picture != nullptr && !picture->isNull()) {
            size = CSize(picture->width(), picture->height());
            if (TControlImpl::isScaledByForm()) {
                const CControlScaler scaler = TControlImpl::controlScaler();
                size = CSize(scaler.scaleX(size.width), scaler.scaleY(size.height));
            }
            return true;
        }
        size = TControlImpl::m_position.size();
        return true;
    }
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitCellImages(TControlImpl::m_position);
    }
    void layoutInnerParts(CControlScaler& scaler, bool resizing) override
    {
        scaleCellDescs(scaler, resizing);
    }
};

} // namespace Poker::scl
