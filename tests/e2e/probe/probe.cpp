// probe.exe: stands in for a program that the programs under test start (verbix, notepaw.exe).
// It records its own command line byte for byte and its show command (see probe_protocol.h),
// then waits until told to exit and exits with the chosen code.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "probe_protocol.h"

namespace {

namespace proto = e2e::probe;

std::string g_base;          // program path without its extension
std::string g_commands;      // input mode: what arrived, comma-separated
HWND g_edit = nullptr;       // input mode: the edit control
UINT g_closeCode = 0;        // exit code on WM_CLOSE

// The value of an environment variable, empty when unset.
std::string Env(const char* name) {
    char buf[1024];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

// Writes bytes to path through a temporary name, so that readers see all or nothing.
void WriteAtomically(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    HANDLE f = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    MoveFileExA(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// Appends one entry to the input mode's list.
void Note(const std::string& entry) {
    if (!g_commands.empty()) g_commands += ',';
    g_commands += entry;
}

// Writes the input mode's <base>.out.
void WriteInputReport() {
    std::string text;
    if (g_edit) {
        int n = GetWindowTextLengthA(g_edit);
        text.resize(n + 1);
        n = GetWindowTextA(g_edit, &text[0], n + 1);
        text.resize(n);
    }
    WriteAtomically(g_base + ".out", "commands=" + g_commands + "\ntext=" + text);
}

// The probe window: exits on the exit message (code in wParam) or WM_CLOSE (the chosen code).
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case proto::kExitMessage:
            g_closeCode = static_cast<UINT>(wParam);
            DestroyWindow(window);
            return 0;
        case WM_COMMAND:
            if (lParam == 0) Note(std::to_string(LOWORD(wParam)));
            return 0;
        case WM_SETFOCUS:
            if (g_edit) SetFocus(g_edit);
            return 0;
        case WM_SIZE:
            if (g_edit) MoveWindow(g_edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_DESTROY:
            if (g_edit) WriteInputReport();
            PostQuitMessage(static_cast<int>(g_closeCode));
            return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    char exe[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string path(exe, n);
    std::string::size_type dot = path.find_last_of('.');
    std::string::size_type slash = path.find_last_of("\\/");
    g_base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                 ? path.substr(0, dot) : path;

    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    std::string record = "pid=" + std::to_string(GetCurrentProcessId()) + "\nexe=" + path +
                         "\nflags=" + std::to_string(startup.dwFlags) +
                         "\nshow=" + std::to_string(startup.wShowWindow) +
                         "\ncmdline=" + GetCommandLineA();
    std::string recordPath = Env(proto::kRecordVariable);
    WriteAtomically(recordPath.empty() ? g_base + ".rec" : recordPath, record);

    std::string code = Env(proto::kExitCodeVariable);
    g_closeCode = code.empty() ? 0 : static_cast<UINT>(std::strtoul(code.c_str(), nullptr, 10));
    std::string mode = Env(proto::kModeVariable);
    if (mode.compare(0, 7, "msgbox:") == 0) {
        UINT flags = static_cast<UINT>(std::strtoul(mode.c_str() + 7, nullptr, 0));
        return MessageBoxA(nullptr, "Probe text", "Probe caption", flags);
    }

    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = proto::kWindowClass;
    if (!RegisterClassA(&wc)) return 1;
    bool input = mode == "input";
    HWND window = CreateWindowExA(0, proto::kWindowClass, path.c_str(), WS_OVERLAPPEDWINDOW,
                                  40, 40, 400, 200, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    if (input) {
        g_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                                 0, 0, 400, 200, window, nullptr, instance, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        SetForegroundWindow(window);
        SetFocus(g_edit);
    }

    MSG msg;
    msg.wParam = 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000))
            Note("C" + std::to_string(msg.wParam));
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
