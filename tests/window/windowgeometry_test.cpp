/*
 * Google Test cases for the window geometry helpers, each table-driven with SCOPED_TRACE naming
 * the failing row. KeepInside gets a FakeWindow through the FramedWindow interface. The fake
 * counts its setFrame calls and, when fixed-size, keeps its size and only moves, so the tests
 * check both the final frame and the number of writes. ScreenHoldingMost is expected to return the
 * index of the screen covering most of a frame, or nothing. ClampCoordinate is expected to clamp
 * 64-bit values to plus or minus 2^24.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window/windowgeometry.h"

namespace {

using WindowGeometry::Frame;
using WindowGeometry::Rect;

// A window that takes whatever frame it is given, except that a fixed-size
// one keeps its size, as the main window does.
class FakeWindow : public WindowGeometry::FramedWindow {
public:
    FakeWindow(Frame frame, bool fixedSize) : mFrame(frame), mFixedSize(fixedSize) {}

    Frame frame() const override { return mFrame; }
    // Frame holds doubles and Rect is converted from, so fractional frames can be written back
    // with whole values.
    void setFrame(const Rect& bounds) override
    {
        ++sets;
        mFrame.left = double(bounds.left);
        mFrame.top = double(bounds.top);
        if (!mFixedSize) {
            mFrame.width = double(bounds.width);
            mFrame.height = double(bounds.height);
        }
    }

    // Lets the tests check how many times KeepInside wrote the frame, including that a frame
    // already inside gets no write.
    int sets = 0;

private:
    Frame mFrame;
    bool mFixedSize;
};

// expected is the frame after KeepInside; sets is the expected number of setFrame calls.
struct KeepInsideCase {
    const char* name;
    Frame frame;
    Rect usable;
    bool fixedSize;
    Frame expected;
    int sets;
};

// A 1280x800 screen whose top 25 points hold the menu bar.
constexpr Rect kUsable{0, 25, 1280, 775};

TEST(WindowGeometry, KeepInsideMovesTheFrameEdgeByEdge)
{
    // Worked rows: 630 + 700 = 1330 is 50 past 1280, so the left edge moves to 580. 600 + 320 =
    // 920 is 120 past 800, so the top moves to 480. The right edge of 579.5 + 701 = 1280.5 counts
    // as past, and the result 578 lies a whole point left of the truncated 579. On the screen up
    // left the right edge is 0, so -650 + 700 = 50 past gives -700. The fixed window keeps 700x500
    // and takes 4 writes, against 2 for the resizable one.
    const KeepInsideCase cases[] = {
        {"inside", {100, 100, 700, 320}, kUsable, true, {100, 100, 700, 320}, 0},
        {"touching every edge", {0, 25, 1280, 775}, kUsable, false, {0, 25, 1280, 775}, 0},
        {"touching right and bottom", {580, 480, 700, 320}, kUsable, true, {580, 480, 700, 320}, 0},
        {"under the menu bar", {100, 10, 700, 320}, kUsable, false, {100, 25, 700, 320}, 1},
        {"above and taller", {100, 10, 700, 320}, {0, 25, 1280, 300}, false, {100, 25, 700, 300}, 1},
        {"past the left", {-50, 100, 700, 320}, kUsable, false, {0, 100, 700, 320}, 1},
        {"past the left and wider", {-50, 100, 700, 320}, {0, 25, 600, 775}, false, {0, 100, 600, 320}, 1},
        {"50 past the right", {630, 100, 700, 320}, kUsable, false, {580, 100, 700, 320}, 1},
        {"past the right and wider", {100, 100, 700, 320}, {0, 25, 600, 775}, false, {0, 100, 600, 320}, 1},
        {"past the bottom", {100, 600, 700, 320}, kUsable, false, {100, 480, 700, 320}, 1},
        {"past the bottom and taller", {100, 100, 700, 320}, {0, 25, 1280, 300}, false, {100, 25, 700, 300}, 1},
        // The working values are truncated toward zero, the shift is not.
        {"half a point past the right", {579.5, 100.7, 701, 320}, kUsable, false, {578, 100, 701, 320}, 1},
        {"half a point past the left", {-0.5, 100, 700, 320}, kUsable, false, {0, 100, 700, 320}, 1},
        // Larger than the usable area both ways: pinned to its top left.
        {"larger, resizable", {-20, 0, 700, 500}, {0, 25, 640, 455}, false, {0, 25, 640, 455}, 2},
        {"larger, fixed size", {-20, 0, 700, 500}, {0, 25, 640, 455}, true, {0, 25, 700, 500}, 4},
        // A screen left of and above the primary one has negative coordinates.
        {"on a screen up left", {-1500, -900, 700, 320}, {-1920, -1080, 1920, 1080}, true,
         {-1500, -900, 700, 320}, 0},
        {"past that screen's right", {-650, -500, 700, 320}, {-1920, -1080, 1920, 1080}, true,
         {-700, -500, 700, 320}, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        FakeWindow window(test.frame, test.fixedSize);
        WindowGeometry::KeepInside(window, test.usable);
        const Frame frame = window.frame();
        EXPECT_EQ(frame.left, test.expected.left);
        EXPECT_EQ(frame.top, test.expected.top);
        EXPECT_EQ(frame.width, test.expected.width);
        EXPECT_EQ(frame.height, test.expected.height);
        // Checks the write count, so redundant or missing writes fail even when the final frame is
        // right.
        EXPECT_EQ(window.sets, test.sets);
    }
}

struct ScreenCase {
    const char* name;
    Frame frame;
    // An index into the screens vector, or nullopt when no screen holds the frame.
    std::optional<std::size_t> expected;
};

TEST(WindowGeometry, ScreenHoldingMostOfTheFrame)
{
    // The primary screen first, a larger one to its right.
    const std::vector<Rect> screens{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    // Frame 1000–1700 has 280 points on the primary and 420 on the second, so the answer is 1.
    // Frame 800–1500 has 480 against 220, so it is 0. A frame with no area gets nullopt even
    // though it lies inside the primary.
    const ScreenCase cases[] = {
        {"on the primary", {100, 100, 700, 320}, 0},
        {"on the second", {1500, 100, 700, 320}, 1},
        {"more on the second", {1000, 100, 700, 320}, 1},
        {"more on the primary", {800, 100, 700, 320}, 0},
        {"below both", {100, 2000, 700, 320}, std::nullopt},
        {"no area", {100, 100, 0, 0}, std::nullopt},
    };
    for (const auto& [name, frame, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WindowGeometry::ScreenHoldingMost(frame, screens), expected);
    }
    // The second screen was unplugged since the frame was saved there.
    EXPECT_EQ(WindowGeometry::ScreenHoldingMost({1500, 100, 700, 320}, {screens[0]}), std::nullopt);
}

TEST(WindowGeometry, ClampCoordinateKeepsIntArithmeticSafe)
{
    // 2^24 = 16777216. Even the sum of two clamped values, 2^25, stays far below the int range.
    constexpr std::int64_t kLimit = 1 << 24;
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},
        {-120, -120},
        {kLimit, kLimit},
        {kLimit + 1, kLimit},
        {std::numeric_limits<std::int64_t>::max(), kLimit},
        {std::numeric_limits<std::int64_t>::min(), -kLimit},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(WindowGeometry::ClampCoordinate(value), expected) << value;
}

}  // namespace
