#pragma once
// The scene item of the kinetic touch list that turns touches, mouse drags and wheel turns into
// scrolling and cell selection. It clips its child port (QtTouchedListViewPort), which carries
// every cell and is moved as a whole to scroll. A QScroller drives the movement; its states give
// the touch sequence:
//   press on a cell     -> the cell is touched; 200 ms later it shows selected (no event)
//   drag of 10 px along the scrolling axis -> the touch is cancelled, the selection cleared
//                          (listViewCellSelected -1, -1) and the bar of that direction shown
//   rest with the touch still held -> a click: listViewCellSelected (unless the cell was the
//                          selected one), then listViewCellClicked
//   tap-and-hold answered true -> the press is consumed
// A press on a header cell reports listViewHeaderCellClicked at rest.
//
// relayoutCells keeps the cells in step with the content: in place for a plain reload, with
// fade and slide animations for an insertion or removal after a row.
//
// The press, drag and rest steps take scene positions (pressAt, dragTo, rest) so that tests
// and the scroller's state changes share them.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/widgets/qttouchedlistcell.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QScroller>

class QAbstractAnimation;
class QPropertyAnimation;

namespace Poker::scl {

class CPressTimer;
class QtTouchedListScrollBar;
class QtTouchedListView;

class QtTouchedListViewPort : public QGraphicsObject
{
    Q_OBJECT
public:
    QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent);
    ~QtTouchedListViewPort() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // After the content size changed.
    void refreshGeometry() { prepareGeometryChange(); }

private:
    QtTouchedListView* m_view;
};

class QtTouchedListObject : public QGraphicsObject
{
    Q_OBJECT
public:
    // Wheel deltas beyond this many units are divided by 4 (a notch of 120 scrolls 30 px).
    static constexpr int kWheelDivisor = 4;
    // Movement along the scrolling axis that turns a press into a drag.
    static constexpr int kDragCancelDistance = 10;
    static constexpr int kPressHighlightMs = 200;

    QtTouchedListObject(QtTouchedListView* view, bool touchOnly);
    ~QtTouchedListObject() override;

    QtTouchedListViewPort* port() const { return m_port; }
    // After the view's size or header changed.
    void refreshGeometry()
    {
        prepareGeometryChange();
        update();
    }
    // Refreshes, creates, moves and deletes cells after the view recomputed its rows.
    void relayoutCells(int changedIndex);
    // The port's cells ordered by index (cells being removed included).
    std::vector<QtTouchedListViewCell*> cellsByIndex() const;
    QtTouchedListViewCell* cellAt(int index) const;
    QtTouchedListViewCell* touchedCell() const { return m_touchedCell.data(); }
    CPressTimer* pressTimer() const { return m_pressTimer; }
    // Runs out when a press has been held as long as a tap-and-hold takes.
    CPressTimer* holdTimer() const { return m_holdTimer; }
    // The object the kinetic scroller is set up on.
    QObject* scrollerTarget() const;

    // The touch sequence at scene positions.
    void pressAt(const QPointF& scenePos);
    void dragTo(const QPointF& scenePos);
    void rest();
    // A long press at a scene position; true when the receiver consumed it.
    bool tapAndHoldAt(const QPointF& scenePos);
    // A wheel turn of delta units (120 a notch); true when it moved the content.
    bool wheel(int delta);
    void showScrollBars(bool vertical, bool horizontal);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool event(QEvent* event) override;

public Q_SLOTS:
    void scrollerStateChanged(QScroller::State state);
    void setupScroller();
    void releaseScroller();
    void onScrollBarFadeAnimationFinished();

protected:
    bool sceneEvent(QEvent* event) override;

private:
    void onPressTimeout();
    void clickTouchedCell(QtTouchedListViewCell* cell, const QPointF& cellPos);
    void dropTouchedCell();
    bool anyCellAnimating() const;
    QPropertyAnimation* startScrollBarFade(QtTouchedListScrollBar* bar);
    QPointF pointerScenePos() const;
    void releaseScrollerNow();
    bool handleItemEvent(QEvent* event, bool& handled);
    bool handleWheel(QEvent* event);
    bool handleScroll(QEvent* event);
    void refreshCell(QtTouchedListViewCell* cell, int index);
    void placeCell(QtTouchedListViewCell* cell, int index, const orv::base::CStringUtf8& id);
    QPropertyAnimation* animate(QObject* target, const QByteArray& property, const QVariant& from,
                                const QVariant& to, int ms);

    QtTouchedListView* m_view;
    QtTouchedListViewPort* m_port;
    bool m_touchOnly;
    QPointF m_pressPoint;
    QPointer<QtTouchedListViewCell> m_touchedCell;
    QPointer<QtTouchedListViewCell> m_pressedHeader;
    // A press is on the list and no drag has cancelled it yet.
    bool m_pressActive = false;
    QPointer<QAbstractAnimation> m_verticalFade;
    QPointer<QAbstractAnimation> m_horizontalFade;
    CPressTimer* m_pressTimer = nullptr;
    CPressTimer* m_holdTimer = nullptr;
    // What the scroller was last set up with.
    int m_scrollerBounceMode = -1;
    bool m_scrollerHorizontal = false;
};

} // namespace Poker::scl
