// Global functions of the base: instance and resource handles, message boxes, the
// framework's strings, formatting and paths.
#include "AfxCore.h"
#include <map>

namespace {
HINSTANCE g_hInstance = nullptr;
HINSTANCE g_hResource = nullptr;
AFX_MSGBOX_PROC g_pfnMessageBox = nullptr;

// English texts of the framework strings, used when the resources do not hold them.
const std::map<UINT, const char*>& FrameworkTexts() {
    static const std::map<UINT, const char*> texts = {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {AFX_IDS_OPENFILE, "Open"},
        {AFX_IDS_SAVEFILE, "Save As"},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
        {AFX_IDS_UNTITLED, "Untitled"},
        {AFX_IDS_SAVEFILECOPY, "Save As"},
        {AFX_IDS_PREVIEW_CLOSE, "&Close"},
        {AFX_IDS_UNNAMED_FILE, "an unnamed file"},
        {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
        {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
        {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
        {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
        {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
        {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
        {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
        {AFX_IDP_INTERNAL_FAILURE, "Internal application error."},
        {AFX_IDP_COMMAND_FAILURE, "Command failed."},
        {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation."},
        {AFX_IDP_PARSE_INT, "Please enter an integer."},
        {AFX_IDP_PARSE_REAL, "Please enter a number."},
        {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
        {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
        {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
        {AFX_IDP_PARSE_RADIO_BUTTON, "Please select a button."},
        {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
        {AFX_IDP_FILE_NONE, "No error occurred."},
        {AFX_IDP_FILE_GENERIC, "An unknown error occurred while accessing %1."},
        {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
        {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
        {AFX_IDP_FILE_TOO_MANY_OPEN, "%1 could not be opened because there are too many open files."},
        {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
        {AFX_IDP_FILE_INVALID_FILE, "An invalid file handle was associated with %1."},
        {AFX_IDP_FILE_REMOVE_CURRENT, "%1 could not be removed because it is the current directory."},
        {AFX_IDP_FILE_DIR_FULL, "%1 could not be created because the directory is full."},
        {AFX_IDP_FILE_BAD_SEEK, "Seek failed on %1"},
        {AFX_IDP_FILE_HARD_IO, "A hardware I/O error was reported while accessing %1."},
        {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
        {AFX_IDP_FILE_LOCKING, "A locking violation occurred while accessing %1."},
        {AFX_IDP_FILE_DISKFULL, "Disk full while accessing %1."},
        {AFX_IDP_FILE_EOF, "An attempt was made to access %1 past its end."},
    };
    return texts;
}
}

void AfxSetInstanceHandle(HINSTANCE hInstance) { g_hInstance = hInstance; }
void AfxSetMessageBoxProc(AFX_MSGBOX_PROC pfn) { g_pfnMessageBox = pfn; }

HINSTANCE AfxGetInstanceHandle() { return g_hInstance ? g_hInstance : ::GetModuleHandleA(nullptr); }
HINSTANCE AfxGetResourceHandle() { return g_hResource ? g_hResource : AfxGetInstanceHandle(); }
void AfxSetResourceHandle(HINSTANCE hInstResource) { g_hResource = hInstResource; }

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    if (g_pfnMessageBox) return g_pfnMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxA(nullptr, lpszText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    if (!text.LoadString(nIDPrompt)) text = AfxLoadFrameworkString(nIDPrompt);
    if (nIDHelp == (UINT)-1) nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}

CString AfxLoadFrameworkString(UINT nID) {
    CString s;
    if (s.LoadString(nID)) return s;
    auto it = FrameworkTexts().find(nID);
    return it == FrameworkTexts().end() ? CString() : CString(it->second);
}

// Replaces %1..%9 by the given strings; other text (and % not followed by such a digit) stays.
void AfxFormatStrings(CString& rString, LPCSTR lpszFormat, LPCSTR const* rglpsz, int nString) {
    CString out;
    for (LPCSTR p = lpszFormat; p && *p; p++) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            int i = p[1] - '1';
            if (i < nString && rglpsz[i]) out += rglpsz[i];
            p++;
        } else {
            out += *p;
        }
    }
    rString = out;
}

void AfxFormatStrings(CString& rString, UINT nIDS, LPCSTR const* rglpsz, int nString) {
    CString fmt;
    if (!fmt.LoadString(nIDS)) fmt = AfxLoadFrameworkString(nIDS);
    AfxFormatStrings(rString, fmt, rglpsz, nString);
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1) {
    LPCSTR a[1] = {lpsz1};
    AfxFormatStrings(rString, nIDS, a, 1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2) {
    LPCSTR a[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, nIDS, a, 2);
}

BOOL AfxFullPath(LPSTR lpszPathOut, LPCSTR lpszFileIn) {
    LPSTR filePart = nullptr;
    DWORD n = ::GetFullPathNameA(lpszFileIn, MAX_PATH, lpszPathOut, &filePart);
    if (n == 0 || n >= MAX_PATH) {
        lstrcpynA(lpszPathOut, lpszFileIn, MAX_PATH);
        return FALSE;
    }
    return TRUE;
}

// The last component of a path (the file name with its extension).
UINT AfxGetFileName(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax) {
    LPCSTR name = lpszPathName;
    for (LPCSTR p = lpszPathName; *p; p = ::CharNextA(p))
        if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
    if (lpszTitle && nMax) lstrcpynA(lpszTitle, name, (int)nMax);
    return (UINT)lstrlenA(name) + 1;
}

UINT AfxGetFileTitle(LPCSTR lpszPathName, LPSTR lpszTitle, UINT nMax) { return AfxGetFileName(lpszPathName, lpszTitle, nMax); }

BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2) {
    return ::CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, lpszPath1, -1, lpszPath2, -1) == CSTR_EQUAL;
}
