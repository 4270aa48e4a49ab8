#pragma once
// Every picture of the control library: control images, sprite-sheet cells, text made of
// character images, and table and lobby graphics built by drawing images into one another.
//
// A CImage is a cheap value (pixels and SVG renderers are shared between copies) that hides
// three kinds of source behind one logical size:
//   - a raster file or raster data, held as a QPixmap;
//   - an SVG or SVGZ file (or SVG data), held as a shared QSvgRenderer and rendered into a
//     pixmap at the size in use;
//   - an animation (a GIF or WEBP with more than one frame), of which only the size is read;
//     the control that shows it plays the file itself.
//
// An image is a view: it remembers its file, the part of the source it shows (sourceRect)
// and the logical size at which it is shown (displaySize), so scaling re-renders vectors and
// re-reads raster files instead of enlarging already scaled pixels. Pixels are expendable:
// unload() drops them and reload() reads them back from the file.
//
// Drawing an image into another that has content paints the pixels and records the drawn
// image as a sub-image of the target, so the composite can be rebuilt at another size from
// its parts. Drawing the same part again at the same place replaces its earlier record, and
// an opaque part drawn over earlier parts it covers replaces them, so a composition redrawn
// every step keeps a list of constant length.
//
// On screens with a device pixel ratio above 1.9 the loader prefers density variants of each
// file: "img/a.png" at ratio 2 reads "img/a@2x.png" when it exists.
//
// Bad input (a missing or corrupt file, undecodable data, a size below 1) gives a null image
// and a warning in the "Scl.Image" log, never a crash and never a Qt warning.
//
// Threads: GUI thread only, like the QPixmaps inside. The three process-wide caches
// (renderers, pixmaps and sizes by resolved path) are GUI-thread state as well.

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"

#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QRegion;
class QSvgRenderer;

namespace Poker::scl {

struct CSubImage;

class CImage
{
public:
    // --- Construction -------------------------------------------------------------------

    CImage();
    // A transparent canvas of w x h logical pixels at the application's device pixel ratio.
    // A size below 1 gives a null image (and a warning).
    CImage(int w, int h);
    // A w x h pixmap (device ratio 1) filled with the colour (red in the low byte, then green,
    // blue, alpha in the top byte).
    CImage(int w, int h, std::uint32_t colour);
    CImage(const CImage& other);
    CImage(CImage&& other) noexcept;
    // Copies every field, except that an animated source leaves this pixmap null (it is read
    // again on demand).
    CImage& operator=(const CImage& other);
    CImage& operator=(CImage&& other) noexcept;
    virtual ~CImage();

    // Back to a null image; the cachePixmap flag keeps its value.
    void clear();
    // Takes the pixels; drops the path, the renderer and the sub-images.
    void setPixmap(const QPixmap& pixmap);

    // --- Loading ------------------------------------------------------------------------

    // Loads a file, preferring its density variant on high-DPI screens. A crop whose width or
    // height is below 1 means the whole source. False (and a null image) for a missing file,
    // an undecodable raster or an SVG that does not load.
    bool load(const orv::base::CStringUtf8& path, const CPosition& crop = CPosition());
    // Data beginning with "<?xml" is SVG; otherwise animated or raster data by its content.
    bool loadFromData(const char* data, int size);
    // The pixel size of an image file without keeping its pixels; (0, 0) for a missing file.
    static CSize imageSize(const orv::base::CStringUtf8& path);

    // The caches: entries by resolved file path (and SVG renderings by render key).
    static void clearCaches();
    // Removes every entry whose key begins with the prefix, SVG renderings included.
    static void removeFromCaches(const orv::base::CStringUtf8& prefix);
    struct CacheCounts
    {
        std::size_t renderers = 0;
        std::size_t pixmaps = 0;
        std::size_t sizes = 0;
    };
    static CacheCounts cacheCounts();
    static bool isPixmapCached(const orv::base::CStringUtf8& key);
    // The pixmap cache is emptied at the start of a load that finds more entries than this.
    static constexpr std::size_t kPixmapCacheLimit = 2048;

    // --- Queries ------------------------------------------------------------------------

    bool isNull() const;
    bool isSvg() const { return static_cast<bool>(m_renderer); }
    bool isAnimated() const { return m_animated; }
    bool isPending() const { return m_pending; }
    // Pixels are held now (pixmap() would render or read nothing).
    bool holdsPixels() const { return !m_pixmap.isNull(); }
    int width() const { return m_displaySize.width; }
    int height() const { return m_displaySize.height; }
    const CSize& sizeRef() const { return m_displaySize; }
    CPosition rect() const { return CPosition(0, 0, m_displaySize.width, m_displaySize.height); }
    const CPosition& sourceRect() const { return m_sourceRect; }
    const CSize& loadedSize() const { return m_loadedSize; }
    // The path as given to load(); empty for images made from data, pixmaps or canvases.
    const orv::base::CStringUtf8& path() const { return m_path; }
    // N of the density variant that was loaded, 1 for the plain file.
    int pixelRatio() const { return m_pixelRatio; }
    std::uint8_t brightness() const { return m_brightness; }
    std::uint8_t opacity() const { return m_opacity; }
    bool cachePixmap() const { return m_cachePixmap; }
    const std::shared_ptr<QSvgRenderer>& renderer() const { return m_renderer; }
    const std::vector<CSubImage>& subImages() const { return m_subImages; }
    bool isScaled() const;
    double scaleFactorX() const;
    double scaleFactorY() const;
    // The path that a load at this moment would read (after the density resolution).
    orv::base::CStringUtf8 resolvedPath() const;
    // The pixmap-cache key of this SVG image's rendering: the path followed by
    // " (x,y wxh) (display wxh) ratio".
    orv::base::CStringUtf8 svgRenderKey() const;

    // --- Pixels -------------------------------------------------------------------------

    // The pixels; an SVG image renders them now when they are missing and an animated one
    // reads its first frame. A pending raster is not reloaded here (call reload()).
    QPixmap& pixmap();
    const QPixmap& pixmap() const;
    QPixmap* qPixmap() { return &pixmap(); }
    // Renders the SVG at the display size (through the pixmap cache when the image has no
    // sub-images and neither brightness nor opacity).
    void renderSvg() const;
    // Shows another part of the source; the display size becomes the rectangle's size.
    void setSourceRect(const CPosition& rect);
    // For SVG images: keep the rendered pixmap (on) or render straight into each painter.
    void setCachePixmap(bool on);
    // Drops pixels, recursively through the sub-images: a raster with a path becomes pending,
    // SVG and animated images drop their rendering, images without a path keep their pixels.
    void unload();
    // Reads a pending raster back from its file (crop, scale, brightness and opacity applied,
    // sub-images drawn over it); for a loaded image, reloads its pending sub-images.
    void reload();

    // --- Composition and drawing --------------------------------------------------------

    // Draws the rectangle r of this image (display coordinates) at (x, y) into target and
    // records it as a sub-image there. value is the brightness (isBrightness) or the opacity
    // (255 changes nothing). A null target becomes a canvas that holds the whole drawing.
    // Parts of r beyond the target's top or left edge are cut off.
    void drawRectTo(const CPosition& r, int x, int y, CImage& target, std::uint8_t value,
                    bool isBrightness) const;
    void drawTo(int x, int y, CImage& target, std::uint8_t brightness = 255) const;
    void drawToWithOpacity(int x, int y, CImage& target, std::uint8_t opacity) const;
    // Copies a rectangle into target at point; (-1, -1) replaces the target. Into an empty
    // target the copy is a view of the rectangle: it keeps the file and narrows sourceRect.
    void copyRect(const CPosition& rect, CImage& target, const CPoint& point) const;
    // A transparent canvas of the given size with this image's pixels at (x, y); target takes
    // its pixels (and loses its sub-images).
    void drawOnCanvas(int x, int canvasWidth, int y, int canvasHeight, CImage& target) const;
    // This image at w x h: vectors re-rendered, raster files re-read (density variants when
    // enlarging), sub-images scaled each from its own source.
    void scaled(int w, int h, CImage& result) const;
    // Scaled by one factor so that the longer side matches the reference's.
    void scaledToFit(const CImage& reference, CImage& result) const;
    // Draws every sub-image over the pixmap, in order.
    void drawSubImages();
    // Paints the image and its sub-images; a destination of size 0 means the display size.
    void draw(QPainter& painter) const;
    void draw(QPainter& painter, const CPoint& at) const;
    void draw(QPainter& painter, const CPosition& destination) const;
    void renderSvgInto(QPainter& painter, const CPoint& at, const CSize& size) const;
    void renderSvgTo(QPaintDevice* device, const CPoint& at, const CSize& size) const;
    // result = this image (scaled to the mask's size) kept only where the mask is opaque.
    void applyMask(const CImage& mask, CImage& result) const;
    // The mask's alpha becomes the mask of this image's pixmap.
    void setMask(const CImage& mask);
    // Shades of `from` become the same shades of `to` (alpha bytes ignored; every pixel keeps
    // its own alpha); exactOnly changes only pixels equal to `from`.
    CImage recolored(std::uint32_t from, std::uint32_t to, bool exactOnly) const;
    // The non-transparent pixels; empty for a null or pending image.
    QRegion region() const;
    // PNG or JPEG (quality 75) bytes: returns the count and, when out is not null, a new
    // array the caller releases with delete[]. 0 for a null or pending image or on failure
    // (out untouched).
    int encode(char** out, bool png) const;

private:
    friend struct CImageAccess;

    bool ensureRendered() const;
    void readAnimatedFirstFrame() const;
    // Draws the sub-images over the pixmap (pending ones from reloaded copies).
    void paintSubImagesOnPixmap() const;
    // The pixels of a raster at w x h: a density variant when enlarging, else the file's
    // own pixels of sourceRect, else the pixmap held.
    void scaleRasterPixels(int w, int h, CImage& result) const;

    mutable QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_renderer;
    bool m_animated = false;
    orv::base::CStringUtf8 m_path;
    std::int32_t m_pixelRatio = 1;
    CPosition m_sourceRect;
    CSize m_loadedSize;
    CSize m_displaySize;
    std::vector<CSubImage> m_subImages;
    std::uint8_t m_brightness = 255;
    std::uint8_t m_opacity = 255;
    bool m_pending = false;
    bool m_cachePixmap = true;
};

// One image drawn onto another, with the top-left point where it was drawn.
struct CSubImage
{
    CPoint point;
    CImage image;
};

// Draws the source rectangle of a pixmap (logical pixels; a width or height of 0 means the
// whole pixmap) into the destination, then darkens it when brightness is not 255 and the
// painter paints on a pixmap.
void drawPixmapInto(const QPixmap& pixmap, QPainter& painter, const CPosition& source,
                    const CPosition& destination, std::uint8_t brightness, std::uint8_t opacity);
void drawPixmapTo(const QPixmap& pixmap, QPaintDevice* device, const CPosition& source,
                  const CPosition& destination, std::uint8_t brightness, std::uint8_t opacity);
// The region of the non-transparent pixels in logical coordinates (the whole rectangle for a
// pixmap without alpha).
QRegion regionFromPixmap(const QPixmap& pixmap);

// The application's device pixel ratio, or the override when one is set.
double appDevicePixelRatio();
// Above 1.9.
bool isHighDpiScreen();
// Replaces the application's device pixel ratio for images (tests, off-screen rendering);
// 0 or below restores the application's own.
void setAppDevicePixelRatioOverride(double ratio);
// The primary screen's logical dots per inch times 1.5 (144 at 96 dots per inch).
int logicalInchAndHalfX();
int logicalInchAndHalfY();

} // namespace Poker::scl
