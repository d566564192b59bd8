// What e2e_synchook.dll and the scenarios share (see synchook.cpp).
#pragma once
#include <windows.h>

#include <string>

namespace e2e {

constexpr char kSyncMarkerMessage[] = "VerbixE2ESyncMarker";

// Counted inside the hooked thread.
struct SyncCounters {
    volatile LONG taken;        // messages taken from the queue
    volatile LONG timerTicks;   // ticks of the frame's timer (id 1) among them
    volatile LONG timerWindow;  // the frame, set by the scenario
};

// The names of the marker's event and of the mapping of the counters, per hooked process.
inline std::string SyncEventName(DWORD processId) { return "VerbixE2ESync-" + std::to_string(processId); }
inline std::string SyncCountersName(DWORD processId) {
    return "VerbixE2ESyncCounters-" + std::to_string(processId);
}

}  // namespace e2e
