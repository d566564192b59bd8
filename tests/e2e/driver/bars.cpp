// Driver: the editor's status bar and toolbars read from outside, and the shell's tray.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include "e2e_driver.h"
#include "remote_memory.h"

namespace e2e {

namespace {

// Both events go in a single SendInput call, so no other input can come between press and release.
// They carry no position and act wherever the cursor is, which is why ClickAt moves it first. True
// means both events were queued, not that a window has handled them.
bool SendMouse(DWORD down, DWORD up) {
    INPUT in[2];
    ZeroMemory(in, sizeof in);
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = down;
    in[1].mi.dwFlags = up;
    bool ok = SendInput(2, in, sizeof(INPUT)) == 2;
    Sleep(100);
    return ok;
}

// Tooltip controls usually exist hidden until needed, so visibility tells the one on show from the
// rest.
HWND FindVisibleTooltip(DWORD pid) {
    for (HWND w : TopLevelWindows(pid))
        if (SameName(WindowClass(w), TOOLTIPS_CLASSA) && IsWindowVisible(w)) return w;
    return nullptr;
}

}  // namespace

int StatusPaneCount(HWND statusBar) { return static_cast<int>(SendMessageA(statusBar, SB_GETPARTS, 0, 0)); }

// The bar writes the text through a pointer that must be valid in its own process, so the buffer
// is allocated there and copied back. The low word of the length reply is the character count; the
// high word holds drawing flags.
std::string StatusPaneText(HWND statusBar, int pane) {
    DWORD length = LOWORD(SendMessageA(statusBar, SB_GETTEXTLENGTHA, pane, 0));
    // One byte more than the length, for the terminating zero the bar also writes.
    RemoteMemory memory(statusBar, length + 1);
    if (!memory.Ok()) return std::string();
    SendMessageA(statusBar, SB_GETTEXTA, pane, reinterpret_cast<LPARAM>(memory.Address()));
    std::string text(length, '\0');
    if (length && !memory.Read(&text[0], length)) return std::string();
    return text;
}

int ToolbarButtonState(HWND toolBar, int id) {
    return static_cast<int>(SendMessageA(toolBar, TB_GETSTATE, id, 0));
}

// Returns ids in bar order with 0 for a separator: button 5, a separator and button 7 give {5, 0,
// 7}.
std::vector<int> ToolbarCommands(HWND toolBar) {
    std::vector<int> ids;
    int count = static_cast<int>(SendMessageA(toolBar, TB_BUTTONCOUNT, 0, 0));
    RemoteMemory memory(toolBar, sizeof(TBBUTTON));
    if (!memory.Ok()) return ids;
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        ZeroMemory(&button, sizeof button);
        SendMessageA(toolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(memory.Address()));
        memory.Read(&button, sizeof button);
        ids.push_back((button.fsStyle & TBSTYLE_SEP) ? 0 : button.idCommand);
    }
    return ids;
}

// TB_GETITEMRECT wants a position, not a command id, so the id is converted first; -1 means the
// bar has no such button.
bool ToolbarButtonRect(HWND toolBar, int id, RECT* rect) {
    int index = static_cast<int>(SendMessageA(toolBar, TB_COMMANDTOINDEX, id, 0));
    if (index < 0) return false;
    RemoteMemory memory(toolBar, sizeof(RECT));
    if (!memory.Ok()) return false;
    if (!SendMessageA(toolBar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(memory.Address()))) return false;
    if (!memory.Read(rect, sizeof *rect)) return false;
    // Turns the bar's client coordinates into screen ones, treating the rectangle as two corner
    // points.
    MapWindowPoints(toolBar, nullptr, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

std::string ToolbarTooltip(HWND toolBar, int id) {
    RECT rect;
    if (!ToolbarButtonRect(toolBar, id, &rect)) return std::string();
    DWORD pid = WindowProcessId(toolBar);
    // Parking the cursor in the corner first lets a tip left from an earlier hover go away, so its
    // text is not taken for this button's.
    SetCursorPos(0, 0);
    Sleep(200);
    const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    // Two small moves: the bar sees the mouse arrive and rest.
    SetCursorPos(x - 1, y);
    Sleep(100);
    SetCursorPos(x, y);
    // Polls for up to about 4 seconds (40 waits of 100 ms), as the tip appears only after a hover
    // delay.
    for (int i = 0; i < 40; ++i) {
        Sleep(100);
        if (HWND tip = FindVisibleTooltip(pid)) {
            std::string text = WindowText(tip);
            if (!text.empty()) {
                SetCursorPos(0, 0);
                return text;
            }
        }
    }
    SetCursorPos(0, 0);
    return std::string();
}

// A modify request with no flags changes nothing, yet fails when the owner and id pair has no
// icon.
bool TrayIconExists(HWND owner, UINT id) {
    NOTIFYICONDATAA nid;
    ZeroMemory(&nid, sizeof nid);
    nid.cbSize = sizeof nid;
    nid.hWnd = owner;
    nid.uID = id;
    nid.uFlags = 0;
    return Shell_NotifyIconA(NIM_MODIFY, &nid) != FALSE;
}

HWND TrayIconWindow() {
    HWND tray = FindTopLevel(0, nullptr, "Wine System Tray");
    if (!tray) return nullptr;
    for (HWND child : ChildWindows(tray))
        if (WindowClass(child) == "__winex11_tray_icon" && IsWindowVisible(child)) return child;
    // Without a visible child of the expected class, the first visible child is taken.
    for (HWND child : ChildWindows(tray))
        if (IsWindowVisible(child)) return child;
    return nullptr;
}

std::string TrayIconTip() {
    HWND icon = TrayIconWindow();
    if (!icon) return std::string();
    DWORD pid = WindowProcessId(icon);
    for (HWND tip : TopLevelWindows(pid)) {
        if (!SameName(WindowClass(tip), TOOLTIPS_CLASSA)) continue;
        const size_t textOffset = sizeof(TOOLINFOA);
        RemoteMemory memory(tip, sizeof(TOOLINFOA) + 1024);
        if (!memory.Ok()) continue;
        int count = static_cast<int>(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TOOLINFOA info;
            ZeroMemory(&info, sizeof info);
            info.cbSize = sizeof info;
            // The text lands right behind the structure in the same remote block, so this pointer
            // is an address in the tooltip's process.
            info.lpszText = static_cast<char*>(memory.Address()) + textOffset;
            char zero[1024] = "";
            // Cleared for each tool, so text from the previous one cannot remain.
            memory.Write(zero, sizeof zero, textOffset);
            memory.Write(&info, sizeof info);
            if (!SendMessageA(tip, TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(memory.Address()))) continue;
            TOOLINFOA back;
            memory.Read(&back, sizeof back);
            // A tool can name its window in either field, depending on its flags.
            if (back.hwnd != icon && reinterpret_cast<HWND>(back.uId) != icon) continue;
            char text[1024] = "";
            // Reading one byte less keeps the final zero as terminator.
            memory.Read(text, sizeof text - 1, textOffset);
            return text;
        }
    }
    return std::string();
}

bool ClickAt(int x, int y, bool right) {
    SetCursorPos(x, y);
    Sleep(100);
    return right ? SendMouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP)
                 : SendMouse(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

bool ClickTrayIcon(bool right) {
    HWND icon = TrayIconWindow();
    if (!icon) return false;
    RECT rect;
    GetWindowRect(icon, &rect);
    return ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, right);
}

// With ctrl, the batch is key down, wheel, key up, so the key is held during the turn and released
// after it. A delta of 120 is one notch forward; -120 is passed as 0xFFFFFF88, which keeps its
// sign bits.
bool WheelAt(int x, int y, int delta, bool ctrl) {
    SetCursorPos(x, y);
    Sleep(100);
    std::vector<INPUT> inputs;
    INPUT key;
    ZeroMemory(&key, sizeof key);
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_CONTROL;
    if (ctrl) inputs.push_back(key);
    INPUT wheel;
    ZeroMemory(&wheel, sizeof wheel);
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(delta);
    inputs.push_back(wheel);
    if (ctrl) {
        key.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(key);
    }
    bool ok = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
    Sleep(100);
    return ok;
}

}  // namespace e2e
