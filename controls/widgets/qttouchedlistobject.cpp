#include "controls/widgets/qttouchedlistobject.h"

#include "controls/core/itouchedlistview.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qttouchedlistcell.h"
#include "controls/widgets/qttouchedlistview.h"
#include "controls/widgets/sclkineticscrolling.h"
#include "controls/widgets/sclpresstimer.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScrollerProperties>
#include <QTapAndHoldGesture>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

constexpr int kCellFadeMs = 400;
constexpr int kCellSlideMs = 450;
constexpr int kBarFadeMs = 500;
// The overshoot the view's scrollContentsBy sends: the move comes from a system scroll bar.
const QPointF kSystemScrollBarMarker(-777, -777);

// The lowest port position along one axis: the content's end at the visible area's end, or 0
// when the content is shorter than the visible area.
qreal touchListMinPort(int visible, int content)
{
    return std::min(0, visible - content);
}

} // namespace

QtTouchedListViewPort::QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_view(view)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

QtTouchedListViewPort::~QtTouchedListViewPort() = default;

QRectF QtTouchedListViewPort::boundingRect() const
{
    return QRectF(0, 0, m_view->contentWidth(), m_view->contentHeight());
}

void QtTouchedListViewPort::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                  QWidget* /*widget*/)
{}

QtTouchedListObject::QtTouchedListObject(QtTouchedListView* view, bool touchOnly)
    : m_view(view), m_touchOnly(touchOnly)
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    setFlag(QGraphicsItem::ItemHasNoContents);
    m_port = new QtTouchedListViewPort(view, this);
    m_port->setPos(0, 0);
    // A long press is timed here rather than by Qt's tap-and-hold gesture: a gesture grabbed by
    // a scene item next to the scroller's own is delivered to no target on every drag.
    m_holdTimer = createPressTimer();
    m_holdTimer->setParent(this);
    connect(m_holdTimer, &CPressTimer::timeout, this, [this] {
        CEventDeliveryScope delivery;
        if (m_touchedCell != nullptr && m_view->hasList()) {
            tapAndHoldAt(m_pressPoint);
        }
    });
    m_pressTimer = createPressTimer();
    m_pressTimer->setParent(this);
    connect(m_pressTimer, &CPressTimer::timeout, this, [this] {
        CEventDeliveryScope delivery;
        onPressTimeout();
    });
    // Set up at once as well as at each activation, so that a list shown in a window that never
    // becomes active (a tool window, an off-screen render) still scrolls.
    setupScroller();
}

QtTouchedListObject::~QtTouchedListObject()
{
    releaseScrollerNow();
}

QRectF QtTouchedListObject::boundingRect() const
{
    return QRectF(0, 0, m_view->viewWidth(), m_view->viewHeight() - m_view->headerHeight());
}

void QtTouchedListObject::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                QWidget* /*widget*/)
{}

std::vector<QtTouchedListViewCell*> QtTouchedListObject::cellsByIndex() const
{
    std::vector<QtTouchedListViewCell*> cells;
    const QList<QGraphicsItem*> children = m_port->childItems();
    cells.reserve(static_cast<std::size_t>(children.size()));
    for (QGraphicsItem* item : children) {
        cells.push_back(static_cast<QtTouchedListViewCell*>(item));
    }
    std::sort(cells.begin(), cells.end(),
              [](const QtTouchedListViewCell* a, const QtTouchedListViewCell* b) {
                  return a->index() < b->index();
              });
    return cells;
}

QtTouchedListViewCell* QtTouchedListObject::cellAt(int index) const
{
    for (QGraphicsItem* item : m_port->childItems()) {
        auto* cell = static_cast<QtTouchedListViewCell*>(item);
        if (cell->index() == index && !cell->isRemoving()) {
            return cell;
        }
    }
    return nullptr;
}

bool QtTouchedListObject::event(QEvent* event)
{
    CEventDeliveryScope delivery;
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        const int visibleHeight = m_view->viewHeight() - m_view->headerHeight();
        prepare->setViewportSize(QSizeF(m_view->viewWidth(), visibleHeight));
        prepare->setContentPosRange(
            QRectF(0, 0, std::max(m_view->contentWidth() - m_view->viewWidth(), 0),
                   std::max(m_view->contentHeight() - visibleHeight, 0)));
        prepare->setContentPos(-m_port->pos());
        prepare->accept();
        return true;
    }
    case QEvent::Scroll:
        return handleScroll(event);
    default:
        break;
    }
    bool handled = false;
    if (handleItemEvent(event, handled)) {
        return handled;
    }
    return QGraphicsObject::event(event);
}

bool QtTouchedListObject::sceneEvent(QEvent* event)
{
    CEventDeliveryScope delivery;
    if (event->type() == QEvent::GraphicsSceneMousePress || event->type() == QEvent::TouchBegin) {
        // Presses land here, so the scroller sees them whatever cell lies under them.
        event->accept();
        return true;
    }
    bool handled = false;
    if (handleItemEvent(event, handled)) {
        return handled;
    }
    return QGraphicsObject::sceneEvent(event);
}

bool QtTouchedListObject::handleItemEvent(QEvent* event, bool& handled)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::setupScroller);
        return false;
    case QEvent::WindowDeactivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::releaseScroller);
        return false;
    case QEvent::GraphicsSceneWheel:
        if (!handleWheel(event)) {
            return false;
        }
        handled = true;
        return true;
    default:
        return false;
    }
}

bool QtTouchedListObject::handleWheel(QEvent* event)
{
    auto* wheelEvent = static_cast<QGraphicsSceneWheelEvent*>(event);
    if (m_view->list()->useSystemScrollBar() || wheelEvent->buttons() != Qt::NoButton ||
        !m_view->hasList()) {
        return false;
    }
    wheel(wheelEvent->delta());
    wheelEvent->accept();
    return true;
}

bool QtTouchedListObject::wheel(int delta)
{
    int t = delta;
    if (t == 0) {
        return false;
    }
    if (t < -3 || t > 3) {
        t /= kWheelDivisor;
    }
    const bool horizontal = m_view->list()->isHorizontal();
    const QPointF at = m_port->pos();
    const qreal current = horizontal ? at.x() : at.y();
    const int visible =
        horizontal ? m_view->viewWidth() : m_view->viewHeight() - m_view->headerHeight();
    const int content = horizontal ? m_view->contentWidth() : m_view->contentHeight();
    // The start stops at the top (left) edge, the end at the bottom (right) edge; a list
    // shorter than the view stays at its start.
    const qreal target =
        std::clamp(current + t, touchListMinPort(visible, content), static_cast<qreal>(0));
    if (horizontal) {
        m_port->setPos(target, at.y());
    } else {
        m_port->setPos(at.x(), target);
    }
    QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar();
    if (bar != nullptr) {
        bar->update();
    }
    showScrollBars(!horizontal, horizontal);
    return !qFuzzyCompare(target + 1.0, current + 1.0);
}

bool QtTouchedListObject::tapAndHoldAt(const QPointF& scenePos)
{
    QtTouchedListViewCell* cell = m_touchedCell.data();
    if (cell == nullptr || m_view->listScene()->itemAt(scenePos, QTransform()) != cell) {
        return false;
    }
    const QPointF inCell = cell->mapFromScene(scenePos);
    const CPoint point(qRound(inCell.x()), qRound(inCell.y()));
    const int row = cell->row();
    const int sub = cell->sub();
    const QPointer<QtTouchedListObject> self(this);
    const bool consumed = m_view->events()->listViewCellTapAndHold(m_view->list(), row, sub, point);
    if (!consumed || self == nullptr || !m_view->hasList()) {
        return false;
    }
    if (m_touchedCell != nullptr) {
        m_touchedCell->setTouched(false); // a highlight already shown stays
    }
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
    m_pressActive = false;
    m_pressTimer->stop();
    m_holdTimer->stop();
    if (QScroller::hasScroller(scrollerTarget())) {
        QScroller::scroller(scrollerTarget())->stop();
    }
    return true;
}

bool QtTouchedListObject::handleScroll(QEvent* event)
{
    auto* scroll = static_cast<QScrollEvent*>(event);
    const QPointF p = scroll->contentPos();
    const QPointF o = scroll->overshootDistance();
    const bool systemBars = m_view->list()->useSystemScrollBar();
    if (systemBars && o == kSystemScrollBarMarker) {
        m_port->setPos(-p);
        return true;
    }
    if (QScroller::hasScroller(scrollerTarget()) &&
        QScroller::scroller(scrollerTarget())->state() == QScroller::Dragging) {
        scrollerStateChanged(QScroller::Dragging);
    }
    if (m_touchedCell == nullptr) {
        m_port->setPos(-p - o);
    }
    if (systemBars) {
        const bool horizontal = m_view->list()->isHorizontal();
        QScrollBar* bar = horizontal ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setValue(static_cast<int>(horizontal ? -m_port->x() : -m_port->y()));
    }
    for (QtTouchedListScrollBar* bar : {m_view->verticalBar(), m_view->horizontalBar()}) {
        if (bar != nullptr) {
            bar->update();
        }
    }
    return true;
}

void QtTouchedListObject::setupScroller()
{
    CEventDeliveryScope delivery;
    ITouchedListView* list = m_view->list();
    m_scrollerBounceMode = list->bounceMode();
    m_scrollerHorizontal = list->isHorizontal();
    enableKineticScrolling(scrollerTarget(), m_touchOnly, list->bounceMode());
    QScroller* scroller = QScroller::scroller(scrollerTarget());
    if (scroller == nullptr) {
        return;
    }
    if (list->isHorizontal()) {
        QScrollerProperties properties = scroller->scrollerProperties();
        properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
        scroller->setScrollerProperties(properties);
    }
    connect(scroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged,
            Qt::UniqueConnection);
}

void QtTouchedListObject::releaseScroller()
{
    if (m_view->testAttribute(Qt::WA_WState_Visible)) {
        return;
    }
    releaseScrollerNow();
}

void QtTouchedListObject::releaseScrollerNow()
{
    dropTouchedCell();
    m_pressTimer->stop();
    m_holdTimer->stop();
    if (QScroller::hasScroller(scrollerTarget())) {
        disconnect(QScroller::scroller(scrollerTarget()), &QScroller::stateChanged, this,
                   &QtTouchedListObject::scrollerStateChanged);
    }
    disableKineticScrolling(scrollerTarget());
}

QObject* QtTouchedListObject::scrollerTarget() const
{
    // The scroller works on the view's viewport, which gets the mouse and touch events first;
    // the view hands its scroll events to this object.
    return m_view->viewport();
}

QPointF QtTouchedListObject::pointerScenePos() const
{
    return m_view->mapToScene(m_view->viewport()->mapFromGlobal(QCursor::pos()));
}

void QtTouchedListObject::scrollerStateChanged(QScroller::State state)
{
    CEventDeliveryScope delivery;
    if (!m_view->hasList()) {
        return;
    }
    switch (state) {
    case QScroller::Pressed:
        pressAt(pointerScenePos());
        break;
    case QScroller::Dragging:
        dragTo(pointerScenePos());
        break;
    case QScroller::Inactive:
        rest();
        break;
    case QScroller::Scrolling:
        break;
    }
    for (QtTouchedListScrollBar* bar : {m_view->verticalBar(), m_view->horizontalBar()}) {
        if (bar != nullptr) {
            bar->update();
        }
    }
}

void QtTouchedListObject::pressAt(const QPointF& scenePos)
{
    QGraphicsItem* item = m_view->listScene()->itemAt(scenePos, QTransform());
    QtTouchedListViewCell* candidate = nullptr;
    m_pressedHeader = nullptr;
    if (item != nullptr && item->type() == QtTouchedListViewCell::Type) {
        candidate = static_cast<QtTouchedListViewCell*>(item);
        if (candidate->isRemoving()) {
            candidate = nullptr;
        }
    } else if (item != nullptr && item->type() == QtTouchedListViewHeaderCell::Type) {
        m_pressedHeader = static_cast<QtTouchedListViewHeaderCell*>(item);
    }
    m_pressActive = true;
    m_pressPoint = scenePos;
    if (candidate == m_touchedCell) {
        return;
    }
    dropTouchedCell();
    m_touchedCell = candidate;
    m_pressPoint = scenePos;
    if (candidate != nullptr) {
        candidate->setTouched(true);
        m_pressTimer->start(kPressHighlightMs);
        m_holdTimer->start(QTapAndHoldGesture::timeout());
    }
}

void QtTouchedListObject::onPressTimeout()
{
    if (m_touchedCell != nullptr && m_view->hasList()) {
        m_touchedCell->makeTouched();
    }
}

void QtTouchedListObject::dragTo(const QPointF& scenePos)
{
    if (!m_pressActive) {
        return; // this press was cancelled already
    }
    const bool horizontal = m_view->list()->isHorizontal();
    const qreal moved = horizontal ? std::abs(std::abs(scenePos.x()) - std::abs(m_pressPoint.x()))
                                   : std::abs(std::abs(scenePos.y()) - std::abs(m_pressPoint.y()));
    if (moved < kDragCancelDistance) {
        return;
    }
    m_pressActive = false;
    m_pressedHeader = nullptr;
    const QPointer<QtTouchedListObject> self(this);
    m_view->clearCellsSelection();
    if (self == nullptr || !m_view->hasList()) {
        return;
    }
    dropTouchedCell();
    m_pressTimer->stop();
    m_holdTimer->stop();
    QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar();
    if (bar != nullptr) {
        QPointer<QAbstractAnimation>& fade = horizontal ? m_horizontalFade : m_verticalFade;
        if (fade != nullptr) {
            fade->stop();
            fade = nullptr;
        }
        bar->setBarOpacity(1.0);
    }
}

void QtTouchedListObject::rest()
{
    const QPointer<QtTouchedListObject> self(this);
    m_view->restoreCellSelection();
    QPointer<QtTouchedListViewCell> cell = m_touchedCell;
    QPointer<QtTouchedListViewCell> header = m_pressedHeader;
    const bool pressActive = m_pressActive;
    const QPointF pressPoint = m_pressPoint;
    m_touchedCell = nullptr;
    m_pressedHeader = nullptr;
    m_pressPoint = QPointF();
    m_pressActive = false;
    m_pressTimer->stop();
    m_holdTimer->stop();
    if (cell != nullptr) {
        if (cell->isAnimating() || anyCellAnimating() ||
            QGuiApplication::mouseButtons() != Qt::NoButton) {
            cell->dropTouch();
        } else {
            clickTouchedCell(cell, cell->mapFromScene(pressPoint));
        }
    } else if (header != nullptr && pressActive) {
        m_view->events()->listViewHeaderCellClicked(m_view->list(), header->index());
    }
    if (self == nullptr || !m_view->hasList()) {
        return;
    }
    m_verticalFade = startScrollBarFade(m_view->verticalBar());
    m_horizontalFade = startScrollBarFade(m_view->horizontalBar());
}

void QtTouchedListObject::clickTouchedCell(QtTouchedListViewCell* cell, const QPointF& cellPos)
{
    if (!cell->isTouched()) {
        if (cell->isSelected()) {
            cell->setSelected(false); // the touch was cancelled meanwhile
        }
        return;
    }
    cell->setTouched(false);
    const int index = cell->index();
    const int row = cell->row();
    const int sub = cell->sub();
    const CPoint point(qRound(cellPos.x()), qRound(cellPos.y()));
    ITouchedListView* list = m_view->list();
    ITouchedListViewEvents* receiver = m_view->events();
    if (index != m_view->selectedIndex()) {
        m_view->setSelectedIndex(index);
        receiver->listViewCellSelected(list, row, sub);
        if (!m_view->hasList()) {
            return; // the receiver let the list go
        }
    } else if (!cell->isSelected()) {
        const QSignalBlocker blocker(m_view->listScene());
        cell->setSelected(true);
    }
    receiver->listViewCellClicked(list, row, sub, point);
}

void QtTouchedListObject::dropTouchedCell()
{
    if (m_touchedCell != nullptr) {
        m_touchedCell->dropTouch();
    }
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
}

bool QtTouchedListObject::anyCellAnimating() const
{
    for (QGraphicsItem* item : m_port->childItems()) {
        if (static_cast<QtTouchedListViewCell*>(item)->isAnimating()) {
            return true;
        }
    }
    return false;
}

void QtTouchedListObject::showScrollBars(bool vertical, bool horizontal)
{
    if (vertical && m_view->verticalBar() != nullptr) {
        if (m_verticalFade != nullptr) {
            m_verticalFade->stop();
            m_verticalFade = nullptr;
        }
        m_view->verticalBar()->setBarOpacity(1.0);
    }
    if (horizontal && m_view->horizontalBar() != nullptr) {
        if (m_horizontalFade != nullptr) {
            m_horizontalFade->stop();
            m_horizontalFade = nullptr;
        }
        m_view->horizontalBar()->setBarOpacity(1.0);
    }
    m_verticalFade = startScrollBarFade(m_view->verticalBar());
    m_horizontalFade = startScrollBarFade(m_view->horizontalBar());
}

QPropertyAnimation* QtTouchedListObject::startScrollBarFade(QtTouchedListScrollBar* bar)
{
    if (bar == nullptr || bar->barOpacity() <= 0) {
        return nullptr;
    }
    QPointer<QAbstractAnimation>& running = bar->isVertical() ? m_verticalFade : m_horizontalFade;
    if (running != nullptr) {
        running->stop(); // one fade per bar
    }
    QPropertyAnimation* fade = animate(bar, "barOpacity", 1.0, 0.0, kBarFadeMs);
    connect(fade, &QAbstractAnimation::finished, this,
            &QtTouchedListObject::onScrollBarFadeAnimationFinished);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return fade;
}

void QtTouchedListObject::onScrollBarFadeAnimationFinished()
{
    auto* fade = qobject_cast<QPropertyAnimation*>(sender());
    if (fade == nullptr) {
        return;
    }
    if (fade->targetObject() == m_view->verticalBar()) {
        m_verticalFade = nullptr;
    } else if (fade->targetObject() == m_view->horizontalBar()) {
        m_horizontalFade = nullptr;
    }
}

QPropertyAnimation* QtTouchedListObject::animate(QObject* target, const QByteArray& property,
                                                 const QVariant& from, const QVariant& to, int ms)
{
    // Children of the view, so that the view can end them all (finishAnimations).
    auto* animation = new QPropertyAnimation(target, property, m_view);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return animation;
}

void QtTouchedListObject::refreshCell(QtTouchedListViewCell* cell, int index)
{
    const int columns = m_view->columns();
    placeCell(cell, index,
              m_view->events()->listViewCellDescId(m_view->list(),
                                                   ITouchedListView::rowOf(index, columns),
                                                   ITouchedListView::colOf(index, columns)));
}

void QtTouchedListObject::placeCell(QtTouchedListViewCell* cell, int index, const CStringUtf8& id)
{
    cell->setIndex(index);
    cell->setDescId(id);
    cell->setZValue(index);
    cell->updateCellPosition();
    cell->update();
}

void QtTouchedListObject::relayoutCells(int changedIndex)
{
    ITouchedListView* list = m_view->list();
    ITouchedListViewEvents* receiver = m_view->events();
    if (QScroller::hasScroller(scrollerTarget()) &&
        (list->bounceMode() != m_scrollerBounceMode ||
         list->isHorizontal() != m_scrollerHorizontal)) {
        setupScroller(); // a new overshoot mode or direction takes effect at the next reload
    }
    const int cellCount = m_view->cellCount();
    const int columns = m_view->columns();
    m_port->refreshGeometry();

    // The scroll position stays where the new content still allows it.
    const int visibleHeight = m_view->viewHeight() - m_view->headerHeight();
    const QPointF at = m_port->pos();
    const qreal x =
        std::clamp(at.x(), touchListMinPort(m_view->viewWidth(), m_view->contentWidth()),
                   static_cast<qreal>(0));
    const qreal y = std::clamp(at.y(), touchListMinPort(visibleHeight, m_view->contentHeight()),
                               static_cast<qreal>(0));
    if (cellCount == 0 || x != at.x() || y != at.y()) {
        m_port->setPos(cellCount == 0 ? QPointF(0, 0) : QPointF(x, y));
    }
    m_view->updateSystemScrollBar();
    QTimer::singleShot(0, m_view, [view = QPointer<QtTouchedListView>(m_view)] {
        if (view != nullptr && view->hasList()) {
            view->updateSystemScrollBar();
        }
    });

    std::vector<QtTouchedListViewCell*> cells = cellsByIndex();
    // Cells still fading out from an earlier change are not part of the layout.
    cells.erase(
        std::remove_if(cells.begin(), cells.end(),
                       [](const QtTouchedListViewCell* cell) { return cell->isRemoving(); }),
        cells.end());
    const int n = static_cast<int>(cells.size());
    const std::vector<QtTouchedListView::Row>& rows = m_view->rows();
    const auto rowTop = [&rows](int row) { return rows[static_cast<std::size_t>(row)].top; };

    if (changedIndex >= 0 && n % columns == 0 && n >= columns * (changedIndex + 1)) {
        const int keep = columns * (changedIndex + 1);
        const int d = cellCount - n;
        for (int j = 0; j < keep; ++j) {
            refreshCell(cells[static_cast<std::size_t>(j)], j);
        }
        for (int j = keep; j < keep + d; ++j) {
            const int row = ITouchedListView::rowOf(j, columns);
            const CStringUtf8 id =
                receiver->listViewCellDescId(list, row, ITouchedListView::colOf(j, columns));
            list->cellDesc(id); // laying out makes the description when it is missing
            auto* cell = new QtTouchedListViewCell(id, -1, m_port, m_view);
            placeCell(cell, j, id);
            cell->setOpacity(0.0);
            animate(cell, "opacity", 0.0, 1.0, kCellFadeMs)
                ->start(QAbstractAnimation::DeleteWhenStopped);
        }
        const int keepRow = ITouchedListView::rowOf(keep, columns);
        for (int j = keep; j < keep - d; ++j) {
            QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(j)];
            cell->setRemoving();
            QPropertyAnimation* last = animate(cell, "opacity", 1.0, 0.0, kCellFadeMs);
            // Removed at the end, row `keep` may be gone from the new layout: then the cell
            // only fades where it is.
            if (cell->index() != keep && keepRow < static_cast<int>(rows.size())) {
                last->start(QAbstractAnimation::DeleteWhenStopped);
                last = animate(cell, "pos", cell->pos(), QPointF(cell->x(), rowTop(keepRow)),
                               kCellSlideMs);
            }
            cell->setAnimating(true);
            connect(last, &QAbstractAnimation::finished, cell, &QtTouchedListViewCell::kill);
            last->start(QAbstractAnimation::DeleteWhenStopped);
        }
        for (int j = d >= 0 ? keep : keep - d; j < n; ++j) {
            QtTouchedListViewCell* cell = cells[static_cast<std::size_t>(j)];
            const QPointF from = cell->pos();
            refreshCell(cell, j + d);
            const QPointF to = cell->pos();
            cell->setPos(from);
            cell->setAnimating(true);
            QPropertyAnimation* slide = animate(cell, "pos", from, to, kCellSlideMs);
            connect(slide, &QAbstractAnimation::finished, cell,
                    &QtTouchedListViewCell::animationFinished);
            slide->start(QAbstractAnimation::DeleteWhenStopped);
        }
    } else {
        for (int j = cellCount; j < n; ++j) {
            delete cells[static_cast<std::size_t>(j)];
        }
        for (int j = 0; j < std::min(n, cellCount); ++j) {
            refreshCell(cells[static_cast<std::size_t>(j)], j);
        }
        for (int j = n; j < cellCount; ++j) {
            const CStringUtf8 id = receiver->listViewCellDescId(
                list, ITouchedListView::rowOf(j, columns), ITouchedListView::colOf(j, columns));
            list->cellDesc(id);
            auto* cell = new QtTouchedListViewCell(id, j, m_port, m_view);
            placeCell(cell, j, id);
        }
    }
    update();
}

} // namespace Poker::scl
