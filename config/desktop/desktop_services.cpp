#include "config/desktop/desktop_services.h"

#include "base/logging/logger.h"
#include "config/config_helpers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>

namespace Poker::common {

using orv::base::CStringUtf8;

namespace {

// The log category predates the move out of the configuration helpers; log filters use it.
orv::base::logging::CLogger gDesktopServicesLogger("Poker.Common.ConfigHelpers");

std::atomic<QuickItemScreenResolver> gQuickItemScreenResolver{nullptr};
std::atomic<int> gUrlWaitCursorMilliseconds{1000};

QScreen* primaryScreenOrNull()
{
    return QGuiApplication::primaryScreen();
}

QScreen* screenOfWidget(QWidget* widget)
{
    QWidget* window = widget->isWindow() ? widget : widget->window();
    QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    return handle != nullptr ? handle->screen() : nullptr;
}

QScreen* screenOfObject(QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    const QVariant owner = object->property("ownerScreen");
    if (owner.isValid() && !owner.isNull()) {
        return qvariant_cast<QScreen*>(owner);
    }
    if (auto* window = qobject_cast<QWindow*>(object)) {
        return window->screen();
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        return screenOfWidget(widget);
    }
    if (object->inherits("QQuickItem")) {
        if (QuickItemScreenResolver resolver = gQuickItemScreenResolver.load()) {
            return resolver(object);
        }
    }
    return nullptr;
}

} // namespace

bool openUrlInBrowser(const CStringUtf8& text)
{
    const QUrl url(qStringFromUtf8(text));
    return openUrlWithWaitCursor(url);
}

void setUrlWaitCursorMilliseconds(int milliseconds) noexcept
{
    gUrlWaitCursorMilliseconds.store(std::max(0, milliseconds));
}

bool openUrlWithWaitCursor(const QUrl& url)
{
    // Pages and the server supply these links: only web and mail links reach the desktop,
    // never file: or a scheme that would start some other program.
    const CStringUtf8 scheme = utf8FromQString(url.scheme().toLower());
    if (!isBrowserUrlScheme(scheme)) {
        ORV_LOG(gDesktopServicesLogger, orv::base::logging::WARN,
                "openUrlWithWaitCursor: refused to open a link with the scheme '", scheme, "'");
        return false;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QDesktopServices::openUrl(url);
    // The wait cursor stays for a while, but the event loop keeps running meanwhile.
    QTimer::singleShot(gUrlWaitCursorMilliseconds.load(), QCoreApplication::instance(),
                       [] { QGuiApplication::restoreOverrideCursor(); });
    return true;
}

void setQuickItemScreenResolver(QuickItemScreenResolver resolver) noexcept
{
    gQuickItemScreenResolver.store(resolver);
}

QSize screenSizeOf(QObject* object)
{
    QScreen* screen = screenOfObject(object);
    if (screen == nullptr) {
        screen = primaryScreenOrNull();
    }
    return screen != nullptr ? screen->geometry().size() : QSize();
}

} // namespace Poker::common
