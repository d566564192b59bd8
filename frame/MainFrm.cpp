#include "frame/MainFrm.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "frame/AutoSave.h"
#include "frame/DropFiles.h"
#include "frame/HandOff.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_REVERT, OnRevert)
    ON_UPDATE_COMMAND_UI(ID_FILE_REVERT, OnUpdateRevert)
    ON_COMMAND(ID_FILE_OPENSYSTEMFILES, OnOpenSystemFiles)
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
    SetTimer(kFrameTimerId, kFrameTimerPeriodMs);
    return 0;
}

void CMainFrame::ExitFullScreen() {}

void CMainFrame::OnOpenSystemFiles() {
    // The new instances must not restore this frame's placement, or they would all open on
    // top of it: the setting reads 0 while they start (WinExec returns once the started
    // program waits for input, so it has read its settings by then).
    const int remember = ProfileInt(settings::General::RememberPosition);
    WriteProfile(settings::General::RememberPosition, 0);
    for (const CString& file : CVerbixApp::GetExistingSystemFiles())
        if (!CVerbixApp::RunProgramInstance(file)) break;  // no executable path
    WriteProfile(settings::General::RememberPosition, remember);
}

void CMainFrame::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, true);
}

LRESULT CMainFrame::OnCopyData(WPARAM, LPARAM lParam) {
    OpenHandedOverFile(this, lParam);
    return 0;
}

void CMainFrame::OnTimer(UINT_PTR) { RunFrameTimerTick(this, m_bInTimer, FALSE); }

void CMainFrame::OnClose() { CloseFrameKeepingTimer(this); }

void CMainFrame::OnRevert() { RevertActiveDocument(this, FALSE); }

void CMainFrame::OnUpdateRevert(CCmdUI* pCmdUI) { UpdateRevertCommand(this, pCmdUI); }
