// CTime and COleDateTime.
#include "CTime.h"
#include <oleauto.h>

namespace {
// Seconds between 1601-01-01 (FILETIME epoch) and 1970-01-01.
const LONGLONG kEpochDiff = 11644473600LL;
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
    struct tm t = {};
    t.tm_year = nYear - 1900;
    t.tm_mon = nMonth - 1;
    t.tm_mday = nDay;
    t.tm_hour = nHour;
    t.tm_min = nMin;
    t.tm_sec = nSec;
    t.tm_isdst = nDST;
    m_time = _mktime64(&t);
    if (m_time == -1) m_time = 0;
}

// A local SYSTEMTIME.
CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST) {}

// A UTC FILETIME (as the file system reports it).
CTime::CTime(const FILETIME& ft, int) {
    ULARGE_INTEGER u;
    u.LowPart = ft.dwLowDateTime;
    u.HighPart = ft.dwHighDateTime;
    if (u.QuadPart == 0) { m_time = 0; return; }
    m_time = (__time64_t)(u.QuadPart / 10000000ULL) - kEpochDiff;
}

CTime CTime::GetCurrentTime() { return CTime(_time64(nullptr)); }

BOOL CTime::GetLocalTm(struct tm& out) const { return _localtime64_s(&out, &m_time) == 0; }

int CTime::GetYear() const { struct tm t; return GetLocalTm(t) ? t.tm_year + 1900 : 0; }
int CTime::GetMonth() const { struct tm t; return GetLocalTm(t) ? t.tm_mon + 1 : 0; }
int CTime::GetDay() const { struct tm t; return GetLocalTm(t) ? t.tm_mday : 0; }
int CTime::GetHour() const { struct tm t; return GetLocalTm(t) ? t.tm_hour : 0; }
int CTime::GetMinute() const { struct tm t; return GetLocalTm(t) ? t.tm_min : 0; }
int CTime::GetSecond() const { struct tm t; return GetLocalTm(t) ? t.tm_sec : 0; }
int CTime::GetDayOfWeek() const { struct tm t; return GetLocalTm(t) ? t.tm_wday + 1 : 0; }

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const {
    struct tm t;
    if (!GetLocalTm(t)) return FALSE;
    st = SYSTEMTIME{};
    st.wYear = (WORD)(t.tm_year + 1900);
    st.wMonth = (WORD)(t.tm_mon + 1);
    st.wDay = (WORD)t.tm_mday;
    st.wDayOfWeek = (WORD)t.tm_wday;
    st.wHour = (WORD)t.tm_hour;
    st.wMinute = (WORD)t.tm_min;
    st.wSecond = (WORD)t.tm_sec;
    return TRUE;
}

BOOL CTime::GetAsFileTime(FILETIME& ft) const {
    if (m_time < -kEpochDiff) return FALSE;
    ULARGE_INTEGER u;
    u.QuadPart = (ULONGLONG)(m_time + kEpochDiff) * 10000000ULL;
    ft.dwLowDateTime = u.LowPart;
    ft.dwHighDateTime = u.HighPart;
    return TRUE;
}

CString CTime::Format(LPCSTR pszFormat) const {
    struct tm t;
    char buf[256];
    if (!GetLocalTm(t) || strftime(buf, sizeof buf, pszFormat, &t) == 0) return CString();
    return CString(buf);
}

CString CTime::FormatGmt(LPCSTR pszFormat) const {
    struct tm t;
    char buf[256];
    if (_gmtime64_s(&t, &m_time) != 0 || strftime(buf, sizeof buf, pszFormat, &t) == 0) return CString();
    return CString(buf);
}

COleDateTime::COleDateTime(const SYSTEMTIME& st) : m_dt(0), m_status(valid) {
    if (!::SystemTimeToVariantTime(const_cast<SYSTEMTIME*>(&st), &m_dt)) m_status = invalid;
}

// A UTC FILETIME, taken as local time.
COleDateTime::COleDateTime(const FILETIME& ft) : m_dt(0), m_status(valid) {
    FILETIME local;
    SYSTEMTIME st;
    if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st) ||
        !::SystemTimeToVariantTime(&st, &m_dt))
        m_status = invalid;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) : m_dt(0), m_status(valid) {
    SYSTEMTIME st = {};
    st.wYear = (WORD)nYear;
    st.wMonth = (WORD)nMonth;
    st.wDay = (WORD)nDay;
    st.wHour = (WORD)nHour;
    st.wMinute = (WORD)nMin;
    st.wSecond = (WORD)nSec;
    if (!::SystemTimeToVariantTime(&st, &m_dt)) m_status = invalid;
}

COleDateTime COleDateTime::GetCurrentTime() {
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    st.wMilliseconds = 0;
    return COleDateTime(st);
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const {
    return m_status == valid && ::VariantTimeToSystemTime(m_dt, &st);
}

int COleDateTime::GetYear() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wYear : -1; }
int COleDateTime::GetMonth() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wMonth : -1; }
int COleDateTime::GetDay() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wDay : -1; }
int COleDateTime::GetHour() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wHour : -1; }
int COleDateTime::GetMinute() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wMinute : -1; }
int COleDateTime::GetSecond() const { SYSTEMTIME st; return GetAsSystemTime(st) ? st.wSecond : -1; }

// The system's own date-to-text conversion for the locale (short date and time).
CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
    if (m_status != valid) return CString();
    BSTR b = nullptr;
    if (FAILED(::VarBstrFromDate(m_dt, lcid, dwFlags, &b)) || !b) return CString();
    int n = ::WideCharToMultiByte(CP_ACP, 0, b, (int)::SysStringLen(b), nullptr, 0, nullptr, nullptr);
    CString out;
    ::WideCharToMultiByte(CP_ACP, 0, b, (int)::SysStringLen(b), out.GetBuffer(n), n, nullptr, nullptr);
    out.ReleaseBuffer(n);
    ::SysFreeString(b);
    return out;
}

CString COleDateTime::Format(LPCSTR pszFormat) const {
    SYSTEMTIME st;
    if (!GetAsSystemTime(st)) return CString();
    struct tm t = {};
    t.tm_year = st.wYear - 1900;
    t.tm_mon = st.wMonth - 1;
    t.tm_mday = st.wDay;
    t.tm_hour = st.wHour;
    t.tm_min = st.wMinute;
    t.tm_sec = st.wSecond;
    t.tm_wday = st.wDayOfWeek;
    t.tm_isdst = -1;
    char buf[256];
    if (strftime(buf, sizeof buf, pszFormat, &t) == 0) return CString();
    return CString(buf);
}
