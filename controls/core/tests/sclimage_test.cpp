#include "controls/core/sclimage.h"
#include "controls/core/tests/sclimage_test_support.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <zlib.h>

namespace Poker::scl::imagetest {
namespace {

using orv::base::CStringUtf8;

// The one checked-in picture: a 4 x 3 GIF of two frames (red, then blue), written byte by
// byte by a few lines of python (header, a four-colour table, a NETSCAPE loop block, and per
// frame a graphic control block and an image whose LZW data sends a clear code before every
// second pixel so that every code stays 3 bits wide). Qt cannot write GIF.
QString twoFrameGif()
{
    return QStringLiteral(VQ_CONTROLS_CORE_TEST_DATA "/two_frames.gif");
}

QByteArray gzipped(const QByteArray& bytes)
{
    QByteArray out(static_cast<int>(compressBound(static_cast<uLong>(bytes.size()))) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

using ImageTest = ImageFilesTest;

TEST_F(ImageTest, CanvasesAreTransparentOrFilledAtTheirLogicalSize)
{
    const CImage canvas(30, 20);
    EXPECT_FALSE(canvas.isNull());
    EXPECT_EQ(canvas.sizeRef(), CSize(30, 20));
    EXPECT_EQ(canvas.sourceRect(), CPosition(0, 0, 30, 20));
    EXPECT_EQ(canvas.loadedSize(), CSize(30, 20));
    EXPECT_EQ(canvas.pixelRatio(), 1);
    EXPECT_EQ(pixelAt(canvas.pixmap(), 5, 5).alpha(), 0);

    // Red in the low byte, alpha in the top byte.
    const CImage filled(4, 3, 0xFF0000FFu);
    EXPECT_EQ(pixelAt(filled.pixmap(), 1, 1), QColor(255, 0, 0, 255));

    const ScopedDevicePixelRatio ratio(2.0);
    const CImage sharp(30, 20);
    EXPECT_EQ(sharp.pixmap().size(), QSize(60, 40));
    EXPECT_EQ(sharp.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.sizeRef(), CSize(30, 20));
}

TEST_F(ImageTest, SizesBelowOneOrBeyondAPixmapGiveANullImageAndAWarning)
{
    const struct
    {
        int w;
        int h;
    } sizes[] = {{0, 5}, {5, 0}, {-3, 5}, {5, -1}, {100000, 100000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        const ImageLogWatch log;
        EXPECT_TRUE(CImage(size.w, size.h).isNull());
        EXPECT_TRUE(CImage(size.w, size.h, 0xFFFFFFFFu).isNull());
        EXPECT_TRUE(log.warned()) << log.since();
    }

    const ImageLogWatch log;
    CImage scaled;
    CImage(10, 10, 0xFF00FF00u).scaled(0, 10, scaled);
    EXPECT_TRUE(scaled.isNull());
    EXPECT_TRUE(log.warned());
}

TEST_F(ImageTest, LoadingARasterKeepsThePathAndHonoursTheCrop)
{
    const CStringUtf8 file = writePng(QStringLiteral("sheet.png"), solid(60, 40, Qt::green));
    const struct
    {
        CPosition crop;
        CPosition sourceRect;
        CSize size;
    } cases[] = {
        {CPosition(), CPosition(0, 0, 60, 40), CSize(60, 40)},
        {CPosition(10, 10, 20, 20), CPosition(10, 10, 20, 20), CSize(20, 20)},
        {CPosition(10, 10, 0, 20), CPosition(0, 0, 60, 40), CSize(60, 40)}, // width 0: whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crop.x << "," << c.crop.y << " " << c.crop.width << "x" << c.crop.height);
        CImage image;
        ASSERT_TRUE(image.load(file, c.crop));
        EXPECT_EQ(image.path(), file);
        EXPECT_EQ(image.sourceRect(), c.sourceRect);
        EXPECT_EQ(image.sizeRef(), c.size);
        EXPECT_EQ(image.loadedSize(), c.size);
        EXPECT_EQ(image.pixmap().size(), QSize(c.size.width, c.size.height));
        EXPECT_FALSE(image.isScaled());
    }
}

TEST_F(ImageTest, BadFilesAndDataGiveANullImageAndAWarningNeverAQtComplaint)
{
    const QByteArray png = encoded(solid(20, 10, Qt::red), "PNG");
    const QByteArray jpeg = encoded(solid(20, 10, Qt::red), "JPEG", 75);
    QByteArray badChecksum = png;
    badChecksum[20] = static_cast<char>(badChecksum[20] ^ 0x55);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"garbage.png", QByteArray("\x89PNG\r\n\x1a\n garbage garbage garbage garbage")},
        {"cut.png", png.left(png.size() / 2)},
        {"checksum.png", badChecksum},
        {"text.png", QByteArray("no picture here")},
        {"empty.png", QByteArray()},
        {"cut.jpg", jpeg.left(jpeg.size() / 2)},
        {"broken.gif", QByteArray("GIF89a\x0a\x00\x0a\x00\x80\x00\x00garbagegarbage", 24)},
        {"broken.svg", QByteArray("<?xml version=\"1.0\"?><svg><unclosed")},
        {"broken.svgz", QByteArray("\x1f\x8b\x08\x00garbagegarbage", 18)},
        {"plain.svgz", QByteArray("not compressed, not svg")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const CStringUtf8 file = writeBytes(QString::fromLatin1(f.name), f.bytes);
        const ImageLogWatch log;
        CImage image(5, 5);
        EXPECT_FALSE(image.load(file));
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(image.path().isEmpty());
        EXPECT_TRUE(log.warned()) << log.since();
        if (!f.bytes.isEmpty()) {
            CImage fromData;
            EXPECT_FALSE(fromData.loadFromData(f.bytes.constData(), f.bytes.size()));
            EXPECT_TRUE(fromData.isNull());
        }
        EXPECT_EQ(CImage::imageSize(file), CSize());
    }

    const ImageLogWatch log;
    CImage missing;
    EXPECT_FALSE(missing.load(path(QStringLiteral("nowhere.png"))));
    EXPECT_FALSE(missing.load(path(QStringLiteral("nowhere.svg"))));
    EXPECT_FALSE(missing.load(CStringUtf8()));
    EXPECT_FALSE(missing.loadFromData(nullptr, 10));
    EXPECT_FALSE(missing.loadFromData("x", 0));
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(log.warned());
    EXPECT_EQ(CImage::imageSize(path(QStringLiteral("nowhere.png"))), CSize());
}

TEST_F(ImageTest, TheKindComesFromTheSuffixAndTheFormatFromTheContent)
{
    // A JPEG named .png, an upper-case compressed SVG, and a PNG whose name holds ".svg".
    const CStringUtf8 jpegAsPng =
        writeBytes(QStringLiteral("c.png"), encoded(solid(8, 6, Qt::red), "JPEG", 90));
    const CStringUtf8 svgz = writeBytes(QStringLiteral("b.SVGZ"), gzipped(svgHalves(40, 20)));
    const CStringUtf8 pngWithSvgInName =
        writePng(QStringLiteral("b.svg.png"), solid(7, 5, Qt::blue));

    CImage image;
    ASSERT_TRUE(image.load(jpegAsPng));
    EXPECT_FALSE(image.isSvg());
    EXPECT_EQ(image.sizeRef(), CSize(8, 6));

    ASSERT_TRUE(image.load(svgz));
    EXPECT_TRUE(image.isSvg());
    EXPECT_EQ(image.sizeRef(), CSize(40, 20));
    EXPECT_EQ(pixelAt(image.pixmap(), 30, 10), QColor(0, 0, 255));

    ASSERT_TRUE(image.load(pngWithSvgInName));
    EXPECT_FALSE(image.isSvg());
    EXPECT_EQ(image.sizeRef(), CSize(7, 5));
}

TEST_F(ImageTest, DensityVariantsAreReadOnHighDpiScreensOnly)
{
    const CStringUtf8 plain = writePng(QStringLiteral("a.png"), solid(10, 8, Qt::red));
    writePng(QStringLiteral("a@2x.png"), solid(20, 16, Qt::green));
    const CStringUtf8 noExtension = writePng(QStringLiteral("pic"), solid(10, 8, Qt::red));
    writePng(QStringLiteral("pic@2x"), solid(20, 16, Qt::green));

    const struct
    {
        double ratio;
        CStringUtf8 path;
        int pixelRatio;
        QColor colour;
        QSize pixels;
        CStringUtf8 resolved;
    } cases[] = {
        {2.0, plain, 2, Qt::green, QSize(20, 16), path(QStringLiteral("a@2x.png"))},
        // No @3x: the @2x variant.
        {3.0, plain, 2, Qt::green, QSize(20, 16), path(QStringLiteral("a@2x.png"))},
        {1.0, plain, 1, Qt::red, QSize(10, 8), plain},
        {1.5, plain, 1, Qt::red, QSize(10, 8), plain},
        {2.0, noExtension, 2, Qt::green, QSize(20, 16), path(QStringLiteral("pic@2x"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " " << c.path);
        CImage::clearCaches();
        const ScopedDevicePixelRatio ratio(c.ratio);
        CImage image;
        ASSERT_TRUE(image.load(c.path));
        EXPECT_EQ(image.path(), c.path);
        EXPECT_EQ(image.pixelRatio(), c.pixelRatio);
        EXPECT_EQ(image.sizeRef(), CSize(10, 8));
        EXPECT_EQ(image.pixmap().size(), c.pixels);
        EXPECT_EQ(image.pixmap().devicePixelRatio(), c.pixelRatio);
        EXPECT_EQ(pixelAt(image.pixmap(), 1, 1), c.colour);
        EXPECT_EQ(image.resolvedPath(), c.resolved);
    }

    // A variant file loaded directly on an ordinary screen counts its pixels one to one.
    CImage direct;
    ASSERT_TRUE(direct.load(path(QStringLiteral("a@2x.png"))));
    EXPECT_EQ(direct.pixmap().devicePixelRatio(), 1.0);
    EXPECT_EQ(direct.sizeRef(), CSize(20, 16));
}

TEST_F(ImageTest, ThePixmapCacheIsEmptiedAtTheLoadAfterItPassesItsLimit)
{
    const QByteArray png = encoded(solid(1, 1, Qt::red), "PNG");
    const std::size_t files = CImage::kPixmapCacheLimit + 1;
    CImage first;
    CImage image;
    for (std::size_t i = 0; i < files; ++i) {
        const CStringUtf8 file = writeBytes(QStringLiteral("p%1.png").arg(i), png);
        ASSERT_TRUE((i == 0 ? first : image).load(file));
    }
    EXPECT_EQ(CImage::cacheCounts().pixmaps, files);

    CImage next;
    ASSERT_TRUE(next.load(writeBytes(QStringLiteral("next.png"), png)));
    EXPECT_EQ(CImage::cacheCounts().pixmaps, 1u);
    EXPECT_FALSE(CImage::isPixmapCached(path(QStringLiteral("p0.png"))));
    // Images already loaded keep their pixels.
    EXPECT_EQ(pixelAt(first.pixmap(), 0, 0), QColor(Qt::red));
}

TEST_F(ImageTest, SvgRenderingsAreCachedUnderTheirRenderKeyAndShareOneRenderer)
{
    const CStringUtf8 file = writeBytes(QStringLiteral("pic.svg"), svgHalves(40, 20));
    CImage whole;
    ASSERT_TRUE(whole.load(file));
    EXPECT_TRUE(whole.isSvg());
    EXPECT_EQ(whole.loadedSize(), CSize(40, 20));
    CStringUtf8 expectedKey = file;
    expectedKey += " (0,0 40x20) (40x20) 1";
    EXPECT_EQ(whole.svgRenderKey(), expectedKey);
    EXPECT_TRUE(CImage::isPixmapCached(expectedKey));

    CImage right;
    ASSERT_TRUE(right.load(file, CPosition(20, 0, 20, 20)));
    EXPECT_EQ(right.renderer(), whole.renderer());
    EXPECT_EQ(CImage::cacheCounts().renderers, 1u);
    CStringUtf8 rightKey = file;
    rightKey += " (20,0 20x20) (20x20) 1";
    EXPECT_EQ(right.svgRenderKey(), rightKey);
    EXPECT_TRUE(CImage::isPixmapCached(rightKey));
    // The crop shows the right half; the shared renderer's own view is left as it was.
    EXPECT_EQ(pixelAt(right.pixmap(), 5, 5), QColor(0, 0, 255));
    EXPECT_EQ(right.renderer()->viewBox(), QRect(0, 0, 40, 20));

    CImage bigger;
    whole.scaled(80, 40, bigger);
    CStringUtf8 biggerKey = file;
    biggerKey += " (0,0 40x20) (80x40) 1";
    EXPECT_TRUE(CImage::isPixmapCached(biggerKey));
    EXPECT_EQ(bigger.pixmap().size(), QSize(80, 40));
    EXPECT_EQ(pixelAt(bigger.pixmap(), 70, 30), QColor(0, 0, 255));

    // Removing the folder removes the renderer, every rendering and the sizes.
    QTemporaryDir otherFolder;
    ASSERT_TRUE(otherFolder.isValid());
    const QString otherFile = otherFolder.filePath(QStringLiteral("outside.png"));
    ASSERT_TRUE(solid(2, 2, Qt::red).save(otherFile, "PNG"));
    const CStringUtf8 other = utf8(otherFile);
    CImage kept;
    ASSERT_TRUE(kept.load(other));
    CImage::removeFromCaches(folder());
    EXPECT_EQ(CImage::cacheCounts().renderers, 0u);
    EXPECT_FALSE(CImage::isPixmapCached(expectedKey));
    EXPECT_FALSE(CImage::isPixmapCached(rightKey));
    EXPECT_TRUE(CImage::isPixmapCached(other));
}

TEST_F(ImageTest, SvgDataIsRecognisedByItsXmlDeclaration)
{
    const QByteArray svg = svgHalves(40, 20);
    CImage image;
    ASSERT_TRUE(image.loadFromData(svg.constData(), svg.size()));
    EXPECT_TRUE(image.isSvg());
    EXPECT_TRUE(image.path().isEmpty());
    EXPECT_EQ(image.sizeRef(), CSize(40, 20));
    EXPECT_EQ(pixelAt(image.pixmap(), 5, 5), QColor(255, 0, 0));
    EXPECT_EQ(CImage::cacheCounts().renderers, 0u);

    const QByteArray invalid("<?xml version=\"1.0\"?><svg><rect");
    EXPECT_FALSE(image.loadFromData(invalid.constData(), invalid.size()));
    EXPECT_TRUE(image.isNull());

    const QByteArray png = encoded(solid(6, 4, Qt::blue), "PNG");
    ASSERT_TRUE(image.loadFromData(png.constData(), png.size()));
    EXPECT_FALSE(image.isSvg());
    EXPECT_EQ(image.sizeRef(), CSize(6, 4));
}

TEST_F(ImageTest, AnimationsKeepOnlyTheirSizeAndAssignmentDoesNotShareTheirFrame)
{
    const CStringUtf8 gif = utf8(twoFrameGif());
    CImage animated;
    ASSERT_TRUE(animated.load(gif));
    EXPECT_TRUE(animated.isAnimated());
    EXPECT_EQ(animated.loadedSize(), CSize(4, 3));
    EXPECT_EQ(animated.sizeRef(), CSize(4, 3));
    EXPECT_EQ(pixelAt(animated.pixmap(), 1, 1), QColor(255, 0, 0)); // first frame on demand

    QFile file(twoFrameGif());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    CImage fromData;
    ASSERT_TRUE(fromData.loadFromData(bytes.constData(), bytes.size()));
    EXPECT_TRUE(fromData.isAnimated());
    EXPECT_EQ(fromData.sizeRef(), CSize(0, 0));
    EXPECT_EQ(CImage::imageSize(gif), CSize(4, 3));
}

TEST_F(ImageTest, AssigningAnAnimatedImageLeavesTheTargetPixmapNull)
{
    CImage animated;
    ASSERT_TRUE(animated.load(utf8(twoFrameGif())));
    animated.pixmap(); // the source holds its first frame
    ASSERT_TRUE(animated.holdsPixels());

    const CImage copied(animated);
    EXPECT_TRUE(copied.holdsPixels());
    CImage assigned(10, 10);
    assigned = animated;
    EXPECT_TRUE(assigned.isAnimated());
    EXPECT_FALSE(assigned.holdsPixels());
    EXPECT_EQ(pixelAt(assigned.pixmap(), 0, 0), QColor(255, 0, 0)); // read again on demand
}

TEST_F(ImageTest, SetPixmapTakesTheLogicalSizeFromTheDeviceRatio)
{
    QPixmap pixels(200, 100);
    pixels.fill(Qt::red);
    pixels.setDevicePixelRatio(2.0);
    CImage image;
    ASSERT_TRUE(image.load(writePng(QStringLiteral("x.png"), solid(5, 5, Qt::blue))));
    CImage canvas(5, 5);
    image.drawTo(0, 0, canvas);
    canvas.setPixmap(pixels);
    EXPECT_EQ(canvas.sizeRef(), CSize(100, 50));
    EXPECT_EQ(canvas.pixelRatio(), 2);
    EXPECT_TRUE(canvas.path().isEmpty());
    EXPECT_TRUE(canvas.subImages().empty());

    canvas.setPixmap(QPixmap());
    EXPECT_TRUE(canvas.isNull());
    EXPECT_EQ(canvas.sourceRect(), CPosition());
}

TEST_F(ImageTest, UnloadDropsPixelsThatReloadReadsBackFromTheFile)
{
    const CStringUtf8 file = writePng(QStringLiteral("u.png"), halves(20, 10, Qt::red, Qt::blue));
    CImage raster;
    ASSERT_TRUE(raster.load(file, CPosition(10, 0, 10, 10)));
    raster.unload();
    EXPECT_TRUE(raster.isPending());
    EXPECT_FALSE(raster.isNull());
    EXPECT_TRUE(raster.pixmap().isNull()); // not reloaded by asking for the pixels
    raster.reload();
    EXPECT_FALSE(raster.isPending());
    EXPECT_EQ(pixelAt(raster.pixmap(), 2, 2), QColor(Qt::blue));

    CImage canvas(6, 6, 0xFF00FF00u);
    canvas.unload();
    EXPECT_FALSE(canvas.isPending());
    EXPECT_FALSE(canvas.pixmap().isNull());

    CImage vector;
    ASSERT_TRUE(vector.load(writeBytes(QStringLiteral("v.svg"), svgHalves(20, 10))));
    vector.unload();
    EXPECT_FALSE(vector.isPending());
    EXPECT_EQ(pixelAt(vector.pixmap(), 2, 2), QColor(255, 0, 0)); // rendered on demand

    // A file gone by the time of the reload leaves the image pending.
    QFile::remove(QString::fromUtf8(file.c_str()));
    CImage::clearCaches();
    raster.unload();
    const ImageLogWatch log;
    raster.reload();
    EXPECT_TRUE(raster.isPending());
    EXPECT_TRUE(log.warned());
}

TEST_F(ImageTest, SetSourceRectShowsAnotherPartOfTheFile)
{
    const CStringUtf8 file = writePng(QStringLiteral("s.png"), halves(20, 10, Qt::red, Qt::blue));
    CImage image;
    ASSERT_TRUE(image.load(file, CPosition(0, 0, 10, 10)));
    image.setSourceRect(CPosition(10, 0, 10, 10));
    EXPECT_EQ(image.sizeRef(), CSize(10, 10));
    EXPECT_EQ(pixelAt(image.pixmap(), 2, 2), QColor(Qt::blue));

    CImage canvas(8, 8); // no path: nothing changes
    canvas.setSourceRect(CPosition(1, 1, 2, 2));
    EXPECT_EQ(canvas.sourceRect(), CPosition(0, 0, 8, 8));
}

TEST_F(ImageTest, ImageSizeReadsSizesWithoutPixelsAndCachesThem)
{
    const CStringUtf8 png = writePng(QStringLiteral("size.png"), solid(13, 7, Qt::red));
    const CStringUtf8 svg = writeBytes(QStringLiteral("size.svg"), svgHalves(30, 12));
    const CStringUtf8 gif =
        writeBytes(QStringLiteral("one.gif"), encoded(solid(5, 3, Qt::red), "PNG")); // PNG bytes
    EXPECT_EQ(CImage::imageSize(png), CSize(13, 7));
    EXPECT_EQ(CImage::imageSize(svg), CSize(30, 12));
    EXPECT_EQ(CImage::imageSize(gif), CSize(5, 3));
    EXPECT_EQ(CImage::cacheCounts().sizes, 3u);
    EXPECT_EQ(CImage::cacheCounts().pixmaps, 0u);
}

TEST(ImageScreenTest, TheInchAndAHalfIsDerivedFromTheLogicalDpi)
{
    EXPECT_GT(logicalInchAndHalfX(), 0);
    EXPECT_GT(logicalInchAndHalfY(), 0);
    {
        const ScopedDevicePixelRatio ratio(2.0);
        EXPECT_TRUE(isHighDpiScreen());
        EXPECT_EQ(appDevicePixelRatio(), 2.0);
    }
    const ScopedDevicePixelRatio ratio(1.9);
    EXPECT_FALSE(isHighDpiScreen());
}

} // namespace
} // namespace Poker::scl::imagetest
