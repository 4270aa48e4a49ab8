#pragma once
// The control library's menus: popup menus (context menus of tables, lists and web views,
// option menus) and menu bars (a main window's menu). IMenu wraps one Qt menu or menu bar and
// keeps its items (IMenuItem, imenuitem.h) in display order; the user's choices reach one
// IMenuEvents receiver (forms implement it). Menus exist only over Qt Widgets: a Qt Quick window
// gets widget popups, and no menu bar.
//
// The Qt object finds its wrapper through the dynamic property "sclMenuAddress".
//
// Ownership: the menu owns its items (and through them their sub-menus); an inserted item's
// action is held by the Qt menu. takeItem/removeMenuItem hand an item and its action back to
// the caller; deleteItem, deleteMenuItem and clear delete them. A menu given to a window (a
// form's menu bar) stops owning its Qt object (releaseQObject) and must live as long as it.
//
// exec runs a nested event loop: any handler run by it may delete this menu or its owner;
// exec touches nothing of the menu after the loop when it was deleted (controls/README.md).
//
// Factories (createInstance, createPopup, wrap) are defined in the widget library
// (controls/widgets/sclwidgetmenufactory.cpp), because the core does not link Qt Widgets.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/scllifetime.h"

#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <vector>

class QObject;

namespace Poker::scl {

class IMenu;
class IMenuItem;

// What a menu reports. Receivers are not owned by the menus and outlive them.
class IMenuEvents
{
public:
    // A menu bar's size changed. A receiver that is a window (a form) hears this only about the
    // bar shown as its main window's menu bar.
    virtual void menuBarResized(IMenu* menu, const CSize& oldSize, const CSize& newSize);
    // The user chose item (id = item->id()).
    virtual void menuItemSelected(IMenu* menu, IMenuItem* item, int id);
    virtual void popupMenuWillShow(IMenu* menu);
    virtual void popupMenuWillHide(IMenu* menu);

protected:
    ~IMenuEvents() = default;
};

class IMenu
{
public:
    virtual ~IMenu();
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;

    virtual IMenuEvents* events() const;
    virtual void setEvents(IMenuEvents* events);
    // Removes the item without deleting it and returns it (null when it is not in this menu);
    // the item owns its action again.
    virtual IMenuItem* takeItem(IMenuItem* item);
    // Shows the popup modally at the screen point; the id of the chosen item, 0 when nothing
    // was chosen, the chosen action has no item, or the menu was deleted meanwhile (an item of
    // id 0 cannot be told from a dismissal). Popups only.
    virtual int exec(const CPoint& globalPos);
    virtual int uiKind() const = 0;
    // Popups only (title, setTitle, toolTipsVisible, setToolTipsVisible, popup).
    virtual orv::base::CStringUtf8 title() const = 0;
    virtual void setTitle(const orv::base::CStringUtf8& title) = 0;
    virtual bool toolTipsVisible() const = 0;
    virtual void setToolTipsVisible(bool visible) = 0;
    // The item by which a parent menu opens this popup; null for a menu bar or when that entry
    // has no item.
    virtual IMenuItem* menuAction() const = 0;
    // The backend step of insertion: item's action goes in front of before's action (at the
    // end when before is null); the Qt menu holds the action and the item stops owning it.
    virtual void insertAction(IMenuItem* before, IMenuItem* item) = 0;
    // The skin's look: a non-empty style sheet is applied to the Qt object. A menu bar with a
    // non-zero shadow colour draws its entries' texts over a copy of them in that colour, moved
    // by the offset; a popup with a non-zero check-mark colour draws its check marks in it.
    // Colours: alpha in the top byte, then blue, green, and red in the low byte; 0 = none.
    virtual void setStyle(const orv::base::CStringUtf8& styleSheet,
                          std::uint32_t menuBarShadowColor, const CPoint& menuBarShadowOffset,
                          std::uint32_t checkMarkColor) = 0;
    // Shows the popup at the screen point and returns at once; the choice arrives as
    // menuItemSelected.
    virtual void popup(const CPoint& globalPos) = 0;

    // --- the Qt object -------------------------------------------------------------------------
    QObject* qObject() const;
    bool hasQObject() const { return !m_menu.isNull(); }
    bool isMenuBar() const { return m_isMenuBar; }
    bool ownsQObject() const { return m_ownsMenu; }
    QObject* releaseQObject();
    void acquireQObject() { m_ownsMenu = true; }

    // --- items ---------------------------------------------------------------------------------
    bool isEmpty() const { return m_items.empty(); }
    const std::vector<IMenuItem*>& items() const { return m_items; }
    IMenuItem* itemAt(std::size_t pos) const;
    // Takes the item out of the menu that holds it (this one or another), then inserts it at
    // pos (appends at or past the end). The menu owns the item from then on.
    void insertItem(std::size_t pos, IMenuItem* item);
    void appendItem(IMenuItem* item) { insertItem(m_items.size(), item); }
    void insertSeparator(std::size_t pos);
    void appendSeparator() { insertSeparator(m_items.size()); }
    // takeItem of the item at pos; the caller owns the result.
    IMenuItem* removeMenuItem(std::size_t pos);
    // takeItem, then deletes the item with its action.
    void deleteItem(IMenuItem* item);
    void deleteMenuItem(std::size_t pos);
    // Deletes every item, last first, with their actions.
    void clear() { clearItems(true); }
    // Deletes every item, last first; with ownActions the actions go too, else they stay with
    // the Qt menu (without items).
    void clearItems(bool ownActions);
    // The direct items in order first, then depth first through each item's sub-menu; the first
    // match wins; null when none.
    IMenuItem* itemById(int id) const;
    // Nothing when no item has the id.
    void enableItem(int id, bool enabled);
    void checkItem(int id, bool checked);
    void setItemData(int id, std::int64_t data);
    // Reports the item of that id to the receiver (which must be set) as if chosen; false when
    // no item has the id.
    bool triggerItem(int id);

    CLiveRef liveRef() const { return m_live.liveRef(); }

    // --- factories -----------------------------------------------------------------------------
    // Kind 0: a widget menu bar or popup; kind 1 (Qt Quick): a widget popup, null for a menu
    // bar; other kinds: null.
    static IMenu* createInstance(int kind, bool menuBar);
    // A widget popup with that title; kind is not looked at.
    static IMenu* createPopup(int kind, const orv::base::CStringUtf8& title);
    // A popup wrapper over an existing Qt menu; null for a Qt Quick item.
    static IMenu* wrap(QObject* menu, bool owns);
    // The menu registered on the Qt object, or null.
    static IMenu* fromQObject(const QObject* menu);

protected:
    explicit IMenu(bool isMenuBar) : m_isMenuBar(isMenuBar) {}
    // Binds an existing Qt menu (wrap): the menu registers itself on it unless another menu is
    // registered already.
    IMenu(QObject* menu, bool owns);

    // After the backend stored its new Qt object: registers this menu on it, sets a non-empty
    // title and, for a popup, switches tool tips on.
    void registerQObject(const orv::base::CStringUtf8& title);
    // Stops a popup-only operation on a menu bar.
    void assertPopup(const char* operation) const;
    // The owning tear-down: the receiver cleared, the items deleted last first (their action
    // ownership unchanged), then the Qt object deleted when owned (hidden first: inside an event
    // delivery it goes later) or unregistered when not. Backend classes call it first in their
    // destructor, while their own operations still run; ~IMenu calls it again, harmlessly.
    void releaseMenuOnDestruction();
    // Hides an owned Qt object before it is deleted.
    virtual void hideForDestruction(QObject* object);
    // A new separator entry of this menu's kind (the item factories live with the backend).
    virtual IMenuItem* createSeparator() const = 0;

    QPointer<QObject> m_menu;
    bool m_ownsMenu = true;
    bool m_isMenuBar = false;
    std::vector<IMenuItem*> m_items;
    IMenuEvents* m_events = nullptr;

private:
    CLiveObject m_live;
};

} // namespace Poker::scl
