// The profile functions of CWinApp: the registry under
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section> once SetRegistryKey
// was called, otherwise the private INI file <exe>.INI.
#include "CWinApp.h"
#include "CRecentFileList.h"
#include "AfxGlobals.h"
#include "platform/win/Scoped.h"
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// Opens (and with bCreate creates) a subkey; nullptr on failure.
HKEY OpenKey(HKEY parent, LPCSTR name, bool bCreate) {
    HKEY h = nullptr;
    LONG r = bCreate ? ::RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                         nullptr, &h, nullptr)
                     : ::RegOpenKeyExA(parent, name, 0, KEY_READ, &h);
    return r == ERROR_SUCCESS ? h : nullptr;
}

// The application's key, opened for reading only (nullptr when it does not exist).
HKEY OpenAppKeyForRead(LPCSTR company, LPCSTR app) {
    CString path("Software\\");
    path += company;
    path += "\\";
    path += app;
    return OpenKey(HKEY_CURRENT_USER, path, false);
}

HKEY OpenSectionForRead(LPCSTR company, LPCSTR app, LPCSTR section) {
    verbix::ScopedRegKey appKey(OpenAppKeyForRead(company, app));
    return appKey ? OpenKey(appKey, section, false) : nullptr;
}
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    std::free((void*)m_pszRegistryKey);
    m_pszRegistryKey = _strdup(lpszRegistryKey);
    std::free((void*)m_pszProfileName);
    m_pszProfileName = _strdup(m_pszAppName ? m_pszAppName : "");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

// HKCU\Software\<key>\<app>, created when missing.
HKEY CWinApp::GetAppRegistryKey() {
    if (!m_pszRegistryKey || !m_pszProfileName) return nullptr;
    verbix::ScopedRegKey software(OpenKey(HKEY_CURRENT_USER, "Software", true));
    if (!software) return nullptr;
    verbix::ScopedRegKey company(OpenKey(software, m_pszRegistryKey, true));
    if (!company) return nullptr;
    return OpenKey(company, m_pszProfileName, true);
}

HKEY CWinApp::GetSectionKey(LPCSTR lpszSection) {
    verbix::ScopedRegKey app(GetAppRegistryKey());
    return app ? OpenKey(app, lpszSection, true) : nullptr;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    if (!m_pszRegistryKey) return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    verbix::ScopedRegKey sec(OpenSectionForRead(m_pszRegistryKey, m_pszProfileName, lpszSection));
    if (!sec) return (UINT)nDefault;
    DWORD type = 0, value = 0, size = sizeof value;
    if (::RegQueryValueExA(sec, lpszEntry, nullptr, &type, (LPBYTE)&value, &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return (UINT)nDefault;
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    if (!m_pszRegistryKey) {
        char buf[16];
        wsprintfA(buf, "%d", nValue);
        return ::WritePrivateProfileStringA(lpszSection, lpszEntry, buf, m_pszProfileName);
    }
    verbix::ScopedRegKey sec(GetSectionKey(lpszSection));
    if (!sec) return FALSE;
    DWORD v = (DWORD)nValue;
    return ::RegSetValueExA(sec, lpszEntry, 0, REG_DWORD, (const BYTE*)&v, sizeof v) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    if (!lpszDefault) lpszDefault = "";
    if (!m_pszRegistryKey) {
        std::vector<char> buf(4096);
        DWORD n = ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault, buf.data(), (DWORD)buf.size(),
                                             m_pszProfileName);
        return CString(buf.data(), (int)n);
    }
    verbix::ScopedRegKey sec(OpenSectionForRead(m_pszRegistryKey, m_pszProfileName, lpszSection));
    if (!sec) return CString(lpszDefault);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(sec, lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return CString(lpszDefault);
    CString value;
    LPSTR p = value.GetBuffer((int)size + 1);
    if (::RegQueryValueExA(sec, lpszEntry, nullptr, &type, (LPBYTE)p, &size) != ERROR_SUCCESS) {
        value.ReleaseBuffer(0);
        return CString(lpszDefault);
    }
    p[size] = '\0';
    value.ReleaseBuffer();
    return value;
}

// A null entry removes the section, a null value removes the entry.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (!m_pszRegistryKey) return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (!lpszEntry) {
        verbix::ScopedRegKey app(GetAppRegistryKey());
        return app && ::RegDeleteKeyA(app, lpszSection) == ERROR_SUCCESS;
    }
    verbix::ScopedRegKey sec(GetSectionKey(lpszSection));
    if (!sec) return FALSE;
    if (!lpszValue) return ::RegDeleteValueA(sec, lpszEntry) == ERROR_SUCCESS;
    return ::RegSetValueExA(sec, lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue, (DWORD)std::strlen(lpszValue) + 1) ==
           ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
    *ppData = nullptr;
    *pBytes = 0;
    if (!m_pszRegistryKey) {
        // The INI form: two letters 'A'..'P' per byte, low nibble first.
        CString s = GetProfileString(lpszSection, lpszEntry, nullptr);
        if (s.IsEmpty() || (s.GetLength() & 1)) return FALSE;
        UINT n = (UINT)s.GetLength() / 2;
        *ppData = new BYTE[n];
        for (UINT i = 0; i < n; i++)
            (*ppData)[i] = (BYTE)(((s[(int)(2 * i + 1)] - 'A') << 4) | (s[(int)(2 * i)] - 'A'));
        *pBytes = n;
        return TRUE;
    }
    verbix::ScopedRegKey sec(OpenSectionForRead(m_pszRegistryKey, m_pszProfileName, lpszSection));
    if (!sec) return FALSE;
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(sec, lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY)
        return FALSE;
    *ppData = new BYTE[size ? size : 1];
    if (::RegQueryValueExA(sec, lpszEntry, nullptr, &type, *ppData, &size) != ERROR_SUCCESS) {
        delete[] *ppData;
        *ppData = nullptr;
        return FALSE;
    }
    *pBytes = size;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes) {
    if (!m_pszRegistryKey) {
        CString s;
        for (UINT i = 0; i < nBytes; i++) {
            s += (char)('A' + (pData[i] & 0x0F));
            s += (char)('A' + ((pData[i] >> 4) & 0x0F));
        }
        return WriteProfileString(lpszSection, lpszEntry, s);
    }
    verbix::ScopedRegKey sec(GetSectionKey(lpszSection));
    if (!sec) return FALSE;
    return ::RegSetValueExA(sec, lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU != 0) {
        if (nMaxMRU > 16) nMaxMRU = 16;
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", (int)nMaxMRU);
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = (int)GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0) WriteProfileInt("Settings", "PreviewPages", m_nNumPreviewPages);
}
