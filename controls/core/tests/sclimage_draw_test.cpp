#include "controls/core/sclimage.h"
#include "controls/core/tests/sclimage_test_support.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl::imagetest {
namespace {

using orv::base::CStringUtf8;

using ImageDrawTest = ImageFilesTest;

CImage fromQImage(const QImage& image)
{
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

TEST_F(ImageDrawTest, DrawingIntoACanvasPaintsThePixelsAndRecordsASubImage)
{
    const CImage square = fromQImage(solid(40, 40, Qt::red));
    CImage canvas(100, 100);
    square.drawTo(10, 5, canvas);
    EXPECT_EQ(canvas.sizeRef(), CSize(100, 100));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 10, 5), QColor(Qt::red));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 49, 44), QColor(Qt::red));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 9, 5).alpha(), 0);
    EXPECT_EQ(pixelAt(canvas.pixmap(), 50, 45).alpha(), 0);
    ASSERT_EQ(canvas.subImages().size(), 1u);
    EXPECT_EQ(canvas.subImages()[0].point, CPoint(10, 5));
    EXPECT_EQ(canvas.subImages()[0].image.sizeRef(), CSize(40, 40));
}

TEST_F(ImageDrawTest, AnEmptyTargetDrawnIntoAtAPositivePointHoldsTheWholeDrawing)
{
    const CImage square = fromQImage(solid(40, 30, Qt::blue));
    CImage target;
    square.drawTo(10, 5, target);
    EXPECT_EQ(target.sizeRef(), CSize(50, 35));
    EXPECT_EQ(pixelAt(target.pixmap(), 49, 34), QColor(Qt::blue)); // nothing lost
    EXPECT_EQ(pixelAt(target.pixmap(), 9, 4).alpha(), 0);
    ASSERT_EQ(target.subImages().size(), 1u);
    EXPECT_EQ(target.subImages()[0].point, CPoint(10, 5));

    // At the origin the empty target becomes the image itself, with no sub-image.
    CImage copy;
    square.drawTo(0, 0, copy);
    EXPECT_EQ(copy.sizeRef(), CSize(40, 30));
    EXPECT_TRUE(copy.subImages().empty());
    EXPECT_EQ(pixelAt(copy.pixmap(), 39, 29), QColor(Qt::blue));
}

TEST_F(ImageDrawTest, WhatLiesBeyondTheTopLeftEdgeIsCutOffNotSqueezed)
{
    const CImage twoColours = fromQImage(halves(20, 10, Qt::red, Qt::blue));
    CImage canvas(30, 30);
    twoColours.drawTo(-10, -4, canvas);
    ASSERT_EQ(canvas.subImages().size(), 1u);
    EXPECT_EQ(canvas.subImages()[0].point, CPoint(0, 0));
    EXPECT_EQ(canvas.subImages()[0].image.sizeRef(), CSize(10, 6));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 0, 0), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 9, 5), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 10, 0).alpha(), 0);

    // Rebuilt from its record, the canvas shows the same part.
    CImage rebuilt;
    canvas.scaled(60, 60, rebuilt);
    EXPECT_EQ(pixelAt(rebuilt.pixmap(), 2, 2), QColor(Qt::blue));
}

TEST_F(ImageDrawTest, RedrawingAComposition1000TimesKeepsTheSubImageListLength)
{
    const CStringUtf8 cardFile = writePng(QStringLiteral("card.png"), solid(12, 16, Qt::white));
    const CStringUtf8 chipFile = writePng(QStringLiteral("chip.png"), solid(6, 6, Qt::red));
    CImage card;
    CImage chip;
    ASSERT_TRUE(card.load(cardFile));
    ASSERT_TRUE(chip.load(chipFile));
    const CImage shadow = fromQImage(solid(12, 4, QColor(0, 0, 0, 100)));

    CImage table(200, 100);
    const auto drawComposition = [&] {
        for (int seat = 0; seat < 9; ++seat) {
            card.drawTo(seat * 20, 10, table);
            card.drawTo(seat * 20 + 4, 12, table, 128); // overlapping, darkened
            shadow.drawToWithOpacity(seat * 20, 26, table, 200);
            chip.copyRect(CPosition(0, 0, 6, 3), table, CPoint(seat * 20, 40)); // a part
        }
    };
    drawComposition();
    const std::size_t length = table.subImages().size();
    EXPECT_EQ(length, 36u);
    for (int pass = 0; pass < 1000; ++pass) {
        drawComposition();
    }
    EXPECT_EQ(table.subImages().size(), length);

    // A part moved every step under an opaque background redrawn first stays one record.
    const CImage felt = fromQImage(solid(200, 100, Qt::darkGreen));
    CImage scene(200, 100);
    for (int step = 0; step < 50; ++step) {
        felt.drawTo(0, 0, scene);
        chip.drawTo(step, step % 30, scene);
    }
    EXPECT_EQ(scene.subImages().size(), 2u);
    EXPECT_EQ(pixelAt(scene.pixmap(), 49, 19 + 1), QColor(Qt::red));
    // Rebuilt at twice the size from the two records.
    CImage rescaled;
    scene.scaled(400, 200, rescaled);
    EXPECT_EQ(pixelAt(rescaled.pixmap(), 10, 10), QColor(Qt::darkGreen));
    EXPECT_EQ(pixelAt(rescaled.pixmap(), 103, 43), QColor(Qt::red));
}

TEST_F(ImageDrawTest, CopyRectGivesAPlainCopyOrAViewOfTheRectangle)
{
    const CStringUtf8 file =
        writePng(QStringLiteral("strip.png"), halves(40, 20, Qt::red, Qt::blue));
    CImage strip;
    ASSERT_TRUE(strip.load(file));

    CImage whole(5, 5);
    strip.copyRect(strip.rect(), whole, CPoint(-1, -1));
    EXPECT_EQ(whole.path(), file);
    EXPECT_EQ(whole.pixmap().cacheKey(), strip.pixmap().cacheKey());

    CImage view;
    strip.copyRect(CPosition(20, 0, 20, 20), view, CPoint(-1, -1));
    EXPECT_EQ(view.path(), file);
    EXPECT_EQ(view.sourceRect(), CPosition(20, 0, 20, 20));
    EXPECT_EQ(view.sizeRef(), CSize(20, 20));
    EXPECT_EQ(pixelAt(view.pixmap(), 0, 0), QColor(Qt::blue));

    // From an image shown at twice its size, the rectangle moves by R(10 x 0.5) in the file.
    CImage big;
    strip.scaled(80, 40, big);
    CImage part;
    big.copyRect(CPosition(10, 0, 20, 20), part, CPoint(-1, -1));
    EXPECT_EQ(part.sourceRect(), CPosition(5, 0, 10, 10));
    EXPECT_EQ(part.sizeRef(), CSize(20, 20));
}

TEST_F(ImageDrawTest, ScalingReReadsTheFileInsteadOfResamplingTwice)
{
    QImage checker(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            checker.setPixelColor(x, y, (x + y) % 2 == 0 ? Qt::black : Qt::white);
        }
    }
    const CStringUtf8 file = writePng(QStringLiteral("checker.png"), checker);
    CImage original;
    ASSERT_TRUE(original.load(file));

    CImage same;
    original.scaled(10, 10, same);
    EXPECT_EQ(same.pixmap().cacheKey(), original.pixmap().cacheKey());

    CImage big;
    original.scaled(37, 37, big);
    EXPECT_EQ(big.sizeRef(), CSize(37, 37));
    EXPECT_TRUE(big.isScaled());
    CImage back;
    big.scaled(10, 10, back);
    EXPECT_EQ(back.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), checker);
}

TEST_F(ImageDrawTest, EnlargingOnAnOrdinaryScreenUsesTheLargestDensityVariant)
{
    const CStringUtf8 file = writePng(QStringLiteral("a.png"), solid(10, 10, Qt::red));
    CImage image;
    ASSERT_TRUE(image.load(file));
    CImage enlarged;
    image.scaled(40, 40, enlarged);
    EXPECT_EQ(pixelAt(enlarged.pixmap(), 20, 20), QColor(Qt::red)); // no variant yet

    writePng(QStringLiteral("a@2x.png"), solid(20, 20, Qt::green));
    writePng(QStringLiteral("a@3x.png"), solid(30, 30, Qt::blue));
    image.scaled(40, 40, enlarged);
    EXPECT_EQ(enlarged.pixmap().size(), QSize(40, 40));
    EXPECT_EQ(pixelAt(enlarged.pixmap(), 20, 20), QColor(Qt::blue)); // 4 missing: 3
}

TEST_F(ImageDrawTest, BrightnessZeroDarkensTheDrawnPixelsToDarkGrey)
{
    const CImage square = fromQImage(solid(10, 10, Qt::yellow));
    const struct
    {
        double ratio;
        std::uint8_t brightness;
        QColor expected;
    } cases[] = {{1.0, 0, QColor(64, 64, 64, 255)},
                 {1.0, 255, QColor(Qt::yellow)},
                 {2.0, 0, QColor(64, 64, 64, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << c.ratio << " brightness " << int(c.brightness));
        const ScopedDevicePixelRatio ratio(c.ratio);
        const int scale = static_cast<int>(c.ratio);
        CImage canvas(30, 30);
        square.drawTo(5, 5, canvas, c.brightness);
        EXPECT_EQ(pixelAt(canvas.pixmap(), 7 * scale, 7 * scale), c.expected);
        EXPECT_EQ(pixelAt(canvas.pixmap(), 14 * scale, 14 * scale), c.expected);
        // Transparent pixels stay transparent.
        EXPECT_EQ(pixelAt(canvas.pixmap(), 2 * scale, 2 * scale).alpha(), 0);
        EXPECT_EQ(pixelAt(canvas.pixmap(), 16 * scale, 16 * scale).alpha(), 0);
        EXPECT_EQ(canvas.subImages().back().image.brightness(), c.brightness);

        // Painted into a painter with its sub-images, the darkening is applied again.
        QPixmap device(30, 30);
        device.fill(Qt::transparent);
        {
            QPainter painter(&device);
            canvas.draw(painter, CPoint(0, 0));
        }
        EXPECT_EQ(pixelAt(device, 7, 7), c.expected);
    }
}

TEST_F(ImageDrawTest, CompositesDropAndRegainThePixelsOfTheirParts)
{
    CImage part;
    ASSERT_TRUE(part.load(writePng(QStringLiteral("part.png"), solid(8, 8, Qt::red))));
    CImage canvas(30, 30);
    part.drawTo(5, 5, canvas);
    canvas.unload();
    EXPECT_FALSE(canvas.isPending()); // no file of its own: keeps its pixels
    EXPECT_TRUE(canvas.subImages()[0].image.isPending());

    // Painting reads pending parts from reloaded copies; reload() brings them back.
    QPixmap device(30, 30);
    device.fill(Qt::transparent);
    {
        QPainter painter(&device);
        canvas.draw(painter);
    }
    EXPECT_EQ(pixelAt(device, 6, 6), QColor(Qt::red));
    canvas.reload();
    EXPECT_FALSE(canvas.subImages()[0].image.isPending());

    canvas.unload();
    CImage bigger;
    canvas.scaled(60, 60, bigger);
    EXPECT_EQ(pixelAt(bigger.pixmap(), 14, 14), QColor(Qt::red));
}

TEST_F(ImageDrawTest, AnSvgWithoutACachedPixmapRendersStraightIntoThePainter)
{
    CImage vector;
    ASSERT_TRUE(vector.load(writeBytes(QStringLiteral("n.svg"), svgHalves(20, 10))));
    EXPECT_TRUE(vector.holdsPixels());
    vector.setCachePixmap(false);
    EXPECT_FALSE(vector.holdsPixels());
    QPixmap device(40, 20);
    device.fill(Qt::transparent);
    {
        QPainter painter(&device);
        vector.draw(painter, CPosition(0, 0, 40, 20));
    }
    EXPECT_FALSE(vector.holdsPixels());
    EXPECT_EQ(pixelAt(device, 5, 5), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(device, 35, 15), QColor(0, 0, 255));
    vector.setCachePixmap(true);
    EXPECT_TRUE(vector.holdsPixels());
}

TEST_F(ImageDrawTest, RecolouringTurnsShadesOfOneColourIntoShadesOfAnother)
{
    const struct
    {
        QColor pixel;
        bool exactOnly;
        QColor expected;
    } cases[] = {
        {QColor(128, 0, 0), false, QColor(0, 0, 128)},           // k about 0.502
        {QColor(100, 0, 0), false, QColor(100, 0, 0)},           // k about 0.39: stays
        {QColor(255, 255, 255), false, QColor(0, 0, 255)},       // k 1
        {QColor(255, 0, 0), true, QColor(0, 0, 255)},            // exact
        {QColor(128, 0, 0), true, QColor(128, 0, 0)},            // not exact
        {QColor(255, 0, 0, 100), false, QColor(0, 0, 255, 100)}, // alpha kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.pixel));
        QImage pixels(3, 2, QImage::Format_ARGB32);
        pixels.fill(c.pixel);
        const CImage image = fromQImage(pixels);
        const CImage result = image.recolored(0xFF0000FFu, 0xFFFF0000u, c.exactOnly);
        EXPECT_EQ(describe(pixelAt(result.pixmap(), 2, 1)), describe(c.expected));
    }
    EXPECT_TRUE(CImage().recolored(0xFF0000FFu, 0xFFFF0000u, false).isNull());
}

TEST_F(ImageDrawTest, EncodingWritesPngOrJpegAndLeavesTheOutputAloneOnFailure)
{
    char* untouched = reinterpret_cast<char*>(this);
    EXPECT_EQ(CImage().encode(&untouched, true), 0);
    EXPECT_EQ(untouched, reinterpret_cast<char*>(this));

    const CImage image = fromQImage(solid(16, 8, QColor(200, 40, 40)));
    const struct
    {
        bool png;
        const char* magic;
    } cases[] = {{true, "\x89PNG"}, {false, "\xff\xd8\xff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.png ? "PNG" : "JPEG");
        char* raw = nullptr;
        const int count = image.encode(&raw, c.png);
        ASSERT_GT(count, 0);
        const std::unique_ptr<char[]> bytes(raw);
        EXPECT_EQ(image.encode(nullptr, c.png), count);
        const QByteArray data(bytes.get(), count);
        EXPECT_TRUE(data.startsWith(c.magic));
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(data));
        const QColor pixel = decoded.pixelColor(8, 4);
        EXPECT_NEAR(pixel.red(), 200, c.png ? 0 : 8);
        EXPECT_NEAR(pixel.green(), 40, c.png ? 0 : 8);
    }
    // Quality 75: the same pixels written at quality 75 by Qt give the same byte count.
    EXPECT_EQ(image.encode(nullptr, false),
              encoded(solid(16, 8, QColor(200, 40, 40)), "JPEG", 75).size());
}

TEST_F(ImageDrawTest, DrawingIntoAPainterPaintsTheImageAndItsSubImages)
{
    CImage composite = fromQImage(solid(20, 20, Qt::blue));
    fromQImage(solid(5, 5, Qt::red)).drawTo(10, 10, composite);
    QPixmap device(40, 40);
    device.fill(Qt::transparent);
    {
        QPainter painter(&device);
        composite.draw(painter, CPosition(5, 5, 0, 0));
    }
    EXPECT_EQ(pixelAt(device, 6, 6), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(device, 16, 16), QColor(Qt::red));
    EXPECT_EQ(pixelAt(device, 26, 26).alpha(), 0);

    // An SVG sub-image is rendered into the target at its place.
    CImage vector;
    ASSERT_TRUE(vector.load(writeBytes(QStringLiteral("v.svg"), svgHalves(10, 10))));
    CImage canvas(30, 30);
    vector.drawTo(10, 0, canvas);
    EXPECT_EQ(pixelAt(canvas.pixmap(), 12, 5), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(canvas.pixmap(), 18, 5), QColor(0, 0, 255));
    CImage bigger;
    canvas.scaled(60, 60, bigger);
    EXPECT_EQ(pixelAt(bigger.pixmap(), 36, 10), QColor(0, 0, 255));
}

TEST_F(ImageDrawTest, MasksKeepPixelsOnlyWhereTheMaskIsOpaque)
{
    const CImage image = fromQImage(solid(20, 10, Qt::green));
    const CImage mask = fromQImage(halves(20, 10, Qt::black, Qt::transparent));
    CImage masked;
    image.applyMask(mask, masked);
    EXPECT_EQ(pixelAt(masked.pixmap(), 2, 2), QColor(Qt::green));
    EXPECT_EQ(pixelAt(masked.pixmap(), 15, 2).alpha(), 0);
    EXPECT_FALSE(masked.region().contains(QPoint(15, 2)));
    EXPECT_TRUE(masked.region().contains(QPoint(2, 2)));

    CImage own = fromQImage(solid(20, 10, Qt::green));
    own.setMask(mask);
    EXPECT_EQ(pixelAt(own.pixmap(), 15, 2).alpha(), 0);
    EXPECT_TRUE(CImage().region().isEmpty());
}

TEST_F(ImageDrawTest, ScaledToFitMatchesTheLongerSide)
{
    const CImage wide = fromQImage(solid(40, 20, Qt::red));
    const CImage reference = fromQImage(solid(10, 30, Qt::red));
    CImage fitted;
    wide.scaledToFit(reference, fitted);
    EXPECT_EQ(fitted.sizeRef(), CSize(10, 5));
}

} // namespace
} // namespace Poker::scl::imagetest
