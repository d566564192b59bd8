// Dialog data exchange and validation: values between controls and members, with the
// standard messages when a value does not parse or lies outside its range.
#include "DataExchange.h"
#include "CException.h"
#include "CWnd.h"
#include "AfxWindow.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = ::GetDlgItem(AfxGetSafeHwnd(m_pDlgWnd), nIDC);
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

// The whole text of a window.
CString WindowText(HWND window) {
    int length = ::GetWindowTextLengthA(window);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    ::GetWindowTextA(window, buffer.data(), length + 1);
    return CString(buffer.data());
}

// Parses a whole decimal integer (blanks around it allowed); false when the text is not one
// or does not fit.
bool ParseLong(const CString& text, long long& value, bool allowSign) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (!allowSign && *p == '-') return false;
    char* end = nullptr;
    errno = 0;
    long long v = strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    value = v;
    return true;
}

// Exchanges an integer of the given range with an edit control.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal,
                     bool allowSign, UINT failMessage) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseLong(WindowText(control), parsed, allowSign) || parsed < minVal ||
            parsed > maxVal) {
            AfxMessageBox(failMessage, MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = static_cast<T>(parsed);
    } else {
        char text[32];
        if (allowSign)
            snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        else
            snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
        ::SetWindowTextA(control, text);
    }
}

// Tells the user the allowed range and fails the exchange.
[[noreturn]] void FailRange(CDataExchange* pDX, const char* low, const char* high, UINT id) {
    CString message;
    AfxFormatString2(message, id, low, high);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, bool isSigned) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    char low[32], high[32];
    if (isSigned) {
        snprintf(low, sizeof low, "%lld", static_cast<long long>(minVal));
        snprintf(high, sizeof high, "%lld", static_cast<long long>(maxVal));
    } else {
        snprintf(low, sizeof low, "%llu", static_cast<unsigned long long>(minVal));
        snprintf(high, sizeof high, "%llu", static_cast<unsigned long long>(maxVal));
    }
    FailRange(pDX, low, high, AFX_IDP_PARSE_INT_RANGE);
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(control);
    else
        ::SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, true, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    ExchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX, true, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, true, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, false, AFX_IDP_PARSE_UINT);
}
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
    ExchangeInteger(pDX, nIDC, value, 0, 0xFFFFFFFFLL, false, AFX_IDP_PARSE_UINT);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    ExchangeInteger(pDX, nIDC, value, 0, 255, false, AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = WindowText(control);
        const char* p = text;
        char* end = nullptr;
        double v = strtod(p, &end);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        if (end == p || *end != '\0') {
            AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = v;
    } else {
        char text[64];
        snprintf(text, sizeof text, "%.*g", 15, value);
        ::SetWindowTextA(control, text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND button = control; button; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
        if (button != control && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP)) break;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

namespace {

// The selected string of a list or combo box (getText/getLen/getSel: the box's messages).
CString SelectedString(HWND box, UINT getSel, UINT getLen, UINT getText) {
    int index = static_cast<int>(::SendMessageA(box, getSel, 0, 0));
    if (index < 0) return CString();
    int length = static_cast<int>(::SendMessageA(box, getLen, index, 0));
    if (length < 0) return CString();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    ::SendMessageA(box, getText, index, reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.data());
}

}  // namespace

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = SelectedString(box, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
    else if (::SendMessageA(box, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == LB_ERR)
        ::SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = SelectedString(box, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
    } else {
        LRESULT index = ::SendMessageA(box, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
        ::SendMessageA(box, LB_SETCURSEL, index == LB_ERR ? static_cast<WPARAM>(-1) : index, 0);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(box, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(box);
    } else if (::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR) {
        ::SetWindowTextA(box, value);
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(box);
    } else {
        LRESULT index = ::SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
        if (index == CB_ERR)
            ::SetWindowTextA(box, value);
        else
            ::SendMessageA(box, CB_SETCURSEL, index, 0);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND box = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(box, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.GetSafeHwnd()) return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control || !rControl.SubclassWindow(control)) AfxThrowUserException();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    CheckRange<long long>(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    CheckRange<long long>(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    CheckRange<unsigned long long>(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    CheckRange<unsigned long long>(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    CheckRange<unsigned long long>(pDX, value, minVal, maxVal, false);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    char low[64], high[64];
    snprintf(low, sizeof low, "%.*g", 15, minVal);
    snprintf(high, sizeof high, "%.*g", 15, maxVal);
    FailRange(pDX, low, high, AFX_IDP_PARSE_REAL_RANGE);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        char count[16];
        snprintf(count, sizeof count, "%d", nChars);
        CString message;
        AfxFormatString1(message, AFX_IDP_PARSE_STRING_SIZE, count);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    } else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}
