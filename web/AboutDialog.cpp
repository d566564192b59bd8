// The about box.
#include "web/AboutDialog.h"

#include <string.h>

#include "app/VerbixApp.h"
#include "resource.h"
#include "shell/WebAddresses.h"

// Fills the about box in a fixed order: the base OnInitDialog runs DoDataExchange, which attaches
// the two link members to their controls, and only after that can their window texts be set.
CAboutDialog::CAboutDialog(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

void CAboutDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_WEB, m_wndWeb);
    DDX_Control(pDX, IDC_ABOUT_EMAIL, m_wndEmail);
}

BOOL CAboutDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The links open what Help > On the Web opens, and show it.
    m_wndWeb.SetHyperLink(verbix::kMakerHomePage);
    m_wndEmail.SetHyperLink(verbix::kMakerMailTo);
    m_wndWeb.SetWindowText(CString("Web: ") + verbix::kMakerHomePage);
    const char* mail = verbix::kMakerMailTo;
    // The label drops the scheme while the link keeps it: "mailto:x" is shown as "Email: x".
    if (_strnicmp(mail, "mailto:", 7) == 0) mail += 7;
    m_wndEmail.SetWindowText(CString("Email: ") + mail);
    SetDlgItemText(IDC_ABOUT_VERSION, CVerbixApp::GetVersionComment());
    SetDlgItemText(IDC_ABOUT_COPYRIGHT, CVerbixApp::GetVersionCopyright());
    return TRUE;
}
