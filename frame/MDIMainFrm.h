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

protected:
    void OnDropFiles(HDROP hDropInfo);
    // A file name handed over by a second instance (frame/HandOff.cpp).
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
