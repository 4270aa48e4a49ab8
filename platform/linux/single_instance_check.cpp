#include "platform/linux/single_instance_check.h"

#include "base/logging/logger.h"
#include "base/qt_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Poker::platform {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

const char* const kMainClientIdentity = "Velmarquist";
const char* const kLoaderIdentity = "Loader";
const char* const kStartedByLoaderOption = "from-loader";
const char* const kRelaunchOption = "-f";

namespace {

logging::CLogger& instanceLogger()
{
    static logging::CLogger logger(CStringUtf8("Platform.SingleInstance"));
    return logger;
}

// The one request a second start sends, as one line.
const QByteArray kRaiseRequestLine = QByteArrayLiteral("raise\n");
// Anything longer than a request is not one.
constexpr qint64 kMaxRequestBytes = 64;
// A lock file is written within moments of its creation; one still without a process id
// after this long was left by a copy that died.
constexpr qint64 kUnreadableLockAgeMs = 5000;

// A folder of this user that nobody else may enter: created with mode 0700 when missing, and
// refused when it is a symbolic link, not a folder, someone else's, or open to others (the
// sockets and locks in it must not be reachable by other users).
bool privateFolderOfUser(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool isFolderOfUser(const QByteArray& path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

QString safeIdentity(const QString& identity)
{
    if (identity.isEmpty()) {
        return QStringLiteral("_");
    }
    QString safe = identity;
    for (QChar& c : safe) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-';
        if (!allowed) {
            c = QLatin1Char('_');
        }
    }
    // "." and ".." alone would be names of folders.
    if (safe == QLatin1String(".") || safe == QLatin1String("..")) {
        safe.fill(QLatin1Char('_'));
    }
    return safe;
}

bool secondArgumentIs(const QStringList& arguments, const char* option)
{
    return arguments.size() >= 2 && arguments.at(1) == QLatin1String(option);
}

} // namespace

QString userRuntimeFolder()
{
    const QByteArray xdgRuntime = qgetenv("XDG_RUNTIME_DIR");
    if (xdgRuntime.startsWith('/') && isFolderOfUser(xdgRuntime)) {
        const QByteArray folder = xdgRuntime + QByteArrayLiteral("/velmarquist");
        if (privateFolderOfUser(folder)) {
            return QFile::decodeName(folder);
        }
    }
    const QByteArray fallback = QFile::encodeName(QDir::tempPath()) +
                                QByteArrayLiteral("/velmarquist-") +
                                QByteArray::number(static_cast<qulonglong>(::geteuid()));
    if (privateFolderOfUser(fallback)) {
        return QFile::decodeName(fallback);
    }
    return QString();
}

QString instanceLockPath(const QString& runtimeFolder, const QString& identity)
{
    return runtimeFolder + QLatin1Char('/') + safeIdentity(identity) + QLatin1String(".lock");
}

QString instanceServerName(const QString& runtimeFolder, const QString& identity)
{
    return runtimeFolder + QLatin1Char('/') + safeIdentity(identity) + QLatin1String(".socket");
}

SingleInstanceCheck::SingleInstanceCheck() = default;

SingleInstanceCheck::SingleInstanceCheck(Settings settings) : m_settings(std::move(settings)) {}

SingleInstanceCheck::~SingleInstanceCheck()
{
    releaseInstance();
    m_pid = -1;
}

void SingleInstanceCheck::setRaiseRequestHandler(std::function<void()> handler)
{
    m_raiseHandler = std::move(handler);
}

bool SingleInstanceCheck::holdsInstanceLock() const
{
    return m_lock != nullptr;
}

void SingleInstanceCheck::resolveSettings()
{
    m_resolved = m_settings;
    if (m_resolved.runtimeFolder.isEmpty()) {
        m_resolved.runtimeFolder = userRuntimeFolder();
    }
    if (m_resolved.identity.isEmpty()) {
        m_resolved.identity = QCoreApplication::applicationName();
    }
    if (m_resolved.arguments.isEmpty() && QCoreApplication::instance() != nullptr) {
        m_resolved.arguments = QCoreApplication::arguments();
    }
}

bool SingleInstanceCheck::checkRunningInstance()
{
    releaseInstance();
    m_otherRunning = false;
    m_pid = -1;
    m_foundIdentity.clear();
    resolveSettings();

    const QString& folder = m_resolved.runtimeFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ORV_LOG(instanceLogger(), logging::WARN,
                "No runtime folder for the single-instance test; another copy is not looked for");
        return false;
    }

    const QString own = m_resolved.identity;
    const QString mainClient = QLatin1String(kMainClientIdentity);
    const QString loader = QLatin1String(kLoaderIdentity);
    QStringList others;
    if (mainClient != own) {
        others.append(mainClient);
    }
    if (!secondArgumentIs(m_resolved.arguments, kStartedByLoaderOption) && loader != own) {
        others.append(loader);
    }

    if (lockHeldByOther(own, true)) {
        return true;
    }
    for (const QString& identity : others) {
        if (lockHeldByOther(identity, false)) {
            // This copy does not start: its own lock goes at once.
            releaseInstance();
            return true;
        }
    }
    if (m_lock) {
        listenForRaiseRequests();
    }
    return false;
}

bool SingleInstanceCheck::lockHeldByOther(const QString& identity, bool isOwn)
{
    const QString path = instanceLockPath(m_resolved.runtimeFolder, identity);
    auto lock = std::make_unique<QLockFile>(path);
    // A holder that runs keeps its lock however long it runs; only a dead holder's lock (its
    // pid gone, or reused by another program) is taken over.
    lock->setStaleLockTime(0);

    int waitMs = 0;
    if (isOwn) {
        // The other programs of the family take this lock for a moment to look whether this
        // copy runs; a relaunched copy waits for the one that started it to end.
        waitMs = secondArgumentIs(m_resolved.arguments, kRelaunchOption) ? kRelaunchLockWaitMs
                                                                         : kOwnLockWaitMs;
    }
    bool locked = lock->tryLock(waitMs);
    qint64 pid = -1;
    QString hostName;
    QString application;
    if (!locked && lock->error() == QLockFile::LockFailedError &&
        !lock->getLockInfo(&pid, &hostName, &application) &&
        QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) >
            kUnreadableLockAgeMs) {
        // A lock file without a holder's process id is being written at this moment, or was
        // left by a copy that died while writing it; only the latter is old.
        ORV_LOG(instanceLogger(), logging::WARN, "Removing the unreadable lock file ",
                orv::base::fromQString(path));
        locked = lock->removeStaleLockFile() && lock->tryLock(0);
    }
    if (locked) {
        if (isOwn) {
            m_lock = std::move(lock);
        } else {
            lock->unlock();
        }
        return false;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        ORV_LOG(instanceLogger(), logging::WARN, "Cannot use the lock file ",
                orv::base::fromQString(path), "; it is not counted");
        return false;
    }

    if (lock->getLockInfo(&pid, &hostName, &application)) {
        m_pid = static_cast<std::int32_t>(pid);
    }
    m_otherRunning = true;
    m_foundIdentity = identity;
    ORV_LOG(instanceLogger(), logging::INFO,
            "Another copy runs: ", orv::base::fromQString(identity), " (process ",
            CStringUtf8(std::to_string(m_pid).c_str()), ")");
    return true;
}

void SingleInstanceCheck::listenForRaiseRequests()
{
    const QString name = instanceServerName(m_resolved.runtimeFolder, m_resolved.identity);
    auto server = std::make_unique<QLocalServer>();
    // A copy that died left its socket behind; holding the lock, this copy is the only one
    // that may listen there. The runtime folder admits only this user, so the socket needs no
    // access options of its own.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        ORV_LOG(instanceLogger(), logging::WARN, "Cannot listen for raise requests on ",
                orv::base::fromQString(name), ": ", orv::base::fromQString(server->errorString()));
        return;
    }
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [this, raw] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { readRaiseRequest(socket); });
            readRaiseRequest(socket);
        }
    });
    m_server = std::move(server);
}

void SingleInstanceCheck::readRaiseRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes) {
            ORV_LOG(instanceLogger(), logging::WARN, "Dropped an oversized instance request");
            socket->abort();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequestBytes + 1);
    socket->disconnectFromServer();
    if (line != kRaiseRequestLine) {
        ORV_LOG(instanceLogger(), logging::WARN, "Dropped an unknown instance request");
        return;
    }
    ORV_LOG(instanceLogger(), logging::INFO, "Another start asked this copy to come forward");
    // The handler runs from the event loop, not inside the socket's signal: it may show
    // windows or even release the instance (deleting the server and this socket).
    QMetaObject::invokeMethod(
        m_server.get(),
        [this] {
            if (m_raiseHandler) {
                m_raiseHandler();
            }
        },
        Qt::QueuedConnection);
}

bool SingleInstanceCheck::activateOtherInstance()
{
    if (!m_otherRunning || m_foundIdentity.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(instanceServerName(m_resolved.runtimeFolder, m_foundIdentity));
    if (!socket.waitForConnected(kRaiseRequestTimeoutMs)) {
        ORV_LOG(instanceLogger(), logging::INFO, "The running copy ",
                orv::base::fromQString(m_foundIdentity),
                " takes no raise request: ", orv::base::fromQString(socket.errorString()));
        return false;
    }
    socket.write(kRaiseRequestLine);
    bool sent = true;
    while (sent && socket.bytesToWrite() > 0) {
        sent = socket.waitForBytesWritten(kRaiseRequestTimeoutMs);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kRaiseRequestTimeoutMs);
    }
    if (!sent) {
        ORV_LOG(instanceLogger(), logging::INFO, "The raise request did not reach ",
                orv::base::fromQString(m_foundIdentity));
    }
    return sent;
}

void SingleInstanceCheck::releaseInstance()
{
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

} // namespace Poker::platform
