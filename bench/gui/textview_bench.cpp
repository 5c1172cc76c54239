// The large areas' text view on 10 MiB, beside a stock QPlainTextEdit of the
// same font and size in the same run: set + first paint of mixed lines, and
// on one long line set + paint, a typed character + paint, scrolling to the
// end + paint, select all + reading the selection.
#include "benchtext.h"
#include "benchwindow.h"
#include "textarea/mytextarea.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <string>

namespace {

constexpr std::size_t kTenMiB = 10u << 20;

// Latin, Greek, a combining mark, an emoji and CJK, in lines of ~70 bytes.
std::string mixedLines(std::size_t size)
{
    const std::string line = "The quick fox \xCE\xB1\xCE\xB2\xCE\xB3 e\xCC\x81 \xF0\x9F\x98\x80 "
                             "\xE6\xBC\xA2\xE5\xAD\x97 jumps over the lazy dog again\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

std::string oneLine(std::size_t size)
{
    return asOneLine(mixedLines(size));
}

myTextArea* area()
{
    return BenchWindow::window().EditField1();
}

std::unique_ptr<QPlainTextEdit>& stock()
{
    static std::unique_ptr<QPlainTextEdit> editor;
    if (!editor) {
        editor = std::make_unique<QPlainTextEdit>();
        editor->setFont(area()->font());
        editor->resize(area()->size());
        editor->show();
    }
    return editor;
}

void BM_ViewSetMixedLines(benchmark::State& state)
{
    const std::string text = mixedLines(kTenMiB);
    for (auto _ : state) {
        area()->setText(text);
        area()->viewport()->repaint();
    }
}
BENCHMARK(BM_ViewSetMixedLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StockSetMixedLines(benchmark::State& state)
{
    const QString text = QString::fromStdString(mixedLines(kTenMiB));
    for (auto _ : state) {
        stock()->setPlainText(text);
        stock()->viewport()->repaint();
    }
}
BENCHMARK(BM_StockSetMixedLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ViewSetOneLine(benchmark::State& state)
{
    const std::string text = oneLine(kTenMiB);
    for (auto _ : state) {
        area()->setText(text);
        area()->viewport()->repaint();
    }
}
BENCHMARK(BM_ViewSetOneLine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ViewTypeIntoOneLine(benchmark::State& state)
{
    area()->setText(oneLine(kTenMiB));
    area()->setFocus();
    area()->setSelStart(1000);
    for (auto _ : state) {
        QTest::keyClick(area(), Qt::Key_X);
        area()->viewport()->repaint();
    }
}
BENCHMARK(BM_ViewTypeIntoOneLine)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ViewScrollToEndOfOneLine(benchmark::State& state)
{
    area()->setText(oneLine(kTenMiB));
    for (auto _ : state) {
        area()->setSelStart(0);
        area()->setSelection(area()->utf8().size(), area()->utf8().size());
        area()->viewport()->repaint();
    }
}
BENCHMARK(BM_ViewScrollToEndOfOneLine)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ViewSelectAllAndRead(benchmark::State& state)
{
    area()->setText(mixedLines(kTenMiB));
    for (auto _ : state) {
        // From no selection each time, so the window's readout follows.
        area()->setSelection(0, 0);
        area()->selectAll();
        benchmark::DoNotOptimize(area()->SelLength());
        benchmark::DoNotOptimize(area()->SelText());
    }
}
BENCHMARK(BM_ViewSelectAllAndRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same on an area of the same font and size outside the window: the
// view's own part, without the readout line the window builds of the
// selected code points.
std::unique_ptr<myTextArea>& lone()
{
    static std::unique_ptr<myTextArea> view;
    if (!view) {
        view = std::make_unique<myTextArea>();
        view->setFont(area()->font());
        view->resize(area()->size());
        view->show();
    }
    return view;
}

void BM_ViewAloneSelectAllAndRead(benchmark::State& state)
{
    lone()->setText(mixedLines(kTenMiB));
    for (auto _ : state) {
        lone()->setSelection(0, 0);
        lone()->selectAll();
        lone()->viewport()->repaint();
        benchmark::DoNotOptimize(lone()->SelLength());
        benchmark::DoNotOptimize(lone()->SelText());
    }
}
BENCHMARK(BM_ViewAloneSelectAllAndRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return BenchWindow::runBenchmarks(argc, argv, [] {
        stock().reset();
        lone().reset();
    });
}
