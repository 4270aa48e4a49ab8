// A lobby-sized box layout: 40 rows of 5 windows, every fourth row with a stretchable list; each
// pass follows a panel row being shown or hidden, so the rows below move and the lists change
// height. Goal: a pass well under 0.5 ms.

#include "bench/bench_qt_application.h"
#include "controls/widgets/sclwidgetwindow.h"
#include "skins/guiboxlayout.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Poker::scl::CPosition;

void BM_BoxLayoutPassAfterRowToggle(benchmark::State& state)
{
    vq_bench::qtApplication();
    constexpr int kRows = 40;
    constexpr int kItems = 5;
    Poker::scl::CWidgetWindow top(new QWidget, true);
    std::vector<std::unique_ptr<Poker::scl::CWidgetWindow>> windows;
    Poker::gui::CBoxLayout layout;
    std::uint32_t toggledRow = 0;
    for (int r = 0; r < kRows; ++r) {
        Poker::gui::CBoxLayoutRow row;
        const bool stretch = r % 4 == 1;
        for (int i = 0; i < kItems; ++i) {
            auto window = std::make_unique<Poker::scl::CWidgetWindow>(
                new QWidget(static_cast<QWidget*>(top.qObject())), true);
            window->setGeometry(CPosition(i * 60, r * 30, 50, stretch ? 60 : 25));
            row.AddItem(
                Poker::gui::CBoxLayoutItem(window.get(), stretch && i == 0, !(stretch && i == 0)));
            windows.push_back(std::move(window));
        }
        const std::uint32_t id = layout.AddRow(row);
        if (r == 3) {
            toggledRow = id;
        }
    }
    bool hidden = false;
    for (auto _ : state) {
        hidden = !hidden;
        if (hidden) {
            layout.HideRow(toggledRow);
        } else {
            layout.ShowRow(toggledRow);
        }
        layout.Layout();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoxLayoutPassAfterRowToggle)->Unit(benchmark::kMicrosecond);

} // namespace
