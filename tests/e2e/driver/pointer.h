// Driver: the mouse as a user moves it (SendInput into the window in front), the pointer
// position, and what the cursor shows.
#pragma once
#include <windows.h>

#include <vector>

namespace e2e {

// Moves the pointer to a screen point with an absolute SendInput move.
bool MouseMoveTo(int x, int y);
// Presses or releases a button (MOUSEEVENTF_LEFTDOWN, ..._MIDDLEUP, ...) where the pointer is.
bool MouseButton(DWORD eventFlag);
// Moves to a screen point and clicks a button there: left 0, middle 1, right 2.
bool MouseClickAt(int x, int y, int button);
// The handle of the cursor the system shows now (GetCursorInfo), or null.
HCURSOR CurrentCursor();
// The visible top-level windows of pid that the window owns, in Z order.
std::vector<HWND> VisibleOwnedPopups(DWORD pid, HWND owner);
// The first visible popup menu window (class "#32768") of pid, or null.
HWND VisibleMenu(DWORD pid);

}  // namespace e2e
