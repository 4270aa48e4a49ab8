#pragma once
// Turns the signals and events of a widget menu or menu bar into calls of the menu's
// IMenuEvents receiver: the choice of an entry, a popup about to show or hide, the tool tip of
// the active entry, and a menu bar's resize.
//
// The menu (CWidgetMenu) makes one per Qt menu, as a Qt child of it, and releases it first
// when the wrapper goes. The watcher keeps no pointer to the wrapper: it finds it through the
// Qt menu's "sclMenuAddress" at each call, so a late signal finds nothing instead of a dead
// wrapper. Each entry from Qt opens an event-delivery scope: a receiver may delete the menu
// (or its owner) from inside a report.
//
// A choice is reported once, by the watcher of the menu that holds the chosen action: Qt emits
// "triggered" on that menu and again on each menu that opened it; the ancestors stay silent.
// The report goes to the nearest menu that has a receiver, climbing from the holding menu
// through the entries that open it.
//
// Threads: GUI thread only.

#include <QObject>
#include <QPointer>
#include <QSize>

class QAction;
class QWidget;

namespace Poker::scl {

class QtMenuEventWatcher : public QObject
{
    Q_OBJECT

public:
    // menuWidget: the QMenu or QMenuBar; the watcher becomes its child.
    explicit QtMenuEventWatcher(QWidget* menuWidget);
    ~QtMenuEventWatcher() override;

    // Cuts the connections and the event filter; nothing is reported afterwards.
    void release();

    QSize lastMenuBarSize() const { return m_lastMenuBarSize; }
    void setLastMenuBarSize(const QSize& size) { m_lastMenuBarSize = size; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void onMenuAction(QAction* action);

private:
    void reportMenuBarResize(const QSize& newSize);

    QPointer<QWidget> m_menuWidget;
    QSize m_lastMenuBarSize{0, 0};
    bool m_isMenuBar = false;
};

} // namespace Poker::scl
