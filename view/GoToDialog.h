// The Go To dialog (IDD_GOTO): what to go to (Line, Character, Column) and the value,
// checked against the bounds the view computed.
#pragma once
#include "classlib.h"

class CGoToDialog : public CDialog {
public:
    explicit CGoToDialog(CWnd* pParent = nullptr);

    CEdit m_wndValue;       // IDC_GOTO_VALUE
    CListBox m_wndWhat;     // list 1026
    long m_lValue = 1;      // exchanged with IDC_GOTO_VALUE (DDX_Text)
    int m_nMode = -1;       // exchanged with list 1026 as an index: 0 Line, 1 Character, 2 Column
    int m_nLineCount = 0;   // upper bound for Line
    int m_nTextLength = 0;  // upper bound for Character
    int m_nLineLength = 0;  // upper bound for Column

protected:
    // Takes the mode, then the value, which must be an integer within the mode's range (the
    // platform's standard messages otherwise; the dialog stays open).
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the list, selects "Line", selects the value and gives it the focus.
    BOOL OnInitDialog() override;
    // While idle: "Go To" is enabled only while a list item is selected.
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnSelChangeWhat();
    void UpdateGoToButton();

    DECLARE_MESSAGE_MAP()
};
