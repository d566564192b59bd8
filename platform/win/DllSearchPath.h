// Taking the current folder out of the library search path, for every program of the suite
// that loads libraries by file name. Header only, and kernel32 only, so that the preloader,
// which has no run-time library, can use it as well.
#pragma once
#include <windows.h>

namespace verbix {

// After this a library loaded by file name never comes from the current folder (a document's
// folder, or wherever a program was started). The system folder is given rather than "": both
// take the current folder's place in the search order on Windows, but Wine keeps the current
// folder for "". Systems without SetDllDirectoryA keep their search order.
inline void RemoveCurrentDirFromDllSearch() {
    typedef BOOL(WINAPI * SetDllDirectoryFn)(LPCSTR);
    HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
    if (!kernel) return;
    auto setDllDirectory =
        reinterpret_cast<SetDllDirectoryFn>(GetProcAddress(kernel, "SetDllDirectoryA"));
    if (!setDllDirectory) return;
    char system[MAX_PATH];
    UINT n = GetSystemDirectoryA(system, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) system[0] = '\0';
    setDllDirectory(system);
}

}  // namespace verbix
