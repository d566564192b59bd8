// Files: CFile (a system file handle), CStdioFile (a buffered C stream on the same
// flags) and CFileStatus. Failures throw CFileException* except where a function
// reports through its result (Open, GetStatus).
#pragma once
#include "CException.h"
#include "CTime.h"
#include <cstdio>

// Status of a file: times, size, attribute byte and full path.
struct CFileStatus {
    CTime m_ctime;           // creation time
    CTime m_mtime;           // last modification time
    CTime m_atime;           // last access time
    ULONGLONG m_size = 0;    // size in bytes
    BYTE m_attribute = 0;    // FILE_ATTRIBUTE_* bits of the low byte
    BYTE m_padding = 0;
    CHAR m_szFullName[MAX_PATH] = {};   // absolute path
};

// A file on a system handle.
class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // Open flags; one access mode, one share mode, and the creation/type bits.
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = (int)0x8000
    };
    enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static const HANDLE hFileNull;

    CFile();
    explicit CFile(HANDLE hFile);
    // Opens the file or throws CFileException*.
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    // Opens the file; on failure fills *pError (when given) and returns FALSE.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return (DWORD)Seek(0, end); }
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual void Flush();
    // Closes the handle; throws when the system reports a failure.
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    virtual void LockRange(DWORD dwPos, DWORD dwCount);
    virtual void UnlockRange(DWORD dwPos, DWORD dwCount);

    BOOL GetStatus(CFileStatus& rStatus) const;
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFilePath() const { return m_strFileName; }
    void SetFilePath(LPCSTR lpszNewName) { m_strFileName = lpszNewName; }
    BOOL IsOpen() const { return m_hFile != hFileNull; }
    operator HANDLE() const { return m_hFile; }

    // Status of a named file; FALSE when it cannot be found.
    static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus);
    // Writes times and attributes back; a time of 0 leaves that time unchanged.
    static void SetStatus(LPCSTR lpszFileName, const CFileStatus& status);
    static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
    static void Remove(LPCSTR lpszFileName);

    HANDLE m_hFile;
    BOOL m_bCloseOnDelete;

protected:
    CString m_strFileName;
};

// A C stream over a file opened with the CFile flags; writes are buffered by the stream.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    explicit CStdioFile(FILE* pOpenStream);
    CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;
    // Writes the string (in text mode "\n" becomes "\r\n").
    virtual void WriteString(LPCSTR lpsz);
    // Reads one line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    virtual LPSTR ReadString(LPSTR lpsz, UINT nMax);

    FILE* m_pStream;
};
