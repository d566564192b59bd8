// The library's exceptions: their texts, their reports, and the functions that throw them.
#include "CException.h"
#include "AfxCore.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError) *lpszError = '\0';
    return FALSE;
}

// The error text (or message nMessageID when there is none) in a message box.
int CException::ReportError(UINT nType, UINT nMessageID) {
    char text[512];
    if (GetErrorMessage(text, sizeof text)) return AfxMessageBox(text, nType);
    if (nMessageID) return AfxMessageBox(AfxLoadFrameworkString(nMessageID), nType);
    return AfxMessageBox(AfxLoadFrameworkString(AFX_IDP_INTERNAL_FAILURE), nType);
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    lstrcpynA(lpszError, AfxLoadFrameworkString(AFX_IDP_FAILED_MEMORY_ALLOC), (int)nMaxError);
    return TRUE;
}

// Maps the system's error codes to the causes.
int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_DIR_NOT_EMPTY: return directoryFull;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName) {
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// C run-time errno values as causes.
void CFileException::ThrowErrno(int nErrno, LPCSTR lpszFileName) {
    int cause = genericException;
    switch (nErrno) {
    case 2: cause = fileNotFound; break;        // ENOENT
    case 13: cause = accessDenied; break;       // EACCES
    case 24: cause = tooManyOpenFiles; break;   // EMFILE
    case 28: cause = diskFull; break;           // ENOSPC
    case 9: cause = invalidFile; break;         // EBADF
    case 5: cause = hardIO; break;              // EIO
    default: break;
    }
    AfxThrowFileException(cause, -1, lpszFileName);
}

// The text of the cause with %1 = the file name.
BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (!lpszError || !nMaxError) return FALSE;
    CString name = m_strFileName.IsEmpty() ? AfxLoadFrameworkString(AFX_IDS_UNNAMED_FILE) : m_strFileName;
    CString text;
    LPCSTR args[1] = {name};
    AfxFormatStrings(text, AfxLoadFrameworkString(AFX_IDP_FILE_NONE + (UINT)m_cause), args, 1);
    lstrcpynA(lpszError, text, (int)nMaxError);
    return TRUE;
}

SCODE COleException::Process(const CException* pAnyException) {
    if (auto* p = dynamic_cast<const COleException*>(pAnyException)) return p->m_sc;
    if (dynamic_cast<const CMemoryException*>(pAnyException)) return E_OUTOFMEMORY;
    return E_UNEXPECTED;
}

BOOL COleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    return ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, (DWORD)m_sc, 0,
                            lpszError, nMaxError, nullptr) != 0;
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}
void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) { throw new CArchiveException(cause, lpszArchiveName); }
void AfxThrowOleException(SCODE sc) { throw new COleException(sc); }
