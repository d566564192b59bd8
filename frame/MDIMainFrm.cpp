#include "frame/MDIMainFrm.h"

#include "frame/DropFiles.h"
#include "frame/HandOff.h"

IMPLEMENT_DYNCREATE(CMDIMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMDIMainFrame, CMDIFrameWnd)
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
END_MESSAGE_MAP()

CMDIMainFrame::CMDIMainFrame() = default;

BOOL CMDIMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = "VerbixNewClass";
    return CMDIFrameWnd::PreCreateWindow(cs);
}

void CMDIMainFrame::ExitFullScreen() {}

void CMDIMainFrame::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, false);
}

LRESULT CMDIMainFrame::OnCopyData(WPARAM, LPARAM lParam) {
    OpenHandedOverFile(this, lParam);
    return 0;
}
