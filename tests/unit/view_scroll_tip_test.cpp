// Placement of the scroll tip and the cursor and speed of middle-button automatic scrolling.
#include <gtest/gtest.h>

#include "view/ScrollTipLogic.h"

namespace verbix {
namespace {

ScrollMetrics Metrics() {
    // One size for all bars and thumbs keeps the sums in the table easy to follow: 16 for an arrow
    // or a bar, 8 for half a thumb.
    ScrollMetrics m;
    m.cxVScroll = m.cyVScroll = m.cxHScroll = m.cyHScroll = 16;
    m.cxHThumb = m.cyVThumb = 16;
    return m;
}

// Along the bar, the offset is (page / 2 + track position) * track / (maximum - minimum), cut to a
// whole number, and the tip is centred on it. Across the bar, the tip is centred on the client
// edge, or 16 further out if the window owns the bar: 500 + 16 - 30 = 486. The last row gives the
// same 24 as the first because its range is also 999 wide and the track position is used as it
// stands. An empty range would divide by zero, so it returns 0, 0 with the screen flag set.
TEST(ScrollTip, PlacedBesideTheThumb) {
    struct Case {
        const char* what;
        long minPos, maxPos;
        unsigned long page;
        long trackPos;
        bool vertical, ownBar;
        long clientW, clientH, tipW, tipH;
        long x, y;
        bool screen;
    } cases[] = {
        // Track 400 - 2 * 16 = 368; offset (50 + 0) * 368 / 999 = 18; y = 18 - 10 + 16.
        {"own vertical bar", 0, 999, 100, 0, true, true, 500, 400, 60, 20, 500 + 16 - 30, 24, false},
        {"vertical control", 0, 999, 100, 0, true, false, 500, 400, 60, 20, 500 - 30, 24, false},
        // Track 500 - 32 = 468; offset (25 + 100) * 468 / 199 = 293; x = 293 - 30 + 16 - 30.
        {"own horizontal bar", 0, 199, 50, 100, false, true, 500, 400, 60, 20, 249, 416, false},
        {"horizontal control", 0, 199, 50, 100, false, false, 500, 400, 60, 20, 249, 400, false},
        // Page 0: the thumb's length comes off the track and half of it is added.
        // Track 400 - 32 - 16 = 352; offset 50 * 352 / 100 = 176; y = 176 - 10 + 16 + 8.
        {"page 0 vertical", 0, 100, 0, 50, true, true, 500, 400, 60, 20, 486, 190, false},
        // Track 500 - 48 = 452; offset 50 * 452 / 100 = 226; x = 226 - 30 + 16 + 8 - 30.
        {"page 0 horizontal", 0, 100, 0, 50, false, true, 500, 400, 60, 20, 190, 416, false},
        {"empty range", 7, 7, 10, 3, true, true, 500, 400, 60, 20, 0, 0, true},
        // (25,000 + 2,900,000) * 968 passes 2^31; offset 943; y = 943 - 10 + 16.
        {"range 3,000,000", 0, 3000000, 50000, 2900000, true, true, 800, 1000, 80, 20, 786, 949, false},
        {"range starting above 0", 100, 1099, 100, 0, true, true, 500, 400, 60, 20, 486, 24, false},
    };
    for (const Case& c : cases) {
        TipPlacementInput in;
        in.minPos = c.minPos, in.maxPos = c.maxPos, in.page = c.page, in.trackPos = c.trackPos;
        in.vertical = c.vertical, in.ownBar = c.ownBar;
        in.clientWidth = c.clientW, in.clientHeight = c.clientH;
        in.tipWidth = c.tipW, in.tipHeight = c.tipH;
        TipPoint p = PlaceScrollTip(in, Metrics());
        // Tells the caller how to read the point; in this table it is set only for the empty
        // range.
        EXPECT_EQ(p.screen, c.screen) << c.what;
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
    }
}

// A tip passing an edge is moved back until it ends there: 1270 + 40 exceeds 1280, so x becomes
// 1240, and 1030 + 20 exceeds 1035, so y becomes 1015. Each axis is handled by itself.
TEST(ScrollTip, ClampedAtTheRightAndBottomOnly) {
    struct {
        long x, y, w, h, cx, cy, outX, outY;
    } cases[] = {
        {100, 100, 40, 20, 1280, 1035, 100, 100},
        {1270, 1030, 40, 20, 1280, 1035, 1240, 1015},  // both clamps
        {1240, 1015, 40, 20, 1280, 1035, 1240, 1015},  // ends exactly at the edge
        {1239, 1014, 40, 20, 1280, 1035, 1239, 1014},
        {-50, -7, 40, 20, 1280, 1035, -50, -7},        // no correction left or above
    };
    for (const auto& c : cases) {
        // The function changes the point in place, so it works on copies and the table row stays
        // intact for the messages.
        long x = c.x, y = c.y;
        ClampTipToScreen(x, y, c.w, c.h, c.cx, c.cy);
        EXPECT_EQ(x, c.outX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.outY) << c.x << "," << c.y;
    }
}

TEST(AutoScroll, CursorAndSpeedFollowThePointer) {
    using C = AutoScrollCursor;
    using B = AutoScrollStep::Bar;
    // Up to and including 16 pixels the pointer is at rest. Beyond that the speed is distance / 20
    // + 1 lines: 19 gives 1, 20 and 39 give 2, 40 gives 3. The larger distance picks the axis.
    // Without a vertical bar dx alone decides the step, so {20, 30} scrolls horizontally, while
    // {5, 30} does nothing because 5 is within the rest zone.
    struct {
        long dx, dy;
        bool hasV, hasH;
        C cursor;
        B bar;
        int direction;
        long lines;
    } cases[] = {
        {0, 0, true, true, C::All, B::None, 0, 0},
        {0, 10, true, true, C::All, B::None, 0, 0},
        {0, 16, true, true, C::All, B::None, 0, 0},
        {0, 17, true, true, C::Down, B::Vertical, 1, 1},
        {0, 19, true, true, C::Down, B::Vertical, 1, 1},
        {0, 20, true, true, C::Down, B::Vertical, 1, 2},
        {0, 39, true, true, C::Down, B::Vertical, 1, 2},
        {0, 40, true, true, C::Down, B::Vertical, 1, 3},
        {0, 30, true, true, C::Down, B::Vertical, 1, 2},
        {0, -30, true, true, C::Up, B::Vertical, -1, 2},
        {-16, 0, true, true, C::All, B::None, 0, 0},
        {-30, 10, true, true, C::Left, B::Horizontal, -1, 2},
        {30, 10, true, true, C::Right, B::Horizontal, 1, 2},
        {-30, 10, true, false, C::Left, B::None, 0, 0},       // no horizontal bar
        {30, 30, true, true, C::Down, B::Vertical, 1, 2},     // a tie counts as vertical
        {-20, -20, true, true, C::Up, B::Vertical, -1, 2},
        {10, 12, true, true, C::All, B::None, 0, 0},          // at rest, no fall-through
        {20, 30, false, true, C::Down, B::Horizontal, 1, 2},  // no vertical bar: dx decides
        {5, 30, false, true, C::Down, B::None, 0, 0},
        {0, 30, false, false, C::Down, B::None, 0, 0},
    };
    for (const auto& c : cases) {
        // The cursor depends on the pointer alone and is not told which bars exist, so it can show
        // Down while the step is horizontal or none.
        EXPECT_EQ(ChooseAutoScrollCursor(c.dx, c.dy), c.cursor) << c.dx << "," << c.dy;
        AutoScrollStep s = ComputeAutoScrollStep(c.dx, c.dy, c.hasV, c.hasH);
        EXPECT_EQ(s.bar, c.bar) << c.dx << "," << c.dy;
        EXPECT_EQ(s.direction, c.direction) << c.dx << "," << c.dy;
        // The line count carries no sign; the direction does. A dy of -30 gives direction -1 and 2
        // lines.
        EXPECT_EQ(s.lines, c.lines) << c.dx << "," << c.dy;
    }
}

}  // namespace
}  // namespace verbix
