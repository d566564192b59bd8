// CFile on a system handle, CStdioFile on a C stream.
#include "CFile.h"
#include "AfxCore.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {
// Access, sharing and creation of CreateFile for the CFile flags.
void MapFlags(UINT nOpenFlags, DWORD& access, DWORD& share, DWORD& creation) {
    switch (nOpenFlags & 3) {
    case CFile::modeRead: access = GENERIC_READ; break;
    case CFile::modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    switch (nOpenFlags & 0x70) {
    case CFile::shareDenyWrite: share = FILE_SHARE_READ; break;
    case CFile::shareDenyRead: share = FILE_SHARE_WRITE; break;
    case CFile::shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;   // shareExclusive and shareCompat
    }
    if (nOpenFlags & CFile::modeCreate)
        creation = (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        creation = OPEN_EXISTING;
}

CString FullPathOf(LPCSTR lpszFileName) {
    char full[MAX_PATH];
    if (!AfxFullPath(full, lpszFileName)) return CString(lpszFileName);
    return CString(full);
}
}

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    m_bCloseOnDelete = FALSE;
    m_hFile = hFileNull;
    m_strFileName = FullPathOf(lpszFileName);
    DWORD access, share, creation;
    MapFlags(nOpenFlags, access, share, creation);
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    HANDLE h = ::CreateFileA(lpszFileName, access, share, &sa, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError) {
            DWORD err = ::GetLastError();
            pError->m_lOsError = (LONG)err;
            pError->m_cause = CFileException::OsErrorToException((LONG)err);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    DWORD got = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &got, nullptr)) CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return got;
}

// Writes everything or throws (a short write means the disk is full).
void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    DWORD put = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &put, nullptr)) CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    if (put < nCount) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom) {
    DWORD pos = ::SetFilePointer(m_hFile, lOff, nullptr, nFrom);
    if (pos == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (LONG)pos;
}

DWORD CFile::GetPosition() const {
    DWORD pos = ::SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (pos == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return pos;
}

DWORD CFile::GetLength() const {
    DWORD len = ::GetFileSize(m_hFile, nullptr);
    if (len == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return len;
}

void CFile::SetLength(DWORD dwNewLen) {
    Seek((LONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile)) CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Flush() {
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Close() {
    BOOL ok = TRUE;
    DWORD err = 0;
    if (m_hFile != hFileNull) {
        ok = ::CloseHandle(m_hFile);
        err = ::GetLastError();
    }
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!ok) CFileException::ThrowOsError((LONG)err, m_strFileName);
}

void CFile::Abort() {
    if (m_hFile != hFileNull) ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

void CFile::LockRange(DWORD dwPos, DWORD dwCount) {
    if (!::LockFile(m_hFile, dwPos, 0, dwCount, 0)) CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::UnlockRange(DWORD dwPos, DWORD dwCount) {
    if (!::UnlockFile(m_hFile, dwPos, 0, dwCount, 0)) CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// Status of the open file (times from the handle).
BOOL CFile::GetStatus(CFileStatus& rStatus) const {
    rStatus = CFileStatus();
    lstrcpynA(rStatus.m_szFullName, m_strFileName, MAX_PATH);
    if (m_hFile == hFileNull) return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(m_hFile, &info)) return FALSE;
    rStatus.m_ctime = CTime(info.ftCreationTime);
    rStatus.m_atime = CTime(info.ftLastAccessTime);
    rStatus.m_mtime = CTime(info.ftLastWriteTime);
    rStatus.m_size = ((ULONGLONG)info.nFileSizeHigh << 32) | info.nFileSizeLow;
    rStatus.m_attribute = (BYTE)(info.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
    return TRUE;
}

CString CFile::GetFileName() const {
    char name[MAX_PATH];
    AfxGetFileName(m_strFileName, name, MAX_PATH);
    return CString(name);
}

CString CFile::GetFileTitle() const {
    char name[MAX_PATH];
    AfxGetFileTitle(m_strFileName, name, MAX_PATH);
    return CString(name);
}

// Status of a named file, also while another program holds it open.
BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus) {
    rStatus = CFileStatus();
    if (!lpszFileName || !*lpszFileName) return FALSE;
    if (!AfxFullPath(rStatus.m_szFullName, lpszFileName)) {
        rStatus.m_szFullName[0] = '\0';
        return FALSE;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data)) return FALSE;
    rStatus.m_ctime = CTime(data.ftCreationTime);
    rStatus.m_atime = CTime(data.ftLastAccessTime);
    rStatus.m_mtime = CTime(data.ftLastWriteTime);
    rStatus.m_size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    rStatus.m_attribute = (BYTE)(data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
    return TRUE;
}

// With a modification time, writes it and the other times that are not 0; then the attribute
// byte. A modification time of 0 leaves every time as it is.
void CFile::SetStatus(LPCSTR lpszFileName, const CFileStatus& status) {
    DWORD attr = ::GetFileAttributesA(lpszFileName);
    if (attr == INVALID_FILE_ATTRIBUTES) CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
    DWORD wanted = status.m_attribute ? status.m_attribute : FILE_ATTRIBUTE_NORMAL;
    if (status.m_mtime.GetTime() != 0) {
        // Times cannot be written to a read-only file: lift the attribute first.
        if (attr & FILE_ATTRIBUTE_READONLY)
            ::SetFileAttributesA(lpszFileName, attr & ~FILE_ATTRIBUTE_READONLY);
        HANDLE h = ::CreateFileA(lpszFileName, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
        FILETIME c, a, m;
        BOOL hc = status.m_ctime.GetTime() != 0 && status.m_ctime.GetAsFileTime(c);
        BOOL ha = status.m_atime.GetTime() != 0 && status.m_atime.GetAsFileTime(a);
        BOOL hm = status.m_mtime.GetTime() != 0 && status.m_mtime.GetAsFileTime(m);
        BOOL ok = ::SetFileTime(h, hc ? &c : nullptr, ha ? &a : nullptr, hm ? &m : nullptr);
        DWORD err = ::GetLastError();
        ::CloseHandle(h);
        if (!ok) CFileException::ThrowOsError((LONG)err, lpszFileName);
        attr &= ~FILE_ATTRIBUTE_READONLY;
    }
    if ((attr & 0xFF & ~FILE_ATTRIBUTE_NORMAL) != (wanted & ~FILE_ATTRIBUTE_NORMAL) &&
        !::SetFileAttributesA(lpszFileName, wanted))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName) {
    if (!::MoveFileA(lpszOldName, lpszNewName)) CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void CFile::Remove(LPCSTR lpszFileName) {
    if (!::DeleteFileA(lpszFileName)) CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream) {
    m_hFile = (HANDLE)_get_osfhandle(_fileno(pOpenStream));
}

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_pStream(nullptr) {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {
    if (m_pStream && m_bCloseOnDelete) Abort();
}

// Opens the handle as CFile does, then puts a C stream on it.
BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    m_pStream = nullptr;
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(UINT)typeText & ~(UINT)typeBinary, pError)) return FALSE;
    char mode[4] = {};
    int oflag = 0;
    switch (nOpenFlags & 3) {
    case modeRead: mode[0] = 'r'; oflag = _O_RDONLY; break;
    case modeWrite: mode[0] = 'w'; oflag = _O_WRONLY; break;
    default: mode[0] = 'r'; mode[1] = '+'; oflag = _O_RDWR; break;
    }
    bool binary = (nOpenFlags & typeBinary) != 0;
    std::strcat(mode, binary ? "b" : "t");
    oflag |= binary ? _O_BINARY : _O_TEXT;
    int fd = _open_osfhandle((intptr_t)m_hFile, oflag);
    FILE* f = fd >= 0 ? _fdopen(fd, mode) : nullptr;
    if (!f) {
        if (fd >= 0) _close(fd); else ::CloseHandle(m_hFile);
        m_hFile = hFileNull;
        m_bCloseOnDelete = FALSE;
        if (pError) {
            pError->m_cause = CFileException::genericException;
            pError->m_lOsError = -1;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_pStream = f;
    return TRUE;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    size_t n = fread(lpBuf, 1, nCount, m_pStream);
    if (n == 0 && ferror(m_pStream)) {
        clearerr(m_pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    return (UINT)n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount && fwrite(lpBuf, 1, nCount, m_pStream) != nCount) CFileException::ThrowErrno(errno, m_strFileName);
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom) {
    if (fseek(m_pStream, lOff, (int)nFrom) != 0) AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    return ftell(m_pStream);
}

DWORD CStdioFile::GetPosition() const { return (DWORD)ftell(m_pStream); }

DWORD CStdioFile::GetLength() const {
    long pos = ftell(m_pStream);
    fseek(m_pStream, 0, SEEK_END);
    long len = ftell(m_pStream);
    fseek(m_pStream, pos, SEEK_SET);
    return (DWORD)len;
}

void CStdioFile::Flush() {
    if (m_pStream && fflush(m_pStream) != 0) CFileException::ThrowErrno(errno, m_strFileName);
}

// Flushes and closes the stream (and its handle); a failure of either throws.
void CStdioFile::Close() {
    int r = 0;
    int err = 0;
    if (m_pStream) {
        r = fclose(m_pStream);
        err = errno;
    }
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (r != 0) CFileException::ThrowErrno(err, m_strFileName);
}

void CStdioFile::Abort() {
    if (m_pStream) fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

void CStdioFile::WriteString(LPCSTR lpsz) {
    if (fputs(lpsz, m_pStream) == EOF) CFileException::ThrowErrno(errno, m_strFileName);
}

BOOL CStdioFile::ReadString(CString& rString) {
    rString.Empty();
    char buf[256];
    bool any = false;
    while (fgets(buf, sizeof buf, m_pStream)) {
        any = true;
        size_t len = strlen(buf);
        if (len && buf[len - 1] == '\n') {
            buf[--len] = '\0';
            if (len && buf[len - 1] == '\r') buf[--len] = '\0';
            rString += buf;
            return TRUE;
        }
        rString += buf;
    }
    return any;
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax) {
    LPSTR r = fgets(lpsz, (int)nMax, m_pStream);
    if (!r && ferror(m_pStream)) {
        clearerr(m_pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    return r;
}
