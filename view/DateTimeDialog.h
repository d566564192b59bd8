// The Date and Time dialog (IDD_DATETIME): the local time in every short date, long date and
// time format of the user's locale, for the view's Date/Time command.
#pragma once
#include "classlib.h"

class CDateTimeDialog : public CDialog {
public:
    explicit CDateTimeDialog(CWnd* pParent = nullptr);

    CListBox m_wndFormats;  // list 1018: the formatted date and time strings
    CString m_strFormat;    // the chosen list string (DDX_LBString on 1018)

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the list once from the local time and selects the first item.
    BOOL OnInitDialog() override;
    // A double click on a list item acts as OK.
    void OnDblClkFormats();

    DECLARE_MESSAGE_MAP()

private:
    // The enumeration callbacks get no context of their own: what they use is held here for
    // the duration of one enumeration (not reentrant; it runs inside the modal initialisation).
    static BOOL CALLBACK OnDateFormat(LPSTR lpFormat);
    static BOOL CALLBACK OnTimeFormat(LPSTR lpFormat);
    // Adds a formatted string unless the list already holds it (ignoring case).
    static void AddUnique(const char* text);
    static CListBox* s_pList;
    static SYSTEMTIME s_time;
    static LCID s_lcid;
};
