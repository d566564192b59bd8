// The multiple-document main frame.
#pragma once
#include "classlib.h"

class CMDIMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMDIMainFrame)
public:
    CMDIMainFrame();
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
    DECLARE_MESSAGE_MAP()
};
