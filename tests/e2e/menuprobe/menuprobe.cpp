// e2e_menuprobe.dll: lets a scenario read a menu of another process. Menus cannot be read
// across processes under Wine, so the scenario hooks the program's thread with this DLL
// (WH_CALLWNDPROC; the system loads the DLL into the program) and sends the frame the message
// "VerbixE2EMenuProbe". Inside the program the hook makes the frame update the popup, as
// opening it would, and writes the popup's items to %TEMP%\verbix_e2e_menu.txt.
//
// wParam: the position of the popup in the frame's menu bar, or -1 for the bar itself (not
// updated). lParam: the position of a submenu inside that popup, or -1 for the popup itself. Each line of the file describes one
// item: its id, its GetMenuState flags (both decimal), a tab, and its text.
#include <windows.h>

#include <cstdio>

namespace {

// Sends WM_INITMENUPOPUP for the popup to the frame; the popup.
HMENU UpdatePopup(HWND frame, HMENU popup, int index) {
    if (popup) SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
    return popup;
}

// Writes the items of the menu to the probe's file.
void WriteItems(HMENU menu) {
    char path[MAX_PATH + 32];
    DWORD n = GetTempPathA(MAX_PATH, path);
    if (n == 0 || n >= MAX_PATH) return;
    lstrcatA(path, "verbix_e2e_menu.txt");
    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    int count = menu ? GetMenuItemCount(menu) : -1;
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        std::fprintf(file, "%d %u\t%s\n", static_cast<int>(GetMenuItemID(menu, i)),
                     GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION), text);
    }
    std::fclose(file);
}

}  // namespace

// The hook: answers the probe message before the frame's own window procedure sees it.
extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probeMessage = RegisterWindowMessageA("VerbixE2EMenuProbe");
    if (code == HC_ACTION) {
        const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (msg->message == probeMessage) {
            int top = static_cast<int>(msg->wParam);
            int sub = static_cast<int>(msg->lParam);
            HMENU bar = GetMenu(msg->hwnd);
            if (top < 0) {
                WriteItems(bar);
            } else {
                HMENU popup = UpdatePopup(msg->hwnd, GetSubMenu(bar, top), top);
                if (popup && sub >= 0) popup = UpdatePopup(msg->hwnd, GetSubMenu(popup, sub), sub);
                WriteItems(popup);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
