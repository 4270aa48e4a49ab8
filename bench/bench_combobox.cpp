// The widget combo box with long lists (countries, currencies, tournament filters): filling it
// with 2,000 items, and re-creating it (a skin change), which saves and restores every item.
// Goal: a fill under 20 ms, a re-creation under 40 ms.
#include "bench/bench_qt_application.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetcombobox.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CPosition;
using Poker::scl::CWidgetComboBox;
using Poker::scl::CWidgetWindow;
using Poker::scl::IComboBox;
using Poker::scl::IComboBoxEvents;

class CBenchComboEvents : public IComboBoxEvents
{
public:
    void comboBoxSelChanged(IComboBox* /*box*/, int /*index*/) override {}
};

class CBenchComboParent : public CWidgetWindow
{
public:
    CBenchComboParent() { postCreateWindow(new QWidget, 0); }
};

std::vector<CStringUtf8> benchComboTexts(int count)
{
    std::vector<CStringUtf8> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        texts.emplace_back(("Tournament filter entry " + std::to_string(i)).c_str());
    }
    return texts;
}

void BM_ComboBoxFill(benchmark::State& state)
{
    vq_bench::qtApplication();
    const std::vector<CStringUtf8> texts = benchComboTexts(static_cast<int>(state.range(0)));
    CBenchComboParent parent;
    CBenchComboEvents events;
    CWidgetComboBox box(&events);
    box.create(&parent, CPosition(0, 0, 200, 24), CFontDesc(), 0, 1);
    for (auto _ : state) {
        box.clear();
        std::int64_t value = 1;
        for (const CStringUtf8& text : texts) {
            box.addItem(text, value++);
        }
        benchmark::DoNotOptimize(box.count());
    }
}
BENCHMARK(BM_ComboBoxFill)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ComboBoxRecreate(benchmark::State& state)
{
    vq_bench::qtApplication();
    const std::vector<CStringUtf8> texts = benchComboTexts(static_cast<int>(state.range(0)));
    CBenchComboParent parent;
    CBenchComboEvents events;
    CWidgetComboBox box(&events);
    box.create(&parent, CPosition(0, 0, 200, 24), CFontDesc(), 0, 1);
    std::int64_t value = 1;
    for (const CStringUtf8& text : texts) {
        box.addItem(text, value++);
    }
    box.setCurrentIndex(static_cast<int>(texts.size()) / 2);
    for (auto _ : state) {
        box.create(&parent, CPosition(0, 0, 200, 24), CFontDesc(), 0, 1);
        benchmark::DoNotOptimize(box.currentIndex());
    }
}
BENCHMARK(BM_ComboBoxRecreate)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
