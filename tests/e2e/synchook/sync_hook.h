// The scenario's side of e2e_synchook.dll (see synchook.cpp): a true barrier for "everything
// posted to the editor so far has been handled", and counted time inside the editor.
#pragma once
#include <windows.h>

#include "e2e_driver.h"
#include "sync_protocol.h"

namespace e2e {

class SyncHook {
public:
    SyncHook() = default;
    SyncHook(const SyncHook&) = delete;
    SyncHook& operator=(const SyncHook&) = delete;
    ~SyncHook() { Detach(); }

    // Hooks the thread of the window (again when it is another thread) and counts the ticks of
    // the window's timer; false when the hook cannot be set.
    bool Attach(HWND window) {
        DWORD processId = 0;
        DWORD threadId = GetWindowThreadProcessId(window, &processId);
        if (!threadId) return false;
        if (hook_ && threadId == threadId_) return true;
        Detach();
        static HMODULE module = LoadLibraryA(HelperPath("e2e_synchook.dll").c_str());
        auto proc = module ? reinterpret_cast<HOOKPROC>(GetProcAddress(module, "SyncHook@12")) : nullptr;
        if (!proc) return false;
        event_ = CreateEventA(nullptr, FALSE, FALSE, SyncEventName(processId).c_str());
        mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SyncCounters),
                                      SyncCountersName(processId).c_str());
        counters_ = mapping_ ? static_cast<SyncCounters*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SyncCounters))) : nullptr;
        if (counters_) counters_->timerWindow = static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
        hook_ = event_ && counters_ ? SetWindowsHookExA(WH_GETMESSAGE, proc, module, threadId) : nullptr;
        if (!hook_) {
            Detach();
            return false;
        }
        threadId_ = threadId;
        return true;
    }

    // Posts the marker to the window and waits until its thread took it from the queue (so
    // handled everything posted before it) and then finished the idle pass that follows. Each
    // marker starts an idle pass of the editor's message loop, and an idle pass may leave work
    // for the next one (the frame's title after a document's), so this is done kRounds times.
    // False when a marker was not taken within the limit.
    bool Barrier(HWND window, DWORD limitMs = 10000) {
        static const UINT marker = RegisterWindowMessageA(kSyncMarkerMessage);
        for (int round = 0; round < kRounds; ++round) {
            ResetEvent(event_);
            if (!PostMessageA(window, marker, 0, 0)) return false;
            if (!WaitUntil([&] { return WaitForSingleObject(event_, 0) == WAIT_OBJECT_0; }, limitMs)) return false;
            // A message sent to the thread is handled at its next look at the queue: the first
            // once the marker's dispatch returned, the second once the idle pass that follows
            // (when nothing else is queued) is done. Messages taken meanwhile mean more work
            // came in: again, within a cap.
            const DWORD start = GetTickCount();
            LONG before;
            do {
                before = counters_->taken;
                DWORD_PTR result = 0;
                SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
                SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
            } while (counters_->taken != before && GetTickCount() - start < kQuietCapMs);
        }
        return true;
    }

    // Messages the hooked thread took so far, and ticks of the timer (id 1) of the window
    // attached to.
    LONG Taken() const { return counters_ ? counters_->taken : 0; }
    LONG TimerTicks() const { return counters_ ? counters_->timerTicks : 0; }

    // Waits until the timer of the window attached to ticked the given number of times more.
    bool WaitForTicks(LONG ticks, DWORD limitMs) {
        if (!counters_) return false;
        const LONG from = TimerTicks();
        return WaitUntil([&] { return TimerTicks() - from >= ticks; }, limitMs);
    }

private:
    static constexpr int kRounds = 3;
    static constexpr DWORD kQuietCapMs = 2000;

    void Detach() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (counters_) UnmapViewOfFile(counters_);
        if (mapping_) CloseHandle(mapping_);
        if (event_) CloseHandle(event_);
        hook_ = nullptr;
        counters_ = nullptr;
        mapping_ = event_ = nullptr;
        threadId_ = 0;
    }

    HHOOK hook_ = nullptr;
    HANDLE event_ = nullptr;
    HANDLE mapping_ = nullptr;
    SyncCounters* counters_ = nullptr;
    DWORD threadId_ = 0;
};

}  // namespace e2e
