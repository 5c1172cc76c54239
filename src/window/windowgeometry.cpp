/*
 * Does the widget-free arithmetic of keeping a frame on screen and choosing its screen. KeepInside
 * handles the top, left, right and bottom edges in turn. Each step reads the frame afresh and
 * updates one integer rectangle that carries earlier changes forward. ScreenHoldingMost compares
 * overlap areas.
 */
#include "window/windowgeometry.h"

#include <algorithm>

namespace WindowGeometry {
namespace {

// 1 << 24 is 16777216. The sum of two clamped values still fits easily in an int.
constexpr std::int64_t kCoordinateLimit = 1 << 24;

// Truncation toward zero, as the stored integers are read from the frame.
std::int64_t truncated(double value)
{
    // Example: -3.7 becomes -3.
    return static_cast<std::int64_t>(value);
}

double overlap(double startA, double endA, double startB, double endB)
{
    // Gives the length shared by two intervals, or zero when they are disjoint. Example: [0,10]
    // and [5,20] share 5.
    return std::max(0.0, std::min(endA, endB) - std::max(startA, startB));
}

}  // namespace

void KeepInside(FramedWindow& window, const Rect& usable)
{
    const Frame start = window.frame();
    Rect bounds{truncated(start.left), truncated(start.top), truncated(start.width),
                truncated(start.height)};

    if (const Frame frame = window.frame(); frame.top < usable.top) {
        bounds.top = usable.top;
        if (frame.bottom() > usable.bottom())
            bounds.height = usable.height;
        window.setFrame(bounds);
    }
    if (const Frame frame = window.frame(); frame.left < usable.left) {
        bounds.left = usable.left;
        if (frame.right() > usable.right())
            bounds.width = usable.width;
        window.setFrame(bounds);
    }
    if (const Frame frame = window.frame(); frame.right() > usable.right()) {
        // Example: usable right 1920, frame right 2000, left 1200 gives a new left of 1120.
        bounds.left = truncated(bounds.left - (frame.right() - usable.right()));
        // If the left edge is still outside, the frame is wider than the area, so it is pinned to
        // the left and takes the area's width.
        if (bounds.left < usable.left) {
            bounds.left = usable.left;
            bounds.width = usable.width;
        }
        window.setFrame(bounds);
    }
    if (const Frame frame = window.frame(); frame.bottom() > usable.bottom()) {
        bounds.top = truncated(bounds.top - (frame.bottom() - usable.bottom()));
        if (bounds.top < usable.top) {
            bounds.top = usable.top;
            bounds.height = usable.height;
        }
        window.setFrame(bounds);
    }
}

std::optional<std::size_t> ScreenHoldingMost(const Frame& frame, const std::vector<Rect>& screens)
{
    std::optional<std::size_t> best;
    double bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const Rect& screen = screens[i];
        const double area =
            overlap(frame.left, frame.right(), screen.left, screen.right())
            * overlap(frame.top, frame.bottom(), screen.top, screen.bottom());
        // The strict comparison keeps the earlier screen on a tie, which favours the primary one.
        // A zero area is never chosen.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

int ClampCoordinate(std::int64_t value)
{
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace WindowGeometry
