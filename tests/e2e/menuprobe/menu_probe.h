// Reading the menus of a running program from a scenario, through e2e_menuprobe.dll (see
// menuprobe.cpp): the popup is updated by the program as if the user opened it, then read.
#pragma once
#include <windows.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_driver.h"

namespace e2e {

// One item of a menu as the program holds it.
struct MenuItem {
    int id = 0;          // command id; 0 for a separator, -1 for a submenu
    UINT state = 0;      // GetMenuState flags
    std::string text;    // the caption, with & and \t as they are

    bool Separator() const { return id == 0 && (state & MF_SEPARATOR) != 0; }
    bool Checked() const { return (state & MF_CHECKED) != 0; }
    bool Grayed() const { return (state & (MF_GRAYED | MF_DISABLED)) != 0; }
};

// Updates and reads popup `top` of the frame's menu bar, or its submenu at `sub` (>= 0).
// Empty when the probe could not run.
inline std::vector<MenuItem> ReadMenu(HWND frame, int top, int sub = -1) {
    std::vector<MenuItem> items;
    static HMODULE module = LoadLibraryA(HelperPath("e2e_menuprobe.dll").c_str());
    if (!module) return items;
    auto proc = reinterpret_cast<HOOKPROC>(GetProcAddress(module, "MenuProbeHook@12"));
    if (!proc) return items;
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH) return items;
    const std::string path = JoinPath(temp, "verbix_e2e_menu.txt");
    DeleteFileA(path.c_str());
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, proc, module, GetWindowThreadProcessId(frame, nullptr));
    if (!hook) return items;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(frame, RegisterWindowMessageA("VerbixE2EMenuProbe"), static_cast<WPARAM>(top),
                        static_cast<LPARAM>(sub), SMTO_NORMAL, 10000, &result);
    UnhookWindowsHookEx(hook);
    bool ok = false;
    std::istringstream lines(ReadFileBytes(path, &ok));
    DeleteFileA(path.c_str());
    std::string line;
    while (ok && std::getline(lines, line)) {
        MenuItem item;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::istringstream head(line.substr(0, tab));
        head >> item.id >> item.state;
        item.text = line.substr(tab + 1);
        items.push_back(item);
    }
    return items;
}

// The position of the first item whose caption is `text`, or -1.
inline int FindMenuItem(const std::vector<MenuItem>& items, const std::string& text) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text) return static_cast<int>(i);
    return -1;
}

// The item with this command id, or null.
inline const MenuItem* FindMenuId(const std::vector<MenuItem>& items, int id) {
    for (const MenuItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

// The popup of the frame's menu bar captioned `bar` (e.g. "&View"), or its submenu captioned
// `sub`, updated and read.
inline std::vector<MenuItem> ReadMenuNamed(HWND frame, const std::string& bar, const std::string& sub = "") {
    int top = FindMenuItem(ReadMenu(frame, -1), bar);
    if (top < 0) return {};
    if (sub.empty()) return ReadMenu(frame, top);
    int inner = FindMenuItem(ReadMenu(frame, top), sub);
    if (inner < 0) return {};
    return ReadMenu(frame, top, inner);
}

}  // namespace e2e
