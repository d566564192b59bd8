// CControlBar: bar style, layout in the frame, idle updates through the owner frame,
// borders, and dragging a bar to another edge or off the frame.
#include "CControlBar.h"
#include "CDockBar.h"
#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

// A bar still held by a dock bar or listed by its frame leaves both first, so that
// neither keeps a pointer to it (its window goes in the base class).
CControlBar::~CControlBar() {
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    m_pDockBar = nullptr;
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

// The system's control classes are registered once before the first bar.
static void InitBarControls() {
    static bool done = false;
    if (done) return;
    done = true;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
}

BOOL CControlBar::CreateBar(LPCSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID) {
    InitBarControls();
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD ws = (dwStyle & ~CBRS_ALL) | WS_CHILD | dwCtrlStyle;
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    SetOwner(pParentWnd);
    if (!CWnd::CreateEx(0, lpszClass, nullptr, ws, 0, 0, 0, 0, AfxGetSafeHwnd(pParentWnd), (HMENU)(UINT_PTR)nID))
        return FALSE;
    if (m_pDockSite) m_pDockSite->AddControlBar(this);
    return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    DWORD old = m_dwStyle;
    m_dwStyle = dwStyle & CBRS_ALL;
    // Borders or orientation changed: the non-client area follows.
    if (m_hWnd && ((old ^ m_dwStyle) & (CBRS_BORDER_ANY | CBRS_ALIGN_ANY | CBRS_FLOATING)))
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsFloating() const { return m_pDockBar && m_pDockBar->m_bFloating; }

BOOL CControlBar::IsHorz() const {
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || (m_dwStyle & CBRS_ORIENT_VERT) == 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const { return m_pDockSite ? m_pDockSite : GetParentFrame(); }

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom) {
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

// Each border of the bar style takes two pixels (an etched line); then the bar's own
// margins, the left one (the gripper's room) going to the top when the bar is a column. A
// floating bar has no gripper: its leading margin is the same as its trailing one.
void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const {
    DWORD s = m_dwStyle;
    if (s & CBRS_BORDER_LEFT) rect.left += 2;
    if (s & CBRS_BORDER_TOP) rect.top += 2;
    if (s & CBRS_BORDER_RIGHT) rect.right -= 2;
    if (s & CBRS_BORDER_BOTTOM) rect.bottom -= 2;
    const int lead = (s & CBRS_FLOATING) ? m_cxRightBorder : m_cxLeftBorder;
    if (bHorz) {
        rect.left += lead;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        rect.left += m_cyTopBorder;
        rect.top += lead;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CRect rc(0, 0, 0, 0);
    CalcInsideRect(rc, bHorz);
    CSize size(-rc.Width(), -rc.Height());
    if (bStretch) {
        if (bHorz) size.cx = 32767;
        else size.cy = 32767;
    }
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode) {
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

// Etched lines (shadow, then highlight) on the sides the bar style names.
void CControlBar::DrawBorders(CDC* pDC, CRect& rect) {
    HDC hdc = AfxGetSafeHdc(pDC);
    DWORD s = m_dwStyle;
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    auto line = [&](int l, int t, int r, int b, COLORREF c) {
        CRect rc(l, t, r, b);
        pDC->FillSolidRect(&rc, c);
    };
    (void)hdc;
    if (s & CBRS_BORDER_TOP) {
        line(rect.left, rect.top, rect.right, rect.top + 1, shadow);
        line(rect.left, rect.top + 1, rect.right, rect.top + 2, light);
    }
    if (s & CBRS_BORDER_BOTTOM) {
        line(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1, shadow);
        line(rect.left, rect.bottom - 1, rect.right, rect.bottom, light);
    }
    if (s & CBRS_BORDER_LEFT) {
        line(rect.left, rect.top, rect.left + 1, rect.bottom, shadow);
        line(rect.left + 1, rect.top, rect.left + 2, rect.bottom, light);
    }
    if (s & CBRS_BORDER_RIGHT) {
        line(rect.right - 2, rect.top, rect.right - 1, rect.bottom, shadow);
        line(rect.right - 1, rect.top, rect.right, rect.bottom, light);
    }
    if (s & CBRS_BORDER_LEFT) rect.left += 2;
    if (s & CBRS_BORDER_TOP) rect.top += 2;
    if (s & CBRS_BORDER_RIGHT) rect.right -= 2;
    if (s & CBRS_BORDER_BOTTOM) rect.bottom -= 2;
}

// The non-client area: the borders, and the bar's background inside them.
void CControlBar::EraseNonClient() {
    CWindowDC dc(this);
    CRect rcClient, rcWindow;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    GetWindowRect(&rcWindow);
    rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
    ::ExcludeClipRect(dc.GetSafeHdc(), rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
    DrawBorders(&dc, rcWindow);
    ::IntersectClipRect(dc.GetSafeHdc(), rcWindow.left, rcWindow.top, rcWindow.right, rcWindow.bottom);
    SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc());
}

void CControlBar::OnNcPaint() { EraseNonClient(); }

void CControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    CRect rc(lpncsp->rgrc[0]);
    CalcInsideRect(rc, IsHorz());
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    lpncsp->rgrc[0] = rc;
}

// The whole window answers as client area, so that a press on the borders or the
// gripper reaches the bar (and drags it).
LRESULT CControlBar::OnNcHitTest(CPoint) { return HTCLIENT; }

BOOL CControlBar::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    ::GetClipBox(AfxGetSafeHdc(pDC), &rc);
    ::FillRect(AfxGetSafeHdc(pDC), &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

BOOL CControlBar::HitTestItem(CPoint) { return FALSE; }

void CControlBar::OnLButtonDown(UINT, CPoint point) {
    if (m_pDockBar && !HitTestItem(point)) {
        CPoint pt = point;
        ClientToScreen(&pt);
        StartDrag(pt);
        return;
    }
    Default();
}

void CControlBar::OnLButtonDblClk(UINT, CPoint point) {
    if (m_pDockBar && !HitTestItem(point)) {
        ToggleDocking();
        return;
    }
    Default();
}

CRect CControlBar::TakeEdge(AFX_SIZEPARENTPARAMS* lp, HWND hWnd, DWORD dwAlign, CSize size) {
    CRect rc(lp->rect);
    if (dwAlign & CBRS_ALIGN_TOP) {
        rc.bottom = rc.top + size.cy;
        lp->rect.top += size.cy;
    } else if (dwAlign & CBRS_ALIGN_BOTTOM) {
        rc.top = rc.bottom - size.cy;
        lp->rect.bottom -= size.cy;
    } else if (dwAlign & CBRS_ALIGN_LEFT) {
        rc.right = rc.left + size.cx;
        lp->rect.left += size.cx;
    } else {
        rc.left = rc.right - size.cx;
        lp->rect.right -= size.cx;
    }
    if (lp->hDWP)
        lp->hDWP = ::DeferWindowPos(lp->hDWP, hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                    SWP_NOACTIVATE | SWP_NOZORDER);
    return rc;
}

// A bar on a frame edge (not in a dock bar) takes its room along that edge.
LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* lp = (AFX_SIZEPARENTPARAMS*)lParam;
    if (!(GetStyle() & WS_VISIBLE) || !(m_dwStyle & CBRS_ALIGN_ANY)) return 0;
    CRect room(lp->rect);
    BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(lp->bStretch, horz);
    if (size.cx > room.Width()) size.cx = room.Width();
    if (size.cy > room.Height()) size.cy = room.Height();
    TakeEdge(lp, m_hWnd, m_dwStyle, size);
    return 0;
}

// Items are updated through the owner frame's route, docked or floating; hidden bars wait.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!(GetStyle() & WS_VISIBLE)) return 0;
    CFrameWnd* pTarget = nullptr;
    if (m_hWndOwner) pTarget = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWndOwner));
    if (!pTarget) pTarget = GetDockingFrame();
    if (pTarget) OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

void CControlBar::OnDestroy() {
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    m_pDockBar = nullptr;
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    Default();
}

void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

// Docked: float where it floated last (or near where it is). Floating: back to the dock
// bar, row and position it came from (or the first edge it may dock on).
void CControlBar::ToggleDocking() {
    CFrameWnd* pFrame = GetDockingFrame();
    if (!pFrame || !m_pDockBar) return;
    if (IsFloating()) {
        UINT id = m_nMRUDockID;
        CDockBar* pDock = id ? dynamic_cast<CDockBar*>(pFrame->GetControlBar(id)) : nullptr;
        if (pDock && !(m_dwDockStyle & (pDock->m_dwStyle & CBRS_ALIGN_ANY))) pDock = nullptr;
        if (!pDock) {
            static const UINT ids[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT};
            for (UINT i : ids) {
                auto* d = dynamic_cast<CDockBar*>(pFrame->GetControlBar(i));
                if (d && (m_dwDockStyle & (d->m_dwStyle & CBRS_ALIGN_ANY))) {
                    pDock = d;
                    break;
                }
            }
        }
        if (!pDock) return;
        if (m_nMRUDockID == (UINT)pDock->GetDlgCtrlID() && m_nMRURow >= 0) pDock->DockControlBarAt(this, m_nMRURow, m_nMRUPos);
        else pDock->DockControlBar(this);
        pFrame->RecalcLayout();
    } else {
        CPoint pt = m_ptMRUFloatPos;
        if (pt.x == -1 && pt.y == -1) {
            CRect rc;
            GetWindowRect(&rc);
            pt = CPoint(rc.left + 20, rc.top + 20);
        }
        pFrame->FloatControlBar(this, pt, m_dwMRUFloatStyle);
    }
}

namespace {
// The rectangle shown while a bar is dragged (drawn and wiped by inverting).
void DrawDragRect(const CRect& rc) {
    HDC hdc = ::GetDC(nullptr);
    CRect r = rc;
    for (int i = 0; i < 2; i++) {
        ::DrawFocusRect(hdc, &r);
        r.DeflateRect(1, 1);
    }
    ::ReleaseDC(nullptr, hdc);
}

CPoint MessagePoint(const MSG& msg) {
    CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
    ::ClientToScreen(msg.hwnd, &pt);
    return pt;
}
}

void CControlBar::StartDrag(CPoint ptStart) {
    CFrameWnd* pFrame = GetDockingFrame();
    if (!pFrame || !m_pDockBar) return;
    BOOL bFloating = IsFloating();
    CWnd* pMove = bFloating ? m_pDockBar->GetParent() : this;   // what a floating drop moves
    CRect rcStart;
    pMove->GetWindowRect(&rcStart);
    CSize offset(ptStart.x - rcStart.left, ptStart.y - rcStart.top);
    CSize szHorz = CalcFixedLayout(FALSE, TRUE), szVert = CalcFixedLayout(FALSE, FALSE);
    // The rectangle the bar would take with the mouse at pt, and the edge it would dock on.
    auto target = [&](CPoint pt, DWORD& dwEdge) {
        BOOL ctrl = ::GetKeyState(VK_CONTROL) < 0;
        dwEdge = ctrl ? 0 : pFrame->CanDock(pt, m_dwDockStyle);
        CSize sz;
        if (dwEdge) sz = (dwEdge & CBRS_ORIENT_VERT) ? szVert : szHorz;
        else if (bFloating) sz = rcStart.Size();
        else sz = (m_dwMRUFloatStyle & CBRS_ORIENT_VERT) ? szVert : szHorz;
        CSize off(offset.cx < sz.cx ? offset.cx : sz.cx / 2, offset.cy < sz.cy ? offset.cy : sz.cy / 2);
        return CRect(CPoint(pt.x - off.cx, pt.y - off.cy), sz);
    };
    SetCapture();
    DWORD dwEdge = 0;
    CRect rcShown = target(ptStart, dwEdge);
    DrawDragRect(rcShown);
    bool done = false, cancelled = false;
    CPoint ptEnd = ptStart;
    while (!done) {
        MSG msg;
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            cancelled = true;
            break;
        }
        if (::GetCapture() != m_hWnd) {
            cancelled = true;
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE: {
            CRect rc = target(MessagePoint(msg), dwEdge);
            if (rc != rcShown) {
                DrawDragRect(rcShown);
                rcShown = rc;
                DrawDragRect(rcShown);
            }
            break;
        }
        case WM_LBUTTONUP:
            ptEnd = MessagePoint(msg);
            done = true;
            break;
        case WM_RBUTTONDOWN:
            cancelled = true;
            done = true;
            break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                cancelled = true;
                done = true;
            }
            break;
        default:
            ::DispatchMessageA(&msg);
            break;
        }
    }
    DrawDragRect(rcShown);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (cancelled) return;
    CRect rc = target(ptEnd, dwEdge);
    if (dwEdge) {
        UINT id = (dwEdge & CBRS_ALIGN_TOP) ? AFX_IDW_DOCKBAR_TOP : (dwEdge & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                : (dwEdge & CBRS_ALIGN_LEFT) ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_RIGHT;
        pFrame->DockControlBar(this, id, &rc);
        pFrame->RecalcLayout();
    } else if (bFloating) {
        pMove->SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_ptMRUFloatPos = rc.TopLeft();
    } else {
        pFrame->FloatControlBar(this, rc.TopLeft(), m_dwMRUFloatStyle);
    }
}
