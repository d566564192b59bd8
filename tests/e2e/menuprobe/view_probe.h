// Reading the editor view's scroll bars and cursors from inside the editor, through the view
// probe of e2e_menuprobe.dll (see viewprobe.cpp).
#pragma once
#include <windows.h>

#include <sstream>
#include <string>

#include "e2e_driver.h"

namespace e2e {

struct ScrollBarState {
    int min = 0, max = 0, pos = 0, trackPos = 0;
    unsigned page = 0;
};

struct ViewReport {
    // Set last, once all four lines were found; while false, the other members may be zero or only
    // partly filled.
    bool ok = false;
    ScrollBarState vert, horz;
    UINT_PTR cursor = 0;         // GetCursor() inside the editor
    UINT_PTR cursors[5] = {};    // cursor resources 154 to 158, in order
};

inline ViewReport ReadViewProbe(HWND view) {
    ViewReport report;
    static HMODULE module = LoadLibraryA(HelperPath("e2e_menuprobe.dll").c_str());
    if (!module) return report;
    auto proc = reinterpret_cast<HOOKPROC>(GetProcAddress(module, "ViewProbeHook@12"));
    if (!proc) return report;
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH) return report;
    const std::string path = JoinPath(temp, "verbix_e2e_view.txt");
    DeleteFileA(path.c_str());
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, proc, module,
                                   GetWindowThreadProcessId(view, nullptr));
    if (!hook) return report;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(view, RegisterWindowMessageA("VerbixE2EViewProbe"), 0, 0, SMTO_NORMAL,
                        10000, &result);
    UnhookWindowsHookEx(hook);
    bool ok = false;
    std::istringstream lines(ReadFileBytes(path, &ok));
    DeleteFileA(path.c_str());
    if (!ok) return report;
    std::string line;
    int fields = 0;
    while (std::getline(lines, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        std::istringstream value(line.substr(eq + 1));
        if (key == "vert" || key == "horz") {
            ScrollBarState& s = key == "vert" ? report.vert : report.horz;
            value >> s.min >> s.max >> s.page >> s.pos >> s.trackPos;
            ++fields;
        } else if (key == "cursor") {
            unsigned long h = 0;
            value >> h;
            report.cursor = h;
            ++fields;
        } else if (key == "cursors") {
            for (UINT_PTR& c : report.cursors) {
                unsigned long h = 0;
                value >> h;
                c = h;
            }
            ++fields;
        }
    }
    report.ok = fields == 4;
    return report;
}

}  // namespace e2e
