// CWinThread: the user-interface thread part of the application object: the main window,
// the message loop with idle processing, the wait cursor, and what the windows and dialogs
// ask of the application (its name, help, the printer's context), which CWinApp provides.
// Its members are defined in CWinThread.cpp.
#pragma once
#include "CCmdTarget.h"

class CDC;
class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance();
    // The message loop; returns the ExitInstance result when WM_QUIT arrives.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle work; lCount counts the passes since the last message. TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // nCode 1 shows the wait cursor, -1 takes it away, 0 shows it again if it is on.
    virtual void DoWaitCursor(int nCode);
    // Help for dwData; the thread alone has no help file.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) { (void)dwData; (void)nCmd; }
    // A context on the selected printer; the thread alone has none.
    virtual BOOL CreatePrinterDC(CDC& dc) { (void)dc; return FALSE; }

    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    MSG m_msgCur = {};
    LPCSTR m_pszAppName = nullptr;   // message box captions; owned by CWinApp
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = nullptr;

protected:
    POINT m_ptCursorLast = {-1, -1};
    UINT m_nMsgLast = 0;
};
