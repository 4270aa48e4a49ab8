// Skin node lookups as windows make them while building: 4-level paths with selectors on a
// res.xml of about 3,000 elements, with a language set so every lookup also tries the
// language variants of its elements.
#include "bench/bench_allocations.h"
#include "config/converters/application_texts.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::gui::CNLSTagProvider;
using Poker::gui::CResFSDataProviderWithNLS;
using Poker::gui::CResLoader;

constexpr int kSkinLookupDialogs = 30;
constexpr int kSkinLookupGroups = 10;
constexpr int kSkinLookupItems = 9;

// 30 dialogs, each a panel with 10 groups of 9 items: 3,061 elements. Every seventh item has
// a German variant.
std::string skinLookupXml()
{
    std::string xml = "<skin>\n";
    for (int d = 0; d < kSkinLookupDialogs; ++d) {
        xml += "<dlg" + std::to_string(d) + "><panel>\n";
        for (int g = 0; g < kSkinLookupGroups; ++g) {
            xml += "<group num=\"" + std::to_string(g) + "\">";
            for (int i = 0; i < kSkinLookupItems; ++i) {
                const std::string name = (d + g + i) % 7 == 0 ? "item.de" : "item";
                xml += "<" + name + " type=\"t" + std::to_string(i) + "\"/>";
            }
            xml += "</group>\n";
        }
        xml += "</panel></dlg" + std::to_string(d) + ">\n";
    }
    xml += "</skin>\n";
    return xml;
}

struct CSkinLookupFixture
{
    explicit CSkinLookupFixture(bool withLanguage = true)
        : loader(&provider, withLanguage ? &tags : nullptr)
    {
        provider.SetRoot(CStringUtf8(dir.path().toUtf8().constData()));
        QFile file(dir.path() + QStringLiteral("/res.xml"));
        const std::string xml = skinLookupXml();
        if (file.open(QIODevice::WriteOnly)) {
            file.write(xml.data(), static_cast<qint64>(xml.size()));
        }
        file.close();
        loader.load(provider.GetFullPath("res.xml"));
        for (int d = 0; d < kSkinLookupDialogs; ++d) {
            for (int g = 0; g < kSkinLookupGroups; ++g) {
                for (int i = 0; i < kSkinLookupItems; i += 4) {
                    // Without a language only the plain items can be found.
                    if (!withLanguage && (d + g + i) % 7 == 0) {
                        continue;
                    }
                    paths.emplace_back(("/dlg" + std::to_string(d) +
                                        "/panel/group[num=" + std::to_string(g) + "]/item[type=t" +
                                        std::to_string(i) + "]")
                                           .c_str());
                }
            }
        }
        Poker::setApplicationLanguage("de");
    }
    ~CSkinLookupFixture() { Poker::setApplicationLanguage(""); }

    QTemporaryDir dir;
    CResFSDataProviderWithNLS provider;
    CNLSTagProvider tags;
    CResLoader loader;
    std::vector<CStringUtf8> paths;
};

void skinLookupCounters(benchmark::State& state, std::uint64_t allocationsBefore)
{
    const auto lookups = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs/lookup"] =
        static_cast<double>(vq_bench::allocationCount() - allocationsBefore) / lookups;
}

void BM_SkinGetNodeWithLanguage(benchmark::State& state)
{
    CSkinLookupFixture fixture;
    std::size_t next = 0;
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.loader.getNode(fixture.paths[next]));
        next = next + 1 == fixture.paths.size() ? 0 : next + 1;
    }
    skinLookupCounters(state, before);
}
BENCHMARK(BM_SkinGetNodeWithLanguage)->Iterations(100000);

// What a window does for an optional node: hasNode, then getNode.
void BM_SkinHasThenGetNodeWithLanguage(benchmark::State& state)
{
    CSkinLookupFixture fixture;
    std::size_t next = 0;
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        const CStringUtf8& path = fixture.paths[next];
        if (fixture.loader.hasNode(path)) {
            benchmark::DoNotOptimize(fixture.loader.getNode(path));
        }
        next = next + 1 == fixture.paths.size() ? 0 : next + 1;
    }
    skinLookupCounters(state, before);
}
BENCHMARK(BM_SkinHasThenGetNodeWithLanguage)->Iterations(100000);

// The same lookups without language variants: the floor that the variants add to.
void BM_SkinGetNodeWithoutLanguage(benchmark::State& state)
{
    CSkinLookupFixture fixture(false);
    std::size_t next = 0;
    const std::uint64_t before = vq_bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.loader.getNode(fixture.paths[next]));
        next = next + 1 == fixture.paths.size() ? 0 : next + 1;
    }
    skinLookupCounters(state, before);
}
BENCHMARK(BM_SkinGetNodeWithoutLanguage)->Iterations(100000);

} // namespace
