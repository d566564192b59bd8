// The view probe of e2e_menuprobe.dll: reports from inside the editor what Wine does not let
// another process read. The scenario hooks the editor's thread with ViewProbeHook and sends
// the view the message "VerbixE2EViewProbe"; the hook writes %TEMP%\verbix_e2e_view.txt:
//   vert=<min> <max> <page> <pos> <trackpos>   the view's vertical bar (all zero when none)
//   horz=<min> <max> <page> <pos> <trackpos>   its horizontal bar
//   cursor=<handle>                             GetCursor() on the editor's thread
//   cursors=<h154> <h155> <h156> <h157> <h158>  the program's cursor resources 154 to 158
// Handles are written as decimal numbers.
#include <windows.h>

#include <cstdio>

namespace {

void WriteBar(FILE* file, const char* name, HWND window, int bar) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    if (!GetScrollInfo(window, bar, &si)) si = SCROLLINFO{};
    std::fprintf(file, "%s=%d %d %u %d %d\n", name, si.nMin, si.nMax, si.nPage, si.nPos,
                 si.nTrackPos);
}

void WriteReport(HWND view) {
    char path[MAX_PATH + 32];
    DWORD n = GetTempPathA(MAX_PATH, path);
    if (n == 0 || n >= MAX_PATH) return;
    lstrcatA(path, "verbix_e2e_view.txt");
    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    WriteBar(file, "vert", view, SB_VERT);
    WriteBar(file, "horz", view, SB_HORZ);
    std::fprintf(file, "cursor=%lu\ncursors=", static_cast<unsigned long>(
                                                   reinterpret_cast<UINT_PTR>(GetCursor())));
    HMODULE program = GetModuleHandleA(nullptr);
    for (int id = 154; id <= 158; ++id)
        std::fprintf(file, "%lu ", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(
                                       LoadCursorA(program, MAKEINTRESOURCEA(id)))));
    std::fprintf(file, "\n");
    std::fclose(file);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ViewProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probeMessage = RegisterWindowMessageA("VerbixE2EViewProbe");
    if (code == HC_ACTION) {
        const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (msg->message == probeMessage) WriteReport(msg->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
