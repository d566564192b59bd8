#include "options/FileTypesPage.h"

#include "options/FileDialogs.h"
#include "options/FileTypesLogic.h"
#include "resource.h"

namespace {

// A text too short for a field: message 1010 with the minimum, the focus on the field.
void DDV_MinChars(CDataExchange* pDX, const CString& value, int minimum) {
    if (!pDX->m_bSaveAndValidate || value.GetLength() >= minimum) return;
    CString count;
    count.Format("%d", minimum);
    CString prompt;
    AfxFormatString1(prompt, IDS_MIN_CHARACTERS, count);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    // Fail throws an exception that ends the exchange, so later fields are not read and the dialog
    // stays open.
    pDX->Fail();
}

CString ListText(CListBox* list, int index) {
    CString text;
    list->GetText(index, text);
    return text;
}

}  // namespace

CFileFilterDlg::CFileFilterDlg(CWnd* pParent) : CDialog(IDD_FILEFILTER, pParent) {}

void CFileFilterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FILTER_TYPE, m_strFileType);
    DDV_MinChars(pDX, m_strFileType, 1);
    // The entry is the type, then its extensions in parentheses, and is split at its first
    // "(": a parenthesis typed in the type would make the pattern one that matches nothing.
    if (pDX->m_bSaveAndValidate && m_strFileType.FindOneOf("()") >= 0) {
        AfxMessageBox(IDS_FILTER_TYPE_PARENTHESES, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    DDX_Text(pDX, IDC_FILTER_EXTENSIONS, m_strExtensions);
    DDV_MinChars(pDX, m_strExtensions, 1);
}

BEGIN_MESSAGE_MAP(CFileTypesPage, CPropertyPage)
    ON_BN_CLICKED(IDC_FILETYPES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FILETYPES_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_FILETYPES_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_FILETYPES_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_FILETYPES_DOWN, OnMoveDown)
    ON_LBN_DBLCLK(IDC_FILETYPES_LIST, OnDblClkList)
END_MESSAGE_MAP()

CFileTypesPage::CFileTypesPage() : CPropertyPage(IDD_FILETYPES) {}

void CFileTypesPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILETYPES_LIST, m_list);
}

BOOL CFileTypesPage::OnInitDialog() {
    // The base call runs the data exchange that binds m_list, so it must come before the list is
    // filled.
    CPropertyPage::OnInitDialog();
    for (const CString& entry : ReadFileTypes()) List()->AddString(entry);
    return TRUE;
}

void CFileTypesPage::OnOK() {
    std::vector<CString> entries;
    CListBox* list = List();
    for (int i = 0; i < list->GetCount(); ++i) entries.push_back(ListText(list, i));
    WriteFileTypes(entries);
    CPropertyPage::OnOK();
}

void CFileTypesPage::OnAdd() {
    CFileFilterDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    List()->AddString(verbix::JoinFilterEntry(dlg.m_strFileType.GetString(), dlg.m_strExtensions.GetString()).c_str());
}

void CFileTypesPage::OnRemove() {
    int sel = List()->GetCurSel();
    if (sel != LB_ERR) List()->DeleteString(sel);
}

// The entry is edited in the File Filter dialog and put back in its place, unselected.
void CFileTypesPage::OnModify() {
    CListBox* list = List();
    int sel = list->GetCurSel();
    if (sel == LB_ERR) return;
    // "Text Files (*.txt)" gives "Text Files" and "*.txt". An entry without "(" gives an empty
    // type, which the dialog refuses until one is typed.
    verbix::FilterParts parts = verbix::SplitFilterEntry(ListText(list, sel).GetString());
    CFileFilterDlg dlg(this);
    dlg.m_strFileType = parts.type.c_str();
    dlg.m_strExtensions = parts.extensions.c_str();
    if (dlg.DoModal() != IDOK) return;
    // Deleting first makes sel the right insert position, even for the last entry, where it then
    // equals the count and appends.
    list->DeleteString(sel);
    list->InsertString(sel, verbix::JoinFilterEntry(dlg.m_strFileType.GetString(), dlg.m_strExtensions.GetString()).c_str());
}

// The two first entries cannot be edited by a double click.
void CFileTypesPage::OnDblClkList() {
    int sel = List()->GetCurSel();
    if (sel != LB_ERR && sel >= 2) OnModify();
}

void CFileTypesPage::OnMoveUp() { MoveSelection(-1); }
void CFileTypesPage::OnMoveDown() { MoveSelection(+1); }

void CFileTypesPage::MoveSelection(int delta) {
    CListBox* list = List();
    int sel = list->GetCurSel();
    int to = sel + delta;
    // LB_ERR is -1, so moving down with no selection would give 0 and pass the range test; hence
    // the separate check.
    if (sel == LB_ERR || to < 0 || to >= list->GetCount()) return;
    CString entry = ListText(list, sel);
    list->DeleteString(sel);
    // The index needs no correction after the deletion: moving A down in A, B, C leaves B, C, and
    // inserting at 1 gives B, A, C.
    list->InsertString(to, entry);
    list->SetCurSel(to);
}
