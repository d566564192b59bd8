// Reaching inside the running editor from a scenario through e2e_framehook.dll (see
// framehook.cpp): dropping files onto one of its windows, and making the shell refuse its
// tray icon.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e_driver.h"

namespace e2e {

// Hooks the thread of `window` with the DLL, sends it the registered message, unhooks.
inline bool SendFrameHookMessage(HWND window, const char* name, WPARAM wParam) {
    static HMODULE module = LoadLibraryA(HelperPath("e2e_framehook.dll").c_str());
    if (!module) return false;
    auto proc = reinterpret_cast<HOOKPROC>(GetProcAddress(module, "FrameHook@12"));
    if (!proc) return false;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, proc, module, GetWindowThreadProcessId(window, nullptr));
    if (!hook) return false;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, RegisterWindowMessageA(name), wParam, 0, SMTO_NORMAL, 10000, &result);
    UnhookWindowsHookEx(hook);
    return true;
}

// Drops the files (full paths) onto the window, as the shell would; returns at once.
inline bool DropFiles(HWND window, const std::vector<std::string>& paths) {
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH) return false;
    std::string list;
    for (const std::string& path : paths) list += path + "\r\n";
    if (!WriteFileBytes(JoinPath(temp, "verbix_e2e_drop.txt"), list)) return false;
    return SendFrameHookMessage(window, "VerbixE2EDrop", 0);
}

// How the shell answers the editor's tray icon from now on.
enum class TrayAnswer { Normal = 0, RefuseExtended = 1, RefuseAll = 2 };
inline bool SetTrayAnswer(HWND window, TrayAnswer answer) {
    return SendFrameHookMessage(window, "VerbixE2ETray", static_cast<WPARAM>(answer));
}

// One idle pass of the frame timed inside the editor against the raw control calls of the
// position panes, and the number of windows left to repaint after a pass that changed
// nothing; false when it could not be measured.
struct IdleFigures { double idleMs = 0, rawMs = 0; int dirtyWindows = 0; };
inline bool MeasureIdlePass(HWND frame, IdleFigures* figures) {
    char temp[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH) return false;
    const std::string path = JoinPath(temp, "verbix_e2e_idle.txt");
    DeleteFileA(path.c_str());
    if (!SendFrameHookMessage(frame, "VerbixE2EIdle", 0)) return false;
    // The editor measures once the hook is off again (framehook.cpp).
    bool ok = false;
    std::string text;
    WaitUntil([&] {
        text = ReadFileBytes(path, &ok);
        if (ok && text.find('\n') == std::string::npos) ok = false;  // still being written
        return ok;
    }, 30000);
    DeleteFileA(path.c_str());
    return ok && sscanf(text.c_str(), "%lf %lf %d", &figures->idleMs, &figures->rawMs, &figures->dirtyWindows) == 3;
}

}  // namespace e2e
