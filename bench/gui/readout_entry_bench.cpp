// How the code-point readout and the character entry scale: selecting text
// in the input area until its readout line has painted once, and turning a
// list of code points into the input area's text.

#include "benchwindow.h"

#include "widgets/readoutfield.h"
#include "widgets/textarea.h"
#include "textarea/mytextarea.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Returns count characters of mixed scripts: ASCII, Latin with and without
// combining marks, Hiragana, Hangul, CJK, emoji, blanks and line breaks.
std::string mixedCharacters(std::int64_t count)
{
    static const char* const characters[] = {
        "a", "\u00e9", "e", "\u0301", " ", "\u3042", "\ud55c", "\u65e5", "\U0001F600", "Z", "\n", "\ufb01",
    };
    std::string text;
    for (std::int64_t i = 0; i < count; ++i)
        text += characters[i % std::size(characters)];
    return text;
}

// Returns count code-point texts separated by single spaces.
std::string codePointList(std::int64_t count)
{
    static const char* const codePoints[] = {"41", "e9", "3042", "1F600", "0301", "D55C", "20"};
    std::string list;
    for (std::int64_t i = 0; i < count; ++i) {
        if (i > 0)
            list += ' ';
        list += codePoints[i % std::size(codePoints)];
    }
    return list;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}


// Select n characters of the input area: the readout line is built, put
// into the field under it, and the field paints once.
void BM_ReadoutOfSelection(benchmark::State& state)
{
    Window1& window = BenchWindow::window();
    const std::int64_t n = state.range(0);
    window.EditField1()->setText(mixedCharacters(n));
    QApplication::processEvents();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.EditField1()->setSelStart(0);
        QApplication::processEvents();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        window.EditField1()->setSelLength(n);
        window.EditField3()->repaint();
        seconds += secondsSince(start);
    }
    if (window.EditField3()->Text().empty())
        state.SkipWithError("the readout stayed empty");
    state.counters["ms"] = seconds * 1e3 / double(state.iterations());
    state.counters["ns_per_char"] = seconds * 1e9 / double(state.iterations()) / double(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadoutOfSelection)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// Press "Get Character" with n code points in the entry field.
void BM_GetGlyph(benchmark::State& state)
{
    Window1& window = BenchWindow::window();
    const std::int64_t n = state.range(0);
    window.EditField5()->setText(codePointList(n));
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window.BevelButton2()->click();
        seconds += secondsSince(start);
    }
    state.counters["ms"] = seconds * 1e3 / double(state.iterations());
    state.counters["us_per_code_point"] = seconds * 1e6 / double(state.iterations()) / double(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GetGlyph)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return BenchWindow::runBenchmarks(argc, argv);
}
