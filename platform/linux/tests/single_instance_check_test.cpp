#include "platform/linux/single_instance_check.h"
#include "platform/linux/tests/platform_test_environment.h"
#include "testsupport/qt_event_wait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

namespace Poker::platform {
namespace {

using vq_testsupport::waitUntil;

class SingleInstanceCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // A runtime folder of its own: one per simulated user.
    QString userFolder(const char* user) const
    {
        return m_root.path() + QLatin1Char('/') + QLatin1String(user);
    }

    std::unique_ptr<SingleInstanceCheck> makeCheck(const QString& folder, const char* identity,
                                                   QStringList arguments = {
                                                       QStringLiteral("velmarquist")})
    {
        SingleInstanceCheck::Settings settings;
        settings.runtimeFolder = folder;
        settings.identity = QLatin1String(identity);
        settings.arguments = std::move(arguments);
        return std::make_unique<SingleInstanceCheck>(std::move(settings));
    }

    QTemporaryDir m_root;
};

TEST_F(SingleInstanceCheckTest, AFirstStartHoldsItsLockAndListens)
{
    const QString folder = userFolder("alice");
    auto check = makeCheck(folder, "Velmarquist");

    EXPECT_FALSE(check->checkRunningInstance());
    EXPECT_FALSE(check->isOtherInstanceRunning());
    EXPECT_EQ(check->otherInstancePid(), -1);
    EXPECT_TRUE(check->holdsInstanceLock());
    EXPECT_TRUE(QFileInfo::exists(instanceLockPath(folder, QStringLiteral("Velmarquist"))));
    EXPECT_TRUE(QFileInfo::exists(instanceServerName(folder, QStringLiteral("Velmarquist"))));
    EXPECT_FALSE(check->activateOtherInstance());

    check->releaseInstance();
    EXPECT_FALSE(check->holdsInstanceLock());
    EXPECT_FALSE(QFileInfo::exists(instanceLockPath(folder, QStringLiteral("Velmarquist"))));
    EXPECT_FALSE(QFileInfo::exists(instanceServerName(folder, QStringLiteral("Velmarquist"))));
    // Released, the lock is free for the next start.
    EXPECT_FALSE(makeCheck(folder, "Velmarquist")->checkRunningInstance());
}

TEST_F(SingleInstanceCheckTest, ASecondStartSeesTheFirstAndAsksItToComeForward)
{
    const QString folder = userFolder("alice");
    auto first = makeCheck(folder, "Velmarquist");
    int raiseRequests = 0;
    first->setRaiseRequestHandler([&raiseRequests] { ++raiseRequests; });
    ASSERT_FALSE(first->checkRunningInstance());

    auto second = makeCheck(folder, "Velmarquist");
    EXPECT_TRUE(second->checkRunningInstance());
    EXPECT_TRUE(second->isOtherInstanceRunning());
    EXPECT_EQ(second->otherInstancePid(), QCoreApplication::applicationPid());
    EXPECT_FALSE(second->holdsInstanceLock());

    EXPECT_TRUE(second->activateOtherInstance());
    EXPECT_TRUE(waitUntil([&raiseRequests] { return raiseRequests == 1; }));
    EXPECT_TRUE(second->activateOtherInstance());
    EXPECT_TRUE(waitUntil([&raiseRequests] { return raiseRequests == 2; }));
    // The second copy going away leaves the first holding its lock.
    second.reset();
    EXPECT_TRUE(first->holdsInstanceLock());
    EXPECT_TRUE(makeCheck(folder, "Velmarquist")->checkRunningInstance());
}

TEST_F(SingleInstanceCheckTest, DifferentUsersDoNotSeeEachOther)
{
    auto alice = makeCheck(userFolder("alice"), "Velmarquist");
    auto bob = makeCheck(userFolder("bob"), "Velmarquist");

    EXPECT_FALSE(alice->checkRunningInstance());
    EXPECT_FALSE(bob->checkRunningInstance());
    EXPECT_TRUE(alice->holdsInstanceLock());
    EXPECT_TRUE(bob->holdsInstanceLock());
}

struct FamilyCase
{
    const char* running;  // identity of the copy that runs
    const char* starting; // identity of the copy that starts
    QStringList arguments;
    bool found;
};

class SingleInstanceFamilyTest : public SingleInstanceCheckTest,
                                 public ::testing::WithParamInterface<FamilyCase>
{};

TEST_P(SingleInstanceFamilyTest, WhichRunningProgramsStopAStart)
{
    const FamilyCase& c = GetParam();
    const QString folder = userFolder("alice");
    auto running = makeCheck(folder, c.running);
    ASSERT_FALSE(running->checkRunningInstance());

    auto starting = makeCheck(folder, c.starting, c.arguments);
    EXPECT_EQ(starting->checkRunningInstance(), c.found);
    EXPECT_EQ(starting->otherInstancePid(), c.found ? QCoreApplication::applicationPid() : -1);
    // A start that does not happen holds nothing; one that happens holds its own lock.
    EXPECT_EQ(starting->holdsInstanceLock(), !c.found);
    if (c.found && QLatin1String(c.running) != QLatin1String(c.starting)) {
        EXPECT_FALSE(QFileInfo::exists(instanceLockPath(folder, QLatin1String(c.starting))));
    }
    // Only the running copy's own lock was ever taken for good.
    EXPECT_TRUE(running->holdsInstanceLock());
}

const QString kProgram = QStringLiteral("velmarquist");

INSTANTIATE_TEST_SUITE_P(
    Identities, SingleInstanceFamilyTest,
    ::testing::Values(
        FamilyCase{"Velmarquist", "Velmarquist", {kProgram}, true},
        // A differently named copy of the client while the main client runs.
        FamilyCase{"Velmarquist", "VelmarquistBeta", {kProgram}, true},
        // The main client while a differently named copy runs: only the copy's own name
        // counts for it.
        FamilyCase{"VelmarquistBeta", "Velmarquist", {kProgram}, false},
        FamilyCase{"Loader", "Velmarquist", {kProgram}, true},
        FamilyCase{"Loader", "VelmarquistBeta", {kProgram}, true},
        FamilyCase{"Loader", "Velmarquist", {kProgram, QStringLiteral("from-loader")}, false},
        // The loader's mark counts only as the first argument, and exactly as written.
        FamilyCase{"Loader",
                   "Velmarquist",
                   {kProgram, QStringLiteral("-f"), QStringLiteral("from-loader")},
                   true},
        FamilyCase{"Loader", "Velmarquist", {kProgram, QStringLiteral("From-Loader")}, true},
        // "from-loader" does not hide the client itself.
        FamilyCase{"Velmarquist", "Velmarquist", {kProgram, QStringLiteral("from-loader")}, true},
        FamilyCase{"SomethingElse", "Velmarquist", {kProgram}, false}));

// The pid of a process that has ended (and been reaped).
qint64 pidOfEndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("/bin/true"), QStringList());
    if (!process.waitForStarted()) {
        return -1;
    }
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// Leaves the lock file of `identity` as a holder with process `pid` would have left it: the
// file QLockFile writes, with that pid in place of ours.
void writeLockOfProcess(const QString& folder, const QString& identity, qint64 pid)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = instanceLockPath(folder, identity);
    QByteArray content;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        content = written.readAll();
    }
    const int pidEnd = content.indexOf('\n');
    ASSERT_GT(pidEnd, 0);
    content = QByteArray::number(pid) + content.mid(pidEnd);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

TEST_F(SingleInstanceCheckTest, TheLockOfADeadCopyDoesNotBlock)
{
    const QString folder = userFolder("alice");
    const qint64 deadPid = pidOfEndedProcess();
    ASSERT_GT(deadPid, 0);
    // Its pid reused by a program that is not the client.
    QProcess otherProgram;
    otherProgram.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(otherProgram.waitForStarted());

    for (const qint64 pid : {deadPid, otherProgram.processId()}) {
        SCOPED_TRACE(pid);
        writeLockOfProcess(folder, QStringLiteral("Velmarquist"), pid);
        // The socket it listened on is left behind too.
        QFile socketLeftover(instanceServerName(folder, QStringLiteral("Velmarquist")));
        ASSERT_TRUE(socketLeftover.open(QIODevice::WriteOnly));
        socketLeftover.close();

        auto check = makeCheck(folder, "Velmarquist");
        int raiseRequests = 0;
        check->setRaiseRequestHandler([&raiseRequests] { ++raiseRequests; });
        EXPECT_FALSE(check->checkRunningInstance());
        EXPECT_TRUE(check->holdsInstanceLock());

        // And it listens where the dead copy did.
        auto second = makeCheck(folder, "Velmarquist");
        ASSERT_TRUE(second->checkRunningInstance());
        EXPECT_TRUE(second->activateOtherInstance());
        EXPECT_TRUE(waitUntil([&raiseRequests] { return raiseRequests == 1; }));
    }
    otherProgram.kill();
    otherProgram.waitForFinished();
}

TEST_F(SingleInstanceCheckTest, ALongRunningCopyStillCounts)
{
    const QString folder = userFolder("alice");
    auto first = makeCheck(folder, "Velmarquist");
    ASSERT_FALSE(first->checkRunningInstance());
    // A day old: no age makes the lock of a live holder stale.
    const QByteArray lockPath =
        QFile::encodeName(instanceLockPath(folder, QStringLiteral("Velmarquist")));
    const time_t dayAgo = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - 86400);
    const utimbuf times{dayAgo, dayAgo};
    ASSERT_EQ(::utime(lockPath.constData(), &times), 0);

    EXPECT_TRUE(makeCheck(folder, "Velmarquist")->checkRunningInstance());
}

TEST_F(SingleInstanceCheckTest, ARelaunchedCopyWaitsForTheCopyThatStartedIt)
{
    const QString folder = userFolder("alice");
    ASSERT_TRUE(QDir().mkpath(folder));
    QLockFile ending(instanceLockPath(folder, QStringLiteral("Velmarquist")));
    ending.setStaleLockTime(0);
    ASSERT_TRUE(ending.tryLock(0));

    // Without "-f" the copy that is still there counts.
    EXPECT_TRUE(makeCheck(folder, "Velmarquist")->checkRunningInstance());

    std::thread endOfOldCopy([&ending] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ending.unlock();
    });
    auto relaunched =
        makeCheck(folder, "Velmarquist", {QStringLiteral("velmarquist"), QStringLiteral("-f")});
    QElapsedTimer clock;
    clock.start();
    const bool found = relaunched->checkRunningInstance();
    endOfOldCopy.join();
    EXPECT_FALSE(found);
    EXPECT_TRUE(relaunched->holdsInstanceLock());
    EXPECT_LT(clock.elapsed(), kRelaunchLockWaitMs);
}

TEST_F(SingleInstanceCheckTest, ALoaderWithoutASocketIsFoundButNotRaised)
{
    const QString folder = userFolder("alice");
    ASSERT_TRUE(QDir().mkpath(folder));
    QLockFile loader(instanceLockPath(folder, QStringLiteral("Loader")));
    ASSERT_TRUE(loader.tryLock(0));

    auto check = makeCheck(folder, "Velmarquist");
    EXPECT_TRUE(check->checkRunningInstance());
    EXPECT_FALSE(check->activateOtherInstance());
}

TEST_F(SingleInstanceCheckTest, TheRaiseHandlerMayReleaseTheInstance)
{
    const QString folder = userFolder("alice");
    auto first = makeCheck(folder, "Velmarquist");
    bool released = false;
    first->setRaiseRequestHandler([&first, &released] {
        first->releaseInstance();
        released = true;
    });
    ASSERT_FALSE(first->checkRunningInstance());

    auto second = makeCheck(folder, "Velmarquist");
    ASSERT_TRUE(second->checkRunningInstance());
    EXPECT_TRUE(second->activateOtherInstance());
    EXPECT_TRUE(waitUntil([&released] { return released; }));
    EXPECT_FALSE(makeCheck(folder, "Velmarquist")->checkRunningInstance());
}

TEST_F(SingleInstanceCheckTest, OnlyTheRaiseRequestRaises)
{
    const QString folder = userFolder("alice");
    auto first = makeCheck(folder, "Velmarquist");
    int raiseRequests = 0;
    first->setRaiseRequestHandler([&raiseRequests] { ++raiseRequests; });
    ASSERT_FALSE(first->checkRunningInstance());

    struct Case
    {
        QByteArray bytes;
        bool serverCloses; // false: the client gives up itself
    };
    const Case cases[] = {
        {QByteArrayLiteral("hello\n"), true},
        {QByteArrayLiteral("RAISE\n"), true},
        {QByteArray(200, 'x'), true},
        {QByteArrayLiteral("raise"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toStdString());
        QLocalSocket client;
        client.connectToServer(instanceServerName(folder, QStringLiteral("Velmarquist")));
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(c.bytes);
        ASSERT_TRUE(client.waitForBytesWritten(2000));
        if (c.serverCloses) {
            EXPECT_TRUE(
                waitUntil([&client] { return client.state() == QLocalSocket::UnconnectedState; }));
        } else {
            client.disconnectFromServer();
        }
    }

    // Handled in order: once the real request has raised, the others had their turn.
    auto second = makeCheck(folder, "Velmarquist");
    ASSERT_TRUE(second->checkRunningInstance());
    EXPECT_TRUE(second->activateOtherInstance());
    EXPECT_TRUE(waitUntil([&raiseRequests] { return raiseRequests >= 1; }));
    EXPECT_EQ(raiseRequests, 1);
}

TEST_F(SingleInstanceCheckTest, AnUnusableRuntimeFolderDoesNotStopTheStart)
{
    // A file where the folder should be.
    const QString folder = userFolder("alice");
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto check = makeCheck(folder, "Velmarquist");
    EXPECT_FALSE(check->checkRunningInstance());
    EXPECT_FALSE(check->holdsInstanceLock());
    EXPECT_FALSE(check->activateOtherInstance());
}

// A copy that died while it wrote its lock file leaves it empty or torn.
TEST_F(SingleInstanceCheckTest, AnOldUnreadableLockIsTakenOverAFreshOneCounts)
{
    struct Case
    {
        QByteArray content;
        qint64 ageSeconds;
        bool found;
    };
    const Case cases[] = {
        {QByteArray(), 60, false},
        {QByteArrayLiteral("not a pid\n"), 60, false},
        // Just created: its holder is writing it now.
        {QByteArray(), 0, true},
    };
    const QString folder = userFolder("alice");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = instanceLockPath(folder, QStringLiteral("Velmarquist"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString() + " " + std::to_string(c.ageSeconds));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.content), c.content.size());
        file.close();
        const time_t when = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - c.ageSeconds);
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);

        auto check = makeCheck(folder, "Velmarquist");
        EXPECT_EQ(check->checkRunningInstance(), c.found);
        EXPECT_EQ(check->holdsInstanceLock(), !c.found);
        EXPECT_EQ(check->otherInstancePid(), -1);
    }
}

TEST(SingleInstancePathsTest, IdentitiesNameFilesInsideTheFolder)
{
    struct Case
    {
        const char* identity;
        const char* stem;
    };
    const Case cases[] = {
        {"Velmarquist", "Velmarquist"},
        {"Loader", "Loader"},
        {"vq-2.0_beta", "vq-2.0_beta"},
        {"../../etc/x", ".._.._etc_x"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
        {"a b\nc", "a_b_c"},
        {"\xc3\xa9t\xc3\xa9", "_t_"},
    };
    for (const Case& c : cases) {
        const QString identity = QString::fromUtf8(c.identity);
        EXPECT_EQ(instanceLockPath(QStringLiteral("/run/user/7/velmarquist"), identity),
                  QStringLiteral("/run/user/7/velmarquist/") + QLatin1String(c.stem) +
                      QStringLiteral(".lock"))
            << c.identity;
        EXPECT_EQ(instanceServerName(QStringLiteral("/run/user/7/velmarquist"), identity),
                  QStringLiteral("/run/user/7/velmarquist/") + QLatin1String(c.stem) +
                      QStringLiteral(".socket"))
            << c.identity;
    }
}

class UserRuntimeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_temp = m_root.path() + QStringLiteral("/tmp");
        ASSERT_TRUE(QDir().mkpath(m_temp));
        m_environment.set("TMPDIR", QFile::encodeName(m_temp));
    }

    QString fallback() const
    {
        return m_temp + QStringLiteral("/velmarquist-") + QString::number(::geteuid());
    }

    static mode_t modeOf(const QString& path)
    {
        struct stat info = {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777)
                                                                        : 0;
    }

    QTemporaryDir m_root;
    QString m_temp;
    platformtest::CScopedEnvironment m_environment;
};

TEST_F(UserRuntimeFolderTest, TheXdgRuntimeFolderHoldsThePrivateFolder)
{
    m_environment.set("XDG_RUNTIME_DIR", QFile::encodeName(m_root.path()));
    const QString folder = userRuntimeFolder();
    EXPECT_EQ(folder, m_root.path() + QStringLiteral("/velmarquist"));
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST_F(UserRuntimeFolderTest, WithoutAUsableXdgFolderAPrivateTemporaryFolderStandsIn)
{
    for (const QByteArray& xdg : {QByteArray(), QByteArrayLiteral("relative/run"),
                                  QFile::encodeName(m_root.path() + QStringLiteral("/missing"))}) {
        SCOPED_TRACE(xdg.toStdString());
        if (xdg.isNull()) {
            m_environment.unset("XDG_RUNTIME_DIR");
        } else {
            m_environment.set("XDG_RUNTIME_DIR", xdg);
        }
        EXPECT_EQ(userRuntimeFolder(), fallback());
        EXPECT_EQ(modeOf(fallback()), 0700u);
    }
}

TEST_F(UserRuntimeFolderTest, AStandInThatOthersCouldReachIsRefused)
{
    m_environment.unset("XDG_RUNTIME_DIR");
    // Open to others.
    ASSERT_TRUE(QDir().mkpath(fallback()));
    ASSERT_EQ(::chmod(QFile::encodeName(fallback()).constData(), 0755), 0);
    EXPECT_EQ(userRuntimeFolder(), QString());
    ASSERT_TRUE(QDir().rmdir(fallback()));

    // A link planted to a folder elsewhere.
    const QString elsewhere = m_root.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(elsewhere, fallback()));
    EXPECT_EQ(userRuntimeFolder(), QString());
}

} // namespace
} // namespace Poker::platform
