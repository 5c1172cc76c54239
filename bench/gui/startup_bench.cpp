// The application's start with a large preferences file, against the same
// start with none: from a fresh process to the window shown and painted.
// Each start runs in a child process of its own, so that it pays for
// everything a real start pays for (Qt's set-up, fonts, the platform
// plug-in) and the benchmark's own process never starts Qt.

#include "../prefs/memberfile.h"

#include "prefs/preferences.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A private application-data folder, with a member file of count members
// or with no file at all.
class DataHome {
public:
    explicit DataHome(std::size_t count)
    {
        char pattern[] = "/tmp/velmora-bench-start-XXXXXX";
        mRoot = mkdtemp(pattern);
        if (count == 0)
            return;
        fs::create_directories(mRoot / "Velmora");
        std::ofstream(mRoot / "Velmora" / "Velmora.pref", std::ios::binary) << memberFileText(count);
    }
    ~DataHome() { fs::remove_all(mRoot); }
    const fs::path& path() const { return mRoot; }

private:
    fs::path mRoot;
};

// Starts the application in a child process as main does, up to the
// window shown and painted once; returns the milliseconds until the child
// is done, or a negative number if it failed.
double startApplication(const DataHome& dataHome)
{
    const auto started = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
        int argc = 1;
        char name[] = "velmora";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        Preferences::Raed();
        Window1 window;
        window.show();
        QApplication::processEvents();
        std::_Exit(window.isVisible() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "start failed: status %d\n", status);
        return -1;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Other work on the machine can stall any one start for a long while; the
// medians of the runs are what a start costs.
void BM_StartWithMembers(benchmark::State& state)
{
    const DataHome empty(0);
    const DataHome full(static_cast<std::size_t>(state.range(0)));
    std::vector<double> emptyTimes;
    std::vector<double> fullTimes;
    for (auto _ : state) {
        const double emptyTime = startApplication(empty);
        const double fullTime = startApplication(full);
        if (emptyTime < 0 || fullTime < 0) {
            state.SkipWithError("the application did not start");
            break;
        }
        emptyTimes.push_back(emptyTime);
        fullTimes.push_back(fullTime);
        state.SetIterationTime(fullTime / 1e3);
    }
    if (emptyTimes.empty())
        return;
    state.counters["empty_ms"] = median(emptyTimes);
    state.counters["full_ms"] = median(fullTimes);
    state.counters["ratio"] = median(fullTimes) / median(emptyTimes);
}
BENCHMARK(BM_StartWithMembers)->Arg(200'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
