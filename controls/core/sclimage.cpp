#include "controls/core/sclimage.h"

#include "base/qt_text.h"
#include "config/config_helpers.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/sclimage_private.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <cstring>
#include <utility>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

double sImageDevicePixelRatioOverride = 0.0;

CStringUtf8 quotedImagePath(const CStringUtf8& path)
{
    CStringUtf8 text(path.length() + 3);
    text += '\'';
    text += path;
    text += '\'';
    return text;
}

} // namespace

// --- Screen ---------------------------------------------------------------------------------

double appDevicePixelRatio()
{
    if (sImageDevicePixelRatioOverride > 0.0) {
        return sImageDevicePixelRatioOverride;
    }
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application != nullptr ? application->devicePixelRatio() : 1.0;
}

bool isHighDpiScreen()
{
    return appDevicePixelRatio() > 1.9;
}

void setAppDevicePixelRatioOverride(double ratio)
{
    sImageDevicePixelRatioOverride = ratio > 0.0 ? ratio : 0.0;
}

int logicalInchAndHalfX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
    return static_cast<int>(dpi * 1.5);
}

int logicalInchAndHalfY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    return static_cast<int>(dpi * 1.5);
}

// --- Construction ---------------------------------------------------------------------------

CImage::CImage() = default;

CImage::CImage(int w, int h)
{
    m_pixmap = image_detail::transparentCanvas(w, h, appDevicePixelRatio());
    if (m_pixmap.isNull()) {
        return;
    }
    m_sourceRect = CPosition(0, 0, w, h);
    m_loadedSize = CSize(w, h);
    m_displaySize = m_loadedSize;
}

CImage::CImage(int w, int h, std::uint32_t colour)
{
    m_pixmap = image_detail::transparentCanvas(w, h, 1.0);
    if (m_pixmap.isNull()) {
        return;
    }
    m_pixmap.fill(qColorOf(colour));
    m_sourceRect = CPosition(0, 0, w, h);
    m_loadedSize = CSize(w, h);
    m_displaySize = m_loadedSize;
}

CImage::CImage(const CImage& other) = default;

CImage::CImage(CImage&& other) noexcept = default;

CImage& CImage::operator=(const CImage& other)
{
    if (this != &other) {
        // Through a copy: `other` may live inside this image's own sub-image list.
        CImage copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CImage& CImage::operator=(CImage&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    // An animation's first frame is read again on demand rather than shared.
    if (other.m_animated) {
        m_pixmap = QPixmap();
    } else {
        m_pixmap = std::move(other.m_pixmap);
    }
    m_renderer = std::move(other.m_renderer);
    m_animated = other.m_animated;
    m_path = std::move(other.m_path);
    m_pixelRatio = other.m_pixelRatio;
    m_sourceRect = other.m_sourceRect;
    m_loadedSize = other.m_loadedSize;
    m_displaySize = other.m_displaySize;
    m_brightness = other.m_brightness;
    m_opacity = other.m_opacity;
    m_pending = other.m_pending;
    m_cachePixmap = other.m_cachePixmap;
    // Last: `other` may be an element of the list being replaced.
    m_subImages = std::move(other.m_subImages);
    return *this;
}

CImage::~CImage() = default;

void CImage::clear()
{
    const bool cachePixmap = m_cachePixmap;
    *this = CImage();
    m_cachePixmap = cachePixmap;
}

void CImage::setPixmap(const QPixmap& pixmap)
{
    const QPixmap taken = pixmap; // may be one of this image's own pixmaps
    m_pixmap = taken;
    m_path = CStringUtf8();
    m_pixelRatio = Poker::common::roundToInt(taken.devicePixelRatio());
    m_renderer.reset();
    m_animated = false;
    m_subImages.clear();
    if (taken.isNull()) {
        m_sourceRect = CPosition();
        m_loadedSize = CSize();
    } else {
        const double ratio = taken.devicePixelRatio();
        m_loadedSize = CSize(static_cast<int>(taken.width() / ratio),
                             static_cast<int>(taken.height() / ratio));
        m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    }
    m_displaySize = m_loadedSize;
    m_brightness = 255;
    m_opacity = 255;
    m_pending = false;
}

// --- Loading --------------------------------------------------------------------------------

bool CImage::load(const CStringUtf8& path, const CPosition& crop)
{
    clear();
    image_detail::CImageCaches& caches = image_detail::imageCaches();
    if (caches.pixmaps.size() > kPixmapCacheLimit) {
        caches.pixmaps.clear();
    }
    if (path.isEmpty()) {
        image_detail::warn("Image load without a path");
        return false;
    }
    int ratio = 1;
    const CStringUtf8 resolved =
        isHighDpiScreen() ? image_detail::resolveDensity(
                                path, Poker::common::roundToInt(appDevicePixelRatio()), &ratio)
                          : path;
    const bool hasCrop = crop.width >= 1 && crop.height >= 1;
    const image_detail::ESourceKind kind = image_detail::sourceKindOf(resolved);

    if (kind == image_detail::ESourceKind::Svg) {
        std::shared_ptr<QSvgRenderer> renderer;
        const auto hit = caches.renderers.find(resolved);
        if (hit != caches.renderers.end()) {
            if (hit->second && hit->second->isValid()) {
                renderer = hit->second;
            } else {
                caches.renderers.erase(hit);
            }
        }
        if (!renderer) {
            QByteArray bytes;
            if (!image_detail::readFileBytes(resolved, &bytes)) {
                clear();
                return false;
            }
            renderer = image_detail::makeSvgRenderer(bytes, quotedImagePath(resolved));
            if (!renderer) {
                clear();
                return false;
            }
            caches.renderers[resolved] = renderer;
            const QRect box = renderer->viewBox();
            caches.sizes[resolved] = CSize(box.width(), box.height());
        }
        const QRect box = renderer->viewBox();
        m_renderer = std::move(renderer);
        m_loadedSize = CSize(box.width(), box.height());
    } else {
        if (kind == image_detail::ESourceKind::MaybeAnimated) {
            QByteArray bytes;
            if (!image_detail::readFileBytes(resolved, &bytes)) {
                clear();
                return false;
            }
            CSize frame;
            if (image_detail::isAnimation(bytes, &frame)) {
                m_animated = true;
                m_loadedSize = frame;
            }
        }
        if (!m_animated) {
            QPixmap pixmap = image_detail::cachedRasterFile(resolved);
            if (pixmap.isNull()) {
                clear();
                return false;
            }
            if (isHighDpiScreen()) {
                pixmap.setDevicePixelRatio(ratio);
            }
            if (hasCrop) {
                const double pixmapRatio = pixmap.devicePixelRatio();
                pixmap = pixmap.copy(QRect(static_cast<int>(crop.left() * pixmapRatio),
                                           static_cast<int>(crop.top() * pixmapRatio),
                                           static_cast<int>(crop.width * pixmapRatio),
                                           static_cast<int>(crop.height * pixmapRatio)));
                pixmap.setDevicePixelRatio(pixmapRatio);
            }
            // A file named like a density variant carries its own ratio; on an ordinary
            // screen every pixel is one logical pixel.
            if (!isHighDpiScreen()) {
                pixmap.setDevicePixelRatio(1.0);
            }
            const double pixmapRatio = pixmap.devicePixelRatio();
            m_loadedSize = CSize(static_cast<int>(pixmap.width() / pixmapRatio),
                                 static_cast<int>(pixmap.height() / pixmapRatio));
            m_pixmap = std::move(pixmap);
        }
    }

    m_pixelRatio = ratio;
    m_sourceRect = hasCrop ? crop : CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    m_displaySize = m_sourceRect.size();
    m_path = path;
    if (m_renderer && m_cachePixmap) {
        renderSvg();
    }
    return true;
}

bool CImage::loadFromData(const char* data, int size)
{
    clear();
    if (data == nullptr || size <= 0) {
        image_detail::warn("Image data is empty");
        return false;
    }
    const QByteArray bytes(data, size);
    const CStringUtf8 what("image data");
    if (size >= 5 && std::memcmp(data, "<?xml", 5) == 0) {
        std::shared_ptr<QSvgRenderer> renderer = image_detail::makeSvgRenderer(bytes, what);
        if (!renderer) {
            return false;
        }
        const QRect box = renderer->viewBox();
        m_renderer = std::move(renderer);
        m_loadedSize = CSize(box.width(), box.height());
        m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
        m_displaySize = m_loadedSize;
        return true;
    }
    if (image_detail::isAnimation(bytes, nullptr)) {
        m_animated = true;
        return true;
    }
    QPixmap pixmap = image_detail::decodeRaster(bytes, what);
    if (pixmap.isNull()) {
        return false;
    }
    const double ratio = pixmap.devicePixelRatio();
    m_loadedSize =
        CSize(static_cast<int>(pixmap.width() / ratio), static_cast<int>(pixmap.height() / ratio));
    m_sourceRect = CPosition(0, 0, m_loadedSize.width, m_loadedSize.height);
    m_displaySize = m_loadedSize;
    m_pixmap = std::move(pixmap);
    return true;
}

CSize CImage::imageSize(const CStringUtf8& path)
{
    image_detail::CImageCaches& caches = image_detail::imageCaches();
    const auto hit = caches.sizes.find(path);
    if (hit != caches.sizes.end()) {
        return hit->second;
    }
    if (!image_detail::fileExists(path)) {
        return CSize();
    }
    QByteArray bytes;
    if (!image_detail::readFileBytes(path, &bytes)) {
        return CSize();
    }
    CSize size;
    const image_detail::ESourceKind kind = image_detail::sourceKindOf(path);
    if (kind == image_detail::ESourceKind::Svg) {
        QByteArray text;
        if (!image_detail::svgTextOf(bytes, quotedImagePath(path), &text)) {
            return CSize();
        }
        size = image_detail::svgReaderSize(text);
        if (size.width < 1 || size.height < 1) {
            std::shared_ptr<QSvgRenderer> renderer =
                image_detail::makeSvgRenderer(text, quotedImagePath(path));
            if (!renderer) {
                return CSize();
            }
            const QRect box = renderer->viewBox();
            size = CSize(box.width(), box.height());
            caches.renderers[path] = std::move(renderer);
        }
    } else if (kind != image_detail::ESourceKind::MaybeAnimated ||
               !image_detail::isAnimation(bytes, &size)) {
        size = image_detail::rasterReaderSize(bytes);
    }
    if (size.width >= 1 && size.height >= 1) {
        caches.sizes[path] = size;
    }
    return size;
}

void CImage::clearCaches()
{
    image_detail::CImageCaches& caches = image_detail::imageCaches();
    caches.sizes.clear();
    caches.pixmaps.clear();
    caches.renderers.clear();
}

void CImage::removeFromCaches(const CStringUtf8& prefix)
{
    image_detail::CImageCaches& caches = image_detail::imageCaches();
    const auto purge = [&prefix](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            it = it->first.startsWith(prefix) ? map.erase(it) : std::next(it);
        }
    };
    purge(caches.renderers);
    purge(caches.pixmaps);
    purge(caches.sizes);
}

CImage::CacheCounts CImage::cacheCounts()
{
    const image_detail::CImageCaches& caches = image_detail::imageCaches();
    CacheCounts counts;
    counts.renderers = caches.renderers.size();
    counts.pixmaps = caches.pixmaps.size();
    counts.sizes = caches.sizes.size();
    return counts;
}

bool CImage::isPixmapCached(const CStringUtf8& key)
{
    const image_detail::CImageCaches& caches = image_detail::imageCaches();
    return caches.pixmaps.find(key) != caches.pixmaps.end();
}

// --- Queries --------------------------------------------------------------------------------

bool CImage::isNull() const
{
    return !m_renderer && !m_animated && m_pixmap.isNull() && !m_pending;
}

bool CImage::isScaled() const
{
    return m_sourceRect.size() != m_displaySize;
}

double CImage::scaleFactorX() const
{
    if (m_sourceRect.width <= 0 || !isScaled()) {
        return 1.0;
    }
    return static_cast<double>(m_displaySize.width) / m_sourceRect.width;
}

double CImage::scaleFactorY() const
{
    if (m_sourceRect.height <= 0 || !isScaled()) {
        return 1.0;
    }
    return static_cast<double>(m_displaySize.height) / m_sourceRect.height;
}

CStringUtf8 CImage::resolvedPath() const
{
    if (!isHighDpiScreen() || m_path.isEmpty()) {
        return m_path;
    }
    int ratio = 1;
    return image_detail::resolveDensity(m_path, Poker::common::roundToInt(appDevicePixelRatio()),
                                        &ratio);
}

CStringUtf8 CImage::svgRenderKey() const
{
    CStringUtf8 key(m_path.length() + 64);
    key += m_path;
    key += " (";
    key += CStringUtf8::fromInt(m_sourceRect.x);
    key += ',';
    key += CStringUtf8::fromInt(m_sourceRect.y);
    key += ' ';
    key += CStringUtf8::fromInt(m_sourceRect.width);
    key += 'x';
    key += CStringUtf8::fromInt(m_sourceRect.height);
    key += ") (";
    key += CStringUtf8::fromInt(m_displaySize.width);
    key += 'x';
    key += CStringUtf8::fromInt(m_displaySize.height);
    key += ") ";
    key += CStringUtf8::fromInt(m_pixelRatio);
    return key;
}

// --- Pixels ---------------------------------------------------------------------------------

QPixmap& CImage::pixmap()
{
    ensureRendered();
    return m_pixmap;
}

const QPixmap& CImage::pixmap() const
{
    ensureRendered();
    return m_pixmap;
}

bool CImage::ensureRendered() const
{
    if (m_pixmap.isNull()) {
        if (m_renderer) {
            renderSvg();
        } else if (m_animated) {
            readAnimatedFirstFrame();
        }
    }
    return !m_pixmap.isNull();
}

void CImage::readAnimatedFirstFrame() const
{
    if (m_path.isEmpty()) {
        return;
    }
    QPixmap frame = image_detail::cachedRasterFile(resolvedPath());
    if (frame.isNull()) {
        return;
    }
    frame.setDevicePixelRatio(isHighDpiScreen() ? m_pixelRatio : 1);
    m_pixmap = std::move(frame);
}

void CImage::renderSvg() const
{
    if (!m_renderer || m_displaySize.width < 1 || m_displaySize.height < 1) {
        return;
    }
    const bool plain = m_subImages.empty() && m_brightness == 255 && m_opacity == 255;
    CStringUtf8 key;
    image_detail::CImageCaches& caches = image_detail::imageCaches();
    if (plain) {
        key = svgRenderKey();
        const auto hit = caches.pixmaps.find(key);
        if (hit != caches.pixmaps.end()) {
            m_pixmap = hit->second;
            return;
        }
    }
    QPixmap canvas = image_detail::transparentCanvas(m_displaySize.width, m_displaySize.height,
                                                     appDevicePixelRatio());
    if (canvas.isNull()) {
        return;
    }
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        renderSvgInto(painter, CPoint(0, 0), m_displaySize);
    }
    m_pixmap = std::move(canvas);
    paintSubImagesOnPixmap();
    if (plain) {
        caches.pixmaps[key] = m_pixmap;
    }
}

void CImage::setSourceRect(const CPosition& rect)
{
    if (rect == m_sourceRect || rect.isNull() || m_path.isEmpty()) {
        return;
    }
    m_sourceRect = rect;
    m_displaySize = rect.size();
    if (isNull() || m_pending) {
        return;
    }
    if (!m_subImages.empty()) {
        unload();
        reload();
        return;
    }
    if (m_renderer) {
        if (!m_pixmap.isNull()) {
            m_pixmap = QPixmap();
            renderSvg();
        }
        return;
    }
    if (m_animated) {
        m_pixmap = QPixmap();
        return;
    }
    // The pixels held may already be cropped or scaled: the rectangle is in the file's
    // coordinates, so it is read from the file (the pixmap cache makes that cheap).
    m_pixmap = QPixmap();
    m_pending = true;
    reload();
}

void CImage::setCachePixmap(bool on)
{
    if (on == m_cachePixmap) {
        return;
    }
    m_cachePixmap = on;
    if (!m_renderer) {
        return;
    }
    if (on) {
        if (m_pixmap.isNull()) {
            renderSvg();
        }
    } else {
        m_pixmap = QPixmap();
    }
}

void CImage::unload()
{
    if (isNull()) {
        return;
    }
    if (m_renderer || m_animated) {
        m_pixmap = QPixmap();
    } else if (!m_path.isEmpty() && !m_pending) {
        m_pending = true;
        m_pixmap = QPixmap();
    }
    for (CSubImage& sub : m_subImages) {
        sub.image.unload();
    }
}

void CImage::reload()
{
    if (!m_pending) {
        for (CSubImage& sub : m_subImages) {
            if (sub.image.m_pending) {
                sub.image.reload();
            }
        }
        return;
    }
    if (m_path.isEmpty()) {
        return;
    }
    CImage fresh;
    if (!fresh.load(m_path)) {
        return;
    }
    if (m_sourceRect != fresh.m_sourceRect) {
        CImage cropped;
        fresh.copyRect(m_sourceRect, cropped, CPoint(-1, -1));
        fresh = std::move(cropped);
    }
    if (m_sourceRect.size() != m_displaySize) {
        CImage resized;
        fresh.scaled(m_displaySize.width, m_displaySize.height, resized);
        fresh = std::move(resized);
    }
    if (m_brightness != 255) {
        CImage darkened;
        fresh.drawRectTo(fresh.rect(), 0, 0, darkened, m_brightness, true);
        fresh = std::move(darkened);
    }
    if (m_opacity != 255) {
        CImage faded;
        fresh.drawRectTo(fresh.rect(), 0, 0, faded, m_opacity, false);
        fresh = std::move(faded);
    }
    if (fresh.m_pixmap.isNull()) {
        return;
    }
    m_pixmap = fresh.m_pixmap;
    m_pending = false;
    drawSubImages();
}

} // namespace Poker::scl
