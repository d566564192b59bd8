// e2e_faultprobe.dll: makes the editor's file calls fail on a scenario's request. A scenario
// hooks the editor's thread with this DLL (WH_CALLWNDPROC; the system loads it into the
// editor) and sends the frame "VerbixE2EFaultProbeInstall": the probe then points the
// editor's imports of the file functions (and GetProcAddress, through which the editor finds
// ReplaceFileA and GlobalMemoryStatusEx) at wrappers of its own. Through the shared block the
// scenario arms the wrappers: they count every call and make call number failAt fail (or
// every call from it on) with the error given, the rest pass through unchanged.
#include <windows.h>

#include "fault_protocol.h"

using namespace e2e;

namespace {

FaultProbeBlock* g_block = nullptr;

typedef HANDLE(WINAPI* PFN_CreateFileA)(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
typedef BOOL(WINAPI* PFN_WriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
typedef BOOL(WINAPI* PFN_Handle)(HANDLE);
typedef UINT(WINAPI* PFN_GetTempFileNameA)(LPCSTR, LPCSTR, UINT, LPSTR);
typedef BOOL(WINAPI* PFN_MoveFileA)(LPCSTR, LPCSTR);
typedef BOOL(WINAPI* PFN_MoveFileExA)(LPCSTR, LPCSTR, DWORD);
typedef BOOL(WINAPI* PFN_ReplaceFileA)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID);
typedef BOOL(WINAPI* PFN_CopyFileA)(LPCSTR, LPCSTR, BOOL);
typedef BOOL(WINAPI* PFN_DeleteFileA)(LPCSTR);
typedef BOOL(WINAPI* PFN_SetFileAttributesA)(LPCSTR, DWORD);
typedef FARPROC(WINAPI* PFN_GetProcAddress)(HMODULE, LPCSTR);
typedef BOOL(WINAPI* PFN_GlobalMemoryStatusEx)(LPMEMORYSTATUSEX);

// The real functions, taken from kernel32 itself.
template <class T>
T Real(const char* name) {
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

// Stops the calling thread for good (the scenario kills the process there).
void Hold() {
    InterlockedExchange(&g_block->held, 1);
    for (;;) SuspendThread(GetCurrentThread());
}

// The number of the call being made, for the hold after it returns.
LONG t_callNumber = 0;

// Counts a call; true when it is to fail (its error is then set). Holds before the call
// when asked to.
bool Fails(FaultCall call) {
    FaultProbeBlock* b = g_block;
    t_callNumber = 0;
    if (!b || !b->armed) return false;
    LONG n = InterlockedIncrement(&b->calls);
    t_callNumber = n;
    if (n <= kMaxRecordedCalls) b->sequence[n - 1] = static_cast<BYTE>(call);
    if (b->holdAt == n && !b->holdAfter) Hold();
    bool fail = b->failAt > 0 && (n == b->failAt || (b->persistent && n > b->failAt));
    if (fail) {
        InterlockedIncrement(&b->failures);
        SetLastError(b->error);
    }
    return fail;
}

// Passes a call's result on, holding first when asked to stop after this call.
template <class T>
T Done(T result) {
    FaultProbeBlock* b = g_block;
    if (b && b->armed && b->holdAfter && t_callNumber != 0 && b->holdAt == t_callNumber) Hold();
    return result;
}

HANDLE WINAPI FakeCreateFileA(LPCSTR a, DWORD b, DWORD c, LPSECURITY_ATTRIBUTES d, DWORD e, DWORD f, HANDLE g) {
    static auto real = Real<PFN_CreateFileA>("CreateFileA");
    if (Fails(kCreateFileA)) return INVALID_HANDLE_VALUE;
    return Done(real(a, b, c, d, e, f, g));
}
BOOL WINAPI FakeWriteFile(HANDLE h, LPCVOID p, DWORD n, LPDWORD written, LPOVERLAPPED o) {
    static auto real = Real<PFN_WriteFile>("WriteFile");
    if (Fails(kWriteFile)) {
        if (written) *written = 0;
        return FALSE;
    }
    return Done(real(h, p, n, written, o));
}
BOOL WINAPI FakeFlushFileBuffers(HANDLE h) {
    static auto real = Real<PFN_Handle>("FlushFileBuffers");
    if (Fails(kFlushFileBuffers)) return FALSE;
    return Done(real(h));
}
// A close that fails still lets the handle go, as a failing medium does; only the result lies.
BOOL WINAPI FakeCloseHandle(HANDLE h) {
    static auto real = Real<PFN_Handle>("CloseHandle");
    if (Fails(kCloseHandle)) {
        DWORD error = GetLastError();
        real(h);
        SetLastError(error);
        return FALSE;
    }
    return Done(real(h));
}
UINT WINAPI FakeGetTempFileNameA(LPCSTR a, LPCSTR b, UINT c, LPSTR d) {
    static auto real = Real<PFN_GetTempFileNameA>("GetTempFileNameA");
    if (Fails(kGetTempFileNameA)) return 0;
    return Done(real(a, b, c, d));
}
BOOL WINAPI FakeMoveFileA(LPCSTR a, LPCSTR b) {
    static auto real = Real<PFN_MoveFileA>("MoveFileA");
    if (Fails(kMoveFileA)) return FALSE;
    return Done(real(a, b));
}
BOOL WINAPI FakeMoveFileExA(LPCSTR a, LPCSTR b, DWORD c) {
    static auto real = Real<PFN_MoveFileExA>("MoveFileExA");
    if (Fails(kMoveFileExA)) return FALSE;
    return Done(real(a, b, c));
}
BOOL WINAPI FakeReplaceFileA(LPCSTR a, LPCSTR b, LPCSTR c, DWORD d, LPVOID e, LPVOID f) {
    static auto real = Real<PFN_ReplaceFileA>("ReplaceFileA");
    if (Fails(kReplaceFileA)) return FALSE;
    return Done(real(a, b, c, d, e, f));
}
BOOL WINAPI FakeCopyFileA(LPCSTR a, LPCSTR b, BOOL c) {
    static auto real = Real<PFN_CopyFileA>("CopyFileA");
    if (Fails(kCopyFileA)) return FALSE;
    return Done(real(a, b, c));
}
BOOL WINAPI FakeDeleteFileA(LPCSTR a) {
    static auto real = Real<PFN_DeleteFileA>("DeleteFileA");
    if (Fails(kDeleteFileA)) return FALSE;
    return Done(real(a));
}
BOOL WINAPI FakeSetFileAttributesA(LPCSTR a, DWORD b) {
    static auto real = Real<PFN_SetFileAttributesA>("SetFileAttributesA");
    if (Fails(kSetFileAttributesA)) return FALSE;
    return Done(real(a, b));
}
// The free address space the scenario asks for, so that the load limit can be met with a
// small file.
BOOL WINAPI FakeGlobalMemoryStatusEx(LPMEMORYSTATUSEX status) {
    static auto real = Real<PFN_GlobalMemoryStatusEx>("GlobalMemoryStatusEx");
    BOOL ok = real(status);
    if (ok && g_block && g_block->fakeAvailMB > 0) {
        const LONG report = InterlockedIncrement(&g_block->availReports) - 1;
        status->ullAvailVirtual = (static_cast<DWORDLONG>(g_block->fakeAvailMB) << 20) -
                                  (static_cast<DWORDLONG>(report) * g_block->fakeAvailStepKB << 10);
    }
    return ok;
}

struct Replacement { const char* name; void* fake; };
const Replacement kReplacements[] = {
    {"CreateFileA", reinterpret_cast<void*>(&FakeCreateFileA)},
    {"WriteFile", reinterpret_cast<void*>(&FakeWriteFile)},
    {"FlushFileBuffers", reinterpret_cast<void*>(&FakeFlushFileBuffers)},
    {"CloseHandle", reinterpret_cast<void*>(&FakeCloseHandle)},
    {"GetTempFileNameA", reinterpret_cast<void*>(&FakeGetTempFileNameA)},
    {"MoveFileA", reinterpret_cast<void*>(&FakeMoveFileA)},
    {"MoveFileExA", reinterpret_cast<void*>(&FakeMoveFileExA)},
    {"ReplaceFileA", reinterpret_cast<void*>(&FakeReplaceFileA)},
    {"CopyFileA", reinterpret_cast<void*>(&FakeCopyFileA)},
    {"DeleteFileA", reinterpret_cast<void*>(&FakeDeleteFileA)},
    {"SetFileAttributesA", reinterpret_cast<void*>(&FakeSetFileAttributesA)},
    {"GlobalMemoryStatusEx", reinterpret_cast<void*>(&FakeGlobalMemoryStatusEx)},
};

void* FakeFor(const char* name) {
    for (const Replacement& r : kReplacements)
        if (lstrcmpA(r.name, name) == 0) return r.fake;
    return nullptr;
}

// Functions the editor looks up at run time get the wrappers too.
FARPROC WINAPI FakeGetProcAddress(HMODULE module, LPCSTR name) {
    static auto real = Real<PFN_GetProcAddress>("GetProcAddress");
    if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) != 0 && module == GetModuleHandleA("kernel32.dll"))
        if (void* fake = FakeFor(name)) return reinterpret_cast<FARPROC>(fake);
    return real(module, name);
}

// Points the main module's import slots of the named functions at the wrappers.
void PatchImports() {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + imp->Name), "kernel32.dll") != 0) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + (imp->OriginalFirstThunk ? imp->OriginalFirstThunk : imp->FirstThunk));
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            const char* name = reinterpret_cast<const char*>(byName->Name);
            void* fake = lstrcmpA(name, "GetProcAddress") == 0 ? reinterpret_cast<void*>(&FakeGetProcAddress) : FakeFor(name);
            if (!fake) continue;
            DWORD old;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(fake);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
        }
    }
}

void Install() {
    if (g_block) return;
    // The scenario's hook may go before the editor ends; the wrappers must stay loaded.
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&Install), &self);
    HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kFaultProbeMapping);
    if (!mapping) return;
    g_block = static_cast<FaultProbeBlock*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(FaultProbeBlock)));
    if (!g_block) return;
    PatchImports();
    g_block->installed = 1;
}

}  // namespace

// The hook: installs the wrappers when the scenario's message reaches the editor's thread.
extern "C" __declspec(dllexport) LRESULT CALLBACK FaultProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT installMessage = RegisterWindowMessageA(kFaultProbeMessage);
    if (code == HC_ACTION) {
        const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (msg->message == installMessage) Install();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
