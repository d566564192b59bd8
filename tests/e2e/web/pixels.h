// Exact-colour pixel counts of a window as the screen shows it, for the link colours.
#pragma once
#include <windows.h>

#include <vector>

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

// The right ends, in screen x, of the pixels of this colour in a window: of the row that holds
// the most of them (a text's underline) and of all the other rows (the letters). -1 for none.
inline void UnderlineAndInkRight(HWND window, COLORREF colour, int* underline, int* ink) {
    RECT r;
    GetWindowRect(window, &r);
    HDC screen = GetDC(nullptr);
    int best = -1, bestCount = 0;
    std::vector<int> rights;
    for (int y = r.top; y < r.bottom; ++y) {
        int count = 0, right = -1;
        for (int x = r.left; x < r.right; ++x)
            if (GetPixel(screen, x, y) == colour) ++count, right = x;
        rights.push_back(right);
        if (count > bestCount) bestCount = count, best = y - r.top;
    }
    ReleaseDC(nullptr, screen);
    *underline = best < 0 ? -1 : rights[best];
    *ink = -1;
    for (int i = 0; i < static_cast<int>(rights.size()); ++i)
        if (i != best && rights[i] > *ink) *ink = rights[i];
}

}  // namespace e2e
