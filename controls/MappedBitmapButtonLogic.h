// The state rules of the mapped bitmap button, free of any window: which of its four images it
// shows and the colour depth of its image list.
#pragma once

namespace mappedbutton {

// The image a mapped bitmap button shows: 2 pressed, 3 disabled, 1 hot, 0 normal.
int ButtonImage(bool pressed, bool disabled, bool hot);

// The colour depth (4, 8, 16 or 24 bits) of the image list for a bitmap of that depth.
int ImageListDepth(int bitmapBitsPerPixel);

} // namespace mappedbutton
