// CString members that need more than a line.
#include "CString.h"
#include "AfxCore.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// Whether ch is one of the bytes of set.
bool InSet(char ch, LPCSTR set) { return set && ch != '\0' && std::strchr(set, ch) != nullptr; }
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
}

// From a C string, or the string resource of MAKEINTRESOURCE(id).
CString::CString(LPCSTR psz) {
    if (psz != nullptr && IS_INTRESOURCE(psz))
        LoadString((UINT)(UINT_PTR)psz);
    else if (psz)
        m_str = psz;
}

int CString::Compare(LPCSTR psz) const { return std::strcmp(m_str.c_str(), psz ? psz : ""); }
int CString::CompareNoCase(LPCSTR psz) const { return ::lstrcmpiA(m_str.c_str(), psz ? psz : ""); }
int CString::Collate(LPCSTR psz) const { return ::lstrcmpA(m_str.c_str(), psz ? psz : ""); }
int CString::CollateNoCase(LPCSTR psz) const { return ::lstrcmpiA(m_str.c_str(), psz ? psz : ""); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst < 0 ? 0 : nFirst)); }

// nCount bytes from nFirst, clamped to the string.
CString CString::Mid(int nFirst, int nCount) const {
    if (nFirst < 0) nFirst = 0;
    if (nCount < 0) nCount = 0;
    int len = GetLength();
    if (nFirst >= len) return CString();
    if (nCount > len - nFirst) nCount = len - nFirst;
    return CString(m_str.substr((size_t)nFirst, (size_t)nCount));
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    if (nCount < 0) nCount = 0;
    int len = GetLength();
    if (nCount > len) nCount = len;
    return Mid(len - nCount, nCount);
}

// The leading bytes that are in (or not in) the set.
CString CString::SpanIncluding(LPCSTR pszCharSet) const {
    size_t n = 0;
    while (n < m_str.size() && InSet(m_str[n], pszCharSet)) n++;
    return CString(m_str.substr(0, n));
}

CString CString::SpanExcluding(LPCSTR pszCharSet) const {
    size_t n = 0;
    while (n < m_str.size() && !InSet(m_str[n], pszCharSet)) n++;
    return CString(m_str.substr(0, n));
}

// Case mapping through the system, which knows the ANSI code page (and double-byte characters).
void CString::MakeUpper() { if (!m_str.empty()) ::CharUpperBuffA(&m_str[0], (DWORD)m_str.size()); }
void CString::MakeLower() { if (!m_str.empty()) ::CharLowerBuffA(&m_str[0], (DWORD)m_str.size()); }
void CString::MakeReverse() { std::reverse(m_str.begin(), m_str.end()); }

int CString::Replace(char chOld, char chNew) {
    int n = 0;
    for (char& c : m_str)
        if (c == chOld) { c = chNew; n++; }
    return n;
}

// Replaces every occurrence of pszOld; returns the number of replacements.
int CString::Replace(LPCSTR pszOld, LPCSTR pszNew) {
    if (!pszOld || !*pszOld) return 0;
    std::string from(pszOld), to(pszNew ? pszNew : "");
    int n = 0;
    size_t pos = 0;
    std::string out;
    for (;;) {
        size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(m_str, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        n++;
    }
    if (n) {
        out.append(m_str, pos, std::string::npos);
        m_str.swap(out);
    }
    return n;
}

int CString::Remove(char ch) {
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return (int)(before - m_str.size());
}

int CString::Insert(int nIndex, char ch) {
    if (nIndex < 0) nIndex = 0;
    if (nIndex > GetLength()) nIndex = GetLength();
    m_str.insert((size_t)nIndex, 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCSTR psz) {
    if (nIndex < 0) nIndex = 0;
    if (nIndex > GetLength()) nIndex = GetLength();
    if (psz) m_str.insert((size_t)nIndex, psz);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    if (nIndex < 0) nIndex = 0;
    if (nCount > 0 && nIndex < GetLength()) m_str.erase((size_t)nIndex, (size_t)nCount);
    return GetLength();
}

void CString::TrimLeft() {
    size_t n = 0;
    while (n < m_str.size() && IsSpace(m_str[n])) n++;
    m_str.erase(0, n);
}
void CString::TrimLeft(char chTarget) {
    size_t n = 0;
    while (n < m_str.size() && m_str[n] == chTarget) n++;
    m_str.erase(0, n);
}
void CString::TrimLeft(LPCSTR pszTargets) {
    size_t n = 0;
    while (n < m_str.size() && InSet(m_str[n], pszTargets)) n++;
    m_str.erase(0, n);
}
void CString::TrimRight() {
    while (!m_str.empty() && IsSpace(m_str.back())) m_str.pop_back();
}
void CString::TrimRight(char chTarget) {
    while (!m_str.empty() && m_str.back() == chTarget) m_str.pop_back();
}
void CString::TrimRight(LPCSTR pszTargets) {
    while (!m_str.empty() && InSet(m_str.back(), pszTargets)) m_str.pop_back();
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0) nStart = 0;
    size_t p = m_str.find(ch, (size_t)nStart);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::Find(LPCSTR pszSub, int nStart) const {
    if (nStart < 0) nStart = 0;
    if (!pszSub || (size_t)nStart > m_str.size()) return -1;
    size_t p = m_str.find(pszSub, (size_t)nStart);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::ReverseFind(char ch) const {
    size_t p = m_str.rfind(ch);
    return p == std::string::npos ? -1 : (int)p;
}

int CString::FindOneOf(LPCSTR pszCharSet) const {
    if (!pszCharSet) return -1;
    size_t p = m_str.find_first_of(pszCharSet);
    return p == std::string::npos ? -1 : (int)p;
}

// vsnprintf into the string, growing the buffer as needed.
void CString::FormatV(LPCSTR pszFormat, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) { m_str.clear(); return; }
    std::string out((size_t)n + 1, '\0');
    std::vsnprintf(&out[0], out.size(), pszFormat, args);
    out.resize((size_t)n);
    m_str.swap(out);
}

void CString::Format(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
    CString fmt;
    fmt.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(LPCSTR pszFormat, ...) {
    CString more;
    va_list args;
    va_start(args, pszFormat);
    more.FormatV(pszFormat, args);
    va_end(args);
    m_str += more.m_str;
}

// %1..%9 take the string arguments in order of their numbers.
void CString::FormatMessage(LPCSTR pszFormat, ...) {
    LPCSTR args[9] = {};
    va_list ap;
    va_start(ap, pszFormat);
    // Count the highest %n first so that no more arguments are read than were given.
    int maxArg = 0;
    for (LPCSTR p = pszFormat; p && *p; p++)
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') maxArg = std::max(maxArg, p[1] - '0');
    for (int i = 0; i < maxArg; i++) args[i] = va_arg(ap, LPCSTR);
    va_end(ap);
    AfxFormatStrings(*this, pszFormat, args, maxArg);
}

// Loads the string from the resource module (any length).
BOOL CString::LoadString(UINT nID) {
    HINSTANCE hInst = AfxGetResourceHandle();
    // LoadStringW with a zero length returns a pointer to the resource text.
    LPCWSTR pw = nullptr;
    int len = ::LoadStringW(hInst, nID, (LPWSTR)&pw, 0);
    if (len <= 0 || !pw) {
        m_str.clear();
        return FALSE;
    }
    int n = ::WideCharToMultiByte(CP_ACP, 0, pw, len, nullptr, 0, nullptr, nullptr);
    std::string out((size_t)n, '\0');
    ::WideCharToMultiByte(CP_ACP, 0, pw, len, &out[0], n, nullptr, nullptr);
    m_str.swap(out);
    return TRUE;
}

LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > GetLength()) m_str.resize((size_t)nMinBufLength);
    return &m_str[0];
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    m_str.resize((size_t)(nNewLength < 0 ? 0 : nNewLength));
    return &m_str[0];
}

// Takes the new length (up to the first zero byte when -1).
void CString::ReleaseBuffer(int nNewLength) {
    if (nNewLength < 0) nNewLength = (int)std::strlen(m_str.c_str());
    if ((size_t)nNewLength > m_str.size()) nNewLength = (int)m_str.size();
    m_str.resize((size_t)nNewLength);
}

void CString::AnsiToOem() { if (!m_str.empty()) ::CharToOemBuffA(&m_str[0], &m_str[0], (DWORD)m_str.size()); }
void CString::OemToAnsi() { if (!m_str.empty()) ::OemToCharBuffA(&m_str[0], &m_str[0], (DWORD)m_str.size()); }

BSTR CString::AllocSysString() const {
    int n = ::MultiByteToWideChar(CP_ACP, 0, m_str.data(), (int)m_str.size(), nullptr, 0);
    BSTR b = ::SysAllocStringLen(nullptr, (UINT)n);
    if (b) ::MultiByteToWideChar(CP_ACP, 0, m_str.data(), (int)m_str.size(), b, n);
    return b;
}
