// Dates and times: CTime (seconds since 1970, local-time accessors), CTimeSpan, and
// COleDateTime (the automation DATE, formatted by the system's locale functions).
#pragma once
#include "CString.h"
#include <ctime>

// A span of seconds.
class CTimeSpan {
public:
    CTimeSpan(__time64_t t = 0) : m_span(t) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_span(((__time64_t)lDays * 24 * 3600) + nHours * 3600 + nMins * 60 + nSecs) {}
    __time64_t GetTimeSpan() const { return m_span; }
    LONGLONG GetDays() const { return m_span / (24 * 3600); }
    LONGLONG GetTotalHours() const { return m_span / 3600; }
    LONGLONG GetTotalMinutes() const { return m_span / 60; }
    LONGLONG GetTotalSeconds() const { return m_span; }
    int GetHours() const { return (int)(GetTotalHours() - GetDays() * 24); }
    int GetMinutes() const { return (int)(GetTotalMinutes() - GetTotalHours() * 60); }
    int GetSeconds() const { return (int)(GetTotalSeconds() - GetTotalMinutes() * 60); }
    CTimeSpan operator+(CTimeSpan s) const { return CTimeSpan(m_span + s.m_span); }
    CTimeSpan operator-(CTimeSpan s) const { return CTimeSpan(m_span - s.m_span); }
    bool operator==(CTimeSpan s) const { return m_span == s.m_span; }
    bool operator!=(CTimeSpan s) const { return m_span != s.m_span; }
    bool operator<(CTimeSpan s) const { return m_span < s.m_span; }
    bool operator>(CTimeSpan s) const { return m_span > s.m_span; }
    bool operator<=(CTimeSpan s) const { return m_span <= s.m_span; }
    bool operator>=(CTimeSpan s) const { return m_span >= s.m_span; }

private:
    __time64_t m_span;
};

// An absolute time in seconds since 1 January 1970 (UTC); the accessors give local time.
class CTime {
public:
    CTime(__time64_t t = 0) : m_time(t) {}
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    CTime(const SYSTEMTIME& st, int nDST = -1);
    CTime(const FILETIME& ft, int nDST = -1);   // ft is UTC, as file times are
    static CTime GetCurrentTime();

    __time64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 = Sunday
    // Local time as a SYSTEMTIME / a UTC FILETIME; FALSE when the time is out of range.
    BOOL GetAsSystemTime(SYSTEMTIME& st) const;
    BOOL GetAsFileTime(FILETIME& ft) const;
    // strftime-style formatting of the local time.
    CString Format(LPCSTR pszFormat) const;
    CString FormatGmt(LPCSTR pszFormat) const;

    CTimeSpan operator-(CTime t) const { return CTimeSpan(m_time - t.m_time); }
    CTime operator-(CTimeSpan s) const { return CTime(m_time - s.GetTimeSpan()); }
    CTime operator+(CTimeSpan s) const { return CTime(m_time + s.GetTimeSpan()); }
    bool operator==(CTime t) const { return m_time == t.m_time; }
    bool operator!=(CTime t) const { return m_time != t.m_time; }
    bool operator<(CTime t) const { return m_time < t.m_time; }
    bool operator>(CTime t) const { return m_time > t.m_time; }
    bool operator<=(CTime t) const { return m_time <= t.m_time; }
    bool operator>=(CTime t) const { return m_time >= t.m_time; }

private:
    BOOL GetLocalTm(struct tm& out) const;
    __time64_t m_time;
};

// The automation date: days since 30 December 1899, the fraction being the time of day.
class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };
    COleDateTime() : m_dt(0), m_status(valid) {}
    COleDateTime(DATE dt) : m_dt(dt), m_status(valid) {}
    COleDateTime(const SYSTEMTIME& st);
    COleDateTime(const FILETIME& ft);
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    static COleDateTime GetCurrentTime();   // the current local time

    DateTimeStatus GetStatus() const { return m_status; }
    BOOL GetAsSystemTime(SYSTEMTIME& st) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // The date and time in the locale's default form (VarBstrFromDate with the flags).
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    // strftime-style formatting.
    CString Format(LPCSTR pszFormat) const;
    operator DATE() const { return m_dt; }

    DATE m_dt;
    DateTimeStatus m_status;
};
