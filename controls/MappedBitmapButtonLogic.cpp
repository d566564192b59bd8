// State rules of the mapped bitmap button.
#include "controls/MappedBitmapButtonLogic.h"

namespace mappedbutton {

int ButtonImage(bool pressed, bool disabled, bool hot) {
    if (pressed) return 2;
    if (disabled) return 3;
    return hot ? 1 : 0;
}

int ImageListDepth(int bitmapBitsPerPixel) {
    if (bitmapBitsPerPixel <= 4) return 4;
    if (bitmapBitsPerPixel <= 8) return 8;
    if (bitmapBitsPerPixel <= 16) return 16;
    return 24;
}

} // namespace mappedbutton
