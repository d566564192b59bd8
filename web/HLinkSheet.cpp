// The hyperlink's Properties sheet.
#include "web/HLinkSheet.h"

#include "resource.h"
#include "web/HLinkStatic.h"

// Shows a link's text and address on a one-page sheet; the caller sets m_pLink before DoModal,
// because the page reads the link once, while it initialises.
CHLinkPage::CHLinkPage() : CPropertyPage(IDD_HLINK_PAGE) {}

BOOL CHLinkPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pLink) {
        CString text;
        m_pLink->GetWindowText(text);
        SetDlgItemText(IDC_HLINK_TEXT, text);
        SetDlgItemText(IDC_HLINK_ADDRESS, m_pLink->GetHyperLink());
    }
    return TRUE;
}

CHLinkSheet::CHLinkSheet(UINT nIDCaption, CWnd* pParentWnd) : CPropertySheet(nIDCaption, pParentWnd) {
    AddPage(&m_page);
}
