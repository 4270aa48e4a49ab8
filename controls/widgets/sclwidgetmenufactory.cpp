// The factories of the core's menu interfaces (imenu.h, imenuitem.h). Menus are widget menus on
// every backend: a Qt Quick window gets widget popups too, and no menu bar.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/iwindow.h"
#include "controls/widgets/sclwidgetmenu.h"
#include "controls/widgets/sclwidgetmenuitem.h"

#include <QAction>
#include <QMenu>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

bool isQuickItem(const QObject* object)
{
    return object != nullptr && object->inherits("QQuickItem");
}

} // namespace

IMenu* IMenu::createInstance(int kind, bool menuBar)
{
    switch (kind) {
    case uiKindWidgets:
        return new CWidgetMenu(menuBar);
    case uiKindQuick:
        return menuBar ? nullptr : new CWidgetMenu(false);
    default:
        return nullptr;
    }
}

IMenu* IMenu::createPopup(int /*kind*/, const CStringUtf8& title)
{
    return new CWidgetMenu(title);
}

IMenu* IMenu::wrap(QObject* menu, bool owns)
{
    if (qobject_cast<QMenu*>(menu) == nullptr || isQuickItem(menu)) {
        return nullptr;
    }
    return new CWidgetMenu(menu, owns);
}

IMenuItem* IMenuItem::createInstance(int /*kind*/, const CStringUtf8& text, int id,
                                     const CStringUtf8& keys, bool applicationWide)
{
    return new CWidgetMenuItem(text, id, keys, applicationWide);
}

IMenuItem* IMenuItem::createWithoutId(int /*kind*/, const CStringUtf8& text,
                                      const CStringUtf8& keys, bool applicationWide)
{
    return new CWidgetMenuItem(text, keys, applicationWide);
}

IMenuItem* IMenuItem::createSubMenuItem(IMenu* menu, const CStringUtf8& keys, bool applicationWide)
{
    if (menu == nullptr || menu->uiKind() != uiKindWidgets || menu->isMenuBar()) {
        return nullptr;
    }
    return new CWidgetMenuItem(menu, keys, applicationWide);
}

IMenuItem* IMenuItem::wrap(QObject* action, bool owns)
{
    if (qobject_cast<QAction*>(action) == nullptr || isQuickItem(action)) {
        return nullptr;
    }
    return new CWidgetMenuItem(action, owns);
}

} // namespace Poker::scl
