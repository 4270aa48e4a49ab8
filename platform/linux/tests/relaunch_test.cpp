#include "platform/linux/relaunch.h"
#include "testsupport/qt_event_wait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Poker::platform {
namespace {

TEST(RelaunchTest, TheRunningProgramStartsAgainWithTheRelaunchOption)
{
    struct Case
    {
        QStringList extra;
        bool starts;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, true, {QStringLiteral("-f")}},
        // Arguments pass as they are: nothing interprets them.
        {{QStringLiteral("a b"), QStringLiteral("$(rm -rf ~); 'x'")},
         true,
         {QStringLiteral("-f"), QStringLiteral("a b"), QStringLiteral("$(rm -rf ~); 'x'")}},
        // A start that fails is answered as one.
        {{}, false, {QStringLiteral("-f")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.join(QLatin1Char(',')).toStdString());
        QString program;
        QStringList arguments;
        const bool answer = relaunchApplication(
            c.extra, [&](const QString& startedProgram, const QStringList& startedArguments) {
                program = startedProgram;
                arguments = startedArguments;
                return c.starts;
            });
        EXPECT_EQ(answer, c.starts);
        EXPECT_EQ(program, QCoreApplication::applicationFilePath());
        EXPECT_EQ(arguments, c.expected);
    }
}

TEST(RelaunchTest, ARealStartIsAnsweredAsItWent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A shell would split this name, expand the variable and run the second command.
    const QString name = folder.path() + QStringLiteral("/it's $HOME; touch pwned");
    EXPECT_TRUE(startDetachedProcess(QStringLiteral("/bin/touch"), {name}));
    EXPECT_TRUE(vq_testsupport::waitUntil([&name] { return QFileInfo::exists(name); }));

    EXPECT_FALSE(startDetachedProcess(folder.path() + QStringLiteral("/no-such-program"), {}));
    EXPECT_FALSE(startDetachedProcess(folder.path(), {}));
}

} // namespace
} // namespace Poker::platform
