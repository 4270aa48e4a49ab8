#pragma once
// Pictures for the picture loader's tests: PNG files of given sizes written into a test skin,
// and a data provider that counts what the loader asks of the real one.

#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"
#include "skins/guiresdataprovider.h"
#include "skins/tests/guiresloader_testskin.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace Poker::gui::testskin {

// Writes a PNG of the size, filled with one colour, at the skin-relative name ("../" leaves).
inline void writePicture(const CTestSkinFolder& skin, const std::string& name, int width,
                         int height)
{
    skin.write(name, "");
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(0xFF336699u);
    ASSERT_TRUE(picture.save(QString::fromUtf8(skin.root().c_str()) + QStringLiteral("/") +
                             QString::fromStdString(name)))
        << name;
}

// Forwards to another provider and counts decodes, header reads and file reads.
class CCountingDataProvider : public IResDataProvider
{
public:
    explicit CCountingDataProvider(IResDataProvider& inner) : m_inner(inner) {}

    void SetRoot(const orv::base::CStringUtf8& path) override { m_inner.SetRoot(path); }
    const orv::base::CStringUtf8& GetRoot() const override { return m_inner.GetRoot(); }
    orv::base::CStringUtf8 GetFullPath(const orv::base::CStringUtf8& name) const override
    {
        return m_inner.GetFullPath(name);
    }
    std::int32_t GetFileSize(const orv::base::CStringUtf8& name) const override
    {
        return m_inner.GetFileSize(name);
    }
    bool ReadFile(const orv::base::CStringUtf8& name, char* buffer,
                  std::int32_t capacity) const override
    {
        ++reads;
        return m_inner.ReadFile(name, buffer, capacity);
    }
    bool LoadImage(const orv::base::CStringUtf8& name, scl::CImage& image) const override
    {
        ++decodes;
        lastDecoded = name;
        return m_inner.LoadImage(name, image);
    }
    bool GetImageSize(const orv::base::CStringUtf8& name, scl::CSize& size) const override
    {
        ++headers;
        return m_inner.GetImageSize(name, size);
    }

    mutable int decodes = 0;
    mutable int headers = 0;
    mutable int reads = 0;
    mutable orv::base::CStringUtf8 lastDecoded;

private:
    IResDataProvider& m_inner;
};

} // namespace Poker::gui::testskin
