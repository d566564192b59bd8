// key_hook.dll: times one typed key inside a program. open_bench.exe hooks the program's thread
// with it (WH_GETMESSAGE; the system loads the DLL there); on its first call the DLL subclasses
// every window of the thread (the frame, its bars, the editing window). For each key that
// open_bench.exe arms in the mapping "VerbixKeyBench-<process id>" it notes the clock when the
// thread takes the WM_CHAR from its queue, when the editing window's first WM_PAINT after it
// returns (the key's repaint), and when each later message the thread takes, or that one of its
// windows handles, ends; the last of them before the thread goes quiet marks the end of the
// key's work: its change notifications, its paint and the idle pass after it. Subclassing
// rather than a hook on sent messages keeps the cost of timing a message to a clock reading.
#include <windows.h>

#include "key_bench.h"

namespace {

struct Subclassed {
    HWND window;
    WNDPROC proc;
};
Subclassed subclassed[64];
int subclassedCount = 0;

bench::KeyTimes* Times() {
    static bench::KeyTimes* times = [] {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE,
                                          bench::KeyTimesName(GetCurrentProcessId()).c_str());
        return mapping ? static_cast<bench::KeyTimes*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0,
                                                                     0, sizeof(bench::KeyTimes)))
                       : nullptr;
    }();
    return times;
}

LRESULT CALLBACK TimedProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    WNDPROC proc = nullptr;
    for (int i = 0; i < subclassedCount && !proc; ++i)
        if (subclassed[i].window == w) proc = subclassed[i].proc;
    LRESULT r = proc ? CallWindowProcA(proc, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
    bench::KeyTimes* t = Times();
    if (t && t->state == bench::KeyTimes::kTaken) {
        const double now = bench::NowMs();
        if (msg == WM_PAINT && t->painted < 0 && reinterpret_cast<LONG_PTR>(w) == t->edit)
            t->painted = now;
        t->last = now;
        t->lastMessage = static_cast<LONG>(msg) + bench::KeyTimes::kSent;
    }
    return r;
}

// Puts TimedProc in front of the window's procedure.
void Subclass(HWND w) {
    if (subclassedCount >= 64) return;
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TimedProc)));
    if (old) subclassed[subclassedCount++] = {w, old};
}

BOOL CALLBACK SubclassTopLevel(HWND w, LPARAM) {
    Subclass(w);
    return TRUE;
}
BOOL CALLBACK SubclassChild(HWND w, LPARAM) {
    if (GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId()) Subclass(w);
    return TRUE;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam) {
    bench::KeyTimes* t = Times();
    if (t && !t->ready) {
        // Top-level windows first; EnumChildWindows reaches every descendant, so children are
        // enumerated from the top-level windows only.
        EnumThreadWindows(GetCurrentThreadId(), SubclassTopLevel, 0);
        const int topLevel = subclassedCount;
        for (int i = 0; i < topLevel; ++i)
            EnumChildWindows(subclassed[i].window, SubclassChild, 0);
        bool edit = false;
        for (int i = 0; i < subclassedCount; ++i)
            edit = edit || reinterpret_cast<LONG_PTR>(subclassed[i].window) == t->edit;
        t->ready = edit ? 1 : -1;
    }
    if (t && code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        const double now = bench::NowMs();
        if (t->state == bench::KeyTimes::kArmed && msg->message == WM_CHAR &&
            reinterpret_cast<LONG_PTR>(msg->hwnd) == t->edit) {
            t->key = t->last = now;
            t->painted = -1;
            t->state = bench::KeyTimes::kTaken;
        } else if (t->state == bench::KeyTimes::kTaken) {
            t->last = now;
            t->lastMessage = static_cast<LONG>(msg->message);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
