// Skin node lookups as windows make them while building: 4-level paths with selectors on a
// res.xml of about 3,000 elements, with a language set so every lookup also tries the
// language variants of its elements.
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

// 30 dialogs, each a panel with 10 groups of 9 items: 3,031 elements. Every seventh item has
// a German variant.
std::string skinLookupXml()
{
    std::string xml = "<skin>\n";
    for (int d = 0; d < kSkinLookupDialogs; ++d) {
        xml += "<dlg" + std::to_string(d) + "><panel>\n";
        for (int g = 0; g < kSkinLookupGroups; ++g) {
            xml += "<group num=\"" + std::to_string(g) + "\">";
            for (int i = 0; i < kSkinLookupItems; ++i) {
                const bool tagged = (d + g + i) % 7 == 0;
                xml += std::string("<item") + (tagged ? ".de" : "") + " type=\"t" +
                       std::to_string(i) + "\"><pos x=\"1\" y=\"2\"/></item>";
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
    CSkinLookupFixture() : loader(&provider, &tags)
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

void BM_SkinGetNodeWithLanguage(benchmark::State& state)
{
    CSkinLookupFixture fixture;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.loader.getNode(fixture.paths[next]));
        next = next + 1 == fixture.paths.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_SkinGetNodeWithLanguage)->Iterations(100000);

// What a window does for an optional node: hasNode, then getNode.
void BM_SkinHasThenGetNodeWithLanguage(benchmark::State& state)
{
    CSkinLookupFixture fixture;
    std::size_t next = 0;
    for (auto _ : state) {
        const CStringUtf8& path = fixture.paths[next];
        if (fixture.loader.hasNode(path)) {
            benchmark::DoNotOptimize(fixture.loader.getNode(path));
        }
        next = next + 1 == fixture.paths.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_SkinHasThenGetNodeWithLanguage)->Iterations(100000);

} // namespace
