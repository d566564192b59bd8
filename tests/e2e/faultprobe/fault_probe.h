// Failing the editor's file calls from a scenario, through e2e_faultprobe.dll (see
// faultprobe.cpp): install it into the running editor once, then arm it around the action
// under test and read what the editor called.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "e2e_driver.h"
#include "fault_protocol.h"

namespace e2e {

class FaultProbe {
public:
    FaultProbe() {
        mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      sizeof(FaultProbeBlock), kFaultProbeMapping);
        if (mapping_)
            block_ = static_cast<FaultProbeBlock*>(
                MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(FaultProbeBlock)));
        if (block_) ZeroMemory(block_, sizeof *block_);
    }
    ~FaultProbe() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (block_) UnmapViewOfFile(block_);
        if (mapping_) CloseHandle(mapping_);
    }
    FaultProbe(const FaultProbe&) = delete;
    FaultProbe& operator=(const FaultProbe&) = delete;

    // Patches the imports of the editor that owns the frame; true when done.
    bool Install(HWND frame) {
        if (!block_) return false;
        HMODULE module = LoadLibraryA(HelperPath("e2e_faultprobe.dll").c_str());
        auto proc = module ? reinterpret_cast<HOOKPROC>(GetProcAddress(module, "FaultProbeHook@12")) : nullptr;
        if (!proc) return false;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, proc, module, GetWindowThreadProcessId(frame, nullptr));
        if (!hook_) return false;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(frame, RegisterWindowMessageA(kFaultProbeMessage), 0, 0, SMTO_NORMAL, 10000, &result);
        return block_->installed != 0;
    }

    // Counts calls from now on; call number failAt (1 = the next one) fails with error, or
    // every call from it on when persistent. failAt 0 only counts.
    void Arm(LONG failAt, bool persistent = false, DWORD error = ERROR_DISK_FULL) {
        block_->armed = 0;
        block_->calls = 0;
        block_->failures = 0;
        block_->holdAt = 0;
        block_->holdAfter = 0;
        block_->held = 0;
        block_->failAt = failAt;
        block_->persistent = persistent ? 1 : 0;
        block_->error = error;
        MemoryBarrier();
        block_->armed = 1;
    }
    void Disarm() { block_->armed = 0; }
    // Counts calls from now on and stops the editor's thread for good just before call number
    // n (1 = the next one) is made, or just after it returned.
    void ArmHold(LONG n, bool after) {
        Arm(0);
        block_->armed = 0;
        block_->holdAt = n;
        block_->holdAfter = after ? 1 : 0;
        MemoryBarrier();
        block_->armed = 1;
    }
    // Whether the editor's thread stopped where ArmHold asked, waited for up to ms.
    bool WaitHeld(DWORD ms) const {
        return WaitUntil([this] { return block_->held != 0; }, ms);
    }

    LONG Calls() const { return block_->calls; }
    LONG Failures() const { return block_->failures; }
    // The functions called since arming, in order.
    std::vector<FaultCall> Sequence() const {
        std::vector<FaultCall> calls;
        for (LONG i = 0; i < block_->calls && i < kMaxRecordedCalls; ++i)
            calls.push_back(static_cast<FaultCall>(block_->sequence[i]));
        return calls;
    }
    // The free address space the editor sees from now on (0: the real one).
    // The free address space the editor is told from now on; with stepKB, each report lower
    // than the one before by that much (so that a measurement sees the control take it).
    void FakeAvailableMB(LONG mb, LONG stepKB = 0) {
        block_->fakeAvailStepKB = stepKB;
        block_->availReports = 0;
        block_->fakeAvailMB = mb;
    }

private:
    HANDLE mapping_ = nullptr;
    FaultProbeBlock* block_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace e2e
