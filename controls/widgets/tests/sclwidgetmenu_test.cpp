// Widget menus and their items: the factories, the items' Qt state, building menus (positions,
// moves, separators), the ownership of actions as items move, the search by id and the skin's
// styles.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/qtmenuproxystyles.h"
#include "controls/widgets/sclwidgetmenu.h"
#include "controls/widgets/tests/menu_test_events.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::actionOf;
using testctl::CRecordingMenuEvents;
using testctl::newItem;
using testctl::qMenuOf;
using testctl::widgetOf;

// The texts of the Qt menu's actions in Qt's order ("-" for a separator).
QStringList qtEntries(const IMenu& menu)
{
    QStringList texts;
    for (const QAction* action : widgetOf(&menu)->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// --- factories -------------------------------------------------------------------------------

TEST(WidgetMenuFactoryTest, QtQuickGetsWidgetPopupsButNoMenuBarAndOtherKindsGetNothing)
{
    struct Case
    {
        int kind;
        bool menuBar;
        bool built;
    };
    // Qt Quick first, then other non-zero kinds, then widgets.
    const Case cases[] = {{1, true, false},   {1, false, true}, {2, false, false},
                          {-1, false, false}, {0, true, true},  {0, false, true}};
    for (const Case& c : cases) {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(c.kind, c.menuBar));
        ASSERT_EQ(menu != nullptr, c.built) << c.kind << "/" << c.menuBar;
        if (!menu) {
            continue;
        }
        EXPECT_EQ(menu->uiKind(), uiKindWidgets);
        EXPECT_EQ(menu->isMenuBar(), c.menuBar);
        EXPECT_TRUE(menu->ownsQObject());
        QObject* object = menu->qObject();
        EXPECT_EQ(qobject_cast<QMenuBar*>(object) != nullptr, c.menuBar);
        EXPECT_EQ(qobject_cast<QMenu*>(object) != nullptr, !c.menuBar);
        EXPECT_EQ(object->parent(), nullptr);
        EXPECT_EQ(IMenu::fromQObject(object), menu.get());
        EXPECT_EQ(object->property("sclMenuAddress").value<void*>(), menu.get());
        if (!c.menuBar) {
            EXPECT_TRUE(menu->toolTipsVisible()); // every popup from construction
        }
    }
}

TEST(WidgetMenuFactoryTest, TitledPopupsSubMenuEntriesAndWrappers)
{
    std::unique_ptr<IMenu> popup(IMenu::createPopup(uiKindWidgets, CStringUtf8("Table")));
    EXPECT_EQ(popup->title(), "Table");
    EXPECT_EQ(static_cast<QMenu*>(popup->qObject())->title(), QStringLiteral("Table"));

    // A sub-menu entry takes the menu's title, id -1, and the menu as what it opens.
    IMenu* sub = IMenu::createPopup(uiKindWidgets, CStringUtf8("Seats"));
    std::unique_ptr<IMenuItem> opener(IMenuItem::createSubMenuItem(sub, CStringUtf8(), false));
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->text(), "Seats");
    EXPECT_EQ(opener->id(), -1);
    EXPECT_EQ(opener->subMenu(), sub);
    EXPECT_EQ(actionOf(opener.get())->menu(), sub->qObject());
    EXPECT_EQ(sub->menuAction(), opener.get());

    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    EXPECT_EQ(IMenuItem::createSubMenuItem(bar.get(), CStringUtf8(), false), nullptr);
    EXPECT_EQ(IMenuItem::createSubMenuItem(nullptr, CStringUtf8(), false), nullptr);

    // Wrappers over Qt objects made elsewhere: only menus and actions.
    QObject plain;
    EXPECT_EQ(IMenu::wrap(&plain, false), nullptr);
    EXPECT_EQ(IMenu::wrap(bar->qObject(), false), nullptr);
    EXPECT_EQ(IMenuItem::wrap(&plain, false), nullptr);
    EXPECT_EQ(IMenuItem::wrap(nullptr, false), nullptr);
}

TEST(WidgetMenuFactoryTest, AWrapperOverABorrowedObjectLeavesItAndItsRealWrapperAlone)
{
    std::unique_ptr<IMenu> owner(IMenu::createPopup(uiKindWidgets, CStringUtf8("Chat")));
    IMenuItem* copy = newItem("Copy", 3);
    owner->appendItem(copy);
    {
        std::unique_ptr<IMenu> borrowedMenu(IMenu::wrap(owner->qObject(), false));
        std::unique_ptr<IMenuItem> borrowedItem(IMenuItem::wrap(actionOf(copy), false));
        ASSERT_NE(borrowedMenu, nullptr);
        ASSERT_NE(borrowedItem, nullptr);
        EXPECT_EQ(borrowedItem->id(), 3);
        EXPECT_EQ(borrowedItem->parentMenu(), owner.get());
    }
    // The borrowed wrappers are gone; the objects and their registrations are untouched.
    EXPECT_EQ(IMenu::fromQObject(owner->qObject()), owner.get());
    EXPECT_EQ(IMenuItem::fromQObject(actionOf(copy)), copy);

    // An entry that opens a sub-menu: a borrowed item sees the sub-menu but leaves it alone.
    IMenu* sub = IMenu::createPopup(uiKindWidgets, CStringUtf8("More"));
    IMenuItem* opener = IMenuItem::createSubMenuItem(sub, CStringUtf8(), false);
    owner->appendItem(opener);
    {
        std::unique_ptr<IMenuItem> borrowed(IMenuItem::wrap(actionOf(opener), false));
        EXPECT_EQ(borrowed->subMenu(), sub);
    }
    EXPECT_EQ(opener->subMenu(), sub);
    EXPECT_EQ(sub->title(), "More");

    // A bare QMenu with an action gets registered by its wrappers, and unregistered after.
    auto* qmenu = new QMenu;
    QAction* bare = qmenu->addAction(QStringLiteral("Bare"));
    {
        std::unique_ptr<IMenu> wrapped(IMenu::wrap(qmenu, true));
        std::unique_ptr<IMenuItem> item(IMenuItem::wrap(bare, false));
        EXPECT_EQ(IMenu::fromQObject(qmenu), wrapped.get());
        EXPECT_EQ(IMenuItem::fromQObject(bare), item.get());
        EXPECT_EQ(item->id(), -1); // no "menuCommandId" on the action
        item.reset();
        EXPECT_EQ(IMenuItem::fromQObject(bare), nullptr);
    } // the owning menu wrapper deletes the QMenu with its action
}

// --- items -----------------------------------------------------------------------------------

TEST(WidgetMenuItemTest, CommandIdsSeparatorsChecksAndDataLiveOnTheAction)
{
    std::unique_ptr<IMenuItem> item(newItem("Open", 42));
    QAction* action = actionOf(item.get());
    EXPECT_EQ(action->parent(), nullptr);
    EXPECT_TRUE(item->ownsQObject());
    EXPECT_EQ(action->property("menuCommandId").toInt(), 42);
    EXPECT_EQ(action->property("sclMenuItemAddress").value<void*>(), item.get());
    EXPECT_EQ(IMenuItem::fromQObject(action), item.get());
    EXPECT_EQ(IMenuItem::fromQObject(nullptr), nullptr);
    item->setId(7);
    EXPECT_EQ(item->id(), 7);

    std::unique_ptr<IMenuItem> unnamed(
        IMenuItem::createWithoutId(uiKindWidgets, CStringUtf8("Close"), CStringUtf8(), false));
    EXPECT_EQ(unnamed->id(), -1);

    item->setText(CStringUtf8("-"));
    EXPECT_TRUE(item->isSeparator());
    item->setText(CStringUtf8("Copy"));
    EXPECT_FALSE(item->isSeparator());
    EXPECT_EQ(item->text(), "Copy");

    EXPECT_FALSE(action->isCheckable());
    item->setChecked(true);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(item->isChecked());
    item->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());

    EXPECT_EQ(item->data(), 0);
    item->setData(0x123456789ABCDEF0LL);
    EXPECT_EQ(item->data(), 0x123456789ABCDEF0LL);
}

TEST(WidgetMenuItemTest, ShortcutsAndIconsWithoutSignals)
{
    std::unique_ptr<IMenuItem> item(IMenuItem::createInstance(uiKindWidgets, CStringUtf8("Lobby"),
                                                              1, CStringUtf8("Ctrl+L"), true));
    QAction* action = actionOf(item.get());
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_L));
    EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
    item->setShortcut(CStringUtf8(), false); // empty keys leave the shortcut
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_L));

    // Programmatic changes report nothing.
    int emitted = 0;
    QObject::connect(action, &QAction::changed, [&emitted] { ++emitted; });
    QObject::connect(action, &QAction::toggled, [&emitted] { ++emitted; });
    item->setText(CStringUtf8("Tables"));
    item->setChecked(true);
    item->setEnabled(false);
    item->setShortcut(CStringUtf8("Ctrl+T"), false);
    item->setIcon(CImage(8, 8, 0xFF0000FFu));
    EXPECT_FALSE(action->icon().isNull());
    item->setIcon(CImage());
    EXPECT_TRUE(action->icon().isNull());
    EXPECT_EQ(emitted, 0);
}

// --- building menus --------------------------------------------------------------------------

TEST(WidgetMenuTest, InsertingPlacesActionsAndMovesItemsAlreadyThere)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    IMenuItem* a = newItem("A", 1);
    IMenuItem* b = newItem("B", 2);
    menu->appendItem(a);
    menu->appendItem(b);
    EXPECT_FALSE(a->ownsQObject());
    EXPECT_EQ(actionOf(a)->parent(), menu->qObject());
    EXPECT_EQ(a->parentMenu(), menu.get());

    menu->insertItem(0, newItem("First", 3));
    menu->insertItem(7, newItem("Last", 4));
    menu->insertSeparator(1);
    menu->appendSeparator();
    EXPECT_EQ(qtEntries(*menu),
              (QStringList{QStringLiteral("First"), QStringLiteral("-"), QStringLiteral("A"),
                           QStringLiteral("B"), QStringLiteral("Last"), QStringLiteral("-")}));
    EXPECT_EQ(menu->itemAt(1)->id(), -1);
    EXPECT_TRUE(menu->itemAt(1)->isSeparator());

    // An item already in the menu moves; it is never held twice.
    menu->insertItem(0, b);
    menu->insertItem(99, a);
    EXPECT_EQ(menu->items().size(), 6u);
    EXPECT_EQ(qtEntries(*menu),
              (QStringList{QStringLiteral("B"), QStringLiteral("First"), QStringLiteral("-"),
                           QStringLiteral("Last"), QStringLiteral("-"), QStringLiteral("A")}));
    EXPECT_EQ(menu->itemAt(0), b);
    EXPECT_EQ(menu->itemAt(5), a);
    EXPECT_FALSE(b->ownsQObject());
}

TEST(WidgetMenuTest, ItemsMoveBetweenMenusWithTheirActions)
{
    auto source = std::unique_ptr<IMenu>(IMenu::createInstance(uiKindWidgets, false));
    auto target = std::unique_ptr<IMenu>(IMenu::createInstance(uiKindWidgets, true));
    IMenuItem* moved = newItem("Cashier", 9);
    source->appendItem(moved);
    source->appendItem(newItem("Stays", 10));

    target->appendItem(moved);
    EXPECT_EQ(source->items().size(), 1u);
    EXPECT_EQ(qtEntries(*source), QStringList{QStringLiteral("Stays")});
    EXPECT_EQ(qtEntries(*target), QStringList{QStringLiteral("Cashier")});
    EXPECT_EQ(moved->parentMenu(), target.get());
    EXPECT_EQ(actionOf(moved)->parent(), target->qObject());

    // Each menu deletes only what it holds (ASan checks the rest).
    QPointer<QAction> action = actionOf(moved);
    source.reset();
    EXPECT_FALSE(action.isNull());
    target.reset();
    EXPECT_TRUE(action.isNull());
}

TEST(WidgetMenuTest, TakenItemsOwnTheirActionsAgainAndDeletedOnesTakeThemAlong)
{
    QPointer<QAction> taken;
    std::unique_ptr<IMenuItem> kept;
    QPointer<QAction> deleted;
    {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
        menu->appendItem(newItem("One", 1));
        menu->appendItem(newItem("Two", 2));
        menu->appendItem(newItem("Three", 3));
        deleted = actionOf(menu->itemAt(1));
        kept.reset(menu->removeMenuItem(0));
        taken = actionOf(kept.get());
        EXPECT_TRUE(kept->ownsQObject());
        EXPECT_EQ(taken->parent(), nullptr);
        EXPECT_EQ(kept->parentMenu(), nullptr);
        std::unique_ptr<IMenuItem> stranger(newItem("Stranger", 4));
        EXPECT_EQ(menu->takeItem(stranger.get()), nullptr);

        menu->deleteMenuItem(0); // "Two"
        EXPECT_TRUE(deleted.isNull());
        EXPECT_EQ(qtEntries(*menu), QStringList{QStringLiteral("Three")});
    }
    // The menu is gone; the taken item still has its action.
    ASSERT_FALSE(taken.isNull());
    EXPECT_EQ(kept->text(), "One");
    kept.reset();
    EXPECT_TRUE(taken.isNull());
}

TEST(WidgetMenuTest, ClearingAndDestroyingMenusDecideWhoKeepsTheActions)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    menu->appendItem(newItem("A", 1));
    menu->appendItem(newItem("B", 2));
    QPointer<QAction> a = actionOf(menu->itemAt(0));
    menu->clear();
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(widgetOf(menu.get())->actions().isEmpty());

    // Without the actions, the items go and the actions stay with the Qt menu, unregistered.
    menu->appendItem(newItem("C", 3));
    QPointer<QAction> c = actionOf(menu->itemAt(0));
    menu->clearItems(false);
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(IMenuItem::fromQObject(c.data()), nullptr);
    EXPECT_EQ(widgetOf(menu.get())->actions().size(), 1);

    // A menu that gave its Qt object away leaves the inserted actions there, unregistered.
    menu->appendItem(newItem("D", 4));
    QPointer<QMenu> qmenu = static_cast<QMenu*>(menu->releaseQObject());
    QPointer<QAction> d = actionOf(menu->itemAt(0));
    menu.reset();
    ASSERT_FALSE(qmenu.isNull());
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(IMenu::fromQObject(qmenu.data()), nullptr);
    EXPECT_EQ(IMenuItem::fromQObject(d.data()), nullptr);
    delete qmenu.data();
    EXPECT_TRUE(d.isNull());
}

TEST(WidgetMenuTest, SubMenusGoWithTheirEntries)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    IMenu* sub = IMenu::createPopup(uiKindWidgets, CStringUtf8("View"));
    sub->appendItem(newItem("Zoom", 5));
    QPointer<QObject> subObject = sub->qObject();
    menu->appendItem(IMenuItem::createSubMenuItem(sub, CStringUtf8(), false));
    IMenuItem* opener = menu->itemAt(0);
    EXPECT_EQ(sub->menuAction(), opener);
    EXPECT_EQ(opener->parentMenu(), menu.get());

    // Replacing the sub-menu deletes the previous one; giving the same one again keeps it.
    IMenu* other = IMenu::createPopup(uiKindWidgets, CStringUtf8("Other"));
    opener->setSubMenu(other);
    EXPECT_TRUE(subObject.isNull());
    opener->setSubMenu(other);
    EXPECT_EQ(opener->subMenu(), other);
    QPointer<QObject> otherObject = other->qObject();
    menu.reset();
    EXPECT_TRUE(otherObject.isNull());
}

// --- search by id ----------------------------------------------------------------------------

TEST(WidgetMenuTest, ItemByIdSearchesDirectItemsFirstThenSubMenusDepthFirst)
{
    // menu: [A 1, S1 -> [B 2, SS -> [C 5, D 6]], S2 -> [E 5, F 2], G 1]
    std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, false));
    IMenu* s1 = IMenu::createPopup(uiKindWidgets, CStringUtf8("S1"));
    IMenu* ss = IMenu::createPopup(uiKindWidgets, CStringUtf8("SS"));
    IMenu* s2 = IMenu::createPopup(uiKindWidgets, CStringUtf8("S2"));
    IMenuItem* a = newItem("A", 1);
    IMenuItem* b = newItem("B", 2);
    IMenuItem* c = newItem("C", 5);
    IMenuItem* d = newItem("D", 6);
    menu->appendItem(a);
    s1->appendItem(b);
    ss->appendItem(c);
    ss->appendItem(d);
    s1->appendItem(IMenuItem::createSubMenuItem(ss, CStringUtf8(), false));
    menu->appendItem(IMenuItem::createSubMenuItem(s1, CStringUtf8(), false));
    s2->appendItem(newItem("E", 5));
    s2->appendItem(newItem("F", 2));
    menu->appendItem(IMenuItem::createSubMenuItem(s2, CStringUtf8(), false));
    menu->appendItem(newItem("G", 1));

    struct Case
    {
        int id;
        IMenuItem* expected;
    };
    const Case cases[] = {
        {1, a},       // of two direct items the first wins
        {2, b},       // a sub-menu's item when no direct item has the id
        {5, c},       // the first sub-menu's own sub-menu before the second sub-menu
        {6, d},       // two levels down
        {77, nullptr} // none
    };
    for (const Case& c2 : cases) {
        EXPECT_EQ(menu->itemById(c2.id), c2.expected) << c2.id;
    }

    menu->enableItem(6, false);
    menu->checkItem(6, true);
    menu->setItemData(6, -9);
    EXPECT_FALSE(d->isEnabled());
    EXPECT_TRUE(d->isChecked());
    EXPECT_EQ(d->data(), -9);
    menu->enableItem(77, false); // nothing to do

    CRecordingMenuEvents events;
    menu->setEvents(&events);
    EXPECT_FALSE(menu->triggerItem(77));
    EXPECT_TRUE(events.selections.empty());
    EXPECT_TRUE(menu->triggerItem(6));
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(events.selections[0].menu, menu.get());
    EXPECT_EQ(events.selections[0].item, d);
    EXPECT_EQ(events.selections[0].id, 6);
}

TEST(WidgetMenuDeathTest, MisuseStopsWithItsAssertion)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    EXPECT_DEATH(bar->exec(CPoint(0, 0)), "!m_isMenuBar");
    EXPECT_DEATH(bar->title(), "!m_isMenuBar");
    EXPECT_DEATH(bar->itemAt(0), "pos < m_items.size\\(\\)");
    std::unique_ptr<IMenu> popup(IMenu::createInstance(uiKindWidgets, false));
    EXPECT_DEATH(static_cast<CWidgetMenu*>(popup.get())->qMenuBar(), "m_isMenuBar.*sclmenu");
    popup->appendItem(newItem("Orphan", 3));
    EXPECT_DEATH(popup->triggerItem(3), "m_events != nullptr");
    std::unique_ptr<IMenuItem> item(newItem("X", 1));
    EXPECT_DEATH(item->createAction(CStringUtf8("Y"), 2, CStringUtf8(), false),
                 "m_action == nullptr.*sclmenuitem");
    delete item->releaseQObject();
    EXPECT_DEATH(item->id(), "m_action != nullptr");
}

// --- styles ----------------------------------------------------------------------------------

int countPixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST(WidgetMenuStyleTest, ColourValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(qColorOf(0x80FF0010u), QColor(0x10, 0x00, 0xFF, 0x80));
}

TEST(WidgetMenuStyleTest, AMenuBarGetsItsStyleSheetAndShadowStyleOnlyWhenGiven)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    QWidget* widget = widgetOf(bar.get());
    const QString sheet = QStringLiteral("QMenuBar { background: white; }");

    bar->setStyle(CStringUtf8("QMenuBar { background: white; }"), 0, CPoint(1, 1), 0xFF0000FFu);
    EXPECT_EQ(widget->styleSheet(), sheet);
    EXPECT_TRUE(widget->findChildren<QtMenuBarProxyStyle*>().isEmpty());
    EXPECT_TRUE(widget->findChildren<QtMenuProxyStyle*>().isEmpty()); // popups only

    bar->setStyle(CStringUtf8(), 0xFF0000FFu, CPoint(2, 3), 0);
    EXPECT_EQ(widget->styleSheet(), sheet);
    const auto styles = widget->findChildren<QtMenuBarProxyStyle*>();
    ASSERT_EQ(styles.size(), 1);
    EXPECT_EQ(styles[0]->shadowColor(), QColor(255, 0, 0));
    EXPECT_EQ(styles[0]->shadowOffset(), QPoint(2, 3));
}

TEST(WidgetMenuStyleTest, EachMenuKeepsOneStyleAndItGoesWithTheMenu)
{
    struct Case
    {
        bool menuBar;
        const char* sheet;
    };
    const Case cases[] = {{true, ""},
                          {false, ""},
                          {true, "QMenuBar { color: red; }"},
                          {false, "QMenu { color: red; }"}};
    for (const Case& c : cases) {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(uiKindWidgets, c.menuBar));
        QWidget* widget = widgetOf(menu.get());
        QPointer<QStyle> first;
        for (std::uint32_t colour = 1; colour <= 5; ++colour) {
            menu->setStyle(CStringUtf8(c.sheet), 0xFF000000u | colour, CPoint(1, 1),
                           0xFF000000u | colour);
            widget->ensurePolished();
            if (colour == 1) {
                first = widget->findChild<QProxyStyle*>();
            }
        }
        EXPECT_EQ(widget->findChildren<QProxyStyle*>().size(), 1) << c.menuBar << c.sheet;
        EXPECT_TRUE(first.isNull()); // the replaced ones were deleted
        QPointer<QProxyStyle> last = widget->findChild<QProxyStyle*>();
        ASSERT_FALSE(last.isNull());
        menu.reset();
        EXPECT_TRUE(last.isNull());
    }
}

TEST(WidgetMenuStyleTest, TheMenuBarShadowLiesUnderItsTexts)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    bar->appendItem(newItem("MMMM WWWW", 1));
    auto* widget = static_cast<QMenuBar*>(bar->qObject());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
    widget->resize(200, 30);

    const auto render = [widget] {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        widget->render(&image);
        return image;
    };
    EXPECT_EQ(countPixelsNear(render(), QColor(255, 0, 0)), 0);
    bar->setStyle(CStringUtf8(), 0xFF0000FFu, CPoint(3, 3), 0);
    const QImage shadowed = render();
    EXPECT_GT(countPixelsNear(shadowed, QColor(255, 0, 0)), 10);
    EXPECT_GT(countPixelsNear(shadowed, QColor(0, 0, 0)), 10); // the text itself stays
}

TEST(WidgetMenuStyleTest, CheckMarksTakeTheSkinsColour)
{
    QtMenuProxyStyle style(0xFF00C800u); // green (200); Fusion darkens a box's mark a little
    QMenu menu;
    struct Case
    {
        QStyle::PrimitiveElement element;
        const QWidget* widget;
        bool coloured;
    };
    // The menu check mark everywhere; a check box only where a menu draws it (Fusion).
    const Case cases[] = {{QStyle::PE_IndicatorMenuCheckMark, nullptr, true},
                          {QStyle::PE_IndicatorMenuCheckMark, &menu, true},
                          {QStyle::PE_IndicatorCheckBox, &menu, true},
                          {QStyle::PE_IndicatorCheckBox, nullptr, false}};
    for (const Case& c : cases) {
        QStyleOptionButton option;
        option.rect = QRect(0, 0, 16, 16);
        option.state = QStyle::State_On | QStyle::State_Enabled;
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            style.drawPrimitive(c.element, &option, &painter, c.widget);
        }
        EXPECT_EQ(countPixelsNear(image, QColor(0, 185, 0)) > 3, c.coloured)
            << c.element << " " << (c.widget != nullptr);
    }
}

} // namespace
} // namespace Poker::scl
