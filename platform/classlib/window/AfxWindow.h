// Global functions of the window layer: the user-interface thread and its main window,
// window classes, window texts, and OLE and rich edit start-up.
#pragma once
#include "AfxCore.h"

class CWinThread;
class CWnd;

// WM_SYSTIMER, the system's internal timer message that blinks the caret; the system headers
// do not name it.
constexpr UINT AFX_WM_SYSTIMER = 0x0118;
// The lowest system command id (SC_SIZE): commands from here up are the system menu's.
constexpr UINT AFX_FIRST_SYSCOMMAND = SC_SIZE;

// The thread object of the program: the application object (nullptr before it exists).
CWinThread* AfxGetThread();
// The application's main window (m_pMainWnd).
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();

// Registers a window class; TRUE also when a class of that name is already registered.
BOOL AfxRegisterClass(WNDCLASSA* lpWndClass);
// Registers (once) a class with these attributes and returns its generated name.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);
// Sets a window's text only when it differs (no flicker).
void AfxSetWindowText(HWND hWndCtrl, LPCSTR lpszNew);
// Initialises OLE for the thread (undone at exit); FALSE when that fails.
BOOL AfxOleInit();
BOOL AfxInitRichEdit();   // loads RICHED32.DLL once
BOOL AfxInitRichEdit2();  // loads RICHED20.DLL once

// Set by the application object when it is made and destroyed.
void AfxSetThread(CWinThread* pThread);
// Undoes AfxOleInit at the end of the program.
void AfxOleTerm();
