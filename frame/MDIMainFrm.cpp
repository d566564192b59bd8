#include "frame/MDIMainFrm.h"

#include "frame/AutoSave.h"
#include "frame/DropFiles.h"
#include "frame/HandOff.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMDIMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMDIMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_REVERT, OnRevert)
    ON_UPDATE_COMMAND_UI(ID_FILE_REVERT, OnUpdateRevert)
END_MESSAGE_MAP()

CMDIMainFrame::CMDIMainFrame() = default;

BOOL CMDIMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = "VerbixNewClass";
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMDIMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    SetTimer(kFrameTimerId, kFrameTimerPeriodMs);
    return 0;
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

void CMDIMainFrame::OnTimer(UINT_PTR) { RunFrameTimerTick(this, m_bInTimer, TRUE); }

void CMDIMainFrame::OnClose() { CloseFrameKeepingTimer(this); }

void CMDIMainFrame::OnRevert() { RevertActiveDocument(this, TRUE); }

void CMDIMainFrame::OnUpdateRevert(CCmdUI* pCmdUI) { UpdateRevertCommand(this, pCmdUI); }
