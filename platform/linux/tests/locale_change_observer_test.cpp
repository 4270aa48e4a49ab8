#include "platform/linux/locale_change_observer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Poker::platform {
namespace {

void sendLocaleChange(QObject* receiver)
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(receiver, &change);
}

TEST(LocaleChangeObserverTest, EachSystemLocaleChangeCallsTheHandlerOnce)
{
    // A window that the application passes the change on to, and one with its own locale.
    QWidget window;
    window.show();
    QWidget ownLocale;
    int changes = 0;
    auto observer = std::make_unique<CLocaleChangeObserver>([&changes] { ++changes; });

    sendLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(changes, 1);
    sendLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(changes, 2);

    // A change of one widget's locale is not the system's.
    ownLocale.setLocale(QLocale(QLocale::French, QLocale::France));
    sendLocaleChange(&window);
    EXPECT_EQ(changes, 2);

    // Once the observer is gone, nothing is called.
    observer.reset();
    sendLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(changes, 2);
}

TEST(LocaleChangeObserverTest, AFailingHandlerDoesNotEndTheEvent)
{
    int attempts = 0;
    CLocaleChangeObserver observer([&attempts] {
        ++attempts;
        throw std::runtime_error("Client.ini cannot be written");
    });
    sendLocaleChange(QCoreApplication::instance());
    sendLocaleChange(QCoreApplication::instance());
    EXPECT_EQ(attempts, 2);
}

} // namespace
} // namespace Poker::platform
