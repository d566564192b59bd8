#include "frame/FrameLogic.h"

namespace verbix {

std::string FrameCaption(const char* name, const std::string& baseTitle, bool prefix,
                         int windowNumber) {
    std::string text;
    const std::string number = windowNumber > 0 ? ":" + std::to_string(windowNumber) : "";
    if (prefix) {
        if (name) {
            // With name "a.txt", base "Verbix" and window 2 this gives "a.txt:2 - Verbix"; without
            // prefix the result is "Verbix - a.txt:2".
            text = name + number;
            if (!baseTitle.empty()) text += " - " + baseTitle;
        } else {
            text = baseTitle;
        }
    } else {
        text = baseTitle;
        if (name) {
            if (!baseTitle.empty()) text += " - ";
            text += name + number;
        }
    }
    // The cut takes the tail, so with prefix the program name is lost first.
    if (text.size() > kMaxCaption) text.resize(kMaxCaption);
    return text;
}

// True when two rectangles share at least one pixel (an empty one shares none).
static bool Overlaps(const PlacementRect& a, const PlacementRect& b) {
    if (a.left >= a.right || a.top >= a.bottom || b.left >= b.right || b.top >= b.bottom)
        return false;
    // Edges are half-open: a rectangle ending at x = 0 does not overlap a screen starting there.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RestoreAction DecideRestore(int showCmd, const PlacementRect& rect, long screenCx, long screenCy) {
    if (showCmd == 3 || showCmd == 2) return RestoreAction::Show;
    PlacementRect screen;
    screen.right = screenCx;
    screen.bottom = screenCy;
    return Overlaps(rect, screen) ? RestoreAction::Place : RestoreAction::None;
}

PlacementRect FitIntoWorkArea(const PlacementRect& rect, const PlacementRect& work) {
    const long workCx = work.right - work.left, workCy = work.bottom - work.top;
    long cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (cx > workCx) cx = workCx;
    if (cy > workCy) cy = workCy;
    long left = rect.left, top = rect.top;
    if (left + cx > work.right) left = work.right - cx;
    if (left < work.left) left = work.left;
    if (top + cy > work.bottom) top = work.bottom - cy;
    if (top < work.top) top = work.top;
    PlacementRect out;
    out.left = left;
    out.top = top;
    out.right = left + cx;
    out.bottom = top + cy;
    return out;
}

}  // namespace verbix
