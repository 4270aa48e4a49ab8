// The chat view: every message goes through appendWithImageKeys with the skin's emoticon keys.
// 60 keys over messages of about 100 characters. Goals: the key search under 0.2 ms per
// message, a whole append (search, text, images, stripes, scrolling) under 0.5 ms per line over
// a chat of 2,000 lines.
#include "bench/bench_qt_application.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetrichedit.h"
#include "controls/widgets/sclwidgetwindow.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using Poker::scl::CFontDesc;
using Poker::scl::CImage;
using Poker::scl::CPosition;
using Poker::scl::CWidgetRichEdit;
using Poker::scl::CWidgetWindow;
using Poker::scl::IRichEditEvents;

std::vector<std::string> benchEmoticonKeys()
{
    std::vector<std::string> keys;
    const char* const faces[] = {":)", ":(", ";)", ":D", ":P", ":O", ":|", ":/", "8)", ":*"};
    for (const char* face : faces) {
        keys.emplace_back(face);
    }
    for (int i = 0; keys.size() < 60; ++i) {
        keys.push_back(":e" + std::to_string(i) + ":");
    }
    return keys;
}

// About 100 characters with three emoticons and a colon that is not one.
std::vector<CStringUtf8> benchChatLines(int count)
{
    std::vector<CStringUtf8> lines;
    for (int i = 0; i < count; ++i) {
        const std::string line = "Player" + std::to_string(i % 9) +
                                 ": nice hand :) I had a pair of kings : but the river " +
                                 "gave you the flush ;) well played :e" + std::to_string(i % 50) +
                                 ": gl";
        lines.emplace_back(line.c_str());
    }
    return lines;
}

void addBenchKeys(CWidgetRichEdit& edit)
{
    std::uint32_t colour = 0xFF000000;
    for (const std::string& key : benchEmoticonKeys()) {
        edit.addImage(CStringUtf8(key.c_str()), CImage(16, 16, colour += 0x010203));
    }
}

void BM_RichEditImageKeySearch(benchmark::State& state)
{
    vq_bench::qtApplication();
    IRichEditEvents events;
    CWidgetRichEdit edit(&events);
    addBenchKeys(edit);
    const std::vector<CStringUtf8> lines = benchChatLines(100);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(edit.imagePlacements(lines[next]));
        next = (next + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RichEditImageKeySearch);

void BM_RichEditChatAppend(benchmark::State& state)
{
    vq_bench::qtApplication();
    const int lineCount = static_cast<int>(state.range(0));
    const std::vector<CStringUtf8> lines = benchChatLines(lineCount);
    IRichEditEvents events;
    for (auto _ : state) {
        state.PauseTiming();
        CWidgetWindow top(new QWidget, true);
        static_cast<QWidget*>(top.qObject())->resize(400, 300);
        auto edit = std::make_unique<CWidgetRichEdit>(&events);
        edit->create(&top, CPosition(0, 0, 380, 280), CStringUtf8(), CFontDesc(), 0, 1);
        addBenchKeys(*edit);
        edit->setAlternateColor1(0xFFEEEEEE);
        edit->setAlternateColor2(0xFFDDDDDD);
        state.ResumeTiming();
        for (int i = 0; i < lineCount; ++i) {
            if (i > 0) {
                edit->appendText(CStringUtf8("\n"));
            }
            edit->appendWithImageKeys(lines[static_cast<std::size_t>(i)]);
            edit->nextAlternateBlock();
            edit->scrollToBottom();
        }
        state.PauseTiming();
        edit.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_RichEditChatAppend)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
