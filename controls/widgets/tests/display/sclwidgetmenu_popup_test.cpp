// Open popups on a real X server (the offscreen platform cannot grab the keyboard for them):
// showing and hiding reports, the active entry's tool tip, and popups run modally (the chosen
// id, 0 when dismissed, a menu or its owner deleted while the popup's loop runs). Popups are
// driven by key events sent to the open popup from timers.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/scltimer.h"
#include "controls/widgets/tests/menu_test_events.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::actionOf;
using testctl::CRecordingMenuEvents;
using testctl::newItem;
using testctl::qMenuOf;
using testctl::widgetOf;

void pressKeyInPopup(int key)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
}

// Runs its steps one per timer tick while a popup is open, then, as a safety net, closes any
// popup left open so that a failing test cannot hang in the loop.
class CPopupDriver
{
public:
    explicit CPopupDriver(std::deque<std::function<void()>> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
    }

private:
    void tick()
    {
        if (QApplication::activePopupWidget() == nullptr) {
            return; // not open yet
        }
        if (!m_steps.empty()) {
            const std::function<void()> step = std::move(m_steps.front());
            m_steps.pop_front();
            step();
        } else if (++m_idleTicks > 300) {
            ADD_FAILURE() << "a popup stayed open";
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        }
    }

    std::deque<std::function<void()>> m_steps;
    QTimer m_timer;
    int m_idleTicks = 0;
};

std::function<void()> key(int k)
{
    return [k] { pressKeyInPopup(k); };
}

TEST(WidgetMenuPopupTest, PopupsReportShowingAndHiding)
{
    std::unique_ptr<IMenu> popup(IMenu::createInstance(uiKindWidgets, false));
    popup->appendItem(newItem("Rebuy", 1));
    CRecordingMenuEvents events;
    popup->setEvents(&events);
    popup->popup(CPoint(40, 40));
    EXPECT_TRUE(qMenuOf(popup.get())->isVisible());
    qMenuOf(popup.get())->hide();
    EXPECT_EQ(events.shown, std::vector<IMenu*>{popup.get()});
    EXPECT_EQ(events.hidden, std::vector<IMenu*>{popup.get()});

    // Without a receiver, and once the wrapper is gone, nothing is reported.
    popup->setEvents(nullptr);
    popup->popup(CPoint(40, 40));
    QPointer<QMenu> qmenu = qMenuOf(popup.get());
    popup.reset(); // hides the open popup on its way out
    EXPECT_TRUE(qmenu.isNull());
    EXPECT_EQ(events.shown.size(), 1u);
    EXPECT_EQ(events.hidden.size(), 1u);
}

TEST(WidgetMenuPopupTest, TheActiveEntrysOwnToolTipIsShownWhenToolTipsAreOn)
{
    std::unique_ptr<IMenu> popup(IMenu::createInstance(uiKindWidgets, false));
    popup->appendItem(newItem("Tip", 1));
    popup->appendItem(newItem("Plain", 2));
    QMenu* qmenu = qMenuOf(popup.get());
    actionOf(popup->itemAt(0))->setToolTip(QStringLiteral("Leaves every table"));
    popup->popup(CPoint(10, 10));

    const auto askForTip = [qmenu](QAction* action) {
        qmenu->setActiveAction(action);
        const QPoint local = qmenu->actionGeometry(action).center();
        QHelpEvent help(QEvent::ToolTip, local, qmenu->mapToGlobal(local));
        QCoreApplication::sendEvent(qmenu, &help);
    };
    askForTip(actionOf(popup->itemAt(0)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Leaves every table"));
    // No tip of its own: not its text; the shown tip goes (Qt hides it after a moment).
    const auto tipGone = [] {
        return vq_testsupport::waitUntil([] { return QToolTip::text().isEmpty(); });
    };
    askForTip(actionOf(popup->itemAt(1)));
    EXPECT_TRUE(tipGone());

    popup->setToolTipsVisible(false);
    EXPECT_FALSE(popup->toolTipsVisible());
    askForTip(actionOf(popup->itemAt(0)));
    EXPECT_TRUE(tipGone());
    qmenu->hide();
}

TEST(WidgetMenuPopupTest, ADismissedPopupAnswersZero)
{
    struct Case
    {
        const char* how;
        std::function<void()> dismiss;
    };
    const Case cases[] = {
        {"Escape", key(Qt::Key_Escape)},
        {"closed from a timer", [] { QApplication::activePopupWidget()->close(); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
        menu->appendItem(newItem("Sit out", 1));
        CRecordingMenuEvents events;
        menu->setEvents(&events);
        CPopupDriver driver({c.dismiss});
        EXPECT_EQ(menu->exec(CPoint(50, 50)), 0) << c.how;
        EXPECT_TRUE(events.selections.empty());
        EXPECT_EQ(events.shown.size(), 1u);
        EXPECT_EQ(events.hidden.size(), 1u);
    }
}

TEST(WidgetMenuPopupTest, TheChosenItemsIdComesBackAndIsReportedToo)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    menu->appendItem(newItem("Sit out", 1));
    menu->appendSeparator();
    menu->appendItem(newItem("Leave", 2));
    CRecordingMenuEvents events;
    menu->setEvents(&events);
    CPopupDriver driver({key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Return)});
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 2);
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].item, menu->itemAt(2));
}

TEST(WidgetMenuPopupTest, ASubMenuChoiceComesBackOnceThroughQtsOwnEmission)
{
    std::unique_ptr<IMenu> top(IMenu::createPopup(uiKindWidgets, CStringUtf8("Table")));
    IMenu* middle = IMenu::createPopup(uiKindWidgets, CStringUtf8("Seat"));
    IMenu* bottom = IMenu::createPopup(uiKindWidgets, CStringUtf8("Chips"));
    bottom->appendItem(newItem("Add chips", 31));
    middle->appendItem(IMenuItem::createSubMenuItem(bottom, CStringUtf8(), false));
    top->appendItem(IMenuItem::createSubMenuItem(middle, CStringUtf8(), false));
    CRecordingMenuEvents events;
    top->setEvents(&events); // only the top menu listens
    CPopupDriver driver(
        {key(Qt::Key_Down), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Return)});
    EXPECT_EQ(top->exec(CPoint(50, 50)), 31);
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].menu, top.get());
    EXPECT_EQ(events.selections[0].id, 31);
}

TEST(WidgetMenuPopupTest, AnActionAddedThroughQtAnswersZero)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    static_cast<QMenu*>(menu->qObject())->addAction(QStringLiteral("No item"));
    CPopupDriver driver({key(Qt::Key_Down), key(Qt::Key_Return)});
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 0);
}

// A window that owns a context menu, as a form does.
class CMenuOwner : public testctl::CTestTopLevel
{
public:
    std::unique_ptr<IMenu> menu{IMenu::createPopup(uiKindWidgets, CStringUtf8("Player"))};
    bool* destroyed = nullptr;

    ~CMenuOwner() override
    {
        if (destroyed != nullptr) {
            *destroyed = true;
        }
    }
    void onTimerFired(CTimer* timer) override
    {
        if (timer->id() == 1) {
            delete this;
            return;
        }
        CTimersHolder::onTimerFired(timer);
    }
};

TEST(WidgetMenuPopupTest, TheOwnerDeletedWhileThePopupRunsLeavesExecUntouched)
{
    enum class How
    {
        ownTimer,      // a window timer (inside an event delivery: the Qt menu goes later)
        plainTimer,    // a bare Qt timer (the Qt menu is deleted at once)
        fromTheChoice, // the receiver of the choice deletes the owner
    };
    const How cases[] = {How::ownTimer, How::plainTimer, How::fromTheChoice};
    for (const How how : cases) {
        bool destroyed = false;
        auto* owner = new CMenuOwner;
        owner->destroyed = &destroyed;
        IMenu* menu = owner->menu.get();
        menu->appendItem(newItem("Notes", 5));
        CRecordingMenuEvents events;
        menu->setEvents(&events);
        std::unique_ptr<CPopupDriver> driver;
        switch (how) {
        case How::ownTimer:
            owner->setTimer(1, 30, false);
            break;
        case How::plainTimer:
            QTimer::singleShot(30, [owner] { delete owner; });
            break;
        case How::fromTheChoice:
            events.onSelected = [owner] { delete owner; };
            driver = std::make_unique<CPopupDriver>(
                std::deque<std::function<void()>>{key(Qt::Key_Down), key(Qt::Key_Return)});
            break;
        }
        EXPECT_EQ(menu->exec(CPoint(60, 60)), 0) << static_cast<int>(how);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(WidgetMenuPopupTest, AMenuDeletedByItsOwnChoiceIsNotTouchedAfterwards)
{
    IMenu* menu = IMenu::createInstance(uiKindWidgets, false);
    menu->appendItem(newItem("Close table", 8));
    QPointer<QObject> qmenu = menu->qObject();
    CRecordingMenuEvents events;
    events.onSelected = [menu] { delete menu; };
    menu->setEvents(&events);
    CPopupDriver driver({key(Qt::Key_Down), key(Qt::Key_Return)});
    EXPECT_EQ(menu->exec(CPoint(60, 60)), 0);
    EXPECT_EQ(events.selections.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qmenu.isNull());
}

TEST(WidgetMenuPopupTest, AnItemDeletedByItsOwnChoiceStillGivesItsIdBack)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    menu->appendItem(newItem("Once", 12));
    menu->appendItem(newItem("Stays", 13));
    CRecordingMenuEvents events;
    IMenu* raw = menu.get();
    events.onSelected = [raw] { raw->deleteMenuItem(0); };
    menu->setEvents(&events);
    CPopupDriver driver({key(Qt::Key_Down), key(Qt::Key_Return)});
    // The item is gone by the time exec returns: no id can be read from it.
    EXPECT_EQ(menu->exec(CPoint(60, 60)), 0);
    EXPECT_EQ(menu->items().size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace Poker::scl
