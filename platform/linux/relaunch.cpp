#include "platform/linux/relaunch.h"

#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "platform/linux/single_instance_check.h"

#include <QCoreApplication>
#include <QProcess>

namespace Poker::platform {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

namespace {

logging::CLogger& relaunchLogger()
{
    static logging::CLogger logger(CStringUtf8("Platform.Relaunch"));
    return logger;
}

} // namespace

bool startDetachedProcess(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments)) {
        return true;
    }
    ORV_LOG(relaunchLogger(), logging::ERROR, "Cannot start ", orv::base::fromQString(program));
    return false;
}

QStringList relaunchArguments(const QStringList& extraArguments)
{
    QStringList arguments{QLatin1String(kRelaunchOption)};
    arguments.append(extraArguments);
    return arguments;
}

bool relaunchApplication(const QStringList& extraArguments, const ProcessStarter& starter)
{
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty()) {
        ORV_LOG(relaunchLogger(), logging::ERROR, "The program's path is unknown: no relaunch");
        return false;
    }
    const bool started = starter(program, relaunchArguments(extraArguments));
    ORV_LOG(relaunchLogger(), started ? logging::INFO : logging::ERROR,
            started ? "Relaunched " : "The relaunch failed: ", orv::base::fromQString(program));
    return started;
}

} // namespace Poker::platform
