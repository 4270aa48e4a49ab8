#pragma once
// Follows the user's changes of the system locale for the application manager: while an
// observer exists, every locale change that reaches the application object calls its
// handler once (the manager determines the language again and stores it: loadLocale, then
// saveLocale). The manager's start makes the observer (after the single-instance test and the
// folders) and its stop destroys it, so that it observes from start to stop.
//
// Locale changes sent to single widgets (QWidget::setLocale, the application passing a change
// on to its windows) are not the system's and are not reported. An exception thrown by the
// handler is logged and goes no further: the event loop is not the place to end the program.
//
// GUI thread only: construct and destroy it there, after the application object exists.

#include <QObject>

#include <functional>

class QEvent;

namespace Poker::platform {

class CLocaleChangeObserver : public QObject
{
public:
    // Installs itself as an event filter of the application object; without one it observes
    // nothing.
    explicit CLocaleChangeObserver(std::function<void()> onLocaleChange);
    ~CLocaleChangeObserver() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onLocaleChange;
};

} // namespace Poker::platform
