#include "controls/widgets/qtcustomtableview.h"

#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qttabledatamodel.h"
#include "controls/widgets/sclwidgetgrid.h"

#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include <cmath>

namespace Poker::scl {

QtCustomTableView::QtCustomTableView(QWidget* parent) : QTableView(parent) {}

QtCustomTableView::~QtCustomTableView()
{
    disconnect(this);
}

void QtCustomTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (model == nullptr) {
        return;
    }
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &QtCustomTableView::onSortIndicatorChanged, Qt::UniqueConnection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QtCustomTableView::onSelectionChanged, Qt::UniqueConnection);
    connect(this, &QAbstractItemView::clicked, this, &QtCustomTableView::onClicked,
            Qt::UniqueConnection);
    connect(this, &QAbstractItemView::doubleClicked, this, &QtCustomTableView::onDoubleClicked,
            Qt::UniqueConnection);
}

void QtCustomTableView::onSortIndicatorChanged(int column, Qt::SortOrder order)
{
    const CEventDeliveryScope delivery;
    CGrid* grid = CGrid::fromView(this);
    if (grid == nullptr || grid->model() == nullptr || column < 0) {
        return;
    }
    if (column < grid->columnCount() &&
        !grid->columns()[static_cast<std::size_t>(column)].title.isEmpty()) {
        grid->m_sortColumnId = grid->columns()[static_cast<std::size_t>(column)].id;
        grid->m_sortAscending = order == Qt::AscendingOrder;
        grid->clearSelection();
        grid->model()->sort(column, order);
        return;
    }
    // A column without a title is never the sort column: the indicator goes back, and that
    // change sorts by the current column again.
    const int current = grid->columnIndex(grid->sortColumnId());
    if (current >= 0) {
        horizontalHeader()->setSortIndicator(
            current, grid->isSortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

void QtCustomTableView::onSelectionChanged(const QItemSelection& selected,
                                           const QItemSelection& deselected)
{
    const CEventDeliveryScope delivery;
    CGrid* grid = CGrid::fromView(this);
    if (grid == nullptr || grid->events() == nullptr) {
        return;
    }
    const QModelIndexList newIndexes = selected.indexes();
    const QModelIndexList oldIndexes = deselected.indexes();
    const int newRow = newIndexes.isEmpty() ? -1 : newIndexes.first().row();
    const int oldRow = oldIndexes.isEmpty() ? -1 : oldIndexes.first().row();
    if (newRow != oldRow) {
        grid->events()->onSelectedRowChanged(grid, newRow, oldRow);
    }
}

void QtCustomTableView::onClicked(const QModelIndex& index)
{
    const CEventDeliveryScope delivery;
    CGrid* grid = CGrid::fromView(this);
    if (grid == nullptr || grid->events() == nullptr) {
        return;
    }
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    const QRect cell = visualRect(index);
    const QPoint inCell = cell.contains(cursor) ? cursor - cell.topLeft() : QPoint(0, 0);
    grid->events()->onCellClicked(grid, index.row(), index.column(), inCell);
}

void QtCustomTableView::onDoubleClicked(const QModelIndex& index)
{
    const CEventDeliveryScope delivery;
    CGrid* grid = CGrid::fromView(this);
    if (grid == nullptr || grid->events() == nullptr) {
        return;
    }
    grid->events()->onCellDoubleClicked(grid, index.row(), index.column());
}

void QtCustomTableView::mouseMoveEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    QTableView::mouseMoveEvent(event);
    const QModelIndex under = indexAt(event->localPos().toPoint());
    if (under.isValid()) {
        update(under);
    }
}

} // namespace Poker::scl
