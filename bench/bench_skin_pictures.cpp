// Picture loading as a scaled window build does it: 500 picture elements, each with an aspect
// variant, numbered size variants and a density variant, loaded at twice the design size. The
// variant search reads headers only; each element decodes one file.
#include "bench/bench_qt_application.h"
#include "controls/core/sclimage.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::gui::CResFSDataProvider;
using Poker::gui::CResLoader;

constexpr int kSkinPictureElements = 500;

// Counts what the loader asks of the provider, to report per-element figures.
class CSkinPictureCountingProvider : public CResFSDataProvider
{
public:
    bool LoadImage(const CStringUtf8& name, Poker::scl::CImage& image) const override
    {
        ++decodes;
        return CResFSDataProvider::LoadImage(name, image);
    }
    bool GetImageSize(const CStringUtf8& name, Poker::scl::CSize& size) const override
    {
        ++headers;
        return CResFSDataProvider::GetImageSize(name, size);
    }
    mutable std::uint64_t decodes = 0;
    mutable std::uint64_t headers = 0;
};

void skinPictureWrite(const QString& folder, const std::string& name, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(0xFF204060u);
    picture.save(folder + QStringLiteral("/") + QString::fromStdString(name));
}

struct CSkinPictureFixture
{
    CSkinPictureFixture() : loader(&provider, nullptr)
    {
        vq_bench::qtApplication();
        provider.SetRoot(CStringUtf8(dir.path().toUtf8().constData()));
        std::string xml = "<res><rpath src=\"pics/\"/><win><resize w=\"K\" h=\"K\"/>\n";
        QDir(dir.path()).mkpath(QStringLiteral("pics"));
        const QString pics = dir.path() + QStringLiteral("/pics");
        for (int i = 0; i < kSkinPictureElements; ++i) {
            const std::string base = "p" + std::to_string(i);
            skinPictureWrite(pics, base + ".png", 20);
            skinPictureWrite(pics, base + ".4x3.png", 24);
            skinPictureWrite(pics, base + ".4x3.1.png", 30);
            skinPictureWrite(pics, base + ".4x3.2.png", 36);
            skinPictureWrite(pics, base + ".4x3@2x.png", 40);
            xml += "<img" + std::to_string(i) + " src=\"" + base + ".png\"/>\n";
        }
        xml += "</win></res>\n";
        QFile file(dir.path() + QStringLiteral("/res.xml"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(xml.data(), static_cast<qint64>(xml.size()));
        }
        file.close();
        loader.load(provider.GetFullPath("res.xml"));
        for (int i = 0; i < kSkinPictureElements; ++i) {
            elements.push_back(loader.getNode(("/win/img" + std::to_string(i)).c_str()));
        }
        loader.setScaling({400, 300}, {800, 600});
        loader.setScreenAspectType(9);
        Poker::scl::setAppDevicePixelRatioOverride(1.0);
    }
    ~CSkinPictureFixture() { Poker::scl::setAppDevicePixelRatioOverride(0); }

    QTemporaryDir dir;
    CSkinPictureCountingProvider provider;
    CResLoader loader;
    std::vector<orv::base::xml::CXmlElem> elements;
};

// One pass over the 500 elements per iteration, with the existence cache on (warm) or
// dropped before each pass (cold).
void skinPicturePasses(benchmark::State& state, bool warm)
{
    CSkinPictureFixture fixture;
    CResFSDataProvider::EnableCache(true);
    std::uint64_t loaded = 0;
    for (auto _ : state) {
        if (!warm) {
            CResFSDataProvider::ClearCache();
        }
        for (const auto& element : fixture.elements) {
            Poker::scl::CImage image;
            bool scaled = false;
            Poker::scl::CSize size;
            loaded += fixture.loader.loadImageVariant(element, image, scaled, size, "", 1, 1);
        }
    }
    CResFSDataProvider::EnableCache(false);
    const double elements = static_cast<double>(state.iterations()) * kSkinPictureElements;
    state.SetItemsProcessed(static_cast<std::int64_t>(elements));
    state.counters["headers/element"] = static_cast<double>(fixture.provider.headers) / elements;
    state.counters["decodes/element"] = static_cast<double>(fixture.provider.decodes) / elements;
    state.counters["loaded/element"] = static_cast<double>(loaded) / elements;
}

void BM_SkinPictureVariantsWarm(benchmark::State& state)
{
    skinPicturePasses(state, true);
}
BENCHMARK(BM_SkinPictureVariantsWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SkinPictureVariantsCold(benchmark::State& state)
{
    skinPicturePasses(state, false);
}
BENCHMARK(BM_SkinPictureVariantsCold)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
