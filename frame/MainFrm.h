// The single-document main frame.
#pragma once
#include "classlib.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Leaves full-screen mode when it is on; does nothing otherwise.
    void ExitFullScreen();

    CWnd* m_pFullScreenWnd = nullptr;
    // A timer tick runs (frame/AutoSave.cpp): later ticks return at once.
    BOOL m_bInTimer = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDropFiles(HDROP hDropInfo);
    // A file name handed over by a second instance (frame/HandOff.cpp).
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    // Automatic saving, the change watch and Revert (frame/AutoSave.cpp).
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    void OnRevert();
    void OnUpdateRevert(CCmdUI* pCmdUI);
    // Opens each existing system file in a new instance of the program, at a default position.
    afx_msg void OnOpenSystemFiles();
    DECLARE_MESSAGE_MAP()
};
