// The arithmetic of the scroll tip and of middle-button automatic scrolling, free of windows.
#pragma once

namespace verbix {

// The scroll-bar sizes the tip is placed with (the system metrics of the same names).
struct ScrollMetrics {
    long cxVScroll = 0, cyVScroll = 0;  // SM_CXVSCROLL, SM_CYVSCROLL
    long cxHScroll = 0, cyHScroll = 0;  // SM_CXHSCROLL, SM_CYHSCROLL
    long cxHThumb = 0, cyVThumb = 0;    // SM_CXHTHUMB, SM_CYVTHUMB
};

// What the tip is placed by: one scroll bar's state and its reference window's client size.
struct TipPlacementInput {
    long minPos = 0, maxPos = 0;  // the bar's range
    unsigned long page = 0;       // the bar's page size
    long trackPos = 0;            // the thumb's position while it is dragged
    bool vertical = true;         // a vertical bar
    bool ownBar = true;           // the window's own bar (not a scroll bar control)
    long clientWidth = 0, clientHeight = 0;  // the reference window's client rectangle
    long tipWidth = 0, tipHeight = 0;
};

// Where the tip's top left corner goes. With screen false it is in client coordinates of the
// reference window (already moved 30 pixels to the left); with screen true (an empty range)
// it is that screen point as it stands.
struct TipPoint {
    long x = 0, y = 0;
    bool screen = false;
};

// The tip's place next to the thumb. The offset along the track is computed in 64 bits: a
// long text in pixel units overflows 32.
TipPoint PlaceScrollTip(const TipPlacementInput& in, const ScrollMetrics& m);

// Moves a screen position back so that a tip of this size ends at the full-screen limits;
// nothing is corrected at the left or top edge.
void ClampTipToScreen(long& x, long& y, long width, long height, long cxFullScreen,
                      long cyFullScreen);

// The cursor automatic scrolling shows for a pointer offset from its origin.
enum class AutoScrollCursor { All, Up, Down, Left, Right };

// Ties count as vertical; within 16 pixels along the dominant axis the pointer is at rest.
AutoScrollCursor ChooseAutoScrollCursor(long dx, long dy);

// One timer tick of automatic scrolling: which bar moves, which way and by how many lines.
struct AutoScrollStep {
    enum Bar { None, Vertical, Horizontal } bar = None;
    int direction = 0;  // -1 up or left, +1 down or right
    long lines = 0;     // line steps to send; 0 with bar None
};

// The tick for a pointer offset, given the view's scroll bar styles.
AutoScrollStep ComputeAutoScrollStep(long dx, long dy, bool hasVScroll, bool hasHScroll);

}  // namespace verbix
