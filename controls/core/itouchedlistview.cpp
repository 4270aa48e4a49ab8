#include "controls/core/itouchedlistview.h"

#include "controls/core/iwindow.h"
#include "controls/core/scllistcelldata.h"

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

// A description's background is cut to the whole cell.
CPosition touchListWholeCell(const CSize& size)
{
    CPosition position(0, 0, size.width, size.height);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

} // namespace

int ITouchedListViewEvents::listViewCellsPerRow(ITouchedListView* /*list*/)
{
    return 1;
}

CStringUtf8 ITouchedListViewEvents::listViewCellDescId(ITouchedListView* /*list*/, int /*row*/,
                                                       int /*col*/)
{
    return {};
}

void ITouchedListViewEvents::listViewPrepareCell(ITouchedListView* /*list*/, int /*row*/,
                                                 int /*col*/, bool /*selected*/,
                                                 CTouchedListViewCellData& /*data*/)
{}

void ITouchedListViewEvents::listViewCellSelected(ITouchedListView* /*list*/, int /*row*/,
                                                  int /*col*/)
{}

void ITouchedListViewEvents::listViewCellClicked(ITouchedListView* /*list*/, int /*row*/,
                                                 int /*col*/, const CPoint& /*position*/)
{}

bool ITouchedListViewEvents::listViewCellTapAndHold(ITouchedListView* /*list*/, int /*row*/,
                                                    int /*col*/, const CPoint& /*position*/)
{
    return false;
}

bool ITouchedListViewEvents::listViewHasHeader(ITouchedListView* /*list*/)
{
    return false;
}

CStringUtf8 ITouchedListViewEvents::listViewHeaderCellDescId(ITouchedListView* /*list*/,
                                                             int /*column*/)
{
    return {};
}

void ITouchedListViewEvents::listViewPrepareHeaderCell(ITouchedListView* /*list*/, int /*column*/,
                                                       CTouchedListViewHeaderCellData& /*data*/)
{}

void ITouchedListViewEvents::listViewHeaderCellClicked(ITouchedListView* /*list*/, int /*column*/)
{}

void ITouchedListViewEvents::listViewReloadStarted(ITouchedListView* /*list*/) {}

void ITouchedListViewEvents::listViewReloadFinished(ITouchedListView* /*list*/) {}

void ITouchedListViewEvents::listViewRefreshRequested(ITouchedListView* /*list*/) {}

ITouchedListView::ITouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
    : m_eventProcessor(eventProcessor), m_useSystemScrollBar(useSystemScrollBar)
{
    m_cellDesc.emplace_back();
    m_headerCellDesc.emplace_back();
}

ITouchedListView::~ITouchedListView() = default;

IControl& ITouchedListView::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "itouchedlistview", "control");
    return *ptr;
}

const IControl& ITouchedListView::control() const
{
    const auto* ptr = dynamic_cast<const IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "itouchedlistview", "control");
    return *ptr;
}

void ITouchedListView::unloadImages()
{
    CControlBitmap::unloadImages();
    hideBackground();
}

void ITouchedListView::reloadImages()
{
    CControlBitmap::reloadImages();
    showBackground();
}

void ITouchedListView::setUseSystemScrollBar(bool use)
{
    if (use == m_useSystemScrollBar) {
        return;
    }
    m_useSystemScrollBar = use;
    if (control().window().isWindow()) {
        reload(-1);
    }
}

void ITouchedListView::setBounceMode(std::int32_t mode)
{
    m_bounceMode = mode;
}

void ITouchedListView::setHorizontal(bool horizontal)
{
    if (horizontal == m_horizontal) {
        return;
    }
    m_horizontal = horizontal;
    if (control().window().isWindow()) {
        reload(-1);
    }
}

void ITouchedListView::setPullToRefresh(bool on)
{
    m_pullToRefresh = on;
}

void ITouchedListView::create(IWindow* /*parent*/, const CPosition& position, const CFontDesc& font,
                              std::uint32_t /*style*/, int /*id*/)
{
    IControl& own = control();
    if (!own.window().isWindow()) {
        return;
    }
    if (m_cellDesc.size() == 1 && m_cellDesc.front().id.isEmpty() &&
        !m_cellDesc.front().subCells.list().empty()) {
        m_cellDesc.front().subCells.list().front().font = font;
    }
    own.setPosition(position);
}

void ITouchedListView::setBackgroundCell(int column, int row)
{
    m_backgroundColumn = column;
    m_backgroundRow = row;
    control().updatePosition();
    updateBackground();
}

void ITouchedListView::reloadData(int /*unusedRow*/)
{
    if (control().window().isWindow()) {
        reload(-1);
    }
}

void ITouchedListView::reloadFromRow(int row)
{
    if (control().window().isWindow()) {
        reload(row);
    }
}

const CImage* ITouchedListView::backgroundImage() const
{
    if (m_images.isEmpty() || m_backgroundColumn < 0 || m_backgroundRow < 0 ||
        m_backgroundColumn >= m_images.cols() || m_backgroundRow >= m_images.rows()) {
        return nullptr;
    }
    return &m_images.imageAt(m_backgroundColumn, m_backgroundRow);
}

CListCellDesc& ITouchedListView::cellDesc(const CStringUtf8& id)
{
    return cellDescFor(m_cellDesc, id, "!m_cellDesc.empty()");
}

CListHeaderCellDesc& ITouchedListView::headerCellDesc(const CStringUtf8& id)
{
    return cellDescFor(m_headerCellDesc, id, "!m_headerCellDesc.empty()");
}

const CListCellDesc& ITouchedListView::cellDesc(const CStringUtf8& id) const
{
    return cellDescFor(m_cellDesc, id, "!m_cellDesc.empty()");
}

const CListHeaderCellDesc& ITouchedListView::headerCellDesc(const CStringUtf8& id) const
{
    return cellDescFor(m_headerCellDesc, id, "!m_headerCellDesc.empty()");
}

std::vector<CStringUtf8> ITouchedListView::cellDescIds() const
{
    return cellDescIdsOf(m_cellDesc);
}

void ITouchedListView::scaleCellDescs(CControlScaler& scaler, bool altLayout)
{
    std::vector<CStringUtf8> ids = cellDescIds();
    if (ids.empty()) {
        ids.emplace_back();
    }
    for (const CStringUtf8& id : ids) {
        cellDesc(id).scale(scaler, altLayout);
    }
    headerCellDesc(CStringUtf8()).scale(scaler, altLayout);
    control().window().invalidate();
}

void ITouchedListView::applyFontToCellDescs(const CFontDesc& font)
{
    for (CListCellDesc& desc : m_cellDesc) {
        if (!desc.subCells.list().empty()) {
            desc.subCells.list().front().font = font;
        }
    }
}

void ITouchedListView::fitCellImages(const CPosition& position)
{
    fitMatrixToPosition(m_images, position);
    for (const CStringUtf8& id : cellDescIds()) {
        CListCellDesc& desc = cellDesc(id);
        fitMatrixToPosition(desc.background, touchListWholeCell(desc.size));
        for (CListSubCellDesc& sub : desc.subCells.list()) {
            fitMatrixToPosition(sub.images, sub.position);
        }
    }
    CListHeaderCellDesc& header = headerCellDesc(CStringUtf8());
    fitMatrixToPosition(header.background, touchListWholeCell(header.size));
    for (CListSubCellDesc& sub : header.subCells.list()) {
        fitMatrixToPosition(sub.images, sub.position);
    }
}

int ITouchedListView::rowOf(int index, int cellsPerRow)
{
    return cellsPerRow < 1 ? index : index / cellsPerRow;
}

int ITouchedListView::colOf(int index, int cellsPerRow)
{
    return cellsPerRow < 1 ? 0 : index % cellsPerRow;
}

int ITouchedListView::rowCount(int count, int cellsPerRow)
{
    const int perRow = cellsPerRow < 1 ? 1 : cellsPerRow;
    return count <= 0 ? 0 : (count + perRow - 1) / perRow;
}

} // namespace Poker::scl
