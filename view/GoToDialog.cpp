// The Go To dialog: the list of what to go to and the checked value.
#include "view/GoToDialog.h"

#include "resource.h"
#include "view/EditCommandsLogic.h"

BEGIN_MESSAGE_MAP(CGoToDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_LBN_SELCHANGE(IDC_GOTO_WHAT, OnSelChangeWhat)
END_MESSAGE_MAP()

CGoToDialog::CGoToDialog(CWnd* pParent) : CDialog(IDD_GOTO, pParent) {}

void CGoToDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOTO_VALUE, m_wndValue);
    DDX_Control(pDX, IDC_GOTO_WHAT, m_wndWhat);
    // The mode first, so that the value's edit is the control a failed check focuses.
    DDX_LBIndex(pDX, IDC_GOTO_WHAT, m_nMode);
    DDX_Text(pDX, IDC_GOTO_VALUE, m_lValue);
    if (m_nMode >= 0 && m_nMode <= 2) {
        verbix::GoToBounds bounds;
        bounds.lineCount = m_nLineCount;
        bounds.textLength = m_nTextLength;
        bounds.lineLength = m_nLineLength;
        long maximum = verbix::GoToMaximum(static_cast<verbix::GoToMode>(m_nMode), bounds);
        DDV_MinMaxInt(pDX, static_cast<int>(m_lValue), 1, static_cast<int>(maximum));
    }
}

BOOL CGoToDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (UINT id : {IDS_GOTO_LINE, IDS_GOTO_CHARACTER, IDS_GOTO_COLUMN}) {
        CString item;
        item.LoadString(id);
        m_wndWhat.AddString(item);
    }
    m_wndWhat.SetCurSel(static_cast<int>(verbix::GoToMode::Line));
    m_wndValue.SetSel(0, -1);
    m_wndValue.SendMessage(EM_SCROLLCARET);
    m_wndValue.SetFocus();
    UpdateGoToButton();
    return FALSE;  // the focus is on the value
}

void CGoToDialog::UpdateGoToButton() {
    if (CWnd* button = GetDlgItem(IDOK)) {
        BOOL selected = m_wndWhat.GetCurSel() != LB_ERR;
        if (button->IsWindowEnabled() != selected) button->EnableWindow(selected);
    }
}

LRESULT CGoToDialog::OnKickIdle(WPARAM, LPARAM) {
    UpdateGoToButton();
    return 0;
}

void CGoToDialog::OnSelChangeWhat() { UpdateGoToButton(); }
