// The main frames' control bars: their creation in one top row, the status panes, the bars
// hidden and shown again around full-screen mode, and the saved layout.
#pragma once
#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "classlib.h"
#include "resource.h"

#include "frame/FlatToolBar.h"

// The section prefix of the toolbar layout.
constexpr const char* kToolbarPositions = verbix::settings::section::ToolbarPositions;

template <class F>
struct FrameBars {
    // Steps 3 to 11 of the frame's creation; FALSE when a bar could not be made.
    static BOOL CreateBars(F& f, UINT nStandardBar) {
        static const UINT indicators[] = {
            ID_SEPARATOR, ID_INDICATOR_LINECOL, ID_INDICATOR_SEL, ID_INDICATOR_CHAR,
            ID_INDICATOR_OVERWRITE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
            ID_INDICATOR_ENCODING,
        };
        f.EnableDocking(CBRS_ALIGN_ANY);
        const BOOL flat = VerbixApp()->m_bFlatToolbar;
        if (!CreateToolBar(f, f.m_wndToolBar, ID_VIEW_TOOLBAR, nStandardBar, IDS_BAR_STANDARD, flat) ||
            !CreateToolBar(f, f.m_wndFormatBar, ID_VIEW_FORMATBAR, IDR_FORMATBAR, IDS_BAR_FORMAT, flat) ||
            !CreateToolBar(f, f.m_wndMiscBar, ID_VIEW_MISCBAR, IDR_MISCBAR, IDS_BAR_MISC, flat))
            return FALSE;
        if (!f.m_wndImageBar.Create(&f, WS_CHILD | CBRS_TOP, ID_VIEW_IMAGEBAR) ||
            !f.m_wndImageBar.LoadToolBar(IDR_IMAGEBAR))
            return FALSE;
        if (!f.m_wndStatusBar.Create(&f, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_VIEW_STATUS_BAR) ||
            !f.m_wndStatusBar.SetIndicators(indicators, (int)(sizeof indicators / sizeof indicators[0])))
            return FALSE;
        // The panes' strings only size them. Until the first idle pass, which a modal box at
        // start-up holds off, the panes the frame fills show nothing, and the lock-key panes,
        // whose update only shows or hides their string, start hidden.
        CStatusBar& status = f.m_wndStatusBar;
        for (int i = 1; i < status.GetCount(); ++i) {
            const UINT id = status.GetItemID(i);
            if (id == ID_INDICATOR_CAPS || id == ID_INDICATOR_NUM || id == ID_INDICATOR_SCRL)
                status.SetPaneStyle(i, status.GetPaneStyle(i) | SBPS_DISABLED);
            else
                status.SetPaneText(i, "");
        }
        DockBarRightOf(f, &f.m_wndFormatBar, &f.m_wndToolBar);
        DockBarRightOf(f, &f.m_wndMiscBar, &f.m_wndFormatBar);
        if (ProfileInt(verbix::settings::General::LoadToolbarPositions)) f.LoadBarState(kToolbarPositions);
        WriteProfile(verbix::settings::General::LoadToolbarPositions, 1);
        // The view gets its final size now, before a document is read into it: a resize
        // afterwards would lay the whole text out again.
        f.RecalcLayout();
        return TRUE;
    }

    // One of the three visible toolbars, docked on the top edge.
    static BOOL CreateToolBar(F& f, CFlatToolBar& bar, UINT nID, UINT nResource, UINT nCaption, BOOL bFlat) {
        if (!bar.Create(&f, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID) || !bar.LoadToolBar(nResource)) return FALSE;
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        CString caption;
        caption.LoadString(nCaption);
        bar.SetWindowText(caption);
        f.DockControlBar(&bar);
        bar.SetFlat(bFlat);
        return TRUE;
    }

    // Docks the bar in the neighbour's row, just right of it.
    static void DockBarRightOf(F& f, CControlBar* pBar, CControlBar* pNeighbour) {
        f.RecalcLayout(TRUE);
        CRect rect;
        pNeighbour->GetWindowRect(&rect);
        rect.OffsetRect(1, 0);
        const DWORD style = pNeighbour->GetBarStyle();
        UINT dockBar = 0;
        if (style & CBRS_ALIGN_TOP) dockBar = AFX_IDW_DOCKBAR_TOP;
        else if (style & CBRS_ALIGN_BOTTOM) dockBar = AFX_IDW_DOCKBAR_BOTTOM;
        else if (style & CBRS_ALIGN_LEFT) dockBar = AFX_IDW_DOCKBAR_LEFT;
        else if (style & CBRS_ALIGN_RIGHT) dockBar = AFX_IDW_DOCKBAR_RIGHT;
        f.DockControlBar(pBar, dockBar, &rect);
    }

    static void SetPaneText(F& f, UINT id, const CString& text) {
        const int index = f.m_wndStatusBar.CommandToIndex(id);
        if (index >= 0) f.m_wndStatusBar.SetPaneText(index, text, TRUE);
    }

    // The visibility of the four bars before full-screen mode.
    static void SaveVisibility(F& f) {
        f.m_bToolBarVisible = f.m_wndToolBar.IsWindowVisible();
        f.m_bMiscBarVisible = f.m_wndMiscBar.IsWindowVisible();
        f.m_bFormatBarVisible = f.m_wndFormatBar.IsWindowVisible();
        f.m_bStatusBarVisible = f.m_wndStatusBar.IsWindowVisible();
    }

    static void HideBars(F& f) {
        f.ShowControlBar(&f.m_wndToolBar, FALSE, FALSE);
        f.ShowControlBar(&f.m_wndFormatBar, FALSE, FALSE);
        f.ShowControlBar(&f.m_wndMiscBar, FALSE, FALSE);
        f.ShowControlBar(&f.m_wndStatusBar, FALSE, FALSE);
    }

    static void ShowBarsAsBefore(F& f) {
        f.ShowControlBar(&f.m_wndToolBar, f.m_bToolBarVisible, FALSE);
        f.ShowControlBar(&f.m_wndFormatBar, f.m_bFormatBarVisible, FALSE);
        f.ShowControlBar(&f.m_wndMiscBar, f.m_bMiscBarVisible, FALSE);
        f.ShowControlBar(&f.m_wndStatusBar, f.m_bStatusBarVisible, FALSE);
    }

    // The floating one-button bar near the top-right corner of the enlarged window. It shares
    // the Standard bar's id; the frame finds the Standard bar first by that id.
    static void CreateFullScreenBar(F& f) {
        auto* bar = new CFlatToolBar;
        if (!bar->Create(&f, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_VIEW_TOOLBAR) ||
            !bar->LoadToolBar(IDR_FULLSCREENBAR)) {
            if (bar->m_hWnd) bar->DestroyWindow();
            delete bar;
            return;
        }
        bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        bar->EnableDocking(0);
        bar->SetFlat(f.m_wndToolBar.m_bFlat);
        CRect client;
        f.m_pFullScreenWnd->GetClientRect(&client);
        f.ClientToScreen(&client);
        f.m_pFullScreenBar = bar;
        f.FloatControlBar(bar, CPoint(client.right - 70, client.top + 10), CBRS_ALIGN_TOP);
    }

    static void DeleteFullScreenBar(F& f) {
        CFlatToolBar* bar = f.m_pFullScreenBar;
        if (!bar) return;
        f.m_pFullScreenBar = nullptr;
        if (bar->m_hWnd) bar->DestroyWindow();
        delete bar;
    }

    // Saves the toolbar layout. In full-screen mode the layout the user had is saved: the
    // bars as they were, without the floating bar; the frame stays as it is on screen.
    static void SaveBarState(F& f) {
        if (!f.m_pFullScreenWnd) {
            f.SaveBarState(kToolbarPositions);
            return;
        }
        f.LockWindowUpdate();
        DeleteFullScreenBar(f);
        ShowBarsAsBefore(f);
        f.SaveBarState(kToolbarPositions);
        HideBars(f);
        f.UnlockWindowUpdate();
        CreateFullScreenBar(f);
    }

    // The flat option switched: the three visible bars follow and the choice is stored.
    static void ToggleFlatToolbars(F& f) {
        const BOOL flat = !f.m_wndToolBar.m_bFlat;
        WriteProfile(verbix::settings::General::FlatToolbar, flat);
        f.m_wndToolBar.SetFlat(flat);
        f.m_wndMiscBar.SetFlat(flat);
        f.m_wndFormatBar.SetFlat(flat);
    }
};
