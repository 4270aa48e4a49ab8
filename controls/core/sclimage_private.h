#pragma once
// What the image units share and nobody else uses: the three process-wide caches, the image
// log, density variants, and the checked reading of files and data.
//
// GUI thread only.

#include "base/logging/log_level.h"
#include "base/logging/logger.h"
#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"

#include <QByteArray>
#include <QPixmap>

#include <memory>
#include <unordered_map>

class QSvgRenderer;

namespace Poker::scl::image_detail {

orv::base::logging::CLogger& imageLogger();

template <typename... Pieces> void warn(const Pieces&... pieces)
{
    ORV_LOG(imageLogger(), orv::base::logging::WARN, pieces...);
}

struct CImageCaches
{
    std::unordered_map<orv::base::CStringUtf8, std::shared_ptr<QSvgRenderer>> renderers;
    std::unordered_map<orv::base::CStringUtf8, QPixmap> pixmaps;
    std::unordered_map<orv::base::CStringUtf8, CSize> sizes;
};

// Created on first use; emptied when the application object goes (pixmaps and renderers must
// not outlive it) and destroyed at exit.
CImageCaches& imageCaches();

// The path with "@Nx" inserted before the extension of its file name (appended when it has
// none).
orv::base::CStringUtf8 densityCandidate(const orv::base::CStringUtf8& path, int n);
// The first existing variant from maxRatio down to 2, with *ratio set to its N; otherwise the
// path itself with *ratio 1.
orv::base::CStringUtf8 resolveDensity(const orv::base::CStringUtf8& path, int maxRatio, int* ratio);
bool fileExists(const orv::base::CStringUtf8& path);

enum class ESourceKind
{
    Svg,
    MaybeAnimated, // GIF or WEBP by suffix
    Raster,
};
ESourceKind sourceKindOf(const orv::base::CStringUtf8& path);

// The whole file, or false (with a warning) when it is missing or cannot be read.
bool readFileBytes(const orv::base::CStringUtf8& path, QByteArray* bytes);
// False for bytes that announce PNG or JPEG but are damaged in a way that would make the
// decoder complain: they are refused before any decoder sees them.
bool rasterBytesLookSound(const QByteArray& bytes);
// The frame size when the bytes hold an animation of more than one frame.
bool isAnimation(const QByteArray& bytes, CSize* frameSize);
// The SVG text of plain or gzip-compressed bytes; false (with a warning naming `what`) when
// they do not decompress.
bool svgTextOf(const QByteArray& bytes, const orv::base::CStringUtf8& what, QByteArray* text);
// The size that Qt's SVG image reader gives for SVG text; (0, 0) when it gives none.
CSize svgReaderSize(const QByteArray& text);
// The size that the first of the explicit formats PNG, JPG, GIF, WEBP and BMP reading the
// bytes gives (each tried only when the bytes start like it); (0, 0) when none does.
CSize rasterReaderSize(const QByteArray& bytes);
// A renderer over SVG text or gzip-compressed SVG text; null (with a warning naming `what`)
// when it does not load or is not valid.
std::shared_ptr<QSvgRenderer> makeSvgRenderer(const QByteArray& bytes,
                                              const orv::base::CStringUtf8& what);
// Decodes raster bytes: content detection first, then the explicit formats JPG, GIF and BMP
// (each only when the bytes start like one). Null (with a warning) when nothing decodes.
QPixmap decodeRaster(const QByteArray& bytes, const orv::base::CStringUtf8& what);
// The raster of a resolved path through the pixmap and size caches.
QPixmap cachedRasterFile(const orv::base::CStringUtf8& resolvedPath);
// A transparent pixmap of w x h logical pixels at the ratio; null (with a warning) for a size
// below 1 or beyond what a pixmap can hold.
QPixmap transparentCanvas(int w, int h, double ratio);

} // namespace Poker::scl::image_detail
