// The Windows folder and the path of the running program, each of any length. Header only, and
// kernel32 only.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace verbix {

// The Windows folder as the system gives it; empty when the system cannot tell.
inline std::string WindowsFolder() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        UINT n = ::GetWindowsDirectoryA(buffer.data(), static_cast<UINT>(buffer.size()));
        if (n == 0) return std::string();
        // A result not below the size is the size needed, the terminating zero included.
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(n + 1);
    }
}

// The full path of this program's executable; false when it cannot be read.
inline bool ProgramPath(std::string& path) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD n = ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return false;
        // A full buffer means the path was cut: try again with a bigger one.
        if (n < buffer.size()) {
            path.assign(buffer.data(), n);
            return true;
        }
        if (buffer.size() >= 32768) return false;
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace verbix
