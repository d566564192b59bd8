// What open_bench.exe and key_hook.dll share: the clock times of one typed key inside the
// program, in the mapping named by KeyTimesName.
#pragma once
#include <windows.h>

#include <string>

#include "bench_text.h"

namespace bench {

struct KeyTimes {
    enum : LONG { kIdle = 0, kArmed = 1, kTaken = 2 };
    volatile LONG ready;    // 1 once the hook has subclassed the thread's windows, -1 when it could not
    volatile LONG edit;     // the editing window whose WM_CHAR and WM_PAINT are timed
    volatile LONG state;    // armed by open_bench.exe, advanced by the hook
    volatile double key;      // the WM_CHAR taken from the queue
    volatile double painted;  // the end of the editing window's first WM_PAINT after it, or -1
    volatile double last;     // the end of the last message the thread handled after it
    volatile LONG lastMessage;  // that message; those handled by a window procedure with kSent added
    enum : LONG { kSent = 0x10000 };
};

inline std::string KeyTimesName(DWORD processId) { return "VerbixKeyBench-" + std::to_string(processId); }

}  // namespace bench
