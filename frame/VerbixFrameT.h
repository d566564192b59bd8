// What the two main frames do alike, over the library's frame class they derive from
// (CFrameWnd for the single-document frame, CMDIFrameWnd for the multiple-document one): the
// control bars and their saved layout, the status panes, the tray icon, full-screen mode, the
// mouse wheel, the timer, the hand-off, Revert, dropped files and closing, with one message map
// for all of it. What one kind alone does stays in CMainFrame or CMDIMainFrame. The members are
// defined in VerbixFrameT.cpp, which instantiates the template for both frame classes.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <type_traits>

#include "classlib.h"
#include "OXBitmapMenu.h"
#include "frame/FlatToolBar.h"
#include "frame/FrameLogic.h"
#include "frame/VerbixFrame.h"

// The tray icon's callback message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 150;
// The id of the main frame's timer (change watch and auto-save).
constexpr UINT_PTR kFrameTimer = 1;

template <class TBase>
class CVerbixFrameT : public TBase, public IVerbixFrame {
public:
    // nStandardBar: the toolbar resource of the Standard bar.
    explicit CVerbixFrameT(UINT nStandardBar);
    ~CVerbixFrameT() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ExitFullScreen() override;
    BOOL GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI) override;
    void OnFullScreenWindowDestroyed(CWnd* pWnd) override;
    BOOL CanDrawFlatToolbars() override;
    void ToggleFlatToolbars() override;
    // Shows the frame again after it was minimized to the tray.
    void RestoreFromTray();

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
    // What the position panes show was computed from (OnUpdateLineCol).
    verbix::PaneInputs<verbix::PositionInputs> m_positionPanes;
    BOOL m_bInTimer = FALSE;

protected:
    // The multiple-document frame: its timer, Revert and drops work on the active child.
    static constexpr BOOL kMDI = std::is_base_of_v<CMDIFrameWnd, TBase>;

    // The window full-screen mode enlarges; null when there is none.
    virtual CWnd* GetFullScreenTarget() = 0;
    // The frame's title just after the library made the window, before the bars exist.
    virtual void PrepareTitle() {}

    // Creation: the bars and their saved layout, the timer and the bitmap menus. FALSE when a
    // bar could not be made.
    BOOL CreateFrame();
    BOOL CreateBars();
    BOOL CreateToolBar(CFlatToolBar& bar, UINT nID, UINT nResource, UINT nCaption, BOOL bFlat);
    void DockBarRightOf(CControlBar* pBar, CControlBar* pNeighbour);

    void SetPaneText(UINT id, const CString& text);

    // The tray.
    void HideToTray();
    BOOL AddTrayIcon(const CString& tip);
    void DeleteTrayIcon();
    void DestroyTrayIconImage();

    // Full-screen mode and the bars around it.
    void LeaveFullScreen(bool restoreTarget);
    void SaveBarVisibility();
    void HideBars();
    void ShowBarsAsBefore();
    void CreateFullScreenBar();
    void DeleteFullScreenBar();
    void SaveToolbarLayout();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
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

private:
    const UINT m_nStandardBar;
};

extern template class CVerbixFrameT<CFrameWnd>;
extern template class CVerbixFrameT<CMDIFrameWnd>;
