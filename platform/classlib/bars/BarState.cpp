// The frame's bar layout in the profile: "<name>-Summary" holds the number of bars and
// the screen size; "<name>-Bar<n>" one bar: its id, whether it is visible (its own
// WS_VISIBLE, so that a frame hidden in the tray still records its bars as shown),
// whether it floats, its dock bar, row and position there, its floating point and
// orientation. Loading takes what fits this frame and skips the rest: unknown ids, a
// count beyond the sections written, a second entry for one id, dock bars the frame or
// the bar does not have; floating bars are pulled onto the screen.
#include "CDockBar.h"
#include "CWinApp.h"
#include "AfxGlobals.h"
#include <algorithm>
#include <set>
#include <vector>

namespace {
constexpr int kMaxBars = 256;    // more entries than any frame has bars
constexpr int kMaxRow = 64;      // rows of one dock bar
constexpr int kMaxPos = 32767;   // pixels along a row

CString BarSection(LPCSTR lpszProfileName, int n) {
    CString s;
    s.Format("%s-Bar%d", lpszProfileName, n);
    return s;
}

CString SummarySection(LPCSTR lpszProfileName) {
    CString s;
    s.Format("%s-Summary", lpszProfileName);
    return s;
}

// One entry as read back.
struct BarEntry {
    CControlBar* pBar;
    BOOL bVisible, bFloating, bHorz;
    UINT nDockID;
    int nRow, nPos;
    CPoint ptFloat;
};

int Clamp(long long v, long long lo, long long hi) { return (int)std::min(std::max(v, lo), hi); }
}

void CFrameWnd::SaveBarState(LPCSTR lpszProfileName) const {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    int n = 0;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* pBar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (!pBar->m_hWnd || pBar->IsKindOf(RUNTIME_CLASS(CDockBar))) continue;
        UINT id = (UINT)pBar->GetDlgCtrlID();
        if (id == 0) continue;
        CString section = BarSection(lpszProfileName, n++);
        BOOL floating = pBar->IsFloating();
        UINT dockID = pBar->m_nMRUDockID;
        int row = pBar->m_nMRURow, place = pBar->m_nMRUPos;
        CPoint pt = pBar->m_ptMRUFloatPos;
        BOOL horz = (pBar->m_dwMRUFloatStyle & CBRS_ORIENT_VERT) == 0;
        if (floating) {
            CRect rc;
            pBar->m_pDockBar->GetParent()->GetWindowRect(&rc);
            pt = rc.TopLeft();
            horz = pBar->IsHorz();
        } else if (pBar->m_pDockBar) {
            dockID = (UINT)pBar->m_pDockBar->GetDlgCtrlID();
            pBar->m_pDockBar->GetBarPlace(pBar, row, place);
        }
        app->WriteProfileInt(section, "BarID", (int)id);
        app->WriteProfileInt(section, "Visible", (pBar->GetStyle() & WS_VISIBLE) ? 1 : 0);
        app->WriteProfileInt(section, "Floating", floating ? 1 : 0);
        app->WriteProfileInt(section, "Horz", horz ? 1 : 0);
        app->WriteProfileInt(section, "DockBarID", (int)dockID);
        app->WriteProfileInt(section, "Row", row);
        app->WriteProfileInt(section, "Position", place);
        app->WriteProfileInt(section, "XPos", pt.x);
        app->WriteProfileInt(section, "YPos", pt.y);
    }
    CString summary = SummarySection(lpszProfileName);
    app->WriteProfileInt(summary, "Bars", n);
    app->WriteProfileInt(summary, "ScreenCX", ::GetSystemMetrics(SM_CXSCREEN));
    app->WriteProfileInt(summary, "ScreenCY", ::GetSystemMetrics(SM_CYSCREEN));
}

void CFrameWnd::LoadBarState(LPCSTR lpszProfileName) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    CString summary = SummarySection(lpszProfileName);
    int count = Clamp((int)app->GetProfileInt(summary, "Bars", 0), 0, kMaxBars);
    int savedCX = (int)app->GetProfileInt(summary, "ScreenCX", 0), savedCY = (int)app->GetProfileInt(summary, "ScreenCY", 0);
    int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    std::vector<BarEntry> entries;
    std::set<UINT> seen;
    for (int i = 0; i < count; i++) {
        CString section = BarSection(lpszProfileName, i);
        UINT id = (UINT)app->GetProfileInt(section, "BarID", 0);
        if (id == 0 || seen.count(id)) continue;
        CControlBar* pBar = GetControlBar(id);
        if (!pBar || pBar->IsKindOf(RUNTIME_CLASS(CDockBar))) continue;
        seen.insert(id);
        BarEntry e;
        e.pBar = pBar;
        e.bVisible = app->GetProfileInt(section, "Visible", 1) != 0;
        e.bFloating = app->GetProfileInt(section, "Floating", 0) != 0;
        e.bHorz = app->GetProfileInt(section, "Horz", 1) != 0;
        e.nDockID = (UINT)app->GetProfileInt(section, "DockBarID", 0);
        e.nRow = Clamp((int)app->GetProfileInt(section, "Row", 0), 0, kMaxRow);
        e.nPos = Clamp((int)app->GetProfileInt(section, "Position", 0), 0, kMaxPos);
        // A docked bar starts on the screen: at worst its first pixels show, so it is not lost.
        const bool alongX = e.nDockID == AFX_IDW_DOCKBAR_TOP || e.nDockID == AFX_IDW_DOCKBAR_BOTTOM;
        e.nPos = std::min(e.nPos, std::max(0, (alongX ? cx : cy) - 32));
        long long x = (int)app->GetProfileInt(section, "XPos", -1), y = (int)app->GetProfileInt(section, "YPos", -1);
        // Positions saved on a screen of another size keep their proportion.
        if (savedCX > 0 && savedCX != cx) x = x * cx / savedCX;
        if (savedCY > 0 && savedCY != cy) y = y * cy / savedCY;
        e.ptFloat = CPoint(Clamp(x, -kMaxPos, kMaxPos), Clamp(y, -kMaxPos, kMaxPos));
        entries.push_back(e);
    }
    // The dock bar an entry names, when this frame has it and the bar may dock there.
    auto dockOf = [&](const BarEntry& e) -> CDockBar* {
        if (e.nDockID < AFX_IDW_DOCKBAR_TOP || e.nDockID > AFX_IDW_DOCKBAR_BOTTOM) return nullptr;
        auto* pDock = dynamic_cast<CDockBar*>(GetControlBar(e.nDockID));
        if (!pDock || !(e.pBar->m_dwDockStyle & pDock->m_dwStyle & CBRS_ALIGN_ANY)) return nullptr;
        return pDock;
    };
    // Docked entries in row and position order per dock bar, so that rows come back as
    // they were; rows are numbered afresh, ahead of rows of bars the state does not name.
    std::vector<BarEntry*> docked;
    for (BarEntry& e : entries)
        if (!e.bFloating && e.pBar->m_pDockBar && dockOf(e)) docked.push_back(&e);
    std::stable_sort(docked.begin(), docked.end(), [](const BarEntry* a, const BarEntry* b) {
        if (a->nDockID != b->nDockID) return a->nDockID < b->nDockID;
        if (a->nRow != b->nRow) return a->nRow < b->nRow;
        return a->nPos < b->nPos;
    });
    for (BarEntry* e : docked) e->pBar->m_pDockBar->RemoveControlBar(e->pBar);
    UINT lastDock = 0;
    int lastRow = -1, newRow = -1;
    for (BarEntry* e : docked) {
        if (e->nDockID != lastDock) {
            lastDock = e->nDockID;
            lastRow = -1;
            newRow = -1;
        }
        BOOL bInsertRow = e->nRow != lastRow;
        if (bInsertRow) {
            lastRow = e->nRow;
            newRow++;
        }
        dockOf(*e)->DockControlBarAt(e->pBar, newRow, e->nPos, bInsertRow);
    }
    // Floating bars (a bar that never docked may float too), wholly on the screen.
    for (BarEntry& e : entries) {
        CControlBar* pBar = e.pBar;
        if (!e.bFloating) continue;
        DWORD align = e.bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
        CSize sz = pBar->CalcFixedLayout(FALSE, e.bHorz);
        CRect frame(0, 0, sz.cx, sz.cy);
        ::AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_TOOLWINDOW);
        int vx = ::GetSystemMetrics(SM_XVIRTUALSCREEN), vy = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
        int vw = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), vh = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
        if (vw <= 0 || vh <= 0) {
            vx = vy = 0;
            vw = cx;
            vh = cy;
        }
        CPoint pt = e.ptFloat;
        pt.x = Clamp(pt.x, vx, std::max(vx, vx + vw - frame.Width()));
        pt.y = Clamp(pt.y, vy, std::max(vy, vy + vh - frame.Height()));
        pBar->m_dwMRUFloatStyle = align;
        FloatControlBar(pBar, pt, align);
        // Where a double click docks it back.
        if (CDockBar* pDock = dockOf(e)) {
            pBar->m_nMRUDockID = (UINT)pDock->GetDlgCtrlID();
            pBar->m_nMRURow = e.nRow;
            pBar->m_nMRUPos = e.nPos;
        }
    }
    for (BarEntry& e : entries) ShowControlBar(e.pBar, e.bVisible, TRUE);
    RecalcLayout();
}
