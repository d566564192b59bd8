// Exact-colour pixel counts of a window as the screen shows it, for the link colours.
#pragma once
#include <windows.h>

namespace e2e {

// Pixels of exactly this colour inside a window's rectangle on the screen.
inline int CountPixels(HWND window, COLORREF colour) {
    RECT r;
    GetWindowRect(window, &r);
    HDC screen = GetDC(nullptr);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (GetPixel(screen, x, y) == colour) ++n;
    ReleaseDC(nullptr, screen);
    return n;
}

}  // namespace e2e
