// Composition and drawing: images drawn into images (recorded as sub-images), crops, scaling
// from the sources, masks, recolouring, painting and encoding.

#include "config/config_helpers.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclimage_private.h"

#include <QBitmap>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace Poker::scl {

using Poker::common::roundToInt;

namespace {

constexpr QPainter::RenderHints kSmoothHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// Pixel comparison of two path-less images is done only up to this many pixels.
constexpr int kMaxComparedPixels = 256 * 256;
// Scaling tries density variants from the enlargement down to 2, at most from this one.
constexpr int kMaxDensityVariant = 8;
// Opacity of the pixmaps drawn over sub-images, by cache key; emptied when it grows past this.
constexpr std::size_t kMaxOpacityEntries = 512;

std::unordered_map<qint64, bool>& opaquePixmapMemo()
{
    static std::unordered_map<qint64, bool> memo;
    return memo;
}

bool everyPixelOpaque(const QPixmap& pixmap)
{
    if (!pixmap.hasAlphaChannel()) {
        return true;
    }
    std::unordered_map<qint64, bool>& memo = opaquePixmapMemo();
    const auto hit = memo.find(pixmap.cacheKey());
    if (hit != memo.end()) {
        return hit->second;
    }
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
        }
    }
    if (memo.size() >= kMaxOpacityEntries) {
        memo.clear();
    }
    memo.emplace(pixmap.cacheKey(), opaque);
    return opaque;
}

QRect devicePixelRect(const CPosition& logical, double ratio)
{
    return QRect(static_cast<int>(logical.left() * ratio), static_cast<int>(logical.top() * ratio),
                 static_cast<int>(logical.width * ratio), static_cast<int>(logical.height * ratio));
}

// Fills the destination with dark grey at alpha 255 - brightness, only where the pixmap the
// painter paints on is not transparent.
void darkenOnPixmap(QPainter& painter, const QRectF& destination, std::uint8_t brightness)
{
    QPaintDevice* device = painter.device();
    if (brightness == 255 || device == nullptr || device->devType() != QInternal::Pixmap) {
        return;
    }
    const QPixmap& target = *static_cast<const QPixmap*>(device);
    const double ratio = target.devicePixelRatio();
    const QTransform transform = painter.worldTransform();
    const QRect bounds(0, 0, static_cast<int>(target.width() / ratio),
                       static_cast<int>(target.height() / ratio));
    const QRect area = transform.mapRect(destination).toAlignedRect() & bounds;
    if (area.isEmpty()) {
        return;
    }
    // The region of the darkened area only: the same clip as the whole pixmap's region
    // intersected with it, at a fraction of the cost on large canvases.
    QPixmap part = target.copy(
        devicePixelRect(CPosition(area.x(), area.y(), area.width(), area.height()), ratio));
    part.setDevicePixelRatio(ratio);
    const QRegion clip = regionFromPixmap(part).translated(area.topLeft());
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.setClipRegion(clip, Qt::ReplaceClip);
    painter.setWorldTransform(transform);
    painter.fillRect(destination, QColor(64, 64, 64, 255 - brightness));
    painter.restore();
}

bool isPaintableDevice(const QPaintDevice* device)
{
    return device != nullptr && device->width() > 0 && device->height() > 0;
}

} // namespace

// Helpers with access to the image's fields.
struct CImageAccess
{
    // The same picture at the same size: what a redraw of one part of a composition gives.
    static bool sameContent(const CImage& a, const CImage& b)
    {
        if (a.m_renderer != b.m_renderer || a.m_animated != b.m_animated || a.m_path != b.m_path ||
            a.m_sourceRect != b.m_sourceRect || a.m_displaySize != b.m_displaySize ||
            a.m_brightness != b.m_brightness || a.m_opacity != b.m_opacity ||
            a.m_subImages.size() != b.m_subImages.size()) {
            return false;
        }
        if (a.m_path.isEmpty() && !a.m_renderer && !a.m_animated) {
            if (a.m_pixmap.cacheKey() != b.m_pixmap.cacheKey()) {
                if (a.m_pixmap.size() != b.m_pixmap.size() ||
                    a.m_pixmap.width() * a.m_pixmap.height() > kMaxComparedPixels ||
                    a.m_pixmap.toImage() != b.m_pixmap.toImage()) {
                    return false;
                }
            }
        }
        for (std::size_t i = 0; i < a.m_subImages.size(); ++i) {
            if (a.m_subImages[i].point != b.m_subImages[i].point ||
                !sameContent(a.m_subImages[i].image, b.m_subImages[i].image)) {
                return false;
            }
        }
        return true;
    }

    // Hides everything under it: fully opaque pixels at full opacity.
    static bool coversOpaquely(const CImage& layer)
    {
        if (layer.m_opacity != 255 || layer.m_renderer || layer.m_animated || layer.m_pending ||
            layer.m_pixmap.isNull()) {
            return false;
        }
        return everyPixelOpaque(layer.m_pixmap);
    }

    // Records a drawn layer. An earlier record of the same picture at the same point, and any
    // earlier record that an opaque layer covers whole, is replaced: the pixels no longer
    // show it differently, and a composition redrawn every step keeps a list of constant
    // length.
    static void addSubImage(CImage& target, const CPoint& at, CImage&& layer)
    {
        const QRect area(at.x, at.y, layer.m_displaySize.width, layer.m_displaySize.height);
        int opaque = -1; // not yet known
        auto& list = target.m_subImages;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const CSubImage& sub) {
                                      if (sub.point == at && sameContent(sub.image, layer)) {
                                          return true;
                                      }
                                      const QRect earlier(sub.point.x, sub.point.y,
                                                          sub.image.m_displaySize.width,
                                                          sub.image.m_displaySize.height);
                                      if (!area.contains(earlier)) {
                                          return false;
                                      }
                                      if (opaque < 0) {
                                          opaque = coversOpaquely(layer) ? 1 : 0;
                                      }
                                      return opaque == 1;
                                  }),
                   list.end());
        list.push_back(CSubImage{at, std::move(layer)});
    }

    // Paints one sub-image (SVG rendered, raster from a reloaded copy when pending).
    static void paintSubImage(QPainter& painter, const CSubImage& sub, const CPoint& offset)
    {
        const CImage& image = sub.image;
        const CPoint at(sub.point.x + offset.x, sub.point.y + offset.y);
        if (image.isSvg()) {
            image.renderSvgInto(painter, at, image.m_displaySize);
            return;
        }
        const CImage* source = &image;
        CImage reloaded;
        if (image.m_pending) {
            reloaded = image;
            reloaded.reload();
            if (reloaded.m_pending) {
                return;
            }
            source = &reloaded;
        }
        if (source->isNull()) {
            return;
        }
        const QPixmap& pixels = source->pixmap();
        drawPixmapInto(pixels, painter, CPosition(),
                       CPosition(at.x, at.y, image.m_displaySize.width, image.m_displaySize.height),
                       source->m_brightness, source->m_opacity);
    }

    static void scaleSubImage(CSubImage& sub, double fx, double fy)
    {
        sub.point = CPoint(static_cast<int>(sub.point.x * fx), static_cast<int>(sub.point.y * fy));
        const int w = static_cast<int>(sub.image.m_displaySize.width * fx);
        const int h = static_cast<int>(sub.image.m_displaySize.height * fy);
        if (w < 1 || h < 1) {
            sub.image.clear(); // too small to show; skipped when drawn
            return;
        }
        CImage resized;
        sub.image.scaled(w, h, resized);
        sub.image = std::move(resized);
    }
};

// --- Drawing into images --------------------------------------------------------------------

void CImage::drawRectTo(const CPosition& r, int x, int y, CImage& target, std::uint8_t value,
                        bool isBrightness) const
{
    if (isNull()) {
        return;
    }
    if (&target == this) {
        const CImage source(*this);
        source.drawRectTo(r, x, y, target, value, isBrightness);
        return;
    }
    // What lies beyond the target's left or top edge is cut off, not squeezed in.
    CPosition source(r.left(), r.top(), r.width, r.height);
    if (x < 0) {
        source.x -= x;
        source.width += x;
    }
    if (y < 0) {
        source.y -= y;
        source.height += y;
    }
    const int w = source.width;
    const int h = source.height;
    if (w <= 0 || h <= 0) {
        return;
    }
    const CPoint at(std::max(x, 0), std::max(y, 0));

    bool recordAsSubImage = true;
    if (target.isNull()) {
        if (x > 0 || y > 0) {
            // The canvas holds the whole drawing, the empty margin included.
            target = CImage(at.x + w, at.y + h);
            if (target.isNull()) {
                return;
            }
        } else {
            target = *this;
            recordAsSubImage = false;
            if (!m_pending && !(target.isSvg() && !target.m_cachePixmap)) {
                target.m_pixmap = image_detail::transparentCanvas(w, h, appDevicePixelRatio());
            }
        }
    }
    CImage layer;
    if (recordAsSubImage) {
        layer = *this;
    }
    CImage& drawn = recordAsSubImage ? layer : target;
    if (isBrightness) {
        drawn.m_brightness = value;
    } else {
        drawn.m_opacity = value;
    }
    const double fx = m_displaySize.width > 0
                          ? static_cast<double>(m_sourceRect.width) / m_displaySize.width
                          : 1.0;
    const double fy = m_displaySize.height > 0
                          ? static_cast<double>(m_sourceRect.height) / m_displaySize.height
                          : 1.0;
    const bool whole =
        source.x == 0 && source.y == 0 && w == m_displaySize.width && h == m_displaySize.height;
    drawn.m_sourceRect.x += roundToInt(source.x * fx);
    drawn.m_sourceRect.width = roundToInt(source.width * fx);
    drawn.m_sourceRect.y += roundToInt(source.y * fy);
    drawn.m_sourceRect.height = roundToInt(source.height * fy);
    drawn.m_displaySize = CSize(w, h);
    if (!whole) {
        // Sub-images keep their places in the part shown.
        for (CSubImage& sub : drawn.m_subImages) {
            sub.point = CPoint(sub.point.x - source.x, sub.point.y - source.y);
        }
    }

    if (target.isSvg() && !target.m_cachePixmap && !target.m_pixmap.isNull()) {
        target.m_pixmap = QPixmap();
    }
    if (!m_pending && !target.m_pixmap.isNull()) {
        const QPixmap& pixels = pixmap();
        if (!pixels.isNull()) {
            QPainter painter(&target.m_pixmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawPixmapInto(pixels, painter, source, CPosition(at.x, at.y, w, h),
                           isBrightness ? value : 255, isBrightness ? 255 : value);
            if (recordAsSubImage && !whole && !isSvg()) {
                // The record shows the part drawn, not the whole source.
                QPixmap part = pixels.copy(devicePixelRect(source, pixels.devicePixelRatio()));
                part.setDevicePixelRatio(pixels.devicePixelRatio());
                layer.m_pixmap = part;
            }
        }
    }
    if (drawn.isSvg() && !drawn.m_pixmap.isNull() && (!drawn.m_cachePixmap || !whole)) {
        drawn.m_pixmap = QPixmap();
    }
    if (recordAsSubImage) {
        CImageAccess::addSubImage(target, at, std::move(layer));
    }
}

void CImage::drawTo(int x, int y, CImage& target, std::uint8_t brightness) const
{
    drawRectTo(rect(), x, y, target, brightness, true);
}

void CImage::drawToWithOpacity(int x, int y, CImage& target, std::uint8_t opacity) const
{
    drawRectTo(rect(), x, y, target, opacity, false);
}

void CImage::copyRect(const CPosition& rectangle, CImage& target, const CPoint& point) const
{
    if (isNull() || rectangle.isNull()) {
        return;
    }
    if (&target == this) {
        const CImage source(*this);
        source.copyRect(rectangle, target, point);
        return;
    }
    CPoint at = point;
    if (at == CPoint(-1, -1)) {
        target.clear();
        at = CPoint(0, 0);
    }
    if (rectangle.left() == 0 && rectangle.top() == 0 && rectangle.size() == m_displaySize &&
        target.isNull() && at == CPoint(0, 0)) {
        target = *this;
        return;
    }
    drawRectTo(rectangle, at.x, at.y, target, 255, false);
}

void CImage::drawOnCanvas(int x, int canvasWidth, int y, int canvasHeight, CImage& target) const
{
    QPixmap canvas =
        image_detail::transparentCanvas(canvasWidth, canvasHeight, appDevicePixelRatio());
    if (canvas.isNull()) {
        return;
    }
    const CImage* source = this;
    CImage reloaded;
    if (m_pending) {
        reloaded = *this;
        reloaded.reload();
        source = &reloaded;
    }
    if (!source->isNull() && !source->m_pending) {
        const QPixmap& pixels = source->pixmap();
        if (!pixels.isNull()) {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawPixmapInto(pixels, painter, CPosition(),
                           CPosition(x, y, m_displaySize.width, m_displaySize.height), 255, 255);
        }
    }
    target.setPixmap(canvas);
}

// --- Scaling --------------------------------------------------------------------------------

void CImage::scaled(int w, int h, CImage& result) const
{
    if (&result == this) {
        const CImage source(*this);
        source.scaled(w, h, result);
        return;
    }
    if (w == m_displaySize.width && h == m_displaySize.height) {
        result = *this;
        return;
    }
    if (w < 1 || h < 1) {
        image_detail::warn("Image scaled to a size below 1: ", orv::base::CStringUtf8::fromInt(w),
                           "x", orv::base::CStringUtf8::fromInt(h));
        result.clear();
        return;
    }
    result = *this;
    result.m_pixmap = QPixmap();
    result.m_displaySize = CSize(w, h);
    if (m_displaySize.width > 0 && m_displaySize.height > 0) {
        const double fx = static_cast<double>(w) / m_displaySize.width;
        const double fy = static_cast<double>(h) / m_displaySize.height;
        for (CSubImage& sub : result.m_subImages) {
            CImageAccess::scaleSubImage(sub, fx, fy);
        }
    }
    if (isSvg()) {
        if (result.m_cachePixmap) {
            result.pixmap();
        }
        return;
    }
    if (result.m_animated || isNull() || m_pending) {
        return; // a pending image takes its new size when it is reloaded
    }
    const bool baseHidden =
        std::any_of(m_subImages.begin(), m_subImages.end(), [this](const CSubImage& sub) {
            return sub.point == CPoint(0, 0) && sub.image.width() >= m_displaySize.width &&
                   sub.image.height() >= m_displaySize.height &&
                   CImageAccess::coversOpaquely(sub.image);
        });
    if (baseHidden) {
        // An opaque sub-image covers the whole image (a table's felt): the image's own
        // pixels would be painted over at once, so they are not scaled.
        result.m_pixmap = image_detail::transparentCanvas(w, h, appDevicePixelRatio());
    } else {
        scaleRasterPixels(w, h, result);
    }
    if (m_brightness != 255) {
        CImage darkened;
        result.drawRectTo(result.rect(), 0, 0, darkened, m_brightness, true);
        result = std::move(darkened);
    }
    if (m_opacity != 255) {
        CImage faded;
        result.drawRectTo(result.rect(), 0, 0, faded, m_opacity, false);
        result = std::move(faded);
    }
    result.drawSubImages();
}

void CImage::scaleRasterPixels(int w, int h, CImage& result) const
{
    const double ratio = appDevicePixelRatio();
    if (ratio <= 1.9 && !m_path.isEmpty() && !m_pixmap.isNull() && m_displaySize.width > 0 &&
        m_displaySize.height > 0) {
        const double pixmapRatio = m_pixmap.devicePixelRatio();
        const double enlargement = std::min(ratio * w / (pixmapRatio * m_displaySize.width),
                                            ratio * h / (pixmapRatio * m_displaySize.height));
        if (enlargement > 1.5) {
            for (int n = std::min(roundToInt(enlargement), kMaxDensityVariant); n >= 2; --n) {
                orv::base::CStringUtf8 candidate = image_detail::densityCandidate(m_path, n);
                if (!image_detail::fileExists(candidate)) {
                    continue;
                }
                CImage variant;
                variant.m_path = std::move(candidate);
                variant.m_sourceRect = m_sourceRect.scaled(n, false);
                variant.m_displaySize = variant.m_sourceRect.size();
                variant.m_pending = true;
                variant.reload();
                if (!variant.m_pending && !variant.m_pixmap.isNull()) {
                    QPixmap pixels = variant.m_pixmap.scaled(w, h, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
                    pixels.setDevicePixelRatio(1.0);
                    result.m_pixmap = std::move(pixels);
                }
                break;
            }
        }
    }
    if (!result.m_pixmap.isNull()) {
        return;
    }
    QPixmap base;
    if (m_sourceRect.size() != m_displaySize && !m_path.isEmpty()) {
        // An image shown scaled is scaled again from the file's pixels, not from its
        // earlier scaling.
        CImage fresh;
        if (fresh.load(m_path) && !fresh.m_pixmap.isNull()) {
            const double freshRatio = fresh.m_pixmap.devicePixelRatio();
            base = fresh.m_pixmap.copy(devicePixelRect(m_sourceRect, freshRatio));
            base.setDevicePixelRatio(freshRatio);
        }
    }
    if (base.isNull()) {
        base = m_pixmap;
    }
    if (base.isNull()) {
        return;
    }
    double scale = ratio;
    if (ratio >= 1.9 && w >= 320 && h >= 320 && base.devicePixelRatio() < scale) {
        scale = base.devicePixelRatio(); // large pictures are not blown up beyond their pixels
    }
    const int pixelWidth = static_cast<int>(w * scale);
    const int pixelHeight = static_cast<int>(h * scale);
    if (pixelWidth < 1 || pixelHeight < 1) {
        return;
    }
    QPixmap pixels =
        base.scaled(pixelWidth, pixelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixels.setDevicePixelRatio(scale);
    result.m_pixmap = std::move(pixels);
}

void CImage::scaledToFit(const CImage& reference, CImage& result) const
{
    if (m_displaySize.width <= 0 || m_displaySize.height <= 0) {
        result = *this;
        return;
    }
    const float factor =
        m_displaySize.width < m_displaySize.height
            ? static_cast<float>(reference.height()) / static_cast<float>(m_displaySize.height)
            : static_cast<float>(reference.width()) / static_cast<float>(m_displaySize.width);
    scaled(static_cast<int>(m_displaySize.width * factor),
           static_cast<int>(m_displaySize.height * factor), result);
}

// --- Painting -------------------------------------------------------------------------------

void CImage::drawSubImages()
{
    for (CSubImage& sub : m_subImages) {
        if (sub.image.m_pending) {
            sub.image.reload();
        }
    }
    paintSubImagesOnPixmap();
}

void CImage::paintSubImagesOnPixmap() const
{
    if (m_subImages.empty() || m_pixmap.isNull()) {
        return;
    }
    QPainter painter(&m_pixmap);
    painter.setRenderHints(kSmoothHints);
    for (const CSubImage& sub : m_subImages) {
        CImageAccess::paintSubImage(painter, sub, CPoint(0, 0));
    }
}

void CImage::draw(QPainter& painter) const
{
    draw(painter, CPosition());
}

void CImage::draw(QPainter& painter, const CPoint& at) const
{
    draw(painter, CPosition(at.x, at.y, 0, 0));
}

void CImage::draw(QPainter& painter, const CPosition& destination) const
{
    if (isNull()) {
        return;
    }
    painter.save();
    const CPoint at(destination.left(), destination.top());
    if (m_renderer) {
        renderSvgInto(painter, at, destination.size());
    } else {
        const CImage* source = this;
        CImage reloaded;
        if (m_pending) {
            reloaded = *this;
            reloaded.reload();
            source = reloaded.m_pending ? nullptr : &reloaded;
        }
        if (source != nullptr) {
            const QPixmap& pixels = source->pixmap();
            const CSize size = destination.width <= 0 || destination.height <= 0
                                   ? m_displaySize
                                   : destination.size();
            drawPixmapInto(pixels, painter, CPosition(),
                           CPosition(at.x, at.y, size.width, size.height), m_brightness, m_opacity);
        }
    }
    for (const CSubImage& sub : m_subImages) {
        CImageAccess::paintSubImage(painter, sub, at);
    }
    painter.restore();
}

void CImage::renderSvgInto(QPainter& painter, const CPoint& at, const CSize& size) const
{
    if (!m_renderer) {
        return;
    }
    painter.save();
    if (m_opacity != 255) {
        painter.setOpacity(m_opacity / 255.0);
    }
    const CSize shown = size.width <= 0 || size.height <= 0 ? m_displaySize : size;
    const QRectF target(at.x, at.y, shown.width, shown.height);
    painter.setClipRect(target, Qt::ReplaceClip);
    // The renderer is shared by every image of the file: its view box is this image's
    // source rectangle (counted from the document's own origin) for this rendering only.
    const QRectF original = m_renderer->viewBoxF();
    const QRect wanted(static_cast<int>(original.x()) + m_sourceRect.x,
                       static_cast<int>(original.y()) + m_sourceRect.y, m_sourceRect.width,
                       m_sourceRect.height);
    const bool changeView = original.toRect() != wanted && !wanted.isEmpty();
    if (changeView) {
        m_renderer->setViewBox(wanted);
    }
    m_renderer->render(&painter, target);
    if (changeView) {
        m_renderer->setViewBox(original);
    }
    darkenOnPixmap(painter, target, m_brightness);
    painter.restore();
}

void CImage::renderSvgTo(QPaintDevice* device, const CPoint& at, const CSize& size) const
{
    if (!m_renderer || !isPaintableDevice(device)) {
        return;
    }
    QPainter painter(device);
    painter.setRenderHints(kSmoothHints);
    renderSvgInto(painter, at, size);
}

void drawPixmapInto(const QPixmap& pixmap, QPainter& painter, const CPosition& source,
                    const CPosition& destination, std::uint8_t brightness, std::uint8_t opacity)
{
    if (pixmap.isNull()) {
        return;
    }
    painter.save();
    if (opacity != 255) {
        painter.setOpacity(opacity / 255.0);
    }
    QRect pixels = devicePixelRect(source, pixmap.devicePixelRatio());
    if (pixels.width() == 0) {
        pixels.setWidth(pixmap.width());
    }
    if (pixels.height() == 0) {
        pixels.setHeight(pixmap.height());
    }
    const QRectF target(destination.left(), destination.top(), destination.width,
                        destination.height);
    painter.drawPixmap(target, pixmap, QRectF(pixels));
    darkenOnPixmap(painter, target, brightness);
    painter.restore();
}

void drawPixmapTo(const QPixmap& pixmap, QPaintDevice* device, const CPosition& source,
                  const CPosition& destination, std::uint8_t brightness, std::uint8_t opacity)
{
    if (pixmap.isNull() || !isPaintableDevice(device)) {
        return;
    }
    QPainter painter(device);
    drawPixmapInto(pixmap, painter, source, destination, brightness, opacity);
}

QRegion regionFromPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        return QRegion();
    }
    QPixmap copy = pixmap;
    const double ratio = pixmap.devicePixelRatio();
    if (ratio > 1.0) {
        const int w = static_cast<int>(pixmap.width() / ratio);
        const int h = static_cast<int>(pixmap.height() / ratio);
        if (w < 1 || h < 1) {
            return QRegion();
        }
        copy = pixmap.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        copy.setDevicePixelRatio(1.0);
    }
    if (!copy.hasAlphaChannel()) {
        return QRegion(0, 0, copy.width(), copy.height());
    }
    return QRegion(copy.mask());
}

// --- Masks, colours, regions, encoding -------------------------------------------------------

void CImage::applyMask(const CImage& mask, CImage& result) const
{
    if (isNull() || mask.isNull() || mask.m_displaySize.width < 1 ||
        mask.m_displaySize.height < 1) {
        return;
    }
    CImage base(*this);
    if (base.m_pending) {
        base.reload();
        if (base.m_pending) {
            return;
        }
    }
    if (base.m_displaySize != mask.m_displaySize) {
        CImage resized;
        base.scaled(mask.width(), mask.height(), resized);
        base = std::move(resized);
    }
    const QPixmap& basePixels = base.pixmap();
    CImage maskSource(mask);
    if (maskSource.m_pending) {
        maskSource.reload();
    }
    const QPixmap& maskPixels = maskSource.pixmap();
    if (basePixels.isNull() || maskPixels.isNull()) {
        return;
    }
    QImage pixels = basePixels.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        drawPixmapInto(maskPixels, painter, CPosition(),
                       CPosition(0, 0, mask.width(), mask.height()), 255, 255);
    }
    result.setPixmap(QPixmap::fromImage(pixels));
}

void CImage::setMask(const CImage& mask)
{
    if (isNull() || mask.isNull() || mask.m_pending) {
        return;
    }
    if (m_pending) {
        reload();
        if (m_pending) {
            return;
        }
    }
    QPixmap& own = pixmap();
    QPixmap maskPixels = mask.pixmap();
    if (own.isNull() || maskPixels.isNull()) {
        return;
    }
    if (maskPixels.size() != own.size()) {
        maskPixels = maskPixels.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QImage alpha = maskPixels.toImage().createAlphaMask();
    if (alpha.isNull()) {
        return; // an opaque mask hides nothing
    }
    own.setMask(QBitmap::fromImage(alpha));
}

CImage CImage::recolored(std::uint32_t from, std::uint32_t to, bool exactOnly) const
{
    CImage result;
    if (isNull()) {
        return result;
    }
    const CImage* source = this;
    CImage reloaded;
    if (m_pending) {
        reloaded = *this;
        reloaded.reload();
        if (reloaded.m_pending) {
            return result;
        }
        source = &reloaded;
    }
    const QPixmap& pixels = source->pixmap();
    if (pixels.isNull()) {
        return result;
    }
    QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32);
    const int fr = static_cast<int>(from & 0xFF);
    const int fg = static_cast<int>((from >> 8) & 0xFF);
    const int fb = static_cast<int>((from >> 16) & 0xFF);
    const int tr = static_cast<int>(to & 0xFF);
    const int tg = static_cast<int>((to >> 8) & 0xFF);
    const int tb = static_cast<int>((to >> 16) & 0xFF);
    const QRgb exact = qRgb(tr, tg, tb) & 0xFFFFFF;

    // The new colour of a pixel's colour, or false when it stays.
    const auto recolour = [&](int pr, int pg, int pb, QRgb* out) {
        if (pr == fr && pg == fg && pb == fb) {
            *out = exact;
            return true;
        }
        if (exactOnly) {
            return false;
        }
        const auto q = [](int c) { return c == 0 ? 0.000001 : c / 255.0; };
        double k = 1.0;
        if (fr != 0) {
            k = q(pr) / q(fr);
        } else if (fg != 0) {
            k = q(pg) / q(fg);
        } else if (fb != 0) {
            k = q(pb) / q(fb);
        }
        if (k < 0.5 || k > 2.0) {
            return false;
        }
        const auto normalised = [k](int c) {
            const double n = k == 1.0 ? c : c / k;
            return n == 0.0 ? 0.000001 : n;
        };
        if (!(fr < 1.2 * normalised(pr) && fg < 1.2 * normalised(pg) &&
              fb < 1.2 * normalised(pb))) {
            return false;
        }
        if (k == 1.0) {
            *out = exact;
            return true;
        }
        const auto channel = [k](int c) { return std::min(255, roundToInt(k * c)); };
        *out = qRgb(channel(tr), channel(tg), channel(tb)) & 0xFFFFFF;
        return true;
    };

    bool changed = false;
    // Pictures are mostly runs of one colour: the last answer is reused.
    QRgb lastColour = 0;
    QRgb lastResult = 0;
    bool lastChanges = false;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const QRgb colour = pixel & 0xFFFFFF;
            if (!haveLast || colour != lastColour) {
                lastColour = colour;
                lastChanges = recolour(qRed(pixel), qGreen(pixel), qBlue(pixel), &lastResult);
                haveLast = true;
            }
            if (lastChanges) {
                line[x] = (pixel & 0xFF000000) | lastResult;
                changed = true;
            }
        }
    }
    if (changed) {
        result.setPixmap(QPixmap::fromImage(image));
    } else {
        result = *this;
    }
    return result;
}

QRegion CImage::region() const
{
    if (isNull() || m_pending) {
        return QRegion();
    }
    return regionFromPixmap(pixmap());
}

int CImage::encode(char** out, bool png) const
{
    if (isNull() || m_pending) {
        return 0;
    }
    const QPixmap& pixels = pixmap();
    if (pixels.isNull()) {
        return 0;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = png ? pixels.save(&buffer, "PNG") : pixels.save(&buffer, "JPEG", 75);
    if (!written || bytes.isEmpty()) {
        return 0;
    }
    if (out != nullptr) {
        *out = new char[static_cast<std::size_t>(bytes.size())];
        std::memcpy(*out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return bytes.size();
}

} // namespace Poker::scl
