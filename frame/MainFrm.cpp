#include "frame/MainFrm.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "app/WindowClass.h"
#include "frame/AutoSave.h"
#include "frame/DropFiles.h"
#include "frame/FrameChrome.h"
#include "frame/FrameLogic.h"
#include "frame/HandOff.h"
#include "resource.h"

using Chrome = FrameChrome<CMainFrame>;

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINECOL, OnUpdateLineCol)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_OVERWRITE, OnUpdateOverwrite)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_ENCODING, OnUpdateEncoding)
    ON_WM_CREATE()
    ON_COMMAND(ID_TRAY_OPEN, OnTrayOpen)
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_MESSAGE(WM_ENABLE, OnEnableFrame)
    ON_WM_SYSCOMMAND()
    ON_COMMAND(ID_VIEW_FULLSCREEN, OnViewFullScreen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FULLSCREEN, OnUpdateViewFullScreen)
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(ID_FILE_OPENSYSTEMFILES, OnOpenSystemFiles)
    ON_WM_TIMER()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
    ON_COMMAND(ID_FILE_REVERT, OnRevert)
    ON_UPDATE_COMMAND_UI(ID_FILE_REVERT, OnUpdateRevert)
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_TRAYNOTIFY, OnTrayNotify)
    ON_COMMAND_EX(ID_VIEW_MISCBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MISCBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_FORMATBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FORMATBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
    ZeroMemory(&m_wpFullScreenWnd, sizeof m_wpFullScreenWnd);
    ZeroMemory(&m_wpFrame, sizeof m_wpFrame);
    ZeroMemory(&m_nid, sizeof m_nid);
}

CMainFrame::~CMainFrame() {
    FrameBars<CMainFrame>::DeleteFullScreenBar(*this);
    if (m_nid.hIcon) ::DestroyIcon(m_nid.hIcon);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = verbix::kWindowClass;
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    if (!VerbixApp()->m_bTitlePrefix) cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // With only the file name in the caption the application name is left out.
    if (VerbixApp()->m_bOnlyFilename) m_strTitle.Empty();
    if (!Chrome::CreateFrame(*this, IDR_TOOLBAR_SDI)) return -1;
    return 0;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == CVerbixApp::GetWheelMessage()) return Chrome::TranslateWheel(*this, pMsg);
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc) SetCaptionForDocument(pDoc->GetTitle());
    else SetCaptionForDocument(nullptr);
}

void CMainFrame::SetCaptionForDocument(LPCSTR lpszDocName) {
    const std::string caption = verbix::FrameCaption(lpszDocName, std::string(m_strTitle.GetString()),
                                                     (GetStyle() & FWS_PREFIXTITLE) != 0, m_nWindow);
    AfxSetWindowText(m_hWnd, caption.c_str());
}

void CMainFrame::ExitFullScreen() { Chrome::LeaveFullScreen(*this, true); }
void CMainFrame::RestoreFromTray() { Chrome::RestoreFromTray(*this); }
void CMainFrame::ToggleFlatToolbars() { Chrome::ToggleFlatToolbars(*this); }

BOOL CMainFrame::GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI) {
    return Chrome::FullScreenMaxInfo(*this, pWnd, lpMMI);
}

void CMainFrame::OnFullScreenWindowDestroyed(CWnd* pWnd) {
    if (pWnd && pWnd == m_pFullScreenWnd) Chrome::LeaveFullScreen(*this, false);
}

CWnd* CMainFrame::GetFullScreenTarget() { return GetActiveView(); }

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMainFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    CFrameWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
}

void CMainFrame::OnUpdateLineCol(CCmdUI* pCmdUI) { Chrome::UpdatePositionPanes(*this, pCmdUI); }
void CMainFrame::OnUpdateOverwrite(CCmdUI* pCmdUI) { Chrome::UpdateOverwritePane(*this, pCmdUI); }
void CMainFrame::OnUpdateEncoding(CCmdUI* pCmdUI) { Chrome::UpdateEncodingPane(*this, pCmdUI); }

void CMainFrame::OnTrayOpen() {
    if (m_bInTray) RestoreFromTray();
}

void CMainFrame::OnClose() { Chrome::OnClose(*this); }
BOOL CMainFrame::OnQueryEndSession() { return Chrome::OnQueryEndSession(*this); }
void CMainFrame::OnEndSession(BOOL bEnding) { Chrome::OnEndSession(*this, bEnding); }
LRESULT CMainFrame::OnEnableFrame(WPARAM wParam, LPARAM) {
    Chrome::OnEnableFrame(*this, static_cast<BOOL>(wParam));
    return 0;
}
void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam) { Chrome::OnSysCommand(*this, nID, lParam); }
void CMainFrame::OnViewFullScreen() { Chrome::OnViewFullScreen(*this); }
void CMainFrame::OnUpdateViewFullScreen(CCmdUI* pCmdUI) { pCmdUI->Enable(GetActiveView() != nullptr); }

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (!Chrome::FullScreenMaxInfo(*this, this, lpMMI)) CFrameWnd::OnGetMinMaxInfo(lpMMI);
}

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

// Timer 1: the change watch and auto-save.
void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFrameTimer) CFrameWnd::OnTimer(nIDEvent);
    else RunFrameTimerTick(this, m_bInTimer, FALSE);
}

void CMainFrame::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, true);
}

LRESULT CMainFrame::OnTrayNotify(WPARAM wParam, LPARAM lParam) { return Chrome::OnTrayNotify(*this, wParam, lParam); }

LRESULT CMainFrame::OnCopyData(WPARAM, LPARAM lParam) {
    if (OpenHandedOverFile(this, lParam) && m_bInTray) RestoreFromTray();
    return 0;
}

void CMainFrame::OnRevert() { RevertActiveDocument(this, FALSE); }

void CMainFrame::OnUpdateRevert(CCmdUI* pCmdUI) { UpdateRevertCommand(this, pCmdUI); }
