// Driver: mouse input, the pointer and the cursor.
#include "pointer.h"

#include "e2e_driver.h"

namespace e2e {

namespace {
// Mouse events go out one at a time through Send, which pauses 30 ms so that the target can handle
// each before the next. MouseClickAt chains a move, a press and a release on top of it. The other
// functions only look: at the current cursor, or for visible windows among those TopLevelWindows
// returns.
bool Send(INPUT& in) {
    UINT sent = SendInput(1, &in, sizeof in);
    Sleep(30);
    return sent == 1;
}
}  // namespace

bool MouseMoveTo(int x, int y) {
    // These are the sizes of the primary screen, which absolute moves refer to without the
    // virtual-desktop flag.
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen; round to the pixel's middle.
    in.mi.dx = static_cast<LONG>((x * 65536LL + 32768) / w);
    // With h = 1080 and y = 540 this gives 32798, which scales back to about 540.5 and so lands
    // inside pixel 540.
    in.mi.dy = static_cast<LONG>((y * 65536LL + 32768) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return Send(in);
}

bool MouseButton(DWORD eventFlag) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = eventFlag;
    return Send(in);
}

bool MouseClickAt(int x, int y, int button) {
    static const DWORD down[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MIDDLEDOWN,
                                 MOUSEEVENTF_RIGHTDOWN};
    static const DWORD up[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_RIGHTUP};
    // Checked before the arrays are indexed and before the pointer moves.
    if (button < 0 || button > 2) return false;
    // A failed step stops the chain, so no button is pressed at the wrong place.
    return MouseMoveTo(x, y) && MouseButton(down[button]) && MouseButton(up[button]);
}

HCURSOR CurrentCursor() {
    CURSORINFO info{};
    // GetCursorInfo fails unless the size is filled in.
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info)) return nullptr;
    return info.hCursor;
}

std::vector<HWND> VisibleOwnedPopups(DWORD pid, HWND owner) {
    std::vector<HWND> found;
    for (HWND w : TopLevelWindows(pid))
        if (w != owner && IsWindowVisible(w) && GetWindow(w, GW_OWNER) == owner) found.push_back(w);
    return found;
}

HWND VisibleMenu(DWORD pid) {
    for (HWND w : TopLevelWindows(pid))
        if (IsWindowVisible(w) && WindowClass(w) == "#32768") return w;
    return nullptr;
}

}  // namespace e2e
