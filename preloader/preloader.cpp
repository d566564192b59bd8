// kindlex.exe, the preloader: loads the libraries verbix uses and holds them while its
// hidden window lives. No run-time library: KindlexEntry is the entry point, and only kernel32 and
// user32 are called (checked by the e2e_kindlex_imports test).
#include <windows.h>

#include "PreloaderLogic.h"
#include "platform/win/DllSearchPath.h"
#include "resource.h"

namespace {

constexpr int kTextSize = 256;  // class name, title and message buffers, zero included

// The libraries, loaded in this order and freed in the same order; a missing one stays null.
const char* const kLibraries[] = {"MSVCRT.DLL",   "MFC42.DLL",    "RICHED32.DLL", "OLE32.DLL",
                                  "OLEAUT32.DLL", "OLEPRO32.DLL", "RICHED20.DLL"};
constexpr int kLibraryCount = sizeof kLibraries / sizeof kLibraries[0];

// Copies a zero-terminated string of at most size - 1 bytes.
void CopyText(char* to, const char* from, int size) {
    int i = 0;
    for (; i + 1 < size && from[i]; ++i) to[i] = from[i];
    to[i] = '\0';
}

// The window procedure: WM_DESTROY ends the message loop with 0, the rest is default processing.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The preloader run; returns the exit code.
UINT Run() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    char className[kTextSize];
    char title[kTextSize];
    if (LoadStringA(instance, IDS_PRELOADER, className, kTextSize) <= 0) className[0] = '\0';
    CopyText(title, className, kTextSize);

    if (!preloader::WantsPreload(GetCommandLineA())) {
        char message[kTextSize];
        if (LoadStringA(instance, IDS_NOT_DIRECTLY, message, kTextSize) <= 0) message[0] = '\0';
        MessageBoxA(GetDesktopWindow(), message, className, MB_ICONERROR);
        return 0;
    }

    // At most one copy: a second start brings the first one forward and ends.
    if (HWND running = FindWindowA(className, nullptr)) {
        if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
        SetForegroundWindow(running);
        return 0;
    }

    WNDCLASSA wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PRELOADER));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = className;
    if (!RegisterClassA(&wc)) return 0;

    HWND window = CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return 0;
    ShowWindow(window, SW_HIDE);
    UpdateWindow(window);

    verbix::RemoveCurrentDirFromDllSearch();
    HMODULE libraries[kLibraryCount];
    for (int i = 0; i < kLibraryCount; ++i) libraries[i] = LoadLibraryA(kLibraries[i]);

    MSG msg;
    msg.wParam = 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    for (int i = 0; i < kLibraryCount; ++i)
        if (libraries[i]) FreeLibrary(libraries[i]);
    return static_cast<UINT>(msg.wParam);
}

}  // namespace

// The entry point in place of the run-time library's start-up code.
extern "C" void __stdcall KindlexEntry() { ExitProcess(Run()); }
