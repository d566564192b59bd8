// What a scenario and e2e_faultprobe.dll share: the name of the shared block through which the
// scenario arms the probe inside the editor, and its layout.
#pragma once
#include <windows.h>

namespace e2e {

constexpr char kFaultProbeMapping[] = "VerbixE2EFaultProbe";
constexpr char kFaultProbeMessage[] = "VerbixE2EFaultProbeInstall";

// The file functions the probe can make fail, in the order of FaultCall.
enum FaultCall {
    kCreateFileA, kWriteFile, kFlushFileBuffers, kCloseHandle, kGetTempFileNameA, kMoveFileA,
    kMoveFileExA, kReplaceFileA, kCopyFileA, kDeleteFileA, kSetFileAttributesA, kFaultCallCount
};

constexpr const char* kFaultCallNames[kFaultCallCount] = {
    "CreateFileA", "WriteFile", "FlushFileBuffers", "CloseHandle", "GetTempFileNameA", "MoveFileA",
    "MoveFileExA", "ReplaceFileA", "CopyFileA", "DeleteFileA", "SetFileAttributesA"};

constexpr LONG kMaxRecordedCalls = 4096;

struct FaultProbeBlock {
    LONG installed;        // set by the probe once the editor's imports are patched
    LONG armed;            // calls are counted (and may fail) only while this is set
    LONG failAt;           // the number of the call that fails (1 = the first); 0: none fails
    LONG persistent;       // every call from failAt on fails, not only that one
    DWORD error;           // the error the failing calls leave for GetLastError
    LONG calls;            // calls counted since arming
    LONG failures;         // calls made to fail since arming
    LONG fakeAvailMB;      // when not 0: the free address space the editor is told, in MiB
    LONG holdAt;           // the number of the call at which the editor's thread stops for good
    LONG holdAfter;        // it stops after that call returned, not before it is made
    LONG held;             // set by the probe when the thread has stopped there
    LONG fakeAvailStepKB;  // with fakeAvailMB: each report is this much lower than the one before
    LONG availReports;     // reports of the free address space made since fakeAvailMB was set
    BYTE sequence[kMaxRecordedCalls];   // FaultCall of each counted call
};

}  // namespace e2e
