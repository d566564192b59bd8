// CDockBar: rows of docked bars along one frame edge (or the one bar of a floating
// frame).
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "AfxGlobals.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace {
constexpr int kEdgeLine = 2;   // the etched line between docked bars and the view
}

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating) {}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_bFloating = nID == AFX_IDW_DOCKBAR_FLOAT;
    // Drawn anew on every size change: the etched line moves with the edge.
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                     (HBRUSH)(COLOR_BTNFACE + 1));
    if (m_bFloating) dwStyle &= ~CBRS_BORDER_ANY;
    return CreateBar(cls, dwStyle, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, pParentWnd, nID);
}

// Notifications and commands of the bars inside go on to the frame that owns the dock bar.
LRESULT CDockBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_SETMESSAGESTRING:
        if (CWnd* pOwner = GetOwner())
            if (pOwner->m_hWnd && pOwner->m_hWnd != m_hWnd) return pOwner->SendMessage(message, wParam, lParam);
        break;
    default:
        break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

BOOL CDockBar::HoldsBar(const CControlBar* pBar) const {
    for (const auto& row : m_rows)
        for (const Slot& s : row)
            if (s.pBar == pBar) return TRUE;
    return FALSE;
}

BOOL CDockBar::GetBarPlace(const CControlBar* pBar, int& nRow, int& nPos) const {
    for (size_t r = 0; r < m_rows.size(); r++)
        for (const Slot& s : m_rows[r])
            if (s.pBar == pBar) {
                nRow = (int)r;
                nPos = s.nPos;
                return TRUE;
            }
    return FALSE;
}

std::vector<CControlBar*> CDockBar::GetBars() const {
    std::vector<CControlBar*> bars;
    for (const auto& row : m_rows)
        for (const Slot& s : row) bars.push_back(s.pBar);
    return bars;
}

BOOL CDockBar::HasVisibleBars() const {
    for (const auto& row : m_rows)
        for (const Slot& s : row)
            if (s.pBar->IsVisible()) return TRUE;
    return FALSE;
}

void CDockBar::Compact() {
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [](const std::vector<Slot>& r) { return r.empty(); }),
                 m_rows.end());
}

void CDockBar::RemoveControlBar(CControlBar* pBar) {
    for (auto& row : m_rows)
        row.erase(std::remove_if(row.begin(), row.end(), [&](const Slot& s) { return s.pBar == pBar; }), row.end());
    Compact();
    if (pBar->m_pDockBar == this) pBar->m_pDockBar = nullptr;
    if (m_bFloating && m_rows.empty() && m_hWnd) {
        CWnd* pMini = GetParent();
        if (pMini && pMini->m_hWnd) {
            pMini->ShowWindow(SW_HIDE);
            pMini->PostMessage(CMiniDockFrameWnd::kMsgDestroyIfEmpty);  // the bar may be inside it still
        }
    }
}

// Moves the bar in: out of its old dock bar (remembering where it was docked), into this
// window, with this dock bar's edge as its alignment.
static void TakeBar(CDockBar* pDock, CControlBar* pBar) {
    CDockBar* old = pBar->m_pDockBar;
    if (old && !old->m_bFloating) {
        int row, pos;
        if (old->GetBarPlace(pBar, row, pos)) {
            pBar->m_nMRUDockID = (UINT)old->GetDlgCtrlID();
            pBar->m_nMRURow = row;
            pBar->m_nMRUPos = pos;
        }
    }
    if (old) old->RemoveControlBar(pBar);
    if (::GetParent(pBar->m_hWnd) != pDock->m_hWnd) ::SetParent(pBar->m_hWnd, pDock->m_hWnd);
    pBar->m_pDockBar = pDock;
    DWORD style = pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING);
    // Floating: its own orientation; docked: the edge's alignment (the dock bar draws the
    // etched line along the edge for all its bars).
    if (pDock->m_bFloating) style |= CBRS_FLOATING | (pBar->m_dwStyle & CBRS_ALIGN_ANY);
    else style |= pDock->m_dwStyle & CBRS_ALIGN_ANY;
    pBar->m_dwStyle = style;
    ::SetWindowPos(pBar->m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect) {
    if (!lpRect || m_bFloating) {
        TakeBar(this, pBar);
        if (m_bFloating) m_rows.clear();   // a floating frame holds one bar
        m_rows.push_back({{pBar, 0}});
        return;
    }
    // Rows as they lie now, before the bar leaves its old place.
    Layout(m_nLayoutLength, FALSE);
    std::vector<int> starts = m_rowStart, sizes = m_rowSize;
    std::vector<CControlBar*> rowFirst;
    for (auto& row : m_rows) rowFirst.push_back(row.empty() ? nullptr : row.front().pBar);
    CRect rc(lpRect);
    ScreenToClient(&rc);
    BOOL horz = IsHorzDock();
    int mid = horz ? (rc.top + rc.bottom) / 2 : (rc.left + rc.right) / 2;
    int pos = horz ? rc.left : rc.top;
    if (pos < 0) pos = 0;
    // -1: a new first row; size(): a new last row; else that row.
    int target = (int)starts.size();
    if (!starts.empty() && mid < 0) target = -1;
    for (size_t r = 0; r < starts.size(); r++)
        if (mid >= starts[r] && mid < starts[r] + (sizes[r] > 0 ? sizes[r] : 1)) {
            target = (int)r;
            break;
        }
    // The row is found again after the bar left (its own row may have gone).
    CControlBar* anchor = (target >= 0 && target < (int)rowFirst.size()) ? rowFirst[target] : nullptr;
    if (anchor == pBar && target >= 0 && m_rows[(size_t)target].size() > 1) anchor = m_rows[(size_t)target][1].pBar;
    else if (anchor == pBar) anchor = nullptr;
    bool newFirst = target == -1;
    TakeBar(this, pBar);
    if (anchor) {
        for (auto& row : m_rows)
            if (!row.empty() && (row.front().pBar == anchor || std::any_of(row.begin(), row.end(), [&](const Slot& s) { return s.pBar == anchor; }))) {
                auto it = std::find_if(row.begin(), row.end(), [&](const Slot& s) { return s.nPos > pos; });
                row.insert(it, Slot{pBar, pos});
                return;
            }
    }
    if (newFirst) m_rows.insert(m_rows.begin(), {{pBar, pos}});
    else m_rows.push_back({{pBar, pos}});
}

void CDockBar::DockControlBarAt(CControlBar* pBar, int nRow, int nPos, BOOL bInsertRow) {
    TakeBar(this, pBar);
    if (nRow < 0) nRow = 0;
    if (nPos < 0) nPos = 0;
    if (nPos > 32767) nPos = 32767;
    if (bInsertRow && nRow < (int)m_rows.size()) {
        m_rows.insert(m_rows.begin() + nRow, {{pBar, nPos}});
        return;
    }
    if (nRow >= (int)m_rows.size()) {
        m_rows.push_back({{pBar, nPos}});
        return;
    }
    auto& row = m_rows[(size_t)nRow];
    auto it = std::find_if(row.begin(), row.end(), [&](const Slot& s) { return s.nPos > nPos; });
    row.insert(it, Slot{pBar, nPos});
}

// Rows one after the other across the dock bar; in a row, bars in order, each at its
// wanted position or right after the one before; a bar that would pass the end of a row
// that has bars before it goes on a new line of that row, a first one is pulled back. Hidden bars keep their place
// but take no room; a row of hidden bars is no row.
CSize CDockBar::Layout(int nLength, BOOL bMove) {
    m_rowStart.clear();
    m_rowSize.clear();
    // The etched line takes kEdgeLine pixels on the side that faces the view; rows start
    // after it on the bottom and right edges.
    bool line = !m_bFloating && HasVisibleBars() && (m_dwStyle & CBRS_BORDER_ANY);
    int lead = line && (m_dwStyle & (CBRS_BORDER_TOP | CBRS_BORDER_LEFT)) ? kEdgeLine : 0;
    int across = lead, longest = 0;
    for (auto& row : m_rows) {
        int rowStart = across, line = across, thick = 0, cur = 0;
        for (Slot& s : row) {
            CControlBar* pBar = s.pBar;
            BOOL horz = m_bFloating ? pBar->IsHorz() : IsHorzDock();
            if (!pBar->IsVisible()) continue;
            CSize sz = pBar->CalcFixedLayout(FALSE, horz);
            int along = horz ? sz.cx : sz.cy, depth = horz ? sz.cy : sz.cx;
            int p = std::max(s.nPos, cur);
            bool wrapped = false;
            if (nLength > 0 && cur > 0 && p + along > nLength) {
                line += thick;
                thick = 0;
                p = 0;
                wrapped = true;
            } else if (nLength > 0 && p + along > nLength && p > 0) {
                p = std::max(0, nLength - along);   // the first bar of a line stays in view
                wrapped = true;
            }
            if (bMove) {
                int x = horz ? p : line, y = horz ? line : p;
                CRect now;
                ::GetWindowRect(pBar->m_hWnd, &now);
                ScreenToClient(&now);
                if (now.left != x || now.top != y || now.Width() != sz.cx || now.Height() != sz.cy)
                    ::SetWindowPos(pBar->m_hWnd, nullptr, x, y, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
                if (!wrapped) s.nPos = p;   // a wrapped or pulled-back bar keeps the place it wants
            }
            cur = p + along;
            thick = std::max(thick, depth);
            longest = std::max(longest, cur);
        }
        across = line + thick;
        m_rowStart.push_back(rowStart);
        m_rowSize.push_back(across - rowStart);
    }
    if (line) across += kEdgeLine - lead;
    BOOL horz = IsHorzDock();
    if (m_bFloating && !m_rows.empty() && !m_rows.front().empty()) horz = m_rows.front().front().pBar->IsHorz();
    return horz ? CSize(longest, across) : CSize(across, longest);
}

// The face, and the etched line along the edge while the dock bar holds visible bars.
BOOL CDockBar::OnEraseBkgnd(CDC* pDC) {
    CControlBar::OnEraseBkgnd(pDC);
    if (!m_bFloating && HasVisibleBars()) {
        CRect rc;
        GetClientRect(&rc);
        DrawBorders(pDC, rc);
    }
    return TRUE;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CSize sz = Layout(m_nLayoutLength, FALSE);
    if (bStretch) {
        if (bHorz) sz.cx = 32767;
        else sz.cy = 32767;
    }
    return sz;
}

// The strip along the frame edge: as deep as its rows, as long as the room.
LRESULT CDockBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* lp = (AFX_SIZEPARENTPARAMS*)lParam;
    if (m_bFloating || !(GetStyle() & WS_VISIBLE)) return 0;
    BOOL horz = IsHorzDock();
    CRect room(lp->rect);
    m_nLayoutLength = horz ? room.Width() : room.Height();
    CSize sz = Layout(m_nLayoutLength, lp->hDWP != nullptr);
    TakeEdge(lp, m_hWnd, m_dwStyle, sz);
    return 0;
}
