// The flat toolbar's gripper and separator lines and the pressed look of check buttons, as
// tables.
#include "frame/FlatToolBarLogic.h"
#include <gtest/gtest.h>

using flatbar::Rect;

TEST(FlatToolBarLogic, GripperRect) {
    struct Case {
        Rect window;
        bool horz;
        Rect gripper;
    } cases[] = {
        // A bar docked along the top or bottom: 3 pixels wide down the left edge.
        {{0, 0, 300, 26}, true, {2, 3, 5, 23}},
        // Docked left or right: 3 pixels high across the top.
        {{0, 0, 26, 300}, false, {3, 2, 23, 5}},
        // Not at the origin: the same offsets.
        {{10, 20, 110, 50}, true, {12, 23, 15, 47}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.gripper, flatbar::GripperRect(c.window, c.horz));
}

TEST(FlatToolBarLogic, SeparatorLine) {
    struct Case {
        Rect item;
        bool horz;
        int buttonWidth;
        bool drawn;
        Rect line;
    } cases[] = {
        {{92, 2, 100, 24}, true, 23, true, {95, 4, 97, 22}},      // 8 wide: the middle, 2 pixels wide
        {{92, 2, 99, 24}, true, 23, true, {94, 4, 96, 22}},       // odd width: integer middle
        {{92, 2, 101, 24}, true, 23, false, {0, 0, 0, 0}},        // wider than 8: no line
        {{23, 44, 31, 66}, false, 23, true, {2, 67, 21, 69}},     // a column: under the button before
        {{23, 44, 33, 66}, false, 23, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect line = {0, 0, 0, 0};
        EXPECT_EQ(c.drawn, flatbar::SeparatorLine(c.item, c.horz, c.buttonWidth, line));
        if (c.drawn) {
            EXPECT_EQ(c.line, line);
        }
    }
}

TEST(FlatToolBarLogic, PressedRule) {
    const unsigned chk = flatbar::kStyleCheckBox, checked = flatbar::kStyleChecked, pressed = flatbar::kStylePressed,
                   disabled = flatbar::kStyleDisabled;
    struct Case {
        unsigned saved, now, expected;
    } cases[] = {
        {chk, chk | checked, chk | checked | pressed},                      // checked now: pressed
        {chk | checked | pressed, chk | checked | pressed, chk | checked | pressed},
        {chk | checked | pressed, chk | pressed, chk},                      // unchecked: no longer pressed
        {chk | checked, chk | pressed, chk},
        {chk, chk | pressed, chk},                                          // pressed from nowhere goes
        {chk | pressed, chk | pressed, chk | pressed},                      // held down by the user stays
        {chk | pressed, chk, chk | pressed},
        {chk, chk | checked | disabled, chk | checked | disabled},          // disabled: untouched
        {0, checked, checked},                                              // not a check button: untouched
        {0, pressed, pressed},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, flatbar::PressedStyle(c.saved, c.now)) << c.saved << " " << c.now;
}
