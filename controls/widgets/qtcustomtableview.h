#pragma once
// The grid's table view: passes selection changes, clicks, double clicks and sort-indicator
// changes back to its grid (found through the wrapper property at each call), and repaints the
// cell under the pointer as it moves.
//
// Threads: GUI thread only.

#include <QItemSelection>
#include <QTableView>

namespace Poker::scl {

class QtCustomTableView : public QTableView
{
    Q_OBJECT
public:
    explicit QtCustomTableView(QWidget* parent);
    ~QtCustomTableView() override;

    void setModel(QAbstractItemModel* model) override;

public Q_SLOTS:
    void onSortIndicatorChanged(int column, Qt::SortOrder order);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onClicked(const QModelIndex& index);
    void onDoubleClicked(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Poker::scl
