#include "base/qt_text.h"
#include "controls/core/sclimage_private.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>

#include <algorithm>
#include <cstring>
#include <string>
#include <zlib.h>

namespace Poker::scl::image_detail {

using orv::base::CStringUtf8;

namespace {

// Decompressed SVG beyond this is refused: a skin picture is a few hundred kilobytes.
constexpr uLong kMaxInflatedSvgBytes = 64u * 1024u * 1024u;
// A pixmap side beyond this cannot be painted on; an area beyond the second limit is refused
// before the allocation fails.
constexpr double kMaxCanvasSide = 32767.0;
constexpr double kMaxCanvasPixels = 256.0 * 1024.0 * 1024.0;

void emptyCachesAtApplicationExit()
{
    CImageCaches& caches = imageCaches();
    caches.pixmaps.clear();
    caches.renderers.clear();
    caches.sizes.clear();
}

bool bytesStartWith(const QByteArray& bytes, const char* magic)
{
    const auto length = static_cast<int>(std::strlen(magic));
    return bytes.size() >= length && std::memcmp(bytes.constData(), magic, length) == 0;
}

bool looksLikePng(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "\x89PNG\r\n\x1a\n");
}

bool looksLikeJpeg(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "\xff\xd8\xff");
}

bool looksLikeGif(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "GIF8");
}

bool looksLikeBmp(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "BM");
}

bool looksLikeWebp(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "RIFF") && bytes.size() >= 12 &&
           std::memcmp(bytes.constData() + 8, "WEBP", 4) == 0;
}

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

// Every chunk whole and with its checksum, IHDR first and IEND present: libpng warns through
// Qt about anything else.
bool pngChunksSound(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    std::size_t at = 8;
    bool first = true;
    while (at + 12 <= size) {
        const std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) {
            return false;
        }
        const unsigned char* type = data + at + 4;
        if (first && std::memcmp(type, "IHDR", 4) != 0) {
            return false;
        }
        first = false;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
        if (crc != bigEndian32(data + at + 8 + length)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

// The end-of-image marker near the end: the JPEG decoder warns about a cut file.
bool jpegEndPresent(const QByteArray& bytes)
{
    const int from = std::max(2, bytes.size() - 64);
    return bytes.indexOf("\xff\xd9", from) >= 0;
}

bool isGzipData(const QByteArray& bytes)
{
    return bytesStartWith(bytes, "\x1f\x8b");
}

bool inflateGzip(const QByteArray& in, QByteArray* out)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    stream.avail_in = static_cast<uInt>(in.size());
    out->clear();
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        out->append(chunk, static_cast<int>(sizeof(chunk) - stream.avail_out));
        if (static_cast<uLong>(out->size()) > kMaxInflatedSvgBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR; // cut short
        }
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

QPixmap decodeRasterAs(const QByteArray& bytes, const char* format)
{
    QPixmap pixmap;
    pixmap.loadFromData(bytes, format);
    return pixmap;
}

} // namespace

orv::base::logging::CLogger& imageLogger()
{
    static orv::base::logging::CLogger logger("Scl.Image");
    return logger;
}

CImageCaches& imageCaches()
{
    static CImageCaches caches;
    static bool emptiedWithApplication = false;
    if (!emptiedWithApplication && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(emptyCachesAtApplicationExit);
        emptiedWithApplication = true;
    }
    return caches;
}

CStringUtf8 densityCandidate(const CStringUtf8& path, int n)
{
    const std::string_view text = path.view();
    const std::size_t slash = text.rfind('/');
    const std::size_t dot = text.rfind('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const std::size_t insertAt = hasExtension ? dot : text.size();
    CStringUtf8 candidate(text.size() + 8);
    candidate.appendBytes(text.data(), insertAt);
    candidate += '@';
    candidate += CStringUtf8::fromInt(n);
    candidate += 'x';
    candidate.appendBytes(text.data() + insertAt, text.size() - insertAt);
    return candidate;
}

CStringUtf8 resolveDensity(const CStringUtf8& path, int maxRatio, int* ratio)
{
    for (int n = maxRatio; n >= 2; --n) {
        CStringUtf8 candidate = densityCandidate(path, n);
        if (fileExists(candidate)) {
            *ratio = n;
            return candidate;
        }
    }
    *ratio = 1;
    return path;
}

bool fileExists(const CStringUtf8& path)
{
    return !path.isEmpty() && QFileInfo::exists(orv::base::toQString(path));
}

ESourceKind sourceKindOf(const CStringUtf8& path)
{
    const std::string_view text = path.view();
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return ESourceKind::Raster;
    }
    std::string suffix(text.substr(dot + 1));
    for (char& c : suffix) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (suffix == "SVG" || suffix == "SVGZ") {
        return ESourceKind::Svg;
    }
    if (suffix == "GIF" || suffix == "WEBP") {
        return ESourceKind::MaybeAnimated;
    }
    return ESourceKind::Raster;
}

bool readFileBytes(const CStringUtf8& path, QByteArray* bytes)
{
    QFile file(orv::base::toQString(path));
    if (!file.exists()) {
        warn("Image file not found: '", path, "'");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        warn("Image file cannot be opened: '", path, "'");
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool rasterBytesLookSound(const QByteArray& bytes)
{
    if (looksLikePng(bytes)) {
        return pngChunksSound(bytes);
    }
    if (looksLikeJpeg(bytes)) {
        return jpegEndPresent(bytes);
    }
    if (isGzipData(bytes)) {
        // Compressed SVG reaches Qt's SVG image reader, which warns about bad compression.
        QByteArray inflated;
        return inflateGzip(bytes, &inflated);
    }
    return true;
}

bool isAnimation(const QByteArray& bytes, CSize* frameSize)
{
    if (!rasterBytesLookSound(bytes)) {
        return false;
    }
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead() || !reader.supportsAnimation() || reader.imageCount() <= 1) {
        return false;
    }
    if (frameSize != nullptr) {
        const QSize size = reader.size();
        *frameSize = CSize(std::max(size.width(), 0), std::max(size.height(), 0));
    }
    return true;
}

bool svgTextOf(const QByteArray& bytes, const CStringUtf8& what, QByteArray* text)
{
    if (!isGzipData(bytes)) {
        *text = bytes;
        return true;
    }
    if (!inflateGzip(bytes, text)) {
        warn("Compressed SVG cannot be decompressed: ", what);
        return false;
    }
    return true;
}

CSize svgReaderSize(const QByteArray& text)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "SVG");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.width() < 1 || size.height() < 1) {
        return CSize();
    }
    return CSize(size.width(), size.height());
}

CSize rasterReaderSize(const QByteArray& bytes)
{
    if (!rasterBytesLookSound(bytes)) {
        return CSize();
    }
    struct Candidate
    {
        const char* format;
        bool (*matches)(const QByteArray&);
    };
    const Candidate candidates[] = {{"PNG", looksLikePng},
                                    {"JPG", looksLikeJpeg},
                                    {"GIF", looksLikeGif},
                                    {"WEBP", looksLikeWebp},
                                    {"BMP", looksLikeBmp}};
    for (const Candidate& candidate : candidates) {
        if (!candidate.matches(bytes)) {
            continue;
        }
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, candidate.format);
        reader.setDecideFormatFromContent(false);
        const QSize size = reader.size();
        if (size.width() >= 1 && size.height() >= 1) {
            return CSize(size.width(), size.height());
        }
    }
    return CSize();
}

std::shared_ptr<QSvgRenderer> makeSvgRenderer(const QByteArray& bytes, const CStringUtf8& what)
{
    QByteArray text;
    if (!svgTextOf(bytes, what, &text)) {
        return nullptr;
    }
    auto renderer = std::make_shared<QSvgRenderer>();
    if (!renderer->load(text) || !renderer->isValid()) {
        warn("SVG cannot be read: ", what);
        return nullptr;
    }
    return renderer;
}

QPixmap decodeRaster(const QByteArray& bytes, const CStringUtf8& what)
{
    if (bytes.isEmpty() || !rasterBytesLookSound(bytes)) {
        warn("Image data is damaged or empty: ", what);
        return QPixmap();
    }
    QPixmap pixmap = decodeRasterAs(bytes, nullptr);
    // The explicit retries only where the bytes start like the format: the JPEG decoder
    // warns about anything else.
    if (pixmap.isNull() && looksLikeJpeg(bytes)) {
        pixmap = decodeRasterAs(bytes, "JPG");
    }
    if (pixmap.isNull() && looksLikeGif(bytes)) {
        pixmap = decodeRasterAs(bytes, "GIF");
    }
    if (pixmap.isNull() && looksLikeBmp(bytes)) {
        pixmap = decodeRasterAs(bytes, "BMP");
    }
    if (pixmap.isNull()) {
        warn("Image data cannot be decoded: ", what);
    }
    return pixmap;
}

QPixmap cachedRasterFile(const CStringUtf8& resolvedPath)
{
    CImageCaches& caches = imageCaches();
    const auto hit = caches.pixmaps.find(resolvedPath);
    if (hit != caches.pixmaps.end()) {
        return hit->second;
    }
    QByteArray bytes;
    if (!readFileBytes(resolvedPath, &bytes)) {
        return QPixmap();
    }
    CStringUtf8 what(resolvedPath.length() + 3);
    what += '\'';
    what += resolvedPath;
    what += '\'';
    QPixmap pixmap = decodeRaster(bytes, what);
    if (pixmap.isNull()) {
        return pixmap;
    }
    caches.pixmaps.emplace(resolvedPath, pixmap);
    caches.sizes[resolvedPath] = CSize(pixmap.width(), pixmap.height());
    return pixmap;
}

QPixmap transparentCanvas(int w, int h, double ratio)
{
    const double pixelWidth = static_cast<double>(w) * ratio;
    const double pixelHeight = static_cast<double>(h) * ratio;
    if (w < 1 || h < 1 || pixelWidth < 1.0 || pixelHeight < 1.0 || pixelWidth > kMaxCanvasSide ||
        pixelHeight > kMaxCanvasSide || pixelWidth * pixelHeight > kMaxCanvasPixels) {
        warn("Image size refused: ", CStringUtf8::fromInt(w), "x", CStringUtf8::fromInt(h));
        return QPixmap();
    }
    QPixmap pixmap(static_cast<int>(pixelWidth), static_cast<int>(pixelHeight));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace Poker::scl::image_detail
