#pragma once
// The kinetic touch list of the widget backend: a QGraphicsView whose scene holds, from back to
// front, an optional background picture (z 0), the list object that clips and scrolls the cells
// (z 1, qttouchedlistobject.h), the two overlay scroll bars (z 3) and the header cells (z 4,
// qttouchedlistcell.h). It keeps the row geometry and the content size, the selected index, and
// answers the selection operations of the control. Content comes from the list's receiver
// (ITouchedListViewEvents) through the control it was built for.
//
// Reload order: listViewReloadStarted, the count, the cells per row, the description id of the
// first cell of every row, the cells' own questions while they are refreshed, the header, and
// listViewReloadFinished last.
//
// The 200 ms press highlight and the 500 ms delayed clear run on press timers
// (sclpresstimer.h), so tests fire them; animations are children of the view
// (finishAnimations ends them all at once).
//
// Threads: GUI thread only. Scene signals are blocked around every selection change the view
// makes, so they never come back as scene notifications.

#include <QGraphicsView>
#include <QPointer>

#include <vector>

class QGraphicsPixmapItem;

namespace Poker::scl {

class CPressTimer;
class IControl;
class IWindow;
class ITouchedListView;
class ITouchedListViewEvents;
class QtTouchedListObject;
class QtTouchedListScrollBar;
class QtTouchedListViewCell;
class QtTouchedListViewHeaderCell;

class QtTouchedListView : public QGraphicsView
{
    Q_OBJECT
public:
    struct Row
    {
        int top = 0;
        int height = 0;
    };

    QtTouchedListView(ITouchedListView* list, QWidget* parent);
    ~QtTouchedListView() override;

    // Recomputes rows and content and updates the cells: -1 a plain reload; 0 or more an
    // animated insertion or removal after that row.
    void reloadData(int changedIndex);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void clearSelection();
    void clearSelectionAnimated(int postSelectedIndex);
    void clearSelectionDelayed();
    void scrollToTop();
    void createBackgroundItem();
    void removeBackgroundItem();
    void updateBackgroundItem();
    // Runs every running animation of the list to its end (tests, benchmarks, re-creation).
    void finishAnimations();

    ITouchedListView* list() const { return m_list; }
    ITouchedListViewEvents* events() const;
    // Whether the control still holds this view: a receiver may delete the control while it
    // handles an event, and the view then outlives it until the event has been delivered.
    bool hasList() const;
    // The control half of the list (its position, its window as text measurer).
    IControl& control() const { return *m_control; }
    // The width the columns of a vertical grid share: the control's current width.
    int listWidth() const;
    int contentWidth() const { return m_contentWidth; }
    int contentHeight() const { return m_contentHeight; }
    const std::vector<Row>& rows() const { return m_rows; }
    int cellCount() const { return m_cellCount; }
    int columns() const { return m_columns; }
    // The height of the first header description while the receiver shows a header, else 0.
    int headerHeight() const { return m_headerHeight; }
    QGraphicsScene* listScene() const { return m_scene; }
    QGraphicsPixmapItem* backgroundItem() const { return m_backgroundItem; }
    QtTouchedListObject* listObject() const { return m_listObject; }
    QtTouchedListScrollBar* verticalBar() const { return m_verticalBar; }
    QtTouchedListScrollBar* horizontalBar() const { return m_horizontalBar; }
    std::vector<QtTouchedListViewHeaderCell*> headerCells() const;
    CPressTimer* delayedClearTimer() const { return m_delayedClearTimer; }
    // The view's size, also before it was shown.
    int viewWidth() const { return width(); }
    int viewHeight() const { return height(); }

public Q_SLOTS:
    void clearCellsSelection();
    void restoreCellSelection();
    void updateSystemScrollBar();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuildHeader();
    // With system scroll bars: where the graphics view's own scrolling puts the scene's origin,
    // and the items outside the port moved there.
    QPointF scrollOrigin() const;
    void followScrollOrigin();
    void placeBars();

    ITouchedListView* m_list;
    IControl* m_control;
    IWindow* m_window;
    bool m_hasHeader = false;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<Row> m_rows;
    int m_cellCount = 0;
    int m_columns = 1;
    int m_selectedIndex = -1;
    int m_headerHeight = 0;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_backgroundItem = nullptr;
    QtTouchedListObject* m_listObject = nullptr;
    QtTouchedListScrollBar* m_verticalBar = nullptr;
    QtTouchedListScrollBar* m_horizontalBar = nullptr;
    CPressTimer* m_delayedClearTimer = nullptr;
};

} // namespace Poker::scl
