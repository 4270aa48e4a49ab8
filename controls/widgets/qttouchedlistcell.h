#pragma once
// The scene items of the kinetic touch list (qttouchedlistview.h): one QtTouchedListViewCell
// per list cell, child of the scrolling port; one QtTouchedListViewHeaderCell per column of the
// header row, directly in the scene; and QtTouchedListScrollBar, the thin overlay thumb shown
// while scrolling.
//
// A cell knows its index and the id of its cell description. It asks the list's receiver for
// its data at every paint (preset from the description first) and draws background, stripes,
// the selected picture, images and texts. Texts are outside data and are drawn as plain text.
// A cell can host another control's widget through a QGraphicsProxyWidget.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/scllistcelldata.h"

#include <QGraphicsObject>

namespace Poker::scl {

class CListCellDesc;
class QtTouchedListView;

class QtTouchedListViewCell : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal selectionOpacity READ selectionOpacity WRITE setSelectionOpacity)
public:
    QtTouchedListViewCell(const orv::base::CStringUtf8& descId, int index, QGraphicsItem* parent,
                          QtTouchedListView* view);
    ~QtTouchedListViewCell() override;

    enum
    {
        Type = UserType + 0x7151
    };
    int type() const override { return Type; }

    // The cell's width in column sub: the description's, shared out over the design width
    // when a vertical list has several columns (the last column takes the remainder).
    int cellWidth(int sub) const;
    virtual void updateCellPosition();
    // Presets the data from the description and lets the receiver fill it; a cell being
    // removed answers its last data.
    void fetchData(CTouchedListViewCellData& out);
    // The same into the cell's own copy, which it then answers.
    const CTouchedListViewCellData& refreshData();

    const orv::base::CStringUtf8& descId() const { return m_descId; }
    void setDescId(const orv::base::CStringUtf8& id);
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int row() const;
    int sub() const;
    bool isTouched() const { return m_touched; }
    void setTouched(bool touched) { m_touched = touched; }
    qreal selectionOpacity() const { return m_selectionOpacity; }
    void setSelectionOpacity(qreal value);
    bool isRemoving() const { return m_removing; }
    void setRemoving() { m_removing = true; }
    bool isAnimating() const { return m_animating; }
    void setAnimating(bool on) { m_animating = on; }
    // Clears the touch; a cell that was touched and is selected is deselected.
    void dropTouch();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public Q_SLOTS:
    void kill();
    void animationFinished();
    // The delayed press highlight: only while the press still holds.
    void makeTouched();

protected:
    QtTouchedListView* m_view;
    orv::base::CStringUtf8 m_descId;
    int m_index;

private:
    bool m_touched = false;
    qreal m_selectionOpacity = 1.0;
    CTouchedListViewCellData m_data;
    bool m_removing = false;
    bool m_animating = false;
};

class QtTouchedListViewHeaderCell : public QtTouchedListViewCell
{
    Q_OBJECT
public:
    QtTouchedListViewHeaderCell(const orv::base::CStringUtf8& descId, int column,
                                QtTouchedListView* view);
    ~QtTouchedListViewHeaderCell() override;

    enum
    {
        Type = UserType + 0x7152
    };
    int type() const override { return Type; }

    void updateCellPosition() override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

class QtTouchedListScrollBar : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal barOpacity READ barOpacity WRITE setBarOpacity)
public:
    static constexpr int kThickness = 7;

    QtTouchedListScrollBar(QtTouchedListView* view, bool vertical);
    ~QtTouchedListScrollBar() override;

    // After the view's size or header changed.
    void refreshGeometry()
    {
        prepareGeometryChange();
        update();
    }
    qreal barOpacity() const { return m_barOpacity; }
    void setBarOpacity(qreal value);
    bool isVertical() const { return m_vertical; }
    // Where the thumb is drawn along the track: start and length, length 0 when none.
    void thumbExtent(qreal& start, qreal& length) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    qreal m_barOpacity = 0.0;
    QtTouchedListView* m_view;
    bool m_vertical;
};

} // namespace Poker::scl
