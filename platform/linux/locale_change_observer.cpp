#include "platform/linux/locale_change_observer.h"

#include "base/logging/logger.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>

namespace Poker::platform {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

namespace {

logging::CLogger& localeObserverLogger()
{
    static logging::CLogger logger(CStringUtf8("Platform.LocaleObserver"));
    return logger;
}

} // namespace

CLocaleChangeObserver::CLocaleChangeObserver(std::function<void()> onLocaleChange)
    : m_onLocaleChange(std::move(onLocaleChange))
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    } else {
        ORV_LOG(localeObserverLogger(), logging::ERROR,
                "No application object: locale changes are not followed");
    }
}

CLocaleChangeObserver::~CLocaleChangeObserver()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool CLocaleChangeObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance() &&
        m_onLocaleChange) {
        try {
            m_onLocaleChange();
        } catch (const std::exception& e) {
            ORV_LOG(localeObserverLogger(), logging::ERROR,
                    "Following the locale change failed: ", e.what());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Poker::platform
