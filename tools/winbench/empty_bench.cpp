// Measures how long the editor takes to empty a large document (File > New after 1, 2 and
// 8 MB) and to read it again (File > Revert of 8 MB, after one typed character, which asks nothing), against
// the time the same editor took to load that file. Prints one line per figure; times are
// wall-clock milliseconds. Not a test.
#include <windows.h>
#include <richedit.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "../../app/WindowClass.h"
#include "e2e_driver.h"
#include "bench_windows.h"
#include "bench_text.h"

using namespace e2e;
using bench::MakeText;
using bench::NowMs;

namespace {

constexpr int kIdFileNew = 0xE100;
constexpr int kIdFileRevert = 32851;
// A step that has not ended after this long is reported as not ended.
constexpr double kCapMs = 300000;

// Waits until the editor's control holds `length` characters (or, with `exact` false, at
// least that many) and answers; the time since t0, or -1 after the cap. The control is
// looked for on each round, as emptying may put a new one in place.
double WaitForLength(HWND frame, size_t length, bool exact, double t0) {
    while (NowMs() - t0 < kCapMs) {
        HWND edit = bench::FindEditControl(frame);
        DWORD_PTR n = 0;
        if (edit && SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 1000, &n) &&
            (exact ? n == length : n >= length) &&
            SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &n))
            return NowMs() - t0;
        Sleep(10);
    }
    HWND edit = bench::FindEditControl(frame);
    DWORD_PTR n = 0;
    if (edit) SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 1000, &n);
    HWND box = FindDialog(WindowProcessId(frame));
    fprintf(stderr, "waited for %zu characters: the control holds %lu, the caption reads \"%s\"%s%s\n",
            length, static_cast<unsigned long>(n), WindowText(frame).c_str(),
            box ? ", a box says: " : "", box ? ReadDialog(box).text.c_str() : "");
    return -1;
}

void QuietProfile() {
    ResetUserProfile();
    RegSetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Verbix\\General", "CheckAssociation", 0);
}

// Starts the editor on the file; the load time from the process start, and the frame.
double Load(Process& p, const std::string& verbix, const std::string& path, size_t length,
            HWND* frame) {
    QuietProfile();
    double t0 = NowMs();
    p = Process::Start(verbix + " \"" + path + "\"");
    *frame = WaitForTopLevel(p.Id(), verbix::kWindowClass, nullptr, 60000);
    return *frame ? WaitForLength(*frame, length, false, t0) : -1;
}

void Report(const char* what, size_t mb, double load, double t) {
    if (t < 0)
        printf("%s %zu MB: not done after %.0f s (load %.0f ms)\n", what, mb, kCapMs / 1000, load);
    else
        printf("%s %zu MB: %.0f ms, load of the same file %.0f ms (ratio %.2f)\n", what, mb, t,
               load, t / load);
    fflush(stdout);
}

}  // namespace

// Arguments (optional): the sizes in MB for New, e.g. "1 2 8" (the default); Revert is
// measured on the largest.
int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    std::vector<size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<size_t>(atoi(argv[i])));
    if (sizes.empty()) sizes = {1, 2, 8};
    TempDir dir("emptybench");
    std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    size_t largest = 0;
    for (size_t mb : sizes) {
        largest = mb > largest ? mb : largest;
        std::string text = MakeText(mb << 20);
        std::string path = dir / ("new" + std::to_string(mb) + ".txt");
        WriteFileBytes(path, text);
        Process p;
        HWND frame = nullptr;
        double load = Load(p, verbix, path, text.size(), &frame);
        double t = -1;
        if (load >= 0) {
            double t0 = NowMs();
            PostCommand(frame, kIdFileNew);
            t = WaitForLength(frame, 0, true, t0);
        }
        Report("new after", mb, load, t);
        p.Kill();
    }
    std::string text = MakeText(largest << 20);
    std::string path = dir / "revert.txt";
    WriteFileBytes(path, text);
    Process p;
    HWND frame = nullptr;
    double load = Load(p, verbix, path, text.size(), &frame);
    double t = -1;
    if (load >= 0) {
        HWND edit = bench::FindEditControl(frame);
        PostChars(edit, "x");
        WaitForLength(frame, text.size() + 1, true, NowMs());
        double t0 = NowMs();
        PostCommand(frame, kIdFileRevert);
        t = WaitForLength(frame, text.size(), true, t0);
    }
    Report("revert", largest, load, t);
    p.Kill();
    ResetUserProfile();
    return 0;
}
