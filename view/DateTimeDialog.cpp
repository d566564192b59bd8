// The Date and Time dialog: the three enumerations of the user's locale, in order, with
// duplicates removed.
#include "view/DateTimeDialog.h"

#include "resource.h"

CListBox* CDateTimeDialog::s_pList = nullptr;
SYSTEMTIME CDateTimeDialog::s_time{};
LCID CDateTimeDialog::s_lcid = 0;

namespace {

// The size of the buffer every format is written into.
constexpr int kFormatBuffer = 256;

}  // namespace

BEGIN_MESSAGE_MAP(CDateTimeDialog, CDialog)
    ON_LBN_DBLCLK(IDC_DATETIME_LIST, OnDblClkFormats)
END_MESSAGE_MAP()

CDateTimeDialog::CDateTimeDialog(CWnd* pParent) : CDialog(IDD_DATETIME, pParent) {}

void CDateTimeDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATETIME_LIST, m_wndFormats);
    DDX_LBString(pDX, IDC_DATETIME_LIST, m_strFormat);
}

BOOL CDateTimeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    GetLocalTime(&s_time);
    s_lcid = GetUserDefaultLCID();
    s_pList = &m_wndFormats;
    EnumDateFormatsA(OnDateFormat, s_lcid, DATE_SHORTDATE);
    EnumDateFormatsA(OnDateFormat, s_lcid, DATE_LONGDATE);
    EnumTimeFormatsA(OnTimeFormat, s_lcid, 0);
    s_pList = nullptr;
    m_wndFormats.SetCurSel(0);
    return TRUE;
}

BOOL CALLBACK CDateTimeDialog::OnDateFormat(LPSTR lpFormat) {
    char text[kFormatBuffer];
    if (GetDateFormatA(s_lcid, 0, &s_time, lpFormat, text, kFormatBuffer) > 0) AddUnique(text);
    return TRUE;
}

BOOL CALLBACK CDateTimeDialog::OnTimeFormat(LPSTR lpFormat) {
    char text[kFormatBuffer];
    if (GetTimeFormatA(s_lcid, 0, &s_time, lpFormat, text, kFormatBuffer) > 0) AddUnique(text);
    return TRUE;
}

void CDateTimeDialog::AddUnique(const char* text) {
    if (!s_pList) return;
    // LB_FINDSTRINGEXACT from the start (-1) compares without regard to case.
    if (s_pList->FindStringExact(-1, text) == LB_ERR) s_pList->AddString(text);
}

void CDateTimeDialog::OnDblClkFormats() { OnOK(); }
