// Geometry and state rules of the flat toolbar.
#include "frame/FlatToolBarLogic.h"

namespace flatbar {

Rect GripperRect(const Rect& window, bool horizontal) {
    Rect r = {window.left + 1, window.top + 1, window.right - 1, window.bottom - 1};
    // For a horizontal bar, window 0,0,200,30 shrinks to 1,1,199,29 and gives 2,3,5,27, three
    // pixels wide.
    if (horizontal) return {r.left + 1, r.top + 2, r.left + 4, r.bottom - 2};
    return {r.left + 2, r.top + 1, r.right - 2, r.top + 4};
}

bool SeparatorLine(const Rect& item, bool horizontal, int buttonWidth, Rect& line) {
    if (item.right - item.left > kMaxSeparatorWidth) return false;
    if (horizontal) {
        int m = (item.left + item.right) / 2;
        line = {m - 1, item.top + 2, m + 1, item.bottom - 2};
    } else {
        // Measured back from the item's left edge: left 23, bottom 22 and buttonWidth 23 give
        // 2,23,21,25.
        line = {item.left - buttonWidth + 2, item.bottom + 1, item.left - 2, item.bottom + 3};
    }
    return true;
}

unsigned PressedStyle(unsigned saved, unsigned now) {
    if ((now & kStyleDisabled) || !(now & kStyleCheckBox)) return now;
    if (now & kStyleChecked) return now | kStylePressed;
    // A pressed state saved together with a check may come from the check alone, so it goes once
    // the check is cleared.
    if ((saved & kStyleChecked) || !(saved & kStylePressed)) return now & ~kStylePressed;
    return now | kStylePressed;
}

} // namespace flatbar
