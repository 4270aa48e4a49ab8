#include "services/client_build_identity.h"
#include "services/settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;

// Every test gets its own configuration folder: the user scope of the settings store lands in
// it (and the XDG variables point there too), never in the real user's settings.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_CONFIG_HOME", m_home->path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmarquistTests"));
        QCoreApplication::setApplicationName(QStringLiteral("services"));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_home->path());
            QSettings::setPath(format, QSettings::SystemScope,
                               m_home->path() + QStringLiteral("/system"));
        }
    }

    // The user scope's file, read from the disk.
    QByteArray userFileText() const
    {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CStringUtf8 iniPath(const char* name) const
    {
        return CStringUtf8((m_home->path() + QStringLiteral("/content/") + QString::fromUtf8(name))
                               .toUtf8()
                               .constData());
    }

    std::unique_ptr<QTemporaryDir> m_home;
};

TEST_F(SettingsTest, TheUserScopeLivesInTheTestFolder)
{
    {
        CSettings settings;
        settings.setString("UserNick", "alice");
    }
    const QString file = QSettings().fileName();
    EXPECT_TRUE(file.startsWith(m_home->path() + QLatin1Char('/'))) << file.toStdString();
    EXPECT_TRUE(userFileText().contains("UserNick=alice")) << userFileText().toStdString();
}

// One writer, then a reader built after the writer is gone, for both scopes.
TEST_F(SettingsTest, EveryValueTypeRoundTrips)
{
    const QByteArray bytes("\x00\x01\xff\xfe@ByteArray(x)\n,;=", 19);
    const CStringUtf8 scopes[] = {CStringUtf8(), iniPath("Client.ini")};
    for (const CStringUtf8& scope : scopes) {
        SCOPED_TRACE(scope.isEmpty() ? "user scope" : "INI file");
        auto open = [&] {
            return scope.isEmpty() ? std::make_unique<CSettings>()
                                   : std::make_unique<CSettings>(scope);
        };
        {
            auto settings = open();
            settings->setString("Texts/Nick", "J\xc3\xbcrgen \xe2\x99\xa0");
            settings->setString("Texts/Empty", "");
            settings->setString("Texts/Commas", "a, b,c");
            settings->setString("Texts/Spaces", "  padded  ");
            settings->setBytes("Bytes/Raw", bytes.constData(), bytes.size());
            settings->setInt("Numbers/IntMin", std::numeric_limits<std::int32_t>::min());
            settings->setInt("Numbers/IntMax", std::numeric_limits<std::int32_t>::max());
            settings->setUInt("Numbers/UIntMax", std::numeric_limits<std::uint32_t>::max());
            settings->setInt64("Numbers/Int64Min", std::numeric_limits<std::int64_t>::min());
            settings->setInt64("Numbers/Int64Max", std::numeric_limits<std::int64_t>::max());
            settings->setDouble("Numbers/Tenth", 0.1);
            settings->setDouble("Numbers/Huge", -1.5e300);
            settings->setBool("Flags/On", true);
            settings->setBool("Flags/Off", false);
            settings->setValue("Lists/Servers",
                               QStringList{QStringLiteral("u1"), QStringLiteral("u2")});
        }
        auto settings = open();
        EXPECT_EQ(settings->getString("Texts/Nick"), "J\xc3\xbcrgen \xe2\x99\xa0");
        EXPECT_EQ(settings->getString("Texts/Empty", "default"), "");
        EXPECT_EQ(settings->getString("Texts/Commas"), "a, b,c");
        EXPECT_EQ(settings->getString("Texts/Spaces"), "  padded  ");
        EXPECT_EQ(settings->getBytes("Bytes/Raw"), bytes);
        EXPECT_EQ(settings->getInt("Numbers/IntMin"), std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(settings->getInt("Numbers/IntMax"), std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(settings->getUInt("Numbers/UIntMax"), std::numeric_limits<std::uint32_t>::max());
        EXPECT_EQ(settings->getInt64("Numbers/Int64Min"), std::numeric_limits<std::int64_t>::min());
        EXPECT_EQ(settings->getInt64("Numbers/Int64Max"), std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(settings->getDouble("Numbers/Tenth"), 0.1);
        EXPECT_EQ(settings->getDouble("Numbers/Huge"), -1.5e300);
        EXPECT_TRUE(settings->getBool("Flags/On"));
        EXPECT_FALSE(settings->getBool("Flags/Off", true));
        EXPECT_TRUE(settings->hasValue("Flags/Off"));
        EXPECT_EQ(settings->value("Lists/Servers").toStringList(),
                  (QStringList{QStringLiteral("u1"), QStringLiteral("u2")}));
    }
}

TEST_F(SettingsTest, AbsentKeysGiveTheDefaults)
{
    CSettings settings;
    EXPECT_FALSE(settings.hasValue("Missing"));
    EXPECT_EQ(settings.getString("Missing"), "");
    EXPECT_EQ(settings.getString("Missing", "fallback"), "fallback");
    EXPECT_TRUE(settings.getBytes("Missing").isEmpty());
    EXPECT_EQ(settings.getInt("Missing", -7), -7);
    EXPECT_EQ(settings.getUInt("Missing", 7u), 7u);
    EXPECT_EQ(settings.getInt64("Missing", -(std::int64_t{1} << 40)), -(std::int64_t{1} << 40));
    EXPECT_EQ(settings.getDouble("Missing", 2.5), 2.5);
    EXPECT_TRUE(settings.getBool("Missing", true));
    EXPECT_EQ(settings.value("Missing", QVariant(QStringLiteral("v"))).toString(),
              QStringLiteral("v"));
    EXPECT_FALSE(settings.value("Missing").isValid());
}

TEST_F(SettingsTest, StoredFormsConvertOnReading)
{
    CSettings settings;
    settings.setString("Digits", "42");
    settings.setString("Word", "abc");
    settings.setInt("Number", 17);
    settings.setString("TrueText", "true");
    EXPECT_EQ(settings.getInt("Digits", -1), 42);
    EXPECT_EQ(settings.getInt64("Digits"), 42);
    EXPECT_EQ(settings.getDouble("Digits"), 42.0);
    EXPECT_EQ(settings.getInt("Word", -1), 0);
    EXPECT_EQ(settings.getString("Number"), "17");
    EXPECT_TRUE(settings.getBool("TrueText"));
}

TEST_F(SettingsTest, BytesUpToTheNulOrNone)
{
    CSettings settings;
    settings.setBytes("UpToNul", "abc\0def", -1);
    settings.setBytes("Counted", "abc\0def", 7);
    settings.setBytes("None", "abc", 0);
    EXPECT_EQ(settings.getBytes("UpToNul"), QByteArray("abc"));
    EXPECT_EQ(settings.getBytes("Counted"), QByteArray("abc\0def", 7));
    EXPECT_TRUE(settings.hasValue("None"));
    EXPECT_TRUE(settings.getBytes("None").isEmpty());
}

TEST_F(SettingsTest, RemovingAGroupTakesEverythingBelowIt)
{
    {
        CSettings settings;
        settings.setBool("Sound", true);
        settings.setInt("Sounds/MasterVolume", 80);
        settings.setInt("Sounds/Custom/fold/volume", 50);
        settings.setBool("Sounds/Custom/fold/enabled", true);
        settings.setString("SoundsExtra", "kept");
        settings.setString("UserNick", "alice");
        settings.setString("UserPwd", "x");
        settings.remove("Sounds");
        settings.remove("UserPwd");
        settings.remove("NeverStored");
    }
    CSettings settings;
    EXPECT_FALSE(settings.hasValue("Sounds/MasterVolume"));
    EXPECT_FALSE(settings.hasValue("Sounds/Custom/fold/volume"));
    EXPECT_FALSE(settings.hasValue("Sounds/Custom/fold/enabled"));
    EXPECT_FALSE(settings.hasValue("UserPwd"));
    EXPECT_TRUE(settings.getBool("Sound"));
    EXPECT_EQ(settings.getString("SoundsExtra"), "kept");
    EXPECT_EQ(settings.getString("UserNick"), "alice");
    EXPECT_FALSE(userFileText().contains("MasterVolume")) << userFileText().toStdString();
    EXPECT_FALSE(userFileText().contains("fold")) << userFileText().toStdString();
}

TEST_F(SettingsTest, UserScopeWritesAreSeenAtOnce)
{
    CSettings writer;
    CSettings reader;
    writer.setString("LastRunningRevision", "171217");
    EXPECT_EQ(reader.getString("LastRunningRevision"), "171217");
    writer.remove("LastRunningRevision");
    EXPECT_FALSE(reader.hasValue("LastRunningRevision"));
}

TEST_F(SettingsTest, TheFirstGroupIsTheIniSection)
{
    const CStringUtf8 path = iniPath("Loader.ini");
    {
        CSettings ini(path);
        ini.setString("Connection/LobbyAddress", "lobby.example:10000");
        ini.setString("Update-MacOSX/URL", "https://updates.example/");
        ini.setString("TopLevel", "general");
    }
    QFile file(QString::fromUtf8(path.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "written when the object is destroyed";
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Connection]\nLobbyAddress=lobby.example:10000\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[Update-MacOSX]\nURL=https://updates.example/\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[General]\nTopLevel=general\n")) << text.toStdString();
}

// A file written by hand or by the server, in UTF-8.
TEST_F(SettingsTest, ReadsAnIniFileWrittenElsewhere)
{
    const CStringUtf8 path = iniPath("Client.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromUtf8(path.c_str())).absolutePath()));
    {
        QFile file(QString::fromUtf8(path.c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("; a comment\n"
                   "[Connection]\n"
                   "LobbyAddress = lobby.example:10000\n"
                   "Port=9000\n"
                   "[Texts]\n"
                   "Title=Gr\xc3\xbc\xc3\x9f\x65 \xe2\x99\xa0\n"
                   "Quoted=\"a, b\"\n"
                   "Unquoted=https://u1.example/?a=1,2\n");
    }
    CSettings ini(path);
    EXPECT_EQ(ini.getString("Connection/LobbyAddress"), "lobby.example:10000");
    EXPECT_EQ(ini.getInt("Connection/Port"), 9000);
    EXPECT_EQ(ini.getString("Texts/Title"), "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x99\xa0");
    EXPECT_EQ(ini.getString("Texts/Quoted"), "a, b");
    EXPECT_EQ(ini.getString("Texts/Unquoted"), "https://u1.example/?a=1,2");
    EXPECT_FALSE(ini.hasValue("LobbyAddress"));
}

TEST_F(SettingsTest, AnAbsentOrUnreadableIniFileReadsAsEmpty)
{
    const CStringUtf8 paths[] = {iniPath("missing/Client.ini"),
                                 CStringUtf8(m_home->path().toUtf8().constData())};
    for (const CStringUtf8& path : paths) {
        CSettings ini(path);
        EXPECT_FALSE(ini.hasValue("Connection/LobbyAddress"));
        EXPECT_EQ(ini.getString("Connection/LobbyAddress", "none"), "none");
        EXPECT_EQ(ini.getInt("Connection/Port", 5), 5);
    }
}

TEST(ClientBuildIdentityTest, Texts)
{
    EXPECT_EQ(getClientVersion(), "7.9.1.171217");
    EXPECT_EQ(getClientBuildTag(), "origin/support/9.8.1.x.171217");
    EXPECT_EQ(getClientBranch(), "origin/support/9.8.1.x");
}

} // namespace
} // namespace Poker::cc
