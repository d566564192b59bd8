#include "shell/FileAssociationsDialog.h"

#include "app/VerbixApp.h"
#include "resource.h"

using verbix::shell::kFileTypeCount;
using verbix::shell::kFileTypes;

CFileAssociationsDialog::CFileAssociationsDialog(CWnd* pParent)
    : CDialog(IDD_ASSOCIATIONS, pParent), m_bWindowsNT(CVerbixApp::IsWindowsNT()) {
    for (size_t i = 0; i < kFileTypeCount; ++i)
        m_bAssociated[i] =
            CVerbixApp::IsAssociatedWithVerbix(verbix::shell::EditCommandKey(kFileTypes[i]).c_str());
}

void CFileAssociationsDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ASSOC_NEVER, m_bNeverShow);
    DDX_Check(pDX, IDC_ASSOC_SPEECH, m_bSpeechItems);
    DDX_Check(pDX, IDC_ASSOC_SENDTO, m_bSendTo);
    DDX_Check(pDX, IDC_ASSOC_APPPATH, m_bAppPath);
    DDX_Check(pDX, IDC_ASSOC_SUBSTITUTE, m_bSubstitute);
}

// The list of the types of this platform, checked where they are associated.
BOOL CFileAssociationsDialog::OnInitDialog() {
    m_ctlList.SubclassDlgItem(IDC_ASSOC_LIST, this);
    CDialog::OnInitDialog();
    size_t listed = verbix::shell::ListedTypeCount(m_bWindowsNT);
    for (size_t i = 0; i < listed; ++i) {
        CString label;
        label.LoadString(kFileTypes[i].labelId);
        int item = m_ctlList.AddString(label);
        m_ctlList.SetCheck(item, m_bAssociated[i] ? 1 : 0);
    }
    return TRUE;
}

// Yes: the checks become the flags of the types, then the boxes are taken.
void CFileAssociationsDialog::OnOK() {
    size_t listed = verbix::shell::ListedTypeCount(m_bWindowsNT);
    for (size_t i = 0; i < kFileTypeCount; ++i)
        m_bAssociated[i] = i < listed && m_ctlList.GetCheck(static_cast<int>(i)) == 1;
    CDialog::OnOK();
}

// No: only "Never display this message again" counts.
void CFileAssociationsDialog::OnCancel() {
    m_bNeverShow = IsDlgButtonChecked(IDC_ASSOC_NEVER) == BST_CHECKED;
    CDialog::OnCancel();
}
