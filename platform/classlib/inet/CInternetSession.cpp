// The internet session classes over WinInet.
#include "CInternetSession.h"

#include "AfxGlobals.h"

#include <string.h>

namespace {

// WinInet is loaded with the first session: linking it would load it, and the many libraries
// it needs, at every start of the program, which seldom goes on line.
struct WinInetApi {
    decltype(&::InternetOpenA) OpenA;
    decltype(&::InternetOpenUrlA) OpenUrlA;
    decltype(&::InternetReadFile) ReadFile;
    decltype(&::InternetCloseHandle) CloseHandle;
    decltype(&::InternetSetOptionA) SetOptionA;
    decltype(&::HttpQueryInfoA) HttpQueryInfoA;
};

template <typename Fn>
bool Bind(HMODULE lib, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(lib, name)));
    return fn != nullptr;
}

// The library, loaded once and kept for the life of the process; null when it is missing.
HMODULE WinInetModule() {
    static const HMODULE lib = ::LoadLibraryA("WININET.DLL");
    return lib;
}

// The bound functions, or null when the library or one of them is missing. Every handle comes
// from a session, so the functions are there wherever a handle is.
const WinInetApi* WinInet() {
    static const WinInetApi* api = []() -> const WinInetApi* {
        static WinInetApi w;
        HMODULE lib = WinInetModule();
        if (!lib) return nullptr;
        bool ok = Bind(lib, w.OpenA, "InternetOpenA") && Bind(lib, w.OpenUrlA, "InternetOpenUrlA") &&
                  Bind(lib, w.ReadFile, "InternetReadFile") &&
                  Bind(lib, w.CloseHandle, "InternetCloseHandle") &&
                  Bind(lib, w.SetOptionA, "InternetSetOptionA") &&
                  Bind(lib, w.HttpQueryInfoA, "HttpQueryInfoA");
        return ok ? &w : nullptr;
    }();
    return api;
}

}  // namespace

IMPLEMENT_DYNAMIC(CInternetException, CException)
IMPLEMENT_DYNAMIC(CInternetFile, CStdioFile)
IMPLEMENT_DYNAMIC(CHttpFile, CInternetFile)
IMPLEMENT_DYNAMIC(CInternetSession, CObject)

BOOL CInternetException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0) return FALSE;
    *lpszError = '\0';
    // The texts of WinInet's errors are in its library, also for an error raised before any
    // session was opened.
    HMODULE wininet = WinInetModule();
    DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               wininet, m_dwError, 0, lpszError, nMaxError, nullptr);
    // The table's texts end in a line break.
    while (n > 0 && (lpszError[n - 1] == '\n' || lpszError[n - 1] == '\r')) lpszError[--n] = '\0';
    return n > 0;
}

void AfxThrowInternetException(DWORD_PTR dwContext, DWORD dwError) {
    if (dwError == 0) dwError = ::GetLastError();
    auto* e = new CInternetException(dwError);
    e->m_dwContext = dwContext;
    throw e;
}

CInternetFile::CInternetFile(HINTERNET hFile, CInternetSession*, LPCSTR lpszUrl, DWORD_PTR dwContext)
    : m_hInternet(hFile), m_dwContext(dwContext) {
    m_strFileName = lpszUrl;
}

CInternetFile::~CInternetFile() { Abort(); }

UINT CInternetFile::Read(void* lpBuf, UINT nCount) {
    DWORD read = 0;
    if (!m_hInternet) return 0;
    if (!WinInet()->ReadFile(m_hInternet, lpBuf, nCount, &read)) AfxThrowInternetException(m_dwContext);
    return read;
}

void CInternetFile::Write(const void*, UINT) { AfxThrowInternetException(m_dwContext, ERROR_INTERNET_INCORRECT_HANDLE_TYPE); }

void CInternetFile::Close() {
    if (m_hInternet) {
        HINTERNET h = m_hInternet;
        m_hInternet = nullptr;
        if (!WinInet()->CloseHandle(h)) AfxThrowInternetException(m_dwContext);
    }
}

void CInternetFile::Abort() {
    if (m_hInternet) WinInet()->CloseHandle(m_hInternet);
    m_hInternet = nullptr;
}

void CInternetFile::ThrowNotSupported() const { AfxThrowInternetException(m_dwContext, ERROR_NOT_SUPPORTED); }

BOOL CInternetFile::Open(LPCSTR, UINT, CFileException*) { ThrowNotSupported(); }
LONG CInternetFile::Seek(LONG, UINT) { ThrowNotSupported(); }
DWORD CInternetFile::GetPosition() const { ThrowNotSupported(); }
DWORD CInternetFile::GetLength() const { ThrowNotSupported(); }
void CInternetFile::SetLength(DWORD) { ThrowNotSupported(); }
void CInternetFile::Flush() { ThrowNotSupported(); }
void CInternetFile::LockRange(DWORD, DWORD) { ThrowNotSupported(); }
void CInternetFile::UnlockRange(DWORD, DWORD) { ThrowNotSupported(); }
void CInternetFile::WriteString(LPCSTR) { ThrowNotSupported(); }
BOOL CInternetFile::ReadString(CString&) { ThrowNotSupported(); }
LPSTR CInternetFile::ReadString(LPSTR, UINT) { ThrowNotSupported(); }

BOOL CHttpFile::QueryInfoStatusCode(DWORD& dwStatusCode) const {
    DWORD size = sizeof dwStatusCode;
    return m_hInternet && WinInet()->HttpQueryInfoA(m_hInternet, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER,
                                       &dwStatusCode, &size, nullptr);
}

BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD lpdwIndex) const {
    str.Empty();
    if (!m_hInternet) return FALSE;
    DWORD size = 256;
    for (;;) {
        std::string buf(size + 1, '\0');
        DWORD index = lpdwIndex ? *lpdwIndex : 0;
        if (WinInet()->HttpQueryInfoA(m_hInternet, dwInfoLevel, buf.data(), &size, &index)) {
            if (lpdwIndex) *lpdwIndex = index;
            str = CString(buf.c_str());
            return TRUE;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) return FALSE;
    }
}

CInternetSession::CInternetSession(LPCSTR pstrAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                   LPCSTR pstrProxyName, LPCSTR pstrProxyBypass, DWORD dwFlags)
    : m_dwContext(dwContext) {
    if (!pstrAgent) pstrAgent = AfxGetAppName();
    if (!WinInet()) AfxThrowInternetException(dwContext, ERROR_MOD_NOT_FOUND);
    m_hSession = WinInet()->OpenA(pstrAgent, dwAccessType, pstrProxyName, pstrProxyBypass, dwFlags);
    if (!m_hSession) AfxThrowInternetException(dwContext);
}

CInternetSession::~CInternetSession() { Close(); }

void CInternetSession::Close() {
    if (m_hSession) WinInet()->CloseHandle(m_hSession);
    m_hSession = nullptr;
}

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue, DWORD) {
    return m_hSession && WinInet()->SetOptionA(m_hSession, dwOption, &dwValue, sizeof dwValue);
}

CStdioFile* CInternetSession::OpenURL(LPCSTR pstrURL, DWORD_PTR dwContext, DWORD dwFlags,
                                      LPCSTR pstrHeaders, DWORD dwHeadersLength) {
    if (!m_hSession || !pstrURL) return nullptr;
    bool http = _strnicmp(pstrURL, "http://", 7) == 0 || _strnicmp(pstrURL, "https://", 8) == 0;
    bool ftp = _strnicmp(pstrURL, "ftp://", 6) == 0;
    if (!http && !ftp) return nullptr;
    if (pstrHeaders && dwHeadersLength == 0) dwHeadersLength = (DWORD)-1;
    HINTERNET h = WinInet()->OpenUrlA(m_hSession, pstrURL, pstrHeaders, pstrHeaders ? dwHeadersLength : 0,
                                     dwFlags, dwContext);
    if (!h) AfxThrowInternetException(dwContext);
    if (http) return new CHttpFile(h, this, pstrURL, dwContext);
    return new CInternetFile(h, this, pstrURL, dwContext);
}
