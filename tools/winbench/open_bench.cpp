// Measures how long the editor takes to open 1 MB and 8 MB text files and to start, against the
// raw rich edit control streaming in the same text, against the least program matched to the
// editor's view and against the system's own editor. Every program is timed from its process
// start until it holds the text, has painted and has gone idle (its CPU time grew by less than
// 2 ms in 300 ms); the runs of the programs are interleaved. Prints one line per figure:
// wall-clock milliseconds as median (min-max).
#include <windows.h>
#include <richedit.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../app/WindowClass.h"
#include "e2e_driver.h"
#include "bench_windows.h"
#include "ids.h"
#include "key_bench.h"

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

// The process's CPU time (user and kernel, all its threads) in milliseconds, or -1. Asked of
// the system's process list: Wine answers GetProcessTimes for another process with the times
// it had when it started. The clock ticks in steps of 10 ms here.
double CpuMs(DWORD pid) {
    using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    static const Query query = reinterpret_cast<Query>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    // The head of a SYSTEM_PROCESS_INFORMATION record, as far as it is read here.
    struct Record {
        ULONG next, threads;
        LARGE_INTEGER reserved[3], created, user, kernel;
        USHORT nameLength, nameMax;
        PWSTR name;
        LONG priority;
        HANDLE pid;
    };
    static std::vector<char> buffer(1 << 20);
    ULONG n = 0;
    if (!query || query(5 /* SystemProcessInformation */, buffer.data(),
                        static_cast<ULONG>(buffer.size()), &n) != 0)
        return -1;
    for (size_t at = 0;;) {
        const Record* r = reinterpret_cast<const Record*>(buffer.data() + at);
        if (static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(r->pid)) == pid)
            return static_cast<double>(r->user.QuadPart + r->kernel.QuadPart) / 1e4;
        if (!r->next) return -1;
        at += r->next;
    }
}

// Waits until the process has gone quiet: the last 300 ms added less than 2 ms of CPU time
// (sampled every 20 ms). The clock time at which it went quiet, or -1 after a minute.
double WaitQuiet(DWORD process) {
    std::vector<std::pair<double, double>> samples;  // (wall, cpu)
    for (int i = 0; i < 3000; ++i) {
        samples.emplace_back(NowMs(), CpuMs(process));
        const auto& last = samples.back();
        for (size_t k = samples.size(); k-- > 0;) {
            if (last.first - samples[k].first < 300) continue;
            if (last.second - samples[k].second < 2) return samples[k].first;
            break;
        }
        Sleep(20);
    }
    return -1;
}

// Starts a program and waits until its editing window holds at least `length` characters and
// the process has gone idle: the time from the start to the moment it went quiet, or -1. With
// `shown`, also the time until the frame was first seen visible and fully painted with the text.
// True when the frame is visible and neither it nor any window in it waits to be painted.
bool Painted(HWND frame) {
    if (!IsWindowVisible(frame) || GetUpdateRect(frame, nullptr, FALSE)) return false;
    for (HWND child : ChildWindows(frame))
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) return false;
    return true;
}

double TimeOpen(const std::string& commandLine, const char* frameClass, size_t length,
                bool anyProcess = false, double* shown = nullptr) {
    if (shown) *shown = -1;
    if (anyProcess) KillProcessesWithWindowClass(frameClass);  // nothing left from before
    double t0 = NowMs();
    Process p = Process::Start(commandLine);
    if (!p.Started()) {
        fprintf(stderr, "cannot start %s: error %lu\n", commandLine.c_str(), p.StartError());
        return -1;
    }
    // The system editor may run in another process than the one started (a launcher stub),
    // so its window is looked for in every process, and its own process is watched.
    DWORD watched = p.Id();
    bool holds = false;
    for (int i = 0; i < 12000 && !holds; ++i) {
        HWND frame = FindTopLevel(anyProcess ? 0 : p.Id(), frameClass, nullptr);
        HWND edit = frame ? bench::FindEditControl(frame, true) : nullptr;
        DWORD_PTR n = 0;
        // Asked in Unicode: the ANSI form of the question makes the system fetch the whole
        // text to count its bytes, some 20 ms a megabyte that the raw figures do not contain.
        if (edit && SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) &&
            n >= length && (!shown || Painted(frame))) {
            holds = true;
            if (shown) *shown = NowMs() - t0;
            if (anyProcess) watched = WindowProcessId(frame);
            break;
        }
        Sleep(5);
    }
    double result = -1;
    if (holds) {
        double quiet = WaitQuiet(watched);
        if (quiet >= 0) result = quiet - t0;
    } else {
        HWND frame = FindTopLevel(anyProcess ? 0 : p.Id(), frameClass, nullptr);
        HWND edit = frame ? bench::FindEditControl(frame, true) : nullptr;
        fprintf(stderr, "%s: no %s window holding %zu characters (window %p, text %d)\n",
                commandLine.c_str(), frameClass, length, static_cast<void*>(frame),
                edit ? GetWindowTextLengthA(edit) : -1);
    }
    p.Kill();
    if (anyProcess)
        if (HWND frame = FindTopLevel(0, frameClass, nullptr)) KillProcessId(WindowProcessId(frame));
    return result;
}

// Waits until a frame of the process holds at least `length` characters in its editing window:
// the frame (and the window in *edit), or null after a minute.
HWND WaitForText(DWORD pid, const char* frameClass, size_t length, HWND* edit) {
    for (int i = 0; i < 12000; ++i) {
        HWND frame = FindTopLevel(pid, frameClass, nullptr);
        HWND e = frame ? bench::FindEditControl(frame, true) : nullptr;
        DWORD_PTR n = 0;
        if (e && SendMessageTimeoutW(e, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &n) && n >= length) {
            *edit = e;
            return frame;
        }
        Sleep(5);
    }
    *edit = nullptr;
    return nullptr;
}

// Opens the file in a program, puts the caret at the end and types 100 characters, posted 25 ms
// apart so that each is handled, painted and followed by the program's idle work on its own.
// The CPU time per key in milliseconds (the process's CPU clock ticks in steps of 10 ms here,
// so 100 keys read to about 0.1 ms a key), or -1.
double KeyCpu(const std::string& commandLine, const char* frameClass, size_t length) {
    Process p = Process::Start(commandLine);
    if (!p.Started()) return -1;
    HWND edit = nullptr;
    WaitForText(p.Id(), frameClass, length, &edit);
    double result = -1;
    if (edit && WaitQuiet(p.Id()) >= 0) {
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        WaitQuiet(p.Id());
        const double cpu0 = CpuMs(p.Id());
        for (int i = 0; i < 100; ++i) {
            PostMessageA(edit, WM_CHAR, 'x', 1);
            Sleep(25);
        }
        if (WaitQuiet(p.Id()) >= 0) result = (CpuMs(p.Id()) - cpu0) / 100;
    }
    p.Kill();
    return result;
}

// Speak from the editor: opens the file with the speech manager's capture in `captureDir`,
// waits until the editor is idle, sends Speak (command 32800) and watches the capture's log for
// the request's first audio. The milliseconds from the command to that line, or -1. The capture
// writes the received text to a file before it logs the request, which the figure contains.
double SpeakLatency(const std::string& commandLine, const std::string& captureDir, size_t length) {
    CreateDirectoryA(captureDir.c_str(), nullptr);
    const std::string log = JoinPath(captureDir, "speech.log");
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", captureDir.c_str());
    Process p = Process::Start(commandLine);
    SetEnvironmentVariableA("TTSMGR_CAPTURE_DIR", nullptr);
    if (!p.Started()) return -1;
    HWND edit = nullptr;
    HWND frame = WaitForText(p.Id(), verbix::kWindowClass, length, &edit);
    double result = -1;
    if (frame && WaitQuiet(p.Id()) >= 0) {
        const double t0 = NowMs();
        PostMessageA(frame, WM_COMMAND, 32800, 0);
        for (int i = 0; i < 100000 && result < 0; ++i) {
            if (ReadFileBytes(log).find("audio 0001 first") != std::string::npos) result = NowMs() - t0;
            else Sleep(1);
        }
    }
    p.Kill();
    return result;
}

// The times of the runs that succeeded.
struct Runs {
    std::vector<double> t;
    void Add(double x) {
        if (x >= 0) t.push_back(x);
    }
    double Median() const {
        if (t.empty()) return -1;
        std::vector<double> s = t;
        std::sort(s.begin(), s.end());
        return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    }
    // The value below which the fraction q of the runs lie (nearest rank).
    double Quantile(double q) const {
        if (t.empty()) return -1;
        std::vector<double> s = t;
        std::sort(s.begin(), s.end());
        size_t rank = static_cast<size_t>(q * static_cast<double>(s.size()) + 0.999999);
        return s[std::min(s.size(), std::max<size_t>(rank, 1)) - 1];
    }
    // "median ms (min-max, n runs)", with the decimals given; with p99, the 99th percentile too.
    std::string Text(int decimals = 0, bool p99 = false) const {
        if (t.empty()) return "failed";
        char b[128];
        int n = snprintf(b, sizeof b, "%.*f ms (%.*f-%.*f, %zu runs", decimals, Median(), decimals,
                         *std::min_element(t.begin(), t.end()), decimals,
                         *std::max_element(t.begin(), t.end()), t.size());
        if (p99) snprintf(b + n, sizeof b - n, ", p99 %.*f)", decimals, Quantile(0.99));
        else snprintf(b + n, sizeof b - n, ")");
        return b;
    }
};

// The ratio of two medians with its range: the least and the greatest ratio of one run's time
// to the other program's median.
std::string Ratio(const Runs& a, const Runs& b) {
    if (a.t.empty() || b.t.empty()) return "-";
    char s[64];
    double m = b.Median();
    snprintf(s, sizeof s, "%.2f (%.2f-%.2f)", a.Median() / m,
             *std::min_element(a.t.begin(), a.t.end()) / m,
             *std::max_element(a.t.begin(), a.t.end()) / m);
    return s;
}

// A clean profile without the start-up association check, which would stop at its dialog.
void QuietProfile() {
    ResetUserProfile();
    RegSetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Verbix\\General", "CheckAssociation", 0);
}

// Opens the file in a program, puts the caret at the end and times 100 keys inside it through
// key_hook.dll (see key_hook.cpp), each posted once the program has been quiet for 50 ms after
// the one before, and 25 ms later: from the WM_CHAR taken to the end of the editing window's
// repaint (`repainted`) and to the end of the last message its windows handled before it went
// quiet (`busy`), counting in `ends` how often each message was that last one.
void KeyLatency(const std::string& commandLine, const char* frameClass, size_t length,
                Runs* repainted, Runs* busy, std::map<long, int>* ends) {
    static HMODULE module = LoadLibraryA(JoinPath(TestProgramDir(), "key_hook.dll").c_str());
    auto proc = module ? reinterpret_cast<HOOKPROC>(GetProcAddress(module, "KeyHook@12")) : nullptr;
    if (!proc) {
        fprintf(stderr, "key_hook.dll cannot be loaded\n");
        return;
    }
    Process p = Process::Start(commandLine);
    if (!p.Started()) return;
    HWND edit = nullptr;
    WaitForText(p.Id(), frameClass, length, &edit);
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(bench::KeyTimes), bench::KeyTimesName(p.Id()).c_str());
    auto* times = mapping ? static_cast<bench::KeyTimes*>(MapViewOfFile(
                                mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(bench::KeyTimes)))
                          : nullptr;
    HHOOK hook = nullptr;
    if (edit && times && WaitQuiet(p.Id()) >= 0) {
        times->edit = static_cast<LONG>(reinterpret_cast<LONG_PTR>(edit));
        hook = SetWindowsHookExA(WH_GETMESSAGE, proc, module, GetWindowThreadProcessId(edit, nullptr));
        PostMessageA(edit, WM_NULL, 0, 0);
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        for (int i = 0; i < 1000 && hook && !times->ready; ++i) Sleep(5);
        WaitQuiet(p.Id());
    }
    if (times && times->ready == 1) {
        for (int i = 0; i < 100; ++i) {
            times->state = bench::KeyTimes::kArmed;
            PostMessageA(edit, WM_CHAR, 'x', 1);
            const double t0 = NowMs();
            while (NowMs() - t0 < 10000 &&
                   (times->state != bench::KeyTimes::kTaken || times->painted < 0 ||
                    NowMs() - times->last < 50))
                Sleep(1);
            if (times->state != bench::KeyTimes::kTaken || times->painted < 0) {
                fprintf(stderr, "%s: key %d not timed\n", commandLine.c_str(), i);
                break;
            }
            repainted->Add(times->painted - times->key);
            busy->Add(times->last - times->key);
            ++(*ends)[static_cast<long>(times->lastMessage)];
            times->state = bench::KeyTimes::kIdle;
            Sleep(25);
        }
    } else if (times) {
        fprintf(stderr, "%s: the key hook did not take\n", commandLine.c_str());
    }
    // The hook stays until the process is gone: its windows' procedures are in the DLL.
    p.Kill();
    if (hook) UnhookWindowsHookEx(hook);
    if (times) UnmapViewOfFile(times);
    if (mapping) CloseHandle(mapping);
}

// The raw control's save in this process: the control holding the text streams it out, and
// the bytes are written to the file and flushed. The milliseconds, or -1.
DWORD CALLBACK WriteSink(DWORD_PTR cookie, LPBYTE buffer, LONG n, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(buffer), n);
    *done = n;
    return 0;
}
double RawSave(HWND control, const std::string& path) {
    const double t0 = NowMs();
    std::string out;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&out), 0, WriteSink};
    SendMessageA(control, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return -1;
    DWORD written = 0;
    BOOL ok = WriteFile(f, out.data(), static_cast<DWORD>(out.size()), &written, nullptr) &&
              FlushFileBuffers(f);
    CloseHandle(f);
    return ok && written == out.size() ? NowMs() - t0 : -1;
}

// A RICHEDIT control in this process matched to the editor's view, in a visible frame, without
// the focus, holding the text.
HWND RawControl(const std::string& text) {
    LoadLibraryA("riched32.dll");
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    RECT client{};
    GetClientRect(frame, &client);
    HWND w = CreateWindowExA(0, "RICHEDIT", "", bench::kViewStyle, 0, 0, client.right, client.bottom,
                             frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!w) return nullptr;
    SendMessageA(w, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    bench::MatchEditorView(w);
    Source s{&text, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&s), 0, ReadSource};
    SendMessageA(w, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
    UpdateWindow(frame);
    return w;
}
// Destroys a control of RawControl with its frame.
void DestroyRawControl(HWND control) { DestroyWindow(GetParent(control)); }

// Save after one change: the editor holds the file, a character is typed and File > Save is
// sent; the time the command takes, interleaved with the raw control's save of the same text
// to another file.
void SaveTimes(const std::string& verbix, const std::string& path, const std::string& rawPath,
               const std::string& text, int n, Runs* ed, Runs* raw) {
    WriteFileBytes(path, text);
    QuietProfile();
    Process p = Process::Start(verbix + " \"" + path + "\"");
    HWND edit = nullptr;
    HWND frame = p.Started() ? WaitForText(p.Id(), verbix::kWindowClass, text.size(), &edit) : nullptr;
    HWND control = RawControl(text);
    if (frame && WaitQuiet(p.Id()) >= 0) {
        for (int i = 0; i < n; ++i) {
            SendMessageA(edit, WM_CHAR, 'x', 1);
            WaitQuiet(p.Id());
            const double t0 = NowMs();
            DWORD_PTR r = 0;
            if (!SendMessageTimeoutA(frame, WM_COMMAND, kFileSave, 0, SMTO_NORMAL, 60000, &r)) break;
            const double t = NowMs() - t0;
            DWORD size = 0;
            WIN32_FILE_ATTRIBUTE_DATA a;
            if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a)) size = a.nFileSizeLow;
            if (size != text.size() + i + 1) {
                fprintf(stderr, "save: the file holds %lu bytes, not %zu\n",
                        static_cast<unsigned long>(size), text.size() + i + 1);
                break;
            }
            ed->Add(t);
            SendMessageA(control, WM_CHAR, 'x', 1);
            raw->Add(RawSave(control, rawPath));
            WaitQuiet(p.Id());
        }
    }
    if (control) DestroyRawControl(control);
    p.Kill();
}

// A megabyte of the benchmark's lines in which the first `matches` lines hold "fox" and the
// others "fix".
std::string ReplaceText(size_t matches) {
    std::string text = MakeText(1 << 20);
    size_t found = 0;
    for (size_t at = text.find("fox"); at != std::string::npos; at = text.find("fox", at + 3))
        if (++found > matches) text[at + 1] = 'i';
    return text;
}

// Replace All of "fox" by "cat" in the editor from the start of the file: the milliseconds
// from pressing the button to the message that it has finished, or -1.
double EditorReplaceAll(const std::string& verbix, const std::string& path, size_t length) {
    QuietProfile();
    Process p = Process::Start(verbix + " \"" + path + "\"");
    HWND edit = nullptr;
    HWND frame = p.Started() ? WaitForText(p.Id(), verbix::kWindowClass, length, &edit) : nullptr;
    double result = -1;
    if (frame && WaitQuiet(p.Id()) >= 0) {
        PostCommand(frame, kReplace);
        HWND dialog = WaitForTopLevel(p.Id(), "#32770", "Replace", 30000);
        if (dialog) {
            WaitQuiet(p.Id());
            SendMessageA(GetDlgItem(dialog, 1152), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("fox"));
            SendMessageA(GetDlgItem(dialog, 1153), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("cat"));
            const double t0 = NowMs();
            PressButton(dialog, 1025);  // Replace All
            for (int i = 0; i < 600000 && result < 0; ++i) {
                for (HWND w : TopLevelWindows(p.Id()))
                    if (IsWindowVisible(w) && WindowClass(w) == "#32770" && WindowText(w) == "Verbix")
                        result = NowMs() - t0;
                if (result < 0) Sleep(2);
            }
        }
    }
    p.Kill();
    return result;
}

// The raw loop: find, select and replace each match in a RICHEDIT control of this process
// matched to the editor's view, without the focus and with the selection hidden meanwhile, from
// the start. The milliseconds, or -1 when it did not replace `matches`.
double RawReplaceAll(const std::string& text, size_t matches) {
    HWND w = RawControl(text);
    if (!w) return -1;
    const double t0 = NowMs();
    size_t replaced = 0;
    char what[] = "fox";
    FINDTEXTEXA ft{{0, -1}, what, {0, 0}};
    SendMessageA(w, EM_HIDESELECTION, TRUE, FALSE);
    while (SendMessageA(w, EM_FINDTEXTEX, FR_DOWN, reinterpret_cast<LPARAM>(&ft)) >= 0) {
        SendMessageA(w, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&ft.chrgText));
        SendMessageA(w, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("cat"));
        ++replaced;
        ft.chrg.cpMin = ft.chrgText.cpMin + 3;
    }
    SendMessageA(w, EM_HIDESELECTION, FALSE, FALSE);
    const double t = NowMs() - t0;
    DestroyRawControl(w);
    return replaced == matches ? t : -1;
}

}  // namespace

// Arguments (optional): the file sizes in MB to open, e.g. "1 8" (the default), "start" or
// "edit".
int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // "start": only the start-up figures.
    const bool startOnly = argc > 1 && !strcmp(argv[1], "start");
    // "edit": only the figures of typing, saving and Replace All.
    const bool editOnly = argc > 1 && !strcmp(argv[1], "edit");
    std::vector<size_t> sizes;
    for (int i = 1; i < argc && !startOnly && !editOnly; ++i)
        sizes.push_back(static_cast<size_t>(atoi(argv[i])));
    if (sizes.empty() && !startOnly && !editOnly) sizes = {1, 8};
    TempDir dir("bench");
    std::string verbix = "\"" + ProgramPath("verbix.exe") + "\"";
    // The system's editor by its full path: a bare "notepad.exe" would find our own launcher
    // beside this program first.
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    std::string notepad = "\"" + JoinPath(windows, "notepad.exe") + "\"";
    // The same file opened by the least program that can (from the process start too).
    std::string rawProgram = "\"" + JoinPath(TestProgramDir(), "raw_open.exe") + "\"";
    const int runs = 5;
    for (size_t mb : sizes) {
        std::string text = MakeText(mb << 20);
        std::string path = dir / ("bench" + std::to_string(mb) + ".txt");
        WriteFileBytes(path, text);
        const int n = mb <= 1 ? runs : 3;
        Runs raw1, ed, np, rp, matched;
        double raw2 = -1;
        for (int i = 0; i < n; ++i) {
            raw1.Add(RawStreamIn("riched32.dll", "RICHEDIT", text));
            if (i == 0) raw2 = RawStreamIn("riched20.dll", "RichEdit20A", text);
            QuietProfile();
            ed.Add(TimeOpen(verbix + " \"" + path + "\"", verbix::kWindowClass, text.size()));
            matched.Add(TimeOpen(rawProgram + " /m \"" + path + "\"", "RawOpenFrame", text.size()));
            np.Add(TimeOpen(notepad + " \"" + path + "\"", "Notepad", text.size(), true));
            rp.Add(TimeOpen(rawProgram + " \"" + path + "\"", "RawOpenFrame", text.size()));
        }
        printf("open %zu MB, from the process start to idle: verbix %s; matched least program %s "
               "(ratio %s); least program with the System font and wrap %s; system notepad %s\n",
               mb, ed.Text().c_str(), matched.Text().c_str(), Ratio(ed, matched).c_str(),
               rp.Text().c_str(), np.Text().c_str());
        printf("open %zu MB, the control alone in this process: RICHEDIT stream-in %s, "
               "RichEdit20A %.0f ms\n", mb, raw1.Text().c_str(), raw2);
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
        Runs edU, rpU;
        for (int i = 0; i < n; ++i) {
            QuietProfile();
            edU.Add(TimeOpen(verbix + " \"" + utf8Path + "\"", verbix::kWindowClass, units));
            rpU.Add(TimeOpen(rawProgram + " /utf8 \"" + utf8Path + "\"", "RawOpenFrame", units));
        }
        printf("open %zu MB of UTF-8, from the process start to idle: verbix %s, least program "
               "that decodes it and streams it in as Unicode %s (ratio %s)\n", mb,
               edU.Text().c_str(), rpU.Text().c_str(), Ratio(edU, rpU).c_str());
        fflush(stdout);
    }
    if (!startOnly) {
        std::string text = MakeText(1 << 20);
        std::string path = dir / "keys.txt";
        WriteFileBytes(path, text);
        Runs ed, matched;
        for (int i = 0; i < 3; ++i) {
            QuietProfile();
            ed.Add(KeyCpu(verbix + " \"" + path + "\"", verbix::kWindowClass, text.size()));
            matched.Add(KeyCpu(rawProgram + " /m \"" + path + "\"", "RawOpenFrame", text.size()));
        }
        auto text2 = [](const Runs& r) {
            char b[64];
            if (r.t.empty()) return std::string("failed");
            snprintf(b, sizeof b, "%.2f ms (%.2f-%.2f)", r.Median(),
                     *std::min_element(r.t.begin(), r.t.end()), *std::max_element(r.t.begin(), r.t.end()));
            return std::string(b);
        };
        printf("a key typed at the end of 1 MB, CPU per key with its paint and idle work: verbix %s, "
               "matched least program %s (ratio %s)\n", text2(ed).c_str(), text2(matched).c_str(),
               Ratio(ed, matched).c_str());
        fflush(stdout);

        Runs edPaint, edBusy, matchedPaint, matchedBusy;
        std::map<long, int> edEnds, matchedEnds;
        for (int i = 0; i < runs; ++i) {
            QuietProfile();
            KeyLatency(verbix + " \"" + path + "\"", verbix::kWindowClass, text.size(), &edPaint, &edBusy,
                       &edEnds);
            KeyLatency(rawProgram + " /m \"" + path + "\"", "RawOpenFrame", text.size(), &matchedPaint,
                       &matchedBusy, &matchedEnds);
        }
        printf("a key typed at the end of 1 MB, from the key taken to the end of its repaint: verbix %s, "
               "matched least program %s (ratio %s)\n", edPaint.Text(2, true).c_str(),
               matchedPaint.Text(2, true).c_str(), Ratio(edPaint, matchedPaint).c_str());
        printf("a key typed at the end of 1 MB, from the key taken until the thread is idle again: "
               "verbix %s, matched least program %s (ratio %s)\n", edBusy.Text(2, true).c_str(),
               matchedBusy.Text(2, true).c_str(), Ratio(edBusy, matchedBusy).c_str());
        // The messages that ended a key's work, the most frequent first.
        auto endText = [](const std::map<long, int>& ends) {
            std::vector<std::pair<int, long>> byCount;
            for (const auto& e : ends) byCount.emplace_back(-e.second, e.first);
            std::sort(byCount.begin(), byCount.end());
            std::string s;
            for (size_t i = 0; i < byCount.size() && i < 3; ++i) {
                char b[64];
                const long m = byCount[i].second;
                snprintf(b, sizeof b, "%s0x%04lX%s %d", i ? ", " : "", m & 0xFFFF,
                         m & bench::KeyTimes::kSent ? " handled" : " taken", -byCount[i].first);
                s += b;
            }
            return s;
        };
        printf("the message that ended a key's work: verbix %s; matched least program %s\n",
               endText(edEnds).c_str(), endText(matchedEnds).c_str());
        fflush(stdout);

        Runs edSave, rawSave;
        SaveTimes(verbix, dir / "save.txt", dir / "save-raw.txt", text, runs, &edSave, &rawSave);
        printf("save after one change, 1 MB: verbix File > Save %s, the control's stream-out + write + "
               "flush %s (ratio %s)\n", edSave.Text(1).c_str(), rawSave.Text(1).c_str(),
               Ratio(edSave, rawSave).c_str());
        fflush(stdout);

        const size_t matches = 10000;
        std::string replaceText = ReplaceText(matches);
        std::string replacePath = dir / "replace.txt";
        Runs edReplace, rawReplace;
        for (int i = 0; i < runs; ++i) {
            WriteFileBytes(replacePath, replaceText);
            edReplace.Add(EditorReplaceAll(verbix, replacePath, replaceText.size()));
            rawReplace.Add(RawReplaceAll(replaceText, matches));
        }
        printf("Replace All, %zu matches in 1 MB: verbix %s, raw find/select/replace loop without the "
               "focus %s (ratio %s)\n", matches, edReplace.Text().c_str(), rawReplace.Text().c_str(),
               Ratio(edReplace, rawReplace).c_str());
        fflush(stdout);
    }
    for (size_t bytes : {size_t(1024), size_t(1) << 20}) {
        if (startOnly || editOnly) break;
        // Sentences, as tts_bench speaks them, five to a line.
        std::string text;
        for (int k = 0; text.size() < bytes; ++k)
            text += (k % 5 == 4) ? "The library is open every day except Sunday.\r\n"
                                 : "The library is open every day except Sunday. ";
        text.resize(bytes);
        std::string path = dir / ("speak" + std::to_string(bytes) + ".txt");
        WriteFileBytes(path, text);
        Runs r;
        for (int i = 0; i < 5; ++i) {
            QuietProfile();
            r.Add(SpeakLatency(verbix + " \"" + path + "\"", dir / "capture", text.size()));
        }
        printf("Speak from the editor to first audio, %zu bytes: %s\n", bytes, r.Text().c_str());
        fflush(stdout);
    }
    if (editOnly) {
        ResetUserProfile();
        return 0;
    }
    Runs start, npStart, shown, npShown;
    for (int i = 0; i < runs; ++i) {
        QuietProfile();
        double t = -1;
        start.Add(TimeOpen(verbix, verbix::kWindowClass, 0, false, &t));
        shown.Add(t);
        npStart.Add(TimeOpen(notepad, "Notepad", 0, true, &t));
        npShown.Add(t);
    }
    printf("start-up without a file, shown and painted: verbix %s, system notepad %s (ratio %s)\n",
           shown.Text().c_str(), npShown.Text().c_str(), Ratio(shown, npShown).c_str());
    printf("start-up without a file, to idle: verbix %s, system notepad %s (ratio %s)\n",
           start.Text().c_str(), npStart.Text().c_str(), Ratio(start, npStart).c_str());
    ResetUserProfile();
    return 0;
}
