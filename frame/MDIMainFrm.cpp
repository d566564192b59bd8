#include "frame/MDIMainFrm.h"

#include "app/VerbixApp.h"
#include "app/WindowClass.h"
#include "frame/AutoSave.h"
#include "frame/DropFiles.h"
#include "frame/FrameChrome.h"
#include "frame/HandOff.h"
#include "resource.h"

using Chrome = FrameChrome<CMDIMainFrame>;

IMPLEMENT_DYNCREATE(CMDIMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMDIMainFrame, CMDIFrameWnd)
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

CMDIMainFrame::CMDIMainFrame() {
    ZeroMemory(&m_wpFullScreenWnd, sizeof m_wpFullScreenWnd);
    ZeroMemory(&m_wpFrame, sizeof m_wpFrame);
    ZeroMemory(&m_nid, sizeof m_nid);
}

CMDIMainFrame::~CMDIMainFrame() {
    FrameBars<CMDIMainFrame>::DeleteFullScreenBar(*this);
    if (m_nid.hIcon) ::DestroyIcon(m_nid.hIcon);
}

BOOL CMDIMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = verbix::kWindowClass;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMDIMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!Chrome::CreateFrame(*this, IDR_TOOLBAR_MDI)) return -1;
    return 0;
}

BOOL CMDIMainFrame::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == CVerbixApp::GetWheelMessage()) return Chrome::TranslateWheel(*this, pMsg);
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIMainFrame::ExitFullScreen() { Chrome::LeaveFullScreen(*this, true); }
void CMDIMainFrame::RestoreFromTray() { Chrome::RestoreFromTray(*this); }
void CMDIMainFrame::ToggleFlatToolbars() { Chrome::ToggleFlatToolbars(*this); }

BOOL CMDIMainFrame::GetFullScreenMaxInfo(CWnd* pWnd, MINMAXINFO* lpMMI) {
    return Chrome::FullScreenMaxInfo(*this, pWnd, lpMMI);
}

void CMDIMainFrame::OnFullScreenWindowDestroyed(CWnd* pWnd) {
    if (pWnd && pWnd == m_pFullScreenWnd) Chrome::LeaveFullScreen(*this, false);
}

CWnd* CMDIMainFrame::GetFullScreenTarget() { return MDIGetActive(); }

void CMDIMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMDIMainFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    CFrameWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
}

void CMDIMainFrame::OnUpdateLineCol(CCmdUI* pCmdUI) { Chrome::UpdatePositionPanes(*this, pCmdUI); }
void CMDIMainFrame::OnUpdateOverwrite(CCmdUI* pCmdUI) { Chrome::UpdateOverwritePane(*this, pCmdUI); }
void CMDIMainFrame::OnUpdateEncoding(CCmdUI* pCmdUI) { Chrome::UpdateEncodingPane(*this, pCmdUI); }

void CMDIMainFrame::OnTrayOpen() {
    if (m_bInTray) RestoreFromTray();
}

void CMDIMainFrame::OnClose() { Chrome::OnClose(*this); }
BOOL CMDIMainFrame::OnQueryEndSession() { return Chrome::OnQueryEndSession(*this); }
void CMDIMainFrame::OnEndSession(BOOL bEnding) { Chrome::OnEndSession(*this, bEnding); }
LRESULT CMDIMainFrame::OnEnableFrame(WPARAM wParam, LPARAM) {
    Chrome::OnEnableFrame(*this, static_cast<BOOL>(wParam));
    return 0;
}
void CMDIMainFrame::OnSysCommand(UINT nID, LPARAM lParam) { Chrome::OnSysCommand(*this, nID, lParam); }
void CMDIMainFrame::OnViewFullScreen() { Chrome::OnViewFullScreen(*this); }
void CMDIMainFrame::OnUpdateViewFullScreen(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

void CMDIMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (!Chrome::FullScreenMaxInfo(*this, this, lpMMI)) CMDIFrameWnd::OnGetMinMaxInfo(lpMMI);
}

// Timer 1: the change watch and auto-save.
void CMDIMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFrameTimer) CMDIFrameWnd::OnTimer(nIDEvent);
    else RunFrameTimerTick(this, m_bInTimer, TRUE);
}

void CMDIMainFrame::OnDropFiles(HDROP hDropInfo) {
    SetActiveWindow();
    OpenDroppedFiles(hDropInfo, false);
}

LRESULT CMDIMainFrame::OnTrayNotify(WPARAM wParam, LPARAM lParam) {
    return Chrome::OnTrayNotify(*this, wParam, lParam);
}

LRESULT CMDIMainFrame::OnCopyData(WPARAM, LPARAM lParam) {
    if (OpenHandedOverFile(this, lParam) && m_bInTray) RestoreFromTray();
    return 0;
}

void CMDIMainFrame::OnRevert() { RevertActiveDocument(this, TRUE); }

void CMDIMainFrame::OnUpdateRevert(CCmdUI* pCmdUI) { UpdateRevertCommand(this, pCmdUI); }
