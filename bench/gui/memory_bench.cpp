// Memory and responsiveness of the real window with large texts. Peak
// resident memory is a property of a whole process, so each case runs in a
// child process of its own: it opens the window, notes the resident memory
// of the empty window, resets the kernel's high-water mark, does its work
// and reports the new high-water mark above the empty window.
//
//   BM_TenMiBInEachArea: 10 MiB of mixed lines in the input area and 10 MiB
//     on one line in the result area, each painted, typed into, scrolled to
//     its end; then both selected whole, which fills both readouts.
//   BM_Paste64MiBAndNfd: 64 MiB pasted into the input area, then "NFD"
//     pressed; timed from the press until the window handles the next event
//     (the status line keeps surveying the texts in slices after that); the
//     peak is taken then and again once the status line has settled. The
//     clipboard's copy of the text is left out: it belongs to the program
//     the text was copied from.

#include "benchtext.h"

#include "prefs/preferences.h"
#include "textarea/mytextarea.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Returns a field of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    }
    return 0;
}

// Makes VmHWM start again from the current resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void paint(myTextArea* area)
{
    area->viewport()->repaint();
}

// Runs the event loop until everything posted so far has been handled.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the status line has stopped changing for half
// a second: its survey runs in slices between events.
void waitForStatusLine(const Window1& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    auto statusText = [&labels] {
        QString text;
        for (const QLabel* label : labels)
            text += label->text();
        return text;
    };
    QElapsedTimer quiet;
    quiet.start();
    QString last = statusText();
    while (quiet.elapsed() < 500) {
        QTest::qWait(20);
        if (const QString now = statusText(); now != last) {
            last = now;
            quiet.restart();
        }
    }
}

using Results = std::array<double, 4>;

// Runs scenario in a child process with the window open and returns what
// it measured; the first value is negative if the child failed.
Results runInChild(const std::function<Results(Window1&, double emptyMiB)>& scenario)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {-1, 0, 0, 0};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QTemporaryDir dataHome;
        ::setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
        int argc = 1;
        char name[] = "velmora";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        Preferences::Raed();
        Window1 window;
        window.show();
        settle();
        paint(window.EditField1());
        paint(window.EditField2());
        const double emptyMiB = statusMiB("VmRSS");
        resetPeak();
        const Results results = scenario(window, emptyMiB);
        const bool written = ::write(channel[1], results.data(), sizeof results) == sizeof results;
        std::_Exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    Results results{-1, 0, 0, 0};
    const bool read = ::read(channel[0], results.data(), sizeof results) == sizeof results;
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read)
        results[0] = -1;
    return results;
}

void typeAndScroll(myTextArea* area)
{
    area->setFocus();
    area->setSelStart(1000);
    QTest::keyClick(area, Qt::Key_X);
    paint(area);
    const std::size_t end = area->utf8().size();
    area->setSelection(end, end);
    paint(area);
}

void BM_TenMiBInEachArea(benchmark::State& state)
{
    for (auto _ : state) {
        const Results results = runInChild([](Window1& window, double emptyMiB) -> Results {
            myTextArea* input = window.EditField1();
            myTextArea* result = window.EditField2();
            input->setText(mixedText(std::size_t{10} << 20));
            result->setText(asOneLine(mixedText(std::size_t{10} << 20)));
            paint(input);
            paint(result);
            typeAndScroll(input);
            typeAndScroll(result);
            settle();
            const double viewsPeak = statusMiB("VmHWM") - emptyMiB;
            input->selectAll();
            result->selectAll();
            settle();
            return {emptyMiB, viewsPeak, statusMiB("VmHWM") - emptyMiB, 0};
        });
        if (results[0] < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.counters["empty_window_mib"] = results[0];
        state.counters["peak_above_empty_mib"] = results[1];
        state.counters["with_readouts_mib"] = results[2];
    }
}
BENCHMARK(BM_TenMiBInEachArea)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Paste64MiBAndNfd(benchmark::State& state)
{
    constexpr std::size_t kSize = std::size_t{64} << 20;
    for (auto _ : state) {
        const Results results = runInChild([](Window1& window, double emptyMiB) -> Results {
            {
                const std::string text = mixedText(kSize);
                auto* data = new QMimeData;
                data->setData(QStringLiteral("text/plain;charset=utf-8"),
                              QByteArray(text.data(), static_cast<qsizetype>(text.size())));
                QGuiApplication::clipboard()->setMimeData(data);
            }
            // The clipboard's own copy belongs to whoever copied the text.
            const double clipboardMiB = statusMiB("VmRSS") - emptyMiB;
            myTextArea* input = window.EditField1();
            input->setFocus();
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
            settle();
            QElapsedTimer pressed;
            pressed.start();
            QTest::mouseClick(window.PushButton2(), Qt::LeftButton);
            settle();
            const double answerMs = static_cast<double>(pressed.nsecsElapsed()) / 1e6;
            const double peakAtAnswer = statusMiB("VmHWM") - emptyMiB - clipboardMiB;
            waitForStatusLine(window);
            const double peak = statusMiB("VmHWM") - emptyMiB - clipboardMiB;
            return {answerMs, peak, peakAtAnswer, clipboardMiB};
        });
        if (results[0] < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(results[0] / 1e3);
        const double textMiB = static_cast<double>(kSize) / kMiB;
        state.counters["peak_above_empty_mib"] = results[1];
        state.counters["peak_per_text_size"] = results[1] / textMiB;
        state.counters["at_answer_per_text_size"] = results[2] / textMiB;
        state.counters["clipboard_mib"] = results[3];
    }
}
BENCHMARK(BM_Paste64MiBAndNfd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
