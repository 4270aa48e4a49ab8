#pragma once
// Pictures for the image tests, made at test time in a temporary folder, and the small
// helpers around them: an injected device pixel ratio and a look at the image log.

#include "base/logging/logging_manager.h"
#include "base/string_utf8.h"
#include "controls/core/sclimage.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Poker::scl::imagetest {

inline orv::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return orv::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QImage solid(int w, int h, const QColor& colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Left half one colour, right half the other.
inline QImage halves(int w, int h, const QColor& left, const QColor& right)
{
    QImage image = solid(w, h, left);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // a transparent half too
    painter.fillRect(w / 2, 0, w - w / 2, h, right);
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// The pixel as a QColor; the image is read back at its own pixel size.
inline QColor pixelAt(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

inline std::string describe(const QColor& colour)
{
    return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue()) + "," + std::to_string(colour.alpha());
}

// An SVG document of w x h whose left half is red and right half blue.
inline QByteArray svgHalves(int w, int h)
{
    return QStringLiteral("<?xml version=\"1.0\"?>"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">"
                          "<rect x=\"0\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"#ff0000\"/>"
                          "<rect x=\"%3\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"#0000ff\"/>"
                          "</svg>")
        .arg(w)
        .arg(h)
        .arg(w / 2)
        .toUtf8();
}

// Sets the device pixel ratio that images see for the length of a test.
class ScopedDevicePixelRatio
{
public:
    explicit ScopedDevicePixelRatio(double ratio) { setAppDevicePixelRatioOverride(ratio); }
    ~ScopedDevicePixelRatio() { setAppDevicePixelRatioOverride(0.0); }
    ScopedDevicePixelRatio(const ScopedDevicePixelRatio&) = delete;
    ScopedDevicePixelRatio& operator=(const ScopedDevicePixelRatio&) = delete;
};

// What the image log received since construction (records wait in the logging manager's
// start-up buffer in the test programs).
class ImageLogWatch
{
public:
    ImageLogWatch() : m_start(text().size()) {}

    std::string since() const
    {
        const std::string all = text();
        return all.size() >= m_start ? all.substr(m_start) : all;
    }
    bool warned() const
    {
        return since().find("-WARN :") != std::string::npos &&
               since().find("[Scl.Image]") != std::string::npos;
    }

private:
    static std::string text()
    {
        return orv::base::logging::CLoggingManager::instance().startupBufferText().toStdString();
    }

    std::size_t m_start;
};

// A temporary folder of pictures; the image caches start and end empty.
class ImageFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CImage::clearCaches();
    }
    void TearDown() override
    {
        CImage::clearCaches();
        setAppDevicePixelRatioOverride(0.0);
    }

    QString qpath(const QString& name) const { return m_dir.filePath(name); }
    orv::base::CStringUtf8 path(const QString& name) const { return utf8(qpath(name)); }
    orv::base::CStringUtf8 folder() const { return utf8(m_dir.path() + QStringLiteral("/")); }

    orv::base::CStringUtf8 writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(qpath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    orv::base::CStringUtf8 writePng(const QString& name, const QImage& image) const
    {
        return writeBytes(name, encoded(image, "PNG"));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace Poker::scl::imagetest
