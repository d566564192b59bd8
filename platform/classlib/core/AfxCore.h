// Global functions of the library's base: the instance and resource handles, the
// framework's strings, string formatting, message boxes and paths.
#pragma once
#include "CString.h"

// The program's instance (the module of the executable until the start-up sets it).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// A message box through the application object when there is one (caption: the
// application name, owner: its active or main window); else an ownerless box.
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

// Paths.
BOOL AfxFullPath(LPSTR lpszPathOut, LPCSTR lpszFileIn);
UINT AfxGetFileTitle(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax);
UINT AfxGetFileName(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax);
BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2);

// Set by the start-up: the instance that AfxGetInstanceHandle returns, and the function
// that shows AfxMessageBox's boxes while an application object exists (nullptr: none).
using AFX_MSGBOX_PROC = int (*)(LPCSTR lpszText, UINT nType, UINT nIDHelp);
void AfxSetInstanceHandle(HINSTANCE hInstance);
void AfxSetMessageBoxProc(AFX_MSGBOX_PROC pfn);
