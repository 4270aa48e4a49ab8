#pragma once
// One copy of the client per user. Each program of the family holds a lock file named after
// its identity in the user's runtime folder while it runs: this client (the application's
// name), the main client ("Velmarquist") and its loader ("Loader"). A start finds another copy
// when the lock of its own identity, of the main client or (unless it was started by the
// loader: first argument exactly "from-loader") of the loader is held by a running process,
// whichever it is. The lock of a process that died (its pid gone, or taken by another program)
// does not count, however old or recent; a live holder counts however long it has run.
//
// The copy that runs listens on a local socket of its identity in the same folder; a second
// start asks it through that socket to come forward (activateOtherInstance), and the running
// copy calls its raise handler.
//
// A start with "-f" as its first argument is the relaunch after an update: it waits up to
// kRelaunchLockWaitMs for the copy that started it to end, instead of counting it.
//
// GUI thread only: the socket server needs the thread's event loop.

#include "base/no_copy.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace Poker::platform {

extern const char* const kMainClientIdentity;    // "Velmarquist"
extern const char* const kLoaderIdentity;        // "Loader"
extern const char* const kStartedByLoaderOption; // "from-loader"
extern const char* const kRelaunchOption;        // "-f"

// How long a start waits for the lock of its own identity: the other programs of the family
// hold it for a moment while they look whether this one runs.
constexpr int kOwnLockWaitMs = 300;
// How long a relaunched copy waits for the copy that started it to end.
constexpr int kRelaunchLockWaitMs = 15000;
// How long activateOtherInstance waits for the running copy's socket.
constexpr int kRaiseRequestTimeoutMs = 2000;

// The user's runtime folder of the client ("velmarquist" under $XDG_RUNTIME_DIR), created
// (mode 0700) when missing. Without a usable $XDG_RUNTIME_DIR (unset, relative, not a folder
// of this user) a folder "velmarquist-<uid>" under the system's temporary folder stands in,
// used only when it is a real folder of this user that nobody else may enter. Empty when
// neither can be had.
QString userRuntimeFolder();

// The lock file and the socket of an identity in a runtime folder. Characters other than
// ASCII letters, digits, ".", "_" and "-" in the identity become "_", so that no identity
// names a path elsewhere.
QString instanceLockPath(const QString& runtimeFolder, const QString& identity);
QString instanceServerName(const QString& runtimeFolder, const QString& identity);

class SingleInstanceCheck : private orv::base::NoCopy
{
public:
    // Empty fields take their defaults when the check runs: the runtime folder from
    // userRuntimeFolder(), the identity from QCoreApplication::applicationName(), the
    // arguments from QCoreApplication::arguments().
    struct Settings
    {
        QString runtimeFolder;
        QString identity;
        QStringList arguments;
    };

    // Every setting from its default; may be constructed before the application object.
    SingleInstanceCheck();
    explicit SingleInstanceCheck(Settings settings);
    // Releases the lock and closes the server (releaseInstance). A check that was run is
    // released (or destroyed) before the application object ends: its server is a Qt object.
    ~SingleInstanceCheck();

    // Called on the GUI thread when another start asks this copy to come forward.
    void setRaiseRequestHandler(std::function<void()> handler);

    // Looks for another running copy (see the top of this file) and answers whether one was
    // found. When none was, this copy now holds its lock and listens for raise requests.
    // Problems of the folder or the lock files (permissions, a full disk) are logged and do
    // not stop the start: the answer is then false and nothing is held.
    bool checkRunningInstance();
    // The answer of the last check.
    bool isOtherInstanceRunning() const { return m_otherRunning; }
    // The process id of the copy found, -1 when none was found.
    std::int32_t otherInstancePid() const { return m_pid; }
    // Asks the copy found to come forward; true when the request was handed to its socket.
    // False when no copy was found or it has no socket (a loader that does not listen, a copy
    // that is still starting).
    bool activateOtherInstance();
    // Closes the server and releases the lock (the application manager's stop); the answer
    // of the last check stays. Does nothing when nothing is held.
    void releaseInstance();

    // True while this copy holds its lock.
    bool holdsInstanceLock() const;

private:
    void resolveSettings();
    // Whether a running process holds the lock of `identity`; the lock of this client's own
    // identity is kept when it was free.
    bool lockHeldByOther(const QString& identity, bool isOwn);
    void listenForRaiseRequests();
    void readRaiseRequest(QLocalSocket* socket);

    Settings m_settings;
    Settings m_resolved;
    std::function<void()> m_raiseHandler;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QString m_foundIdentity;

    bool m_otherRunning = false;
    std::int32_t m_pid = -1;
};

} // namespace Poker::platform
