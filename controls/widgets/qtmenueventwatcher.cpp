#include "controls/widgets/qtmenueventwatcher.h"

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/iwindow.h"
#include "controls/core/scleventdelivery.h"

#include <QAction>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QToolTip>

namespace Poker::scl {

namespace {

// QAction::toolTip falls back to the entry's text; only a tip given on purpose is shown.
QString explicitToolTip(const QAction* action)
{
    const QString tip = action->toolTip();
    return tip == action->iconText() ? QString() : tip;
}

} // namespace

QtMenuEventWatcher::QtMenuEventWatcher(QWidget* menuWidget)
    : QObject(menuWidget), m_menuWidget(menuWidget)
{
    if (auto* menu = qobject_cast<QMenu*>(menuWidget)) {
        connect(menu, &QMenu::triggered, this, &QtMenuEventWatcher::onMenuAction);
        connect(menu, &QMenu::aboutToShow, this, &QtMenuEventWatcher::onMenuAboutToShow);
        connect(menu, &QMenu::aboutToHide, this, &QtMenuEventWatcher::onMenuAboutToHide);
    } else if (auto* bar = qobject_cast<QMenuBar*>(menuWidget)) {
        m_isMenuBar = true;
        connect(bar, &QMenuBar::triggered, this, &QtMenuEventWatcher::onMenuAction);
    }
    if (menuWidget != nullptr) {
        menuWidget->installEventFilter(this);
    }
}

QtMenuEventWatcher::~QtMenuEventWatcher()
{
    release();
}

void QtMenuEventWatcher::release()
{
    if (QWidget* widget = m_menuWidget.data()) {
        disconnect(widget, nullptr, this, nullptr);
        widget->removeEventFilter(this);
    }
    m_menuWidget.clear();
}

void QtMenuEventWatcher::onMenuAboutToShow()
{
    const CEventDeliveryScope delivery;
    IMenu* menu = IMenu::fromQObject(m_menuWidget.data());
    if (menu != nullptr && menu->events() != nullptr) {
        menu->events()->popupMenuWillShow(menu);
    }
}

void QtMenuEventWatcher::onMenuAboutToHide()
{
    const CEventDeliveryScope delivery;
    IMenu* menu = IMenu::fromQObject(m_menuWidget.data());
    if (menu != nullptr && menu->events() != nullptr) {
        menu->events()->popupMenuWillHide(menu);
    }
}

void QtMenuEventWatcher::onMenuAction(QAction* action)
{
    const CEventDeliveryScope delivery;
    QWidget* widget = m_menuWidget.data();
    IMenu* menu = IMenu::fromQObject(widget);
    if (menu == nullptr || m_isMenuBar || action == nullptr || action->isSeparator()) {
        return;
    }
    IMenuItem* item = IMenuItem::fromQObject(action);
    if (item == nullptr) {
        return;
    }
    // Only the menu that holds the action reports; the menus that opened it emit the same
    // signal afterwards and would report the choice again.
    if (!widget->actions().contains(action)) {
        return;
    }
    IMenu* receiverMenu = menu;
    while (receiverMenu != nullptr && receiverMenu->events() == nullptr) {
        IMenuItem* opener = receiverMenu->isMenuBar() ? nullptr : receiverMenu->menuAction();
        receiverMenu = opener != nullptr && opener->hasQObject() ? opener->parentMenu() : nullptr;
    }
    if (receiverMenu == nullptr) {
        return;
    }
    // The receiver may delete any of these menus; nothing is touched afterwards.
    receiverMenu->events()->menuItemSelected(receiverMenu, item, item->id());
}

bool QtMenuEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_menuWidget.data()) {
        return false;
    }
    const CEventDeliveryScope delivery;
    if (event->type() == QEvent::ToolTip && !m_isMenuBar) {
        auto* menu = static_cast<QMenu*>(m_menuWidget.data());
        const QAction* active = menu->activeAction();
        const QString tip = active != nullptr ? explicitToolTip(active) : QString();
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        if (!tip.isEmpty() && menu->toolTipsVisible()) {
            QToolTip::showText(at, tip, menu);
        } else {
            QToolTip::showText(at, QString());
        }
    } else if (event->type() == QEvent::Resize && m_isMenuBar) {
        reportMenuBarResize(static_cast<QResizeEvent*>(event)->size());
    }
    return false;
}

void QtMenuEventWatcher::reportMenuBarResize(const QSize& newSize)
{
    if (newSize == m_lastMenuBarSize) {
        return;
    }
    const QSize oldSize = m_lastMenuBarSize;
    m_lastMenuBarSize = newSize;
    IMenu* menu = IMenu::fromQObject(m_menuWidget.data());
    IMenuEvents* events = menu != nullptr ? menu->events() : nullptr;
    if (events == nullptr) {
        return;
    }
    // A window receiver (a form) hears only about the bar shown as its main window's bar.
    if (auto* window = dynamic_cast<IWindow*>(events)) {
        auto* mainWindow =
            window->isWindow() ? qobject_cast<QMainWindow*>(window->qObject()) : nullptr;
        if (mainWindow == nullptr || mainWindow->menuWidget() != m_menuWidget.data()) {
            return;
        }
    }
    events->menuBarResized(menu, CSize(oldSize.width(), oldSize.height()),
                           CSize(newSize.width(), newSize.height()));
}

} // namespace Poker::scl
