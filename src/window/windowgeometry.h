#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The arithmetic of keeping a window on its screen, apart from any widget so
// that it can be tried on made-up screens and frames.
namespace WindowGeometry {

// A window's outer frame in global coordinates, title bar included.
struct Frame {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// An integer rectangle: a screen's usable area, or the frame to set.
struct Rect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t right() const { return left + width; }
    std::int64_t bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A window whose frame can be read and set; setting may be adjusted by the
// window (a fixed size, a minimum), so each step reads the frame afresh.
class FramedWindow {
public:
    virtual ~FramedWindow() = default;
    virtual Frame frame() const = 0;
    virtual void setFrame(const Rect& frame) = 0;
};

// Moves the window's frame into the usable area edge by edge (top, left,
// right, bottom); shrinks it only where it is larger than the area. A frame
// exactly on an edge is left alone.
void KeepInside(FramedWindow& window, const Rect& usable);

// Returns the index of the screen that holds most of the frame, or nothing
// when the frame lies on no screen.
std::optional<std::size_t> ScreenHoldingMost(const Frame& frame, const std::vector<Rect>& screens);

// Clamps a stored coordinate or size to a range that window arithmetic in
// int cannot overflow; no screen arrangement comes near it.
int ClampCoordinate(std::int64_t value);

}  // namespace WindowGeometry
