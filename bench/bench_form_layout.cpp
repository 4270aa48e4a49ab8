// A table window's layout when its size changes: 250 labels with proportional rules and scaled
// fonts, laid out for alternating sizes (every control moves), and laid out for a size whose
// positions equal the current ones (every control is left alone). Goal: under 2 ms per layout.
// Then the preparation of a widget cross-fade of a 1280 x 800 panel (two snapshots and the
// overlay). Goal: under 30 ms.
#include "bench/bench_qt_application.h"
#include "controls/core/iform.h"
#include "controls/core/istatic.h"
#include "controls/core/sclresizerule.h"
#include "controls/core/sclviewstackcontroller.h"
#include "controls/widgets/sclwidgetbackend.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CPosition;
using Poker::scl::CResizeRule;
using Poker::scl::CSize;
using Poker::scl::CViewStackController;
using Poker::scl::IControl;
using Poker::scl::IForm;
using Poker::scl::IStatic;
using Poker::scl::IWindow;

struct CBenchTableForm
{
    std::unique_ptr<IForm> form;
    std::vector<std::unique_ptr<IStatic>> labels;
};

void addBenchLabels(CBenchTableForm& table, int controls)
{
    CResizeRule prop(CResizeRule::kProportional, CResizeRule::kProportional,
                     CResizeRule::kProportional, CResizeRule::kProportional);
    prop.setRounds(true);
    CFontDesc font;
    font.setResizeRules(prop);
    for (int i = 0; i < controls; ++i) {
        IStatic* label = IStatic::createInstance(0, nullptr);
        CPosition position((i % 25) * 40, (i / 25) * 70, 38, 30);
        position.hasWidth = true;
        position.hasHeight = true;
        label->create(&table.form->window(), position, CStringUtf8("1,250"), font, 0, 100 + i);
        dynamic_cast<IControl*>(label)->setResize(prop);
        table.labels.emplace_back(label);
    }
}

CBenchTableForm benchTableForm(int controls)
{
    CBenchTableForm table;
    table.form.reset(IForm::createInstance(0));
    table.form->setDesignSize(CSize(1000, 700));
    table.form->createTopLevelForm(nullptr);
    table.form->window().setClientSize(1000, 700);
    addBenchLabels(table, controls);
    return table;
}

void BM_FormLayoutEveryControlMoves(benchmark::State& state)
{
    vq_bench::qtApplication();
    CBenchTableForm table = benchTableForm(250);
    const CSize sizes[] = {CSize(1000, 700), CSize(1400, 980)};
    int at = 0;
    for (auto _ : state) {
        table.form->layoutControls(sizes[at], sizes[1 - at]);
        at = 1 - at;
    }
    table.labels.clear();
}
BENCHMARK(BM_FormLayoutEveryControlMoves)->Unit(benchmark::kMicrosecond);

void BM_FormLayoutNothingMoves(benchmark::State& state)
{
    vq_bench::qtApplication();
    CBenchTableForm table = benchTableForm(250);
    table.form->layoutControls(CSize(1000, 700), CSize(1400, 980));
    for (auto _ : state) {
        // Another old size, the same new one: every mapped position equals the current one.
        table.form->layoutControls(CSize(1001, 700), CSize(1400, 980));
    }
    table.labels.clear();
}
BENCHMARK(BM_FormLayoutNothingMoves)->Unit(benchmark::kMicrosecond);

void BM_ViewCrossFadePreparation(benchmark::State& state)
{
    vq_bench::qtApplication();
    Poker::scl::initWidgetBackend();
    CBenchTableForm host = benchTableForm(0);
    host.form->window().setClientSize(1280, 800);
    CBenchTableForm panel;
    panel.form.reset(IForm::createInstance(0));
    panel.form->createPanel(&host.form->window());
    panel.form->window().setGeometry(CPosition(0, 0, 1280, 800));
    addBenchLabels(panel, 250);
    IWindow* view = &panel.form->window();
    for (auto _ : state) {
        auto controller = std::make_unique<CViewStackController>();
        controller->fadeOutView(view);
        state.PauseTiming();
        controller.reset(); // finishes the fade at once: the overlay goes, the panel is hidden
        view->setVisible(true);
        state.ResumeTiming();
    }
    panel.labels.clear();
}
BENCHMARK(BM_ViewCrossFadePreparation)->Unit(benchmark::kMillisecond);

} // namespace
