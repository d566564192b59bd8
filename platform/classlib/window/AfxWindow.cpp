// Global functions of the window layer: the thread object and its main window, window
// classes, window texts, and OLE and rich edit start-up.
#include "AfxWindow.h"
#include "CWinThread.h"
#include "CWnd.h"
#include <cstdio>
#include <map>
#include <string>

namespace {
CWinThread* g_pThread = nullptr;
bool g_bOleInit = false;
}

void AfxSetThread(CWinThread* pThread) { g_pThread = pThread; }

CWinThread* AfxGetThread() { return g_pThread; }
CWnd* AfxGetMainWnd() { return g_pThread ? g_pThread->GetMainWnd() : nullptr; }
LPCSTR AfxGetAppName() { return g_pThread && g_pThread->m_pszAppName ? g_pThread->m_pszAppName : ""; }

BOOL AfxRegisterClass(WNDCLASSA* lpWndClass) {
    WNDCLASSA existing;
    if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
    return ::RegisterClassA(lpWndClass) != 0;
}

// One class per distinct set of attributes, named after them.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::map<std::string, std::string> names;
    char name[96];
    HINSTANCE hInst = AfxGetInstanceHandle();
    std::snprintf(name, sizeof name, "ClassLib:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor,
                  (void*)hbrBackground, (void*)hIcon);
    auto it = names.find(name);
    if (it != names.end()) return it->second.c_str();
    WNDCLASSA wc = {};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = hInst;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc)) return nullptr;
    return names.emplace(name, name).first->second.c_str();
}

void AfxSetWindowText(HWND hWndCtrl, LPCSTR lpszNew) {
    char old[256];
    int nNew = lstrlenA(lpszNew);
    if (nNew >= (int)sizeof old || ::GetWindowTextA(hWndCtrl, old, sizeof old) != nNew || lstrcmpA(old, lpszNew) != 0)
        ::SetWindowTextA(hWndCtrl, lpszNew);
}

BOOL AfxOleInit() {
    if (g_bOleInit) return TRUE;
    HRESULT hr = ::OleInitialize(nullptr);
    if (FAILED(hr)) return FALSE;
    g_bOleInit = true;
    return TRUE;
}

// Called at the end of the program.
void AfxOleTerm() {
    if (g_bOleInit) ::OleUninitialize();
    g_bOleInit = false;
}

BOOL AfxInitRichEdit() {
    static HMODULE h = ::LoadLibraryA("RICHED32.DLL");
    return h != nullptr;
}

BOOL AfxInitRichEdit2() {
    static HMODULE h = ::LoadLibraryA("RICHED20.DLL");
    return h != nullptr;
}

