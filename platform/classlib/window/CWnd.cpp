// CWnd: the window map, the creation hook that binds and subclasses new windows, the
// window procedure with its message-map dispatch, notification reflection, and the
// base class's default handlers.
#include "CWnd.h"
#include "CException.h"
#include "CWinThread.h"
#include "AfxWindow.h"
#include "DataExchange.h"
#include "Controls.h"
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {
// The window map: windows bound to objects, and temporary wrappers of other windows.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}
std::unordered_map<HWND, std::unique_ptr<CWnd>>& TemporaryMap() {
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The message being processed (Default() replays it).
MSG g_msgCur = {};

// The object waiting for its window in CreateEx, and the creation hook.
CWnd* g_pWndInit = nullptr;
HHOOK g_hHook = nullptr;
int g_nHookDepth = 0;
}

// Binds and subclasses the window being created before it receives its first message.
class CWndHook {
public:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && g_pWndInit) {
            CWnd* p = g_pWndInit;
            g_pWndInit = nullptr;
            Bind(p, (HWND)wParam);
        }
        return ::CallNextHookEx(g_hHook, code, wParam, lParam);
    }
    static void Bind(CWnd* p, HWND hWnd) {
        p->Attach(hWnd);
        p->PreSubclassWindow();
        WNDPROC old = (WNDPROC)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
        if (old != &AfxWndProc) p->m_pfnSuper = old;
    }
    static void Install(CWnd* p) {
        g_pWndInit = p;
        if (g_nHookDepth++ == 0) g_hHook = ::SetWindowsHookExA(WH_CBT, &CbtProc, nullptr, ::GetCurrentThreadId());
    }
    static void Remove() {
        g_pWndInit = nullptr;
        if (--g_nHookDepth == 0 && g_hHook) {
            ::UnhookWindowsHookEx(g_hHook);
            g_hHook = nullptr;
        }
    }
};

// Installs the creation hook for one object around a window-creating call (dialogs too).
void AfxHookWindowCreate(CWnd* pWnd) { CWndHook::Install(pWnd); }
void AfxUnhookWindowCreate() { CWndHook::Remove(); }

namespace afxmap {
CWnd* WndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }
CDC* DCFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }
CMenu* MenuFromHandle(HMENU hMenu) { return CMenu::FromHandle(hMenu); }
BOOL IsSelf(CCmdTarget* pWnd, HWND hWnd) { return static_cast<CWnd*>(pWnd)->m_hWnd == hWnd && hWnd != nullptr; }
}

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// The procedure of every bound window.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYAFXWNDPROC) return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

// The framework's default report of an exception that left a handler: the wait cursor ends
// and the exception tells the user what failed (a data exchange abort has told them already).
void AfxReportWndProcException(CException* e) {
    if (CWinThread* app = AfxGetThread()) {
        if (app->m_nWaitCursorCount > 0) app->DoWaitCursor(-app->m_nWaitCursorCount);
    }
    if (e->IsKindOf(RUNTIME_CLASS(CUserException))) return;
    e->ReportError(MB_ICONEXCLAMATION);
}

// Dispatches with the current message recorded; nothing thrown gets past this point.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG saved = g_msgCur;
    g_msgCur.hwnd = hWnd;
    g_msgCur.message = message;
    g_msgCur.wParam = wParam;
    g_msgCur.lParam = lParam;
    LRESULT result = 0;
    bool failed = false;
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        AfxReportWndProcException(e);
        e->Delete();
        failed = true;
    } catch (...) {
        failed = true;
    }
    if (failed) {
        // Fall back to the default processing (a failed creation fails the window).
        if (message == WM_CREATE || message == WM_NCCREATE) {
            result = message == WM_CREATE ? -1 : FALSE;
        } else {
            CWnd* still = CWnd::FromHandlePermanent(hWnd);
            WNDPROC super = still ? still->m_pfnSuper : nullptr;
            result = super ? ::CallWindowProcA(super, hWnd, message, wParam, lParam)
                           : ::DefWindowProcA(hWnd, message, wParam, lParam);
        }
    }
    g_msgCur = saved;
    return result;
}

CWnd::CWnd() : m_hWnd(nullptr) {}
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd) {}

// A window still bound to this object goes with it.
CWnd::~CWnd() {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        if (m_hWnd) Detach();
    }
    m_hWnd = nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    (void)cs;
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                    (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd), (HMENU)(UINT_PTR)nID, lpParam);
}

// Creates the window bound to this object from its very first message.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                                         (HBRUSH)(COLOR_WINDOW + 1));
    CWndHook::Install(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    bool bound = g_pWndInit != this;
    CWndHook::Remove();
    if (!hWnd) {
        // A window that existed and failed (in WM_CREATE) went through WM_NCDESTROY,
        // which already called PostNcDestroy; this object may be gone.
        if (!bound) PostNcDestroy();
        return FALSE;
    }
    return TRUE;
}

// Destroys the window; a bound object may delete itself in PostNcDestroy.
BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    HWND hWnd = m_hWnd;
    bool bound = FromHandlePermanent(hWnd) == this;
    BOOL r = ::DestroyWindow(hWnd);
    if (!bound) m_hWnd = nullptr;
    return r;
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew) return FALSE;
    m_hWnd = hWndNew;
    PermanentMap()[hWndNew] = this;
    TemporaryMap().erase(hWndNew);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h) {
        auto& map = PermanentMap();
        auto it = map.find(h);
        if (it != map.end() && it->second == this) map.erase(it);
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!hWnd || FromHandlePermanent(hWnd)) return FALSE;
    CWndHook::Bind(this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND h = ::GetDlgItem(AfxGetSafeHwnd(pParent), (int)nID);
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper) ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    return Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) return nullptr;
    auto& map = PermanentMap();
    auto it = map.find(hWnd);
    return it == map.end() ? nullptr : it->second;
}

// A bound object, or a temporary wrapper valid until the next idle pass.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* p = FromHandlePermanent(hWnd)) return p;
    auto& temp = TemporaryMap();
    auto it = temp.find(hWnd);
    if (it != temp.end()) return it->second.get();
    auto* p = new CWnd(hWnd);
    p->m_nFlags |= WF_TEMPORARY;
    temp[hWnd].reset(p);
    return p;
}

void CWnd::DeleteTempMap() {
    auto& temp = TemporaryMap();
    for (auto& kv : temp) kv.second->m_hWnd = nullptr;
    temp.clear();
}

HWND CWnd::GetSafeHwnd() const { return m_hWnd; }

const MSG* CWnd::GetCurrentMessage() { return &g_msgCur; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// WM_COMMAND and WM_NOTIFY go through the command route; other messages through the map.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* p = (NMHDR*)lParam;
        LRESULT r = 0;
        if (p && p->hwndFrom && OnNotify(wParam, lParam, &r)) {
            *pResult = r;
            return TRUE;
        }
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message);
    if (!e) return FALSE;
    AFX_MSGCALL call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    BOOL handled = e->pfnThunk(this, call);
    *pResult = call.result;
    return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(g_msgCur.message, g_msgCur.wParam, g_msgCur.lParam); }

// Menus and accelerators: a command whose update handler disables it is swallowed.
// Controls: the control itself gets the notification first (reflection).
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    UINT nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        if (nID == 0) return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled) return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (::GetWindowThreadProcessId(hWndCtrl, nullptr) != ::GetCurrentThreadId()) return FALSE;
        LRESULT r = 0;
        if (ReflectLastMsg(hWndCtrl, WM_COMMAND, wParam, lParam, &r)) return TRUE;
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, (int)nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    NMHDR* p = (NMHDR*)lParam;
    if (ReflectLastMsg(p->hwndFrom, WM_NOTIFY, p->idFrom, lParam, pResult)) return TRUE;
    AFX_NOTIFY notify = {pResult, p};
    return OnCmdMsg((UINT)p->idFrom, (int)MAKELONG(LOWORD(p->code), WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Runs this control's reflected-notification entry for a message its parent received.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    AFX_MSGCALL call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* e = FindCommandEntry(0, AfxEntryReflectControl, HIWORD(wParam));
        if (!e) return FALSE;
        call.nID = LOWORD(wParam);
        call.nCode = HIWORD(wParam);
        return e->pfnThunk(this, call);
    }
    if (message == WM_NOTIFY) {
        NMHDR* p = (NMHDR*)lParam;
        const AFX_MSGMAP_ENTRY* e = FindCommandEntry(0, AfxEntryReflectNotify, p->code);
        if (!e) return FALSE;
        LRESULT local = 0;
        AFX_NOTIFY notify = {pResult ? pResult : &local, p};
        *notify.pResult = 0;
        call.nID = (UINT)p->idFrom;
        call.nCode = p->code;
        call.pExtra = &notify;
        return e->pfnThunk(this, call);
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR);
        if (!e || !e->pfnThunk(this, call)) return FALSE;
        if (pResult) *pResult = call.result;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (!pWnd) return FALSE;
    return pWnd->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
    (void)pMsg;
    return FALSE;
}

// From the message's window up through its parents (owners for popups) to hWndStop.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* p = FromHandlePermanent(hWnd);
        if (p && p->PreTranslateMessage(pMsg)) return TRUE;
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// Depth first; bound windows are called directly, others through SendMessage unless bOnlyPerm.
void CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    for (HWND child = ::GetTopWindow(hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* p = FromHandlePermanent(child)) AfxCallWndProc(p, child, message, wParam, lParam);
        } else {
            ::SendMessageA(child, message, wParam, lParam);
        }
        if (bDeep && ::IsWindow(child) && ::GetTopWindow(child)) SendMessageToDescendants(child, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const {
    HWND h = m_hWnd, parent;
    while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) && (parent = ::GetParent(h)) != nullptr) h = parent;
    return FromHandle(h);
}

CWnd* CWnd::GetTopLevelOwner() const {
    HWND h = m_hWnd, owner;
    while (h && (owner = ::GetWindow(h, GW_OWNER)) != nullptr) h = owner;
    return FromHandle(h);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == nID) {
            CWnd* p = bOnlyPerm ? FromHandlePermanent(child) : FromHandle(child);
            if (p) return p;
        }
        CWnd tmp(child);
        CWnd* deeper = tmp.GetDescendantWindow(nID, bOnlyPerm);
        tmp.m_hWnd = nullptr;
        if (deeper) return deeper;
    }
    return nullptr;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = GetStyle();
    DWORD nu = (style & ~dwRemove) | dwAdd;
    if (style == nu) return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)nu);
    if (nFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = GetExStyle();
    DWORD nu = (style & ~dwRemove) | dwAdd;
    if (style == nu) return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, (LONG)nu);
    if (nFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::GetWindowText(CString& rString) const {
    int n = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    HWND h = ::GetDlgItem(m_hWnd, nID);
    rString.Empty();
    if (!h) return 0;
    int n = ::GetWindowTextLengthA(h);
    ::GetWindowTextA(h, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    if (!lpszCaption) lpszCaption = AfxGetAppName();
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

// Centers over the owner (or parent), else over the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd
                                   : ((GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea, rcCenter;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    if (GetStyle() & WS_CHILD) {
        ::GetClientRect(::GetParent(m_hWnd), &rcArea);
        rcCenter = rcArea;
    } else if (hCenter && ::IsWindowVisible(hCenter) && !::IsIconic(hCenter)) {
        ::GetWindowRect(hCenter, &rcCenter);
    } else {
        rcCenter = rcArea;
    }
    int x = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    if (x + rcDlg.Width() > rcArea.right) x = rcArea.right - rcDlg.Width();
    if (x < rcArea.left) x = rcArea.left;
    if (y + rcDlg.Height() > rcArea.bottom) y = rcArea.bottom - rcDlg.Height();
    if (y < rcArea.top) y = rcArea.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Bars in nIDFirst..nIDLast take their room through WM_SIZEPARENT; nIDLeftOver gets the rest.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch) {
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient) layout.rect = *lpRectClient;
    else ::GetClientRect(m_hWnd, &layout.rect);
    layout.hDWP = nFlag == reposQuery ? nullptr : ::BeginDeferWindowPos(8);
    HWND hWndLeftOver = nullptr;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = (UINT)::GetDlgCtrlID(child);
        if (id == nIDLeftOver) hWndLeftOver = child;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(child))
            ::SendMessageA(child, WM_SIZEPARENT, 0, (LPARAM)&layout);
    }
    if (nFlag == reposQuery) {
        if (lpRectParam) *lpRectParam = layout.rect;
        return;
    }
    CRect rc(layout.rect);
    if (nFlag == reposExtra && lpRectParam) rc.DeflateRect(lpRectParam);
    if (hWndLeftOver) {
        if (layout.hDWP)
            layout.hDWP = ::DeferWindowPos(layout.hDWP, hWndLeftOver, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                           SWP_NOACTIVATE | SWP_NOZORDER);
        else
            ::SetWindowPos(hWndLeftOver, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (layout.hDWP) ::EndDeferWindowPos(layout.hDWP);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) {
    SCROLLINFO si;
    if (!GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE)) return 0;
    int limit = si.nMax - (si.nPage ? (int)si.nPage - 1 : 0);
    return limit < si.nMin ? si.nMin : limit;
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT) { ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle()); }

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (CWinThread* app = AfxGetThread()) app->WinHelp(dwData, nCmd);
}

// Exchanges the dialog's data; a failed check leaves FALSE (the user has been told).
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CUserException* e) {
        e->Delete();
    } catch (CException* e) {
        e->ReportError(MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
    }
    return FALSE;
}

// Runs update handlers for every child control through pTarget (buttons may be disabled
// when nothing handles them).
void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CCmdUI state;
        CWnd wnd(child);
        state.m_pOther = &wnd;
        state.m_nID = (UINT)::GetDlgCtrlID(child);
        bool isButton = (::SendMessageA(child, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
        state.DoUpdate(pTarget, bDisableIfNoHndler && isButton);
        wnd.m_hWnd = nullptr;
    }
}

// One message through the application's loop machinery (or a plain pump without one).
static BOOL PumpOneMessage() {
    if (CWinThread* t = AfxGetThread()) return t->PumpMessage();
    MSG msg;
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (!got) return FALSE;
    if (got == -1) return TRUE;  // no message was taken
    if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

// Pumps messages, with WM_KICKIDLE to this window when idle, until EndModalLoop.
int CWnd::RunModalLoop(DWORD dwFlags) {
    m_nFlags |= WF_CONTINUEMODAL | WF_MODALLOOP;
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    HWND self = m_hWnd;
    MSG msg;
    for (;;) {
        while (bIdle && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent && lIdleCount == 0)
                ::SendMessageA(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)self);
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!ContinueModal()) goto ExitModal;
            if (!PumpOneMessage()) {
                ::PostQuitMessage(0);
                m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
                return -1;
            }
            if (bShowIdle && (msg.message == AFX_WM_SYSTIMER || msg.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal()) goto ExitModal;
            {
                CWinThread* t = AfxGetThread();
                const MSG* cur = t ? &t->m_msgCur : &msg;
                if (!t || t->IsIdleMessage(const_cast<MSG*>(cur))) {
                    bIdle = TRUE;
                    lIdleCount = 0;
                }
            }
        } while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
ExitModal:
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageA(nullptr, WM_NULL, 0, 0);   // wake the loop
    }
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// The last message: the main window's end posts WM_QUIT; the binding goes; PostNcDestroy.
void CWnd::OnNcDestroy() {
    CWinThread* t = AfxGetThread();
    if (t && t->m_pMainWnd == this) {
        t->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    if (t && t->m_pActiveWnd == this) t->m_pActiveWnd = nullptr;
    Default();
    HWND h = m_hWnd;
    if (m_pfnSuper && (WNDPROC)::GetWindowLongPtrA(h, GWLP_WNDPROC) == &AfxWndProc)
        ::SetWindowLongPtrA(h, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

// Default processing of the base handlers.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
BOOL CWnd::OnQueryEndSession() { return (BOOL)Default(); }
void CWnd::OnEndSession(BOOL) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return (BOOL)Default(); }

// The owner-draw and colour messages go to the control (or the menu) they are about first:
// a control bound to an object answers them through its virtuals or its reflected entries.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT r = 0;
    if (pWnd && ReflectLastMsg(pWnd->m_hWnd, g_msgCur.message, g_msgCur.wParam, g_msgCur.lParam, &r)) return (HBRUSH)r;
    return (HBRUSH)Default();
}
void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT p) {
    if (p && p->CtlType == ODT_MENU) {
        if (CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)p->hwndItem)) {
            pMenu->DrawItem(p);
            return;
        }
    } else if (p && ReflectLastMsg(p->hwndItem, WM_DRAWITEM, (WPARAM)nIDCtl, (LPARAM)p)) {
        return;
    }
    Default();
}
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT p) {
    if (p && p->CtlType == ODT_MENU) {
        if (CMenu* pMenu = CMenu::FindOwnerOfItem(::GetMenu(m_hWnd), p->itemID)) {
            pMenu->MeasureItem(p);
            return;
        }
    } else if (p) {
        // Lists are measured before they are subclassed; then the parent answers by default.
        HWND hCtl = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hCtl && ReflectLastMsg(hCtl, WM_MEASUREITEM, (WPARAM)nIDCtl, (LPARAM)p)) return;
    }
    Default();
}
int CWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT p) {
    LRESULT r = 0;
    if (p && ReflectLastMsg(p->hwndItem, WM_COMPAREITEM, (WPARAM)nIDCtl, (LPARAM)p, &r)) return (int)r;
    return (int)Default();
}
void CWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT p) {
    if (p && ReflectLastMsg(p->hwndItem, WM_DELETEITEM, (WPARAM)nIDCtl, (LPARAM)p)) return;
    Default();
}
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
// The system tells top-level windows only; they pass it on to every window inside them.
void CWnd::OnSysColorChange() {
    if (!(GetStyle() & WS_CHILD)) SendMessageToDescendants(m_hWnd, WM_SYSCOLORCHANGE, 0, 0, TRUE, FALSE);
    Default();
}
void CWnd::OnSettingChange(UINT, LPCSTR) { Default(); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
