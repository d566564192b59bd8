// The arithmetic of the scroll tip and of middle-button automatic scrolling.
#include "view/ScrollTipLogic.h"

#include <cstdint>

namespace verbix {

namespace {

// Distance from the origin within which the pointer is at rest.
constexpr long kRestZone = 16;
// Pixels of distance per extra line step.
constexpr long kPixelsPerStep = 20;
// How far the tip reaches left over the scroll bar.
constexpr long kTipOverlap = 30;

long Abs(long v) { return v < 0 ? -v : v; }

}  // namespace

TipPoint PlaceScrollTip(const TipPlacementInput& in, const ScrollMetrics& m) {
    TipPoint p;
    if (in.minPos == in.maxPos) {
        p.screen = true;
        return p;
    }
    int64_t track = in.vertical ? in.clientHeight - 2 * int64_t{m.cyVScroll}
                                : in.clientWidth - 2 * int64_t{m.cxHScroll};
    if (in.page == 0) track -= in.vertical ? m.cyVThumb : m.cxHThumb;
    const int64_t span = int64_t{in.maxPos} - in.minPos;
    const int64_t offset = (int64_t(in.page / 2) + in.trackPos) * track / span;
    int64_t x, y;
    if (in.vertical) {
        y = offset - in.tipHeight / 2 + m.cyVScroll;
        if (in.page == 0) y += m.cyVThumb / 2;
        x = in.clientWidth;
        if (in.ownBar) x += m.cxVScroll;
    } else {
        x = offset - in.tipWidth / 2 + m.cxHScroll;
        if (in.page == 0) x += m.cxHThumb / 2;
        y = in.clientHeight;
        if (in.ownBar) y += m.cyHScroll;
    }
    x -= kTipOverlap;
    // A position beyond the coordinate range stays at its edge rather than wrapping round.
    auto fit = [](int64_t v) -> long {
        constexpr int64_t lo = -2147483647 - 1, hi = 2147483647;
        return static_cast<long>(v < lo ? lo : v > hi ? hi : v);
    };
    p.x = fit(x);
    p.y = fit(y);
    return p;
}

void ClampTipToScreen(long& x, long& y, long width, long height, long cxFullScreen,
                      long cyFullScreen) {
    if (x >= cxFullScreen - width) x = cxFullScreen - width;
    if (y >= cyFullScreen - height) y = cyFullScreen - height;
}

AutoScrollCursor ChooseAutoScrollCursor(long dx, long dy) {
    if (Abs(dy) >= Abs(dx)) {
        if (dy < -kRestZone) return AutoScrollCursor::Up;
        if (dy > kRestZone) return AutoScrollCursor::Down;
        return AutoScrollCursor::All;
    }
    if (dx < -kRestZone) return AutoScrollCursor::Left;
    if (dx > kRestZone) return AutoScrollCursor::Right;
    return AutoScrollCursor::All;
}

AutoScrollStep ComputeAutoScrollStep(long dx, long dy, bool hasVScroll, bool hasHScroll) {
    AutoScrollStep step;
    auto take = [&step](AutoScrollStep::Bar bar, long d) {
        if (Abs(d) <= kRestZone) return;
        step.bar = bar;
        step.direction = d < 0 ? -1 : 1;
        step.lines = Abs(d) / kPixelsPerStep + 1;
    };
    if (hasVScroll && Abs(dy) >= Abs(dx))
        take(AutoScrollStep::Vertical, dy);
    else if (hasHScroll)
        take(AutoScrollStep::Horizontal, dx);
    return step;
}

}  // namespace verbix
