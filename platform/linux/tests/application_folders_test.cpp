#include "platform/linux/application_folders.h"
#include "platform/linux/tests/platform_test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Poker::platform {
namespace {

using orv::base::CStringUtf8;

std::string folderText(const CStringUtf8& folder)
{
    return std::string(folder.c_str(), folder.length());
}

struct XdgFolderCase
{
    const char* variable;
    CStringUtf8 (*folder)();
    const char* suffix; // appended to the temporary folder to form the variable's value
};

class XdgFolderTest : public ::testing::TestWithParam<XdgFolderCase>
{};

TEST_P(XdgFolderTest, TheProductFolderEndsWithOneSlash)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    platformtest::CScopedEnvironment environment;
    const QString base = home.path() + QStringLiteral("/xdg");
    environment.set(GetParam().variable, (base + QLatin1String(GetParam().suffix)).toUtf8());

    EXPECT_EQ(folderText(GetParam().folder()),
              (base + QStringLiteral("/Velmarquist/")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    DataAndCache, XdgFolderTest,
    ::testing::Values(XdgFolderCase{"XDG_DATA_HOME", &getApplicationSupportFolder, ""},
                      XdgFolderCase{"XDG_DATA_HOME", &getApplicationSupportFolder, "/"},
                      XdgFolderCase{"XDG_DATA_HOME", &getApplicationSupportFolder, "//"},
                      XdgFolderCase{"XDG_CACHE_HOME", &getCachesFolder, ""},
                      XdgFolderCase{"XDG_CACHE_HOME", &getCachesFolder, "/"},
                      XdgFolderCase{"XDG_CACHE_HOME", &getCachesFolder, "//"}));

TEST(ApplicationFoldersTest, UnsetXdgVariablesFallBackToTheHomeFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    platformtest::CScopedEnvironment environment;
    environment.set("HOME", home.path().toUtf8());
    environment.unset("XDG_DATA_HOME");
    environment.unset("XDG_CACHE_HOME");

    EXPECT_EQ(folderText(getApplicationSupportFolder()),
              (home.path() + QStringLiteral("/.local/share/Velmarquist/")).toStdString());
    EXPECT_EQ(folderText(getCachesFolder()),
              (home.path() + QStringLiteral("/.cache/Velmarquist/")).toStdString());
}

// The test program stands where the client would: <prefix>/<bin folder>/program.
TEST(ApplicationFoldersTest, InstallFoldersFollowTheExecutable)
{
    const QString bin = QCoreApplication::applicationDirPath();
    QDir prefix(bin);
    ASSERT_TRUE(prefix.cdUp());

    EXPECT_EQ(folderText(getBundleFolder()), (bin + QLatin1Char('/')).toStdString());
    EXPECT_EQ(folderText(getBundleParentFolder()),
              (prefix.absolutePath() + QLatin1Char('/')).toStdString());
    EXPECT_EQ(
        folderText(getBundleContentFolder()),
        (prefix.absolutePath() + QStringLiteral("/share/velmarquist/content/")).toStdString());
}

TEST(ApplicationFoldersTest, JoinFolderPutsExactlyOneSlashBetween)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"/home/u/.cache", "Velmarquist", "/home/u/.cache/Velmarquist/"},
        {"/home/u/.cache/", "Velmarquist", "/home/u/.cache/Velmarquist/"},
        {"/home/u/.cache///", "Velmarquist", "/home/u/.cache/Velmarquist/"},
        {"/", "Velmarquist", "/Velmarquist/"},
        {"/opt/vq", "", "/opt/vq/"},
        {"/opt/vq/", "", "/opt/vq/"},
        {"/opt/vq", "share/velmarquist/content", "/opt/vq/share/velmarquist/content/"},
        // No location: no folder, rather than a path relative to wherever the client runs.
        {"", "Velmarquist", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderText(joinFolder(CStringUtf8(c.folder), CStringUtf8(c.name))), c.joined)
            << c.folder << " + " << c.name;
    }
}

} // namespace
} // namespace Poker::platform
