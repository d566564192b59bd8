// Measures how long the editor takes to open 1 MB and 8 MB text files and to start, against the
// raw rich edit control streaming in the same text and against the system's own editor.
// Prints one line per figure; times are wall-clock milliseconds, best of a few runs.
#include <windows.h>
#include <richedit.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_driver.h"

using namespace e2e;

#include "bench_text.h"

using bench::MakeText;
using bench::NowMs;
using bench::ReadSource;
using bench::Source;

namespace {

// The raw control in this process: create, raise the limit, stream the text in.
double RawStreamIn(const char* library, const char* cls, const std::string& text) {
    LoadLibraryA(library);
    HWND w = CreateWindowExA(0, cls, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE |
                             WS_VSCROLL | WS_HSCROLL, 0, 0, 800, 600, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!w) return -1;
    SendMessageA(w, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    Source s{&text, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&s), 0, ReadSource};
    double t0 = NowMs();
    SendMessageA(w, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    UpdateWindow(w);
    double t = NowMs() - t0;
    DestroyWindow(w);
    return t;
}

// Finds the first descendant of a window whose class is one of the edit classes.
HWND FindEditor(HWND parent) {
    for (HWND child : ChildWindows(parent)) {
        std::string c = WindowClass(child);
        if (SameName(c, "RICHEDIT") || SameName(c, "RichEdit20A") || SameName(c, "Edit"))
            return child;
        if (HWND inner = FindEditor(child)) return inner;
    }
    return nullptr;
}

// Starts a program and waits until its editing window holds at least `length` characters and
// answers; the time from the start, or -1.
double TimeOpen(const std::string& commandLine, const char* frameClass, size_t length,
                bool anyProcess = false) {
    if (anyProcess) KillProcessesWithWindowClass(frameClass);  // nothing left from before
    double t0 = NowMs();
    Process p = Process::Start(commandLine);
    if (!p.Started()) {
        fprintf(stderr, "cannot start %s: error %lu\n", commandLine.c_str(), p.StartError());
        return -1;
    }
    double result = -1;
    for (int i = 0; i < 3000 && result < 0; ++i) {
        // The system editor may run in another process than the one started (a launcher
        // stub), so its window is looked for in every process.
        HWND frame = FindTopLevel(anyProcess ? 0 : p.Id(), frameClass, nullptr);
        HWND edit = frame ? FindEditor(frame) : nullptr;
        DWORD_PTR n = 0;
        // Asked in Unicode: the ANSI form of the question makes the system fetch the whole
        // text to count its bytes, some 20 ms a megabyte that the raw figures do not contain.
        if (edit && SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) &&
            n >= length) {
            result = NowMs() - t0;
            break;
        }
        Sleep(10);
    }
    if (result < 0) {
        HWND frame = FindTopLevel(anyProcess ? 0 : p.Id(), frameClass, nullptr);
        HWND edit = frame ? FindEditor(frame) : nullptr;
        fprintf(stderr, "%s: no %s window holding %zu characters (window %p, text %d)\n",
                commandLine.c_str(), frameClass, length, static_cast<void*>(frame),
                edit ? GetWindowTextLengthA(edit) : -1);
    }
    p.Kill();
    if (anyProcess)
        if (HWND frame = FindTopLevel(0, frameClass, nullptr)) KillProcessId(WindowProcessId(frame));
    return result;
}

// The better of a best time so far and a new one; -1 (a failed run) never counts.
double Better(double best, double t) { return t >= 0 && (best < 0 || t < best) ? t : best; }

// A clean profile without the start-up association check, which would stop at its dialog.
void QuietProfile() {
    ResetUserProfile();
    RegSetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Verbix\\General", "CheckAssociation", 0);
}

}  // namespace

// Arguments (optional): the file sizes in MB to open, e.g. "1 8" (the default).
int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    std::vector<size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<size_t>(atoi(argv[i])));
    if (sizes.empty()) sizes = {1, 8};
    TempDir dir("bench");
    std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    // The system's editor by its full path: a bare "notepad.exe" would find our own launcher
    // beside this program first.
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    std::string notepad = "\"" + JoinPath(windows, "notepad.exe") + "\"";
    // The same file opened by the least program that can (from the process start too).
    std::string rawProgram = "\"" + ProgramPath("raw_open.exe") + "\"";
    for (size_t mb : sizes) {
        std::string text = MakeText(mb << 20);
        std::string path = dir / ("bench" + std::to_string(mb) + ".txt");
        WriteFileBytes(path, text);
        int runs = mb == 1 ? 5 : 1;
        double raw1 = -1, raw2 = -1, ed = -1, np = -1, rp = -1;
        for (int i = 0; i < runs; ++i) {
            raw1 = Better(raw1, RawStreamIn("riched32.dll", "RICHEDIT", text));
            raw2 = Better(raw2, RawStreamIn("riched20.dll", "RichEdit20A", text));
            QuietProfile();
            ed = Better(ed, TimeOpen(verbix + " \"" + path + "\"", "VerbixNewClass", text.size()));
            np = Better(np, TimeOpen(notepad + " \"" + path + "\"", "Notepad", text.size(), true));
            rp = Better(rp, TimeOpen(rawProgram + " \"" + path + "\"", "RawOpenFrame", text.size()));
        }
        printf("open %zu MB: verbix %.0f ms, raw RICHEDIT stream-in %.0f ms (ratio %.2f), raw "
               "RichEdit20A %.0f ms, system notepad %.0f ms\n",
               mb, ed, raw1, ed / raw1, raw2, np);
        printf("open %zu MB, from the process start: verbix %.0f ms, least program %.0f ms "
               "(ratio %.2f)\n", mb, ed, rp, ed / rp);
        fflush(stdout);

        // The same lines in UTF-8 with an accented letter, the Euro sign or a CJK character in
        // about one character of 24: the editor against the least program that decodes the file
        // and streams it in as Unicode.
        std::string utf8;
        utf8.reserve(text.size() + text.size() / 12);
        const char* extra[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD"};
        for (size_t i = 0; i < text.size(); ++i) {
            if (i % 24 == 5 && text[i] != '\r' && text[i] != '\n') utf8 += extra[i % 3];
            else utf8 += text[i];
        }
        const size_t units = static_cast<size_t>(
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0));
        std::string utf8Path = dir / ("bench" + std::to_string(mb) + "-utf8.txt");
        WriteFileBytes(utf8Path, utf8);
        double edU = -1, rpU = -1;
        for (int i = 0; i < runs; ++i) {
            QuietProfile();
            edU = Better(edU, TimeOpen(verbix + " \"" + utf8Path + "\"", "VerbixNewClass", units));
            rpU = Better(rpU, TimeOpen(rawProgram + " /utf8 \"" + utf8Path + "\"", "RawOpenFrame", units));
        }
        printf("open %zu MB of UTF-8, from the process start: verbix %.0f ms, least program %.0f ms "
               "(ratio %.2f)\n", mb, edU, rpU, edU / rpU);
        fflush(stdout);
    }
    double start = -1, npStart = -1;
    for (int i = 0; i < 3; ++i) {
        QuietProfile();
        start = Better(start, TimeOpen(verbix, "VerbixNewClass", 0));
        npStart = Better(npStart, TimeOpen(notepad, "Notepad", 0, true));
    }
    printf("start-up to first idle: verbix %.0f ms, system notepad %.0f ms\n", start, npStart);
    ResetUserProfile();
    return 0;
}
