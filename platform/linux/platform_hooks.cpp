#include "platform/linux/platform_hooks.h"

#include "base/logging/logger.h"

namespace Poker::platform {

namespace logging = orv::base::logging;

namespace {

logging::CLogger& hooksLogger()
{
    static logging::CLogger logger(orv::base::CStringUtf8("Platform.Hooks"));
    return logger;
}

} // namespace

void openLocationServicesSettings()
{
    ORV_LOG(hooksLogger(), logging::INFO,
            "No system settings page for location services on this platform");
}

void applyDeviceOrientation() {}

} // namespace Poker::platform
