// The internet session classes over WinInet: a session, the files it opens and the
// exception that its failures throw: CInternetSession, CInternetFile, CHttpFile and
// CInternetException.
#pragma once
#include "CException.h"
#include "CFile.h"

#include <wininet.h>

// A failed WinInet call: the system's error code (12029 "cannot connect" and friends).
class CInternetException : public CException {
    DECLARE_DYNAMIC(CInternetException)
public:
    explicit CInternetException(DWORD dwError) : m_dwError(dwError) {}
    // The text of wininet.dll's message table for the error.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
    DWORD m_dwError;
    DWORD_PTR m_dwContext = 0;
};

// Throws a CInternetException for dwError (0: the thread's last error).
[[noreturn]] void AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError = 0);

class CInternetSession;

// A file opened by an internet session; reading only. It works on its internet handle alone:
// the system file handle and C stream of its base classes stay unused, and every other
// member of theirs throws a CInternetException saying the request is not supported.
class CInternetFile : public CStdioFile {
    DECLARE_DYNAMIC(CInternetFile)
public:
    CInternetFile(HINTERNET hFile, CInternetSession* pSession, LPCSTR lpszUrl, DWORD_PTR dwContext);
    ~CInternetFile() override;
    // Up to nCount bytes; 0 at the end. Throws CInternetException on failure.
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Close() override;
    void Abort() override;
    operator HINTERNET() const { return m_hInternet; }

    // Not supported on an internet file (ERROR_NOT_SUPPORTED).
    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void SetLength(DWORD dwNewLen) override;
    void Flush() override;
    void LockRange(DWORD dwPos, DWORD dwCount) override;
    void UnlockRange(DWORD dwPos, DWORD dwCount) override;
    void WriteString(LPCSTR lpsz) override;
    BOOL ReadString(CString& rString) override;
    LPSTR ReadString(LPSTR lpsz, UINT nMax) override;

protected:
    HINTERNET m_hInternet;
    DWORD_PTR m_dwContext;

private:
    [[noreturn]] void ThrowNotSupported() const;
};

// An HTTP (or HTTPS) answer: its status and headers.
class CHttpFile : public CInternetFile {
    DECLARE_DYNAMIC(CHttpFile)
public:
    using CInternetFile::CInternetFile;
    // The status code of the answer; FALSE when there is none.
    BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const;
    // A header (HTTP_QUERY_*) as text; FALSE when the answer has none.
    BOOL QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD lpdwIndex = nullptr) const;
};

// A WinInet session (InternetOpen); closing it closes nothing it opened.
class CInternetSession : public CObject {
    DECLARE_DYNAMIC(CInternetSession)
public:
    // Throws CInternetException when WinInet refuses the session.
    explicit CInternetSession(LPCSTR pstrAgent = nullptr, DWORD_PTR dwContext = 1,
                              DWORD dwAccessType = INTERNET_OPEN_TYPE_PRECONFIG,
                              LPCSTR pstrProxyName = nullptr, LPCSTR pstrProxyBypass = nullptr,
                              DWORD dwFlags = 0);
    ~CInternetSession() override;
    // Opens an http:, https: or ftp: address: a CHttpFile for http and https, a CInternetFile
    // otherwise; null for any other kind of address. Throws CInternetException when WinInet
    // cannot open it. The caller deletes the file.
    CStdioFile* OpenURL(LPCSTR pstrURL, DWORD_PTR dwContext = 1,
                        DWORD dwFlags = INTERNET_FLAG_TRANSFER_ASCII, LPCSTR pstrHeaders = nullptr,
                        DWORD dwHeadersLength = 0);
    BOOL SetOption(DWORD dwOption, DWORD dwValue, DWORD dwFlags = 0);
    void Close();
    operator HINTERNET() const { return m_hSession; }
    DWORD_PTR GetContext() const { return m_dwContext; }

protected:
    HINTERNET m_hSession = nullptr;
    DWORD_PTR m_dwContext;
};
