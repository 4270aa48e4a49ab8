#pragma once
// One entry of a menu: a command (with an integer command id), a separator, or the entry that
// opens a sub-menu. The item wraps one Qt action; the backend class (CWidgetMenuItem) does what
// needs the QAction itself. Menus keep their items in order (IMenu, imenu.h).
//
// The command id is the action's dynamic property "menuCommandId"; the action finds its item
// through the property "sclMenuItemAddress" (the item's address), which is how a Qt "triggered"
// becomes IMenuEvents::menuItemSelected and how the menu of an item is found.
//
// Ownership of the action moves with the item: an item made by a factory owns its action;
// while the item sits in a menu the Qt menu holds the action (Qt parent) and the item does not
// own it; taken out of the menu, the item owns it again. So every action has exactly one owner.
// A sub-menu set on an item is owned by the item.
//
// Factories (createInstance, createWithoutId, createSubMenuItem, wrap) build widget items for
// every backend (a Qt Quick window gets widget menus too); they are defined in the widget
// library (controls/widgets/sclwidgetmenufactory.cpp), because the core does not link Qt
// Widgets.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"

#include <QPointer>

#include <cstdint>

class QObject;

namespace Poker::scl {

class CImage;
class IMenu;

class IMenuItem
{
public:
    virtual ~IMenuItem();
    IMenuItem(const IMenuItem&) = delete;
    IMenuItem& operator=(const IMenuItem&) = delete;

    // "menuCommandId" of the action; -1 when the property is not set.
    virtual int id() const;
    virtual void setId(int id);
    virtual IMenu* subMenu() const;
    // Deletes the previous sub-menu (unless it is the one given again, or the item does not own
    // it) and takes the new one (null for none).
    virtual void setSubMenu(IMenu* menu);
    virtual int uiKind() const = 0;
    virtual bool isSeparator() const = 0;
    // The menu whose Qt object holds the action, or null.
    virtual IMenu* parentMenu() const = 0;
    virtual orv::base::CStringUtf8 text() const = 0;
    // Exactly "-" makes the entry a separator; any other text makes it a plain entry again.
    virtual void setText(const orv::base::CStringUtf8& text) = 0;
    virtual bool isChecked() const = 0;
    // Makes the entry checkable first when it is not.
    virtual void setChecked(bool checked) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // The user value; 0 when unset.
    virtual std::int64_t data() const = 0;
    virtual void setData(std::int64_t data) = 0;
    // Keys in Qt's key-sequence text form; empty keys change nothing. applicationWide: the
    // shortcut works in the whole application.
    virtual void setShortcut(const orv::base::CStringUtf8& keys, bool applicationWide) = 0;
    // A null image removes the icon.
    virtual void setIcon(const CImage& image) = 0;
    // The common part of making the action: the backend has just stored a new action of its
    // own; the item becomes its owner, registers itself on it, then sets text, id and shortcut.
    virtual void createAction(const orv::base::CStringUtf8& text, int id,
                              const orv::base::CStringUtf8& keys, bool applicationWide);

    // --- the Qt object -------------------------------------------------------------------------
    QObject* qObject() const;
    bool hasQObject() const { return !m_action.isNull(); }
    bool ownsQObject() const { return m_ownsAction; }
    // Stops owning the action and returns it (null when gone).
    QObject* releaseQObject();
    void acquireQObject() { m_ownsAction = true; }

    // --- factories -----------------------------------------------------------------------------
    // A widget item with its own action; kind is not looked at (menus are widget menus on every
    // backend).
    static IMenuItem* createInstance(int kind, const orv::base::CStringUtf8& text, int id,
                                     const orv::base::CStringUtf8& keys, bool applicationWide);
    // The same with id -1; with the text "-" this is a separator.
    static IMenuItem* createWithoutId(int kind, const orv::base::CStringUtf8& text,
                                      const orv::base::CStringUtf8& keys, bool applicationWide);
    // An entry titled as the menu that opens it (the item owns the menu from then on); null
    // when the menu is not a widget menu.
    static IMenuItem* createSubMenuItem(IMenu* menu, const orv::base::CStringUtf8& keys,
                                        bool applicationWide);
    // An item over an existing action; null for a Qt Quick item. A sub-menu found on the action
    // is used but not owned.
    static IMenuItem* wrap(QObject* action, bool owns);
    // The item registered on the action, or null.
    static IMenuItem* fromQObject(const QObject* action);

protected:
    IMenuItem() = default;
    // Binds an existing action (wrap): the item registers itself on it unless another item is
    // registered already.
    IMenuItem(QObject* action, bool owns);

    QPointer<QObject> m_action;
    bool m_ownsAction = false;
    IMenu* m_subMenu = nullptr;
    bool m_ownsSubMenu = true;
};

} // namespace Poker::scl
