// Reaching inside the running editor from a scenario through e2e_framehook.dll (see
// framehook.cpp): dropping files onto one of its windows, and making the shell refuse its
// tray icon.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "e2e_driver.h"

namespace e2e {

// Hooks the thread of `window` with the DLL, sends it the registered message, unhooks.
inline bool SendFrameHookMessage(HWND window, const char* name, WPARAM wParam) {
    static HMODULE module = LoadLibraryA(ProgramPath("e2e_framehook.dll").c_str());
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

}  // namespace e2e
