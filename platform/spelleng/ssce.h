// The spelling engine's interface (SSCE5132.DLL), as the DLL exports it and the application's
// binding, the stand-in of the tests and the benchmarks call it.
#pragma once
#include <windows.h>

extern "C" {
int WINAPI SSCE_CheckCtrlDlgTmplt(HWND owner, HWND control, int, int, int, int, int, int);
int WINAPI SSCE_GetStatistics(DWORD* checked, DWORD* changed, DWORD* errors);
int WINAPI SSCE_EditLexDlg(HWND owner);
int WINAPI SSCE_OptionsDlg(HWND owner);
int WINAPI SSCE_SetHelpFile(const char* path);
}
