// Measures how much address space the two rich edit controls take per byte of text they hold:
// each control in a fresh process streams in texts of a few sizes, and the fall of the
// process's free virtual address space is divided by the text's length. Prints one line per
// control and size, and the largest text each control took before it failed. Not a test.
#include <windows.h>
#include <richedit.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "bench_text.h"

using bench::MakeText;
using bench::NowMs;
using bench::ReadSource;
using bench::Source;

namespace {

unsigned long long AvailVirtual() {
    MEMORYSTATUSEX m = {sizeof m};
    GlobalMemoryStatusEx(&m);
    return m.ullAvailVirtual;
}

// In the child: one control, one size. Prints "<MB used> <bytes per byte> <length held>".
int MeasureOne(const char* library, const char* cls, size_t bytes) {
    LoadLibraryA(library);
    std::string text = MakeText(bytes);
    HWND w = CreateWindowExA(0, cls, "", WS_OVERLAPPEDWINDOW | ES_MULTILINE | WS_VSCROLL, 0, 0,
                             800, 600, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!w) return 2;
    SendMessageA(w, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    unsigned long long before = AvailVirtual();
    Source s{&text, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&s), 0, ReadSource};
    SendMessageA(w, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    unsigned long long after = AvailVirtual();
    LRESULT held = SendMessageA(w, WM_GETTEXTLENGTH, 0, 0);
    double used = static_cast<double>(before - after);
    printf("%.1f %.1f %ld\n", used / 1048576.0, used / static_cast<double>(text.size()),
           static_cast<long>(held));
    fflush(stdout);
    return 0;
}

// Runs this program for one measurement; its output line, or "" when it failed.
std::string RunChild(const char* self, const char* which, size_t mb) {
    char cmd[MAX_PATH * 2];
    snprintf(cmd, sizeof cmd, "\"%s\" %s %zu", self, which, mb);
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE rd, wr;
    if (!CreatePipe(&rd, &wr, &sa, 0)) return "";
    SetHandleInformation(rd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {sizeof si};
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = wr;
    si.hStdError = wr;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(nullptr, cmd, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) return "";
    CloseHandle(wr);
    std::string out;
    char buf[256];
    DWORD n;
    while (ReadFile(rd, buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
    WaitForSingleObject(pi.hProcess, 600000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    CloseHandle(rd);
    return code == 0 ? out : "";
}

}  // namespace

int main(int argc, char** argv) {
    const char* names[2][2] = {{"riched32.dll", "RICHEDIT"}, {"riched20.dll", "RichEdit20A"}};
    if (argc == 3) {
        int i = atoi(argv[1]);
        return MeasureOne(names[i][0], names[i][1], static_cast<size_t>(atoll(argv[2])) << 20);
    }
    printf("free address space at start: %.0f MB\n", AvailVirtual() / 1048576.0);
    for (int i = 0; i < 2; ++i) {
        for (size_t mb : {1, 4, 8}) {
            std::string line = RunChild(argv[0], i ? "1" : "0", mb);
            printf("%-12s %2zu MiB: %s", names[i][1], mb, line.empty() ? "failed\n" : line.c_str());
            fflush(stdout);
        }
    }
    return 0;
}
