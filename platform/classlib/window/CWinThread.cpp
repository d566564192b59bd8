// CWinThread: the message loop with idle processing, the pre-translation of messages and the
// wait cursor.
#include "CWinThread.h"
#include "AfxWindow.h"
#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

int CWinThread::ExitInstance() { return (int)m_msgCur.wParam; }

// GetMessage, PreTranslateMessage, dispatch; FALSE on WM_QUIT. A failed GetMessage (-1, as
// for a WM_COPYDATA too large to copy) leaves the MSG as it was: nothing is dispatched then.
BOOL CWinThread::PumpMessage() {
    BOOL got = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
    if (!got) return FALSE;
    if (got == -1) return TRUE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

// Idle processing starts again after any message but mouse moves in place, paints and
// the caret blink.
BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast) return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != AFX_WM_SYSTIMER;
}

int CWinThread::Run() {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) bIdle = FALSE;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

// The window chain from the message's window up to the main window; then, for windows
// outside the main window (modeless dialogs), the main window's accelerators.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg->hwnd) return FALSE;
    CWnd* pMainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd ? pMainWnd->m_hWnd : nullptr, pMsg)) return TRUE;
    if (pMainWnd && pMainWnd->m_hWnd) {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        CWnd* top = pWnd ? pWnd->GetTopLevelParent() : nullptr;
        if (top && top->m_hWnd != pMainWnd->m_hWnd && ::IsWindowEnabled(pMainWnd->m_hWnd))
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

// First pass: update the main frame and everything in it (WM_IDLEUPDATECMDUI);
// second pass: free the temporary handle wrappers.
BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        CWnd* pMainWnd = GetMainWnd();
        if (pMainWnd && pMainWnd->m_hWnd && ::IsWindowVisible(pMainWnd->m_hWnd)) {
            HWND h = pMainWnd->m_hWnd;
            AfxCallWndProc(pMainWnd, h, WM_IDLEUPDATECMDUI, TRUE, 0);
            if (::IsWindow(h)) CWnd::SendMessageToDescendants(h, WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    if (lCount == 1) {
        CWnd::DeleteTempMap();
        CMenu::DeleteTempMap();
        CDC::DeleteTempMap();
    }
    return FALSE;
}

void CWinThread::DoWaitCursor(int nCode) {
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR old = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = old;
    } else {
        m_nWaitCursorCount = 0;
        if (nCode < 0) ::SetCursor(m_hcurWaitCursorRestore ? m_hcurWaitCursorRestore : ::LoadCursorA(nullptr, IDC_ARROW));
    }
}
