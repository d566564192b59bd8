// Driver: the probe program's record file and its window.
#include <cstdlib>

#include "e2e_driver.h"
#include "probe_protocol.h"

namespace e2e {

std::string ProbeProgram() { return HelperPath("probe.exe"); }

std::string ProbeRecordPath(const std::string& exePath) {
    std::string::size_type dot = exePath.find_last_of('.');
    std::string::size_type slash = exePath.find_last_of("\\/");
    // A dot counts only after the last separator: "C:\v1.2\probe" becomes "C:\v1.2\probe.rec", not
    // "C:\v1.rec".
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? exePath.substr(0, dot) : exePath) + ".rec";
}

bool ReadProbeRecord(const std::string& path, ProbeRecord* record) {
    bool ok = false;
    std::string bytes = ReadFileBytes(path, &ok);
    if (!ok) return false;
    ProbeRecord r;
    std::string::size_type pos = 0;
    int fields = 0;
    while (pos < bytes.size()) {
        // Tested before the line is split, because the command line runs to the end of the file
        // and may itself contain line breaks.
        if (bytes.compare(pos, 8, "cmdline=") == 0) {
            r.commandLine = bytes.substr(pos + 8);
            *record = r;
            // The record is complete only if pid, exe, flags and show came before; *record is
            // filled in either case.
            return fields == 4;
        }
        std::string::size_type end = bytes.find('\n', pos);
        if (end == std::string::npos) return false;
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        // The first "=" splits the line, so a path containing "=" stays whole in value.
        std::string::size_type eq = line.find('=');
        if (eq == std::string::npos) return false;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "pid") r.pid = std::strtoul(value.c_str(), nullptr, 10), ++fields;
        else if (key == "exe") r.exe = value, ++fields;
        else if (key == "flags") r.flags = std::strtoul(value.c_str(), nullptr, 10), ++fields;
        else if (key == "show") r.show = static_cast<WORD>(std::strtoul(value.c_str(), nullptr, 10)), ++fields;
    }
    // Reaching the end without "cmdline=" means an incomplete record.
    return false;
}

HWND WaitForProbe(const std::string& exePath, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        for (HWND w : TopLevelWindows(0))
            if (WindowClass(w) == probe::kWindowClass && SameName(WindowText(w), exePath)) return w;
        // The deadline is tested after a search, so a timeout of 0 still looks once.
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(20);
    }
}

bool TellProbeToExit(HWND probeWindow, DWORD exitCode) {
    return PostMessageA(probeWindow, probe::kExitMessage, exitCode, 0) != FALSE;
}

}  // namespace e2e
