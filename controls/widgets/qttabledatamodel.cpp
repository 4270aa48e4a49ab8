#include "controls/widgets/qttabledatamodel.h"

#include "base/qt_text.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/sclwidgetgrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QSize>
#include <QStringList>
#include <QTableView>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

int gridColumnAlignment(int align)
{
    switch (align) {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

} // namespace

QtTableDataModel::QtTableDataModel(QTableView* view) : QAbstractTableModel(nullptr), m_view(view) {}

QtTableDataModel::~QtTableDataModel() = default;

CGrid* QtTableDataModel::grid() const
{
    return m_grid.find(m_view.data());
}

int QtTableDataModel::rowCount(const QModelIndex& /*parent*/) const
{
    CGrid* owner = grid();
    return owner != nullptr ? owner->rowCount() : 0;
}

int QtTableDataModel::columnCount(const QModelIndex& /*parent*/) const
{
    CGrid* owner = grid();
    return owner != nullptr ? owner->columnCount() : 0;
}

QVariant QtTableDataModel::data(const QModelIndex& index, int role) const
{
    CGrid* owner = grid();
    if (owner == nullptr || owner->m_events == nullptr || !index.isValid()) {
        return QVariant();
    }
    const int row = index.row();
    const int column = index.column();
    if (row < 0 || column < 0 || column >= owner->columnCount()) {
        return QVariant();
    }
    IGridEvents* events = owner->m_events;
    if (row >= events->rowCount(owner)) {
        return QVariant();
    }
    const CGridColumn& desc = owner->m_columns[static_cast<std::size_t>(column)];
    switch (role) {
    case Qt::DisplayRole: {
        QString text = toQString(events->gridRowColData(owner, row, desc.id));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    case Qt::ToolTipRole:
        return toQString(events->cellToolTip(owner, row, desc.id));
    case Qt::FontRole: {
        const CFontDesc& columnFont = owner->cellFontFor(desc.bold);
        const CFontDesc answer = events->cellFont(owner, row, column, columnFont);
        return CGrid::sameQFont(answer, columnFont) ? columnFont.qFont() : answer.qFont();
    }
    case Qt::TextAlignmentRole:
        return gridColumnAlignment(desc.align);
    case Qt::BackgroundRole: {
        const std::uint32_t colour = events->cellBackgroundColor(owner, row, column, 0);
        if (colour < 0x1000000U) {
            return QVariant();
        }
        return QBrush(qColorOf(colour));
    }
    case Qt::ForegroundRole:
        return QBrush(qColorOf(events->cellTextColor(owner, row, column, desc.textColor)));
    case Qt::UserRole:
        return desc.iconsAlign;
    case Qt::UserRole + 1: {
        QVariantList icons;
        for (const CGridIcon& icon : events->cellIcons(owner, row, desc.id)) {
            icons.append(QVariant(QStringList{toQString(icon.name), toQString(icon.toolTip)}));
        }
        return icons;
    }
    default:
        return QVariant();
    }
}

QVariant QtTableDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CGrid* owner = grid();
    if (owner == nullptr || orientation != Qt::Horizontal || section < 0 ||
        section >= owner->columnCount()) {
        return QVariant();
    }
    const CGridColumn& desc = owner->m_columns[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return toQString(desc.title);
    case Qt::ToolTipRole:
        return owner->m_events != nullptr
                   ? toQString(owner->m_events->headerToolTip(owner, desc.id))
                   : QVariant();
    case Qt::TextAlignmentRole:
        return gridColumnAlignment(desc.align);
    case Qt::ForegroundRole:
        return QBrush(qColorOf(owner->m_headerFont.color()));
    case Qt::SizeHintRole:
        return QSize(desc.width, 2 * owner->m_headerFont.qFont().pixelSize());
    default:
        return QVariant();
    }
}

void QtTableDataModel::sort(int /*column*/, Qt::SortOrder /*order*/)
{
    // The grid's own column and direction decide; the receiver reorders its rows.
    CGrid* owner = grid();
    if (owner == nullptr || owner->m_events == nullptr) {
        return;
    }
    owner->m_events->sortRows(owner, owner->m_sortColumnId, owner->m_sortAscending);
    resetRows();
}

void QtTableDataModel::resetRows()
{
    CGrid* owner = grid();
    if (owner == nullptr || owner->m_events == nullptr) {
        return;
    }
    IGridEvents* events = owner->m_events;
    events->onBeforeReset(owner);
    int previous = owner->selectedRow();
    if (m_rowToSelect >= 0) {
        previous = m_rowToSelect;
        m_rowToSelect = -1;
    }
    beginResetModel();
    endResetModel();
    QHeaderView* header = m_view->horizontalHeader();
    if (!m_columnWidthsApplied) {
        m_columnWidthsApplied = true;
        for (int i = 0; i < owner->columnCount(); ++i) {
            header->resizeSection(i, owner->m_columns[static_cast<std::size_t>(i)].width);
        }
    }
    const int count = events->rowCount(owner);
    if (events->hasCustomRowHeights(owner)) {
        QHeaderView* rows = m_view->verticalHeader();
        const int defaultHeight = rows->defaultSectionSize();
        for (int i = 0; i < count; ++i) {
            const int height = events->customRowHeight(owner, i, defaultHeight);
            if (height >= 0) {
                rows->resizeSection(i, height);
            }
        }
    }
    const int row = previous < count ? previous : count - 1;
    if (row >= 0) {
        owner->selectRow(row);
    }
    events->onSelectedRowChanged(owner, row, -1);
    events->onAfterReset(owner);
}

void QtTableDataModel::columnAdded(int index)
{
    CGrid* owner = grid();
    if (owner == nullptr || m_view.isNull()) {
        return;
    }
    insertColumns(index, 1);
    m_view->horizontalHeader()->resizeSection(
        index, owner->m_columns[static_cast<std::size_t>(index)].width);
}

void QtTableDataModel::columnChanged(int index)
{
    CGrid* owner = grid();
    if (owner == nullptr || m_view.isNull()) {
        return;
    }
    m_view->horizontalHeader()->resizeSection(
        index, owner->m_columns[static_cast<std::size_t>(index)].width);
}

} // namespace Poker::scl
