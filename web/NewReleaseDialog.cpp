// The New Release dialog.
#include "web/NewReleaseDialog.h"

#include "resource.h"

// Shows the strings the caller has set before DoModal; the base OnInitDialog copies them into the
// controls and attaches m_wndPage, which then receives the page's address.
CNewReleaseDialog::CNewReleaseDialog(CWnd* pParent) : CDialog(IDD_NEWRELEASE, pParent) {}

void CNewReleaseDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEWREL_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_NEWREL_DATE, m_strReleaseDate);
    DDX_Text(pDX, IDC_NEWREL_PAGE, m_strPage);
    DDX_Control(pDX, IDC_NEWREL_PAGE, m_wndPage);
}

BOOL CNewReleaseDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_wndPage.SetHyperLink(m_strPage);
    return TRUE;
}
