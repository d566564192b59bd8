// key_hook.dll: times one typed key inside a program. open_bench.exe hooks the program's thread
// with it (WH_GETMESSAGE and WH_CALLWNDPROCRET; the system loads the DLL there); on its first
// call the DLL subclasses the editing window to see the end of its paints. For each key that
// open_bench.exe arms in the mapping "VerbixKeyBench-<process id>" it notes the clock when the
// thread takes the WM_CHAR from its queue, when the editing window's first WM_PAINT after it
// returns (the key's repaint), and when each later message the thread takes, sends itself or
// paints ends, so that the last of them before the thread goes quiet marks the end of the key's
// work: its change notifications, its paint and the idle pass after it.
#include <windows.h>

#include "key_bench.h"

namespace {

WNDPROC editProc = nullptr;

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

LRESULT CALLBACK TimedEditProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT r = CallWindowProcA(editProc, w, msg, wp, lp);
    bench::KeyTimes* t = Times();
    if (msg == WM_PAINT && t && t->state == bench::KeyTimes::kTaken) {
        const double now = bench::NowMs();
        if (t->painted < 0) t->painted = now;
        t->last = now;
        t->lastMessage = WM_PAINT;
    }
    return r;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam) {
    bench::KeyTimes* t = Times();
    if (t && !editProc) {
        HWND edit = reinterpret_cast<HWND>(static_cast<LONG_PTR>(t->edit));
        editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TimedEditProc)));
        t->ready = editProc ? 1 : -1;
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

// Every message the thread sends to its own windows, at its end.
extern "C" __declspec(dllexport) LRESULT CALLBACK KeySentHook(int code, WPARAM wParam, LPARAM lParam) {
    bench::KeyTimes* t = Times();
    if (t && code == HC_ACTION && t->state == bench::KeyTimes::kTaken) {
        t->last = bench::NowMs();
        t->lastMessage = static_cast<LONG>(reinterpret_cast<const CWPRETSTRUCT*>(lParam)->message) +
                         bench::KeyTimes::kSent;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
