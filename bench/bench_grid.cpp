// The lobby's table list in a grid: 5,000 rows of 10 columns in a 1280 x 800 view, answered
// by a receiver that looks its texts up in its own rows (the window on the benchmark's
// platform, offscreen unless the environment names another). Goals: a full refresh (model reset)
// with the repaint of the visible cells under 16 ms; a sort by one column (the receiver's sort
// and the refresh) under 10 ms.
#include "bench/bench_qt_application.h"
#include "controls/widgets/sclwidgetgrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CGrid;
using Poker::scl::CPosition;
using Poker::scl::IGridEvents;

constexpr int kGridBenchRows = 5000;
constexpr int kGridBenchColumns = 10;

class CBenchGridEvents : public IGridEvents
{
public:
    CBenchGridEvents()
    {
        for (int c = 0; c < kGridBenchColumns; ++c) {
            m_ids.emplace_back(("c" + std::to_string(c)).c_str());
        }
        m_rows.resize(kGridBenchRows);
        for (int r = 0; r < kGridBenchRows; ++r) {
            m_order.push_back(r);
        }
        for (int r = 0; r < kGridBenchRows; ++r) {
            for (int c = 0; c < kGridBenchColumns; ++c) {
                const int key = (r * 7919 + c * 104729) % 100000;
                m_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    CStringUtf8(("Table " + std::to_string(key)).c_str());
            }
        }
    }

    bool sortable = false;

    int rowCount(CGrid* /*grid*/) override { return kGridBenchRows; }
    CStringUtf8 gridRowColData(CGrid* /*grid*/, int row, const CStringUtf8& columnId) override
    {
        const int at = m_order[static_cast<std::size_t>(row)];
        return m_rows[static_cast<std::size_t>(at)][static_cast<std::size_t>(column(columnId))];
    }
    bool canSort(CGrid* /*grid*/) override { return sortable; }
    void sortRows(CGrid* /*grid*/, const CStringUtf8& columnId, bool ascending) override
    {
        // As the lobby's lists do: the row order is an index into rows that stay in place.
        const std::size_t c = static_cast<std::size_t>(column(columnId));
        std::sort(m_order.begin(), m_order.end(), [this, c, ascending](int a, int b) {
            const std::string_view left = m_rows[static_cast<std::size_t>(a)][c].view();
            const std::string_view right = m_rows[static_cast<std::size_t>(b)][c].view();
            return ascending ? (left < right || (left == right && a < b))
                             : (right < left || (left == right && a < b));
        });
    }

    const std::vector<CStringUtf8>& ids() const { return m_ids; }

private:
    using Row = std::array<CStringUtf8, kGridBenchColumns>;

    int column(const CStringUtf8& id) const
    {
        // Ids are "c0" ... "c9".
        return id.view().size() == 2 ? id.view()[1] - '0' : 0;
    }

    std::vector<CStringUtf8> m_ids;
    std::vector<Row> m_rows;
    std::vector<int> m_order;
};

struct CBenchGrid
{
    CBenchGrid() : grid(&events)
    {
        CPosition area(0, 0, 1280, 800);
        area.hasWidth = true;
        area.hasHeight = true;
        grid.create(nullptr, area, CFontDesc(), CFontDesc(), 0, 1);
        for (const CStringUtf8& id : events.ids()) {
            grid.addColumn(id, id, 128, 0, 0, 0xFF000000, false);
        }
        grid.setRowHeight(20);
        grid.tableView()->resize(1280, 800);
        grid.sort();
        grid.selectRow(2500);
    }

    CBenchGridEvents events;
    CGrid grid;
};

void BM_GridResetAndRepaint(benchmark::State& state)
{
    vq_bench::qtApplication(); // before the grid's pictures
    CBenchGrid bench;
    QTableView* view = bench.grid.tableView();
    view->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        bench.grid.sort();
        // The frame as the window system gets it: header and cells painted into the backing
        // store at once.
        view->horizontalHeader()->viewport()->repaint();
        view->viewport()->repaint();
    }
}
BENCHMARK(BM_GridResetAndRepaint)->Unit(benchmark::kMillisecond);

void BM_GridReset(benchmark::State& state)
{
    vq_bench::qtApplication();
    CBenchGrid bench;
    for (auto _ : state) {
        bench.grid.sort();
    }
}
BENCHMARK(BM_GridReset)->Unit(benchmark::kMillisecond);

void BM_GridSortByColumn(benchmark::State& state)
{
    vq_bench::qtApplication();
    CBenchGrid bench;
    bench.events.sortable = true;
    bool ascending = true;
    for (auto _ : state) {
        bench.grid.setSortColumn(CStringUtf8("c3"), ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_GridSortByColumn)->Unit(benchmark::kMillisecond);

} // namespace
