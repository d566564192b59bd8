// CFrameWnd and its control bars: the bar list, the dock bars, docking, floating,
// showing and hiding bars, and where a dragged bar would dock.
#include "CMiniDockFrameWnd.h"
#include "AfxGlobals.h"
#include <algorithm>
#include <vector>

namespace {
// The dock bars in layout order: top and bottom span the frame, left and right lie between.
const struct {
    UINT nID;
    DWORD dwStyle;
} kDockBars[4] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                  {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                  {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                  {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};

// How far beyond an edge's dock bar a dragged bar still docks on that edge.
constexpr int kDockZone = 20;
}

// Bars that outlive the frame object no longer point at it.
CFrameWnd::~CFrameWnd() {
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_pDockSite == this) pBar->m_pDockSite = nullptr;
    }
}

// The status bar among the frame's bars, else any descendant with its id.
CWnd* CFrameWnd::GetMessageBar() {
    if (CWnd* pBar = GetControlBar(AFX_IDW_STATUS_BAR)) return pBar;
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
    if (!m_listControlBars.Find(pBar)) m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    if (POSITION pos = m_listControlBars.Find(pBar)) m_listControlBars.RemoveAt(pos);
    if (pBar->m_pDockSite == this) pBar->m_pDockSite = nullptr;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_hWnd && (UINT)pBar->GetDlgCtrlID() == nID) return pBar;
    }
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    for (const auto& d : kDockBars) {
        if (!(dwDockStyle & d.dwStyle & CBRS_ALIGN_ANY) || GetControlBar(d.nID)) continue;
        auto* pDock = new CDockBar;
        pDock->m_bAutoDelete = TRUE;
        if (!pDock->Create(this, WS_CHILD | WS_VISIBLE | d.dwStyle, d.nID)) delete pDock;
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    CDockBar* pDock = nullptr;
    if (nDockBarID) {
        pDock = dynamic_cast<CDockBar*>(GetControlBar(nDockBarID));
    } else {
        // The edge the bar is aligned to, else the first edge it may dock on.
        for (const auto& d : kDockBars)
            if ((d.dwStyle & CBRS_ALIGN_ANY) == (pBar->m_dwStyle & CBRS_ALIGN_ANY)) {
                pDock = dynamic_cast<CDockBar*>(GetControlBar(d.nID));
                break;
            }
        if (!pDock)
            for (const auto& d : kDockBars)
                if (pBar->m_dwDockStyle & d.dwStyle & CBRS_ALIGN_ANY) {
                    pDock = dynamic_cast<CDockBar*>(GetControlBar(d.nID));
                    if (pDock) break;
                }
    }
    DockControlBar(pBar, pDock, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) {
    if (!pBar || !pBar->m_hWnd || !pDockBar) return;
    CWnd* pOldMini = pBar->IsFloating() ? pBar->m_pDockBar->GetParent() : nullptr;
    pDockBar->DockControlBar(pBar, lpRect);
    if (pOldMini) pOldMini->ShowWindow(SW_HIDE);
    DelayRecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    if (!pBar || !pBar->m_hWnd) return;
    CMiniDockFrameWnd* pMini = nullptr;
    if (pBar->IsFloating()) {
        pMini = dynamic_cast<CMiniDockFrameWnd*>(pBar->m_pDockBar->GetParent());
    }
    if (!pMini) {
        CRuntimeClass* cls = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
        CObject* obj = cls->CreateObject();
        pMini = dynamic_cast<CMiniDockFrameWnd*>(obj);
        if (!pMini) {
            delete obj;
            return;
        }
        if (!pMini->Create(this, point)) return;   // the object went with its window
        DWORD align = dwStyle & CBRS_ALIGN_ANY;
        pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (align ? align : CBRS_ALIGN_TOP);
        pMini->m_wndDockBar.DockControlBar(pBar);
    }
    DWORD align = dwStyle & CBRS_ALIGN_ANY;
    pBar->SetBarStyle((pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_FLOATING |
                      (align ? align : CBRS_ALIGN_TOP));
    pBar->m_dwMRUFloatStyle = align ? align : CBRS_ALIGN_TOP;
    pBar->m_ptMRUFloatPos = point;
    pMini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pMini->RecalcLayout();
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (!pBar || !pBar->m_hWnd) return;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                                                (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (pBar->IsFloating()) {
        if (auto* pMini = dynamic_cast<CMiniDockFrameWnd*>(pBar->m_pDockBar->GetParent())) pMini->RecalcLayout();
    }
    if (bDelay) DelayRecalcLayout();
    else RecalcLayout();
}

// Each edge's zone: the frame's client area along that edge, as deep as its dock bar
// and a little more, for the edges the bar may dock on (top, bottom, left, right).
DWORD CFrameWnd::CanDock(CPoint ptScreen, DWORD dwDockStyle) {
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    for (const auto& d : kDockBars) {
        DWORD align = d.dwStyle & CBRS_ALIGN_ANY;
        if (!(dwDockStyle & align)) continue;
        CWnd* pDock = GetControlBar(d.nID);
        if (!pDock) continue;
        CRect rc;
        pDock->GetWindowRect(&rc);
        CRect zone = client;
        if (align == CBRS_ALIGN_TOP) {
            zone.top -= 4;
            zone.bottom = std::max(rc.bottom, client.top) + kDockZone;
        } else if (align == CBRS_ALIGN_BOTTOM) {
            zone.bottom += 4;
            zone.top = std::min(rc.top, client.bottom) - kDockZone;
        } else if (align == CBRS_ALIGN_LEFT) {
            zone.left -= 4;
            zone.right = std::max(rc.right, client.left) + kDockZone;
        } else {
            zone.right += 4;
            zone.left = std::min(rc.left, client.right) - kDockZone;
        }
        if (zone.PtInRect(ptScreen)) return align;
    }
    return 0;
}

// Bars of the list that float are no descendants of the frame: their idle update comes
// from here.
void CFrameWnd::UpdateFloatingBars(WPARAM wParam) {
    std::vector<CControlBar*> floating;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (pBar->m_hWnd && pBar->IsFloating()) floating.push_back(pBar);
    }
    for (CControlBar* pBar : floating)
        if (m_listControlBars.Find(pBar) && pBar->m_hWnd)
            AfxCallWndProc(pBar, pBar->m_hWnd, WM_IDLEUPDATECMDUI, wParam, 0);
    if (!floating.empty() && !(GetStyle() & WS_CHILD)) RaiseFloatingBars();
}

// A floating bar's frame belongs above this frame. Some window systems restack an
// activated window without telling it (Wine's X11 driver with unmanaged windows), so the
// idle pass checks and puts a frame that slipped below back on top.
void CFrameWnd::RaiseFloatingBars() {
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (!pBar->m_hWnd || !pBar->IsFloating()) continue;
        HWND mini = ::GetParent(pBar->m_pDockBar->m_hWnd);
        if (!mini || !::IsWindowVisible(mini)) continue;
        bool above = false;
        for (HWND h = ::GetWindow(m_hWnd, GW_HWNDPREV); h && !above; h = ::GetWindow(h, GW_HWNDPREV)) above = h == mini;
        if (!above)
            ::SetWindowPos(mini, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    if (CControlBar* pBar = GetControlBar(pCmdUI->m_nID)) {
        pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
        return;
    }
    pCmdUI->ContinueRouting();
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar) return FALSE;
    ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

// The lock-key panes show their text while the key's toggle is on.
void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int vk = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
           : pCmdUI->m_nID == ID_INDICATOR_SCRL ? VK_SCROLL : 0;
    if (!vk) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable((::GetKeyState(vk) & 1) != 0);
}
