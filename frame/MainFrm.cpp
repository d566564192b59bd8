#include "frame/MainFrm.h"

#include "app/VerbixApp.h"
#include "frame/DropFiles.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = "VerbixNewClass";
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    if (!VerbixApp()->m_bTitlePrefix) cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // With only the file name in the caption the application name is left out.
    if (VerbixApp()->m_bOnlyFilename) m_strTitle.Empty();
    return 0;
}

void CMainFrame::ExitFullScreen() {}

void CMainFrame::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, true);
}
