/*
 * Keeps Qt top-level windows on a screen by feeding WindowGeometry's widget-free arithmetic.
 * Screens are listed primary first and turned into integer rectangles, and the window's frame is
 * turned into doubles. QtFramedWindow lets KeepInside read the live frame and set it through
 * SetWindowBounds. The content setters measure the central widget's global rectangle and move or
 * resize the whole window by the difference. Stored numbers pass through ClampCoordinate before
 * any int arithmetic.
 */
#include "window/windowex.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "window/windowgeometry.h"

namespace WindowEx {
namespace {

using WindowGeometry::ClampCoordinate;

// Falls back to the window itself when it is not a main window or has no central widget, so
// ContentRect always has a widget to measure.
const QWidget* contentOf(const QWidget* window)
{
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window);
    if (mainWindow != nullptr && mainWindow->centralWidget() != nullptr)
        return mainWindow->centralWidget();
    return window;
}

// Putting the primary screen at index 0 lets GetWindowScreen fall back to it with a plain index.
// removeAll before prepend keeps it from appearing twice.
QList<QScreen*> screensPrimaryFirst()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    return screens;
}

WindowGeometry::Frame frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())};
}

WindowGeometry::Rect rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Places the window by its inside, not its frame: before the first show the
// frame's margins are not known yet, and the content must land where it
// was saved whatever frame the window manager adds.
void moveClientBy(QWidget* window, const QPoint& shift)
{
    window->setGeometry(window->geometry().translated(shift));
}

// Each frame() call reads the window again, so KeepInside sees whatever size and place the window
// accepted after the previous setFrame.
class QtFramedWindow : public WindowGeometry::FramedWindow {
public:
    explicit QtFramedWindow(QWidget* window) : mWindow(window) {}
    WindowGeometry::Frame frame() const override { return frameOf(mWindow); }
    void setFrame(const WindowGeometry::Rect& frame) override
    {
        SetWindowBounds(mWindow, frame.left, frame.top, frame.width, frame.height);
    }

private:
    QWidget* mWindow;
};

}  // namespace

QScreen* GetWindowScreen(const QWidget* window)
{
    const QList<QScreen*> screens = screensPrimaryFirst();
    if (screens.isEmpty())
        return nullptr;
    std::vector<WindowGeometry::Rect> areas;
    for (const QScreen* screen : screens)
        areas.push_back(rectOf(screen->geometry()));
    const auto index = WindowGeometry::ScreenHoldingMost(frameOf(window), areas);
    // With no overlap, ScreenHoldingMost returns nothing, and index 0 gives the primary screen.
    return screens.at(static_cast<qsizetype>(index.value_or(0)));
}

void AdjustWindow(QWidget* window)
{
    const QScreen* screen = GetWindowScreen(window);
    if (screen == nullptr)
        return;
    // A fixed-size window skips growing to its content minimum.
    if (window->minimumSize() != window->maximumSize()) {
        // The minimum bounds the whole window, a menu bar included, so the
        // content's own minimum is smaller by whatever surrounds it.
        const QRect content = ContentRect(window);
        // Example: window minimum 600x400, window 620x450, content 620x420. The surroundings are
        // 0x30, so the content minimum is 600x370.
        const QSize contentMinimum = window->minimumSize() - (window->size() - content.size());
        if (content.width() < contentMinimum.width())
            SetContentWidth(window, contentMinimum.width());
        if (content.height() < contentMinimum.height())
            SetContentHeight(window, contentMinimum.height());
    }
    QtFramedWindow framed(window);
    // The available geometry leaves out areas the desktop reserves, such as panels.
    WindowGeometry::KeepInside(framed, rectOf(screen->availableGeometry()));
}

void SetWindowBounds(QWidget* window, std::int64_t left, std::int64_t top, std::int64_t width,
                     std::int64_t height)
{
    // The frame adds the same margins whatever its size, so the window's own
    // size follows from the frame's.
    const QRect frame = window->frameGeometry();
    // Example: frame 820x630 around a 800x600 window gives margins of 20x30. A requested frame
    // width of 900 then becomes a window width of 880.
    const QSize margins = frame.size() - window->size();
    window->move(ClampCoordinate(left), ClampCoordinate(top));
    const QSize size(ClampCoordinate(width) - margins.width(), ClampCoordinate(height) - margins.height());
    // Clamping to the minimum and maximum keeps a fixed-size window at its size. The resize call
    // is skipped when the size would not change.
    const QSize bounded = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    if (bounded != window->size())
        window->resize(bounded);
}

QRect ContentRect(const QWidget* window)
{
    const QWidget* content = contentOf(window);
    // Mapping the widget's origin gives the content's top-left in screen coordinates.
    return QRect(content->mapToGlobal(QPoint(0, 0)), content->size());
}

void SetContentLeft(QWidget* window, std::int64_t left)
{
    // Example: content left at 150 with a wanted 100 shifts the window by -50.
    moveClientBy(window, QPoint(ClampCoordinate(left) - ContentRect(window).left(), 0));
}

void SetContentTop(QWidget* window, std::int64_t top)
{
    moveClientBy(window, QPoint(0, ClampCoordinate(top) - ContentRect(window).top()));
}

void SetContentWidth(QWidget* window, std::int64_t width)
{
    // The change is applied to the whole window, since the parts around the content keep their
    // size. Example: content width 600 with a wanted 700 grows the window by 100.
    const int change = ClampCoordinate(width) - ContentRect(window).width();
    const QSize size = window->size() + QSize(change, 0);
    window->resize(size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
}

void SetContentHeight(QWidget* window, std::int64_t height)
{
    const int change = ClampCoordinate(height) - ContentRect(window).height();
    const QSize size = window->size() + QSize(0, change);
    window->resize(size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
}

}  // namespace WindowEx
