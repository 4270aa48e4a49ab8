// List cell descriptions rescaled when a form lays out again: a skin's 50 descriptions with
// their six sub-cells each, scaled from their design values. Goal: under 0.2 ms per layout.
#include "bench/bench_qt_application.h"
#include "controls/core/scllistcelldesc.h"
#include "controls/core/sclresizerule.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CControlScaler;
using Poker::scl::CListCellDesc;
using Poker::scl::CListSubCellDesc;
using Poker::scl::CPosition;
using Poker::scl::CResizeRule;
using Poker::scl::CSize;

std::vector<CListCellDesc> benchListCellDescs()
{
    const CResizeRule prop(CResizeRule::kProportional, CResizeRule::kProportional,
                           CResizeRule::kProportional, CResizeRule::kProportional);
    std::vector<CListCellDesc> descs;
    for (int i = 0; i < 50; ++i) {
        const std::string id = "cell" + std::to_string(i);
        CListCellDesc& desc = descs.emplace_back(CStringUtf8(id.c_str()));
        desc.size = CSize(320, 48);
        desc.resizeRules = prop;
        desc.altResizeRules = prop;
        desc.controlCenter = {280, 24};
        int x = 4;
        for (CListSubCellDesc& sub : desc.subCells.list()) {
            sub.position = CPosition(x, 4, 48, 40, 0, 0);
            sub.resizeRules = prop;
            sub.altResizeRules = prop;
            sub.font.setResizeRules(prop);
            x += 52;
        }
        desc.saveDesignGeometry();
    }
    return descs;
}

void BM_ListCellDescsRescale(benchmark::State& state)
{
    vq_bench::qtApplication();
    std::vector<CListCellDesc> descs = benchListCellDescs();
    CControlScaler scaler(CSize(800, 600), CSize(1280, 960));
    bool alt = false;
    for (auto _ : state) {
        for (CListCellDesc& desc : descs) {
            desc.scale(scaler, alt);
        }
        alt = !alt;
        benchmark::DoNotOptimize(descs.data());
    }
}
BENCHMARK(BM_ListCellDescsRescale)->Unit(benchmark::kMicrosecond);

} // namespace
