#include "controls/core/imenuitem.h"

#include "controls/core/imenu.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"

#include <QObject>
#include <QVariant>

namespace Poker::scl {

namespace {

const char* const kMenuItemAddressProperty = "sclMenuItemAddress";
const char* const kMenuCommandIdProperty = "menuCommandId";

} // namespace

IMenuItem::IMenuItem(QObject* action, bool owns) : m_action(action), m_ownsAction(owns)
{
    if (action != nullptr && fromQObject(action) == nullptr) {
        action->setProperty(kMenuItemAddressProperty,
                            QVariant::fromValue(static_cast<void*>(this)));
    }
}

IMenuItem::~IMenuItem()
{
    if (m_ownsSubMenu) {
        delete m_subMenu;
    }
    m_subMenu = nullptr;

    QObject* action = m_action.data();
    if (action == nullptr) {
        return;
    }
    m_action.clear();
    // Only our own registration goes: a wrapper over a borrowed action must not unregister
    // the item that really stands for it.
    if (fromQObject(action) == this) {
        action->setProperty(kMenuItemAddressProperty, QVariant());
    }
    if (m_ownsAction) {
        // The chosen action may be inside its own "triggered" emission.
        deleteQObjectSafely(action);
    }
}

int IMenuItem::id() const
{
    const QVariant value = qObject()->property(kMenuCommandIdProperty);
    bool ok = false;
    const int id = value.toInt(&ok);
    return value.isValid() && ok ? id : -1;
}

void IMenuItem::setId(int id)
{
    qObject()->setProperty(kMenuCommandIdProperty, id);
}

IMenu* IMenuItem::subMenu() const
{
    return m_subMenu;
}

void IMenuItem::setSubMenu(IMenu* menu)
{
    if (m_subMenu != menu) {
        if (m_ownsSubMenu) {
            delete m_subMenu;
        }
    }
    m_subMenu = menu;
    m_ownsSubMenu = true;
}

void IMenuItem::createAction(const orv::base::CStringUtf8& text, int id,
                             const orv::base::CStringUtf8& keys, bool applicationWide)
{
    QObject* action = qObject();
    m_ownsAction = true;
    action->setProperty(kMenuItemAddressProperty, QVariant::fromValue(static_cast<void*>(this)));
    setText(text);
    setId(id);
    setShortcut(keys, applicationWide);
}

QObject* IMenuItem::qObject() const
{
    SCL_ASSERT(!m_action.isNull(), "m_action != nullptr", "imenuitem", "qObject");
    return m_action.data();
}

QObject* IMenuItem::releaseQObject()
{
    m_ownsAction = false;
    return m_action.data();
}

IMenuItem* IMenuItem::fromQObject(const QObject* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    const QVariant value = action->property(kMenuItemAddressProperty);
    if (!value.isValid() || value.userType() != QMetaType::VoidStar) {
        return nullptr;
    }
    return static_cast<IMenuItem*>(value.value<void*>());
}

} // namespace Poker::scl
