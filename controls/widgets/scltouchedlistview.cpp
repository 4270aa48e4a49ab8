#include "controls/widgets/scltouchedlistview.h"

#include "controls/core/sclassert.h"
#include "controls/widgets/qttouchedlistview.h"

#include <QGraphicsScene>

namespace Poker::scl {

namespace {

QWidget* touchListParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

} // namespace

ITouchedListView* ITouchedListView::createInstance(int kind, ITouchedListViewEvents* eventProcessor,
                                                   bool useSystemScrollBar)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its list here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetTouchedListView(eventProcessor, useSystemScrollBar);
}

CWidgetTouchedListView::CWidgetTouchedListView(ITouchedListViewEvents* eventProcessor,
                                               bool useSystemScrollBar)
    : CTouchedListViewImpl<CWidgetControl>(eventProcessor, useSystemScrollBar)
{}

CWidgetTouchedListView::~CWidgetTouchedListView()
{
    releaseWindowOnDestruction();
}

QtTouchedListView* CWidgetTouchedListView::listView() const
{
    return isWindow() ? qobject_cast<QtTouchedListView*>(qObject()) : nullptr;
}

void CWidgetTouchedListView::create(IWindow* parent, const CPosition& position,
                                    const CFontDesc& font, std::uint32_t style, int id)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "scltouchedlistview",
               "create");
    CSavedParams saved = saveParams(style);
    auto* view = new QtTouchedListView(this, touchListParentWidget(parent));
    view->setSizePolicy(QSizePolicy());
    postCreateControlAndRestoreParams(view, id, saved);
    CTouchedListViewImpl<CWidgetControl>::create(parent, position, font, style, id);
    if (isWindow() && !view->isVisible()) {
        // A hidden widget gets its resize event only when shown; until then the cells would keep
        // the layout of the view's construction, before it had its width.
        view->reloadData(-1);
    }
}

int CWidgetTouchedListView::selectedIndex() const
{
    QtTouchedListView* view = listView();
    return view != nullptr ? view->selectedIndex() : -1;
}

void CWidgetTouchedListView::setSelectedIndex(int index)
{
    if (QtTouchedListView* view = listView()) {
        view->setSelectedIndex(index);
    }
}

void CWidgetTouchedListView::clearSelection()
{
    if (QtTouchedListView* view = listView()) {
        view->clearSelection();
    }
}

void CWidgetTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (QtTouchedListView* view = listView()) {
        view->clearSelectionAnimated(postSelectedIndex);
    }
}

void CWidgetTouchedListView::clearSelectionDelayed()
{
    if (QtTouchedListView* view = listView()) {
        view->clearSelectionDelayed();
    }
}

void CWidgetTouchedListView::moveSelectionAnimated(int postSelectedIndex)
{
    clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::scrollToTop()
{
    if (QtTouchedListView* view = listView()) {
        view->scrollToTop();
    }
}

void CWidgetTouchedListView::reload(int rowHint)
{
    if (QtTouchedListView* view = listView()) {
        view->reloadData(rowHint);
    }
}

void CWidgetTouchedListView::showBackground()
{
    if (QtTouchedListView* view = listView()) {
        view->createBackgroundItem();
    }
}

void CWidgetTouchedListView::hideBackground()
{
    if (QtTouchedListView* view = listView()) {
        view->removeBackgroundItem();
    }
}

void CWidgetTouchedListView::updateBackground()
{
    if (QtTouchedListView* view = listView()) {
        view->updateBackgroundItem();
    }
}

void CWidgetTouchedListView::update()
{
    CWidgetControl::update();
    if (QtTouchedListView* view = listView()) {
        view->listScene()->invalidate();
    }
}

void CWidgetTouchedListView::invalidate()
{
    CWidgetControl::invalidate();
    if (QtTouchedListView* view = listView()) {
        view->listScene()->update();
    }
}

void CWidgetTouchedListView::setUseQuickListView(bool use)
{
    m_useQuickListView = use;
}

} // namespace Poker::scl
