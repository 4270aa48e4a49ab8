#pragma once
// Starting the running program again, after an update: the program's own path with kRelaunch
// ("-f") as its first argument, as a process of its own that outlives this one. Programs are
// started with an argument vector, never through a shell, so no path or argument is ever
// interpreted. The new copy waits for this one to end before it takes the single-instance
// lock (single_instance_check.h).
//
// Installing downloaded files is not done here: the updater places them itself
// (services/update_installer.h).
//
// Any thread; relaunchApplication needs the application object for the program's path.

#include <QString>
#include <QStringList>

#include <functional>

namespace Poker::platform {

// Starts `program` with `arguments` as a detached process; true when it started.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// QProcess::startDetached: true when the program was started (a missing or non-executable
// program gives false, logged).
bool startDetachedProcess(const QString& program, const QStringList& arguments);

// The arguments of a relaunch: "-f", then `extraArguments`.
QStringList relaunchArguments(const QStringList& extraArguments);

// Starts the running program (QCoreApplication::applicationFilePath) again with
// relaunchArguments(extraArguments) through `starter`; true only when it started. The caller
// ends this copy once the answer is true, and keeps running when it is false.
bool relaunchApplication(const QStringList& extraArguments = QStringList(),
                         const ProcessStarter& starter = startDetachedProcess);

} // namespace Poker::platform
