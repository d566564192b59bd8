// e2e_synchook.dll: a barrier for scenarios driving the editor from outside. The scenario hooks
// the editor's thread with this DLL (WH_GETMESSAGE; the system loads the DLL into the editor)
// and posts the frame the message "VerbixE2ESyncMarker". When the editor's thread takes the
// marker from its queue, everything posted before it has been taken and handled, and the hook
// signals the event "VerbixE2ESync-<editor's process id>". The hook also counts, in the
// mapping "VerbixE2ESyncCounters-<editor's process id>", every message the thread takes and
// every tick of the frame's timer, so that the scenario can wait for the queue to go quiet and for time to
// pass inside the editor.
#include <windows.h>

#include "sync_protocol.h"

namespace {

// The shared counters of this process, opened on first use (null when the scenario made none).
e2e::SyncCounters* Counters() {
    static e2e::SyncCounters* counters = [] {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, e2e::SyncCountersName(GetCurrentProcessId()).c_str());
        if (!mapping) return static_cast<e2e::SyncCounters*>(nullptr);
        return static_cast<e2e::SyncCounters*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(e2e::SyncCounters)));
    }();
    return counters;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SyncHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT marker = RegisterWindowMessageA(e2e::kSyncMarkerMessage);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (e2e::SyncCounters* counters = Counters()) {
            InterlockedIncrement(&counters->taken);
            if (msg->message == WM_TIMER && msg->wParam == 1 &&
                static_cast<LONG>(reinterpret_cast<LONG_PTR>(msg->hwnd)) == counters->timerWindow)
                InterlockedIncrement(&counters->timerTicks);
        }
        if (msg->message == marker) {
            HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, e2e::SyncEventName(GetCurrentProcessId()).c_str());
            if (event) {
                SetEvent(event);
                CloseHandle(event);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
