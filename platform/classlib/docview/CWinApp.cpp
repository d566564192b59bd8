// CWinApp: start-up, the application's idle work, message boxes, help, the command line and
// the document commands; the message loop itself is CWinThread's (CWinThread.cpp).
#include "CWinApp.h"
#include "CCommandLineInfo.h"
#include "CDocManager.h"
#include "CRecentFileList.h"
#include "CFrameWnd.h"
#include "CommonDialogs.h"
#include "AfxGlobals.h"
#include <cstdlib>
#include <cstring>

void AfxSetApp(CWinApp* pApp);

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinApp::CWinApp(LPCSTR lpszAppName) {
    if (lpszAppName) m_pszAppName = _strdup(lpszAppName);
    AfxSetApp(this);
}

// Frees the strings, the document manager (with its templates) and the recent-file list.
CWinApp::~CWinApp() {
    delete m_pDocManager;
    m_pDocManager = nullptr;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    std::free((void*)m_pszAppName);
    std::free((void*)m_pszRegistryKey);
    std::free((void*)m_pszProfileName);
    std::free((void*)m_pszExeName);
    std::free((void*)m_pszHelpFilePath);
    if (m_hDevMode) ::GlobalFree(m_hDevMode);
    if (m_hDevNames) ::GlobalFree(m_hDevNames);
    if (AfxGetApp() == this) AfxSetApp(nullptr);
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    if (!m_pCmdInfo || m_pCmdInfo->m_nShellCommand != CCommandLineInfo::AppUnregister) SaveStdProfileSettings();
    return (int)m_msgCur.wParam;
}

int CWinApp::Run() {
    if (!m_pMainWnd) ::PostQuitMessage(0);   // nothing to run for
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    BOOL more = CWinThread::OnIdle(lCount);
    if (lCount == 1 && m_pDocManager) m_pDocManager->OnIdle();
    return more;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWinThread::PreTranslateMessage(pMsg); }

// Owned by the active window of the program (or the main window); caption = app name.
int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    HWND hOwner = ::GetActiveWindow();
    if (hOwner && ::GetWindowThreadProcessId(hOwner, nullptr) != ::GetCurrentThreadId()) hOwner = nullptr;
    if (!hOwner && m_pMainWnd) hOwner = m_pMainWnd->m_hWnd;
    if (hOwner) {
        while ((::GetWindowLongA(hOwner, GWL_STYLE) & WS_CHILD) && ::GetParent(hOwner)) hOwner = ::GetParent(hOwner);
        hOwner = ::GetLastActivePopup(hOwner);
    }
    DoWaitCursor(0);
    int r = ::MessageBoxA(hOwner, lpszPrompt, m_pszAppName ? m_pszAppName : "", nType);
    return r;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    HWND hWnd = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelpA(hWnd, m_pszHelpFilePath, nCmd, dwData);
}

HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const { return ::LoadCursorA(AfxGetResourceHandle(), lpszResourceName); }
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)); }
HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const { return ::LoadIconA(AfxGetResourceHandle(), lpszResourceName); }
HICON CWinApp::LoadIcon(UINT nIDResource) const { return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)); }

// Splits the command line as the C run-time does (__argv) and feeds the parser.
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (int i = 1; i < __argc; i++) {
        const char* pszParam = __argv[i];
        BOOL bFlag = FALSE;
        BOOL bLast = (i + 1 == __argc);
        if (pszParam[0] == '-' || pszParam[0] == '/') {
            bFlag = TRUE;
            ++pszParam;
        }
        rCmdInfo.ParseParam(pszParam, bFlag, bLast);
    }
}

// New, open, print (then end), or nothing.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    BOOL bResult = TRUE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
        if (!m_pMainWnd) bResult = FALSE;
        break;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(rCmdInfo.m_strFileName)) bResult = FALSE;
        break;
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::FilePrint: {
        m_nCmdShow = SW_HIDE;
        CDocument* pDoc = OpenDocumentFile(rCmdInfo.m_strFileName);
        m_pCmdInfo = &rCmdInfo;
        if (pDoc && m_pMainWnd) m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        m_pCmdInfo = nullptr;
        bResult = FALSE;
        break;
    }
    case CCommandLineInfo::FileDDE:
        m_nCmdShow = SW_HIDE;
        break;
    case CCommandLineInfo::AppUnregister:
        bResult = FALSE;
        break;
    default:
        break;
    }
    return bResult;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!m_pDocManager) m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const { return m_pDocManager->GetNextDocTemplate(pos); }

int CWinApp::GetOpenDocumentCount() { return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0; }

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    if (!m_pDocManager) m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

void CWinApp::HideApplication() {
    if (m_pMainWnd) m_pMainWnd->ShowWindow(SW_HIDE);
}

// The printer chosen last (or the system's default) as DEVMODE/DEVNAMES handles.
BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg) {
    if (!m_hDevNames) {
        PRINTDLGA pd = {};
        pd.lStructSize = sizeof pd;
        pd.Flags = PD_RETURNDEFAULT;
        if (!::PrintDlgA(&pd)) return FALSE;
        m_hDevMode = pd.hDevMode;
        m_hDevNames = pd.hDevNames;
    }
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return TRUE;
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld) {
    if (bFreeOld) {
        if (m_hDevMode && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
        if (m_hDevNames && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
    }
    m_hDevMode = (HGLOBAL)hDevMode;
    m_hDevNames = (HGLOBAL)hDevNames;
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD) {
    GetPrinterDeviceDefaults(&pPD->m_pd);
    int r = (int)pPD->DoModal();
    // The dialog may hand back the very handles it got: only replaced ones are freed.
    if (r == IDOK) SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode, TRUE);
    return r;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
    PRINTDLGA pd = {};
    if (!GetPrinterDeviceDefaults(&pd) || !pd.hDevNames) return FALSE;
    auto* names = (DEVNAMES*)::GlobalLock(pd.hDevNames);
    auto* mode = pd.hDevMode ? (DEVMODEA*)::GlobalLock(pd.hDevMode) : nullptr;
    BOOL ok = dc.CreateDC((LPCSTR)names + names->wDriverOffset, (LPCSTR)names + names->wDeviceOffset,
                          (LPCSTR)names + names->wOutputOffset, mode);
    if (mode) ::GlobalUnlock(pd.hDevMode);
    ::GlobalUnlock(pd.hDevNames);
    return ok;
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

void CWinApp::OnFileNew() {
    if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
    if (!m_pDocManager) m_pDocManager = new CDocManager;
    m_pDocManager->OnFileOpen();
}

void CWinApp::OnFilePrintSetup() {
    CPrintDialog pd(TRUE);
    DoPrintDialog(&pd);
}

// Closing the main window asks the documents to save first.
void CWinApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

// Context help of the active window (WM_COMMANDHELP), else the help contents.
void CWinApp::OnHelp() {
    HWND h = ::GetActiveWindow();
    for (; h; h = ::GetParent(h))
        if (::SendMessageA(h, WM_COMMANDHELP, 0, 0)) return;
    WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpIndex() { WinHelp(0, HELP_INDEX); }
void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }
void CWinApp::OnHelpUsing() { WinHelp(0, HELP_HELPONHELP); }
void CWinApp::OnContextHelp() { OnHelp(); }

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (!m_pRecentFileList) pCmdUI->Enable(FALSE);
    else m_pRecentFileList->UpdateMenu(pCmdUI);
}

// Opens entry nID; an entry that no longer opens leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) return FALSE;
    int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty()) return FALSE;
    if (!OpenDocumentFile((*m_pRecentFileList)[nIndex])) m_pRecentFileList->Remove(nIndex);
    return TRUE;
}

// Instance, command line, names and help path of the program.
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
    if (!app) return FALSE;
    app->m_hInstance = hInstance;
    AfxSetInstanceHandle(hInstance);
    app->m_hPrevInstance = hPrevInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    char path[MAX_PATH];
    ::GetModuleFileNameA(hInstance, path, MAX_PATH);
    char name[MAX_PATH];
    AfxGetFileName(path, name, MAX_PATH);
    if (char* dot = std::strrchr(name, '.')) *dot = '\0';
    if (!app->m_pszExeName) app->m_pszExeName = _strdup(name);
    if (!app->m_pszAppName) {
        CString title;
        app->m_pszAppName = _strdup(title.LoadString(AFX_IDS_APP_TITLE) ? (LPCSTR)title : name);
    }
    if (!app->m_pszHelpFilePath) {
        CString help(path);
        int dot = help.ReverseFind('.');
        if (dot > help.ReverseFind('\\')) help = help.Left(dot);
        help += ".HLP";
        app->m_pszHelpFilePath = _strdup(help);
    }
    if (!app->m_pszProfileName) {
        CString ini(app->m_pszExeName);
        ini += ".INI";
        app->m_pszProfileName = _strdup(ini);
    }
    return TRUE;
}

void AfxWinTerm() { AfxOleTerm(); }

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    int nReturnCode = -1;
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return nReturnCode;
    if (!app->InitApplication()) {
        AfxWinTerm();
        return nReturnCode;
    }
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        nReturnCode = app->ExitInstance();
    } else {
        nReturnCode = app->Run();
    }
    AfxWinTerm();
    return nReturnCode;
}
