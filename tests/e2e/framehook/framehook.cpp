// e2e_framehook.dll: lets a scenario reach inside the editor where no message from outside
// can. The scenario hooks the editor's thread with this DLL (WH_CALLWNDPROC; the system
// loads the DLL into the editor) and sends one of two registered messages to a window of it:
//
// "VerbixE2EDrop": drops the files named in %TEMP%\verbix_e2e_drop.txt (one full path a line)
//   onto that window, as the shell does: a WM_DROPFILES posted with a real drop handle.
// "VerbixE2ETray": wParam 1 makes the shell refuse a tray icon in the extended layout (record
//   size 488), 2 refuses every layout, 0 lets the shell answer again. The editor's import of
//   Shell_NotifyIconA is redirected for that.
// "VerbixE2EIdle": times the idle pass of that frame (its update handlers, bars and panes,
//   as the program's idle processing runs them) against the three calls the position panes
//   need from the editing control, and counts the windows a pass that changes nothing leaves
//   to be repainted. Runs from a thread timer after the hook is off; writes
//   "<idle ms> <raw ms> <windows>" to %TEMP%\verbix_e2e_idle.txt.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

LONG g_refuse = 0;
BOOL(WINAPI* g_realNotify)(DWORD, PNOTIFYICONDATAA) = nullptr;

// The stand-in for the shell: refuses NIM_ADD as asked, passes everything else on.
BOOL WINAPI RefusingNotify(DWORD message, PNOTIFYICONDATAA data) {
    if (message == NIM_ADD && data) {
        if (g_refuse == 2 || (g_refuse == 1 && data->cbSize == 488)) return FALSE;
    }
    return g_realNotify(message, data);
}

// Points the main module's import of shell32!Shell_NotifyIconA at our function.
void RedirectNotify() {
    if (g_realNotify) return;
    // The editor calls into this DLL from now on: it must stay loaded after the unhook.
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&RefusingNotify), &self);
    HMODULE shell = GetModuleHandleA("shell32.dll");
    if (!shell) return;
    FARPROC real = GetProcAddress(shell, "Shell_NotifyIconA");
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + imp->Name), "shell32.dll") != 0) continue;
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk); thunk->u1.Function; ++thunk) {
            if (reinterpret_cast<FARPROC>(thunk->u1.Function) != real) continue;
            DWORD old = 0;
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, PAGE_READWRITE, &old);
            g_realNotify = reinterpret_cast<BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAA)>(real);
            thunk->u1.Function = reinterpret_cast<DWORD_PTR>(&RefusingNotify);
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, old, &old);
        }
    }
}

// The names of the drop list file.
std::vector<std::string> DropNames() {
    std::vector<std::string> names;
    char path[MAX_PATH + 32];
    DWORD n = GetTempPathA(MAX_PATH, path);
    if (n == 0 || n >= MAX_PATH) return names;
    lstrcatA(path, "verbix_e2e_drop.txt");
    FILE* file = std::fopen(path, "rb");
    if (!file) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, file)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    std::fclose(file);
    return names;
}

// Posts WM_DROPFILES with the names to the window.
void Drop(HWND window) {
    std::vector<std::string> names = DropNames();
    size_t bytes = sizeof(DROPFILES) + 1;
    for (const std::string& name : names) bytes += name.size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!memory) return;
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt.x = 10;
    drop->pt.y = 10;
    char* p = reinterpret_cast<char*>(drop) + sizeof(DROPFILES);
    for (const std::string& name : names) {
        std::memcpy(p, name.c_str(), name.size() + 1);
        p += name.size() + 1;
    }
    GlobalUnlock(memory);
    if (!PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) GlobalFree(memory);
}

constexpr UINT kIdleUpdateCmdUI = 0x0363;   // WM_IDLEUPDATECMDUI of the class library

double NowMs() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

BOOL CALLBACK CollectChild(HWND w, LPARAM p) {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
    return TRUE;
}

// The frame, its descendants and the windows it owns (floating bars) with theirs.
std::vector<HWND> FrameWindows(HWND frame) {
    std::vector<HWND> all{frame};
    EnumChildWindows(frame, CollectChild, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> top;
    EnumThreadWindows(GetCurrentThreadId(), CollectChild, reinterpret_cast<LPARAM>(&top));
    for (HWND w : top)
        if (GetWindow(w, GW_OWNER) == frame) {
            all.push_back(w);
            EnumChildWindows(w, CollectChild, reinterpret_cast<LPARAM>(&all));
        }
    return all;
}

void IdlePass(const std::vector<HWND>& windows) {
    for (HWND w : windows) SendMessageA(w, kIdleUpdateCmdUI, TRUE, 0);
}

HWND FindEdit(const std::vector<HWND>& windows) {
    for (HWND w : windows) {
        char cls[64] = "";
        GetClassNameA(w, cls, sizeof cls);
        if (!lstrcmpiA(cls, "RICHEDIT") || !lstrcmpiA(cls, "RichEdit20A")) return w;
    }
    return nullptr;
}

void IdleBench(HWND frame) {
    std::vector<HWND> windows = FrameWindows(frame);
    HWND edit = FindEdit(windows);
    IdlePass(windows);
    RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (HWND w : windows) UpdateWindow(w);
    double idle = 1e9, raw = 1e9;
    for (int i = 0; i < 5; ++i) {
        double t0 = NowMs();
        IdlePass(windows);
        idle = std::min(idle, NowMs() - t0);
    }
    int dirty = 0;
    for (HWND w : windows)
        if (IsWindowVisible(w) && GetUpdateRect(w, nullptr, FALSE)) ++dirty;
    for (int i = 0; i < 5 && edit; ++i) {
        double t0 = NowMs();
        CHARRANGE cr;
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
        LRESULT line = SendMessageA(edit, EM_EXLINEFROMCHAR, 0, cr.cpMax);
        SendMessageA(edit, EM_LINEINDEX, line, 0);
        raw = std::min(raw, NowMs() - t0);
    }
    char path[MAX_PATH + 32];
    DWORD n = GetTempPathA(MAX_PATH, path);
    if (n == 0 || n >= MAX_PATH) return;
    lstrcatA(path, "verbix_e2e_idle.txt");
    if (FILE* file = std::fopen(path, "wb")) {
        std::fprintf(file, "%.3f %.3f %d\n", idle, raw, dirty);
        std::fclose(file);
    }
}

// While any hook is set on a thread, Wine asks its server about hooks at every message sent
// there (measured: 0.13 to 0.16 ms a message against a few microseconds without), which would
// be timed as the editor's own. The bench therefore runs from a thread timer once the scenario
// has taken the hook off again; the DLL stays loaded for it.
HWND g_idleFrame = nullptr;

void CALLBACK IdleBenchTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    IdleBench(g_idleFrame);
}

void ScheduleIdleBench(HWND frame) {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&IdleBenchTimer), &self);
    g_idleFrame = frame;
    SetTimer(nullptr, 0, 300, IdleBenchTimer);
}

}  // namespace

// The hook: answers the two messages before the window's own procedure sees them.
extern "C" __declspec(dllexport) LRESULT CALLBACK FrameHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT dropMessage = RegisterWindowMessageA("VerbixE2EDrop");
    static const UINT trayMessage = RegisterWindowMessageA("VerbixE2ETray");
    static const UINT idleMessage = RegisterWindowMessageA("VerbixE2EIdle");
    if (code == HC_ACTION) {
        const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (msg->message == dropMessage) {
            Drop(msg->hwnd);
        } else if (msg->message == idleMessage) {
            ScheduleIdleBench(msg->hwnd);
        } else if (msg->message == trayMessage) {
            RedirectNotify();
            InterlockedExchange(&g_refuse, static_cast<LONG>(msg->wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
