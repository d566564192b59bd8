// What the two main frames do alike: the tray icon, full-screen mode, the mouse wheel, the
// status panes and closing. CMainFrame and CMDIMainFrame are twins with the same members;
// FrameChrome<F> holds the one copy of each routine, written against those members.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "classlib.h"
#include "frame/FrameBars.h"
#include "frame/FrameLogic.h"
#include "doc/TextEncoding.h"
#include "doc/VerbixDoc.h"
#include "frame/WindowPosition.h"
#include "resource.h"
#include "view/VerbixView.h"

// The tray icon's callback message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 150;
// The id of the main frame's timer (change watch and auto-save).
constexpr UINT_PTR kFrameTimer = 1;

// The size of the tray record in the extended layout, and the oldest layout that every shell
// takes (its tip holds 63 characters).
constexpr DWORD kTrayRecordSize = NOTIFYICONDATAA_V2_SIZE;
constexpr DWORD kTrayRecordSizeOld = NOTIFYICONDATAA_V1_SIZE;
static_assert(kTrayRecordSize == 488 && kTrayRecordSizeOld == 88, "the shell's tray records");

// The active view of the frame's active frame when it is the editor's view, else null.
CVerbixView* ActiveVerbixView(CFrameWnd* frame);

template <class F>
struct FrameChrome {
    // ------------------------------------------------------------------ creation

    // Steps 3 to 13 of the frame's creation: the bars and their saved layout, the timer and
    // the bitmap menus. FALSE when a bar could not be made.
    static BOOL CreateFrame(F& f, UINT nStandardBar) {
        if (!FrameBars<F>::CreateBars(f, nStandardBar)) return FALSE;
        f.SetTimer(kFrameTimer, 1000, nullptr);
        if (VerbixApp()->m_bBitmapMenu && f.m_menuOrganizer.AttachFrameWnd(&f)) f.m_menuOrganizer.AutoSetMenuImage();
        return TRUE;
    }

    static void ToggleFlatToolbars(F& f) { FrameBars<F>::ToggleFlatToolbars(f); }

    // ------------------------------------------------------------------ status panes

    // Panes 104, 1011 and 1012 from the active view's selection. The line of the caret costs
    // the control time growing with the text, so the panes are recomputed only when the view,
    // its selection or its text changed since the last pass.
    static void UpdatePositionPanes(F& f, CCmdUI* pCmdUI) {
        pCmdUI->Enable();
        verbix::PositionInputs inputs;
        CVerbixView* view = ActiveVerbixView(&f);
        if (view) {
            view->GetRichEditCtrl().GetSel(inputs.start, inputs.end);
            inputs.view = view;
            inputs.length = view->GetRichEditCtrl().GetTextLengthEx(GTL_NUMCHARS, 1200);
            inputs.changes = view->m_nTextChanges;
        }
        if (!f.m_positionPanes.Changed(inputs)) return;
        CString lineCol, sel, chr;
        if (view) {
            CRichEditCtrl& edit = view->GetRichEditCtrl();
            const long start = inputs.start, end = inputs.end;
            const long line = edit.LineFromChar(end);
            const long column = end - edit.LineIndex((int)line);
            AfxFormatString2(lineCol, IDS_STATUS_LINECOL, Number(line + 1), Number(column + 1));
            AfxFormatString1(chr, IDS_STATUS_CHAR, Number(start + 1));
            AfxFormatString1(sel, IDS_STATUS_SEL, Number(end - start));
        }
        SetPane(f, ID_INDICATOR_LINECOL, lineCol);
        SetPane(f, ID_INDICATOR_CHAR, chr);
        SetPane(f, ID_INDICATOR_SEL, sel);
    }

    // Pane 1033: "OVR" while the active view types over.
    static void UpdateOverwritePane(F& f, CCmdUI* pCmdUI) {
        CString text;
        CVerbixView* view = ActiveVerbixView(&f);
        if (view && view->m_bOverwrite) text.LoadString(IDS_STATUS_OVR);
        SetPane(f, ID_INDICATOR_OVERWRITE, text);
        pCmdUI->Enable();
    }

    // The encoding pane: the active document's encoding, blank without one.
    static void UpdateEncodingPane(F& f, CCmdUI* pCmdUI) {
        CString text;
        CVerbixView* view = ActiveVerbixView(&f);
        if (CVerbixDoc* doc = view ? view->GetDocument() : nullptr)
            text = verbix::EncodingName(doc->m_nEncoding, doc->m_bOEM != FALSE);
        SetPane(f, ID_INDICATOR_ENCODING, text);
        pCmdUI->Enable();
    }

    // ------------------------------------------------------------------ tray

    // Minimizes the frame to an icon in the tray. When the shell refuses the icon, the
    // frame stays minimized on the task bar instead of vanishing.
    static void HideToTray(F& f) {
        f.ShowWindow(SW_MINIMIZE);
        CString tip;
        CView* view = f.GetActiveFrame()->GetActiveView();
        if (view && view->GetDocument()) tip = view->GetDocument()->GetTitle();
        else f.GetWindowText(tip);
        if (!AddTrayIcon(f, tip)) return;
        f.ShowWindow(SW_HIDE);
        f.m_bInTray = TRUE;
    }

    // Shows the frame again and removes the icon.
    static void RestoreFromTray(F& f) {
        f.ShowWindow(SW_SHOW);
        f.ShowWindow(SW_RESTORE);
        f.m_bInTray = FALSE;
        DeleteTrayIcon(f);
    }

    // Adds the icon with the tip: the extended record first, then the oldest one.
    static BOOL AddTrayIcon(F& f, const CString& tip) {
        NOTIFYICONDATAA& nid = f.m_nid;
        ZeroMemory(&nid, sizeof nid);
        nid.cbSize = kTrayRecordSize;
        nid.hWnd = f.m_hWnd;
        nid.uID = 0;
        nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        nid.uCallbackMessage = WM_TRAYNOTIFY;
        lstrcpynA(nid.szTip, tip, 128);
        nid.hIcon = (HICON)::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME),
                                        IMAGE_ICON, 16, 16, 0);
        if (::Shell_NotifyIconA(NIM_ADD, &nid)) return TRUE;
        nid.cbSize = kTrayRecordSizeOld;
        nid.szTip[63] = '\0';
        if (::Shell_NotifyIconA(NIM_ADD, &nid)) return TRUE;
        DestroyTrayIconImage(f);
        return FALSE;
    }

    // Removes the icon from the tray and frees its image.
    static void DeleteTrayIcon(F& f) {
        ::Shell_NotifyIconA(NIM_DELETE, &f.m_nid);
        DestroyTrayIconImage(f);
    }

    static void DestroyTrayIconImage(F& f) {
        if (f.m_nid.hIcon) ::DestroyIcon(f.m_nid.hIcon);
        f.m_nid.hIcon = nullptr;
    }

    // The icon's mouse messages: a click restores, a right click shows the tray menu.
    static LRESULT OnTrayNotify(F& f, WPARAM, LPARAM lParam) {
        switch ((UINT)lParam) {
        case WM_LBUTTONDOWN:
            if (f.m_bInTray) RestoreFromTray(f);
            break;
        case WM_RBUTTONDOWN: {
            CMenu menu;
            if (!menu.LoadMenu(IDR_TRAYMENU)) break;
            CMenu* popup = menu.GetSubMenu(0);
            POINT pt;
            ::GetCursorPos(&pt);
            if (popup) popup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, AfxGetMainWnd());
            menu.DestroyMenu();
            break;
        }
        default:
            break;
        }
        return 0;
    }

    // SC_MINIMIZE exactly goes to the tray when the option is on.
    static void OnSysCommand(F& f, UINT nID, LPARAM lParam) {
        if (VerbixApp()->m_bMinimizeToTray && nID == SC_MINIMIZE) {
            HideToTray(f);
            return;
        }
        f.CFrameWnd::OnSysCommand(nID, lParam);
    }

    // ------------------------------------------------------------------ wheel

    // The wheel scrolls the active view three lines, or with Ctrl changes its font size.
    static BOOL TranslateWheel(F& f, MSG* pMsg) {
        CView* view = f.GetActiveFrame()->GetActiveView();
        const short delta = (short)HIWORD(pMsg->wParam);
        if (!view || !view->m_hWnd) return TRUE;
        if (::GetKeyState(VK_CONTROL) < 0) {
            view->PostMessage(WM_COMMAND, delta < 0 ? ID_VIEW_FONT_DECREASE : ID_VIEW_FONT_INCREASE, 0);
            return TRUE;
        }
        const DWORD style = view->GetStyle();
        UINT message = 0;
        if (style & WS_VSCROLL) message = WM_VSCROLL;
        else if (style & WS_HSCROLL) message = WM_HSCROLL;
        if (message)
            for (int i = 0; i < 3; ++i) view->PostMessage(message, delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
        return TRUE;
    }

    // ------------------------------------------------------------------ full screen

    static void OnViewFullScreen(F& f) {
        if (f.m_pFullScreenWnd) {
            LeaveFullScreen(f, true);
            return;
        }
        CWnd* target = f.GetFullScreenTarget();
        if (!target) return;
        f.m_pFullScreenWnd = target;
        FrameBars<F>::SaveVisibility(f);
        FrameBars<F>::HideBars(f);
        f.m_wpFullScreenWnd.length = sizeof(WINDOWPLACEMENT);
        target->GetWindowPlacement(&f.m_wpFullScreenWnd);
        f.m_wpFrame.length = sizeof(WINDOWPLACEMENT);
        f.GetWindowPlacement(&f.m_wpFrame);

        CRect screen;
        RECT work;
        if (::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
            screen.SetRect(-work.left, -work.top, ::GetSystemMetrics(SM_CXSCREEN) - work.left,
                           ::GetSystemMetrics(SM_CYSCREEN) - work.top);
        else
            CWnd::GetDesktopWindow()->GetWindowRect(&screen);
        CRect frameRect = screen;
        ::AdjustWindowRect(&frameRect, f.GetStyle(), TRUE);
        frameRect.bottom += ::GetSystemMetrics(SM_CYBORDER);
        f.m_rectFullScreen = frameRect;
        Place(f, frameRect);
        CRect targetRect = screen;
        ::AdjustWindowRect(&targetRect, target->GetStyle(), FALSE);
        Place(*target, targetRect);
        FrameBars<F>::CreateFullScreenBar(f);
    }

    // Leaves full-screen mode. restoreTarget: put the enlarged window back (false when it is
    // being destroyed).
    static void LeaveFullScreen(F& f, bool restoreTarget) {
        CWnd* target = f.m_pFullScreenWnd;
        if (!target) return;
        FrameBars<F>::ShowBarsAsBefore(f);
        FrameBars<F>::DeleteFullScreenBar(f);
        if (restoreTarget) {
            target->LockWindowUpdate();
            target->SetWindowPlacement(&f.m_wpFullScreenWnd);
            target->UnlockWindowUpdate();
        }
        f.LockWindowUpdate();
        f.SetWindowPlacement(&f.m_wpFrame);
        f.UnlockWindowUpdate();
        f.m_pFullScreenWnd = nullptr;
    }

    // Shows the window normal at the rectangle without repainting in between.
    static void Place(CWnd& wnd, const CRect& rect) {
        WINDOWPLACEMENT wp;
        wp.length = sizeof wp;
        wnd.GetWindowPlacement(&wp);
        wp.showCmd = SW_SHOWNORMAL;
        wp.rcNormalPosition = rect;
        wnd.LockWindowUpdate();
        wnd.SetWindowPlacement(&wp);
        wnd.UnlockWindowUpdate();
    }

    // The full-screen size, for the frame or for the enlarged child; FALSE when the window is
    // not the one in full-screen mode.
    static BOOL FullScreenMaxInfo(F& f, CWnd* wnd, MINMAXINFO* lpMMI) {
        if (!f.m_pFullScreenWnd || (wnd != &f && wnd != f.m_pFullScreenWnd)) return FALSE;
        const CSize size(f.m_rectFullScreen.Width(), f.m_rectFullScreen.Height());
        lpMMI->ptMaxSize = CPoint(size.cx, size.cy);
        lpMMI->ptMaxTrackSize = CPoint(size.cx, size.cy);
        return TRUE;
    }

    // ------------------------------------------------------------------ closing

    // The close sequence. The framework may still be told to cancel at the prompt to save
    // changes; the frame then carries on as before, icon, timer and full screen included.
    // A close asked for while a modal window (a dialog, a message box) has disabled the frame
    // waits until the frame is enabled again: closing under it would destroy what the modal
    // loop still works on.
    static void OnClose(F& f) {
        if (!f.IsWindowEnabled()) {
            f.m_bClosePending = TRUE;
            return;
        }
        f.m_bClosePending = FALSE;
        const HWND hWnd = f.m_hWnd;
        if (f.m_bInTray) DeleteTrayIcon(f);
        FrameBars<F>::SaveBarState(f);
        if (VerbixApp()->m_bRememberPosition) {
            CWindowPosition position;
            position.Store(verbix::settings::section::FramePosition, &f);
        }
        f.KillTimer(kFrameTimer);
        f.CFrameWnd::OnClose();
        if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != &f) return;  // closed
        f.SetTimer(kFrameTimer, 1000, nullptr);
        if (f.m_bInTray && !AddTrayIcon(f, f.m_nid.szTip)) {
            // The shell took the icon back: the frame must not stay out of reach.
            f.m_bInTray = FALSE;
            f.ShowWindow(SW_SHOWMINIMIZED);
        }
    }

    // The close that waited for the modal window is carried out once it has gone.
    static void OnEnableFrame(F& f, BOOL bEnabled) {
        if (bEnabled && f.m_bClosePending) {
            f.m_bClosePending = FALSE;
            f.PostMessage(WM_CLOSE);
        }
    }

    // The session may end only when no modal window is open: the prompts to save changes
    // cannot be shown over it, and the documents cannot be closed under it.
    static BOOL OnQueryEndSession(F& f) {
        if (!f.IsWindowEnabled()) return FALSE;
        return f.CFrameWnd::OnQueryEndSession();
    }
    static void OnEndSession(F& f, BOOL bEnding) {
        if (!f.IsWindowEnabled()) return;
        f.CFrameWnd::OnEndSession(bEnding);
    }

private:
    static CString Number(long n) {
        CString s;
        s.Format("%ld", n);
        return s;
    }

    static void SetPane(F& f, UINT id, const CString& text) { FrameBars<F>::SetPaneText(f, id, text); }
};
