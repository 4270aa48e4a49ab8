#include "controls/widgets/sclwidgetmenuitem.h"

#include "base/qt_text.h"
#include "controls/core/imenu.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclimage.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace Poker::scl {

using orv::base::CStringUtf8;

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, const CStringUtf8& keys,
                                 bool applicationWide)
{
    createAction(text, -1, keys, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, int id, const CStringUtf8& keys,
                                 bool applicationWide)
{
    createAction(text, id, keys, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(IMenu* subMenu, const CStringUtf8& keys, bool applicationWide)
{
    createAction(subMenu != nullptr ? subMenu->title() : CStringUtf8(), -1, keys, applicationWide);
    setSubMenu(subMenu);
}

CWidgetMenuItem::CWidgetMenuItem(QObject* existingAction, bool owns)
    : IMenuItem(existingAction, owns)
{
    m_ownsSubMenu = false;
}

CWidgetMenuItem::~CWidgetMenuItem() = default;

QAction* CWidgetMenuItem::qAction() const
{
    return static_cast<QAction*>(qObject());
}

void CWidgetMenuItem::createAction(const CStringUtf8& text, int id, const CStringUtf8& keys,
                                   bool applicationWide)
{
    SCL_ASSERT(m_action.isNull(), "m_action == nullptr", "sclmenuitem", "createAction");
    m_action = new QAction(nullptr);
    IMenuItem::createAction(text, id, keys, applicationWide);
}

IMenu* CWidgetMenuItem::subMenu() const
{
    if (!m_ownsSubMenu) {
        return hasQObject() ? IMenu::fromQObject(qAction()->menu()) : nullptr;
    }
    return IMenuItem::subMenu();
}

void CWidgetMenuItem::setSubMenu(IMenu* menu)
{
    IMenuItem::setSubMenu(menu);
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setMenu(menu != nullptr ? qobject_cast<QMenu*>(menu->qObject()) : nullptr);
}

int CWidgetMenuItem::uiKind() const
{
    return uiKindWidgets;
}

bool CWidgetMenuItem::isSeparator() const
{
    return qAction()->isSeparator();
}

IMenu* CWidgetMenuItem::parentMenu() const
{
    QObject* parent = qAction()->parent();
    if (qobject_cast<QMenu*>(parent) != nullptr || qobject_cast<QMenuBar*>(parent) != nullptr) {
        return IMenu::fromQObject(parent);
    }
    return nullptr;
}

CStringUtf8 CWidgetMenuItem::text() const
{
    return orv::base::fromQString(qAction()->text());
}

void CWidgetMenuItem::setText(const CStringUtf8& text)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    if (text == "-") {
        action->setSeparator(true);
        return;
    }
    if (action->isSeparator()) {
        action->setSeparator(false);
    }
    action->setText(orv::base::toQString(text));
}

bool CWidgetMenuItem::isChecked() const
{
    return qAction()->isChecked();
}

void CWidgetMenuItem::setChecked(bool checked)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    if (!action->isCheckable()) {
        action->setCheckable(true);
    }
    action->setChecked(checked);
}

bool CWidgetMenuItem::isEnabled() const
{
    return qAction()->isEnabled();
}

void CWidgetMenuItem::setEnabled(bool enabled)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setEnabled(enabled);
}

std::int64_t CWidgetMenuItem::data() const
{
    return qAction()->data().toLongLong();
}

void CWidgetMenuItem::setData(std::int64_t data)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setData(QVariant(static_cast<qlonglong>(data)));
}

void CWidgetMenuItem::setShortcut(const CStringUtf8& keys, bool applicationWide)
{
    if (keys.isEmpty()) {
        return;
    }
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setShortcut(QKeySequence(orv::base::toQString(keys), QKeySequence::NativeText));
    if (applicationWide) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
}

void CWidgetMenuItem::setIcon(const CImage& image)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    if (image.isNull()) {
        action->setIcon(QIcon());
    } else {
        action->setIcon(QIcon(image.pixmap()));
    }
}

} // namespace Poker::scl
