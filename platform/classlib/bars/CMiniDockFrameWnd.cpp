// CMiniDockFrameWnd: the small frame of a floating bar.
#include "CMiniDockFrameWnd.h"
#include "AfxGlobals.h"
#include <vector>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonMsg)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblMsg)
    ON_MESSAGE(kMsgDestroyIfEmpty, OnDestroyIfEmpty)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* pParent, CPoint point) {
    m_pDockSite = pParent;
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW, cls, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, point.x, point.y,
                        40, 20, AfxGetSafeHwnd(pParent), nullptr))
        return FALSE;
    if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_FLOAT)) {
        DestroyWindow();
        return FALSE;
    }
    m_wndDockBar.SetOwner(pParent);
    return TRUE;
}

CControlBar* CMiniDockFrameWnd::GetBar() const {
    std::vector<CControlBar*> bars = m_wndDockBar.GetBars();
    return bars.empty() ? nullptr : bars.front();
}

// The window fits the bar exactly, carries its caption and is shown while the bar is.
void CMiniDockFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd || !m_wndDockBar.m_hWnd) return;
    CControlBar* pBar = GetBar();
    if (!pBar) return;
    CSize sz = m_wndDockBar.Layout(0, TRUE);
    if (sz.cx < 8) sz.cx = 8;
    if (sz.cy < 8) sz.cy = 8;
    m_wndDockBar.SetWindowPos(nullptr, 0, 0, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rc(0, 0, sz.cx, sz.cy);
    ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
    CRect now;
    GetWindowRect(&now);
    if (now.Width() != rc.Width() || now.Height() != rc.Height())
        SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CString caption;
    pBar->GetWindowText(caption);
    AfxSetWindowText(m_hWnd, caption);
    if (pBar->IsVisible()) {
        if (!IsWindowVisible()) ShowWindow(SW_SHOWNA);
    } else if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
    }
}

void CMiniDockFrameWnd::OnSize(UINT nType, int cx, int cy) { CWnd::OnSize(nType, cx, cy); }

// The close box hides the bar; the frame stays for when it is shown again.
void CMiniDockFrameWnd::OnClose() {
    CControlBar* pBar = GetBar();
    if (pBar && m_pDockSite) m_pDockSite->ShowControlBar(pBar, FALSE, FALSE);
    else ShowWindow(SW_HIDE);
}

// The caption drags the bar (onto an edge it docks); the close box works as usual.
LRESULT CMiniDockFrameWnd::OnNcLButtonMsg(WPARAM wParam, LPARAM lParam) {
    CControlBar* pBar = GetBar();
    if (wParam == HTCAPTION && pBar) {
        pBar->StartDrag(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        return 0;
    }
    return Default();
}

LRESULT CMiniDockFrameWnd::OnNcLButtonDblMsg(WPARAM wParam, LPARAM) {
    CControlBar* pBar = GetBar();
    if (wParam == HTCAPTION && pBar) {
        pBar->ToggleDocking();
        return 0;
    }
    return Default();
}

LRESULT CMiniDockFrameWnd::OnDestroyIfEmpty(WPARAM, LPARAM) {
    if (!GetBar()) DestroyWindow();
    return 0;
}

// Clicks on a floating bar leave the main frame active (and the focus in its view).
LRESULT CMiniDockFrameWnd::OnMouseActivate(WPARAM, LPARAM) { return MA_NOACTIVATE; }

// Commands of a floating bar are the main frame's.
BOOL CMiniDockFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pDockSite && m_pDockSite->m_hWnd) return m_pDockSite->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMiniDockFrameWnd::PostNcDestroy() { delete this; }
