#include "controls/core/imenu.h"

#include "controls/core/imenuitem.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"

#include <QObject>
#include <QVariant>

#include <algorithm>

namespace Poker::scl {

namespace {

const char* const kMenuAddressProperty = "sclMenuAddress";

IMenuItem* findItemById(const std::vector<IMenuItem*>& items, int id)
{
    // Items whose action Qt already deleted (with a menu bar its window owned) are skipped.
    for (IMenuItem* item : items) {
        if (item->hasQObject() && item->id() == id) {
            return item;
        }
    }
    for (IMenuItem* item : items) {
        if (IMenu* sub = item->subMenu()) {
            if (IMenuItem* found = findItemById(sub->items(), id)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// --- IMenuEvents: nothing by default ---------------------------------------------------------

void IMenuEvents::menuBarResized(IMenu* /*menu*/, const CSize& /*oldSize*/,
                                 const CSize& /*newSize*/)
{}

void IMenuEvents::menuItemSelected(IMenu* /*menu*/, IMenuItem* /*item*/, int /*id*/) {}

void IMenuEvents::popupMenuWillShow(IMenu* /*menu*/) {}

void IMenuEvents::popupMenuWillHide(IMenu* /*menu*/) {}

// --- IMenu -----------------------------------------------------------------------------------

IMenu::IMenu(QObject* menu, bool owns) : m_menu(menu), m_ownsMenu(owns), m_isMenuBar(false)
{
    if (menu != nullptr && fromQObject(menu) == nullptr) {
        menu->setProperty(kMenuAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
    }
}

IMenu::~IMenu()
{
    releaseMenuOnDestruction();
}

void IMenu::releaseMenuOnDestruction()
{
    m_events = nullptr;
    while (!m_items.empty()) {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }

    QObject* menu = m_menu.data();
    if (menu == nullptr) {
        return;
    }
    m_menu.clear();
    if (fromQObject(menu) == this) {
        menu->setProperty(kMenuAddressProperty, QVariant());
    }
    if (m_ownsMenu) {
        hideForDestruction(menu);
        deleteQObjectSafely(menu);
    }
    m_ownsMenu = false;
}

void IMenu::hideForDestruction(QObject* /*object*/) {}

IMenuEvents* IMenu::events() const
{
    return m_events;
}

void IMenu::setEvents(IMenuEvents* events)
{
    m_events = events;
}

IMenuItem* IMenu::takeItem(IMenuItem* item)
{
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    if (at == m_items.end()) {
        return nullptr;
    }
    m_items.erase(at);
    item->acquireQObject();
    return item;
}

int IMenu::exec(const CPoint& /*globalPos*/)
{
    assertPopup("exec");
    return 0;
}

QObject* IMenu::qObject() const
{
    SCL_ASSERT(!m_menu.isNull(), "m_menu != nullptr", "imenu", "qObject");
    return m_menu.data();
}

QObject* IMenu::releaseQObject()
{
    m_ownsMenu = false;
    return m_menu.data();
}

IMenuItem* IMenu::itemAt(std::size_t pos) const
{
    SCL_ASSERT(pos < m_items.size(), "pos < m_items.size()", "imenu", "itemAt");
    return m_items[pos];
}

void IMenu::insertItem(std::size_t pos, IMenuItem* item)
{
    SCL_ASSERT(item != nullptr, "item != nullptr", "imenu", "insertItem");
    // An item held by another menu leaves it first, or both menus would delete it.
    IMenu* holder = item->hasQObject() ? item->parentMenu() : nullptr;
    if (holder != nullptr && holder != this) {
        holder->takeItem(item);
    }
    takeItem(item);

    IMenuItem* before = nullptr;
    if (pos < m_items.size()) {
        before = m_items[pos];
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(pos), item);
    } else {
        m_items.push_back(item);
    }
    insertAction(before, item);
}

void IMenu::insertSeparator(std::size_t pos)
{
    IMenuItem* separator = createSeparator();
    if (separator != nullptr) {
        insertItem(pos, separator);
    }
}

IMenuItem* IMenu::removeMenuItem(std::size_t pos)
{
    SCL_ASSERT(pos < m_items.size(), "pos < m_items.size()", "imenu", "removeMenuItem");
    return takeItem(m_items[pos]);
}

void IMenu::deleteItem(IMenuItem* item)
{
    delete takeItem(item);
}

void IMenu::deleteMenuItem(std::size_t pos)
{
    SCL_ASSERT(pos < m_items.size(), "pos < m_items.size()", "imenu", "deleteMenuItem");
    deleteItem(m_items[pos]);
}

void IMenu::clearItems(bool ownActions)
{
    while (!m_items.empty()) {
        IMenuItem* item = m_items.back();
        if (ownActions) {
            // Out of the Qt menu at once (the action may only be deleted later) and owned.
            delete takeItem(item);
        } else {
            m_items.pop_back();
            delete item;
        }
    }
}

IMenuItem* IMenu::itemById(int id) const
{
    return findItemById(m_items, id);
}

void IMenu::enableItem(int id, bool enabled)
{
    if (IMenuItem* item = itemById(id)) {
        item->setEnabled(enabled);
    }
}

void IMenu::checkItem(int id, bool checked)
{
    if (IMenuItem* item = itemById(id)) {
        item->setChecked(checked);
    }
}

void IMenu::setItemData(int id, std::int64_t data)
{
    if (IMenuItem* item = itemById(id)) {
        item->setData(data);
    }
}

bool IMenu::triggerItem(int id)
{
    IMenuItem* item = itemById(id);
    if (item == nullptr) {
        return false;
    }
    SCL_ASSERT(m_events != nullptr, "m_events != nullptr", "imenu", "triggerItem");
    m_events->menuItemSelected(this, item, item->id());
    return true;
}

void IMenu::registerQObject(const orv::base::CStringUtf8& title)
{
    qObject()->setProperty(kMenuAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (!m_isMenuBar) {
        if (!title.isEmpty()) {
            setTitle(title);
        }
        setToolTipsVisible(true);
    }
}

void IMenu::assertPopup(const char* operation) const
{
    SCL_ASSERT(!m_isMenuBar, "!m_isMenuBar", "imenu", operation);
}

IMenu* IMenu::fromQObject(const QObject* menu)
{
    if (menu == nullptr) {
        return nullptr;
    }
    const QVariant value = menu->property(kMenuAddressProperty);
    if (!value.isValid() || value.userType() != QMetaType::VoidStar) {
        return nullptr;
    }
    return static_cast<IMenu*>(value.value<void*>());
}

} // namespace Poker::scl
