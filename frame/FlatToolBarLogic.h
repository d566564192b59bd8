// The geometry and state rules of the flat toolbar, free of any window: the gripper and
// separator lines a flat bar paints and the rule that keeps check buttons looking pressed.
#pragma once

namespace flatbar {

struct Rect {
    int left, top, right, bottom;
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Button style bits (low word: the button's style, high word: its state, the enabled bit
// turned round so that the disabled bit set means disabled).
constexpr unsigned kStyleSeparator = 0x0001;
constexpr unsigned kStyleCheckBox = 0x0002;
constexpr unsigned kStyleChecked = 0x10000;
constexpr unsigned kStylePressed = 0x20000;
constexpr unsigned kStyleDisabled = 0x40000;

// Widest separator that still gets a line.
constexpr int kMaxSeparatorWidth = 8;

// The raised 3-pixel bar at the bar's start edge, in window coordinates: down the left
// side of a horizontally docked bar, across the top of a vertical one.
Rect GripperRect(const Rect& window, bool horizontal);

// The sunken line of a separator item (item rectangle in client coordinates); false when
// the separator is wider than kMaxSeparatorWidth and gets no line. buttonWidth is the
// bar's button width (the line of a column lies under the button before the separator).
bool SeparatorLine(const Rect& item, bool horizontal, int buttonWidth, Rect& line);

// A button's style after the update handlers ran (now), given its style before (saved):
// an enabled check button shows pressed while checked; otherwise the pressed state goes,
// unless it was pressed without being checked before (the user holds it down).
unsigned PressedStyle(unsigned saved, unsigned now);

} // namespace flatbar
