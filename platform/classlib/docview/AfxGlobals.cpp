// Global functions of the application layer: the application object and the wait cursor.
#include "AfxGlobals.h"
#include "CWinApp.h"

namespace {
CWinApp* g_pApp = nullptr;

// AfxMessageBox of the base comes here while there is an application object.
int AppMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) { return g_pApp->DoMessageBox(lpszText, nType, nIDHelp); }
}

// Called by the CWinApp constructor and destructor.
void AfxSetApp(CWinApp* pApp) {
    g_pApp = pApp;
    AfxSetThread(pApp);
    AfxSetMessageBoxProc(pApp ? AppMessageBox : nullptr);
}

CWinApp* AfxGetApp() { return g_pApp; }

CWaitCursor::CWaitCursor() { if (g_pApp) g_pApp->DoWaitCursor(1); }
CWaitCursor::~CWaitCursor() { if (g_pApp) g_pApp->DoWaitCursor(-1); }
void CWaitCursor::Restore() { if (g_pApp) g_pApp->DoWaitCursor(0); }
