// The multiple-document main frame.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "classlib.h"
#include "frame/FrameBars.h"
#include "OXBitmapMenu.h"
#include "frame/FrameLogic.h"

template <class F>
struct FrameChrome;


class CMDIMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMDIMainFrame)
public:
    CMDIMainFrame();
    ~CMDIMainFrame() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Leaves full-screen mode when it is on; does nothing otherwise.
    void ExitFullScreen();
    // Shows the frame again after it was minimized to the tray.
    void RestoreFromTray();
    // Switches the three visible toolbars between flat and raised and stores the choice.
    void ToggleFlatToolbars();
    // For a child frame: the full-screen size when pWnd is the enlarged window.
    BOOL GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI);
    // Called as the enlarged child goes away: full-screen mode ends without it.
    void OnFullScreenWindowDestroyed(CWnd* pWnd);

    CFlatToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CFlatToolBar m_wndFormatBar;
    CFlatToolBar m_wndMiscBar;
    CFlatToolBar m_wndImageBar;
    CFlatToolBar* m_pFullScreenBar = nullptr;
    CWnd* m_pFullScreenWnd = nullptr;
    WINDOWPLACEMENT m_wpFullScreenWnd;
    WINDOWPLACEMENT m_wpFrame;
    CRect m_rectFullScreen;
    BOOL m_bToolBarVisible = TRUE, m_bMiscBarVisible = TRUE, m_bFormatBarVisible = TRUE,
         m_bStatusBarVisible = TRUE;
    COXBitmapMenuOrganizer m_menuOrganizer;
    BOOL m_bInTray = FALSE;
    BOOL m_bClosePending = FALSE;  // a close asked for while a modal window disabled the frame
    NOTIFYICONDATAA m_nid;
    // What the position panes show was computed from (FrameChrome::UpdatePositionPanes).
    verbix::PaneInputs<verbix::PositionInputs> m_positionPanes;
    BOOL m_bInTimer = FALSE;

protected:
    friend struct FrameBars<CMDIMainFrame>;
    friend struct FrameChrome<CMDIMainFrame>;
    CWnd* GetFullScreenTarget();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnUpdateLineCol(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOverwrite(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEncoding(CCmdUI* pCmdUI);
    afx_msg void OnTrayOpen();
    afx_msg void OnClose();
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSession(BOOL bEnding);
    afx_msg LRESULT OnEnableFrame(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnViewFullScreen();
    afx_msg void OnUpdateViewFullScreen(CCmdUI* pCmdUI);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    // A file name handed over by a second instance (frame/HandOff.cpp).
    afx_msg LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    // Revert (frame/AutoSave.cpp).
    afx_msg void OnRevert();
    afx_msg void OnUpdateRevert(CCmdUI* pCmdUI);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
