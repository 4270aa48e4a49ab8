#include "controls/widgets/sclwidgetgrid.h"

#include "base/qt_text.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclgradient.h"
#include "controls/core/sclresizerule.h"
#include "controls/widgets/qtcustomheaderview.h"
#include "controls/widgets/qtcustomlabelforcolumnitemdelegate.h"
#include "controls/widgets/qtcustomtableview.h"
#include "controls/widgets/qttabledatamodel.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <cmath>
#include <stdexcept>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* gridParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

int gridFontPixels(const CFontDesc& font)
{
    return font.qFont().pixelSize();
}

// The header is hidden on purpose, not merely not shown yet because its window is not.
bool isExplicitlyHidden(const QWidget* widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Restores the receiver on every way out of the view's set-up.
class CGridEventsSetAside
{
public:
    explicit CGridEventsSetAside(IGridEvents*& events) : m_slot(events), m_kept(events)
    {
        m_slot = nullptr;
    }
    ~CGridEventsSetAside() { m_slot = m_kept; }
    CGridEventsSetAside(const CGridEventsSetAside&) = delete;
    CGridEventsSetAside& operator=(const CGridEventsSetAside&) = delete;

private:
    IGridEvents*& m_slot;
    IGridEvents* m_kept;
};

} // namespace

// --- IGridEvents defaults ------------------------------------------------------------------

std::uint32_t IGridEvents::cellTextColor(CGrid* /*grid*/, int /*row*/, int /*column*/,
                                         std::uint32_t columnColor)
{
    return columnColor;
}

std::uint32_t IGridEvents::cellBackgroundColor(CGrid* /*grid*/, int /*row*/, int /*column*/,
                                               std::uint32_t given)
{
    return given;
}

CFontDesc IGridEvents::cellFont(CGrid* /*grid*/, int /*row*/, int /*column*/, const CFontDesc& font)
{
    return font;
}

bool IGridEvents::canSort(CGrid* /*grid*/)
{
    return false;
}

void IGridEvents::sortRows(CGrid* /*grid*/, const CStringUtf8& /*columnId*/, bool /*ascending*/) {}

void IGridEvents::onSelectedRowChanged(CGrid* /*grid*/, int /*newRow*/, int /*oldRow*/) {}

void IGridEvents::onCellClicked(CGrid* /*grid*/, int /*row*/, int /*column*/,
                                const QPoint& /*inCell*/)
{}

void IGridEvents::onCellDoubleClicked(CGrid* /*grid*/, int /*row*/, int /*column*/) {}

std::vector<CGridIcon> IGridEvents::cellIcons(CGrid* /*grid*/, int /*row*/,
                                              const CStringUtf8& /*columnId*/)
{
    return {};
}

void IGridEvents::adjustCellIcon(CGrid* /*grid*/, int /*row*/, const CStringUtf8& /*columnId*/,
                                 CGridIcon& /*icon*/)
{}

void IGridEvents::onBeforeReset(CGrid* /*grid*/) {}

void IGridEvents::onAfterReset(CGrid* /*grid*/) {}

bool IGridEvents::hasCustomRowHeights(CGrid* /*grid*/)
{
    return false;
}

int IGridEvents::customRowHeight(CGrid* /*grid*/, int /*row*/, int /*defaultHeight*/)
{
    return -1;
}

CStringUtf8 IGridEvents::headerToolTip(CGrid* grid, const CStringUtf8& columnId)
{
    return grid->columnTitle(columnId);
}

CStringUtf8 IGridEvents::cellToolTip(CGrid* grid, int row, const CStringUtf8& columnId)
{
    return gridRowColData(grid, row, columnId);
}

bool IGridEvents::wantsMouseTracking(CGrid* /*grid*/)
{
    return false;
}

// --- construction ----------------------------------------------------------------------------

CGrid::CGrid(IGridEvents* events) : m_events(events) {}

CGrid::~CGrid()
{
    CGrid::destroyWindow();
}

CGrid* CGrid::fromView(const QObject* view)
{
    return dynamic_cast<CGrid*>(IWindow::fromQObject(view));
}

CStringUtf8 CGrid::plainCellText(const CStringUtf8& text)
{
    if (!CControlText::isMarkup(text)) {
        return text; // drawn as plain text already
    }
    return fromQString(QStringLiteral("<span>") + toQString(text).toHtmlEscaped() +
                       QStringLiteral("</span>"));
}

bool CGrid::sameQFont(const CFontDesc& a, const CFontDesc& b)
{
    return a.faceName() == b.faceName() && a.pointSize() == b.pointSize() &&
           a.isBold() == b.isBold() && a.isItalic() == b.isItalic() &&
           a.isUnderline() == b.isUnderline() && a.quality() == b.quality();
}

const CFontDesc& CGrid::cellFontFor(bool bold) const
{
    const std::size_t which = bold ? 1 : 0;
    CFontDesc& cached = m_cellFonts[which];
    const CFontDesc& base = font();
    const bool current =
        m_cellFontsMade[which] && cached.isBold() == bold && cached.faceName() == base.faceName() &&
        cached.pointSize() == base.pointSize() && cached.isItalic() == base.isItalic() &&
        cached.isUnderline() == base.isUnderline() && cached.quality() == base.quality() &&
        cached.color() == base.color();
    if (!current) {
        cached = base;
        cached.setBold(bold);
        m_cellFontsMade[which] = true;
    }
    return cached;
}

CGrid* CGridLookup::find(const QObject* view) const
{
    if (view == nullptr) {
        return nullptr;
    }
    if (m_grid != nullptr && m_alive.isAlive() && m_grid->isWindow() && m_grid->qObject() == view) {
        return m_grid;
    }
    m_grid = CGrid::fromView(view);
    m_alive = m_grid != nullptr ? m_grid->liveRef() : CLiveRef();
    return m_grid;
}

QTableView* CGrid::tableView() const
{
    return isWindow() ? qobject_cast<QTableView*>(qObject()) : nullptr;
}

QHeaderView* CGrid::header() const
{
    QTableView* view = tableView();
    return view != nullptr ? view->horizontalHeader() : nullptr;
}

void CGrid::create(IWindow* parent, const CPosition& pos, const CFontDesc& font,
                   const CFontDesc& headerFont, int flags, int id)
{
    CSavedParams saved = saveParams(static_cast<std::uint32_t>(flags));
    auto* view = new QtCustomTableView(gridParentWidget(parent));
    auto* headerView = new QtCustomHeaderView(view);
    view->setHorizontalHeader(headerView);
    headerView->setObjectName(IWindow::objectNameFor(headerView));

    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row heights come from the skin or the receiver, also below the font's own minimum.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->hide();
    headerView->setHighlightSections(false);
    headerView->setStretchLastSection(true);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setShowGrid(false);
    view->setFrameStyle(0);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    postCreateControlAndRestoreParams(view, id, saved);
    if ((static_cast<std::uint32_t>(flags) & styleNoTabStop) != 0) {
        view->setFocusPolicy(Qt::NoFocus);
    }
    view->setSizePolicy(QSizePolicy());
    setHeaderFont(headerFont);
    setFont(font);
    setPosition(pos);
    if (m_headerTextPadding != -1) {
        applyHeaderSectionStyle();
    }

    {
        // The view sees no rows and no receiver operation runs while the model is set.
        const CGridEventsSetAside setAside(m_events);
        m_model = std::make_unique<QtTableDataModel>(view);
        view->setModel(m_model.get());
        view->setItemDelegate(new QtCustomLabelForColumnItemDelegate(view));
    }
    if (m_restoredRowToSelect >= 0) {
        m_model->setRowToSelect(m_restoredRowToSelect);
    }
    m_restoredRowToSelect = -1;
}

CSavedParams CGrid::saveParams(std::uint32_t newStyleFlags)
{
    const bool created = isWindow();
    int keptHeaderHeight = 0;
    int keptRow = -1;
    if (created) {
        keptRow = selectedRow();
        keptHeaderHeight = headerHeight();
    }
    CSavedParams saved = CWidgetControl::saveParams(newStyleFlags);
    if (created) {
        // The skin loader adds them again after the re-creation.
        m_columns.clear();
        m_columnImages.clear();
        m_icons.clear();
        if (!saved.empty()) {
            saved.emplace_front(keptRow);
            saved.emplace_front(keptHeaderHeight);
        }
    }
    return saved;
}

void CGrid::postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                              CSavedParams& savedParams)
{
    int keptHeaderHeight = 24;
    int keptRow = -1;
    if (!savedParams.empty()) {
        keptHeaderHeight = takeFrontSavedParam<int>(savedParams);
        keptRow = takeFrontSavedParam<int>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
    m_restoredRowToSelect = keptRow;
    QHeaderView* headerView = header();
    if (headerView == nullptr) {
        return;
    }
    if (keptHeaderHeight != headerView->height() && keptHeaderHeight >= gridFontPixels(font())) {
        headerView->setFixedHeight(keptHeaderHeight);
        applyTextColor();
    }
    if (m_headerFont.qFont() != headerView->font()) {
        setHeaderFont(m_headerFont);
    }
}

void CGrid::destroyWindow()
{
    const QPointer<QTableView> view = tableView();
    CWidgetControl::destroyWindow();
    if (!view.isNull() && m_model != nullptr && view->model() == m_model.get()) {
        // Deletion deferred past an event delivery: the view must not outlive its model.
        view->setModel(nullptr);
    }
    m_model.reset();
}

void CGrid::updatePosition()
{
    CWidgetControl::updatePosition();
    fitMatrixToPosition(m_images, m_position);
}

void CGrid::setFont(const CFontDesc& font)
{
    CWidgetControl::setFont(font);
    QTableView* view = tableView();
    if (m_requestedRowHeight <= 0 && view != nullptr) {
        const CFontDesc& own = this->font();
        view->verticalHeader()->setDefaultSectionSize(
            static_cast<int>(own.pointSize() * 0.5 + gridFontPixels(own)));
    }
}

CStringUtf8 CGrid::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    sheet += "background-color: ";
    sheet += m_hasBackgroundColor ? cssColor(m_backgroundColor, true) : CStringUtf8("#ffffff");
    sheet += "; }";
    return sheet;
}

void CGrid::repaintView()
{
    QTableView* view = tableView();
    if (view != nullptr) {
        view->viewport()->update();
        view->horizontalHeader()->viewport()->update();
    }
}

// --- columns ---------------------------------------------------------------------------------

std::vector<CStringUtf8> CGrid::columnIds() const
{
    std::vector<CStringUtf8> ids;
    ids.reserve(m_columns.size());
    for (const CGridColumn& column : m_columns) {
        ids.push_back(column.id);
    }
    return ids;
}

int CGrid::columnIndex(const CStringUtf8& id) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CStringUtf8 CGrid::columnTitle(const CStringUtf8& id) const
{
    const int index = columnIndex(id);
    return index >= 0 ? m_columns[static_cast<std::size_t>(index)].title : CStringUtf8();
}

void CGrid::addColumn(const CStringUtf8& title, const CStringUtf8& id, int width, int align,
                      int iconsAlign, std::uint32_t textColor, bool bold)
{
    m_columns.push_back(CGridColumn{title, id, width, align, iconsAlign, textColor, bold});
    if (m_model != nullptr) {
        m_model->columnAdded(columnCount() - 1);
    }
    if (m_sortColumnId.isEmpty()) {
        m_sortColumnId = id;
    }
    if (QTableView* view = tableView()) {
        view->setAttribute(Qt::WA_MouseTracking,
                           m_events != nullptr && m_events->wantsMouseTracking(this));
    }
}

void CGrid::setColumnTitle(const CStringUtf8& id, const CStringUtf8& title)
{
    const int index = columnIndex(id);
    if (index < 0) {
        return;
    }
    m_columns[static_cast<std::size_t>(index)].title = title;
    if (m_model != nullptr) {
        m_model->columnChanged(index);
    }
}

int CGrid::columnWidth(int index) const
{
    QHeaderView* headerView = header();
    return headerView != nullptr ? headerView->sectionSize(index) : 0;
}

int CGrid::columnWidth(const CStringUtf8& id) const
{
    return columnWidth(columnIndex(id));
}

int CGrid::designColumnWidth(int index) const
{
    if (index < 0) {
        throw std::out_of_range("grid column index");
    }
    return m_columns.at(static_cast<std::size_t>(index)).width;
}

int CGrid::designColumnWidth(const CStringUtf8& id) const
{
    const int index = columnIndex(id);
    if (index < 0) {
        throw std::out_of_range("grid column id");
    }
    return m_columns[static_cast<std::size_t>(index)].width;
}

void CGrid::setColumnWidth(int index, int width)
{
    QTableView* view = tableView();
    if (view == nullptr) {
        return;
    }
    const QSignalBlocker blocker(view);
    view->horizontalHeader()->resizeSection(index, width);
}

void CGrid::setColumnWidth(const CStringUtf8& id, int width)
{
    setColumnWidth(columnIndex(id), width);
}

void CGrid::setDesignColumnWidth(int index, int width)
{
    if (index >= 0 && index < columnCount()) {
        m_columns[static_cast<std::size_t>(index)].width = width;
    }
}

void CGrid::setDesignColumnWidth(const CStringUtf8& id, int width)
{
    setDesignColumnWidth(columnIndex(id), width);
}

int CGrid::columnAlignment(const CStringUtf8& id) const
{
    const int index = columnIndex(id);
    return index >= 0 ? m_columns[static_cast<std::size_t>(index)].align : 2;
}

std::uint32_t CGrid::columnTextColor(const CStringUtf8& id) const
{
    const int index = columnIndex(id);
    return index >= 0 ? m_columns[static_cast<std::size_t>(index)].textColor : font().color();
}

std::shared_ptr<CImage> CGrid::columnImage(int index) const
{
    const auto found = m_columnImages.find(index);
    return found != m_columnImages.end() ? found->second : std::shared_ptr<CImage>();
}

void CGrid::setColumnImage(int index, std::shared_ptr<CImage> image)
{
    m_columnImages[index] = std::move(image);
}

// --- icons and look --------------------------------------------------------------------------

CGridIcon CGrid::findIcon(const CStringUtf8& name) const
{
    for (const CGridIcon& icon : m_icons) {
        if (icon.name == name) {
            return icon;
        }
    }
    return CGridIcon();
}

void CGrid::addIcon(const CGridIcon& icon)
{
    m_icons.push_back(icon);
}

void CGrid::setIconSpacing(int spacing)
{
    if (spacing != m_iconSpacing) {
        m_iconSpacing = spacing;
        repaintView();
    }
}

void CGrid::setCellTextPadding(int padding)
{
    if (padding != m_cellTextPadding) {
        m_cellTextPadding = padding;
        repaintView();
    }
}

void CGrid::setSelectionColor(std::uint32_t color)
{
    m_selectionColor = color;
    repaintView();
}

void CGrid::setSelectionTextColor(std::uint32_t color)
{
    m_selectionTextColor = color;
    repaintView();
}

void CGrid::setRowBorderColor(std::uint32_t color)
{
    m_rowBorderColor = color;
    repaintView();
}

void CGrid::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    m_hasBackgroundColor = true;
    if (isWindow()) {
        applyTextColor();
    }
}

void CGrid::setOddRowColor(std::uint32_t color)
{
    m_oddRowColor = color;
    m_hasOddRowColor = true;
    repaintView();
}

void CGrid::setEvenRowColor(std::uint32_t color)
{
    m_evenRowColor = color;
    m_hasEvenRowColor = true;
    repaintView();
}

void CGrid::applyHeaderSectionStyle()
{
    QHeaderView* headerView = header();
    if (headerView == nullptr) {
        return;
    }
    const QString name = headerView->objectName();
    QString backgroundRule;
    if (!m_headerBackground.isNull()) {
        const QImage picture = m_headerBackground.pixmap().toImage();
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        auto hex = [](int value) {
            return QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        };
        backgroundRule = QStringLiteral("*#%1 { background: #%2; }")
                             .arg(name, hex(centre.alpha()) + hex(centre.red()) +
                                            hex(centre.green()) + hex(centre.blue()));
    }
    headerView->setStyleSheet(
        QStringLiteral("*#%1::section { border: default;padding-left: %2px;padding-right: %3px; }")
            .arg(name)
            .arg(m_headerTextPadding)
            .arg(m_headerTextPadding) +
        backgroundRule);
}

void CGrid::setHeaderTextPadding(int padding)
{
    if (padding == m_headerTextPadding) {
        return;
    }
    m_headerTextPadding = padding;
    QHeaderView* headerView = header();
    if (headerView == nullptr) {
        return;
    }
    if (padding == -1) {
        headerView->setStyleSheet(QString());
    } else {
        applyHeaderSectionStyle();
    }
    applyTextColor();
    repaintView();
}

void CGrid::setHeaderGradient(std::unique_ptr<CGradient> gradient)
{
    m_headerGradient = std::move(gradient);
}

bool CGrid::applyHeaderGradient()
{
    QHeaderView* headerView = header();
    if (m_headerGradient == nullptr || m_headerGradient->isEmpty() || headerView == nullptr) {
        return false;
    }
    QString sheet = QStringLiteral("*#%1::section { background-color: %2;border: none;%3")
                        .arg(headerView->objectName(), toQString(m_headerGradient->styleSheet()),
                             m_sectionSeparator ? QStringLiteral("border-left: 1px solid #b9b9b9;")
                                                : QString());
    if (m_headerTextPadding != -1) {
        sheet += QStringLiteral("padding-left: %1px;padding-right: %2px;")
                     .arg(m_headerTextPadding)
                     .arg(m_headerTextPadding);
    }
    sheet += QStringLiteral(" }");
    headerView->setStyleSheet(sheet);
    applyTextColor();
    return true;
}

void CGrid::setHeaderFont(const CFontDesc& font)
{
    m_headerFont = font;
    // The header's text colour reaches it through the model's header foreground, so the
    // header keeps its section style sheet (padding or gradient) when only the font changes.
    if (QHeaderView* headerView = header()) {
        headerView->setFont(m_headerFont.qFont());
        applyTextColor();
    }
}

// --- heights ---------------------------------------------------------------------------------

int CGrid::headerHeight() const
{
    QHeaderView* headerView = header();
    return headerView != nullptr ? headerView->height() : 0;
}

void CGrid::setHeaderHeight(int height)
{
    m_requestedHeaderHeight = height;
    if (height > 0) {
        applyHeaderHeight(height);
    }
}

void CGrid::applyHeaderHeight(int height)
{
    QHeaderView* headerView = header();
    if (headerView != nullptr && height >= gridFontPixels(font())) {
        headerView->setFixedHeight(height);
        applyTextColor();
    }
}

void CGrid::setHeaderVisible(bool visible)
{
    QHeaderView* headerView = header();
    if (headerView == nullptr || isExplicitlyHidden(headerView) != visible) {
        return;
    }
    if (visible) {
        headerView->show();
        headerView->setSectionResizeMode(QHeaderView::Interactive);
    } else {
        headerView->setSectionResizeMode(QHeaderView::Fixed);
        headerView->hide();
    }
    applyTextColor();
}

int CGrid::rowHeight() const
{
    QTableView* view = tableView();
    return view != nullptr ? view->verticalHeader()->defaultSectionSize() : 0;
}

void CGrid::setRowHeight(int height)
{
    m_requestedRowHeight = height;
    if (height > 0) {
        applyRowHeight(height);
    }
}

void CGrid::applyRowHeight(int height)
{
    if (QTableView* view = tableView()) {
        view->verticalHeader()->setDefaultSectionSize(height);
    }
}

// --- rows, selection and sorting -------------------------------------------------------------

int CGrid::rowCount()
{
    return m_events != nullptr ? m_events->rowCount(this) : 0;
}

int CGrid::selectedRow() const
{
    QTableView* view = tableView();
    if (view == nullptr || view->selectionModel() == nullptr) {
        return -1;
    }
    // Read from the selection itself, not checked against the row count: forms change their
    // rows before they refresh, and the refresh must still know the row that was selected.
    const QItemSelection selection = view->selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

void CGrid::selectRow(int row)
{
    QTableView* view = tableView();
    if (view == nullptr || row == selectedRow()) {
        return;
    }
    const QSignalBlocker viewBlocker(view);
    const QSignalBlocker selectionBlocker(view->selectionModel());
    if (row < 0) {
        view->clearSelection();
    } else if (m_model != nullptr) {
        // Through the selection model: the row need not be laid out or scrolled into view.
        view->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }
}

void CGrid::scrollToRow(int row)
{
    QTableView* view = tableView();
    if (view == nullptr || m_model == nullptr) {
        return;
    }
    const QSignalBlocker blocker(view);
    view->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

bool CGrid::isSortIndicatorShown() const
{
    QHeaderView* headerView = header();
    return headerView != nullptr && headerView->isSortIndicatorShown();
}

void CGrid::setSortIndicatorShown(bool shown)
{
    if (QHeaderView* headerView = header()) {
        headerView->setSortIndicatorShown(shown);
    }
}

void CGrid::setSortColumn(const CStringUtf8& id, bool ascending)
{
    m_sortColumnId = id;
    m_sortAscending = ascending;
    clearSelection();
    sort();
}

void CGrid::sort()
{
    QHeaderView* headerView = header();
    if (headerView == nullptr || m_model == nullptr) {
        return;
    }
    if (!m_sortColumnId.isEmpty() && m_events != nullptr && m_events->canSort(this)) {
        const Qt::SortOrder order = m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        const int column = columnIndex(m_sortColumnId);
        if (column < 0 && !headerView->isSortIndicatorShown()) {
            return; // an unknown column with no rows shown yet changes nothing
        }
        if (column >= 0) {
            // The indicator follows the grid's column; the program's sort is done here, once,
            // not by the indicator's notification (which would miss an unchanged indicator).
            const QSignalBlocker blocker(headerView);
            headerView->setSortIndicator(column, order);
        }
        headerView->setSortIndicatorShown(true);
        m_model->sort(column, order);
        return;
    }
    m_model->resetRows();
    headerView->setSortIndicatorShown(false);
}

void CGrid::updateRow(int /*row*/)
{
    sort();
}

CPosition CGrid::cellRect(int row, const CStringUtf8& columnId)
{
    QTableView* view = tableView();
    if (view == nullptr || m_events == nullptr) {
        return CPosition();
    }
    const CPosition client = clientRect();
    int x = 0;
    int width = client.width;
    const int column = columnIndex(columnId);
    for (int i = 0; i < columnCount(); ++i) {
        if (i == column) {
            width = columnWidth(i);
            break;
        }
        x += columnWidth(i);
    }
    int y = 0;
    if (!isExplicitlyHidden(view->horizontalHeader())) {
        y += view->horizontalHeader()->height();
    }
    const int defaultHeight = rowHeight();
    int height = defaultHeight;
    if (m_events->hasCustomRowHeights(this)) {
        for (int i = 0; i <= row; ++i) {
            int h = m_events->customRowHeight(this, i, defaultHeight);
            if (h < 0) {
                h = defaultHeight;
            }
            if (i < row) {
                y += h;
            } else {
                height = h;
            }
        }
    } else {
        // Uniform rows are placed like custom ones: row n starts n heights down.
        y += defaultHeight * row;
    }
    const CFontDesc cellFontDesc = m_events->cellFont(this, row, column, font());
    width = textSize(m_events->gridRowColData(this, row, columnId), width, &cellFontDesc).width;
    const CPosition where = geometry();
    return CPosition(x + where.x, y + where.y, width, height, 0, 0);
}

// --- form layout -----------------------------------------------------------------------------

void CGrid::layoutInnerParts(CControlScaler& scaler, bool resizing)
{
    CFontDesc cellFontDesc = font();
    scaler.setRule(resizing ? cellFontDesc.altResizeRules() : cellFontDesc.resizeRules());
    if (scaler.rule().hRule() != CResizeRule::kFixed) {
        const double size = scaler.scaleFontSize(cellFontDesc.basePointSize());
        if (size != cellFontDesc.pointSize()) {
            cellFontDesc.setPointSize(size);
            setFont(cellFontDesc);
        }
        if (m_requestedRowHeight > 0) {
            const int height =
                static_cast<int>(std::lround(scaler.scaleFontSize(m_requestedRowHeight)));
            if (height != rowHeight()) {
                applyRowHeight(height);
            }
        }
    }
    CFontDesc headerFontDesc = m_headerFont;
    scaler.setRule(resizing ? headerFontDesc.altResizeRules() : headerFontDesc.resizeRules());
    if (scaler.rule().hRule() != CResizeRule::kFixed) {
        const double size = scaler.scaleFontSize(headerFontDesc.basePointSize());
        if (size != headerFontDesc.pointSize()) {
            headerFontDesc.setPointSize(size);
            setHeaderFont(headerFontDesc);
        }
    }
    const CResizeRule& controlRule = resizing ? m_altResizeRule : m_resizeRule;
    if (m_requestedHeaderHeight > 0 && controlRule.hRule() == CResizeRule::kProportional) {
        CResizeRule truncating = controlRule;
        truncating.setRounds(false);
        scaler.setRule(truncating);
        const int height = scaler.scaleY(m_requestedHeaderHeight);
        if (height != headerHeight()) {
            applyHeaderHeight(height);
        }
    }
    if (m_resizeRule.wRule() == CResizeRule::kProportional) {
        CResizeRule truncating = m_resizeRule;
        truncating.setRounds(false);
        scaler.setRule(truncating);
        for (int i = 0; i < columnCount(); ++i) {
            const int width = scaler.scaleX(m_columns[static_cast<std::size_t>(i)].width);
            if (width != columnWidth(i)) {
                setColumnWidth(i, width);
            }
        }
    }
}

} // namespace Poker::scl
