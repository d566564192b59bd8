// Which image the mapped bitmap button shows and the depth of its image list.
#include <gtest/gtest.h>

#include "controls/MappedBitmapButtonLogic.h"

TEST(MappedBitmapButtonLogic, ImageAndDepth) {
    EXPECT_EQ(0, mappedbutton::ButtonImage(false, false, false));
    EXPECT_EQ(1, mappedbutton::ButtonImage(false, false, true));
    EXPECT_EQ(2, mappedbutton::ButtonImage(true, false, true));
    EXPECT_EQ(2, mappedbutton::ButtonImage(true, true, false));   // pressed wins over disabled
    EXPECT_EQ(3, mappedbutton::ButtonImage(false, true, true));   // disabled is never hot
    const int depths[][2] = {{1, 4}, {4, 4}, {8, 8}, {15, 16}, {16, 16}, {24, 24}, {32, 24}};
    for (const auto& d : depths) EXPECT_EQ(d[1], mappedbutton::ImageListDepth(d[0]));
}
