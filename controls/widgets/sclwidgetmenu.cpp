#include "controls/widgets/sclwidgetmenu.h"

#include "base/qt_text.h"
#include "controls/core/imenuitem.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qtmenueventwatcher.h"
#include "controls/widgets/qtmenuproxystyles.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace Poker::scl {

using orv::base::CStringUtf8;

CWidgetMenu::CWidgetMenu(bool isMenuBar) : IMenu(isMenuBar)
{
    QWidget* widget = isMenuBar ? static_cast<QWidget*>(new QMenuBar(nullptr))
                                : static_cast<QWidget*>(new QMenu(nullptr));
    m_menu = widget;
    m_watcher = new QtMenuEventWatcher(widget);
    registerQObject(CStringUtf8());
}

CWidgetMenu::CWidgetMenu(const CStringUtf8& title) : IMenu(false)
{
    auto* menu = new QMenu(nullptr);
    m_menu = menu;
    m_watcher = new QtMenuEventWatcher(menu);
    registerQObject(title);
}

CWidgetMenu::CWidgetMenu(QObject* existingMenu, bool owns) : IMenu(existingMenu, owns)
{
    if (auto* menu = qobject_cast<QMenu*>(existingMenu)) {
        m_watcher = new QtMenuEventWatcher(menu);
    }
}

CWidgetMenu::~CWidgetMenu()
{
    // The watcher first, so that nothing of the tear-down (a popup hidden) is reported.
    if (QtMenuEventWatcher* watcher = m_watcher.data()) {
        watcher->release();
        m_watcher.clear();
        deleteQObjectSafely(watcher);
    }
    releaseMenuOnDestruction();
}

QWidget* CWidgetMenu::qMenuWidget() const
{
    return static_cast<QWidget*>(qObject());
}

QMenu* CWidgetMenu::qMenu() const
{
    SCL_ASSERT(!m_isMenuBar, "!m_isMenuBar", "sclmenu", "qMenu");
    return static_cast<QMenu*>(qObject());
}

QMenuBar* CWidgetMenu::qMenuBar() const
{
    SCL_ASSERT(m_isMenuBar, "m_isMenuBar", "sclmenu", "qMenuBar");
    return static_cast<QMenuBar*>(qObject());
}

void CWidgetMenu::hideForDestruction(QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (!widget->isHidden()) {
            const QSignalBlocker blocker(widget);
            widget->hide();
        }
    }
}

IMenuItem* CWidgetMenu::createSeparator() const
{
    return IMenuItem::createWithoutId(uiKind(), CStringUtf8("-"), CStringUtf8(), false);
}

void CWidgetMenu::setEvents(IMenuEvents* events)
{
    IMenu::setEvents(events);
    QtMenuEventWatcher* watcher = m_watcher.data();
    if (watcher == nullptr || !hasQObject()) {
        return;
    }
    if (events == nullptr) {
        watcher->setLastMenuBarSize(QSize(0, 0));
    } else if (!qMenuWidget()->isHidden()) {
        watcher->setLastMenuBarSize(qMenuWidget()->frameGeometry().size());
    }
}

IMenuItem* CWidgetMenu::takeItem(IMenuItem* item)
{
    IMenuItem* taken = IMenu::takeItem(item);
    if (taken == nullptr || !taken->hasQObject() || !hasQObject()) {
        return taken;
    }
    auto* action = static_cast<QAction*>(taken->qObject());
    QWidget* widget = qMenuWidget();
    {
        const QSignalBlocker blocker(widget);
        widget->removeAction(action);
    }
    // The item owns its action again: the Qt menu must no longer delete it.
    if (action->parent() == widget) {
        action->setParent(nullptr);
    }
    return taken;
}

int CWidgetMenu::exec(const CPoint& globalPos)
{
    QMenu* menu = qMenu();
    const CLiveRef alive = liveRef();
    // The chosen action is kept through a guard taken when it is triggered: a handler run by
    // the loop may delete the item and its action before exec returns.
    QPointer<QAction> chosen;
    const QMetaObject::Connection choice = QObject::connect(
        menu, &QMenu::triggered, menu, [&chosen](QAction* action) { chosen = action; });
    QPointer<QMenu> menuGuard(menu);
    QAction* result = menu->exec(QPoint(globalPos.x, globalPos.y), nullptr);
    QObject::disconnect(choice);
    if (!alive || menuGuard.isNull() || result == nullptr || chosen.isNull() ||
        chosen.data() != result) {
        return 0;
    }
    IMenuItem* item = IMenuItem::fromQObject(result);
    return item != nullptr && item->hasQObject() ? item->id() : 0;
}

int CWidgetMenu::uiKind() const
{
    return uiKindWidgets;
}

CStringUtf8 CWidgetMenu::title() const
{
    return orv::base::fromQString(qMenu()->title());
}

void CWidgetMenu::setTitle(const CStringUtf8& title)
{
    QMenu* menu = qMenu();
    const QSignalBlocker blocker(menu);
    menu->setTitle(orv::base::toQString(title));
}

bool CWidgetMenu::toolTipsVisible() const
{
    return qMenu()->toolTipsVisible();
}

void CWidgetMenu::setToolTipsVisible(bool visible)
{
    qMenu()->setToolTipsVisible(visible);
}

IMenuItem* CWidgetMenu::menuAction() const
{
    if (m_isMenuBar || !hasQObject()) {
        return nullptr;
    }
    return IMenuItem::fromQObject(qMenu()->menuAction());
}

void CWidgetMenu::insertAction(IMenuItem* before, IMenuItem* item)
{
    QWidget* widget = qMenuWidget();
    auto* action = static_cast<QAction*>(item->releaseQObject());
    if (action == nullptr) {
        return;
    }
    {
        const QSignalBlocker blocker(widget);
        QAction* beforeAction = before != nullptr && before->hasQObject()
                                    ? static_cast<QAction*>(before->qObject())
                                    : nullptr;
        if (beforeAction != nullptr) {
            widget->insertAction(beforeAction, action);
        } else {
            widget->addAction(action);
        }
    }
    action->setParent(widget);
}

void CWidgetMenu::installStyle(QStyle* style)
{
    QWidget* widget = qMenuWidget();
    QPointer<QStyle> replaced = m_installedStyle;
    // A Qt child of the widget, so that it goes with it even when this wrapper lets go.
    style->setParent(widget);
    widget->setStyle(style);
    m_installedStyle = style;
    delete replaced.data();
}

void CWidgetMenu::setStyle(const CStringUtf8& styleSheet, std::uint32_t menuBarShadowColor,
                           const CPoint& menuBarShadowOffset, std::uint32_t checkMarkColor)
{
    QWidget* widget = qMenuWidget();
    if (!styleSheet.isEmpty()) {
        widget->setStyleSheet(orv::base::toQString(styleSheet));
    }
    if (m_isMenuBar) {
        if (menuBarShadowColor != 0) {
            installStyle(new QtMenuBarProxyStyle(
                menuBarShadowColor, QPoint(menuBarShadowOffset.x, menuBarShadowOffset.y)));
        }
    } else if (checkMarkColor != 0) {
        installStyle(new QtMenuProxyStyle(checkMarkColor));
    }
}

void CWidgetMenu::popup(const CPoint& globalPos)
{
    qMenu()->popup(QPoint(globalPos.x, globalPos.y), nullptr);
}

} // namespace Poker::scl
