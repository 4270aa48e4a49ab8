#include "controls/widgets/qtcustomheaderview.h"

#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/sclwidgetgrid.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Poker::scl {

namespace {

// Inclusive rectangle from left to right (both edges drawn), as the skin pictures count.
QRect spanRect(int left, int right, int top, int height)
{
    return QRect(QPoint(left, top), QPoint(right, top + height - 1));
}

} // namespace

QtCustomHeaderView::QtCustomHeaderView(QWidget* tableView) : QHeaderView(Qt::Horizontal, tableView)
{}

QtCustomHeaderView::~QtCustomHeaderView() = default;

int QtCustomHeaderView::sectionAt(const QPoint& point) const
{
    return logicalIndexAt(orientation() == Qt::Horizontal ? point.x() : point.y());
}

void QtCustomHeaderView::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    m_pressedSection = sectionAt(event->localPos().toPoint());
    QHeaderView::mousePressEvent(event);
    updateSection(m_pressedSection);
}

void QtCustomHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    const QPoint at = event->localPos().toPoint();
    if (m_pressedSection >= 0 && sectionAt(at) == m_pressedSection &&
        event->button() == Qt::LeftButton && isSortIndicatorShown()) {
        const int section = m_pressedSection;
        const int left = sectionViewportPosition(section);
        const int width = sectionSize(section);
        // Near an edge the press was a resize, not a click.
        if (at.x() > left + 4 && at.x() < left + width - 4) {
            const Qt::SortOrder order =
                section == sortIndicatorSection() && sortIndicatorOrder() == Qt::AscendingOrder
                    ? Qt::DescendingOrder
                    : Qt::AscendingOrder;
            // The indicator change reaches the view, which records the column and sorts once.
            setSortIndicator(section, order);
        }
    }
    QHeaderView::mouseReleaseEvent(event);
    if (m_pressedSection >= 0) {
        const int old = m_pressedSection;
        m_pressedSection = -1;
        updateSection(old);
    }
}

void QtCustomHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    const int hovered = sectionAt(event->localPos().toPoint());
    if (hovered != m_hoveredSection) {
        const int old = m_hoveredSection;
        m_hoveredSection = hovered;
        updateSection(old);
        updateSection(hovered);
    }
    QHeaderView::mouseMoveEvent(event);
}

void QtCustomHeaderView::leaveEvent(QEvent* event)
{
    const CEventDeliveryScope delivery;
    const int old = m_hoveredSection;
    m_hoveredSection = -1;
    updateSection(old);
    QWidget::leaveEvent(event);
}

void QtCustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const CGrid* grid = CGrid::fromView(parentWidget());
    if (grid == nullptr || grid->m_headerBackground.isNull() ||
        grid->m_headerFaceImages.isEmpty() || grid->m_sortImages.isEmpty() ||
        grid->m_separatorImages.isEmpty() || logicalIndex < 0 ||
        logicalIndex >= grid->columnCount()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const CEventDeliveryScope delivery;
    painter->save();
    painter->setFont(font());
    painter->setPen(qColorOf(grid->m_headerFont.color()));
    const QString text =
        model() != nullptr
            ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
            : QString();
    QRect textRect = rect;
    const int padding = grid->m_headerTextPadding;
    if (padding != -1) {
        textRect.setLeft(textRect.left() + padding);
        textRect.setRight(textRect.right() - padding);
    }
    const int align = grid->m_columns[static_cast<std::size_t>(logicalIndex)].align;
    int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    if (align == 0) {
        flags = Qt::AlignLeft | Qt::AlignVCenter;
        if (padding == -1) {
            textRect.setLeft(textRect.left() + 4);
        }
    } else if (align == 2) {
        flags = Qt::AlignRight | Qt::AlignVCenter;
    }

    const bool indicator = isSortIndicatorShown();
    const CImageMatrix& faces = grid->m_headerFaceImages;
    const int faceColumn = faces.cols() >= 2 ? logicalIndex : 0;
    auto face = [&faces, faceColumn](int row) -> const CImage* {
        if (row >= faces.rows() || faceColumn >= faces.cols()) {
            return nullptr;
        }
        return &faces.imageAt(faceColumn, row);
    };
    const CImage* background = &grid->m_headerBackground;
    if (logicalIndex == m_pressedSection && indicator) {
        background = face(0) != nullptr ? face(0) : background;
    } else if (logicalIndex == m_hoveredSection && indicator) {
        background = face(1) != nullptr ? face(1) : background;
    }
    painter->drawPixmap(rect, background->pixmap());

    const QFontMetrics metrics(font());
    int avail = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char(' '));
    if (indicator && logicalIndex == sortIndicatorSection()) {
        const CImage& mark =
            grid->m_sortImages.imageAt(sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0, 0);
        const int mw = mark.width();
        const int mh = mark.height();
        if (textRect.right() - textRect.left() - 2 * mw + 1 < avail) {
            avail = textRect.right() - textRect.left() - 2 * mw + 1;
        }
        int x = 0;
        if (align == 0) {
            x = textRect.left() + avail + mw;
            textRect.setRight(textRect.left() + avail - 1);
        } else if (align == 1) {
            x = textRect.left() + mw + (avail + textRect.right() - textRect.left() + 1) / 2;
        } else {
            x = textRect.right() + 1 - avail - 2 * mw;
            textRect.setLeft(textRect.right() + 1 - avail);
        }
        const int y = rect.top() + (rect.bottom() - (mh + rect.top()) + 1) / 2;
        if (!mark.isNull()) {
            painter->drawPixmap(QRect(x, y, mw, mh), mark.pixmap());
        }
    }
    painter->drawText(textRect, flags,
                      metrics.elidedText(text, Qt::ElideRight, std::max(avail, 0)));

    if (count() > 0) {
        const CImage& sep = grid->m_separatorImages.imageAt(0, 0);
        const int sw = sep.width();
        const int sh = sep.height();
        const int top = rect.top() + (rect.bottom() - (sh + rect.top()) + 1) / 2;
        const QPixmap& pixels = sep.pixmap();
        const int visual = visualIndex(logicalIndex);
        const bool last = visual == count() - 1;
        const bool first = visual == 0;
        if (!sep.isNull() && sw >= 2) {
            const int half = sw / 2;
            if (!last) {
                painter->drawPixmap(
                    spanRect(rect.right() - half, rect.right() - half + half - 1, top, sh), pixels,
                    QRect(0, 0, half - 1, sh));
            }
            if (!first) {
                painter->drawPixmap(spanRect(rect.left(), rect.left() + half, top, sh), pixels,
                                    QRect(half, 0, half, sh));
            }
        } else if (!sep.isNull() && !last) {
            painter->drawPixmap(spanRect(rect.right() - sw, rect.right() - 1, top, sh), pixels);
        }
    }
    painter->restore();
}

} // namespace Poker::scl
