/*
 * Keeps one main window for the whole benchmark run, created on first use with XDG_DATA_HOME
 * pointing at a fresh temporary folder, and runs Google Benchmark inside a QApplication. The
 * window and its folder are destroyed before that application object goes out of scope.
 */
#include "benchwindow.h"

#include "prefs/preferences.h"
#include "window/window1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace BenchWindow {
namespace {

// Members are destroyed in reverse order, so the window goes before its data folder is removed.
struct OpenWindow {
    QTemporaryDir dataHome;
    std::unique_ptr<Window1> window;
};

std::unique_ptr<OpenWindow>& openWindow()
{
    static std::unique_ptr<OpenWindow> instance;
    return instance;
}

}  // namespace

Window1& window()
{
    std::unique_ptr<OpenWindow>& open = openWindow();
    if (!open) {
        open = std::make_unique<OpenWindow>();
        // This must come before Preferences::Raed and the window, so that both see the empty
        // folder.
        qputenv("XDG_DATA_HOME", open->dataHome.path().toUtf8());
        Preferences::Raed();
        open->window = std::make_unique<Window1>();
        open->window->show();
        QApplication::processEvents();
    }
    return *open->window;
}

int runBenchmarks(int argc, char** argv, const std::function<void()>& closeOthers)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets must go before the application object does.
    if (closeOthers)
        closeOthers();
    // Destroys the window, then the folder, while app still exists.
    openWindow().reset();
    return 0;
}

}  // namespace BenchWindow
