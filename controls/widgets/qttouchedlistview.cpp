#include "controls/widgets/qttouchedlistview.h"

#include "controls/core/itouchedlistview.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/qttouchedlistcell.h"
#include "controls/widgets/qttouchedlistobject.h"
#include "controls/widgets/sclpresstimer.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QGraphicsPixmapItem>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QTimer>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

constexpr int kSelectionFadeMs = 500;
constexpr int kDelayedClearMs = 500;
constexpr char kPostSelectedIndex[] = "postSelectedIndex";

} // namespace

QtTouchedListView::QtTouchedListView(ITouchedListView* list, QWidget* parent)
    : QGraphicsView(parent), m_list(list), m_control(dynamic_cast<IControl*>(list)),
      m_window(dynamic_cast<IWindow*>(list))
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFrameStyle(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOptimizationFlags(QGraphicsView::DontSavePainterState |
                         QGraphicsView::DontAdjustForAntialiasing);
    setSizePolicy(QSizePolicy());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scene = new QGraphicsScene();
    // The port moves every cell at each scroll step: a spatial index would be rebuilt at every
    // frame, while a walk of the port's children culls by their rectangles cheaply.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    if (m_list->images().isEmpty()) {
        QPalette transparent = palette();
        transparent.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
        if (viewport() != nullptr) {
            viewport()->setPalette(transparent);
        }
        setPalette(transparent);
    } else {
        setBackgroundBrush(Qt::NoBrush);
        m_scene->setBackgroundBrush(Qt::NoBrush);
    }
    setScene(m_scene);
    if (!m_list->images().isEmpty()) {
        createBackgroundItem();
    }
    m_delayedClearTimer = createPressTimer();
    m_delayedClearTimer->setParent(this);
    connect(m_delayedClearTimer, &CPressTimer::timeout, this, [this] {
        CEventDeliveryScope delivery;
        if (hasList()) {
            clearCellsSelection();
        }
    });
    // The scroller runs on the viewport; its scroll events go to the list object.
    viewport()->installEventFilter(this);
    m_listObject = new QtTouchedListObject(this, false);
    m_listObject->setZValue(1);
    m_scene->addItem(m_listObject);
    if (!m_list->useSystemScrollBar()) {
        m_verticalBar = new QtTouchedListScrollBar(this, true);
        m_horizontalBar = new QtTouchedListScrollBar(this, false);
        m_verticalBar->setZValue(3);
        m_horizontalBar->setZValue(3);
        m_scene->addItem(m_verticalBar);
        m_scene->addItem(m_horizontalBar);
    }
    reloadData(-1);
}

QtTouchedListView::~QtTouchedListView()
{
    // Stopped, not finished: a finished fade would report to a receiver that may be gone.
    qDeleteAll(findChildren<QAbstractAnimation*>());
    // Each pointer is cleared as its item goes: taking the scene away moves the scroll bars,
    // which calls back into scrollContentsBy.
    delete m_verticalBar;
    m_verticalBar = nullptr;
    delete m_horizontalBar;
    m_horizontalBar = nullptr;
    delete m_listObject;
    m_listObject = nullptr;
    delete m_backgroundItem;
    m_backgroundItem = nullptr;
    for (QtTouchedListViewHeaderCell* header : headerCells()) {
        delete header;
    }
    QGraphicsScene* scene = m_scene;
    m_scene = nullptr;
    setScene(nullptr);
    delete scene;
}

ITouchedListViewEvents* QtTouchedListView::events() const
{
    return m_list->eventProcessor();
}

bool QtTouchedListView::hasList() const
{
    return m_window != nullptr && IWindow::fromQObject(this) == m_window;
}

int QtTouchedListView::listWidth() const
{
    return m_control->position().width;
}

void QtTouchedListView::reloadData(int changedIndex)
{
    ITouchedListViewEvents* receiver = events();
    receiver->listViewReloadStarted(m_list);
    const bool horizontal = m_list->isHorizontal();
    m_contentWidth = m_list->cellDesc(CStringUtf8()).size.width;
    m_cellCount = std::max(0, receiver->listViewCellsCount(m_list));
    m_rows.clear();
    m_contentHeight = 0;
    if (m_cellCount == 0) {
        m_columns = 1;
    } else {
        const int n = receiver->listViewCellsPerRow(m_list);
        m_columns = n >= 1 ? n : 1;
        if (m_columns >= 2) {
            if (horizontal) {
                m_contentWidth *= m_columns;
            } else {
                m_contentWidth = listWidth();
                if (m_list->useSystemScrollBar() &&
                    verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
                    m_contentWidth -= verticalScrollBar()->frameGeometry().width();
                }
            }
        }
        const int rowCount = ITouchedListView::rowCount(m_cellCount, m_columns);
        m_rows.resize(static_cast<std::size_t>(rowCount));
        CStringUtf8 lastId;
        int lastHeight = m_list->cellDesc(lastId).size.height;
        for (int r = 0; r < rowCount; ++r) {
            // The first cell of a row decides the row's height.
            const CStringUtf8 id = receiver->listViewCellDescId(m_list, r, 0);
            if (id != lastId) {
                lastId = id;
                lastHeight = m_list->cellDesc(id).size.height;
            }
            Row& row = m_rows[static_cast<std::size_t>(r)];
            row.top = m_contentHeight;
            row.height = lastHeight;
            m_contentHeight += lastHeight;
        }
    }
    m_hasHeader = receiver->listViewHasHeader(m_list);
    m_headerHeight = m_hasHeader ? m_list->headerCellDesc(CStringUtf8()).size.height : 0;
    if (m_listObject != nullptr) {
        m_listObject->setPos(0, m_headerHeight);
        m_listObject->relayoutCells(changedIndex);
    }
    placeBars();
    rebuildHeader();
    followScrollOrigin();
    receiver->listViewReloadFinished(m_list);
}

std::vector<QtTouchedListViewHeaderCell*> QtTouchedListView::headerCells() const
{
    std::vector<QtTouchedListViewHeaderCell*> cells;
    if (m_scene == nullptr) {
        return cells;
    }
    for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder)) {
        if (item->type() == QtTouchedListViewHeaderCell::Type) {
            cells.push_back(static_cast<QtTouchedListViewHeaderCell*>(item));
        }
    }
    std::sort(cells.begin(), cells.end(),
              [](const QtTouchedListViewHeaderCell* a, const QtTouchedListViewHeaderCell* b) {
                  return a->index() < b->index();
              });
    return cells;
}

void QtTouchedListView::rebuildHeader()
{
    std::vector<QtTouchedListViewHeaderCell*> existing = headerCells();
    // Without a header every header cell goes: a list that drops its header shows none.
    const int wanted = m_hasHeader ? m_columns : 0;
    int column = 0;
    for (QtTouchedListViewHeaderCell* cell : existing) {
        if (column >= wanted) {
            delete cell;
            continue;
        }
        cell->setIndex(column);
        cell->setDescId(events()->listViewHeaderCellDescId(m_list, column));
        cell->updateCellPosition();
        cell->update();
        ++column;
    }
    for (; column < wanted; ++column) {
        const CStringUtf8 id = events()->listViewHeaderCellDescId(m_list, column);
        m_list->headerCellDesc(id); // laying out makes the description when it is missing
        auto* cell = new QtTouchedListViewHeaderCell(id, column, this);
        cell->setZValue(4);
        m_scene->addItem(cell);
        cell->updateCellPosition();
        cell->update();
    }
}

void QtTouchedListView::placeBars()
{
    if (m_verticalBar != nullptr) {
        m_verticalBar->setPos(viewWidth() - QtTouchedListScrollBar::kThickness, m_headerHeight);
        m_verticalBar->refreshGeometry();
    }
    if (m_horizontalBar != nullptr) {
        m_horizontalBar->setPos(0, viewHeight() - QtTouchedListScrollBar::kThickness);
        m_horizontalBar->refreshGeometry();
    }
}

void QtTouchedListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex) {
        return;
    }
    m_selectedIndex = index;
    if (m_scene == nullptr || m_listObject == nullptr) {
        return;
    }
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* item : m_listObject->port()->childItems()) {
        auto* cell = static_cast<QtTouchedListViewCell*>(item);
        const bool wanted = cell->index() == index && !cell->isRemoving();
        if (cell->isSelected() != wanted) {
            cell->setSelected(wanted);
        }
    }
}

void QtTouchedListView::clearSelection()
{
    if (m_selectedIndex < 0) {
        return;
    }
    m_selectedIndex = -1;
    clearCellsSelection();
}

void QtTouchedListView::clearCellsSelection()
{
    if (m_scene == nullptr) {
        return;
    }
    {
        const QSignalBlocker blocker(m_scene);
        for (QGraphicsItem* item : m_scene->selectedItems()) {
            item->setSelected(false);
            if (item->type() == QtTouchedListViewCell::Type) {
                static_cast<QtTouchedListViewCell*>(item)->setSelectionOpacity(1.0);
            }
        }
    }
    const QVariant post = property(kPostSelectedIndex);
    if (post.isValid()) {
        setProperty(kPostSelectedIndex, QVariant());
        setSelectedIndex(post.toInt());
        return;
    }
    events()->listViewCellSelected(m_list, -1, -1);
}

void QtTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (m_selectedIndex < 0) {
        return;
    }
    m_selectedIndex = -1;
    std::vector<QtTouchedListViewCell*> selected;
    if (m_scene != nullptr) {
        for (QGraphicsItem* item : m_scene->selectedItems()) {
            if (item->type() == QtTouchedListViewCell::Type) {
                selected.push_back(static_cast<QtTouchedListViewCell*>(item));
            }
        }
    }
    if (selected.empty()) {
        clearCellsSelection();
        return;
    }
    setProperty(kPostSelectedIndex,
                postSelectedIndex >= 0 ? QVariant(postSelectedIndex) : QVariant());
    std::vector<QPropertyAnimation*> fades;
    for (QtTouchedListViewCell* cell : selected) {
        auto* fade = new QPropertyAnimation(cell, "selectionOpacity", this);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(kSelectionFadeMs);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        fades.push_back(fade);
    }
    connect(fades.back(), &QAbstractAnimation::finished, this, [this] {
        CEventDeliveryScope delivery;
        if (hasList()) {
            clearCellsSelection();
        }
    });
    for (QPropertyAnimation* fade : fades) {
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void QtTouchedListView::clearSelectionDelayed()
{
    if (m_selectedIndex < 0) {
        return;
    }
    m_selectedIndex = -1;
    m_delayedClearTimer->start(kDelayedClearMs);
}

void QtTouchedListView::restoreCellSelection()
{
    if (m_scene == nullptr || m_listObject == nullptr || m_selectedIndex < 0) {
        return;
    }
    QtTouchedListViewCell* cell = m_listObject->cellAt(m_selectedIndex);
    if (cell != nullptr && !cell->isSelected()) {
        const QSignalBlocker blocker(m_scene);
        cell->setSelected(true);
    }
}

void QtTouchedListView::scrollToTop()
{
    if (m_listObject != nullptr) {
        m_listObject->port()->setPos(0, 0);
        if (m_list->useSystemScrollBar()) {
            updateSystemScrollBar();
        }
    }
}

void QtTouchedListView::createBackgroundItem()
{
    const CImage* picture = m_list->backgroundImage();
    if (m_backgroundItem != nullptr || picture == nullptr || m_scene == nullptr) {
        return;
    }
    m_backgroundItem = new QGraphicsPixmapItem(picture->pixmap());
    m_backgroundItem->setZValue(0);
    m_backgroundItem->setPos(0, 0);
    m_scene->addItem(m_backgroundItem);
}

void QtTouchedListView::removeBackgroundItem()
{
    delete m_backgroundItem;
    m_backgroundItem = nullptr;
}

void QtTouchedListView::updateBackgroundItem()
{
    const CImage* picture = m_list->backgroundImage();
    if (m_backgroundItem == nullptr) {
        return;
    }
    m_backgroundItem->setPixmap(picture != nullptr ? picture->pixmap() : QPixmap());
    m_backgroundItem->setPos(0, 0);
}

void QtTouchedListView::finishAnimations()
{
    // Ending one animation may delete cells and with them other animations: one at a time,
    // looked up again after each.
    for (;;) {
        QAbstractAnimation* running = nullptr;
        for (QAbstractAnimation* animation : findChildren<QAbstractAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running) {
                running = animation;
                break;
            }
        }
        if (running == nullptr) {
            break;
        }
        running->setCurrentTime(running->totalDuration());
        if (running->state() == QAbstractAnimation::Running) {
            running->stop();
        }
    }
    // Cells that killed themselves go now rather than at the next event-loop turn.
    if (m_listObject != nullptr) {
        for (QGraphicsItem* item : m_listObject->port()->childItems()) {
            auto* cell = static_cast<QtTouchedListViewCell*>(item);
            if (cell->isRemoving() && !cell->isVisible()) {
                delete cell;
            }
        }
    }
}

void QtTouchedListView::resizeEvent(QResizeEvent* event)
{
    CEventDeliveryScope delivery;
    QGraphicsView::resizeEvent(event);
    if (m_scene != nullptr) {
        m_scene->setSceneRect(0, 0, viewWidth(), viewHeight());
        CImageMatrix& matrix = m_list->images();
        if (!matrix.isEmpty() &&
            (matrix.cellWidth() != viewWidth() || matrix.cellHeight() != viewHeight())) {
            for (int row = 0; row < matrix.rows(); ++row) {
                for (int col = 0; col < matrix.cols(); ++col) {
                    CImage scaled;
                    matrix.imageAt(col, row).scaled(viewWidth(), viewHeight(), scaled);
                    matrix.imageAt(col, row) = scaled;
                }
            }
            matrix.updateCellSize();
            updateBackgroundItem();
        }
    }
    if (!hasList()) {
        return;
    }
    if (m_listObject != nullptr) {
        m_listObject->refreshGeometry();
    }
    placeBars();
    reloadData(-1);
}

bool QtTouchedListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && m_listObject != nullptr &&
        (event->type() == QEvent::ScrollPrepare || event->type() == QEvent::Scroll)) {
        return m_listObject->event(event);
    }
    return QGraphicsView::eventFilter(watched, event);
}

void QtTouchedListView::showEvent(QShowEvent* event)
{
    CEventDeliveryScope delivery;
    // The graphics view sizes its scroll bars to the scene when shown; the list's own range
    // (the content under the header) goes back on them.
    QGraphicsView::showEvent(event);
    if (hasList()) {
        updateSystemScrollBar();
    }
}

void QtTouchedListView::scrollContentsBy(int dx, int dy)
{
    CEventDeliveryScope delivery;
    if (!m_list->useSystemScrollBar()) {
        QGraphicsView::scrollContentsBy(dx, dy);
        return;
    }
    if (m_listObject == nullptr) {
        return;
    }
    const QPointF port = m_listObject->port()->pos();
    QScrollEvent scroll(QPointF(-port.x() - dx, -port.y() - dy), QPointF(-777, -777),
                        QScrollEvent::ScrollUpdated);
    m_listObject->event(&scroll);
    followScrollOrigin();
}

QPointF QtTouchedListView::scrollOrigin() const
{
    if (!m_list->useSystemScrollBar()) {
        return {};
    }
    return m_list->isHorizontal() ? QPointF(horizontalScrollBar()->value(), 0)
                                  : QPointF(0, verticalScrollBar()->value());
}

void QtTouchedListView::followScrollOrigin()
{
    if (!m_list->useSystemScrollBar() || m_scene == nullptr) {
        return;
    }
    // The graphics view itself shifts the scene by its scroll bars' values; the list scrolls by
    // its port, so everything else stands that much further on to stay in place.
    const QPointF origin = scrollOrigin();
    if (m_listObject != nullptr) {
        m_listObject->setPos(origin + QPointF(0, m_headerHeight));
    }
    if (m_backgroundItem != nullptr) {
        m_backgroundItem->setPos(origin);
    }
    for (QtTouchedListViewHeaderCell* header : headerCells()) {
        header->updateCellPosition();
        header->moveBy(origin.x(), origin.y());
    }
}

void QtTouchedListView::updateSystemScrollBar()
{
    if (!m_list->useSystemScrollBar() || m_listObject == nullptr) {
        return;
    }
    const CPosition& design = m_control->position();
    QGraphicsObject* port = m_listObject->port();
    if (!m_list->isHorizontal()) {
        QScrollBar* bar = verticalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, m_contentHeight - design.height + m_headerHeight));
        port->setX(0);
        bar->setValue(static_cast<int>(-port->y()));
        setVerticalScrollBarPolicy(design.height < m_contentHeight ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
    } else {
        QScrollBar* bar = horizontalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, m_contentWidth - design.width));
        port->setY(0);
        bar->setValue(static_cast<int>(-port->x()));
        setHorizontalScrollBarPolicy(design.width < m_contentWidth ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
    }
    followScrollOrigin();
}

} // namespace Poker::scl
