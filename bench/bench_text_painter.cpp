// The widget text painter under a table's load: 200 statics with adjust-font and a blurred
// shadow, all repainted together (a table window repaints its seat labels, amounts and hints
// on every change). Goal: under 5 ms for all of them. The cold run clears the painter's caches
// before each repaint, which is what every paint cost without them.
#include "base/qt_text.h"
#include "bench/bench_qt_application.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetstatic.h"
#include "controls/widgets/sclwidgettextpainter.h"

#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CPoint;
using Poker::scl::CPosition;
using Poker::scl::CWidgetStatic;
using Poker::scl::CWidgetWindow;

class CPainterBenchTable : public CWidgetWindow
{
public:
    CPainterBenchTable()
    {
        auto* widget = new QWidget;
        widget->resize(1280, 800);
        postCreateWindow(widget, 0);
        CFontDesc font;
        font.setPointSize(14);
        font.setColor(0xFFFFFFFF);
        font.setShadowColor(0xC0000000);
        font.setShadowBlurRadius(3);
        font.setShadowOffset(CPoint(1, 2));
        for (int i = 0; i < 200; ++i) {
            auto shown = std::make_unique<CWidgetStatic>();
            shown->setAdjustFont(true);
            CPosition position((i % 10) * 128, (i / 10) * 40, 120, 34);
            position.hasWidth = true;
            position.hasHeight = true;
            const QString text = QStringLiteral("Seat %1: a rather long player name").arg(i);
            shown->create(this, position, orv::base::fromQString(text), font, 0, i + 1);
            m_statics.push_back(std::move(shown));
        }
    }
    QWidget* widget() const { return qWidget(); }

private:
    std::vector<std::unique_ptr<CWidgetStatic>> m_statics;
};

void repaintTable(benchmark::State& state, bool cold)
{
    vq_bench::qtApplication();
    Poker::scl::initWidgetBackend();
    CPainterBenchTable table;
    QPixmap target(1280, 800);
    for (auto _ : state) {
        if (cold) {
            Poker::scl::clearTextPainterCaches();
        }
        target.fill(Qt::darkGreen);
        table.widget()->render(&target);
        benchmark::DoNotOptimize(target);
    }
}

void BM_TextPainter200ShadowedAdjustFontStatics(benchmark::State& state)
{
    repaintTable(state, false);
}
BENCHMARK(BM_TextPainter200ShadowedAdjustFontStatics)->Unit(benchmark::kMillisecond);

void BM_TextPainter200ShadowedAdjustFontStaticsCold(benchmark::State& state)
{
    repaintTable(state, true);
}
BENCHMARK(BM_TextPainter200ShadowedAdjustFontStaticsCold)->Unit(benchmark::kMillisecond);

} // namespace
