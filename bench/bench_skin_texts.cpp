// Text lookups of a window: half of the keys are in the skin's strings, the other half only in
// the application strings, both with a language qualifier. Goal: at least 1M lookups/s.

#include "config/converters/application_texts.h"
#include "skins/guiskintexts.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using orv::base::CStringUtf8;

class CBenchTextSource : public Poker::gui::CSkinLS
{
public:
    Poker::gui::CSkinStrings& GetSkinStrings() override { return strings; }
    Poker::gui::CSkinStrings strings;
};

void BM_SkinTextLookupHalfMissing(benchmark::State& state)
{
    constexpr int kKeys = 2000;
    std::vector<Poker::CStringBundle::TKeyText> skin;
    std::vector<Poker::CStringBundle::TKeyText> application;
    std::vector<CStringUtf8> keys;
    for (int i = 0; i < kKeys; ++i) {
        const CStringUtf8 key = CStringUtf8("dlg.lobby.control.") + CStringUtf8::fromInt(i);
        keys.push_back(key);
        auto& target = i % 2 == 0 ? skin : application;
        target.emplace_back(key, CStringUtf8("text of ") + key);
        if (i % 4 == 0) {
            target.emplace_back(key + CStringUtf8(".ru"), CStringUtf8("ru text"));
        }
    }
    CBenchTextSource source;
    source.strings.loadFromKeyTexts(skin);
    source.strings.setQualifier(CStringUtf8("ru"));
    Poker::withApplicationTexts(
        [&](Poker::CStringBundle& bundle) { bundle.loadFromKeyTexts(application); });
    const CStringUtf8 previousLanguage = Poker::applicationLanguage();
    Poker::setApplicationLanguage(CStringUtf8("ru"));

    std::size_t i = 0;
    for (auto _ : state) {
        CStringUtf8 text = source.GetText(keys[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());

    Poker::setApplicationLanguage(previousLanguage);
    Poker::withApplicationTexts([](Poker::CStringBundle& bundle) { bundle.clear(); });
}
BENCHMARK(BM_SkinTextLookupHalfMissing)->Iterations(1000000);

} // namespace
