// Global functions of the library: the application and its main window, resources,
// message boxes, string formatting, window classes and OLE start-up.
#pragma once
#include "CString.h"

class CWinApp;
class CWinThread;
class CWnd;

// The one application object (nullptr before it is constructed).
CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
// The application's main window (m_pMainWnd).
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
LPCSTR AfxGetAppName();

// A message box with the application name as caption, owned by the main window.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Loads string nIDS and puts lpsz1 (and lpsz2) in place of %1 (and %2).
void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);
// Puts rglpsz[n-1] in place of %n (n = 1..9) in lpszFormat.
void AfxFormatStrings(CString& rString, LPCSTR lpszFormat, LPCSTR const* rglpsz, int nString);
void AfxFormatStrings(CString& rString, UINT nIDS, LPCSTR const* rglpsz, int nString);
// Loads a framework string (AFX_IDS_..., AFX_IDP_...) from the resources, falling back to
// the library's English text when the program's resources do not hold it.
CString AfxLoadFrameworkString(UINT nID);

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

// Paths.
BOOL AfxFullPath(LPSTR lpszPathOut, LPCSTR lpszFileIn);
UINT AfxGetFileTitle(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax);
UINT AfxGetFileName(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax);
BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2);

// Shows the wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
