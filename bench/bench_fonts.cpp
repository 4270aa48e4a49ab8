// Fonts and text measuring of the control library: resolving skin face names into installed
// families (every QFont a skin asks for), reading an unchanged description's QFont (every
// paint), and measuring the text of an auto-sized control (every setText of a static or
// button). Goals: under 20 us per resolution, no allocation for an unchanged QFont, under
// 30 us per measurement.
#include "bench/bench_allocations.h"
#include "bench/bench_qt_application.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclfont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CControlText;
using Poker::scl::CFontDesc;

// The installed families plus the faces skins name, as a client with its content fonts sees.
void pinFontBenchFamilies()
{
    vq_bench::qtApplication();
    QStringList families = QFontDatabase().families();
    families << QStringLiteral("Open Sans") << QStringLiteral("Roboto")
             << QStringLiteral("Montserrat") << QStringLiteral("Source Sans Pro");
    CFontDesc::setInstalledFamilies(families);
}

const std::array<const char*, 8> kFontBenchFaces = {
    "OpenSansBold",        "Roboto-LightItalic", "Montserrat-SemiBoldItalic", "Arial",
    "SourceSansPro-Black", "Roboto-Medium",      "OpenSans-Regular",          "UnknownFaceBook"};

void BM_FontFaceResolution(benchmark::State& state)
{
    pinFontBenchFamilies();
    std::array<CStringUtf8, kFontBenchFaces.size()> faces;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i] = kFontBenchFaces[i];
    }
    constexpr int kResolutions = 10000;
    CFontDesc desc;
    for (auto _ : state) {
        for (int i = 0; i < kResolutions; ++i) {
            // A new face drops the built QFont, so each qFont resolves and builds again.
            desc.setFace(faces[static_cast<std::size_t>(i) % faces.size()]);
            benchmark::DoNotOptimize(&desc.qFont());
        }
    }
    // items_per_second: resolutions per second (the goal, 20 us each, is 50k/s).
    state.SetItemsProcessed(state.iterations() * kResolutions);
    CFontDesc::forgetInstalledFamilies();
}
BENCHMARK(BM_FontFaceResolution)->Unit(benchmark::kMillisecond);

void BM_FontUnchangedQFont(benchmark::State& state)
{
    pinFontBenchFamilies();
    CFontDesc desc;
    desc.setFace("OpenSansBold");
    desc.setColor(0xFF336699U);
    benchmark::DoNotOptimize(&desc.qFont());
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&desc.qFont());
        // Colours are not part of the QFont: changing one keeps it.
        desc.setColor(0xFF336699U);
    }
    state.counters["allocations_per_call"] =
        static_cast<double>(vq_bench::allocationCount() - before) /
        static_cast<double>(state.iterations());
    CFontDesc::forgetInstalledFamilies();
}
BENCHMARK(BM_FontUnchangedQFont);

class CBenchText : public CControlText
{
public:
    void getText(CStringUtf8& out) const override { out = m_text; }
    void setText(const CStringUtf8& text) override { m_text = text; }

private:
    CStringUtf8 m_text;
};

void BM_AutoSizedTextSize(benchmark::State& state)
{
    pinFontBenchFamilies();
    CBenchText control;
    const std::array<CStringUtf8, 4> texts = {
        CStringUtf8("Player_12345 wins 1,250.00"), CStringUtf8("Fold"),
        CStringUtf8("Blinds 25/50\nAnte 5"), CStringUtf8("Registration closes in 04:59")};
    std::size_t next = 0;
    for (auto _ : state) {
        control.setText(texts[next]);
        benchmark::DoNotOptimize(control.textSize(control.text(), 0));
        next = (next + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
    CFontDesc::forgetInstalledFamilies();
}
BENCHMARK(BM_AutoSizedTextSize)->Unit(benchmark::kMicrosecond);

} // namespace
