// The built client started as a user would start it, twice.
#include "platform/linux/single_instance_check.h"
#include "testsupport/qt_event_wait.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Poker::platform {
namespace {

using vq_testsupport::waitUntil;

// Sanitized builds start slowly; a start that works takes far less.
constexpr std::chrono::seconds kClientDeadline(60);

const QByteArray kRaisedLine = QByteArrayLiteral("another start asked this copy to come forward");

// One run of the client; killed and reaped when the test lets go of it.
class CClientRun
{
public:
    explicit CClientRun(const QProcessEnvironment& environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(VQ_CLIENT_PROGRAM), QStringList());
    }
    CClientRun(const CClientRun&) = delete;
    CClientRun& operator=(const CClientRun&) = delete;
    ~CClientRun() { kill(); }

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    bool waitForEnd()
    {
        return waitUntil([this] { return !running(); }, kClientDeadline);
    }
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    QByteArray errorOutput()
    {
        m_errors += m_process.readAllStandardError();
        return m_errors;
    }
    void kill()
    {
        if (running()) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// The pid in the client's lock file, or -1.
qint64 lockHolder(const QString& lockPath)
{
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly)) {
        return -1;
    }
    bool ok = false;
    const qint64 pid = lock.readLine().trimmed().toLongLong(&ok);
    return ok ? pid : -1;
}

// The client holds its lock and listens: a second start now finds it.
bool clientIsReady(CClientRun& client, const QString& lockPath, const QString& serverName)
{
    return waitUntil(
               [&] {
                   return !client.running() ||
                          (lockHolder(lockPath) == client.pid() && QFileInfo::exists(serverName));
               },
               kClientDeadline) &&
           client.running();
}

// A second start fails at once and the running copy hears of it.
void expectSecondStartRaises(const QProcessEnvironment& environment, CClientRun& running)
{
    CClientRun second(environment);
    ASSERT_TRUE(second.waitForEnd());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1) << second.errorOutput().toStdString();
    EXPECT_TRUE(waitUntil([&running] { return running.errorOutput().contains(kRaisedLine); },
                          kClientDeadline))
        << running.errorOutput().toStdString();
    EXPECT_TRUE(running.running());
}

TEST(SingleInstanceClientTest, ASecondStartRaisesTheFirstAndFails)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        environment.remove(QLatin1String(variable));
    }
    const QString folder = runtime.path() + QStringLiteral("/velmarquist");
    const QString lockPath = instanceLockPath(folder, QStringLiteral("Velmarquist"));
    const QString serverName = instanceServerName(folder, QStringLiteral("Velmarquist"));

    auto first = std::make_unique<CClientRun>(environment);
    ASSERT_TRUE(clientIsReady(*first, lockPath, serverName)) << first->errorOutput().toStdString();
    expectSecondStartRaises(environment, *first);

    // The first copy dies without a word: its lock and socket stay behind and must not keep
    // the next start from running.
    first->kill();
    ASSERT_TRUE(QFileInfo::exists(lockPath));
    first.reset();
    CClientRun next(environment);
    ASSERT_TRUE(clientIsReady(next, lockPath, serverName)) << next.errorOutput().toStdString();
    expectSecondStartRaises(environment, next);
}

} // namespace
} // namespace Poker::platform
