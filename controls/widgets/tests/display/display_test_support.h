#pragma once
// Helpers of the display tests (a real X server under Xvfb).

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace Poker::scl::testctl {

// A key pressed and released in whichever window has the focus, as the platform delivers it.
inline void pressKeyInFocusWindow(int key)
{
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QGuiApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QGuiApplication::sendEvent(focus, &release);
}

} // namespace Poker::scl::testctl
