// Images. Goals: a 9-seat table's worth of pictures (about 60 sub-images) drawn into one
// image and that image rescaled, under 2 ms; an image cache hit under 1 us; recolouring a
// 512 x 512 picture under 10 ms.

#include "bench/bench_qt_application.h"
#include "controls/core/sclimage.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CImage;

CStringUtf8 benchImageUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The pictures of a table, written once into a temporary folder.
struct TablePictures
{
    TablePictures()
    {
        vq_bench::qtApplication();
        felt = write(QStringLiteral("felt.png"), 1024, 640, QColor(20, 90, 40));
        card = write(QStringLiteral("card.png"), 48, 66, Qt::white);
        chip = write(QStringLiteral("chip.png"), 22, 22, QColor(200, 30, 30, 230));
        avatar = write(QStringLiteral("avatar.png"), 64, 64, QColor(90, 90, 200));
        plate = write(QStringLiteral("plate.png"), 120, 36, QColor(0, 0, 0, 160));
    }

    CStringUtf8 write(const QString& name, int w, int h, const QColor& colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        {
            // A border so the pictures are not flat colour to the scaler.
            QPainter painter(&image);
            painter.setPen(QColor(0, 0, 0, 200));
            painter.drawRect(0, 0, w - 1, h - 1);
        }
        const QString file = dir.filePath(name);
        image.save(file, "PNG");
        return benchImageUtf8(file);
    }

    QTemporaryDir dir;
    CStringUtf8 felt;
    CStringUtf8 card;
    CStringUtf8 chip;
    CStringUtf8 avatar;
    CStringUtf8 plate;
};

TablePictures& tablePictures()
{
    static TablePictures pictures;
    return pictures;
}

// Per seat: avatar, name plate, two cards, three chips (63 pictures with the felt).
void drawTable(CImage& table, const CImage& felt, const CImage& card, const CImage& chip,
               const CImage& avatar, const CImage& plate)
{
    felt.drawTo(0, 0, table);
    for (int seat = 0; seat < 9; ++seat) {
        const int x = 40 + seat * 105;
        const int y = seat % 2 == 0 ? 60 : 420;
        avatar.drawTo(x, y, table);
        plate.drawTo(x - 20, y + 66, table);
        card.drawTo(x + 10, y + 110, table);
        card.drawTo(x + 30, y + 112, table, 160);
        for (int c = 0; c < 3; ++c) {
            chip.drawTo(x + c * 6, y - 30 - c * 4, table);
        }
    }
}

void BM_ImageTableDrawAndRescale(benchmark::State& state)
{
    TablePictures& files = tablePictures();
    CImage felt;
    CImage card;
    CImage chip;
    CImage avatar;
    CImage plate;
    felt.load(files.felt);
    card.load(files.card);
    chip.load(files.chip);
    avatar.load(files.avatar);
    plate.load(files.plate);
    CImage table(1024, 640);
    CImage rescaled;
    bool smaller = true;
    for (auto _ : state) {
        drawTable(table, felt, card, chip, avatar, plate);
        // The window alternates between two sizes, as a user dragging its corner does.
        table.scaled(smaller ? 800 : 1024, smaller ? 500 : 640, rescaled);
        smaller = !smaller;
        benchmark::DoNotOptimize(rescaled.pixmap().cacheKey());
    }
    state.counters["subImages"] = static_cast<double>(table.subImages().size());
}
BENCHMARK(BM_ImageTableDrawAndRescale)->Unit(benchmark::kMillisecond);

void BM_ImageTableDrawOnly(benchmark::State& state)
{
    TablePictures& files = tablePictures();
    CImage felt;
    CImage card;
    CImage chip;
    CImage avatar;
    CImage plate;
    felt.load(files.felt);
    card.load(files.card);
    chip.load(files.chip);
    avatar.load(files.avatar);
    plate.load(files.plate);
    CImage table(1024, 640);
    for (auto _ : state) {
        drawTable(table, felt, card, chip, avatar, plate);
    }
    state.counters["subImages"] = static_cast<double>(table.subImages().size());
}
BENCHMARK(BM_ImageTableDrawOnly)->Unit(benchmark::kMillisecond);

void BM_ImageCacheHit(benchmark::State& state)
{
    TablePictures& files = tablePictures();
    CImage image;
    image.load(files.card);
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.load(files.card));
    }
}
BENCHMARK(BM_ImageCacheHit);

void BM_ImageSizeCacheHit(benchmark::State& state)
{
    TablePictures& files = tablePictures();
    CImage::imageSize(files.chip);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CImage::imageSize(files.chip));
    }
}
BENCHMARK(BM_ImageSizeCacheHit);

void BM_ImageRecolored512(benchmark::State& state)
{
    vq_bench::qtApplication();
    // Shades of red with a varying alpha, every pixel different from its neighbour: the
    // worst case for the per-colour reuse.
    QImage pixels(512, 512, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            line[x] =
                qRgba(static_cast<int>(random.bounded(256)), static_cast<int>(random.bounded(40)),
                      0, static_cast<int>(128 + random.bounded(128)));
        }
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(pixels));
    for (auto _ : state) {
        CImage result = image.recolored(0xFF0000FFu, 0xFFFF0000u, false);
        benchmark::DoNotOptimize(result.width());
    }
}
BENCHMARK(BM_ImageRecolored512)->Unit(benchmark::kMillisecond);

} // namespace
