#pragma once
// The desktop calls beside the client configuration: opening links in the system browser
// under a wait cursor, and the size of the screen a window is on. They need Qt Gui and Qt
// Widgets, so they live in a small library that only the user-interface layers and the
// application link; everything headless stays free of them.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"

#include <QSize>

class QObject;
class QScreen;
class QUrl;

namespace Poker::common {

// How long the wait cursor shows after a link is handed to the desktop: one second unless
// changed (tests shorten it).
void setUrlWaitCursorMilliseconds(int milliseconds) noexcept;

// Parses the text as a URL and opens it with openUrlWithWaitCursor.
bool openUrlInBrowser(const orv::base::CStringUtf8& text);
// Hands an http, https or mailto URL to the desktop services under a wait cursor that stays
// for a second while the event loop keeps running; any other scheme (file:, a custom scheme
// from a page or the server) is refused with a warning naming only the scheme, and nothing is
// opened. True when the URL was handed over (the desktop's own answer is not reported).
bool openUrlWithWaitCursor(const QUrl& url);

// Finds the window of a Qt Quick item; installed by the layer that links Qt Quick.
using QuickItemScreenResolver = QScreen* (*)(QObject* item);
void setQuickItemScreenResolver(QuickItemScreenResolver resolver) noexcept;

// The geometry size of the screen the object is on: a null object, or one whose screen is not
// known, gives the primary screen; the dynamic property "ownerScreen" (a QScreen*) wins over
// the object's own window.
QSize screenSizeOf(QObject* object);

} // namespace Poker::common
