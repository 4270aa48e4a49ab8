// The kinetic touch list with the lobby's 2,000 rows: a reload (goal: under 30 ms) and one frame
// of a fling, the port moved and the viewport rendered offscreen (goal: under 8 ms a frame).
#include "bench/bench_qt_application.h"
#include "controls/core/itouchedlistview.h"
#include "controls/core/scllistcelldata.h"
#include "controls/widgets/qttouchedlistobject.h"
#include "controls/widgets/qttouchedlistview.h"
#include "controls/widgets/scltouchedlistview.h"
#include "controls/widgets/sclwidgetbackend.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CListCellDesc;
using Poker::scl::CPosition;
using Poker::scl::CSize;
using Poker::scl::CTouchedListViewCellData;
using Poker::scl::CTouchedListViewCellItem;
using Poker::scl::CWidgetTouchedListView;
using Poker::scl::ITouchedListView;
using Poker::scl::ITouchedListViewEvents;

constexpr int kBenchRows = 2000;

class CLobbyBenchEvents : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView* /*list*/) override { return rows; }
    void listViewPrepareCell(ITouchedListView* /*list*/, int row, int /*col*/, bool /*selected*/,
                             CTouchedListViewCellData& data) override
    {
        ++prepared;
        if (CTouchedListViewCellItem* name = data.item("leftText")) {
            name->text = CStringUtf8(("Table " + std::to_string(row)).c_str());
        }
        if (CTouchedListViewCellItem* stakes = data.item("rightText")) {
            stakes->text = CStringUtf8("$0.50/$1");
        }
    }

    int rows = kBenchRows;
    long prepared = 0;
};

struct CBenchList
{
    CBenchList()
    {
        Poker::scl::initWidgetBackend();
        CListCellDesc& desc = list.cellDesc(CStringUtf8());
        desc.size = CSize(480, 36);
        desc.normalColor = 0xFF302820U;
        desc.subCellDesc("leftText")->position = CPosition(8, 0, 300, 36, 0, 1);
        desc.subCellDesc("rightText")->position = CPosition(320, 0, 150, 36, 2, 1);
        CPosition position(0, 0, 480, 640);
        position.hasWidth = true;
        position.hasHeight = true;
        list.create(nullptr, position, CFontDesc(), 0, 1);
    }

    // Before the list: its descriptions hold pictures, which need the application.
    QCoreApplication& application = vq_bench::qtApplication();
    CLobbyBenchEvents events;
    CWidgetTouchedListView list{&events, false};
};

void BM_TouchListReload2000(benchmark::State& state)
{
    CBenchList bench;
    for (auto _ : state) {
        bench.list.reloadData();
    }
}
BENCHMARK(BM_TouchListReload2000)->Unit(benchmark::kMillisecond);

// The lobby's first answer: from no rows to 2,000 (every cell item made), then back to none.
void BM_TouchListFillFromEmpty2000(benchmark::State& state)
{
    CBenchList bench;
    for (auto _ : state) {
        bench.events.rows = 0;
        bench.list.reloadData();
        bench.events.rows = kBenchRows;
        bench.list.reloadData();
        // The scene polishes new items at the next turn of the event loop, as it would between
        // two of the lobby's updates; removing unpolished items searches a list per item.
        QCoreApplication::sendPostedEvents(bench.list.listView()->listScene(), QEvent::MetaCall);
    }
}
BENCHMARK(BM_TouchListFillFromEmpty2000)->Unit(benchmark::kMillisecond);

void BM_TouchListScrollFrame2000(benchmark::State& state)
{
    CBenchList bench;
    Poker::scl::QtTouchedListView* view = bench.list.listView();
    QImage frame(480, 640, QImage::Format_ARGB32_Premultiplied);
    const qreal bottom = 640 - view->contentHeight();
    {
        // The first text drawn loads the font database: not part of a frame.
        view->viewport()->render(&frame);
    }
    qreal y = 0;
    for (auto _ : state) {
        y -= 23;
        if (y < bottom) {
            y = 0;
        }
        view->listObject()->port()->setPos(0, y);
        // The viewport paints as on screen: its paint event draws the exposed items.
        view->viewport()->render(&frame);
    }
    state.counters["cellsPainted"] = benchmark::Counter(static_cast<double>(bench.events.prepared),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TouchListScrollFrame2000)->Unit(benchmark::kMillisecond);

} // namespace
