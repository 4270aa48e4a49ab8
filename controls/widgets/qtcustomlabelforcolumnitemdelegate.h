#pragma once
// Paints the grid's cells: the background (column picture, receiver colour or odd/even row
// colour), the text (plain, or HTML through a text document), the cell's icons and a line
// above every row but the first; shows the tool tip of the icon under the pointer. Cells never
// show a focus frame.
//
// Threads: GUI thread only.

#include "controls/widgets/sclwidgetgrid.h"

#include <QItemDelegate>
#include <QRect>

#include <vector>

namespace Poker::scl {

class QtCustomLabelForColumnItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit QtCustomLabelForColumnItemDelegate(QWidget* tableView);
    ~QtCustomLabelForColumnItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The cell's icons with their images and tool tips, after the receiver's adjustments.
    std::vector<CGridIcon> resolveCellIcons(const QModelIndex& index) const;
    // Where each icon goes in the cell; a null rectangle for an icon without a picture.
    std::vector<QRect> iconRects(const std::vector<CGridIcon>& icons, const QRect& cell,
                                 const QModelIndex& index) const;

private:
    CGrid* grid() const;

    CGridLookup m_grid;
};

} // namespace Poker::scl
