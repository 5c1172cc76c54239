#pragma once

#include <cstdint>

#include <QRect>

class QScreen;
class QWidget;

// Keeps any top-level window on a screen. Screens are numbered with the
// primary one first; the usable area is the screen's available geometry and
// the frame is the window's frame geometry. A window's content is its
// central widget when it has one, otherwise the window itself.
namespace WindowEx {

// Returns the screen that holds most of the window, the primary screen when
// it is on none, or nullptr when there is no screen at all.
QScreen* GetWindowScreen(const QWidget* window);

// Moves the window into its screen's usable area, shrinking it only where it
// is larger than that area.
void AdjustWindow(QWidget* window);

// Moves and sizes the window's frame in one step; a fixed-size window keeps
// its size.
void SetWindowBounds(QWidget* window, std::int64_t left, std::int64_t top, std::int64_t width,
                     std::int64_t height);

// Returns the content rectangle in global screen coordinates.
QRect ContentRect(const QWidget* window);

// Move the window so that the content's left (top) edge lands there.
void SetContentLeft(QWidget* window, std::int64_t left);
void SetContentTop(QWidget* window, std::int64_t top);
// Resize the window so that the content gets that width (height), within
// the window's minimum and maximum sizes.
void SetContentWidth(QWidget* window, std::int64_t width);
void SetContentHeight(QWidget* window, std::int64_t height);

}  // namespace WindowEx
