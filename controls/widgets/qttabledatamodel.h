#pragma once
// The grid's table model: the grid's column descriptions and its receiver's answers as a Qt
// table model. It stores no rows: every `data` call asks the receiver. Built without a Qt
// parent; the grid owns it and deletes it after the view. It finds the grid through the view.
//
// Roles of a cell: display (line feeds as spaces), tool tip, font, alignment, background
// (none for a transparent colour), foreground, Qt::UserRole the column's icons alignment,
// Qt::UserRole + 1 the cell's icons as [name, tool tip] lists.
//
// Threads: GUI thread only.

#include "controls/widgets/sclwidgetgrid.h"

#include <QAbstractTableModel>
#include <QPointer>

class QTableView;

namespace Poker::scl {

class QtTableDataModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit QtTableDataModel(QTableView* view);
    ~QtTableDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts through the receiver with the grid's own column and direction, then refreshes.
    void sort(int column, Qt::SortOrder order) override;

    // The grid's full redisplay: keeps the selected row by index, clamped to the last row,
    // and reports it as (row, -1).
    void resetRows();
    void columnAdded(int index);
    void columnChanged(int index);
    // The row the next refresh selects (a re-created grid's former selection).
    void setRowToSelect(int row) { m_rowToSelect = row; }

private:
    CGrid* grid() const;

    QPointer<QTableView> m_view;
    CGridLookup m_grid;
    bool m_columnWidthsApplied = false;
    int m_rowToSelect = -1;
};

} // namespace Poker::scl
