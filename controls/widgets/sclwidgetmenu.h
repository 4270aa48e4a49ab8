#pragma once
// The Qt Widgets menu: IMenu over a popup QMenu or a QMenuBar, with its event watcher
// (QtMenuEventWatcher) and the skin's styles (qtmenuproxystyles.h). Operations that change the
// Qt menu block its signals while they work.
//
// Threads: GUI thread only.

#include "controls/core/imenu.h"
#include "controls/widgets/qtmenueventwatcher.h"

#include <QPointer>

class QMenu;
class QMenuBar;
class QStyle;

namespace Poker::scl {

class QtMenuEventWatcher;

class CWidgetMenu : public IMenu
{
public:
    // A new parentless, owned QMenuBar or popup QMenu.
    explicit CWidgetMenu(bool isMenuBar);
    // A new popup with that title.
    explicit CWidgetMenu(const orv::base::CStringUtf8& title);
    // A popup over an existing QMenu.
    CWidgetMenu(QObject* existingMenu, bool owns);
    ~CWidgetMenu() override;

    void setEvents(IMenuEvents* events) override;
    IMenuItem* takeItem(IMenuItem* item) override;
    int exec(const CPoint& globalPos) override;
    int uiKind() const override;
    orv::base::CStringUtf8 title() const override;
    void setTitle(const orv::base::CStringUtf8& title) override;
    bool toolTipsVisible() const override;
    void setToolTipsVisible(bool visible) override;
    IMenuItem* menuAction() const override;
    void insertAction(IMenuItem* before, IMenuItem* item) override;
    void setStyle(const orv::base::CStringUtf8& styleSheet, std::uint32_t menuBarShadowColor,
                  const CPoint& menuBarShadowOffset, std::uint32_t checkMarkColor) override;
    void popup(const CPoint& globalPos) override;

    // Stop with "!m_isMenuBar" / "m_isMenuBar" on the other kind.
    QMenu* qMenu() const;
    QMenuBar* qMenuBar() const;
    QtMenuEventWatcher* watcher() const { return m_watcher.data(); }

protected:
    void hideForDestruction(QObject* object) override;
    IMenuItem* createSeparator() const override;

private:
    QWidget* qMenuWidget() const;
    void installStyle(QStyle* style);

    QPointer<QtMenuEventWatcher> m_watcher;
    // The proxy style this menu installed last (a Qt child of the menu widget).
    QPointer<QStyle> m_installedStyle;
};

} // namespace Poker::scl
