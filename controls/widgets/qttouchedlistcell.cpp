#include "controls/widgets/qttouchedlistcell.h"

#include "base/qt_text.h"
#include "controls/core/itouchedlistview.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/scllistcelldesc.h"
#include "controls/core/scltextpainter.h"
#include "controls/widgets/qttouchedlistobject.h"
#include "controls/widgets/qttouchedlistview.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

// Picture and text items of one cell, drawn at their sub-cells. `widthDelta` is how much wider
// the cell is than its description; texts stretch by it and move with their anchor.
void paintTouchListItems(QPainter& painter, const CListSubCells& subCells,
                         const std::vector<CTouchedListViewCellItem>& items, int widthDelta,
                         const CControlText& measurer)
{
    for (const CTouchedListViewCellItem& item : items) {
        const CListSubCellDesc* sub = subCells.find(item.name);
        if (sub == nullptr) {
            continue; // an item without a sub-cell has no place to go
        }
        if (!item.image.isNull()) {
            const CPosition& at = sub->position;
            CPosition destination(at.x, at.y, at.hasWidth ? at.width : item.image.width(),
                                  at.hasHeight ? at.height : item.image.height());
            item.image.draw(painter, destination);
        }
        if (!item.text.isEmpty()) {
            CPosition rect = sub->position;
            if (widthDelta != 0) {
                rect.width += widthDelta;
                if (rect.hAnchor == 2) {
                    rect.x += widthDelta;
                } else if (rect.hAnchor == 1) {
                    rect.x += widthDelta / 2;
                }
            }
            QString text = toQString(item.text);
            if (sub->capitalize) {
                text = text.toUpper();
            }
            CFontDesc font = sub->font;
            font.setColor(item.textColor);
            paintControlText(painter, text, rect, rect.hAnchor, rect.vAnchor, font, measurer,
                             textPainterPlainText);
        }
    }
}

void fillTouchListRect(QPainter& painter, const QRectF& rect, std::uint32_t colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8) & 0xFFU),
               static_cast<int>((colour >> 16) & 0xFFU), static_cast<int>((colour >> 24) & 0xFFU)));
    painter.drawRect(rect);
}

} // namespace

QtTouchedListViewCell::QtTouchedListViewCell(const CStringUtf8& descId, int index,
                                             QGraphicsItem* parent, QtTouchedListView* view)
    : QGraphicsObject(parent), m_view(view), m_descId(descId), m_index(index)
{
    setFlags(QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemIsSelectable);
    // Presses go on to the list object, which starts the scroller and runs the touch sequence;
    // the scene's own selection never changes by a click.
    setAcceptedMouseButtons(Qt::NoButton);
}

QtTouchedListViewCell::~QtTouchedListViewCell() = default;

void QtTouchedListViewCell::setDescId(const CStringUtf8& id)
{
    // The size also follows the column count, which a reload may have changed.
    prepareGeometryChange();
    m_descId = id;
}

int QtTouchedListViewCell::row() const
{
    return ITouchedListView::rowOf(m_index, m_view->columns());
}

int QtTouchedListViewCell::sub() const
{
    return ITouchedListView::colOf(m_index, m_view->columns());
}

int QtTouchedListViewCell::cellWidth(int sub) const
{
    const ITouchedListView& list = *m_view->list();
    const int width = type() == QtTouchedListViewHeaderCell::Type
                          ? list.headerCellDesc(m_descId).size.width
                          : list.cellDesc(m_descId).size.width;
    const int columns = m_view->columns();
    if (columns <= 1 || list.isHorizontal()) {
        return width;
    }
    int available = m_view->listWidth();
    if (list.useSystemScrollBar() && m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        available -= m_view->verticalScrollBar()->frameGeometry().width();
    }
    const int share = available / columns;
    if (share >= width) {
        return width; // a cell is never wider than its description
    }
    return sub + 1 >= columns ? available - sub * share : share;
}

void QtTouchedListViewCell::updateCellPosition()
{
    const int columns = m_view->columns();
    const int unit = cellWidth(0);
    qreal x = columns <= 0 ? unit * m_index : unit * (m_index % columns);
    const int anchor = m_view->control().designPosition().hAnchor;
    if (columns != 1 && anchor != 0) {
        const int slack = m_view->contentWidth() - unit * (columns - 1) - cellWidth(columns - 1);
        x += anchor == 2 ? slack : slack / 2;
    }
    const std::vector<QtTouchedListView::Row>& rows = m_view->rows();
    const int r = row();
    // Cells exist only for rows of the layout; a cell fading out past the end keeps its place.
    qreal y = r >= 0 && r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)].top
                                                          : pos().y();
    if (m_view->list()->useSystemScrollBar()) {
        if (m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
            x += m_view->verticalScrollBar()->width() / 2;
        }
        if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
            y += m_view->horizontalScrollBar()->height() / 2;
        }
    }
    setPos(x, y);
}

void QtTouchedListViewCell::fetchData(CTouchedListViewCellData& out)
{
    out = refreshData();
}

const CTouchedListViewCellData& QtTouchedListViewCell::refreshData()
{
    if (m_removing) {
        return m_data; // the receiver no longer has this row
    }
    ITouchedListView* list = m_view->list();
    const bool selected = isSelected();
    // The preset leaves the background picture alone: a picture the receiver gave an earlier
    // row of this cell must not stay.
    m_data.background = CImage();
    presetCellData(list->cellDesc(m_descId), selected, m_data);
    m_view->events()->listViewPrepareCell(list, row(), sub(), selected, m_data);
    return m_data;
}

QRectF QtTouchedListViewCell::boundingRect() const
{
    return QRectF(0, 0, cellWidth(sub()), m_view->list()->cellDesc(m_descId).size.height);
}

void QtTouchedListViewCell::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                  QWidget* /*widget*/)
{
    CEventDeliveryScope delivery;
    // Filled in place: the last data stays for a cell that fades out after its row went.
    const CTouchedListViewCellData& data = refreshData();
    const CListCellDesc& desc = m_view->list()->cellDesc(m_descId);
    const bool selected = isSelected();
    const int width = cellWidth(sub());
    const QRectF rect(0, 0, width, desc.size.height);
    const CListCellBackground background = listCellBackground(desc, data, row(), selected);
    const CPosition destination(0, 0, width, desc.size.height);
    if (background.picture == nullptr || background.picture->isNull()) {
        fillTouchListRect(*painter, rect, data.backgroundColor);
    } else {
        background.picture->draw(*painter, destination);
    }
    if (background.selectedOverlay != nullptr && !background.selectedOverlay->isNull()) {
        const qreal opacity = painter->opacity();
        painter->setOpacity(opacity * m_selectionOpacity);
        background.selectedOverlay->draw(*painter, destination);
        painter->setOpacity(opacity);
    }
    paintTouchListItems(*painter, desc.subCells, data.items, width - desc.size.width,
                        m_view->control().window());
}

void QtTouchedListViewCell::setSelectionOpacity(qreal value)
{
    if (qFuzzyCompare(value, m_selectionOpacity)) {
        return;
    }
    m_selectionOpacity = value;
    update();
}

void QtTouchedListViewCell::dropTouch()
{
    const bool wasTouched = m_touched;
    m_touched = false;
    if (wasTouched && isSelected()) {
        setSelected(false);
    }
}

void QtTouchedListViewCell::kill()
{
    CEventDeliveryScope delivery;
    deleteLater();
    hide();
}

void QtTouchedListViewCell::animationFinished()
{
    m_animating = false;
}

void QtTouchedListViewCell::makeTouched()
{
    if (!m_touched) {
        return;
    }
    m_view->clearCellsSelection();
    if (!isSelected()) {
        const QSignalBlocker blocker(m_view->listScene());
        setSelected(true);
    }
}

QtTouchedListViewHeaderCell::QtTouchedListViewHeaderCell(const CStringUtf8& descId, int column,
                                                         QtTouchedListView* view)
    : QtTouchedListViewCell(descId, column, nullptr, view)
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
}

QtTouchedListViewHeaderCell::~QtTouchedListViewHeaderCell() = default;

void QtTouchedListViewHeaderCell::updateCellPosition()
{
    const int columns = m_view->columns();
    setPos(cellWidth(0) * (columns <= 0 ? m_index : m_index % columns), 0);
}

QRectF QtTouchedListViewHeaderCell::boundingRect() const
{
    return QRectF(0, 0, cellWidth(sub()), m_view->list()->headerCellDesc(m_descId).size.height);
}

void QtTouchedListViewHeaderCell::paint(QPainter* painter,
                                        const QStyleOptionGraphicsItem* /*option*/,
                                        QWidget* /*widget*/)
{
    CEventDeliveryScope delivery;
    ITouchedListView* list = m_view->list();
    CTouchedListViewHeaderCellData data;
    presetHeaderCellData(list->headerCellDesc(m_descId), data);
    m_view->events()->listViewPrepareHeaderCell(list, m_index, data);
    const CListHeaderCellDesc& desc = list->headerCellDesc(m_descId);
    const int width = cellWidth(sub());
    const CPosition destination(0, 0, width, desc.size.height);
    const CImage* picture = &data.background;
    if (picture->isNull() && !desc.background.isEmpty()) {
        picture = &desc.background.imageAt(0, 0);
    }
    if (picture->isNull()) {
        fillTouchListRect(*painter, QRectF(0, 0, width, desc.size.height), data.backgroundColor);
    } else {
        picture->draw(*painter, destination);
    }
    paintTouchListItems(*painter, desc.subCells, data.items, width - desc.size.width,
                        m_view->control().window());
}

QtTouchedListScrollBar::QtTouchedListScrollBar(QtTouchedListView* view, bool vertical)
    : m_view(view), m_vertical(vertical)
{}

QtTouchedListScrollBar::~QtTouchedListScrollBar() = default;

void QtTouchedListScrollBar::setBarOpacity(qreal value)
{
    if (qFuzzyCompare(value + 1.0, m_barOpacity + 1.0)) {
        return;
    }
    m_barOpacity = value;
    update();
}

QRectF QtTouchedListScrollBar::boundingRect() const
{
    if (m_vertical) {
        return QRectF(0, 0, kThickness, m_view->viewHeight() - m_view->headerHeight());
    }
    return QRectF(0, 0, m_view->viewWidth(), kThickness);
}

void QtTouchedListScrollBar::thumbExtent(qreal& start, qreal& length) const
{
    start = 0;
    length = 0;
    const QRectF bounds = boundingRect();
    const qreal track = m_vertical ? bounds.height() : bounds.width();
    const qreal content = m_vertical ? m_view->contentHeight() : m_view->contentWidth();
    const QtTouchedListObject* object = m_view->listObject();
    if (content <= 0 || track <= 0 || object == nullptr) {
        return;
    }
    const qreal ratio = track / content;
    if (track * ratio > track) {
        return; // the content is not longer than the track
    }
    const qreal port = m_vertical ? object->port()->y() : object->port()->x();
    length = track * ratio;
    start = -ratio * port;
    if (start >= 0) {
        if (start + length > track) {
            length = track - start; // the thumb shrinks while the content overshoots the end
        }
    } else {
        length += start;
        start = 0;
    }
    if (length < kThickness) {
        length = kThickness;
        if (track < start + kThickness) {
            start = track - kThickness;
        }
    }
}

void QtTouchedListScrollBar::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                   QWidget* /*widget*/)
{
    if (m_barOpacity <= 0) {
        return;
    }
    qreal start = 0;
    qreal length = 0;
    thumbExtent(start, length);
    if (length <= 0) {
        return;
    }
    const qreal opacity = painter->opacity();
    painter->setOpacity(opacity * m_barOpacity);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(144, 144, 144, 180));
    const qreal t = kThickness;
    const qreal half = t / 2;
    QPainterPath head;
    QPainterPath body;
    QPainterPath tail;
    if (m_vertical) {
        head.arcMoveTo(0, start, t, t, 180);
        head.arcTo(0, start, t, t, 0, 180);
        head.closeSubpath();
        if (length > t) {
            body.addRect(QRectF(0, start + half, t, length - t));
        }
        tail.arcMoveTo(0, start + length - t, t, t, 180);
        tail.arcTo(0, start + length - t, t, t, 180, 180);
        tail.closeSubpath();
    } else {
        head.arcMoveTo(start, 0, t, t, 90);
        head.arcTo(start, 0, t, t, 90, 180);
        head.closeSubpath();
        if (length > t) {
            body.addRect(QRectF(start + half, 0, length - t, t));
        }
        tail.arcMoveTo(start + length - t, 0, t, t, -90);
        tail.arcTo(start + length - t, 0, t, t, -90, 180);
        tail.closeSubpath();
    }
    painter->drawPath(head);
    painter->drawPath(body);
    painter->drawPath(tail);
    painter->setOpacity(opacity);
}

} // namespace Poker::scl
