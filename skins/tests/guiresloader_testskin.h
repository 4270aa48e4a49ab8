#pragma once
// A skin folder in a temporary directory for the loader's tests: files written from texts,
// the application language set for the test and restored after it.

#include "base/string_utf8.h"
#include "config/converters/application_texts.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Poker::gui::testskin {

inline orv::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return orv::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Sets the application language for one scope.
class CLanguageScope
{
public:
    explicit CLanguageScope(const char* tag) : m_previous(applicationLanguage())
    {
        setApplicationLanguage(tag);
    }
    ~CLanguageScope() { setApplicationLanguage(m_previous); }
    CLanguageScope(const CLanguageScope&) = delete;
    CLanguageScope& operator=(const CLanguageScope&) = delete;

private:
    orv::base::CStringUtf8 m_previous;
};

// A temporary folder holding a skin folder "skin" (the provider's root) and room beside it.
class CTestSkinFolder
{
public:
    CTestSkinFolder()
    {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("skin")));
        m_provider.SetRoot(root());
    }

    // The skin folder.
    orv::base::CStringUtf8 root() const { return utf8(m_dir.path() + QStringLiteral("/skin")); }
    // The temporary folder that holds the skin folder.
    QString outerPath() const { return m_dir.path(); }

    // Writes a file relative to the skin folder (or, with a leading "../", beside it).
    void write(const std::string& name, const std::string& content) const
    {
        const QString path = m_dir.path() + QStringLiteral("/skin/") + QString::fromStdString(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    // Writes "res.xml" and loads it into the loader.
    void loadXml(const std::string& xml, bool withTags = true)
    {
        write("res.xml", xml);
        m_loader = std::make_unique<CResLoader>(&m_provider, withTags ? &m_tags : nullptr);
        m_loader->load(m_provider.GetFullPath("res.xml"));
    }

    CResLoader& loader() { return *m_loader; }
    CResFSDataProviderWithNLS& provider() { return m_provider; }

private:
    QTemporaryDir m_dir;
    CResFSDataProviderWithNLS m_provider;
    CNLSTagProvider m_tags;
    std::unique_ptr<CResLoader> m_loader;
};

} // namespace Poker::gui::testskin
