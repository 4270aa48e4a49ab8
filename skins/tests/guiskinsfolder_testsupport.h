#pragma once
// A content folder made by the test, with skins of every kind, and a settings store of the
// test's own (never the real user's).

#include "base/qt_text.h"
#include "base/string_utf8.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::gui::testing {

inline const char* const kSkinKindFolders[] = {
    "client", "client_background", "table", "table_background", "felt", "cards", "card_back"};

class CSkinsFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_CONFIG_HOME", m_home->path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmarquistTests"));
        QCoreApplication::setApplicationName(QStringLiteral("skins"));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope,
                               m_home->path() + QStringLiteral("/config"));
            QSettings::setPath(format, QSettings::SystemScope,
                               m_home->path() + QStringLiteral("/system"));
        }
        ASSERT_TRUE(QDir().mkpath(m_home->path() + QStringLiteral("/content/skins")));
    }

    // The content folder with its trailing separator, as the application passes it.
    orv::base::CStringUtf8 content() const
    {
        return utf8(m_home->path() + QStringLiteral("/content/"));
    }
    QString home() const { return m_home->path(); }

    static orv::base::CStringUtf8 utf8(const QString& text) { return orv::base::fromQString(text); }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

    static QByteArray description(const QByteArray& title)
    {
        return "<skin><title value=\"" + title + "\"/><setup src=\"img/setup.png\"/></skin>";
    }

    // A skin folder at `folder`: a "res.xml" whose root carries `name`, a description and a
    // text "skin.name" naming it. Each part can be left out.
    static void writeSkinAt(const QString& folder, const QByteArray& name, bool withRes = true,
                            bool withDescription = true, bool withStrings = true)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        if (withRes) {
            ASSERT_TRUE(writeFile(folder + QStringLiteral("/res.xml"),
                                  "<res name=\"" + name + "\"><panel x=\"1\"/></res>"));
        }
        if (withDescription) {
            ASSERT_TRUE(writeFile(folder + QStringLiteral("/description.xml"), description(name)));
        }
        if (withStrings) {
            ASSERT_TRUE(
                writeFile(folder + QStringLiteral("/strings.txt"), "skin.name:=" + name + "\n"));
        }
    }

    QString skinFolder(const char* kind, const char* name) const
    {
        return m_home->path() + QStringLiteral("/content/skins/") + QLatin1String(kind) +
               QLatin1Char('/') + QLatin1String(name);
    }

    void writeSkin(const char* kind, const char* name, bool withRes = true,
                   bool withDescription = true, bool withStrings = true)
    {
        writeSkinAt(skinFolder(kind, name), QByteArray(kind) + "/" + name, withRes, withDescription,
                    withStrings);
    }

    // The settings store's text under the key, as another part of the client would read it.
    static QString storedValue(const char* key)
    {
        return QSettings().value(QString::fromLatin1(key)).toString();
    }
    static void storeValue(const char* key, const QString& value)
    {
        QSettings().setValue(QString::fromLatin1(key), value);
    }

    std::unique_ptr<QTemporaryDir> m_home;
};

} // namespace Poker::gui::testing
