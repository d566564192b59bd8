// Recovery copies: typing latency with an 8 MB modified document, copies on against off (the
// median and 99th percentile from a posted WM_CHAR to the changed text), and the cost of one
// copy of 1 MB and 8 MB: the stream-out on the user-interface thread and the worker's write
// through a temporary file. Prints the figures; asserts nothing.
#include <windows.h>
#include <richedit.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RecoveryLogic.h"
#include "app/WindowClass.h"
#include "e2e_driver.h"
#include "bench_windows.h"

using namespace e2e;

namespace {

double Ms(LARGE_INTEGER a, LARGE_INTEGER b) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
}

LARGE_INTEGER Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

std::string Text(size_t mb) {
    std::string text;
    while (text.size() < (mb << 20)) text += "the quick brown fox jumps over the lazy dog 0123456789 abcdefghi\r\n";
    return text;
}

DWORD CALLBACK In(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* done) {
    auto* p = reinterpret_cast<std::pair<const std::string*, size_t>*>(cookie);
    size_t n = std::min<size_t>(cb, p->first->size() - p->second);
    memcpy(buf, p->first->data() + p->second, n);
    p->second += n;
    *done = static_cast<LONG>(n);
    return 0;
}

DWORD CALLBACK Out(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(buf), cb);
    *done = cb;
    return 0;
}

// One copy's two halves, as the editor does them, in this process.
void CopyCost(const std::string& dir) {
    LoadLibraryA("RICHED32.DLL");
    for (size_t mb : {1, 8}) {
        const std::string text = Text(mb);
        HWND edit = CreateWindowExA(0, "RICHEDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 400, 300,
                                    nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(edit, EM_EXLIMITTEXT, 0, 0x7ffffffe);
        std::pair<const std::string*, size_t> src{&text, 0};
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&src), 0, In};
        SendMessageA(edit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
        LARGE_INTEGER t0 = Now();
        verbix::recovery::Record r;
        EDITSTREAM out{reinterpret_cast<DWORD_PTR>(&r.text), 0, Out};
        SendMessageA(edit, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&out));
        LARGE_INTEGER t1 = Now();
        std::string bytes = verbix::recovery::EncodeRecord(r);
        const std::string temp = dir + "\\copy.tmp", target = dir + "\\copy.vbr";
        HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        FlushFileBuffers(h);
        CloseHandle(h);
        MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        LARGE_INTEGER t2 = Now();
        printf("one copy of %zu MB: user-interface thread (stream-out) %.1f ms, "
               "worker (record, write, flush, rename) %.1f ms, text %s\n",
               mb, Ms(t0, t1), Ms(t1, t2), r.text == text ? "intact" : "CHANGED");
        DestroyWindow(edit);
    }
}

// Latency of typed characters into the editor holding the file; bursts of 50 characters with
// pauses of 2.5 s, in which the editor writes a copy when they are on.
void Typing(const std::string& path, size_t bytes, bool copies) {
    ResetUserProfile();
    const std::string key = "Software\\Marrowby\\Verbix\\";
    RegSetDword(HKEY_CURRENT_USER, key + "General", "CheckAssociation", 0);
    RegSetDword(HKEY_CURRENT_USER, key + "Save", "Recovery", copies ? 1 : 0);
    Process p = Process::Start("\"" + ProgramPath("verbix.exe") + "\" \"" + path + "\"");
    HWND frame = WaitForTopLevel(p.Id(), verbix::kWindowClass, nullptr, 120000);
    HWND edit = nullptr;
    DWORD_PTR n = 0;
    for (int i = 0; i < 1200 && frame; ++i) {
        edit = bench::FindEditControl(frame);
        if (edit && SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) && n >= bytes) break;
        Sleep(100);
    }
    if (!edit) {
        printf("typing: the editor did not load the file\n");
        return;
    }
    std::vector<double> ms;
    for (int burst = 0; burst < 8; ++burst) {
        for (int i = 0; i < 50; ++i) {
            LARGE_INTEGER t0 = Now();
            PostMessageA(edit, WM_CHAR, 'x', 1);
            DWORD_PTR now = n;
            while (now == n) SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &now);
            ms.push_back(Ms(t0, Now()));
            n = now;
            Sleep(30);
        }
        Sleep(2500);
    }
    std::sort(ms.begin(), ms.end());
    printf("typing into %zu MB, copies %s: median %.2f ms, 99th percentile %.2f ms, max %.2f ms (%zu characters)\n",
           bytes >> 20, copies ? "on " : "off", ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), ms.size());
    fflush(stdout);
    p.Kill();
}

}  // namespace

int main() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    TempDir dir("recovery");
    CopyCost(dir.Path());
    fflush(stdout);
    const std::string text = Text(8);
    const std::string path = dir / "typing8.txt";
    WriteFileBytes(path, text);
    Typing(path, text.size(), false);
    Typing(path, text.size(), true);
    ResetUserProfile();
    return 0;
}
