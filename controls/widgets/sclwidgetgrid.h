#pragma once
// The table control of widget forms: a virtual grid. It keeps only the column descriptions and
// the look of the table; the rows live in the form, which answers every question about them
// through IGridEvents (counts, texts, colours, fonts, icons, heights) and does the sorting when
// the grid asks. The grid never compares two rows itself and keeps no row data between
// refreshes, so every answer of the receiver must be a cheap lookup into its own row list.
//
// Qt side: QtCustomTableView with a QtCustomHeaderView, a QtTableDataModel (owned by the grid)
// and a QtCustomLabelForColumnItemDelegate. They find the grid through the view's wrapper
// property at each call.
//
// Sorting: a header click moves the sort indicator; the indicator change records the column
// and sorts once. `sort` is what forms call whenever their rows changed. A refresh keeps the
// selected row by index, clamped to the last row.
//
// Colours are 32-bit values, red in the lowest byte, alpha in the highest.
//
// Threads: GUI thread only.

#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/scllifetime.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QPoint;
class QTableView;
class QHeaderView;

namespace Poker::scl {

class CGradient;
class CGrid;
class QtTableDataModel;

struct CGridColumn
{
    orv::base::CStringUtf8 title; // a column with an empty title is never sorted by a click
    orv::base::CStringUtf8 id;
    int width = 50;     // design width
    int align = 0;      // 0 left, 2 right, other centre
    int iconsAlign = 0; // 0 left, 1 centre, other right
    std::uint32_t textColor = 0;
    bool bold = false;
};

struct CGridIcon
{
    orv::base::CStringUtf8 name;
    std::shared_ptr<CImage> image;
    orv::base::CStringUtf8 toolTip;
};

// What a form answers for the rows of its grid. Only the row count and the cell text are
// required.
class IGridEvents
{
public:
    virtual ~IGridEvents() = default;

    virtual int rowCount(CGrid* grid) = 0;
    // Plain text or HTML: a text with "<" and one of "</", "/>", "/ >" is drawn as HTML.
    // Outside data (player, table and tournament names) goes through CGrid::plainCellText.
    virtual orv::base::CStringUtf8 gridRowColData(CGrid* grid, int row,
                                                  const orv::base::CStringUtf8& columnId) = 0;
    virtual std::uint32_t cellTextColor(CGrid* grid, int row, int column,
                                        std::uint32_t columnColor);
    // A result whose alpha byte is 0 paints no background.
    virtual std::uint32_t cellBackgroundColor(CGrid* grid, int row, int column,
                                              std::uint32_t given);
    virtual CFontDesc cellFont(CGrid* grid, int row, int column, const CFontDesc& font);
    virtual bool canSort(CGrid* grid);
    // Reorders the receiver's rows; the grid refreshes afterwards.
    virtual void sortRows(CGrid* grid, const orv::base::CStringUtf8& columnId, bool ascending);
    // Also after every refresh, with (row kept, -1).
    virtual void onSelectedRowChanged(CGrid* grid, int newRow, int oldRow);
    virtual void onCellClicked(CGrid* grid, int row, int column, const QPoint& inCell);
    virtual void onCellDoubleClicked(CGrid* grid, int row, int column);
    // Only name and toolTip of each entry are used.
    virtual std::vector<CGridIcon> cellIcons(CGrid* grid, int row,
                                             const orv::base::CStringUtf8& columnId);
    virtual void adjustCellIcon(CGrid* grid, int row, const orv::base::CStringUtf8& columnId,
                                CGridIcon& icon);
    virtual void onBeforeReset(CGrid* grid);
    virtual void onAfterReset(CGrid* grid);
    virtual bool hasCustomRowHeights(CGrid* grid);
    // A negative result keeps the default height.
    virtual int customRowHeight(CGrid* grid, int row, int defaultHeight);
    virtual orv::base::CStringUtf8 headerToolTip(CGrid* grid,
                                                 const orv::base::CStringUtf8& columnId);
    virtual orv::base::CStringUtf8 cellToolTip(CGrid* grid, int row,
                                               const orv::base::CStringUtf8& columnId);
    virtual bool wantsMouseTracking(CGrid* grid);
};

// The grid of a view, found through the view's wrapper property and kept for the next call
// only while that grid is alive and still bound to the same view: the model and the delegate
// ask for every role of every painted cell.
class CGridLookup
{
public:
    CGrid* find(const QObject* view) const;

private:
    mutable CGrid* m_grid = nullptr;
    mutable CLiveRef m_alive;
};

class CGrid : public CWidgetControl, public CControlBitmap
{
public:
    // `events` must outlive the grid.
    explicit CGrid(IGridEvents* events);
    ~CGrid() override;

    // Builds the view, header, model and delegate; again on the same grid re-creates them,
    // keeping the header height and the selected row (the skin loader adds the columns again).
    void create(IWindow* parent, const CPosition& pos, const CFontDesc& font,
                const CFontDesc& headerFont, int flags, int id);

    // --- columns -------------------------------------------------------------------------
    std::vector<orv::base::CStringUtf8> columnIds() const;
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const std::vector<CGridColumn>& columns() const { return m_columns; }
    int columnIndex(const orv::base::CStringUtf8& id) const;
    orv::base::CStringUtf8 columnTitle(const orv::base::CStringUtf8& id) const;
    void addColumn(const orv::base::CStringUtf8& title, const orv::base::CStringUtf8& id, int width,
                   int align, int iconsAlign, std::uint32_t textColor, bool bold);
    // Puts the column back to its design width (a width the user dragged is lost).
    void setColumnTitle(const orv::base::CStringUtf8& id, const orv::base::CStringUtf8& title);
    int columnWidth(int index) const;
    int columnWidth(const orv::base::CStringUtf8& id) const;
    // Throws std::out_of_range for an index outside the columns or an unknown id.
    int designColumnWidth(int index) const;
    int designColumnWidth(const orv::base::CStringUtf8& id) const;
    void setColumnWidth(int index, int width);
    void setColumnWidth(const orv::base::CStringUtf8& id, int width);
    // An index outside the columns or an unknown id touches nothing.
    void setDesignColumnWidth(int index, int width);
    void setDesignColumnWidth(const orv::base::CStringUtf8& id, int width);
    int columnAlignment(const orv::base::CStringUtf8& id) const;
    std::uint32_t columnTextColor(const orv::base::CStringUtf8& id) const;
    std::shared_ptr<CImage> columnImage(int index) const;
    void setColumnImage(int index, std::shared_ptr<CImage> image);

    // --- icons -----------------------------------------------------------------------------
    CGridIcon findIcon(const orv::base::CStringUtf8& name) const;
    void addIcon(const CGridIcon& icon);
    void clearIcons() { m_icons.clear(); }
    int iconSpacing() const { return m_iconSpacing; }
    void setIconSpacing(int spacing);

    // --- look ------------------------------------------------------------------------------
    int cellTextPadding() const { return m_cellTextPadding; }
    void setCellTextPadding(int padding);
    int headerTextPadding() const { return m_headerTextPadding; }
    // -1: no padding style on the header.
    void setHeaderTextPadding(int padding);
    void setSelectionColor(std::uint32_t color);
    void setSelectionTextColor(std::uint32_t color);
    void setRowBorderColor(std::uint32_t color);
    void setBackgroundColor(std::uint32_t color);
    void setOddRowColor(std::uint32_t color);
    void setEvenRowColor(std::uint32_t color);
    CImage& headerBackground() { return m_headerBackground; }
    CImageMatrix& headerFaceImages() { return m_headerFaceImages; }
    CImageMatrix& separatorImages() { return m_separatorImages; }
    CImageMatrix& sortImages() { return m_sortImages; }
    void setSectionSeparator(bool on) { m_sectionSeparator = on; }
    void setHeaderGradient(std::unique_ptr<CGradient> gradient);
    // Styles the header sections with the gradient; false (nothing changed) without a
    // gradient or without colour stops.
    bool applyHeaderGradient();
    const CFontDesc& headerFont() const { return m_headerFont; }
    void setHeaderFont(const CFontDesc& font);

    // --- heights ---------------------------------------------------------------------------
    int headerHeight() const;
    void setHeaderHeight(int height);
    int requestedHeaderHeight() const { return m_requestedHeaderHeight; }
    void applyHeaderHeight(int height);
    void setHeaderVisible(bool visible);
    int rowHeight() const;
    void setRowHeight(int height);
    int requestedRowHeight() const { return m_requestedRowHeight; }
    void applyRowHeight(int height);

    // --- rows, selection and sorting -------------------------------------------------------
    int rowCount();
    // -1 when nothing is selected.
    int selectedRow() const;
    // Never reports to the receiver.
    void selectRow(int row);
    void clearSelection() { selectRow(-1); }
    void scrollToRow(int row);
    bool isSortIndicatorShown() const;
    void setSortIndicatorShown(bool shown);
    const orv::base::CStringUtf8& sortColumnId() const { return m_sortColumnId; }
    bool isSortAscending() const { return m_sortAscending; }
    void setSortColumn(const orv::base::CStringUtf8& id, bool ascending);
    // The forms call it whenever their rows changed: sorts through the receiver when it
    // allows, then refreshes.
    void sort();
    void updateRow(int row);
    // A cell's text rectangle in the coordinates of the grid's parent window.
    CPosition cellRect(int row, const orv::base::CStringUtf8& columnId);

    IGridEvents* events() const { return m_events; }
    QTableView* tableView() const;
    QHeaderView* header() const;
    QtTableDataModel* model() const { return m_model.get(); }

    // Outside data as a cell text that shows exactly as written: a text that would be taken
    // for HTML is escaped and wrapped so that its markup shows as characters.
    static orv::base::CStringUtf8 plainCellText(const orv::base::CStringUtf8& text);
    // The grid whose view is `view`, or null.
    static CGrid* fromView(const QObject* view);
    // The control's font made bold or not, its Qt font built once for all the cells that use
    // it (a copy of a font description builds its Qt font again).
    const CFontDesc& cellFontFor(bool bold) const;
    // Whether two descriptions give the same Qt font.
    static bool sameQFont(const CFontDesc& a, const CFontDesc& b);

    // --- control operations ----------------------------------------------------------------
    void updatePosition() override;
    CSavedParams saveParams(std::uint32_t newStyleFlags) override;
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override;
    void setFont(const CFontDesc& font) override;
    void destroyWindow() override;
    orv::base::CStringUtf8 textStyleSheet() const override;
    void layoutInnerParts(CControlScaler& scaler, bool resizing) override;

private:
    friend class QtTableDataModel;
    friend class QtCustomTableView;
    friend class QtCustomHeaderView;
    friend class QtCustomLabelForColumnItemDelegate;

    void applyHeaderSectionStyle();
    orv::base::CStringUtf8 headerColorRule() const;
    void setHeaderStyle(const orv::base::CStringUtf8& sectionRule);
    void repaintView();

    std::vector<CGridColumn> m_columns;
    CFontDesc m_headerFont;
    orv::base::CStringUtf8 m_sortColumnId;
    bool m_sortAscending = true;
    std::map<int, std::shared_ptr<CImage>> m_columnImages;
    std::vector<CGridIcon> m_icons;
    int m_iconSpacing = 0;
    int m_headerTextPadding = 5;
    int m_cellTextPadding = 5;
    CImage m_headerBackground;
    CImageMatrix m_headerFaceImages;
    CImageMatrix m_separatorImages;
    std::unique_ptr<CGradient> m_headerGradient;
    bool m_sectionSeparator = true;
    CImageMatrix m_sortImages;
    std::uint32_t m_backgroundColor = 0;
    bool m_hasBackgroundColor = false;
    std::uint32_t m_oddRowColor = 0;
    bool m_hasOddRowColor = false;
    std::uint32_t m_evenRowColor = 0;
    bool m_hasEvenRowColor = false;
    std::uint32_t m_selectionColor = 0;
    std::uint32_t m_selectionTextColor = 0;
    std::uint32_t m_rowBorderColor = 0;
    IGridEvents* m_events = nullptr;
    int m_requestedHeaderHeight = 0;
    int m_requestedRowHeight = 0;
    int m_restoredRowToSelect = -1;
    // The section rule of the header's style sheet (padding or gradient), after its colour.
    orv::base::CStringUtf8 m_headerSectionRule;
    std::unique_ptr<QtTableDataModel> m_model;
    mutable CFontDesc m_cellFonts[2];
    mutable bool m_cellFontsMade[2] = {false, false};
};

} // namespace Poker::scl
