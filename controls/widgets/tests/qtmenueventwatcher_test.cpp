// The menu watcher: which receiver hears of a choice, and menu-bar resizes. What needs an open
// popup (showing, hiding, tool tips, exec) is in display/sclwidgetmenu_popup_test.cpp.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/widgets/qtmenueventwatcher.h"
#include "controls/widgets/sclwidgetmenu.h"
#include "controls/widgets/tests/menu_test_events.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::actionOf;
using testctl::CRecordingMenuEvents;
using testctl::newItem;
using testctl::qMenuOf;
using testctl::widgetOf;

// top -> middle -> bottom, each opened by an entry of the one above; the chosen entry is in
// the bottom menu.
struct CMenuChain
{
    std::unique_ptr<IMenu> top{IMenu::createPopup(uiKindWidgets, CStringUtf8("Top"))};
    IMenu* middle = IMenu::createPopup(uiKindWidgets, CStringUtf8("Middle"));
    IMenu* bottom = IMenu::createPopup(uiKindWidgets, CStringUtf8("Bottom"));
    IMenuItem* chosen = newItem("Fold", 11);

    CMenuChain()
    {
        bottom->appendItem(chosen);
        middle->appendItem(IMenuItem::createSubMenuItem(bottom, CStringUtf8(), false));
        top->appendItem(IMenuItem::createSubMenuItem(middle, CStringUtf8(), false));
    }

    // As Qt does for a choice made with the mouse or keys: the menu holding the action emits
    // "triggered" first, then each menu that opened it.
    void choose() const
    {
        actionOf(chosen)->trigger();
        Q_EMIT qMenuOf(middle)->triggered(actionOf(chosen));
        Q_EMIT qMenuOf(top.get())->triggered(actionOf(chosen));
    }
};

TEST(MenuEventWatcherTest, AChoiceIsReportedOnceToTheNearestMenuWithAReceiver)
{
    struct Case
    {
        bool topHears;
        bool middleHears;
        bool bottomHears;
        int reporter; // 0 top, 1 middle, 2 bottom, -1 nobody
    };
    const Case cases[] = {
        {true, false, false, 0}, {false, true, false, 1}, {false, false, true, 2},
        {true, false, true, 2},  {true, true, false, 1},  {false, false, false, -1},
    };
    for (const Case& c : cases) {
        CMenuChain chain;
        CRecordingMenuEvents events;
        IMenu* const levels[] = {chain.top.get(), chain.middle, chain.bottom};
        const bool hears[] = {c.topHears, c.middleHears, c.bottomHears};
        for (int i = 0; i < 3; ++i) {
            if (hears[i]) {
                levels[i]->setEvents(&events);
            }
        }
        chain.choose();
        if (c.reporter < 0) {
            EXPECT_TRUE(events.selections.empty());
            continue;
        }
        ASSERT_EQ(events.selections.size(), 1u) << c.topHears << c.middleHears << c.bottomHears;
        EXPECT_EQ(events.selections[0].menu, levels[c.reporter]);
        EXPECT_EQ(events.selections[0].item, chain.chosen);
        EXPECT_EQ(events.selections[0].id, 11);
    }
}

TEST(MenuEventWatcherTest, AChoiceInAMenuBarsPopupReachesTheBarsReceiver)
{
    // A main window's menu: the form listens to the bar; the bar's popups have no receiver.
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    IMenu* game = IMenu::createPopup(uiKindWidgets, CStringUtf8("Game"));
    IMenuItem* options = newItem("Options", 21);
    game->appendItem(options);
    bar->appendItem(IMenuItem::createSubMenuItem(game, CStringUtf8(), false));
    CRecordingMenuEvents form;
    bar->setEvents(&form);

    actionOf(options)->trigger();
    Q_EMIT static_cast<QMenuBar*>(bar->qObject())->triggered(actionOf(options));
    ASSERT_EQ(form.selections.size(), 1u);
    EXPECT_EQ(form.selections[0].menu, bar.get());
    EXPECT_EQ(form.selections[0].item, options);
    EXPECT_EQ(form.selections[0].id, 21);
}

TEST(MenuEventWatcherTest, SeparatorsActionsWithoutItemsAndMenuBarsReportNothing)
{
    std::unique_ptr<IMenu> popup(IMenu::createInstance(uiKindWidgets, false));
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    CRecordingMenuEvents events;
    popup->setEvents(&events);
    bar->setEvents(&events);
    popup->appendSeparator();
    QAction* bare = qMenuOf(popup.get())->addAction(QStringLiteral("Added by Qt"));
    IMenuItem* onBar = newItem("Game", 3);
    bar->appendItem(onBar);

    actionOf(popup->itemAt(0))->trigger();
    bare->trigger();
    actionOf(onBar)->trigger();
    EXPECT_TRUE(events.selections.empty());

    popup->appendItem(newItem("Leave", 4));
    actionOf(popup->itemAt(1))->trigger();
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].id, 4);
}

// --- menu-bar resizes ------------------------------------------------------------------------

void sendResize(IMenu* bar, const QSize& newSize)
{
    QResizeEvent resize(newSize, QSize());
    QCoreApplication::sendEvent(bar->qObject(), &resize);
}

TEST(MenuEventWatcherTest, MenuBarResizesAreReportedOnceFromTheRememberedSize)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    CRecordingMenuEvents events;
    bar->setEvents(&events); // a parentless bar is hidden: nothing seeded
    sendResize(bar.get(), QSize(300, 22));
    sendResize(bar.get(), QSize(300, 22)); // the same size again
    sendResize(bar.get(), QSize(320, 24));
    ASSERT_EQ(events.resizes.size(), 2u);
    EXPECT_EQ(events.resizes[0].menu, bar.get());
    EXPECT_EQ(events.resizes[0].oldSize, CSize(0, 0));
    EXPECT_EQ(events.resizes[0].newSize, CSize(300, 22));
    EXPECT_EQ(events.resizes[1].oldSize, CSize(300, 22));
    EXPECT_EQ(events.resizes[1].newSize, CSize(320, 24));

    // No receiver: the remembered size goes back to (0, 0).
    bar->setEvents(nullptr);
    auto* watcher = static_cast<CWidgetMenu*>(bar.get())->watcher();
    EXPECT_EQ(watcher->lastMenuBarSize(), QSize(0, 0));

    // A bar that is not explicitly hidden is seeded with its frame size: only a later change
    // is reported.
    QWidget window;
    auto* qbar = static_cast<QMenuBar*>(bar->qObject());
    qbar->setParent(&window);
    qbar->setGeometry(0, 0, 250, 20);
    ASSERT_FALSE(qbar->isHidden());
    events.resizes.clear();
    bar->setEvents(&events);
    EXPECT_EQ(watcher->lastMenuBarSize(), QSize(250, 20));
    sendResize(bar.get(), QSize(250, 20));
    EXPECT_TRUE(events.resizes.empty());
    sendResize(bar.get(), QSize(260, 20));
    ASSERT_EQ(events.resizes.size(), 1u);
    EXPECT_EQ(events.resizes[0].oldSize, CSize(250, 20));
    bar->releaseQObject(); // the window deletes the bar
}

// A form-like receiver: a window over a QMainWindow.
class CMainWindowReceiver : public CWidgetWindow, public CRecordingMenuEvents
{
public:
    CMainWindowReceiver() { postCreateWindow(new QMainWindow, 0); }
    QMainWindow* mainWindow() const { return static_cast<QMainWindow*>(qWidget()); }
};

TEST(MenuEventWatcherTest, AWindowHearsOnlyOfTheBarShownAsItsMainWindowsMenuBar)
{
    CMainWindowReceiver form;
    std::unique_ptr<IMenu> shown(IMenu::createInstance(uiKindWidgets, true));
    std::unique_ptr<IMenu> other(IMenu::createInstance(uiKindWidgets, true));
    shown->setEvents(&form);
    other->setEvents(&form);
    form.mainWindow()->setMenuBar(static_cast<QMenuBar*>(shown->releaseQObject()));

    sendResize(other.get(), QSize(100, 20));
    EXPECT_TRUE(form.resizes.empty());
    sendResize(shown.get(), QSize(100, 20));
    ASSERT_EQ(form.resizes.size(), 1u);
    EXPECT_EQ(form.resizes[0].menu, shown.get());

    // Shown for real, the main window lays its bar out: the report comes from Qt's own resize.
    form.resizes.clear();
    form.mainWindow()->resize(400, 300);
    form.mainWindow()->show();
    EXPECT_TRUE(vq_testsupport::waitUntil([&form] { return !form.resizes.empty(); }));
    EXPECT_EQ(form.resizes.back().newSize.width, 400);
    form.mainWindow()->hide();
}

} // namespace
} // namespace Poker::scl
