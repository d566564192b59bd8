// Driver: finding top-level windows and child controls of a process and reading them.
#include "e2e_driver.h"
#include "remote_memory.h"

#include <richedit.h>

namespace e2e {

namespace {
// How often WaitUntil checks its condition.
constexpr DWORD kPollMs = 20;

// EnumWindows state: the process wanted (0: all) and what was found.
struct TopLevelSearch {
    DWORD pid;
    std::vector<HWND> found;
};

// Returns TRUE for windows that do not match as well, since FALSE would end the enumeration.
// Hidden windows are collected too.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<TopLevelSearch*>(param);
    if (search->pid == 0 || WindowProcessId(window) == search->pid) search->found.push_back(window);
    return TRUE;
}
}  // namespace

std::vector<HWND> TopLevelWindows(DWORD pid) {
    TopLevelSearch search{pid, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A null class or title matches anything. The class is compared first because it needs no answer
// from the window, whereas WindowText may wait for a slow one.
HWND FindTopLevel(DWORD pid, const char* className, const char* title) {
    for (HWND w : TopLevelWindows(pid)) {
        if (className && WindowClass(w) != className) continue;
        if (title && WindowText(w) != title) continue;
        return w;
    }
    return nullptr;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        DWORD spent = GetTickCount() - start;
        if (spent >= limitMs) return false;
        PumpFor(limitMs - spent < kPollMs ? limitMs - spent : kPollMs);
    }
}

void PumpFor(DWORD ms) {
    const DWORD start = GetTickCount();
    for (DWORD spent = 0; spent < ms; spent = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - spent, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

HWND WaitForTopLevel(DWORD pid, const char* className, const char* title, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindTopLevel(pid, className, title)) != nullptr; }, timeoutMs);
    return found;
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs) {
    return WaitUntil([&] { return !IsWindow(window); }, timeoutMs);
}

DWORD WindowProcessId(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

std::string WindowClass(HWND window) {
    char buf[256];
    int n = GetClassNameA(window, buf, sizeof buf);
    return std::string(buf, n > 0 ? n : 0);
}

// Sends the messages itself because GetWindowText does not fetch the text of a control in another
// process. Each send waits at most 5 seconds, and a failed one gives an empty string.
std::string WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return std::string();
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return std::string();
    // The text can change between the two messages, so the copied count decides, capped at the
    // length first reported.
    text.resize(copied <= length ? copied : length);
    return text;
}

// A rich edit control answers EM_GETTEXTEX in UTF-16 also when its window is ANSI (the
// wide WM_GETTEXT of an ANSI window passes through the code page); other windows answer the
// wide WM_GETTEXT.
std::wstring WindowTextW(HWND window) {
    const std::string cls = WindowClass(window);
    if (cls.compare(0, 8, "RichEdit") == 0 || cls.compare(0, 8, "RICHEDIT") == 0) {
        GETTEXTLENGTHEX how = {GTL_PRECISE | GTL_NUMCHARS | GTL_USECRLF, 1200};
        RemoteMemory lengthArg(window, sizeof how);
        DWORD_PTR units = 0;
        if (!lengthArg.Ok() || !lengthArg.Write(&how, sizeof how) ||
            !SendMessageTimeoutW(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(lengthArg.Address()), 0,
                                 SMTO_ABORTIFHUNG, 5000, &units))
            return std::wstring();
        const size_t bytes = (units + 1) * sizeof(wchar_t);
        RemoteMemory mem(window, sizeof(GETTEXTEX) + bytes);
        GETTEXTEX get = {static_cast<DWORD>(bytes), GT_USECRLF, 1200, nullptr, nullptr};
        DWORD_PTR copied = 0;
        if (!mem.Ok() || !mem.Write(&get, sizeof get) ||
            !SendMessageTimeoutW(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(mem.Address()),
                                 reinterpret_cast<LPARAM>(static_cast<char*>(mem.Address()) + sizeof get),
                                 SMTO_ABORTIFHUNG, 5000, &copied))
            return std::wstring();
        std::wstring text(units + 1, L'\0');
        if (!mem.Read(&text[0], bytes, sizeof get)) return std::wstring();
        text.resize(copied <= units ? copied : units);
        return text;
    }
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return std::wstring();
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return std::wstring();
    text.resize(copied <= length ? copied : length);
    return text;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

// Looks at direct children only and returns the first match in Z order. A null class or an id of
// -1 matches any child.
HWND FindChild(HWND parent, const char* className, int id) {
    for (HWND c : ChildWindows(parent)) {
        if (className && !SameName(WindowClass(c), className)) continue;
        if (id != -1 && GetDlgCtrlID(c) != id) continue;
        return c;
    }
    return nullptr;
}

bool BringToForeground(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    // Activation may be refused or come late, so it is requested again for about a second.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        Sleep(20);
    }
    return GetForegroundWindow() == window;
}

}  // namespace e2e
