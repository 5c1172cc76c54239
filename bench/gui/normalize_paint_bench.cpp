// How long "NFD" takes from the press until the result area has painted the
// result once, measured against the bare cost of its parts: one ICU
// normalization and one setPlainText into a plain editor of the same font.

#include "benchtext.h"
#include "benchwindow.h"

#include "widgets/textarea.h"
#include "textarea/mytextarea.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>
#include <unicode/normalizer2.h>
#include <unicode/bytestream.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Thread CPU time: the work runs on the GUI thread only, and CPU time stays
// comparable when other processes load the machine.
struct Clock {
    using time_point = double;
    static double now()
    {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return static_cast<double>(spec.tv_sec) + static_cast<double>(spec.tv_nsec) * 1e-9;
    }
};

std::string icuNfd(const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    std::string out;
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size() * 3 / 2));
    nfd->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr,
                       status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    return out;
}

double secondsSince(Clock::time_point start)
{
    return Clock::now() - start;
}

// One window with the input already in place, shared by the benchmarks.
struct Fixture {
    Window1* window = &BenchWindow::window();
    std::unique_ptr<QPlainTextEdit> plain;

    Fixture()
    {
        plain = std::make_unique<QPlainTextEdit>();
        plain->setFont(window->EditField2()->font());
        plain->resize(window->EditField2()->size());
        plain->show();
        QApplication::processEvents();
    }

    void setInput(const std::string& text)
    {
        window->EditField1()->setText(text);
        window->EditField2()->setText(std::string());
        QApplication::processEvents();
    }

    double pressNfdAndPaint()
    {
        const Clock::time_point start = Clock::now();
        window->PushButton2()->click();
        window->EditField2()->viewport()->repaint();
        return secondsSince(start);
    }

    double bareParts(const std::string& text)
    {
        const Clock::time_point start = Clock::now();
        const std::string result = icuNfd(text);
        plain->setPlainText(QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size())));
        return secondsSince(start);
    }

    void clearResults()
    {
        window->EditField2()->setText(std::string());
        plain->clear();
        QApplication::processEvents();
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Press "NFD" and paint, against ICU + setPlainText, alternated in one run.
void BM_NfdPressAndPaint(benchmark::State& state)
{
    Fixture& f = fixture();
    const std::string text = mixedText(static_cast<std::size_t>(state.range(0)) << 20);
    f.setInput(text);
    double window = 0;
    double bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.clearResults();
        bare += f.bareParts(text);
        f.clearResults();
        state.ResumeTiming();
        window += f.pressNfdAndPaint();
    }
    state.counters["window_ms"] = window * 1000 / static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = window / bare;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NfdPressAndPaint)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// Scroll the 10 MiB result by a page at a time and paint it.
void BM_ScrollResultAndPaint(benchmark::State& state)
{
    Fixture& f = fixture();
    f.setInput(mixedText(std::size_t{10} << 20));
    f.window->PushButton2()->click();
    QScrollBar* bar = f.window->EditField2()->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + 997) % (bar->maximum() + 1);
        bar->setValue(value);
        f.window->EditField2()->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollResultAndPaint)->Unit(benchmark::kMillisecond);

// Jump to the end of the 10 MiB result and back, painting each time.
void BM_JumpToEndAndPaint(benchmark::State& state)
{
    Fixture& f = fixture();
    f.setInput(mixedText(std::size_t{10} << 20));
    f.window->PushButton2()->click();
    QScrollBar* bar = f.window->EditField2()->verticalScrollBar();
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        bar->setValue(atEnd ? bar->maximum() : 0);
        f.window->EditField2()->viewport()->repaint();
    }
}
BENCHMARK(BM_JumpToEndAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return BenchWindow::runBenchmarks(argc, argv, [] { fixture().plain.reset(); });
}
