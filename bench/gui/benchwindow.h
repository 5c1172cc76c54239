#pragma once

#include <functional>

class Window1;

// The main window shared by the benchmarks of one run.
namespace BenchWindow {

// Returns the run's main window, opened as the application opens it, with
// the settings read from a private, empty preferences folder.
Window1& window();

// Runs the benchmarks on the offscreen platform (unless another is set),
// then calls closeOthers and closes the window while Qt is still up.
int runBenchmarks(int argc, char** argv, const std::function<void()>& closeOthers = {});

}  // namespace BenchWindow
